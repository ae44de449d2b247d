/*
 * Resolves role ids to role data and passes them to the name, the fighter animation and the two
 * assist slots: SetConfig takes the front id of each list, SetDataById looks the ids up, SetData
 * draws. OpenPicker gives a cloned picker the same config pointer, so a confirmed choice lands in
 * the lists shown here. The view does not redraw itself after that; the new choice appears once
 * SetConfig or SetDataById is called again.
 */
#include "frontend/challenge/show_fighter_ui.h"

#include "engine/core/runtime.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/config/select_fighter_config.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/frames/role_frame_ui.h"
#include "foundation/ui/frames/show_fighter_animation.h"
#include "frontend/challenge/adv_select_role_ui.h"

namespace rift {

RIFT_REGISTER(ShowFighterUI, Component);

void ShowFighterUI::Register(Type<ShowFighterUI>& type) {
  type.Field("nameText", &ShowFighterUI::nameText)
      .Field("fighterAnimation", &ShowFighterUI::fighterAnimation)
      .Field("skillRole", &ShowFighterUI::skillRole)
      .Field("charRole", &ShowFighterUI::charRole)
      .Field("SelectUIPrefab", &ShowFighterUI::SelectUIPrefab)
      .Field("gainHint", &ShowFighterUI::gainHint)
      .Event("SelectFighter", &ShowFighterUI::SelectFighter)
      .Event("SelectAssSkill", &ShowFighterUI::SelectAssSkill)
      .Event("SelectAssChar", &ShowFighterUI::SelectAssChar);
}

// Only the two assist slots are wired here; SelectFighter is reached through its registered event
// or a direct call.
void ShowFighterUI::Awake() {
  auto bind = [this](const Ref<RoleFrameUI>& slot, AdvSelectRoleUI* (ShowFighterUI::*open)()) {
    if (RoleFrameUI* frame = slot.get())
      if (Button* button = frame->button.get()) button->onClick.AddListener([this, open] { (this->*open)(); }, this);
  };
  bind(skillRole, &ShowFighterUI::SelectAssSkill);
  bind(charRole, &ShowFighterUI::SelectAssChar);
}

void ShowFighterUI::SetConfig(SelectFighterConfig* config) {
  selectFighterConfig = config;
  // Null leaves the last roles on screen, but OpenPicker will hand that null to the picker.
  if (!config) return;
  // An empty list yields an empty id, which SetDataById turns into null role data without asking
  // the package.
  auto first = [](const std::vector<std::string>& list) { return list.empty() ? std::string() : list.front(); };
  SetDataById(first(config->fighters), first(config->skillAssisters), first(config->charAssisters));
}

void ShowFighterUI::SetDataById(const std::string& fighter, const std::string& assSkill, const std::string& assChar) {
  FighterPackage* package = FighterPackage::I();
  auto role = [package](const char* kind, const std::string& id) -> BaseRoleData* {
    return package && !id.empty() ? package->GetRoleData(kind, id) : nullptr;
  };
  FighterData* fighterData = package && !fighter.empty() ? package->GetFighterData(fighter) : nullptr;
  SetData(fighterData, role("AssSkill", assSkill), role("AssChar", assChar));
}

void ShowFighterUI::SetData(FighterData* fighterData, BaseRoleData* assSkillData, BaseRoleData* assCharData) {
  if (Text* name = nameText.get()) name->text = fighterData ? fighterData->GetName(".") : "";
  if (ShowFighterAnimation* animation = fighterAnimation.get()) {
    // Without a fighter the animation is only hidden; SetFighterData is not called with null.
    animation->object().SetActive(fighterData != nullptr);
    if (fighterData) animation->SetFighterData(fighterData);
  }
  if (RoleFrameUI* slot = skillRole.get()) slot->SetData(assSkillData);
  if (RoleFrameUI* slot = charRole.get()) slot->SetData(assCharData);
}

AdvSelectRoleUI* ShowFighterUI::SelectFighter() { return OpenPicker("Fighter"); }
AdvSelectRoleUI* ShowFighterUI::SelectAssSkill() { return OpenPicker("AssSkill"); }
AdvSelectRoleUI* ShowFighterUI::SelectAssChar() { return OpenPicker("AssChar"); }

AdvSelectRoleUI* ShowFighterUI::OpenPicker(const char* type) {
  if (!SelectUIPrefab || !SelectUIPrefab->root) return nullptr;
  // The picker becomes a sibling of this view, or its child when the view has no parent.
  Object* parent = object().parent() ? object().parent() : &object();
  Object* made = Runtime::Get().Instantiate(*SelectUIPrefab->root, parent);
  AdvSelectRoleUI* picker = made ? made->GetComponent<AdvSelectRoleUI>() : nullptr;
  if (!picker) return nullptr;
  // Both are set before Intial, which puts gainHint into the empty text as it builds. They are
  // copies, so a later change to onConfirm does not reach an open picker.
  picker->onConfirm = onConfirm;
  picker->gainHint = gainHint;
  picker->Intial(type, selectFighterConfig);
  return picker;
}

}  // namespace rift
