/*
 * Drives a swordsman from two pieces of state: the number of the next cut in his chain and whether
 * he is strengthened. Start fills the hit records and hangs listeners on some of them, which
 * shorten cooldowns or call Strengthen when a blow connects. The skill hooks read both states to
 * swap the chosen action for another, and entering idle starts a timer that forgets the chain.
 * Clip events do the rest at set moments of an action. Whatever changes isStrengthen relies on a
 * later RefreshStrengthen to bring the glow and the aura into line.
 */
#include "roster/others/fighter_mihawk.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "foundation/roles/base_role_data.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/ghost_shadow.h"
#include "match/effects/global_volume.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Mihawk, FighterDisplay);

// The quoted names are the keys under which fields and clip events are bound, so renaming a method
// in C++ must leave its string as it is. Helpers that the hooks and listeners call directly, such
// as Strengthen and RemoveCD, are not bound here.
void Fighter_Mihawk::Register(Type<Fighter_Mihawk>& type) {
  type.Field("attackNumber", &Fighter_Mihawk::attackNumber)
      .Field("isStrengthen", &Fighter_Mihawk::isStrengthen)
      .Field("strengthenEffect", &Fighter_Mihawk::strengthenEffect)
      .Field("ghostColor", &Fighter_Mihawk::ghostColor)
      .Field("shineTransform", &Fighter_Mihawk::shineTransform)
      .Event("ClearAttack", &Fighter_Mihawk::ClearAttack)
      .Event("EndStrengthen", &Fighter_Mihawk::EndStrengthen)
      .Event("CheckExecute", &Fighter_Mihawk::CheckExecute)
      .Event("CheckZh3Hit", &Fighter_Mihawk::CheckZh3Hit)
      .Event("SetStrengAllAction", &Fighter_Mihawk::SetStrengAllAction)
      .Event("SetBishaStrengthen", &Fighter_Mihawk::SetBishaStrengthen)
      .Event("Zh20Strengthen", &Fighter_Mihawk::Zh20Strengthen)
      .Event("Zh21Strengthen", &Fighter_Mihawk::Zh21Strengthen)
      .Event("Zh22StrengthenMove", &Fighter_Mihawk::Zh22StrengthenMove)
      .Event("Zh22Strengthen", &Fighter_Mihawk::Zh22Strengthen)
      .Event("SetZh2Two", &Fighter_Mihawk::SetZh2Two)
      .Event("SetZh2Three", &Fighter_Mihawk::SetZh2Three)
      .Event("Skill10Move", &Fighter_Mihawk::Skill10Move)
      .Event("Skill11Move", &Fighter_Mihawk::Skill11Move)
      .Event("Zh3Move", &Fighter_Mihawk::Zh3Move)
      .Event("Skill23Move", &Fighter_Mihawk::Skill23Move);
}

namespace {

// Gives back a reference, so the fallback is a static string that outlives the call. With no
// fighter or no data the caller gets that empty id and needs no null test of its own.
const std::string& RoleId(const FighterMain* fighter) {
  static const std::string none;
  const FighterData* data = fighter ? fighter->GetFighterData() : nullptr;
  return data ? data->id : none;
}

// Takes one entry of a fighter's unhittable stack and gives back that entry however the wait ends.
struct UnhittableScope {
  Ref<FighterMain> fighter;
  explicit UnhittableScope(FighterMain* f) : fighter(f) {
    if (fighter) fighter->PushAllowBeHit(false);
  }
  ~UnhittableScope() {
    if (fighter) fighter->PopAllowBeHit(false);
  }
  // A copy would pop the entry a second time and so take one that belongs to another window.
  UnhittableScope(const UnhittableScope&) = delete;
  UnhittableScope& operator=(const UnhittableScope&) = delete;
};

}  // namespace

void Fighter_Mihawk::Start() {
  if (!Main_Data) return;
  DefineRecords();
  // Every box waits for the clip that opens it.
  hits().EnableAllBoxCollider(false);
  // With isStrengthen at its default of false, this switches the aura off and fades the glow out,
  // so he doesn't begin with either one showing.
  RefreshStrengthen();
}

void Fighter_Mihawk::DefineRecords() {
  using roster::DefineHit;
  using roster::DefinePull;
  using roster::DefinePush;
  HitModel& m = hits();
  // The listeners below run long after this method has returned, so they hold a Ref and test it at
  // each call instead of keeping a bare pointer.
  Ref<Fighter_Mihawk> self(this);

  // ---- the chain: two quick cuts, a rising cut, a cross cut and the heavy cut that strengthens him ----
  DefineHit(m, "k1", 120, 1, 20,
            [](HitVODef& r) { r.hitX = 10, r.hitAirY = 8, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(m, "k2", 100, 1, 20,
            [](HitVODef& r) { r.hitX = 5, r.hitAirY = 12, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(m, "k3", 200, 1, 20, [](HitVODef& r) {
    r.hitX = 15, r.hitY = 20, r.hitDamTimeY = 1.5f, r.hurtTime = 0.55f, r.screenZoomScale = 0.1f, r.isSweep = false;
  });
  DefineHit(m, "k40", 200, 1, 20,
            [](HitVODef& r) { r.hitX = 30, r.hitY = 15, r.hurtTime = 0.55f, r.screenZoomScale = 0.1f; });
  // k40 and k41 are separate records because their rewards differ: k40 takes part in the 0.25 cut
  // below, while k41 has a listener of its own that strengthens him.
  HitVO* k41 = DefineHit(m, "k41", 300, 1, 20, [](HitVODef& r) {
    r.hitX = 10, r.hitY = 25, r.hitDamTimeY = 1.5f, r.hurtTime = 0.55f, r.screenZoomScale = 0.1f;
  });
  DefineHit(m, "zh20", 550, 2, 20, [](HitVODef& r) {
    r.hitX = 15, r.hitAirY = 20, r.hurtTime = 1.5f, r.getQiGroup = "skill2", r.screenZoomScale = 0.15f,
    r.pauseTime = 0.1f, r.isSweep = false;
  });
  DefineHit(m, "zh21", 550, 2, 20, [](HitVODef& r) {
    r.hitX = 25, r.hitY = 25, r.hurtTime = 0.8f, r.getQiGroup = "skill2", r.screenZoomScale = 0.1f, r.pauseTime = 0.1f,
    r.isSweep = false;
  });
  DefineHit(m, "zh22", 650, 2, 20, [](HitVODef& r) {
    r.hitX = 20, r.hitY = 27, r.hitDamTimeY = 1.5f, r.hurtTime = 0.8f, r.getQiGroup = "skill2",
    r.screenZoomScale = 0.1f, r.pauseTime = 0.1f;
  });
  // The third argument is the record's power. CheckExecute overwrites it before the strike, and
  // CheckZh3Hit asks about the same id, so the name "zh30" must stay the same here, in the
  // listener and in both events.
  HitVO* zh30 = DefineHit(m, "zh30", kStrikePower, 2, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 6, r.hurtTime = 0.55f, r.screenShakeXY = 0.15f, r.screenZoomScale = 0.1f,
    r.breakArmor = 4;
  });
  DefinePush(m, "k42", [](RepelVODef& r) { r.isSweep = true; });
  DefinePush(m, "zh200", [](RepelVODef& r) { r.attackLevel = 2, r.isJustHitHurting = false; });
  DefinePush(m, "zh2R", [](RepelVODef& r) { r.attackLevel = 2, r.speedX = 0, r.speedY = -0.75f; });
  // This pull has its box opened by the listener on zh30, once the strike has found someone.
  DefinePull(m, "zh31", [](AttractVODef& r) { r.attackLevel = 3, r.isSweep = false; });

  // While strengthened every cut of the chain that lands shortens his skills' cooldowns.
  for (const char* id : {"k1", "k2", "k3", "k40"}) {
    if (HitVO* cut = m.GetHitVO(id))
      cut->AddHitEvent(
          [self] {
            if (self && self->isStrengthen) self->RemoveCD(0.25f);
          },
          true, false);
  }
  // The heavy cut strengthens him even when it is blocked.
  if (k41)
    k41->AddHitEvent(
        [self] {
          if (self) self->Strengthen(1, 0.5f);
        },
        false, false);
  // The special move's strike lands: the pull holds the victim while the strike strengthens him.
  if (zh30)
    zh30->AddHitEvent(
        [self] {
          // The strike's box is shut before the pull's is opened, so the two don't work on the
          // victim together.
          if (!self || !self->Fighter_Ctrler) return;
          self->Fighter_Ctrler->DisableBoxVO("zh30");
          self->Fighter_Ctrler->EnableBoxVO("zh31");
          self->hits().JustHitFightersAction(
              "zh30",
              [self](FighterMain* f) {
                if (!self) return;
                // Runs once per victim. If he wasn't strengthened and hits two foes, the first
                // call takes 2 off his cooldowns and the second, finding him strengthened, takes
                // 0.5, which makes 2.5 in all.
                self->Strengthen(2, 0.5f);
                f->SetGrab(1.2f, 0, 40, 1.25f, true);
                EffectCtrl* effects = EffectCtrl::I();
                if (!effects) return;
                // A victim who still has hp gets a short blur. One left with none gets the
                // finishing picture instead: a gray screen, a longer blur and slowed time.
                if (f->hp() > 0) {
                  effects->SetScreenBlur(0.35f, 0.1f);
                } else {
                  effects->SetScreenGray(0.1f, 1);
                  effects->SetScreenBlur(1.5f, 0.2f);
                  effects->SlowTime(0.1f, 1);
                }
              },
              true);
        },
        true, false);
}

// The old value of isStrengthen chooses the branch, so it must be read before it is set. With
// k41's figures the first heavy cut plays the sound and takes 1 off the cooldowns; a second one,
// while he is still strengthened, is silent and takes 0.5.
void Fighter_Mihawk::Strengthen(float firstCut, float againCut) {
  if (isStrengthen) {
    RemoveCD(againCut);
  } else {
    if (Fighter_Ctrler && Fighter_Ctrler->Audio_Ctrl) Fighter_Ctrler->Audio_Ctrl->PlaySound(kStrengthenSound);
    RemoveCD(firstCut);
  }
  isStrengthen = true;
  RefreshStrengthen();
}

void Fighter_Mihawk::FixedUpdate() {
  FighterDisplay::FixedUpdate();
  // Knocked into the air he loses his strength; a hurt on the ground leaves it.
  if (isStrengthen && Main_Data && Main_Data->IsHurting() && Main_Data->isInAir()) {
    // Clearing the flag first lets RefreshStrengthen see the new state. It also closes the
    // condition above, so the fade is started once and not again on each step he spends in the
    // air.
    isStrengthen = false;
    RefreshStrengthen();
  }
}

// ---- Hooks ----

void Fighter_Mihawk::OnUseSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUseSkill(skill, currentAction);
  // Stops the timer for whichever skill is used, but leaves attackNumber alone. The number is what
  // lets the chain be taken up below, and after another skill the next idle starts a full wait
  // again.
  StopAttackCoroutine();
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl || !Main_Data) return;
  if (skill == ctrl->Action.attack.get()) {
    CheckAttackNumber(currentAction);
    // A press within the wait after a broken chain plays its first cut: go on where the chain stopped.
    if (currentAction == "砍1" && attackNumber != 0) {
      // Say the chain broke after "砍2", which set attackNumber to 3. The next press arrives as
      // "砍1", which changes nothing, so "砍3" is played in its place. The second CheckAttackNumber
      // is needed to count the cut really played and moves the number on to 4.
      const std::string next = "砍" + std::to_string(attackNumber);
      Main_Data->GoToAndPlay(next, 0, true);
      CheckAttackNumber(next);
    }
  } else if (skill == ctrl->Action.skill1.get() && currentAction == "招1" && isStrengthen) {
    Main_Data->GoToAndPlay("招1强化", 0, true);
  }
}

void Fighter_Mihawk::OnUsedSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUsedSkill(skill, currentAction);
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl || !Main_Data) return;
  const std::string& before = Main_Data->lastAction();
  // The first cut doesn't count: a skill used straight after "砍1" keeps its ordinary opening.
  if (before != "砍2" && before != "砍3" && before != "砍4") return;
  // Out of the chain his skills open with a follow-up of their own.
  if (skill == ctrl->Action.skill1.get()) {
    Main_Data->GoToAndPlay("招10", 0, true);
  } else if (skill == ctrl->Action.skill2.get() && Main_Data->currentAction() == "招2") {
    // The test for "招2" keeps this from replacing the later stages "招20" and "招21", which
    // SetZh2Two and SetZh2Three set up on the same slot.
    Main_Data->GoToAndPlay("招200", 0, true);
  }
}

void Fighter_Mihawk::OnEnterIdle() {
  FighterDisplay::OnEnterIdle();
  // A timer that is already running is left alone, so entering idle again doesn't lengthen the
  // wait. With attackNumber at 0 there is nothing to forget and no timer starts.
  if (!attackCoroutine.running() && attackNumber != 0) attackCoroutine = StartSequence(AttackChainTimer());
  RefreshStrengthen();
}

void Fighter_Mihawk::OnVisible(bool visible) {
  FighterDisplay::OnVisible(visible);
  RefreshStrengthen();
}

const AoyiPictureData* Fighter_Mihawk::OnAoyiPicture(FighterMain* fighter) {
  // A null fighter or one without data has an id that differs from the rival's, so it takes the
  // same null return as an ordinary opponent.
  if (!Fighter_Ctrler || RoleId(fighter) != kRivalId) return nullptr;
  return Fighter_Ctrler->SpecialAoyiPicture(0);
}

// ---- The chain across idle ----

Sequence Fighter_Mihawk::AttackChainTimer() {
  if (FighterMainCtrler* ctrl = Main_Ctrler())
    ctrl->Action.attack->SetRingTime(kChainWait, FighterSkill::kFighterFrame);
  // Being stopped during this wait skips the reset below, and so a press in time still finds the
  // number of the next cut.
  co_await WaitFighterForSecond(kChainWait);
  attackNumber = 0;
}

// Stores the cut that follows the one given: "砍2" leads to 3 and "砍3" to 4, while "砍4" ends the
// chain with 0. Other names, "砍1" among them, leave the number as it was.
void Fighter_Mihawk::CheckAttackNumber(std::string currentAction) {
  if (currentAction == "砍2")
    attackNumber = 3;
  else if (currentAction == "砍3")
    attackNumber = 4;
  else if (currentAction == "砍4")
    attackNumber = 0;
}

// A timer still running is not stopped; when it ends it writes the same 0.
void Fighter_Mihawk::ClearAttack() { attackNumber = 0; }

void Fighter_Mihawk::StopAttackCoroutine() {
  if (!attackCoroutine.running()) return;
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->Action.attack->ClearRing();
  attackCoroutine.Stop();
  attackCoroutine = {};
}

// ---- Strength ----

void Fighter_Mihawk::RemoveCD(float num) {
  // Takes a positive amount and negates it for AddCD, so RemoveCD(0.25f) adds -0.25 to the
  // cooldown of each of the three slots.
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl) return;
  for (FighterSkill* slot : {ctrl->Action.skill1.get(), ctrl->Action.skill2.get(), ctrl->Action.skill3.get()})
    slot->AddCD(-num);
}

// Changes the flag alone. The glow and the aura stay as they are until RefreshStrengthen next
// runs, for instance when he enters idle.
void Fighter_Mihawk::EndStrengthen() { isStrengthen = false; }

void Fighter_Mihawk::RefreshStrengthen() {
  const bool visible = isVisible && (!Main_Data || Main_Data->isVisible());
  if (Object* shine = shineTransform.get()) {
    SpriteRenderer* picture = shine->GetComponent<SpriteRenderer>();
    // Both the old fade and the pending hide must go first. Otherwise a hide started just before
    // he is strengthened again would switch the glow off half a second later.
    shineFade.Kill();
    hideShine.Stop();
    hideShine = {};
    if (isStrengthen) {
      if (visible) shine->SetActive(true);
      if (picture) shineFade = Tween::Fade(picture, 1, 0.5f);
    } else {
      if (picture) shineFade = Tween::Fade(picture, 0, 0.5f);
      // The object stays active while its picture fades; HideShineLater waits the same 0.5 as the
      // fade, since switching it off at once would cut the fade short.
      if (shine->activeSelf()) hideShine = StartSequence(HideShineLater());
    }
  }
  if (Object* aura = strengthenEffect.get()) aura->SetActive(isStrengthen && visible);
}

Sequence Fighter_Mihawk::HideShineLater() {
  co_await WaitFighterForSecond(0.5f);
  if (Object* shine = shineTransform.get()) shine->SetActive(false);
}

// Has to run before the strike lands, because it sets the power on the record itself. With hpMax
// 10000, a foe at 2000 meets the 0.2 share and faces 3500, one at 2001 faces 2200. Without a foe,
// or with an hpMax of 0, the usual power is put back, so an earlier execution doesn't linger.
void Fighter_Mihawk::CheckExecute() {
  HitVO* strike = hits().GetHitVO("zh30");
  FighterMain* foe = GetTargetMain();
  if (!strike) return;
  const bool low = foe && foe->hpMax() > 0 && foe->hp() <= kExecuteShare * static_cast<float>(foe->hpMax());
  strike->power = low ? kExecutePower : kStrikePower;
}

void Fighter_Mihawk::CheckZh3Hit() {
  if (!hits().JustHit("zh30", true) && Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("必杀后撤");
}

void Fighter_Mihawk::SetStrengAllAction() {
  if (isStrengthen && Fighter_Ctrler) Fighter_Ctrler->SetAttackAllowAction();
}

void Fighter_Mihawk::SetBishaStrengthen() {
  if (isStrengthen && Fighter_Ctrler) Fighter_Ctrler->SetBisha("必杀01", -1);
}

// ---- Skill 2's strengthened flashes ----

Sequence Fighter_Mihawk::GodTime(float time) {
  // The scope lives in the sequence's frame, so its entry is returned both when the wait runs out
  // and when the sequence is destroyed early.
  UnhittableScope window(Main_Data.get());
  co_await WaitFighterForSecond(time);
}

void Fighter_Mihawk::StrengthenFlash(float ghostTime, float ghostInterval) {
  // The clip may fire its event in either state; this test makes it do nothing while he isn't
  // strengthened.
  if (!isStrengthen || !Main_Data) return;
  GlobalVolume* volume = GlobalVolume::I();
  if (volume && GlobalVolume::PulsesAllowed()) volume->SetGamma(glm::vec4(0.5f, 1.05f, 1.05f, 0.05f), 0.1f, 0.1f);
  // Started whether or not the gamma pulse was allowed, so the effect settings don't change how
  // long he is unhittable.
  StartSequence(GodTime(0.3f));
  FighterEffectCtrl* effects = FighterEffects();
  if (GhostShadowCtrler* shadows = effects ? effects->GhostShadowLoop(ghostTime, ghostInterval, 0.5f) : nullptr)
    shadows->color = ghostColor;
}

void Fighter_Mihawk::Zh20Strengthen() { StrengthenFlash(0.4f, 0.1f); }

void Fighter_Mihawk::Zh21Strengthen() { StrengthenFlash(0.15f, 0.075f); }

void Fighter_Mihawk::Zh22StrengthenMove() {
  // Unlike the other strengthened events, this one moves him in both states; strength raises the
  // second figure from 40 to 50.
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->Move(60, isStrengthen ? 50.0f : 40.0f, 0);
}

void Fighter_Mihawk::Zh22Strengthen() {
  if (isStrengthen && Fighter_Ctrler) Fighter_Ctrler->AddAttacker(kZh22WaveEntry);
}

void Fighter_Mihawk::SetZh2Two() {
  if (FighterMainCtrler* ctrl = Main_Ctrler())
    ctrl->Action.skill2->SetLimitedTimeSkill(5, "招20", 0, true, true, false);
}

void Fighter_Mihawk::SetZh2Three() {
  if (FighterMainCtrler* ctrl = Main_Ctrler())
    ctrl->Action.skill2->SetLimitedTimeSkill(5, "招21", 1, true, true, false);
}

// ---- Steering ----

void Fighter_Mihawk::Skill10Move() {
  // The steering events use fixed figures, so his speed is not read here.
  if (Main_Data) Main_Data->ControlingMove(3, 5, 0.2f);
}

void Fighter_Mihawk::Skill11Move() {
  if (Main_Data) Main_Data->ControlingMove(3, 6, 0.3f);
}

void Fighter_Mihawk::Zh3Move() {
  if (Main_Data) Main_Data->ControlingMove(100, 25, 0.15f);
}

void Fighter_Mihawk::Skill23Move() {
  if (Main_Data) Main_Data->ControledMove(0, 10);
}

}  // namespace rift
