// The fighter view of a challenge hub: the run's fighter breathing in its stance with its name, and the slots of
// its skill assist and character assist. A click on a slot (or on the fighter's change button) opens the role
// picker over the run's role lists; whatever the picker confirms is handed to the hub through `onConfirm`.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class AdvSelectRoleUI;
class BaseRoleData;
class FighterData;
class RoleFrameUI;
class SelectFighterConfig;
class ShowFighterAnimation;
class Template;
class Text;

class ShowFighterUI : public Component {
 public:
  static void Register(Type<ShowFighterUI>& type);
  void Awake() override;

  // Remembers the run's role lists and shows entry 0 of each.
  void SetConfig(SelectFighterConfig* config);
  // An empty fighter id blanks the name and hides the fighter; an empty assist id shows its empty slot.
  void SetDataById(const std::string& fighter, const std::string& assSkill, const std::string& assChar);
  void SetData(FighterData* fighterData, BaseRoleData* assSkillData, BaseRoleData* assCharData);

  AdvSelectRoleUI* SelectFighter();
  AdvSelectRoleUI* SelectAssSkill();
  AdvSelectRoleUI* SelectAssChar();

  Ref<Text> nameText;
  Ref<ShowFighterAnimation> fighterAnimation;
  Ref<RoleFrameUI> skillRole;
  Ref<RoleFrameUI> charRole;
  std::shared_ptr<Template> SelectUIPrefab;
  // The lists shown and edited: owned by the run's record, never by the view.
  SelectFighterConfig* selectFighterConfig = nullptr;
  // Runs after the picker moved its choice to the front of the list.
  std::function<void()> onConfirm;
  // How this run gains more roles, for a picker that has none of its kind to list.
  std::string gainHint;

 private:
  AdvSelectRoleUI* OpenPicker(const char* type);
};

}  // namespace rift
