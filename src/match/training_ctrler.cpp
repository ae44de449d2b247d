/*
 * Restores the fighters of a training fight and resets the scene. One helper walks the side
 * leaders, and the hp, qi and cooldown methods each hand it a small action; the reset moves the
 * dummy and then chains all three. The fixed step watches for a leader at 0 hp and starts the
 * delayed refill, with isRecovering holding off further ones until it is done.
 */
#include "match/training_ctrler.h"

#include "engine/core/runtime.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/skills/fighter_action.h"
#include "match/game_ctrl.h"
#include "match/stage/map_main.h"
#include "match/training/damage_data_ctrler.h"
#include "match/training/train_tool_ui.h"

namespace rift {

RIFT_REGISTER(TrainingCtrler, Component);

void TrainingCtrler::Register(Type<TrainingCtrler>& type) {
  type.Field("isRecovering", &TrainingCtrler::isRecovering)
      .Field("isNoCD", &TrainingCtrler::isNoCD)
      .Field("isFirePower", &TrainingCtrler::isFirePower)
      .Field("isAllowCrit", &TrainingCtrler::isAllowCrit)
      .Event("ResetFighter", &TrainingCtrler::ResetFighter)
      .Event("Recover", &TrainingCtrler::Recover)
      .Event("BaoQi", &TrainingCtrler::BaoQi)
      .Event("ClearCD", &TrainingCtrler::ClearCD);
}

TrainingCtrler* TrainingCtrler::I() { return instance_.get(); }

namespace {

// Calls `each` for the leader of every side, in side order.
template <typename F>
void ForEachLeader(F each) {
  GameCtrl* game = GameCtrl::I();
  if (!game) return;
  for (auto& side : game->TeamData)
    if (FighterMain* leader = side ? side->Leader() : nullptr) each(*leader);
}

}  // namespace

Sequence TrainingCtrler::RenderRecover() {
  // Raised before the first wait, so the fixed steps that still see 0 hp during the delay start
  // nothing. It drops after 5 + 1 = 6 s.
  isRecovering = true;
  co_await WaitSeconds{kRecoverDelay};
  Recover();
  co_await WaitSeconds{kRecoverRest};
  isRecovering = false;
}

void TrainingCtrler::Recover() {
  ForEachLeader([](FighterMain& leader) {
    // A leader with a main controller is healed through it; one without takes the hp directly.
    if (FighterMainCtrler* ctrler = leader.Main_Ctrler())
      ctrler->AddHp(leader.hpMax());
    else
      leader.AddHp(leader.hpMax());
  });
}

void TrainingCtrler::BaoQi() {
  ForEachLeader([](FighterMain& leader) { leader.SetQi(leader.qiMax()); });
}

void TrainingCtrler::ClearCD() {
  ForEachLeader([](FighterMain& leader) {
    if (FighterMainCtrler* ctrler = leader.Main_Ctrler()) ctrler->Action.ClearCD();
  });
}

FighterMain* TrainingCtrler::Dummy() {
  GameCtrl* game = GameCtrl::I();
  // Follows P1 to its target team to that team's leader; a missing link ends in null.
  TeamVO* player = game ? game->GetTeam("P1") : nullptr;
  TeamVO* target = player ? player->TargetTeam.get() : nullptr;
  return target ? target->Leader() : nullptr;
}

void TrainingCtrler::ResetFighter() {
  GameCtrl* game = GameCtrl::I();
  MapMain* arena = game ? game->map.get() : nullptr;
  // Only the move needs both dummy and arena; the refills below run without them.
  if (FighterMain* dummy = Dummy(); dummy && arena) dummy->SetPos(arena->Player2InitPos, 0, arena->GetMapCenter().z);
  Recover();
  BaoQi();
  ClearCD();
  if (TrainToolUI* tool = TrainToolUI::I())
    if (DamageDataCtrler* counter = tool->GetDamageData()) counter->ClearData();
}

void TrainingCtrler::FixedUpdate() {
  GameCtrl* game = GameCtrl::I();
  if (!game) return;
  for (auto& side : game->TeamData) {
    FighterMain* leader = side ? side->Leader() : nullptr;
    if (leader && leader->hp() == 0 && !isRecovering) StartSequence(RenderRecover());
  }
  // Repeated on each fixed step, so qi that was spent is back by the next one.
  if (isFirePower) BaoQi();
}

}  // namespace rift
