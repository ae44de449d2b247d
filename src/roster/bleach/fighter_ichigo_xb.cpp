/*
 * Runs a fighter whose moves hang on a meter of at most two points. Start sets the meter, marks
 * the skill slots and defines the hit records; after that, control comes in through the display's
 * hooks and the clip events. Clip events open follow-ups by changing a slot's label, OnUseSkill
 * then spends points or diverts to a stronger clip, and a landed grab pays a point back through
 * Zh21JustHit. The meter lives in Main_Data, and hooks and clip events reach it through Energy and
 * SetEnergy.
 */
#include "roster/bleach/fighter_ichigo_xb.h"

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/global_volume.h"
#include "match/game_mode.h"
#include "roster/common/hit_records.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Ichigo_xb, FighterDisplay);

void Fighter_Ichigo_xb::Register(Type<Fighter_Ichigo_xb>& type) {
  // Clip events find these methods by the quoted name, so a method may be renamed freely but its
  // string must stay as the clips spell it.
  type.Event("ClearEnergy", &Fighter_Ichigo_xb::ClearEnergy)
      .Event("AddEnergy", &Fighter_Ichigo_xb::AddEnergy)
      .Event("SetZh1EnergyAction", &Fighter_Ichigo_xb::SetZh1EnergyAction)
      .Event("SetBishaEnergyAction", &Fighter_Ichigo_xb::SetBishaEnergyAction)
      .Event("SetSkill1Two", &Fighter_Ichigo_xb::SetSkill1Two)
      .Event("SetSkill2Segment", &Fighter_Ichigo_xb::SetSkill2Segment)
      .Event("SetSkill2Two", &Fighter_Ichigo_xb::SetSkill2Two)
      .Event("SetSkill2Three", &Fighter_Ichigo_xb::SetSkill2Three)
      .Event("Zh21JustHit", &Fighter_Ichigo_xb::Zh21JustHit)
      .Event("Zh21EndGrab", &Fighter_Ichigo_xb::Zh21EndGrab)
      .Event("Zh21Effect", &Fighter_Ichigo_xb::Zh21Effect)
      .Event("SetCameraSpeed", &Fighter_Ichigo_xb::SetCameraSpeed);
}

namespace {

// A null fighter, or one without data, counts as no match, so callers can pass GetTargetMain()
// unchecked.
bool IsRoleOf(const FighterMain* fighter, const char* id) {
  const FighterData* data = fighter ? fighter->GetFighterData() : nullptr;
  return data && data->id == id;
}

// A damaging record with the air knock-back that differs from the ground one.
HitVODef WithAirY(HitVODef d, float y) {
  // Only the air value changes: k2 is built with y 0 and gets 10 here, so a standing foe is pushed
  // flat while an airborne one is lifted.
  d.hitAirY = y;
  return d;
}

}  // namespace

// Without Main_Data nothing is set up, the hit records included.
void Fighter_Ichigo_xb::Start() {
  if (!Main_Data) return;
  Main_Data->SetEnergyMax(kEnergyMax);
  // One point at the outset is enough for SetSkill2Segment to open 招21, while the stronger forms
  // still need a second.
  Main_Data->SetEnergy(1);
  if (FighterMainCtrler* ctrl = Main_Ctrler()) {
    // While a skill's label is one of its follow-ups it is ready without its cooldown and qi.
    for (FighterSkill* slot : {ctrl->Action.skill1.get(), ctrl->Action.skill2.get(), ctrl->Action.skill3.get()})
      if (slot) slot->SetSegmentSkill(true, true);
  }
  DefineRecords();
  // Every box waits for the clip that opens it.
  hits().EnableAllBoxCollider(false);
}

// Each record is a local that is finished field by field before DefineHitVO gets it, so changes to
// a record belong above that call.
void Fighter_Ichigo_xb::DefineRecords() {
  using records::Hit;
  using records::Shaken;
  using records::Zoomed;
  HitModel& m = hits();
  // The sign of x gives the direction: kR pushes with 1, while zh21R has -1.25 and moves the foe
  // the opposite way.
  auto push = [&m](const char* id, int level, float x, bool sweep, bool hurtOnly) {
    roster::DefinePush(m, id, [=](RepelVODef& d) {
      d.attackLevel = level;
      d.speedX = x;
      d.isSweep = sweep;
      d.isJustHitHurting = hurtOnly;
    });
  };

  // The basic chain: two cuts, a feint and its thrust, a spin that throws the foe off; the whirl that draws him
  // in and the black cut that slams him down behind.
  HitVODef k1 = WithAirY(Hit("k1", 140, 1, 20, 0.3f, 8, 0), 8);
  k1.hurtTime = 0.5f;
  m.DefineHitVO(k1);
  HitVODef k2 = WithAirY(Hit("k2", 200, 1, 20, 0.3f, 10, 0), 10);
  k2.hurtTime = 0.55f;
  m.DefineHitVO(k2);
  // The feint does 25 and has no ground push, which leaves a standing foe within reach of the
  // thrust, k31, with its 200.
  HitVODef k30 = WithAirY(Hit("k30", 25, 1, 0, 0.3f, 0, 0), 5);
  k30.hurtTime = 0.55f;
  m.DefineHitVO(k30);
  HitVODef k31 = WithAirY(Hit("k31", 200, 1, 20, 0.3f, 15, 5), 10);
  k31.hurtTime = 0.5f;
  k31.pauseTime = 0.1f;
  m.DefineHitVO(k31);
  HitVODef k4 = WithAirY(Hit("k4", 255, 1, 20, 0.5f, 25, 20, true), 20);
  k4.hurtTime = 0.55f;
  k4.pauseTime = 0.1f;
  m.DefineHitVO(k4);
  HitVODef k5 = Zoomed(Hit("k5", 120, 1, 20, 0.15f, 5, 8), 0.05f);
  k5.hurtTime = 0.5f;
  m.DefineHitVO(k5);
  // The pull shares the id k5 with the hit above, so one id carries both the blow and the draw.
  roster::DefinePull(m, "k5", [](AttractVODef& d) {
    d.attackLevel = 1;
    d.speedX = d.speedY = 0.5f;
    d.speedZ = 0.1f;
    d.breakArmor = -1;
    d.isSweep = false;
    d.isJustHitHurting = false;
  });
  // The negative x sends the foe the opposite way from the rest of the chain, and y 17 lifts him.
  HitVODef k51 = Zoomed(Shaken(Hit("k51", 350, 1, 22, 0.3f, -10, 17, true), 0.1f), 0.1f);
  k51.hitDamTimeY = 1.25f;
  k51.stopFrame = 0.5f;
  m.DefineHitVO(k51);
  push("kR", 1, 1, false, false);

  // Skill 1's follow-up: the flash step's touch, then the cut that throws the foe away.
  HitVODef zh111 = WithAirY(Hit("zh111", 25, 2, 0, 0.3f, 0, 0, true), 5);
  zh111.getQiGroup = "skill1";
  zh111.hurtTime = 0.55f;
  m.DefineHitVO(zh111);
  HitVODef zh112 = Shaken(Hit("zh112", 800, 2, 22, 0.3f, 10, 17, true), 0.5f);
  zh112.getQiGroup = "skill1";
  zh112.hitDamTimeY = 1.75f;
  zh112.hurtTime = 0.5f;
  zh112.pauseTime = 0.15f;
  m.DefineHitVO(zh112);
  push("zh1R", 2, 1.5f, true, false);

  // Skill 2: the stunning jab, the grab, the two cuts of the hold, the rising cut and the aerial flurry.
  HitVODef zh211 = Shaken(WithAirY(Hit("zh211", 20, 2, 22, 0.15f, 0, 0, true), 3), 0.1f);
  zh211.getQiGroup = "skill2";
  zh211.hurtTime = 1.5f;
  m.DefineHitVO(zh211);
  HitVODef zh212 = Zoomed(WithAirY(Hit("zh212", 320, 2, 22, 0.3f, 0, 0), 13), 0.1f);
  zh212.getQiGroup = "skill2";
  zh212.hitDamTimeY = 1.5f;
  zh212.hitZRangeOffset = -0.2f;
  zh212.hurtTime = 0.5f;
  zh212.breakArmor = 4;
  m.DefineHitVO(zh212);
  // The action runs long after this function has returned, so it holds a Ref and tests it on each
  // hit.
  Ref<Fighter_Ichigo_xb> self(this);
  m.AddHitFightersAction(
      "zh212",
      [self](FighterMain* f) {
        if (!self || !self->Fighter_Ctrler || !f) return;
        // Held on the floor for three quarters of a second, then thrown off along his own facing.
        f->SetGrab(0.75f, 2, 0.11f, 1.25f, true);  // 0.11: no launch of its own
        if (FighterEffectCtrl* fx = self->Fighter_Ctrler->Effect_Ctrl.get()) {
          fx->SetCameraZoom(8, 0.1f, 2);
          fx->SetCameraFocus(false);
        }
        // The throw comes when the grab ends, later than the hit, so the foe is held by a Ref of
        // his own and tested again then.
        Ref<FighterMain> held(f);
        f->endGrabAction.push_back([held] {
          if (!held) return;
          // With direct() at 1 he flies at 15 along x, with -1 at -15; the 10 upward is the same
          // either way.
          held->SetVelocity(15.0f * static_cast<float>(held->direct()), 10, 0);
          held->SetDampTime(1, 1.25f);
        });
        // zh2A is defined further down, which is fine because this runs on a hit, when all the
        // records are in place.
        self->Fighter_Ctrler->EnableBoxVO("zh2A");
      },
      true, false);
  HitVODef zh213 = WithAirY(Hit("zh213", 460, 2, 22, 0.3f, -10, 0), 15);
  zh213.getQiGroup = "skill2";
  zh213.hitDamTimeY = 1.25f;
  zh213.hurtTime = 1.2f;
  m.DefineHitVO(zh213);
  // Same power and x as zh213, but y is 15 instead of 0: the first cut keeps a standing foe on the
  // ground, this one lifts him.
  HitVODef zh214 = Hit("zh214", 460, 2, 22, 0.3f, -10, 15);
  zh214.getQiGroup = "skill2";
  zh214.hitDamTimeY = 1.25f;
  zh214.pauseTime = 0.1f;
  m.DefineHitVO(zh214);
  HitVODef zh22 = Zoomed(Hit("zh22", 550, 2, 22, 0.3f, 0, 22, true), 0.1f);
  zh22.getQiGroup = "skill2";
  zh22.hitDamTimeY = 1.25f;
  zh22.pauseTime = 0.2f;
  m.DefineHitVO(zh22);
  HitVODef zh231 = WithAirY(Hit("zh231", 30, 2, 20, 0.15f, 0, 5), 8);
  zh231.getQiGroup = "skill2";
  zh231.hitZRangeOffset = 0.25f;
  zh231.hurtTime = 0.5f;
  m.DefineHitVO(zh231);
  // The flurry's small y of 2 keeps the foe at about the same height until zh233 throws him up
  // with 20.
  HitVODef zh232 = Zoomed(WithAirY(Hit("zh232", 65, 2, 20, 0.1f, 0, 2, true), 6), 0.05f);
  zh232.getQiGroup = "skill2";
  zh232.hitZRangeOffset = 0.25f;
  zh232.hurtTime = 0.5f;
  m.DefineHitVO(zh232);
  HitVODef zh233 = Zoomed(Hit("zh233", 200, 2, 20, 0.3f, 0, 20, true), 0.05f);
  zh233.getQiGroup = "skill2";
  zh233.hitDamTimeY = 1.25f;
  zh233.hitZRangeOffset = 0.25f;
  m.DefineHitVO(zh233);
  // The last argument restricts these four pushes to a foe who is already being hurt; kR and zh1R
  // pass false there.
  push("zh20R", 2, 1, false, true);
  push("zh200R", 2, 0.5f, false, true);
  push("zh201R", 2, 1, true, true);
  push("zh21R", 2, -1.25f, false, true);
  roster::DefinePull(m, "zh2A", [](AttractVODef& d) {
    d.isSweep = false;
    d.isAttactY = false;  // held where he stands, free to fall
  });

  // The special move and its stronger form: a flurry of black cuts and the one that ends it.
  auto special = [&m](const char* id, int power, float rehit, float y, float zOffset) {
    // x stays 0, so the blows lift the foe without driving him out of the flurry; only power,
    // rehit time, lift and depth offset vary.
    HitVODef d = Hit(id, power, 3, 2, rehit, 0, y, true);
    d.hitZRangeOffset = zOffset;
    return d;
  };
  HitVODef bs01 = special("bs01", 320, 0.1f, 15, 0.2f);
  bs01.hitDamTimeY = 1.25f;
  m.DefineHitVO(bs01);
  auto finisher = [&](const char* id) {
    HitVODef d = Shaken(special(id, 500, 1, 20, 0.25f), 0.2f);
    d.hitDamTimeY = 1.5f;
    d.hurtTime = 0.5f;
    d.stopFrame = 0.3f;
    m.DefineHitVO(d);
  };
  finisher("bs02");
  m.DefineHitVO(special("bs21", 110, 0.08f, 6, 0.25f));
  // The stronger form ends with the same values as bs02, so a change in finisher alters both
  // endings.
  finisher("bs22");
}

// ---- The meter ----

float Fighter_Ichigo_xb::Energy() const { return Main_Data ? Main_Data->energy() : 0; }

void Fighter_Ichigo_xb::SetEnergy(float value) {
  if (Main_Data) Main_Data->SetEnergy(value);
}

// A sum that goes past the maximum still counts as full.
bool Fighter_Ichigo_xb::IsFull() const { return Energy() >= kEnergyMax; }

// ---- Hooks ----

void Fighter_Ichigo_xb::OnAppearAction() {
  FighterDisplay::OnAppearAction();
  // The caption is 一护's to say; the double only stands and grins.
  if (GameMode::Is1V1() && IsRoleOf(GetTargetMain(), kRivalId) && Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("登场1");
}

void Fighter_Ichigo_xb::OnUseSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUseSkill(skill, currentAction);
  // SetSkill2Segment opens 招21 from one point up, and the point is taken here, on use. The grab
  // may return it in Zh21JustHit.
  if (currentAction == "招21") SetEnergy(Energy() - 1);
  // From here on only a full meter matters: at 1 point the plain clips play and nothing is spent.
  if (!IsFull() || !Fighter_Ctrler) return;
  // The label must match exactly. Once SetBishaEnergyAction or SetZh1EnergyAction has put another
  // label in the slot, this redirect and its clearing of the meter are passed over.
  if (currentAction == "必杀") {
    Fighter_Ctrler->GoToAndPlay("必杀2");
    SetEnergy(0);
  } else if (currentAction == "招1") {
    Fighter_Ctrler->GoToAndPlay("招1强化");
    SetEnergy(0);
  }
}

// Null, the answer for any other opponent, means he has no special picture to offer.
const AoyiPictureData* Fighter_Ichigo_xb::OnAoyiPicture(FighterMain* fighter) {
  if (!Fighter_Ctrler || !IsRoleOf(fighter, kRivalId)) return nullptr;
  return Fighter_Ctrler->SpecialAoyiPicture(0);
}

// Leaves the meter alone; the one point he begins with comes from Start.
void Fighter_Ichigo_xb::OnStartRound() { FighterDisplay::OnStartRound(); }

// ---- Clip events ----

void Fighter_Ichigo_xb::ClearEnergy() { SetEnergy(0); }

// A negative num takes points away by the same path.
void Fighter_Ichigo_xb::AddEnergy(float num) { SetEnergy(Energy() + num); }

// Below a full meter the slot keeps the label it has.
void Fighter_Ichigo_xb::SetZh1EnergyAction(std::string action) {
  if (IsFull() && Fighter_Ctrler) Fighter_Ctrler->SetSkill1(action, -1);
}

void Fighter_Ichigo_xb::SetBishaEnergyAction(std::string action) {
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!IsFull() || !ctrl || !Fighter_Ctrler) return;
  // The label is listed as free of qi before the slot switches to it, so the slot does not hold it
  // unlisted.
  ctrl->Action.skill3->AddNotUsedQiLabels(action);
  Fighter_Ctrler->SetBisha(action, -1);
}

void Fighter_Ichigo_xb::SetSkill1Two() {
  if (FighterMainCtrler* ctrl = Main_Ctrler())
    ctrl->Action.skill1->SetLimitedTimeSkill(3, "招11", 0, false, true, false);
}

// This only offers the grab; no point is taken until the skill is used.
void Fighter_Ichigo_xb::SetSkill2Segment() {
  if (Energy() >= 1 && Fighter_Ctrler) Fighter_Ctrler->SetSkill2("招21", -1);
}

void Fighter_Ichigo_xb::SetSkill2Two() {
  if (FighterMainCtrler* ctrl = Main_Ctrler())
    ctrl->Action.skill2->SetLimitedTimeSkill(3, "招22", 1, true, true, false);
}

void Fighter_Ichigo_xb::SetSkill2Three() {
  if (FighterMainCtrler* ctrl = Main_Ctrler())
    ctrl->Action.skill2->SetLimitedTimeSkill(3, "招23", 2, true, true, false);
}

// If the grab has missed, the clip simply runs on: no point comes back and the follow-up does not
// play.
void Fighter_Ichigo_xb::Zh21JustHit() {
  if (!Fighter_Ctrler || !hits().JustHit("zh212", true)) return;
  // Use and payback cancel out: a meter of 1 drops to 0 on use and returns to 1 here, so a grab
  // that lands can be tried again.
  AddEnergy(1);
  Fighter_Ctrler->GoToAndPlay("招2命中");
}

// Frees the fighters that zh212 has caught, so the clip decides when the hold ends.
void Fighter_Ichigo_xb::Zh21EndGrab() {
  hits().JustHitFightersAction(
      "zh212", [](FighterMain* f) { f->EndGrab(); }, true);
}

void Fighter_Ichigo_xb::Zh21Effect() {
  GlobalVolume* volume = GlobalVolume::I();
  // The first channel stays at 0 while the other three drop by 1. Where pulses are not allowed the
  // grab goes on without the tint.
  if (volume && GlobalVolume::PulsesAllowed()) volume->SetGamma(glm::vec4(0, -1, -1, -1), 0.1f, 0.1f);
}

void Fighter_Ichigo_xb::SetCameraSpeed() {
  // Until the camera's default focus comes back it follows at once and may look past the side walls.
  if (CameraCtrl* camera = CameraCtrl::I()) {
    // Both values outlast this call, and nothing in this script sets them back.
    camera->transitionSpeed = 1000;
    camera->isAllowIgnoreBottomX = true;
  }
}

}  // namespace rift
