// The movement half of the computer player: eight states that walk the fighter by writing its arrow keys and,
// from the hurt state, choose the moment for the counter skill. The attack half is the key rules of the trigger
// boxes (FighterControl::UpdateAIControl).
#pragma once
#include <glm/glm.hpp>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace rift {

class FighterControl;
class FighterMain;
class FighterSkill;

enum class StateType : int {
  Idle = 0,
  Wander = 1,
  Chase = 2,
  Escape = 3,
  Drag = 4,
  Attack = 5,
  Hurt = 6,
  AfterAoyi = 7
};
inline constexpr int kStateTypeCount = 8;
std::string_view StateTypeName(StateType type);

class IAIState {
 public:
  virtual ~IAIState() = default;
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit() = 0;
  virtual void OnUseSkill(FighterSkill* skill) = 0;
};

class AIState : public IAIState {
 public:
  explicit AIState(FighterControl* owner) : controller(owner) {}

  // Takes the fighter and its target, starts the emoji in versus modes.
  void OnEnter() override;
  // Counts the time in the state and measures the target.
  void OnUpdate() override;
  void OnExit() override;
  void OnUseSkill(FighterSkill*) override {}
  virtual void OnSendEmoji() {}

  FighterControl* controller;
  Ref<FighterMain> main, target;
  float emojiTime = 3;
  SequenceHandle emojiCoroutine;
  glm::vec2 offset{0};       // own position minus the target's: x and depth
  glm::vec2 chaseDirect{0};  // away from the target on each axis
  glm::vec3 distance{0};     // |dx|, |d height|, |d depth|
  float loopTime = 0;

 protected:
  bool HasBoth() const { return main && target; }
  // Walks toward the target along `chaseDirect` turned round, and keeps the turned direction.
  void SteerToTarget();
  void SteerAway();
  bool IsMonster() const;
  Sequence RenderEmoji();
};

class IdleState final : public AIState {
 public:
  using AIState::AIState;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  float duration = 1;
  float elapsedTime = 0;
};

class WanderState final : public AIState {
 public:
  using AIState::AIState;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  float duration = 1;
  float elapsedTime = 0;
  glm::vec2 key{0};
};

class ChaseState final : public AIState {
 public:
  using AIState::AIState;
  void OnEnter() override;
  void OnUpdate() override;
  void OnSendEmoji() override;
};

class EscapeState final : public AIState {
 public:
  using AIState::AIState;
  void OnUpdate() override;
  void OnSendEmoji() override;
};

class DragState final : public AIState {
 public:
  using AIState::AIState;
  void OnEnter() override;
  void OnUpdate() override;
  glm::vec2 dragDistance{10, 3};
  glm::vec2 dragOffset{3, 1};
  bool isChase = false;
  float dragTime = 4;
};

class AttackState final : public AIState {
 public:
  using AIState::AIState;
  void OnEnter() override;
  void OnUpdate() override;
  void OnSendEmoji() override;
};

class HurtState final : public AIState {
 public:
  using AIState::AIState;
  void OnEnter() override;
  void OnUpdate() override;
  void OnSendEmoji() override;
  float delayUseSpecialSkillTime = 0;

 private:
  bool WantsSpecialSkill() const;
};

class AfterAoyiState final : public AIState {
 public:
  using AIState::AIState;
  void OnUpdate() override;
  void OnUseSkill(FighterSkill* skill) override;
  void OnSendEmoji() override;
};

}  // namespace rift
