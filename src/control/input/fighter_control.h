// The input source on a fighter's object. Once a physics step it fills the fighter's fourteen key states from
// this device's keyboard and touch controls, from the keys relayed in a LAN match, or from the computer player,
// and turns them into the fighter's moves and actions; the fighter core decides whether an action is ready.
// The computer player is the eight movement states (ai_state.h) and the key rules of its trigger boxes (the
// character's own under its drawn "AIRect" child, the ones added later under the character object's).
#pragma once
#include <array>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "control/ai/ai_state.h"
#include "control/ai/fighter_ai_rect.h"
#include "control/input/input_ctrl.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace rift {

class FighterAction;
class FighterMain;
class FighterMainCtrler;
class FighterSkill;
class HitVO;

class FighterControl : public Component {
 public:
  static void Register(Type<FighterControl>& type);
  static constexpr int kMaxAILevel = 5;

  FighterControl();
  ~FighterControl() override;

  bool isPlayer = false;  // a player drives the fighter; otherwise the computer
  bool isAllowControl = true;
  bool isDisablePowerSkill = false;    // skill3 and skill4 keys are ignored
  bool isDisableAssist = false;        // the assist keys are ignored, and the computer leaves its assist boxes
  bool isDisableSpecialSkill = false;  // the computer never counters from its hurt state
  int AIType = 0;                      // 0 duelist, 1 monster
  float delayTime = 0.8f;              // the computer's press delay, (6 - level) x 0.2 s
  std::unique_ptr<InputCtrl> Key;
  Ref<Component> phoneUI;  // the touch panel bound to this fighter

  std::array<std::unique_ptr<AIState>, kStateTypeCount> states;
  AIState* currentState = nullptr;
  std::string currentStateName;
  std::map<std::string, float> DyDelayTime;
  int facialStyle = 0;  // the computer's emoji: 0 taunt, 1 head pat, 2 handshake, 3 fun
  glm::vec2 offset{0}, chaseDirect{0};
  glm::vec3 distance{0};

  Ref<Object> AIRectTrans;           // the character's own boxes
  Ref<Object> AIRect_ExternalTrans;  // boxes added during the fight, such as the assists'
  Ref<FighterAIData> AIData;
  std::vector<Ref<FighterAIRect>> AIRects;

  // ---- Set-up ----
  // A player (true) or the computer drives the fighter; the boxes are on only for the computer.
  void SetControlType(bool isPlayerControl);
  void SetAILevel(int level);
  // The computer of `level` drives the fighter from now on.
  void SetComputerPlayer(int level) {
    SetControlType(false);
    SetAILevel(level);
  }
  // An enemy of the challenge waves: the given kind, without power skills, assists or counters.
  void SetMonsterControl(int type);
  bool IsPlayer() const { return isPlayer; }
  int AILevel() const { return AILevel_; }
  int GetReverseAILevel() const { return 6 - AILevel_; }

  // ---- Links ----
  FighterMain* Main() const;
  FighterAction* MainAction() const;
  FighterMainCtrler* MainCtrler() const;
  FighterMain* Target() const;
  FighterAction* TargetAction() const;
  FighterMainCtrler* TargetCtrler() const;

  // ---- Keys ----
  bool IsLeft() const { return Key && Key->left.isPressing; }
  bool IsRight() const { return Key && Key->right.isPressing; }
  bool IsUp() const { return Key && Key->up.isPressing; }
  bool IsDown() const { return Key && Key->down.isPressing; }
  bool IsUpOrDownOrLeftOrRight() const { return IsUp() || IsDown() || IsLeft() || IsRight(); }
  bool IsAttack() const { return Key && Key->attack.isPressing; }
  bool IsSkill1() const { return Key && Key->skill1.isPressing; }
  bool IsSkill2() const { return Key && Key->skill2.isPressing; }
  bool IsSkill3() const { return Key && Key->skill3.isPressing; }
  bool IsSkill4() const { return Key && Key->skill4.isPressing; }
  // The arrows from a stick position: a component of 0.5 or more presses its key.
  void StickToKey(float x, float y);

  // ---- Steps ----
  // One player step: timers, devices, keys to actions. Also run at once by a touch button and a relay.
  void UpdatePlayer();
  void MoveControl(glm::vec2 inputKey);
  // The held keys to the fighter's operations; a held key calls its operation again every step.
  void UpdateInputKeyControl();

  // ---- Computer: movement states ----
  void SwitchState(StateType type);
  bool IsInState(StateType type) const;
  void UpdateAIState();
  bool IsCanChase() const;
  int GetCanBreakArmor() const;
  void OnUseSkill(FighterSkill* skill);
  // The positions of `own` and `target` as offset, direction away from the target, and distance.
  static void Measure(const FighterMain& own, const FighterMain& target, glm::vec2& offset, glm::vec2& chaseDirect,
                      glm::vec3& distance);
  // The last round of the match with at most `seconds` on the round timer (or no timer at all).
  bool IsLastRoundWithin(float seconds) const;

  // ---- Computer: trigger boxes and key rules ----
  void OnInstantiatedFighterObject();
  // Takes every box under `holder`, in tree order, as the fighter's boxes; nothing for none.
  void SetAIRectsByTransform(Object* holder);
  // A copy of a template box under the holder of added boxes, owned by this fighter; the copy's object.
  Object* AddAIRect(const FighterAIRect* rect);
  // Removes and destroys every box of that name.
  void RemoveAIRect(std::string_view name);
  void EnableAIRect(bool on);
  // Boxes are switched on exactly while the computer drives the fighter.
  void UpdateAIRect() { EnableAIRect(!isPlayer); }
  FighterAIRect* GetAIRect(std::string_view name) const;
  FighterAIRect* GetAIRectByType(SkillAttackType type) const;
  // Some box of the kind whose move could be used now.
  bool IsHasGrab() const;
  bool IsHasSweep() const;
  bool IsHasAttackType(SkillAttackType type) const;
  bool IsCanUseAttackNormalSkill() const;
  bool IsCanUseLeastTwoAttackNormalSkill() const;
  // Adds one step to the delay `id`; true, and starts again, once it passes the press delay.
  bool IsFinishDelay(const std::string& id);
  void UpdateAIControl();
  // The computer's reaction to a hit about to land; never refuses the hit.
  bool OnBeHit(HitVO* hit);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  bool IsBoxReady(const FighterAIRect& rect) const;
  int CountReady(bool (*pick)(const FighterAIRect&)) const;
  bool Wish(const FighterAIRect& rect, FighterMain& target);
  void UpdatePlayerControl();

  int AILevel_ = 2;
};

}  // namespace rift
