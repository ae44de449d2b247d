/*
 * Fills an item toast and runs its short life. SetData writes the slot and label and places them
 * side by side, while Start launches the sequence that slides the whole toast up, fades it and
 * destroys its object.
 */
#include "foundation/ui/get_item_tips_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/ui/core/graphic.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/frames/item_frame_ui.h"
#include "foundation/ui/ui_tween.h"
#include "progression/items/item.h"

namespace rift {

namespace {

constexpr float kTipSlideSeconds = 0.5f;
constexpr float kFadeAfter = 1.0f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRise = 400;  // how far below its place the toast starts
// Labels longer than this many characters push the strip left, so that long names stay centred.
constexpr int kShortLabel = 5;
constexpr float kShiftPerCharacter = 25;
constexpr float kSlotGap = 50;

// Characters, not bytes: the names are Chinese.
int CharacterCount(const std::string& utf8) {
  // UTF-8 continuation bytes have the top bits 10 and are skipped, so a three-byte Chinese
  // character counts once.
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

void GetItemTipsUI::Register(Type<GetItemTipsUI>& type) {
  type.Field("itemFrameUI", &GetItemTipsUI::itemFrameUI)
      .Field("text", &GetItemTipsUI::text)
      .Event("Destroy", &GetItemTipsUI::Destroy);
}
RIFT_REGISTER(GetItemTipsUI, Component);

void GetItemTipsUI::SetData(const std::shared_ptr<Item>& item) {
  if (!item) return;
  ItemFrameUI* slot = itemFrameUI.get();
  if (slot) slot->SetItem(item);
  Text* label = text.get();
  if (!label) return;
  label->text = fmt::format("{} x {}", item->name, item->stack);
  RectTransform* labelRect = label->object().GetComponent<RectTransform>();
  if (!labelRect) return;
  const float width = labelRect->sizeDelta.x;
  // The count covers the whole label, " x " and the number included. A four-character name with a
  // stack of 2 has 8 characters, 3 extra, so the shift is 75; at width 200 the label lands at x 25
  // and the slot at -125.
  const int extra = std::max(0, CharacterCount(label->text) - kShortLabel);
  labelRect->anchoredPosition = {width * 0.5f - extra * kShiftPerCharacter, 0};
  if (RectTransform* slotRect = slot ? slot->rectTransform() : nullptr)
    slotRect->anchoredPosition = {labelRect->anchoredPosition.x - width * 0.5f - kSlotGap, 0};
}

void GetItemTipsUI::Start() { StartSequence(Show()); }

Sequence GetItemTipsUI::Show() {
  if (RectTransform* rect = object().GetComponent<RectTransform>()) {
    // The tween's callback can outlive the rectangle, so it holds a Ref and checks it on every
    // step.
    Ref<RectTransform> target(rect);
    const glm::vec2 home = rect->anchoredPosition;
    const glm::vec2 from{home.x, home.y - kRise};
    rect->anchoredPosition = from;
    Tween::Value(rect, from, home, kTipSlideSeconds, [target](glm::vec2 p) {
      if (target) target->anchoredPosition = p;
    });
  }
  // The slide is not awaited, so this second includes it: the toast rests for about half a second,
  // starts to fade at 1.0 and is removed at 1.5.
  co_await WaitSeconds{kFadeAfter};
  // The target is white with no alpha, so tinted graphics also move towards white as they fade.
  SetColor({1, 1, 1, 0}, kFadeSeconds);
  co_await WaitSeconds{kFadeSeconds};
  Destroy();
}

void GetItemTipsUI::SetColor(glm::vec4 color, float duration) {
  std::vector<Graphic*> graphics;
  object().GetComponentsInChildren<Graphic>(graphics);
  for (Graphic* graphic : graphics) ColorGraphic(graphic, color, duration);
}

// Takes the whole object, not just this component.
void GetItemTipsUI::Destroy() { Runtime::Get().Destroy(&object()); }

}  // namespace rift
