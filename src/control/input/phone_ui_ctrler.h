// The touch controls of the phone presentation: a stick for the arrows and a touch skill pack whose buttons press
// the skill keys, bound to the fighter of this device's player. Its seven groups (stick, main skills, counter,
// assist skill, assist character, two extra skills) sit where the player put them: the layout is kept in the
// configuration, and the layout editor (PhoneUIKeySetBoard) drags and scales the groups by their handles.
#pragma once
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/type.h"

namespace rift {

class DragCtrler;
class FighterMain;
class FighterUICtrler;
class GameConfig;
class JoystickController;
class PhoneUIKeySetBoard;
class RectTransform;
class SkillPackCtrler;

class PhoneUICtrler final : public Component {
 public:
  static void Register(Type<PhoneUICtrler>& type);
  static constexpr int kGroupCount = 7;

  // One group of controls: its rectangle, the handle that drags it in the editor, and where it sits by default.
  struct Group {
    const char* name;
    glm::vec2 defaultPos;
    glm::vec2 GameConfig::*pos;
    glm::vec2 GameConfig::*scale;
  };
  // Stick, main skills, counter, assist skill, assist character, extra skills 1 and 2, in this order.
  static const std::array<Group, kGroupCount>& Groups();

  Ref<JoystickController> joyStick;
  Ref<SkillPackCtrler> skillPack;
  Ref<PhoneUIKeySetBoard> setBoard;
  Ref<RectTransform> joyRect, mainSkillRect, specialSkillRect, assSkillRect, assCharRect, subSkill1Rect, subSkill2Rect;
  Ref<DragCtrler> joyDrag, mainSkillDrag, specialSkillDrag, assSkillDrag, assCharDrag, subSkill1Drag, subSkill2Drag;
  std::vector<Ref<DragCtrler>> drags;  // the seven handles, in group order
  Ref<DragCtrler> currentDrag;         // the handle dragged last; the main skills' before any drag

  RectTransform* GroupRect(int index) const;
  DragCtrler* GroupDrag(int index) const;
  FighterMain* Owner() const { return owner_.get(); }

  // Binds the controls to this device's player's fighter: in a network match the local player's, otherwise the
  // first fighter of the HUD. A device without a fighter of its own (a spectator) gets no controls.
  void Initial();
  // The layout editor's mode: the handles show and drag, the stick and the buttons rest.
  void EnableSetUI(bool on);
  void ShiftSetUI();
  bool IsSetUI() const { return setUI_; }
  // Every group where the configuration puts it; a position of (0, 0) is the default, a scale of (0, 0) is 1.
  void InitUIPos();
  // The six skill groups (all but the stick) back on their default line, shifted sideways by `offsetX`.
  void SetSkillUIPos(float offsetX);
  void SetDefaultPos();
  // The layout into the configuration, which is then saved.
  void RecordUIPos();
  // The open editor's scale slider shows the current handle's scale.
  void UpdateData();

  void Awake() override;

 private:
  // The HUD the panel was made by.
  FighterUICtrler* Hud() const;
  void Place(int index, glm::vec2 pos, glm::vec2 scale);
  void ShowControls(bool on);
  Ref<FighterMain> owner_;
  bool setUI_ = false;
};

}  // namespace rift
