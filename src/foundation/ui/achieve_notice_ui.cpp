/*
 * Shows queued achievements one at a time on a single card. AddData appends to `achievements` and
 * starts the Display sequence if it is not yet running; Display fills the card from the front
 * entry, moves and fades it in and out through SlideTo, then drops that entry. RestingY is asked
 * again for each entry, so a spot that came or went in the meantime counts from the next one on.
 * `displaying_` stays true from the first entry on, since Display ends by destroying the object.
 */
#include "foundation/ui/achieve_notice_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/media/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/scene/resources.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/ui_utils_ctrler.h"

namespace rift {

namespace {
constexpr float kNoticeSlideSeconds = 0.5f;
constexpr float kShownSeconds = 2.5f;
constexpr float kGoneSeconds = 1.0f;
constexpr float kHiddenY = 150;  // above the top edge
constexpr float kDropY = 50;     // how far above its spot the pop-up fades in and out
}  // namespace

void AchieveNoticeSpot::Register(Type<AchieveNoticeSpot>&) {}
RIFT_REGISTER(AchieveNoticeSpot, Component);

void AchieveNoticeUI::Register(Type<AchieveNoticeUI>& type) {
  type.Field("iconImage", &AchieveNoticeUI::iconImage)
      .Field("titleText", &AchieveNoticeUI::titleText)
      .Field("descriptionText", &AchieveNoticeUI::descriptionText)
      .Field("processImage", &AchieveNoticeUI::processImage)
      .Field("processText", &AchieveNoticeUI::processText)
      .Field("audioSource", &AchieveNoticeUI::audioSource);
}
RIFT_REGISTER(AchieveNoticeUI, Component);

void AchieveNoticeUI::FillCard(const Achievement& a, Image* icon, Text* title, Text* description, Image* bar,
                               Text* progress) {
  if (title) title->text = a.title;
  if (description) description->text = a.description;
  if (bar) bar->fillAmount = a.targetValue > 0 ? std::clamp(a.process(), 0.0f, 1.0f) : 1.0f;
  if (progress) progress->text = fmt::format("{}/{}", a.currentValue(), a.targetValue);
  // An empty path or a failed load leaves the sprite the icon already has.
  if (icon && !a.icon.empty())
    if (auto badge = Resources::Load<Sprite>(a.icon)) icon->sprite = badge;
}

void AchieveNoticeUI::SetData(const Achievement& a) {
  FillCard(a, iconImage.get(), titleText.get(), descriptionText.get(), processImage.get(), processText.get());
}

void AchieveNoticeUI::AddData(const Achievement& a) {
  achievements.push_back(a);
  if (displaying_) return;
  displaying_ = true;
  StartSequence(Display());
}

RectTransform* AchieveNoticeUI::Rect() const { return object().GetComponent<RectTransform>(); }

float AchieveNoticeUI::RestingY() const {
  RectTransform* rect = Rect();
  RectTransform* area = rect ? rect->parentRect() : nullptr;
  auto* spot = Runtime::Get().FindObjectOfType<AchieveNoticeSpot>();
  RectTransform* place = spot ? spot->object().GetComponent<RectTransform>() : nullptr;
  if (!area || !place) return 0;
  // Through the screen: the spot lies under another canvas.
  const rift::Rect whole = area->ScreenRect(), kept = place->ScreenRect();
  // Guards the division below.
  if (whole.height <= 0) return 0;
  const float unitsPerPixel = area->rect().height / whole.height;
  // Both tops are compared in screen pixels, then turned into the parent's units. With a parent
  // 1080 units high over 2160 pixels, a spot whose top is 200 pixels below the parent's gives -200
  // * 0.5 = -100. The minimum keeps a higher spot from lifting the pop-up past the edge.
  return std::min(0.0f, (kept.y + kept.height - (whole.y + whole.height)) * unitsPerPixel);
}

void AchieveNoticeUI::SlideTo(float y, float alpha, float seconds) {
  RectTransform* rect = Rect();
  if (!rect) return;
  // The callbacks test a Ref at each step, so a step that comes after the component is gone writes
  // nothing.
  Ref<RectTransform> target(rect);
  glm::vec2 to{rect->anchoredPosition.x, y};
  Tween::Value(rect, rect->anchoredPosition, to, seconds, [target](glm::vec2 p) {
    if (target) target->anchoredPosition = p;
  });
  if (auto* group = object().GetComponent<CanvasGroup>()) {
    Ref<CanvasGroup> fading(group);
    Tween::Value(group, group->alpha, alpha, seconds, [fading](float a) {
      if (fading) fading->alpha = a;
    });
  }
}

Sequence AchieveNoticeUI::Display() {
  while (!achievements.empty()) {
    SetData(achievements.front());
    const float rest = RestingY();
    // A rest of -100 starts and ends at -50, a short drop; a rest of 0 uses 150.
    const float away = rest < 0 ? rest + kDropY : kHiddenY;
    // Position and alpha must be set before SlideTo, which tweens from whatever values it finds.
    if (RectTransform* rect = Rect()) rect->anchoredPosition.y = away;
    if (auto* group = object().GetComponent<CanvasGroup>()) group->alpha = 0;
    SlideTo(rest, 1, kNoticeSlideSeconds);
    if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->PlayAudioOnce(audioSource);
    // The wait includes the slide in, so the card rests for about 2 of the 2.5 seconds. The wait
    // after the slide out likewise leaves about half a second before the next card.
    co_await WaitSeconds{kShownSeconds};
    SlideTo(away, 0, kNoticeSlideSeconds);
    co_await WaitSeconds{kGoneSeconds};
    achievements.pop_front();
  }
  Runtime::Get().Destroy(&object());
}

}  // namespace rift
