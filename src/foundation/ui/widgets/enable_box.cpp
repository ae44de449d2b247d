/*
 * Keeps tick marks in step with clicks and, for grouped boxes, with each other. The group's Awake
 * points its boxes back at itself; from then on a box being ticked first has the group clear the
 * others, then records itself in `selectBox` and shows its mark.
 */
#include "foundation/ui/widgets/enable_box.h"

#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace rift {

void EnableBoxCtrler::Register(Type<EnableBoxCtrler>& type) {
  type.Field("group", &EnableBoxCtrler::group)
      .Field("enableImage", &EnableBoxCtrler::enableImage)
      .Field("button", &EnableBoxCtrler::button)
      .Event("Select", &EnableBoxCtrler::Select);
}
RIFT_REGISTER(EnableBoxCtrler, Component);

void EnableBoxCtrler::Awake() {
  // The mark's enabled state in content decides whether the box starts ticked.
  if (Image* mark = enableImage.get()) _isEnable = mark->enabled();
  if (!button) button = object().GetComponent<Button>();
  if (Button* b = button.get()) b->onClick.AddListener([this] { Select(); }, this);
}

void EnableBoxCtrler::Show(bool on) {
  _isEnable = on;
  if (Image* mark = enableImage.get()) mark->SetEnabled(on);
}

void EnableBoxCtrler::Select() {
  if (EnableBoxGroup* g = group.get()) {
    g->DisableAllExceptBox(this);
    // Must follow DisableAllExceptBox, which ends by setting `selectBox` to null.
    g->selectBox = this;
    Show(true);
  } else {
    Show(!_isEnable);
  }
}

void EnableBoxCtrler::SetSelect(bool isSelect) {
  // Unticking skips the group: DisableAllExceptBox itself calls SetSelect(false) on the other
  // boxes, and without the `isSelect` test those calls would re-enter it.
  if (EnableBoxGroup* g = group.get(); g && isSelect) {
    g->DisableAllExceptBox(this);
    g->selectBox = this;
  }
  Show(isSelect);
}

void EnableBoxGroup::Register(Type<EnableBoxGroup>& type) {
  type.Field("Boxs", &EnableBoxGroup::Boxs).Event("SelectBox", &EnableBoxGroup::SelectBox);
}
RIFT_REGISTER(EnableBoxGroup, Component);

void EnableBoxGroup::Awake() {
  for (auto& box : Boxs)
    if (box) box->group = this;
}

void EnableBoxGroup::DisableAllExceptBox(EnableBoxCtrler* box) {
  for (auto& other : Boxs)
    if (other && other.get() != box) other->SetSelect(false);
  selectBox = nullptr;
}

void EnableBoxGroup::SelectBox(int index) {
  if (index < 0 || index >= static_cast<int>(Boxs.size()) || !Boxs[index]) {
    Log::Warning("{}: 没有第 {} 个选项", object().name(), index);
    return;
  }
  Boxs[index]->SetSelect(true);
}

}  // namespace rift
