#include "control/ai/ai_state.h"

#include <cmath>

#include "control/input/control_links.h"
#include "control/input/fighter_control.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "foundation/global_data.h"
#include "match/game_mode.h"
#include "match/stage/map_main.h"

namespace rift {

namespace {

constexpr float kStep = TimeState::kStep;

Random& Rng() { return Runtime::Get().random; }
// Whole numbers, both ends included.
int RandomInt(int min, int max) { return Rng().Range(min, max + 1); }

bool IsVersusMode() { return GameMode::IsNormalMode(); }

// Whether the fighter touches a side wall (X) or the front or back of the arena (Z).
bool TouchWallX(const FighterMain& f) {
  MapMain* map = MapMain::I();
  return map && map->IsTouchWallX(&f);
}
bool TouchWallZ(const FighterMain& f) {
  MapMain* map = MapMain::I();
  return map && map->IsTouchWallZ(&f);
}

}  // namespace

std::string_view StateTypeName(StateType type) {
  static constexpr std::string_view names[kStateTypeCount] = {"Idle", "Wander", "Chase", "Escape",
                                                              "Drag", "Attack", "Hurt",  "AfterAoyi"};
  int i = static_cast<int>(type);
  return i >= 0 && i < kStateTypeCount ? names[i] : std::string_view{};
}

// ---- Common ----

void AIState::OnEnter() {
  main = controller->Main();
  target = main ? main->GetTargetMain() : nullptr;
  loopTime = 0;
  GlobalData* hub = GlobalData::I();
  bool emoji = hub ? hub->config->isAISendEmoji : true;
  if (IsVersusMode() && emoji && main && main->IsTeamLeader()) {
    emojiCoroutine.Stop();
    emojiCoroutine = controller->StartSequence(RenderEmoji());
  }
}

void AIState::OnUpdate() {
  loopTime += kStep;
  // The opponent can change within a state: a relayed member comes in, a wave's enemy falls.
  if (main) target = main->GetTargetMain();
  if (!HasBoth()) return;
  controller->Measure(*main, *target, offset, chaseDirect, distance);
}

void AIState::OnExit() {
  if (IsVersusMode()) emojiCoroutine.Stop();
}

void AIState::SteerToTarget() {
  chaseDirect = -chaseDirect;
  controller->StickToKey(chaseDirect.x, chaseDirect.y);
}

void AIState::SteerAway() { controller->StickToKey(chaseDirect.x, chaseDirect.y); }

bool AIState::IsMonster() const { return controller->AIType == 1; }

Sequence AIState::RenderEmoji() {
  for (;;) {
    co_await WaitSeconds{emojiTime * Rng().Range(0.5f, 1.5f)};
    OnSendEmoji();
  }
}

// ---- Idle: a monster waits a moment, then wanders ----

void IdleState::OnEnter() {
  AIState::OnEnter();
  duration = static_cast<float>(RandomInt(1, 2));
}

void IdleState::OnUpdate() {
  AIState::OnUpdate();
  if (!IsMonster() || !HasBoth()) return;
  if (!target->IsProtect() && distance.x <= 10 && distance.z <= 3) controller->SwitchState(StateType::Chase);
  elapsedTime += kStep;
  if (elapsedTime >= duration) {
    elapsedTime = 0;
    controller->SwitchState(StateType::Wander);
  }
}

void IdleState::OnExit() {
  AIState::OnExit();
  elapsedTime = 0;
}

// ---- Wander: a monster walks one way for a while ----

void WanderState::OnEnter() {
  AIState::OnEnter();
  duration = static_cast<float>(RandomInt(1, 4));
  key = {static_cast<float>(RandomInt(-1, 1)), static_cast<float>(RandomInt(-1, 1))};
  controller->StickToKey(key.x, key.y);
}

void WanderState::OnUpdate() {
  AIState::OnUpdate();
  if (!IsMonster() || !HasBoth()) return;
  if (!target->IsProtect() && distance.x <= 10 && distance.z <= 3) controller->SwitchState(StateType::Chase);
  elapsedTime += kStep;
  bool atEdge = TouchWallX(*main) || TouchWallZ(*main);
  if (elapsedTime >= duration || (atEdge && elapsedTime >= duration * 0.5f)) {
    elapsedTime = 0;
    controller->SwitchState(StateType::Idle);
    if (main && main->IsIdle())
      if (FighterMainCtrler* c = main->Main_Ctrler()) c->Idle();
  }
}

void WanderState::OnExit() {
  AIState::OnExit();
  elapsedTime = 0;
}

// ---- Chase: straight at the target ----

void ChaseState::OnEnter() {
  AIState::OnEnter();
  emojiTime = 1.5f;
}

void ChaseState::OnUpdate() {
  AIState::OnUpdate();
  if (!HasBoth()) return;
  // Near enough along x, unless the target stands behind: one step toward it turns the fighter round (a relayed
  // member or a wave's enemy may drop in right at its back).
  const bool facing = static_cast<float>(main->direct()) == -chaseDirect.x;
  if (distance.x < 1 && facing) chaseDirect.x = 0;
  if (distance.z < 0.5f) chaseDirect.y = 0;
  SteerToTarget();
  if (IsMonster() && (distance.x > 15 || distance.z > 5 || target->IsProtect())) {
    controller->SwitchState(StateType::Idle);
    if (main && main->IsIdle())
      if (FighterMainCtrler* c = main->Main_Ctrler()) c->Idle();
  }
}

namespace {

// The emoji of a state that presses on: taunts, a pat, a handshake or fun, by the fighter's style.
int PressingEmoji(int style) {
  switch (style) {
    case 0:
      return RandomInt(2, 5);
    case 1:
      return 2;
    case 2:
      return RandomInt(0, 1);
    default:
      return RandomInt(3, 5);
  }
}

// The emoji shows in the bubble of the computer player's own side.
void SendEmoji(const FighterMain* from, int id) {
  if (from && id >= 0) ControlLinks::SendEmoji(*from, id);
}

}  // namespace

void ChaseState::OnSendEmoji() { SendEmoji(main.get(), PressingEmoji(controller->facialStyle)); }

// ---- Escape: away from a target the fighter cannot face now ----

void EscapeState::OnUpdate() {
  AIState::OnUpdate();
  if (!HasBoth()) return;
  glm::vec2 direct = chaseDirect;
  if (TouchWallZ(*main) && distance.y < 1.5f) direct.y = -direct.y;
  controller->StickToKey(direct.x, direct.y);
}

void EscapeState::OnSendEmoji() {
  static constexpr int ids[] = {0, 2, 1, 4};
  SendEmoji(main.get(), ids[controller->facialStyle & 3]);
}

// ---- Drag: hold a band of distance that narrows, then close in ----

void DragState::OnEnter() {
  AIState::OnEnter();
  dragTime = 4;
  dragDistance = {10, 3};
}

void DragState::OnUpdate() {
  AIState::OnUpdate();
  if (!HasBoth()) return;
  dragTime -= kStep;
  if (dragTime < 0) {
    if (dragDistance.x > 8) dragDistance.x -= 3;
    dragDistance.y -= Rng().Range(0.5f, 1.5f);
    dragTime = Rng().Range(0.5f, 3.0f);
  }
  bool sideEdge = TouchWallX(*main);
  bool depthEdge = TouchWallZ(*main);
  // The band's second component is held against the height difference.
  float dx = distance.x, dy = distance.y;
  if (dx < dragDistance.x - dragOffset.x && dy < dragDistance.y - dragOffset.y) {
    isChase = false;
  } else if ((dx > dragDistance.x + dragOffset.x && dy > dragDistance.y + dragOffset.y) || sideEdge || depthEdge) {
    if (sideEdge) dragDistance.x -= 1;
    if (depthEdge) dragDistance.y -= 0.5f;
    isChase = true;
  }
  if ((dx <= dragDistance.x - dragOffset.x && isChase) || (dx >= dragDistance.x + dragOffset.x && !isChase))
    chaseDirect.x = 0;
  if ((dy <= dragDistance.y - dragOffset.y && isChase) || (dy >= dragDistance.y + dragOffset.y && !isChase))
    chaseDirect.y = 0;
  if (depthEdge || dy < 1.5f) isChase = true;
  if (isChase) {
    SteerToTarget();
  } else {
    SteerAway();
  }
}

// ---- Attack: the boxes press the keys; wait for the move to end ----

void AttackState::OnEnter() {
  AIState::OnEnter();
  emojiTime = 2;
}

void AttackState::OnUpdate() {
  AIState::OnUpdate();
  if (main && main->IsIdle()) controller->SwitchState(StateType::Chase);
}

void AttackState::OnSendEmoji() { SendEmoji(main.get(), PressingEmoji(controller->facialStyle)); }

// ---- Hurt: when to counter ----

namespace {

// The random wait before a counter, by level.
glm::vec2 CounterDelayRange(int level) {
  switch (level) {
    case 0:
      return {5, 10};
    case 1:
      return {3, 7};
    case 2:
      return {2, 5};
    case 3:
      return {1, 3};
    case 4:
      return {0, 1};
    case 5:
      return {0, 0.1f};
    default:
      return {2, 5};
  }
}

}  // namespace

void HurtState::OnEnter() {
  AIState::OnEnter();
  if (controller->facialStyle == 1) emojiTime = 0.5f;
  if (controller->facialStyle == 3) emojiTime = 1;
  if (delayUseSpecialSkillTime > 0) {
    Log::Info("AI剩余替身时间{}", delayUseSpecialSkillTime);
    return;
  }
  glm::vec2 range = CounterDelayRange(controller->AILevel());
  delayUseSpecialSkillTime = Rng().Range(range.x, range.y);
  Log::Info("本次AI替身时间{} AI等级:{}", delayUseSpecialSkillTime, controller->AILevel());
}

bool HurtState::WantsSpecialSkill() const {
  FighterMain* own = main.get();
  FighterMain* t = target.get();
  if (!own || !t) return false;
  int level = controller->AILevel();
  const FighterMainCtrler* tc = t->Main_Ctrler();
  float counterCD = tc ? tc->Action.specialSkill->CD : 0;
  float dx = distance.x;
  bool w;
  if (level <= 1) {
    w = true;
  } else {
    w = t->IsAttacking() && dx < 10.0f * static_cast<float>(6 - level);
    if (level >= 4) w = w && t->IsAllowBehit();
  }
  if (level >= 2) w = w && own->qi() >= 100;
  if (level >= 3) {
    if (counterCD > 25) {
      w = true;
    } else if (own->qi() < 100 && dx <= 15 &&
               ((t->IsHurting() && t->actionState() != kStateDown) || (t->IsHurting() && controller->IsHasSweep()) ||
                (tc && tc->Action.IsInRock()))) {
      w = true;
    }
  }
  if (level >= 4 && controller->IsLastRoundWithin(20)) w = true;
  if (level == 0 && counterCD > 10) w = false;
  if (level == 1 && counterCD > 15) w = false;
  return w;
}

void HurtState::OnUpdate() {
  AIState::OnUpdate();
  if (!main) return;
  if (delayUseSpecialSkillTime > 0) {
    delayUseSpecialSkillTime -= kStep;
  } else if (WantsSpecialSkill() && !controller->isDisableSpecialSkill) {
    if (FighterMainCtrler* c = main->Main_Ctrler()) c->DoSpecialSkill();
  }
  if (main && !main->IsHurting()) controller->SwitchState(StateType::Idle);
}

void HurtState::OnSendEmoji() {
  static constexpr int ids[] = {4, 2, -1, 0};
  SendEmoji(main.get(), ids[controller->facialStyle & 3]);
}

// ---- After the ultimate: follow the target while it is down ----

void AfterAoyiState::OnUpdate() {
  AIState::OnUpdate();
  if (!HasBoth()) return;
  if (!target->IsHurting()) controller->SwitchState(StateType::Idle);
  SteerToTarget();
}

void AfterAoyiState::OnUseSkill(FighterSkill*) { controller->SwitchState(StateType::Idle); }

void AfterAoyiState::OnSendEmoji() {
  static constexpr int ids[] = {3, 3, 2, 3};
  SendEmoji(main.get(), ids[controller->facialStyle & 3]);
}

}  // namespace rift
