/*
 * Connects a character script to its fighter and gives it short ways to the fighter's data,
 * effects, hit model and opponent. Initialize sets the links that the accessors read and queues
 * the round hooks with the running game. Before that, most accessors answer null.
 */
#include "fighter/display/fighter_display.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "match/effects/effect_ctrl.h"
#include "match/game_ctrl.h"

namespace rift {

RIFT_REGISTER(FighterDisplay, Component);

void FighterDisplay::Register(Type<FighterDisplay>& type) {
  type.Field("animationColor", &FighterDisplay::animationColor).Field("isVisible", &FighterDisplay::isVisible);
}

FighterEffectCtrl* FighterDisplay::FighterEffects() const {
  return Fighter_Ctrler ? Fighter_Ctrler->Effect_Ctrl.get() : nullptr;
}

FighterMainCtrler* FighterDisplay::Main_Ctrler() const { return Main_Data ? Main_Data->Main_Ctrler() : nullptr; }

FighterData* FighterDisplay::Fighter_Data() const { return Fighter_Ctrler ? Fighter_Ctrler->fighterData() : nullptr; }

// Needs a linked fighter: a reference has no empty value to return, so call this only after
// Initialize has set Main_Data.
HitModel& FighterDisplay::hits() const { return Main_Data->EnsureHitModel(); }

void FighterDisplay::Initialize(FighterCtrler* fighterCtrler) {
  Fighter_Ctrler = fighterCtrler;
  Main_Data = fighterCtrler ? fighterCtrler->Main_Data.get() : nullptr;
  isVisible = true;
  animationColor = glm::vec4(1);
  if (GameCtrl* game = GameCtrl::I()) {
    // The game's lists may outlast this script, so the callbacks hold a Ref and test it before
    // calling the hook. Without a running game no round hook is queued.
    Ref<FighterDisplay> self(this);
    game->OnStartRoundAction.push_back([self] {
      if (self) self->OnStartRound();
    });
    game->OnEndRoundAction.push_back([self] {
      if (self) self->OnEndRound();
    });
  }
}

void FighterDisplay::OnBlocked(HitVO*) {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->AddDefenseEffect(Main_Data.get());
}

FighterMain* FighterDisplay::GetTargetMain() const { return Main_Data ? Main_Data->GetTargetMain() : nullptr; }

FighterDisplay* FighterDisplay::GetTargetDisplay() const {
  FighterMain* target = GetTargetMain();
  return target ? target->GetFighterDisplay() : nullptr;
}

Sequence FighterDisplay::WaitFighterForSecond(float time) const {
  // Copied into the coroutine's frame so the wait keeps its own reference to the fighter; an
  // unlinked script finishes at once without waiting.
  Ref<FighterMain> fighter = Main_Data;
  if (!fighter) co_return;
  co_await fighter->WaitFighterForSecond(time);
}

}  // namespace rift
