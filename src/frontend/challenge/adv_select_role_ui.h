// The role picker of a challenge run: every role the run owns of one kind, seven slots to a line, a large slot for
// the role under consideration with its name, and a confirmation that makes that role the one in use (the front
// of the run's list). Opens and closes with a scale.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class BaseRoleData;
class Button;
class ButtonCtrler;
class RectTransform;
class RoleFrameUI;
class SelectFighterConfig;
class Template;
class Text;

class AdvSelectRoleUI : public Component {
 public:
  static void Register(Type<AdvSelectRoleUI>& type);
  void Awake() override;

  static constexpr int everyRowObjNum = 7;
  static constexpr float kSlotStep = 120;

  // Lists the roles of `type` ("Fighter", "AssSkill", "AssChar") in `config`; a null config logs and lists none.
  void Intial(const std::string& type, SelectFighterConfig* config);
  // Shows a role in the large slot and considers it; none blanks the name and keeps the role considered.
  void Select(BaseRoleData* roleData);
  BaseRoleData* GetRoleDataByID(const std::string& id) const;
  void Confirm();
  void SetClickDestroy();
  void Destroy();

  const std::string& type() const { return _type; }
  BaseRoleData* currentRoleData() const { return _currentRoleData.get(); }
  const std::vector<Ref<RoleFrameUI>>& frames() const { return roleFrames; }

  Ref<RectTransform> rectBox;
  std::shared_ptr<Template> roleFrameObj;
  Ref<RectTransform> framesTransform;
  Ref<RoleFrameUI> roleFrameUI;
  Ref<Text> titleText;
  Ref<Text> nameText;
  Ref<ButtonCtrler> confirmButton;
  Ref<Button> destroyButton;
  // Shown in place of the slots when the run owns no role of the kind: what is missing, then `gainHint`.
  Ref<Text> emptyText;
  std::string gainHint;
  std::function<void()> onConfirm;

 private:
  Sequence RenderDestroy();

  Ref<BaseRoleData> _currentRoleData;
  std::string _type;
  SelectFighterConfig* selectFighterConfig = nullptr;
  std::vector<Ref<RoleFrameUI>> roleFrames;
  bool closing_ = false;
};

}  // namespace rift
