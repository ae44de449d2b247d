/*
 * Opens, fills and closes the pop-up boxes. Awake plays a growing animation and wires the close
 * button only when that is over; Destroy flags the box as closing, then shrinks it and removes the
 * object after a delay. Setting a description also refits the box to the new text. The skill box
 * stores its data first and fills every label from that copy, going through the same base call for
 * title and content.
 */
#include "foundation/ui/description_box.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/widgets/escape_layer.h"

namespace rift {

namespace {
constexpr float kOpenSeconds = 0.25f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kRemoveAfter = 1.0f;
}  // namespace

void DescriptionBox::Register(Type<DescriptionBox>& type) {
  type.Field("rectBox", &DescriptionBox::rectBox)
      .Field("titleText", &DescriptionBox::titleText)
      .Field("contentText", &DescriptionBox::contentText)
      .Field("destroyButton", &DescriptionBox::destroyButton)
      .Field("tallestBox", &DescriptionBox::tallestBox)
      .Event("Destroy", &DescriptionBox::Destroy)
      .Event("Intial", &DescriptionBox::Intial);
}
RIFT_REGISTER(DescriptionBox, Component);

void DescriptionBox::Awake() {
  if (RectTransform* box = rectBox.get()) {
    // Read before the box is shrunk, since it is the tween's goal: a scale of 1 drops to 0.1 and
    // grows back to 1.
    glm::vec3 full = box->object().localScale;
    box->object().localScale = full * 0.1f;
    Tween::Scale(&box->object(), full, kOpenSeconds);
  }
  // The name goes as text, so a rename has to change this string and the registered event
  // together.
  Invoke("Intial", kOpenSeconds);
}

void DescriptionBox::Intial() {
  if (Button* b = destroyButton.get()) b->onClick.AddListener([this] { Destroy(); }, this);
}

RectTransform* DescriptionBox::rectTransform() const { return object().GetComponent<RectTransform>(); }

void DescriptionBox::SetDescription(const std::string& title, const std::string& content) {
  if (titleText) titleText->text = title;
  if (contentText) contentText->text = content;
  FitContent();
}

// Adds the height the text lacks, limited by the room left under tallestBox. With a limit of 600,
// a box of 400 and a text area of 200, a text needing 350 adds 150 and lifts the title by 75; one
// needing 500 adds just 200, leaves the area at 400 and is set to shrink.
void DescriptionBox::FitContent() {
  RectTransform* box = rectBox.get();
  Text* content = contentText.get();
  RectTransform* area = content ? content->rectTransform() : nullptr;
  if (!box || !area || tallestBox <= 0) return;
  const float needed = content->PreferredHeightFor(area->sizeDelta.x);
  // The inner max keeps the upper bound from going below 0 when the box is already taller than the
  // limit; std::clamp requires its bounds in order.
  const float grow = std::clamp(needed - area->sizeDelta.y, 0.0f, std::max(0.0f, tallestBox - box->sizeDelta.y));
  if (grow <= 0) return;
  // The box grows about its middle: the text area grows with it, and the title rises with the box's top.
  box->sizeDelta.y += grow;
  area->sizeDelta.y += grow;
  if (RectTransform* title = titleText ? titleText->rectTransform() : nullptr) title->anchoredPosition.y += grow / 2;
  // The area already has its new height here, so a shortfall means the limit cut the growth.
  if (needed > area->sizeDelta.y) content->overflow = TextOverflow::Shrink;
}

void DescriptionBox::SetBoxPos(glm::vec2 pos) {
  if (RectTransform* box = rectBox.get()) box->anchoredPosition = pos;
}

void DescriptionBox::Destroy() {
  if (closing_) return;
  // Set before the sequence starts, so repeated calls cannot start a second shrink and removal.
  closing_ = true;
  EscapeLayer::Release(object());
  StartSequence(RenderDestroy());
}

Sequence DescriptionBox::RenderDestroy() {
  if (Button* b = destroyButton.get()) b->object().SetActive(false);
  if (RectTransform* box = rectBox.get()) Tween::Scale(&box->object(), glm::vec3(0), kShrinkSeconds);
  // The shrink ends after 0.25 s but the object lives on until 1 s, so calls can still reach a box
  // that is no longer visible; isClosing() lets them be turned away.
  co_await WaitSeconds{kRemoveAfter};
  Runtime::Get().Destroy(&object());
}

void DescriptionSkillBox::Register(Type<DescriptionSkillBox>& type) {
  type.Field("skillTypeText", &DescriptionSkillBox::skillTypeText)
      .Field("postscriptText", &DescriptionSkillBox::postscriptText)
      .Field("ico", &DescriptionSkillBox::ico);
}
RIFT_REGISTER(DescriptionSkillBox, DescriptionBox);

void DescriptionSkillBox::SetSkillData(std::shared_ptr<Sprite> sprite, const SkillTextData& data) {
  if (ico) ico->sprite = std::move(sprite);
  skillText = data;
  UpdateData();
}

void DescriptionSkillBox::UpdateData() {
  if (Text* kind = skillTypeText.get())
    kind->text = skillText.type == 2 ? "奥义技能" : skillText.type == 1 ? "必杀技能" : "普通技能";
  // The third argument selects this class's own overload, which hides the base's two-argument one.
  // Passing the address of even an empty postscript keeps its row.
  SetDescription(skillText.Name, skillText.description, &skillText.postscript);
}

void DescriptionSkillBox::SetDescription(const std::string& title, const std::string& content,
                                         const std::string* postscript) {
  DescriptionBox::SetDescription(title, content);
  Text* label = postscriptText.get();
  if (!label) return;
  if (!postscript) {
    // Switches off the label's parent, so whatever else sits in that row goes with it.
    if (Object* row = label->object().parent()) row->SetActive(false);
    return;
  }
  label->text = *postscript;
}

}  // namespace rift
