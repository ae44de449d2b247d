/*
 * Scripts here find their fighter through OwnerOf and work from OnInitialized or Start, while
 * effects that last run as sequences waiting in fighter time. What has to be undone later, namely
 * armour, shield and the owner's immunity to hits, is noted in a reference or flag when it is
 * given. Giving it back clears that note, so the regular end and OnDestroy can both ask for it and
 * it happens once. Hit boxes are defined in Start and closed again until a clip opens them.
 */
#include "roster/assists/assist_common.h"
#include "roster/assists/support_assists.h"

#include <algorithm>

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_action.h"
#include "fighter/skills/fighter_skill.h"
#include "match/effects/effect_ctrl.h"

namespace rift {

RIFT_REGISTER(Assister_Heal, FighterAssisterDisplay);
RIFT_REGISTER(Attacker_Heal1, FighterAttackerDisplay);
RIFT_REGISTER(Assister_RecoverQi, FighterAssisterDisplay);
RIFT_REGISTER(Assister_RecoverCD, FighterAssisterDisplay);
RIFT_REGISTER(Assister_Armor, FighterBuffDisplay);
RIFT_REGISTER(Assister_Defense, FighterAssisterDisplay);
RIFT_REGISTER(Assister_Power, FighterAssisterDisplay);
RIFT_REGISTER(Assister_San, FighterAssisterDisplay);
RIFT_REGISTER(Attacker_YinYvShangMie, FighterBuffDisplay);
RIFT_REGISTER(Assister_Suishoha, FighterAssisterDisplay);

using assists::OwnerOf;

namespace {

// Does nothing for a null fighter or one without a controller, so callers may pass on what OwnerOf
// returns unchecked.
void Heal(FighterMain* fighter, int amount) {
  if (FighterMainCtrler* ctrl = fighter ? fighter->Main_Ctrler() : nullptr) ctrl->HealHp(amount);
}

void SpawnOwn(FighterAttackerDisplay& script, int entry) {
  if (FighterAttackerCtrler* ctrler = script.Attacker_Ctrler.get()) ctrler->AddAttacker(entry);
}

}  // namespace

// ---- Heal and its aura ----

void Assister_Heal::Register(Type<Assister_Heal>&) {}

// True lets the assist come on as usual; false means the owner has answered the call with a move
// of their own.
bool Assister_Heal::OnUseAssister(FighterMain* owner) {
  // 小樱 heals with her own strongest move instead.
  if (assists::IdOf(owner) != "Sakura") return true;
  owner->GoToAndPlay("必杀", 0, true);
  return false;
}

void Assister_Heal::OnInitialized() {
  Heal(OwnerOf(*this), kHeal);
  assists::Caption("回复1750点生命");
  SpawnOwn(*this, 0);
}

void Attacker_Heal1::Register(Type<Attacker_Heal1>&) {}

// The loop is started once and ends itself; Update does the following in the meantime.
void Attacker_Heal1::OnInitialized() { StartSequence(HealLoop()); }

// Both Update and HealLoop ask this before touching the owner. A missing owner counts as hurt, so
// false also guarantees that OwnerOf returned someone.
bool Attacker_Heal1::LeaveIfHurt() {
  FighterMain* owner = OwnerOf(*this);
  if (owner && !owner->IsHurting()) return false;
  if (FighterAttacker* body = Attacker_Data.get()) body->RemoveSelf();
  return true;
}

// The wait comes first, so the first heal lands a full second after the aura appears. Three
// seconds of standing give 3 x 150 = 450, three busy ones 3 x 50 = 150.
Sequence Attacker_Heal1::HealLoop() {
  for (;;) {
    co_await WaitFighterForSecond(1);
    // A hit may land in the same frame as the second runs out: the aura has gone by then.
    if (LeaveIfHurt()) co_return;
    FighterMain* owner = OwnerOf(*this);
    // Only the owner's state at this moment counts, not what they did during the second. No null
    // check is needed, since LeaveIfHurt has just returned false.
    Heal(owner, owner->IsIdle() ? kHealIdle : kHealBusy);
  }
}

void Attacker_Heal1::Update() {
  if (LeaveIfHurt()) return;
  FighterMain* owner = OwnerOf(*this);
  if (FighterAttacker* body = Attacker_Data.get()) {
    // The position is copied every frame rather than linked, so the aura stays on its owner
    // through any movement.
    body->SetPos(owner->x(), owner->y(), owner->z());
    if (body->direct() != owner->direct()) body->SetDirect(owner->direct());
  }
}

// ---- Qi and cooldowns ----

void Assister_RecoverQi::Register(Type<Assister_RecoverQi>&) {}

void Assister_RecoverQi::Start() {
  if (FighterMain* owner = OwnerOf(*this)) owner->AddQi(kQi);
  assists::Caption("回复200点爆气");
}

void Assister_RecoverCD::Register(Type<Assister_RecoverCD>&) {}

// The cut is a share of the full cooldown, not of what remains: a skill with a CDMax of 10 gets -6
// whether 9 or 7 are left. Empty skill slots are skipped.
void Assister_RecoverCD::Start() {
  FighterMain* owner = OwnerOf(*this);
  if (FighterMainCtrler* ctrl = owner ? owner->Main_Ctrler() : nullptr)
    for (FighterSkill* slot : {ctrl->Action.skill1.get(), ctrl->Action.skill2.get(), ctrl->Action.skill3.get()})
      if (slot) slot->AddCD(-kShare * slot->CDMax);
  assists::Caption("恢复60%冷却");
}

// ---- Armour ----

void Assister_Armor::Register(Type<Assister_Armor>&) {}

void Assister_Armor::OnInitialized() {
  FighterBuffDisplay::OnInitialized();
  assists::Caption("金刚护体");
  if (EffectCtrl* effects = EffectCtrl::I()) effects->StartScreenShake(0.1f, 0, 0.2f);
  SpawnOwn(*this, 0);
  StartSequence(Guard());
}

Sequence Assister_Armor::Guard() {
  // Longer than kTime, so that the wait below ends the buff and not the countdown.
  buffDuration = 10;
  if (FighterMain* owner = OwnerOf(*this)) {
    owner->AddArmor(kArmor);
    // Set together with the armour, so that it is taken from the very fighter who received it.
    armed_ = owner;
  }
  co_await WaitFighterForSecond(kTime);
  EndBuff();
}

// The reset makes a second call do nothing. EndBuff is followed by OnDestroy, and without it the
// owner would lose 4 armour twice.
void Assister_Armor::TakeArmourBack() {
  if (FighterMain* owner = armed_.get()) owner->RemoveArmor(kArmor);
  armed_.reset();
}

void Assister_Armor::EndBuff() {
  // The timer in Guard and a dispel can both lead here; whichever comes second finds the buff
  // ended.
  if (isEnded()) return;
  TakeArmourBack();
  FighterBuffDisplay::EndBuff();
}

// Removed with the round, before its time, the armour still goes back.
void Assister_Armor::OnDestroy() { TakeArmourBack(); }

// ---- Defence and attack ----

void Assister_Defense::Register(Type<Assister_Defense>&) {}

// The last argument is the time in seconds, 8 here against 15 for the attack buff.
void Assister_Defense::OnInitialized() { assists::ApplyBuff(5, OwnerOf(*this), 0.9f, 8); }

void Assister_Power::Register(Type<Assister_Power>&) {}

void Assister_Power::OnInitialized() {
  FighterMain* owner = OwnerOf(*this);
  if (!owner) return;
  // The hp share is read once, at the call: at exactly 0.2 the power is 0.25, at 0.19 it is 0.4,
  // and hp lost afterwards does not change it.
  assists::ApplyBuff(4, owner, PowerFor(owner->hp_Percent()), 15);
  std::string id = assists::IdOf(owner);
  if ((id == "Naruto_FourTails" || id == "Naruto_FourTails_S") && assists::ScriptIs(owner, "Fighter_Naruto_FourTails"))
    assists::CallScript(owner, assists::kAddEnergyEvent, 1.0f);
}

// ---- Dispel ----

void Assister_San::Register(Type<Assister_San>&) {}

void Assister_San::OnInitialized() {
  assists::Caption("驱散");
  // The argument picks the side: true clears the harmful buffs of the owner, false further down
  // the helpful ones of a fighter who is hit.
  if (FighterMain* owner = OwnerOf(*this)) owner->ClearPositiveBuff(true);
}

void Assister_San::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  // The near blow and the wide one differ only in reach.
  struct Blow {
    const char* id;
    float reach;
  };
  for (Blow blow : {Blow{"san", 3}, Blow{"san1", 4}}) {
    const char* id = blow.id;
    HitVODef row = assists::Row(id, 550, 2, 40, assists::kLevel, false, 0.15f, 10, 0, 1, 15, blow.reach, 0.5f);
    row.hitAirX = 15;
    row.screenZoomScale = 0.1f;
    row.diffuse = true;
    HitVO* box = model->DefineHitVO(row);
    // Without a box there is nothing to hang the zoom and the dispel on, so the other blow is
    // tried.
    if (!box) continue;
    box->AddHitEvent(
        [] {
          if (EffectCtrl* effects = EffectCtrl::I()) effects->ScreenZoomLoop(0.1f, 0.05f, 2);
        },
        true, false);
    model->AddHitFightersAction(
        id,
        [](FighterMain* f) {
          f->ClearPositiveBuff(false);
          // The drain stops at zero: an energy of 1 falls to 0.4, one of 0.5 to 0.
          if (assists::IdOf(f) == "Naruto_FourTails") f->SetEnergy(std::max(f->energy() - 0.6f, 0.0f));
        },
        false);
  }
  // Every box waits for its clip.
  model->EnableAllBoxCollider(false);
}

// ---- Shield ----

void Attacker_YinYvShangMie::Register(Type<Attacker_YinYvShangMie>& type) {
  type.Field("isAllowBreak", &Attacker_YinYvShangMie::isAllowBreak);
}

void Attacker_YinYvShangMie::OnInitialized() {
  FighterBuffDisplay::OnInitialized();
  // Until its start the countdown must not end it.
  buffDuration = 10;
}

void Attacker_YinYvShangMie::Start() {
  assists::Caption("护盾2000");
  if (EffectCtrl* effects = EffectCtrl::I()) effects->ScreenZoom(0.1f, 0.1f);
  SpawnOwn(*this, 0);
  StartSequence(Hold());
}

// Armour and shield come at once, after 2 s the shield may break, and after 7 s in all what is
// left is paid out.
Sequence Attacker_YinYvShangMie::Hold() {
  // Set afresh at the start, since the 2 s and 5 s waits together must fit inside the countdown.
  buffDuration = 10;
  if (FighterMain* owner = OwnerOf(*this)) {
    owner->AddArmor(kArmor);
    armed_ = owner;
    owner->AddShield(kShield);
    shielded_ = owner;
  }
  co_await WaitFighterForSecond(2);
  isAllowBreak = true;
  co_await WaitFighterForSecond(5);
  FighterMain* owner = OwnerOf(*this);
  // This has to precede EndBuff, which takes the shield away. The half is rounded down: 1501 left
  // heals 750, and 1 left heals nothing.
  if (int left = owner ? owner->shield() / 2 : 0; left > 0) owner->Main_Ctrler()->HealHp(left);
  EndBuff();
}

void Attacker_YinYvShangMie::Update() {
  FighterMain* owner = OwnerOf(*this);
  // Before isAllowBreak is set, a shield already at zero does not end the buff.
  if (isAllowBreak && owner && owner->shield() == 0) EndBuff();
}

// Clearing the reference keeps OnDestroy from taking the 2000 off a second time after EndBuff has
// done so.
void Attacker_YinYvShangMie::TakeShieldBack() {
  if (FighterMain* owner = shielded_.get()) owner->AddShield(-kShield);
  shielded_.reset();
}

void Attacker_YinYvShangMie::TakeArmourBack() {
  if (FighterMain* owner = armed_.get()) owner->RemoveArmor(kArmor);
  armed_.reset();
}

// Only the shield is returned here. The armour stays on until OnDestroy, so armed_ must outlive
// this call.
void Attacker_YinYvShangMie::EndBuff() {
  if (isEnded()) return;
  TakeShieldBack();
  FighterBuffDisplay::EndBuff();
}

// The armour goes when the barrier does; removed before its end, the shield goes with it.
void Attacker_YinYvShangMie::OnDestroy() {
  TakeShieldBack();
  TakeArmourBack();
}

// ---- Protective crystal ----

void Assister_Suishoha::Register(Type<Assister_Suishoha>& type) {
  // As a clip event, SetAllowBeHit lets the clip free the owner too, not just Update.
  type.Field("checker", &Assister_Suishoha::checker).Event("SetAllowBeHit", &Assister_Suishoha::SetAllowBeHit);
}

void Assister_Suishoha::Start() {
  if (HitModel* model = assists::ModelOf(*this)) {
    FighterBoxVODef touch;
    touch.id = "k2pd";
    touch.attackLevel = 2;
    touch.ignoreHitTime = 0.1f;
    touch.breakArmor = 4;
    touch.isSweep = true;
    model->DefineFighterBoxVO(touch);
    model->DefineHitVO(assists::Row("k1", 100, 2, 40, assists::kLevel, true, 0.2f, 0, 8, 1, assists::kGround, 1.8f, 1));
    model->DefineHitVO(
        assists::Row("boom", 300, 2, 40, assists::kLevel, true, 0.3f, 0, 25, 1, assists::kGround, 1.8f, 1));
    AttractVODef pull;
    pull.id = "k1xf";
    pull.attackLevel = 2;
    pull.hitZRange = 1.8f;
    pull.speedX = 0.25f;
    pull.speedZ = 0.1f;
    pull.breakArmor = 4;
    pull.isSweep = true;
    pull.isAttactY = false;
    model->DefineAttractVO(pull);
    // Every box waits for its clip.
    model->EnableAllBoxCollider(false);
  }
  owner = OwnerOf(*this);
  assists::Caption("晶壁护体");
  if (owner) {
    owner->SetAllowBeHit(false);
    // Records that the owner is still owed their release; Update and OnDestroy act only while it
    // holds.
    sealed_ = true;
  }
}

void Assister_Suishoha::Update() {
  FighterAttacker* body = Attacker_Data.get();
  if (!owner || !body || !sealed_) return;
  int state = owner->actionState();
  // Standing and the assist call itself leave the crystal whole. A burst already playing is not
  // started over.
  if (state == kStateIdle || state == kStateAssistSkill || body->currentAction() == "boom") return;
  // Frees the owner before the burst and clears sealed_, so the next Update returns early and the
  // clip plays through.
  SetAllowBeHit();
  body->GoToAndPlay("boom", 0, true);
}

void Assister_Suishoha::SetAllowBeHit() {
  // Cleared even if the owner is gone, so that the release is not tried again at removal.
  sealed_ = false;
  if (owner) owner->SetAllowBeHit(true);
}

// Gone before its burst, the crystal still leaves its owner hittable.
void Assister_Suishoha::OnDestroy() {
  if (sealed_) SetAllowBeHit();
}

}  // namespace rift
