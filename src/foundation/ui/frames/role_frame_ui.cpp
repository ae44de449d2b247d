/*
 * Shows one role in a slot. SetData stores the role and UpdateData redraws face, name and badge
 * from it, so UpdateData alone is enough after the stored role has changed. Whether the name is
 * visible is kept apart from its text, so a hidden name still follows the role.
 */
#include "foundation/ui/frames/role_frame_ui.h"

#include "engine/render/render_fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/roles/base_role_data.h"

namespace rift {

void RoleFrameUI::Register(Type<RoleFrameUI>& type) {
  type.Field("face", &RoleFrameUI::face)
      .Field("superImage", &RoleFrameUI::superImage)
      .Field("button", &RoleFrameUI::button)
      .Field("nullSprite", &RoleFrameUI::nullSprite)
      .Field("nameText", &RoleFrameUI::nameText)
      .Field("isDisplayName", &RoleFrameUI::_isDisplayName);
}
RIFT_REGISTER(RoleFrameUI, Component);

void RoleFrameUI::Awake() {
  // Applies the value set through the "isDisplayName" field to the label's object.
  SetDisplayName(_isDisplayName);
  if (Image* badge = superImage.get()) badge->object().SetActive(false);
}

BaseRoleData* RoleFrameUI::data() const { return _data.get(); }
RectTransform* RoleFrameUI::rectTransform() const { return object().GetComponent<RectTransform>(); }

void RoleFrameUI::SetDisplayName(bool display) {
  _isDisplayName = display;
  if (Text* name = nameText.get()) name->object().SetActive(display);
}

void RoleFrameUI::SetData(BaseRoleData* data) {
  _data = data;
  UpdateData();
}

void RoleFrameUI::UpdateData() {
  BaseRoleData* role = _data.get();
  // An empty slot falls back to the placeholder face and a blank name.
  if (Image* picture = face.get()) picture->sprite = role ? role->GetFaceIcon() : nullSprite;
  if (Text* name = nameText.get()) name->text = role ? role->GetName(".") : "";
  // Only a playable fighter can be super; an assist never shows the badge.
  auto* fighter = dynamic_cast<FighterData*>(role);
  // The cast also gives null for an empty slot, which hides the badge.
  if (Image* badge = superImage.get()) badge->object().SetActive(fighter && fighter->isSuper);
}

}  // namespace rift
