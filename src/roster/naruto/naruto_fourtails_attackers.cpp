/*
 * Defines the hits, pushes and pulls of the four-tailed form's claws and balls, and runs the giant
 * claw's hold and release. Each Start fetches the HitModel, gives up without one, defines its
 * records and shuts all boxes, after which a clip, a hit event or the code opens them. The balls
 * build on each other: a stronger one runs its parent's Start and then defines again the records
 * that differ. The giant claw and its fighter hold references to each other, and each game-time
 * update decides from the owner's key and state whether the claw goes on or strikes.
 */
#include "roster/naruto/naruto_fourtails_attackers.h"

#include "control/input/fighter_control.h"
#include "engine/anim/animator.h"
#include "engine/media/audio_source.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/skills/fighter_action.h"
#include "fighter/skills/fighter_skill.h"
#include "roster/common/roster_hits.h"
#include "roster/naruto/fighter_naruto_fourtails.h"

namespace rift {

RIFT_REGISTER(Attacker_Naruto_FourTails_Claw, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Naruto_FourTails_TouchClaw, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Naruto_FourTails_BigClaw, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Naruto_FourTails_WeiShouYv1, FighterAttackerDisplay);
// The second name follows the class chain: the second and third balls stand under the first, the
// air ball under the third.
RIFT_REGISTER(Attacker_Naruto_FourTails_WeiShouYv2, Attacker_Naruto_FourTails_WeiShouYv1);
RIFT_REGISTER(Attacker_Naruto_FourTails_WeiShouYv3, Attacker_Naruto_FourTails_WeiShouYv1);
RIFT_REGISTER(Attacker_Naruto_FourTails_WeiShouYvAir, Attacker_Naruto_FourTails_WeiShouYv3);
RIFT_REGISTER(Attacker_Naruto_FourTails_WeiShouYvAoyi, FighterAttackerDisplay);

namespace {

// Applies the same grab to every fighter the box has just hit; only its time and upward throw
// differ between callers.
void HoldFloating(HitModel& model, const char* box, float time, float throwUp) {
  model.JustHitFightersAction(box, [time, throwUp](FighterMain* f) { f->SetGrab(time, 0, throwUp, 1.25f, true); });
}

}  // namespace

// ---- Claw ----

void Attacker_Naruto_FourTails_Claw::Register(Type<Attacker_Naruto_FourTails_Claw>&) {}

void Attacker_Naruto_FourTails_Claw::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  HitVO* test = roster::DefineHit(*model, "test", 0, 2, 0, [](HitVODef& r) { r.hurtTime = 0; });
  // The probe finds a fighter: the claw leaps onto him and the probe closes.
  Ref<Attacker_Naruto_FourTails_Claw> self(this);
  if (test) {
    test->AddHitEvent(
        [self] {
          // Everything is fetched again through self, because the claw may be gone by the time the
          // probe touches someone.
          HitModel* m = self ? roster::AttackerHits(*self) : nullptr;
          FighterAttacker* claw = self ? self->Attacker_Data.get() : nullptr;
          if (!m || !claw) return;
          m->JustHitFightersAction(
              "test", [claw](FighterMain* f) { claw->MoveToTarget(f, 0, std::nullopt, 0, false, 0); }, false);
          // With the probe shut, a later touch cannot call the claw away to another fighter.
          if (self->Attacker_Ctrler) self->Attacker_Ctrler->DisableBoxVO("test");
        },
        false, false);
  }
  roster::DefineHit(*model, "k1", 150, 1, 10, [](HitVODef& r) { r.hitX = 20, r.hitY = 20, r.hitDamTimeY = 1.25f; });
  // The probe looks at once; the strike waits for the clip.
  model->EnableAllBoxCollider(false);
  // This must follow the line that shuts all boxes, or the probe would be shut with them.
  if (Attacker_Ctrler) Attacker_Ctrler->EnableBoxVO("test");
}

// ---- Grabbing claw ----

void Attacker_Naruto_FourTails_TouchClaw::Register(Type<Attacker_Naruto_FourTails_TouchClaw>& type) {
  type.Event("JustHit", &Attacker_Naruto_FourTails_TouchClaw::JustHit);
}

void Attacker_Naruto_FourTails_TouchClaw::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  HitVO* hit0 = roster::DefineHit(*model, "hit0", 250, 2, 1,
                                  [](HitVODef& r) { r.ignoreHitTime = 0.15f, r.hitY = 5, r.breakArmor = 4; });
  HitVO* hit1 = roster::DefineHit(*model, "hit1", 800, 2, 10, [](HitVODef& r) { r.hitY = 5, r.breakArmor = 4; });
  roster::DefinePull(*model, "attract", [](AttractVODef& r) { r.isSweep = false, r.isJustHitHurting = false; });
  model->AddAllHitVOToQiLabel("skill2");
  model->EnableAllBoxCollider(false);
  Ref<Attacker_Naruto_FourTails_TouchClaw> self(this);
  // Builds one hit event per box. The pull starts shut and opens only here, on an effective hit,
  // together with a light hold of 1 and 0.11. The lambda keeps the `box` pointer and not its text,
  // so pass string literals.
  auto seize = [self](const char* box) {
    return [self, box] {
      HitModel* m = self ? roster::AttackerHits(*self) : nullptr;
      if (!m || !self->Attacker_Ctrler) return;
      self->Attacker_Ctrler->EnableBoxVO("attract");
      HoldFloating(*m, box, 1, 0.11f);
    };
  };
  if (hit0) hit0->AddHitEvent(seize("hit0"), true, false);
  if (hit1) hit1->AddHitEvent(seize("hit1"), true, false);
}

// The clip's throw: the same grab as on the hit, but with 2 and 30 in place of 1 and 0.11. Both
// boxes are asked, so it does not matter which of them caught the foe.
void Attacker_Naruto_FourTails_TouchClaw::JustHit() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  HoldFloating(*model, "hit0", 2, 30);
  HoldFloating(*model, "hit1", 2, 30);
}

// ---- Giant claw ----

void Attacker_Naruto_FourTails_BigClaw::Register(Type<Attacker_Naruto_FourTails_BigClaw>& type) {
  type.Field("loopAudio", &Attacker_Naruto_FourTails_BigClaw::loopAudio)
      .Event("Cmove", &Attacker_Naruto_FourTails_BigClaw::Cmove)
      .Event("StopCmove", &Attacker_Naruto_FourTails_BigClaw::StopCmove)
      .Event("OnEnd", &Attacker_Naruto_FourTails_BigClaw::OnEnd);
}

void Attacker_Naruto_FourTails_BigClaw::OnInitialized() {
  FighterAttackerDisplay::OnInitialized();
  // Links claw and fighter both ways. With any other kind of owner the link stays null, the ring
  // is not set, and Cmove chooses its speed by energy alone.
  fourTails = Ref<Fighter_Naruto_FourTails>(dynamic_cast<Fighter_Naruto_FourTails*>(Owner_Display()));
  if (!fourTails) return;
  fourTails->bigClaw = Ref<Attacker_Naruto_FourTails_BigClaw>(this);
  if (FighterMainCtrler* ctrl = fourTails->Main_Ctrler())
    if (ctrl->Action.skill2) ctrl->Action.skill2->SetRingTime(2, FighterSkill::kFighterFrame);
}

void Attacker_Naruto_FourTails_BigClaw::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "damage", 1500, 2, 10,
                    [](HitVODef& r) { r.ignoreHitTime = 0.5f, r.hitY = 30, r.hitDamTimeY = 1.5f; });
  roster::DefineHit(*model, "k2", 200, 2, 1,
                    [](HitVODef& r) { r.hitX = 6, r.hitAirY = 12, r.hurtTime = 0.55f, r.isSweep = false; });
  model->AddAllHitVOToQiLabel("skill2");
  model->EnableAllBoxCollider(false);
}

bool Attacker_Naruto_FourTails_BigClaw::Striking() const {
  // The state is read from the clip's label and not kept in a flag, so a strike or an ending
  // started by any caller counts.
  Animator* animator = Attacker_Data ? Attacker_Data->animator() : nullptr;
  const std::string label = animator ? animator->currentLabel() : std::string();
  return label == "hit" || label == "end";
}

// Polls the owner until the claw strikes. Holding the key keeps it going only while he is not
// hurt; an owner without a control counts as having let go. Once "hit" or "end" is playing, the
// early return keeps the release from happening twice.
void Attacker_Naruto_FourTails_BigClaw::GameTimeUpdate() {
  FighterAttacker* claw = Attacker_Data.get();
  FighterMain* owner = claw ? claw->Owner.get() : nullptr;
  if (!owner || Striking()) return;
  FighterControl* control = owner->GetFighterControl();
  const bool held = control && control->IsSkill2();
  if (held && !owner->IsHurting()) return;
  Strike();
  // Only an owner still in skill 2 is sent to its ending clip; one who was knocked out of it keeps
  // the action he is in.
  if (owner->actionState() == kStateSkill2)
    if (FighterMainCtrler* ctrl = owner->Main_Ctrler()) ctrl->GoToAndPlay("招2End");
}

void Attacker_Naruto_FourTails_BigClaw::Strike() {
  if (Striking() || !Attacker_Ctrler) return;
  Attacker_Ctrler->GoToAndPlay("hit");
}

// Unlike Strike this has no guard, so it cuts a running "hit" short.
void Attacker_Naruto_FourTails_BigClaw::End() {
  if (Attacker_Ctrler) Attacker_Ctrler->GoToAndPlay("end");
}

void Attacker_Naruto_FourTails_BigClaw::Cmove() {
  FighterAttacker* claw = Attacker_Data.get();
  FighterMain* owner = claw ? claw->Owner.get() : nullptr;
  if (!owner) return;
  // The speeds are chosen once, when the clip event fires. isPower is tested first: with it set
  // and an energy of 3 the claw gets 20 and 5, not 15 and 4. Below 2 energy and without it, 12 and
  // 3 remain.
  float speedX = 12, speedZ = 3;
  if (fourTails && fourTails->isPower) {
    speedX = 20, speedZ = 5;
  } else if (owner->energy() >= 2) {
    speedX = 15, speedZ = 4;
  }
  claw->ControlingMove(speedX, speedZ, 2);
}

void Attacker_Naruto_FourTails_BigClaw::StopCmove() {
  if (Attacker_Data) Attacker_Data->StopControlingMove();
  if (loopAudio) loopAudio->Stop();
}

void Attacker_Naruto_FourTails_BigClaw::OnEnd() {
  FighterAttacker* claw = Attacker_Data.get();
  FighterMain* owner = claw ? claw->Owner.get() : nullptr;
  FighterMainCtrler* ctrl = owner ? owner->Main_Ctrler() : nullptr;
  // Takes away the ring that OnInitialized put on skill 2.
  if (ctrl && ctrl->Action.skill2) ctrl->Action.skill2->ClearRing();
}

// ---- Tailed-beast balls ----

void Attacker_Naruto_FourTails_WeiShouYv1::Register(Type<Attacker_Naruto_FourTails_WeiShouYv1>& type) {
  type.Event("SetHitTarget", &Attacker_Naruto_FourTails_WeiShouYv1::SetHitTarget);
}

// May return null. The stronger balls ask again after the parent's Start, which does not report
// whether it found a model.
HitModel* Attacker_Naruto_FourTails_WeiShouYv1::Model() const { return roster::AttackerHits(*this); }

void Attacker_Naruto_FourTails_WeiShouYv1::Start() {
  HitModel* model = Model();
  if (!model) return;
  roster::DefineHit(*model, "repel", 0, 2, 0, [](HitVODef& r) { r.hurtTime = 0.5f; });
  // The push shares the name "repel" with the zero-power hit above, so enabling or redefining by
  // that name concerns the pair.
  roster::DefinePush(*model, "repel", [](RepelVODef& r) {
    r.attackLevel = 2, r.speedX = 2, r.speedY = 0.1f, r.isSweep = true, r.isJustHitHurting = false;
  });
  roster::DefineHit(*model, "test", 0, 2, 0, [](HitVODef& r) { r.hurtTime = 0; });
  roster::DefineHit(*model, "hit0", 50, 2, 1, [](HitVODef& r) { r.ignoreHitTime = 0.15f, r.hitY = 5; });
  roster::DefineHit(*model, "hit1", 100, 2, 1,
                    [](HitVODef& r) { r.ignoreHitTime = 0.5f, r.hitX = 5, r.hitY = 5, r.hitDamTimeY = 1.5f; });
  model->AddAllHitVOToQiLabel("skill1");
  model->EnableAllBoxCollider(false);
}

void Attacker_Naruto_FourTails_WeiShouYv1::SetHitTarget() {
  if (FighterAttackerMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("test", "hit");
}

void Attacker_Naruto_FourTails_WeiShouYv2::Register(Type<Attacker_Naruto_FourTails_WeiShouYv2>&) {}

// The parent's records come first, then "hit1" is defined again with hitY 20 in place of 5. The
// label and the shutting are repeated so that they cover the new record too.
void Attacker_Naruto_FourTails_WeiShouYv2::Start() {
  Attacker_Naruto_FourTails_WeiShouYv1::Start();
  HitModel* model = Model();
  if (!model) return;
  roster::DefineHit(*model, "hit1", 100, 2, 1,
                    [](HitVODef& r) { r.ignoreHitTime = 0.5f, r.hitX = 5, r.hitY = 20, r.hitDamTimeY = 1.5f; });
  model->AddAllHitVOToQiLabel("skill1");
  model->EnableAllBoxCollider(false);
}

void Attacker_Naruto_FourTails_WeiShouYv3::Register(Type<Attacker_Naruto_FourTails_WeiShouYv3>&) {}

void Attacker_Naruto_FourTails_WeiShouYv3::Start() {
  Attacker_Naruto_FourTails_WeiShouYv1::Start();
  HitModel* model = Model();
  if (!model) return;
  roster::DefineHit(*model, "hit1", 400, 2, 1, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 5, r.hitY = 24, r.hitDamTimeY = 1.5f, r.getQiGroup = "skill1";
  });
  // Only speedX differs from the first ball's push, 3 against 2.
  roster::DefinePush(*model, "repel", [](RepelVODef& r) {
    r.attackLevel = 2, r.speedX = 3, r.speedY = 0.1f, r.isSweep = true, r.isJustHitHurting = false;
  });
  model->AddAllHitVOToQiLabel("skill1");
  model->EnableAllBoxCollider(false);
}

void Attacker_Naruto_FourTails_WeiShouYvAir::Register(Type<Attacker_Naruto_FourTails_WeiShouYvAir>&) {}

void Attacker_Naruto_FourTails_WeiShouYvAir::Start() {
  Attacker_Naruto_FourTails_WeiShouYv3::Start();
  HitModel* model = Model();
  if (!model) return;
  // Third definition of the push in this chain: 2 forward, then 3, now 2 with speedY at -0.5. The
  // burst of 400 from the parent's Start stays as it is.
  roster::DefinePush(*model, "repel", [](RepelVODef& r) {
    r.attackLevel = 2, r.speedX = 2, r.speedY = -0.5f, r.isSweep = true, r.isJustHitHurting = false;
  });
  model->AddAllHitVOToQiLabel("skill1");
  model->EnableAllBoxCollider(false);
}

// ---- Ultimate ball ----

void Attacker_Naruto_FourTails_WeiShouYvAoyi::Register(Type<Attacker_Naruto_FourTails_WeiShouYvAoyi>&) {}

void Attacker_Naruto_FourTails_WeiShouYvAoyi::Start() {
  HitModel* model = roster::AttackerHits(*this);
  if (!model) return;
  roster::DefineHit(*model, "k1", 175, 3, 1, [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 5, r.hitZRange = 3; });
  roster::DefineHit(*model, "k2", 550, 3, 1, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 5, r.hitY = 15, r.hitDamTimeY = 1.5f, r.hitZRange = 3;
  });
  roster::DefineHit(*model, "hit", 150, 3, 1,
                    [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitX = 50, r.hitY = 5, r.hitZRange = 3; });
  // No qi label is given here, unlike the skill balls above.
  model->EnableAllBoxCollider(false);
}

}  // namespace rift
