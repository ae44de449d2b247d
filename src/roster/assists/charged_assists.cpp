/*
 * Four skill assists whose state outlives a single call because it sits in the side's record,
 * reached through SideNumber under each class's key. The wind ball counts uses and turns the count
 * into balls thrown, the quake fills a gauge from a per-frame listener and spends it when called,
 * and the warp uses its number as a flag that its bomb raises and its next use lowers. The dash
 * keeps no number here and leaves its charges to the skill slot. The attackers define their hit
 * boxes closed, and clip events or handlers such as Boom open them later.
 */
#include "roster/assists/assist_common.h"
#include "roster/assists/charged_assists.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "match/effects/effect_ctrl.h"
#include "match/game_ctrl.h"

namespace rift {

RIFT_REGISTER(Assister_WindBall, FighterAssisterDisplay);
RIFT_REGISTER(Attacker_WindBall, FighterAttackerDisplay);
RIFT_REGISTER(Assister_StoneQuake, FighterAssisterDisplay);
RIFT_REGISTER(Assister_SpaceTime, FighterAssisterDisplay);
RIFT_REGISTER(Assister_Dash, FighterAssisterDisplay);
// The bomb keeps the name its content knows it by.
static const bool rift_registered_bomb [[maybe_unused]] =
    ::rift::RegisterType<Attacker_Bomb, FighterAttackerDisplay>("Attacker_炸弹");

using assists::kGround;
using assists::kLevel;
using assists::OwnerOf;
using assists::Row;

// ---- Wind balls ----

void Assister_WindBall::Register(Type<Assister_WindBall>&) {}

float& Assister_WindBall::energy() { return assists::SideNumber(OwnerOf(*this), kKey); }

// The count is read but not reset here, so uses carry over from round to round, whereas the quake
// and the warp set their numbers back to 0.
void Assister_WindBall::OnStartRound(FighterMain* fighter) {
  assists::SideNumber(fighter, kKey);  // created with 0 when the side has none yet
  UpdateUI(fighter);
}

void Assister_WindBall::OnEndRound(FighterMain* fighter) { UpdateUI(fighter); }

void Assister_WindBall::UpdateUI(FighterMain* fighter) {
  // A count of 1 shows the bar at 0.5; from 2 on the bar is off and the last argument turns true.
  // The min keeps the fill at 1 however high the count climbs.
  float count = assists::SideNumber(fighter, kKey);
  assists::ShowAssistProgress(fighter, count < 2, std::min(count, 2.0f) * 0.5f, count >= 2);
}

void Assister_WindBall::UpdateUI() { UpdateUI(OwnerOf(*this)); }

// The use is counted before Throw reads it, so the first call already sees 1 and throws one ball.
void Assister_WindBall::OnInitialized() {
  energy() += 1;
  UpdateUI();
  StartSequence(Throw());
}

void Assister_WindBall::AddBall() {
  if (Attacker_Ctrler) Attacker_Ctrler->AddAttacker(0);
}

Sequence Assister_WindBall::Throw() {
  // The count itself keeps growing and only the throw is limited: a fifth use has energy 5 and
  // still gives 3 balls. With three, they leave at 0, 0.5 and 1 second, and the thrower is removed
  // at 2.
  int balls = static_cast<int>(std::clamp(energy(), 1.0f, 3.0f));
  for (int ball = 0; ball < balls; ++ball) {
    if (ball > 0) co_await WaitFighterForSecond(0.5f);
    AddBall();
  }
  // The thrower goes once its last ball has burst: the balls are its own until then.
  co_await WaitFighterForSecond(1);
  if (Attacker_Ctrler) Attacker_Ctrler->RemoveSelf();
}

void Attacker_WindBall::Register(Type<Attacker_WindBall>& type) { type.Event("Boom", &Attacker_WindBall::Boom); }

void Attacker_WindBall::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  model->DefineHitVO(Row("k1", 70, 1, 1, kLevel, false, 0.2f, 22, 0, 1, 7, 2, 1));
  HitVODef burst = Row("k2", 250, 1, 10, kLevel, false, 1, -25, 0, 1, 15, 2, 2);
  burst.hitDamTimeX = 1;
  model->DefineHitVO(burst);
  model->SetAllBreakArmor(2);
  // Every box waits for its clip.
  model->EnableAllBoxCollider(false);
}

void Attacker_WindBall::Boom() {
  FighterAttacker* ball = Attacker_Data.get();
  if (!ball || !Attacker_Ctrler) return;
  // Changing the state closes the boxes, so the clip has to start before k2 is opened; the other
  // way round the burst would strike nothing.
  ball->GoToAndPlay("风球爆炸", 0, true);
  Attacker_Ctrler->DisableBoxVO("k1");
  Attacker_Ctrler->EnableBoxVO("k2");
  if (FighterEffectCtrl* effects = Attacker_Ctrler->Effect_Ctrl.get()) effects->AddEffecter(0);
}

// ---- Quake ----

void Assister_StoneQuake::Register(Type<Assister_StoneQuake>&) {}

// Unsubscribes while it erases, so an entry never leaves the list with its callback still attached
// to a live fight. Entries of other living fighters stay; a null fighter clears out only those
// whose fighter is gone.
void Assister_StoneQuake::RemoveListener(FighterMain* fighter) {
  std::erase_if(listeners_, [fighter](Listener& l) {
    if (l.fighter && l.fighter.get() != fighter) return false;
    // A listener of a fighter that is gone is dropped too, on whichever fight still holds it.
    if (l.game) l.game->FightUpdateEvent.Remove(l.id);
    return true;
  });
}

void Assister_StoneQuake::OnStartRound(FighterMain* fighter) {
  assists::SideNumber(fighter, kKey) = 0;
  // The old listener goes before a new one is added: two for the same fighter would fill the gauge
  // twice as fast. The callback holds the fighter and calls a static method, so it does not depend
  // on this script.
  RemoveListener(fighter);
  GameCtrl* game = GameCtrl::I();
  if (!game || !fighter) return;
  Ref<FighterMain> bound(fighter);
  int id = game->FightUpdateEvent.Add([bound] {
    if (bound) Energy(bound.get());
  });
  listeners_.push_back(Listener{bound, game, id});
}

void Assister_StoneQuake::OnEndRound(FighterMain* fighter) { RemoveListener(fighter); }

// The button is drawn from the value before this frame's gain. The gauge grows only while the slot
// can be ready, by deltaTime / 5: at 60 frames a second that is about 0.0033 a frame, full after
// some 300 frames. It may run past 1, which changes nothing, as Start only compares it with 1 and
// then clears it.
void Assister_StoneQuake::Energy(FighterMain* fighter) {
  float& gauge = assists::SideNumber(fighter, kKey);
  assists::ShowAssistProgress(fighter, gauge < 1, gauge, gauge >= 1);
  FighterSkill* slot = assists::AssistSlot(fighter);
  if (slot && slot->IsCanReady()) gauge += Runtime::Get().time.deltaTime / kFillTime;
}

void Assister_StoneQuake::Start() {
  FighterMain* owner = OwnerOf(*this);
  float& gauge = assists::SideNumber(owner, kKey);
  if (gauge >= 1)
    if (FighterAttacker* body = Attacker_Data.get()) body->GoToAndPlay("power", 0, true);
  // Each use empties the gauge, full or not: calling at 0.8 gives the plain quake and loses four
  // seconds of filling. It happens before the model check, so a body without a hit model spends it
  // too.
  gauge = 0;
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  model->DefineHitVO(Row("k1", 450, 2, 1, kLevel, true, 0.3f, 0, 12, 1.25f, kGround, 2, 1));
  model->DefineHitVO(Row("k2", 250, 2, 1, kLevel, true, 0.3f, 0, 15, 1.25f, kGround, 2.5f, 1));
  // Every box waits for its clip.
  model->EnableAllBoxCollider(false);
}

// ---- Space-time warp ----

void Assister_SpaceTime::Register(Type<Assister_SpaceTime>& type) {
  type.Event("SpaceMove", &Assister_SpaceTime::SpaceMove)
      .Event("GoMainFrame", &Assister_SpaceTime::GoMainFrame)
      .Event("SetMainVisible", &Assister_SpaceTime::SetMainVisible)
      .Event("SetStand", &Assister_SpaceTime::SetStand)
      .Event("AddBoom", &Assister_SpaceTime::AddBoom)
      .Event("AddShenwei", &Assister_SpaceTime::AddShenwei);
}

// Lowers the refund flag, so a bomb that hit at the end of one round does not cost the next
// round's first warp its bomb.
void Assister_SpaceTime::OnStartRound(FighterMain* fighter) { assists::SideNumber(fighter, kKey) = 0; }

void Assister_SpaceTime::SpaceMove() {
  FighterMain* owner = OwnerOf(*this);
  if (!owner) return;
  owner->MoveOnce(15, 0, 0, true);
  owner->ControlingMove(0, 20, 0.1f);
}

void Assister_SpaceTime::GoMainFrame() {
  if (FighterMain* owner = OwnerOf(*this)) owner->GoFrame("蹲下");
}

void Assister_SpaceTime::SetMainVisible(int num) {
  FighterMain* owner = OwnerOf(*this);
  if (!owner) return;
  owner->SetVisible(num != 0, true);
  // Remembered only while hidden. Once the owner is shown again the reference is empty, and
  // OnDestroy has nothing to undo.
  hidOwner_ = num == 0 ? owner : nullptr;
}

void Assister_SpaceTime::SetStand(int num) {
  FighterMain* owner = OwnerOf(*this);
  Animator* animator = owner ? owner->animator() : nullptr;
  if (!animator) return;
  animator->SetBool("IsStandUp", num != 0);
  crouchedOwner_ = num == 0 ? owner : nullptr;
}

void Assister_SpaceTime::AddBoom() {
  float& refunded = assists::SideNumber(OwnerOf(*this), kKey);
  // The flag is used up here: after a hit the next warp finds 1, sets it to 0 and throws nothing,
  // and the warp after that throws a bomb again. Without this a bomb that keeps hitting would
  // refund the assist without end.
  if (refunded == 1) {
    refunded = 0;
    return;
  }
  if (Attacker_Ctrler) Attacker_Ctrler->AddAttacker(1);
}

void Assister_SpaceTime::AddShenwei() {
  FighterMain* owner = OwnerOf(*this);
  FighterAttacker* mark = Attacker_Ctrler ? Attacker_Ctrler->AddAttacker(0) : nullptr;
  if (mark && owner) mark->MoveToPos(owner->GetPos(), 0);
}

// Cut short, the warp still gives its owner back: seen, and standing up from its crouch.
void Assister_SpaceTime::OnDestroy() {
  // Works from the remembered fighters and not from OwnerOf, since the body that leads to the
  // owner may already be gone.
  if (FighterMain* hidden = hidOwner_.get()) hidden->SetVisible(true, true);
  if (FighterMain* crouched = crouchedOwner_.get())
    if (Animator* animator = crouched->animator()) animator->SetBool("IsStandUp", true);
  hidOwner_.reset();
  crouchedOwner_.reset();
}

void Attacker_Bomb::Register(Type<Attacker_Bomb>& type) { type.Event("Shake", &Attacker_Bomb::Shake); }

void Attacker_Bomb::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  HitVODef blast = Row("kz", 400, 2, 70, kLevel, true, 0.3f, 0, 20, 1, kGround, 1.5f, 1);
  blast.screenShakeX = blast.screenShakeY = 0.2f;
  blast.screenZoomScale = 0.15f;
  blast.pauseTime = 0.1f;
  HitVO* box = model->DefineHitVO(blast);
  // Every box waits for its clip.
  model->EnableAllBoxCollider(false);
  if (!box) return;
  Ref<Attacker_Bomb> self(this);
  box->AddHitEvent(
      [self] {
        FighterMain* owner = self ? OwnerOf(*self) : nullptr;
        if (!owner) return;
        // Stored, not added, so a blast that hits several enemies still counts as one refund.
        // AddBoom reads this number at the next use.
        assists::SideNumber(owner, Assister_SpaceTime::kKey) = 1;
        if (FighterSkill* slot = assists::AssistSlot(owner)) slot->ClearCD();
      },
      false, false);
}

void Attacker_Bomb::Shake() {
  EffectCtrl* effects = EffectCtrl::I();
  if (!effects) return;
  effects->ScreenZoom(0.1f, 0.1f);
  effects->StartScreenShake(0.25f, 0.1f, 0.1f);
}

// ---- Dash ----

void Assister_Dash::Register(Type<Assister_Dash>&) {}

void Assister_Dash::OnStartRound(FighterMain* fighter) {
  if (FighterSkill* slot = assists::AssistSlot(fighter)) slot->EnableEnergy(true, 1, 2, 25);
}

// The owner makes the move itself, so both branches return false, as the shadow clone does for the
// caller that brings his own clones.
bool Assister_Dash::OnUseAssister(FighterMain* owner) {
  std::string id = assists::IdOf(owner);
  // These fighters bring a step of their own for it.
  if (id == "Byakuya" || id == "Byakuya_S" || id == "Ulquiorra" || id == "Uryuu") {
    owner->GoToAndPlay("辅助", 0, true);
  } else {
    owner->Dash(3);
  }
  return false;
}

}  // namespace rift
