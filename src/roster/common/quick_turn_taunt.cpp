#include "roster/common/quick_turn_taunt.h"

#include <algorithm>

#include "control/input/fighter_control.h"
#include "engine/anim/animator.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"

namespace rift::roster {

namespace {

// Between rounds the match holds every fighter's control and gives it back when the next round starts.
bool RoundRunning() {
  GameCtrl* game = GameCtrl::I();
  return !game || !game->runData || game->runData->IsFighting();
}

}  // namespace

void QuickTurnTaunt::SetMovelr(FighterMain& fighter) {
  const int facing = fighter.direct();
  if (isMovelr_ && facing == lastDirect_) {
    if (FighterControl* control = fighter.GetFighterControl()) {
      control->isAllowControl = false;
      holdsControl_ = true;
    }
    if (FighterMainCtrler* ctrler = fighter.Main_Ctrler()) {
      ctrler->EndAct();
      ctrler->Idle();
    }
    fighter.GoToAndPlay(label_, 0, true);
    isMovelr_ = false;
  } else {
    // Every registered turn opens a window of its own; the first to run out closes the flag, even when a later
    // turn opened it again.
    isMovelr_ = true;
    windows_.push_back(kWindow);
  }
  lastDirect_ = facing;
}

void QuickTurnTaunt::SetAllowControl(FighterMain& fighter) {
  if (RoundRunning())
    if (FighterControl* control = fighter.GetFighterControl()) control->isAllowControl = true;
  holdsControl_ = false;
}

void QuickTurnTaunt::Update(FighterMain& fighter, float dt) {
  for (float& left : windows_) {
    left -= dt;
    if (left <= 0) isMovelr_ = false;
  }
  std::erase_if(windows_, [](float left) { return left <= 0; });
  if (!holdsControl_) return;
  const Animator* animator = fighter.animator();
  const std::string& playing = animator ? animator->currentLabel() : fighter.currentAction();
  if (playing != label_) SetAllowControl(fighter);
}

}  // namespace rift::roster
