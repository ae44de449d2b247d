/*
 * Fills the hit records of his chain, skills, special move and ultimate, and hangs a listener on
 * two of them: the special move's hit switches him to its follow-up clip and grabs the foe, the
 * ultimate's cut grabs the foe for the burst. The remaining methods are fired by the clips through
 * the names bound in Register, and handle screen effects, the timed second forms of both skills,
 * armour, and the ultimate's attack object. That object depends on the ultimate's record as well,
 * since a hit by it decides where the object goes.
 */
#include "roster/others/fighter_zoro.h"

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/effect_ctrl.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Zoro, FighterDisplay);

void Fighter_Zoro::Register(Type<Fighter_Zoro>& type) {
  // The clips reach these methods by the quoted names, so a string changed here cuts its event off
  // from the clips that fire it.
  type.Event("Skill1Effect", &Fighter_Zoro::Skill1Effect)
      .Event("Skill1Two", &Fighter_Zoro::Skill1Two)
      .Event("AddSkill2CD", &Fighter_Zoro::AddSkill2CD)
      .Event("Zhao2Event", &Fighter_Zoro::Zhao2Event)
      .Event("Skill2Two", &Fighter_Zoro::Skill2Two)
      .Event("SetSkillAction", &Fighter_Zoro::SetSkillAction)
      .Event("BishaGray", &Fighter_Zoro::BishaGray)
      .Event("AoyiCamera", &Fighter_Zoro::AoyiCamera)
      .Event("AddAoyiBoom", &Fighter_Zoro::AddAoyiBoom);
}

const std::string& Fighter_Zoro::RoleIdOf(const FighterMain* fighter) {
  // The function returns a reference, so the string used for a missing fighter or missing data has
  // to outlive the call; a plain local would leave it dangling.
  static const std::string none;
  const FighterData* data = fighter ? fighter->GetFighterData() : nullptr;
  return data ? data->id : none;
}

// Copies the position once, so the object does not follow a target that moves on. With either
// pointer null it stays where it was made.
void Fighter_Zoro::PlaceOn(FighterAttacker* object, const FighterMain* target) {
  if (object && target) object->SetPos(target->x(), target->y(), target->z());
}

void Fighter_Zoro::Start() {
  if (!Main_Data) return;
  DefineRecords();
  // Every box waits for the clip that opens it.
  hits().EnableAllBoxCollider(false);
}

// The third argument of DefineHit is 1 for the chain, 2 for the skills and 3 for the special move
// and the ultimate. The hits of a skill and of its follow-up share one getQiGroup, "skill1" or
// "skill2", so a new hit of either form belongs in the same group.
void Fighter_Zoro::DefineRecords() {
  using roster::DefineHit;
  using roster::DefinePush;
  HitModel& m = hits();

  // ---- the chain: two cuts, a rush of cuts and its last one, the heavy cross cut ----
  DefineHit(m, "k1", 80, 1, 20, [](HitVODef& r) {
    r.hitX = 8, r.hitDamTimeY = 0.5f, r.hitAirY = 10, r.hurtTime = 0.5f, r.isSweep = false;
  });
  DefineHit(m, "k2", 80, 1, 20, [](HitVODef& r) {
    r.hitX = 12, r.hitDamTimeY = 0.5f, r.hitAirY = 13, r.hurtTime = 0.5f, r.screenZoomScale = 0.04f, r.isSweep = false;
  });
  DefineHit(m, "k3", 40, 1, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.15f, r.hitX = 40, r.hitDamTimeY = 0.5f, r.hitAirY = 5, r.hurtTime = 0.8f;
  });
  DefineHit(m, "k30", 70, 1, 20, [](HitVODef& r) { r.hitX = 5, r.hitAirY = 20, r.hurtTime = 0.8f; });
  DefineHit(m, "k4", 300, 1, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 15, r.hitY = 20, r.hitDamTimeY = 1.25f, r.hitAirY = 25, r.hurtTime = 0.5f,
    r.screenShakeY = 0.3f, r.screenZoomScale = 0.08f, r.pauseTime = 0.1f;
  });

  // ---- skill 1: the dashing cuts and the cross that lifts; its follow-up's cut, charge and the charge's pushes ----
  DefineHit(m, "zh100", 225, 2, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.125f, r.hitX = 30, r.hitDamTimeX = 1, r.hitDamTimeY = 0.5f, r.hitAirY = 5, r.hurtTime = 0.8f,
    r.getQiGroup = "skill1";
  });
  DefineHit(m, "zh101", 325, 2, 20, [](HitVODef& r) {
    r.hitX = 10, r.hitY = 25, r.hurtTime = 0.8f, r.getQiGroup = "skill1", r.screenZoomScale = 0.05f;
  });
  DefineHit(m, "zh110", 750, 2, 20, [](HitVODef& r) {
    r.hitX = 10, r.hitY = 22, r.hitDamTimeY = 1.25f, r.hurtTime = 0.8f, r.getQiGroup = "skill1",
    r.screenZoomScale = 0.05f;
  });
  DefineHit(m, "zh120", 1200, 2, 20, [](HitVODef& r) {
    r.ignoreHitTime = 1, r.hitX = 10, r.hitY = 25, r.hitDamTimeY = 1.25f, r.hurtTime = 0.8f, r.getQiGroup = "skill1",
    r.screenShakeX = 0.5f, r.screenShakeY = 0.5f, r.screenZoomScale = 0.1f, r.isSweep = false, r.pauseTime = 0.075f;
  });
  DefinePush(m, "zh121", [](RepelVODef& r) { r.attackLevel = 2, r.speedX = 1.25f, r.isJustHitHurting = false; });
  DefinePush(m, "zh122", [](RepelVODef& r) { r.attackLevel = 2, r.speedX = 0, r.speedY = 0.5f; });

  // ---- skill 2: the whirlwind's cuts and its lift; the cuts before the flying slash of its follow-up ----
  DefineHit(m, "zh200", 175, 2, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.125f, r.hitY = 10, r.hitDamTimeY = 0.5f, r.hitAirY = 10, r.hurtTime = 0.8f,
    r.getQiGroup = "skill2";
  });
  DefineHit(m, "zh201", 450, 2, 20, [](HitVODef& r) {
    r.hitX = 3, r.hitY = 25, r.hitAirY = 25, r.hurtTime = 0.8f, r.getQiGroup = "skill2", r.screenZoomScale = 0.05f;
  });
  DefineHit(m, "zh210", 600, 2, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 15, r.hitY = 20, r.hitAirY = 25, r.hurtTime = 0.5f, r.getQiGroup = "skill2",
    r.screenShakeY = 0.3f, r.screenZoomScale = 0.08f, r.pauseTime = 0.1f;
  });
  DefineHit(m, "zh211", 300, 2, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 5, r.hitY = 20, r.hurtTime = 0.5f, r.getQiGroup = "skill2", r.screenShakeY = 0.2f,
    r.screenZoomScale = 0.08f, r.pauseTime = 0.1f;
  });

  // ---- the special move's grab ----
  HitVO* zh300 = DefineHit(m, "zh300", 600, 3, 20, [](HitVODef& r) {
    // The hurtTime of 3, against 0.5 to 0.8 in the chain and skills, is shared only with
    // "aoyi001": these are the two hits that lead into a grab.
    r.ignoreHitTime = 1, r.hitX = 3, r.hurtTime = 3, r.screenZoomScale = 0.05f, r.stopFrame = 1,
    r.isUpdateNowAN = false;
  });
  if (zh300) {
    // The listener lives on in the record and runs long after Start has returned, so it captures a
    // Ref and tests it, with the fighter and his controller, each time it fires.
    Ref<Fighter_Zoro> self(this);
    zh300->AddHitEvent(
        [self] {
          if (!self || !self->Main_Data || !self->Fighter_Ctrler) return;
          FighterMain* zoro = self->Main_Data.get();
          // The clip is switched once for the hit, before the grab, which is done for each fighter
          // the record has just struck.
          if (FighterMainCtrler* ctrl = self->Main_Ctrler()) ctrl->GoToAndPlay("必杀命中");
          self->hits().JustHitFightersAction(
              "zh300",
              [zoro](FighterMain* f) {
                zoro->SetFighterGrab(f, 0.25f, 0, "", 0, 1.25f, true);
                // The line depends on the id of the one grabbed, and a missing screen controller
                // costs only the text: the grab is already done.
                if (RoleIdOf(f) == kRivalId)
                  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText(kRivalLine, 1, 0.25f, 0.25f);
              },
              true);
        },
        false, false);
  }

  // ---- the ultimate's cut through, which holds the foe down for the burst ----
  HitVO* aoyi001 = DefineHit(m, "aoyi001", 800, 3, 20, [](HitVODef& r) {
    // The hitY of -5 is the one negative lift among his records; it drives the foe down, where the
    // hold below keeps him.
    r.ignoreHitTime = 1, r.hitX = 3, r.hitY = -5, r.hitDamTimeY = 0.5f, r.hitZRange = 2.5f, r.hurtTime = 3,
    r.screenZoomScale = 0.05f;
  });
  if (aoyi001) {
    Ref<Fighter_Zoro> self(this);
    aoyi001->AddHitEvent(
        [self] {
          // Unlike the listener of "zh300", this one switches no clip: the ultimate's own clip
          // runs on and only the foe is taken hold of.
          if (!self || !self->Main_Data) return;
          FighterMain* zoro = self->Main_Data.get();
          self->hits().JustHitFightersAction(
              "aoyi001", [zoro](FighterMain* f) { zoro->SetFighterGrab(f, 1.8f, 2, "", 10, 1, true); }, true);
        },
        true, false);
  }
}

// ---- Clip events ----

void Fighter_Zoro::Skill1Effect() {
  // The effects are for show only; without the effect controller the move goes on unchanged.
  EffectCtrl* effects = EffectCtrl::I();
  if (!effects) return;
  effects->SetScreenBlur(0.15f, 0.1f);
  effects->ScreenZoom(0.15f, 0.15f);
  effects->StartScreenShake(0.1f, 0.4f, 0.4f);
}

// Opens the second form of skill 1, "招10", for a limited time, and only when the clip gets as far
// as this event. It counts on the action set having a skill 1. Skill2Two does the same for skill 2
// with "招20".
void Fighter_Zoro::Skill1Two() {
  if (FighterMainCtrler* ctrl = Main_Ctrler())
    ctrl->Action.skill1->SetLimitedTimeSkill(1, "招10", -1, true, true, false);
}

void Fighter_Zoro::AddSkill2CD() {
  // The extra 3 is added when the clip reaches this event, so a clip broken off earlier does not
  // bring it.
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->Action.skill2->AddCD(3);
}

void Fighter_Zoro::Zhao2Event() {
  if (Main_Data) Main_Data->ControlingMove(10, 5, 0.3f);
}

void Fighter_Zoro::Skill2Two() {
  if (FighterMainCtrler* ctrl = Main_Ctrler())
    ctrl->Action.skill2->SetLimitedTimeSkill(1, "招20", -1, true, true, false);
}

// For all its general name, the one thing this sets is his armour, to 2.
void Fighter_Zoro::SetSkillAction() {
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetArmor(2, true);
}

void Fighter_Zoro::BishaGray() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetScreenGray(0.1f, 0.2f);
}

void Fighter_Zoro::AoyiCamera() {
  if (!Main_Data) return;
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetFocusFighter(Main_Data.get(), false);
  // Shifts the focus to the side he has his back to: a direct() of 1 gives an x of -7.5, a
  // direct() of -1 gives 7.5.
  if (CameraCtrl* camera = CameraCtrl::I()) camera->foucusOffset = {static_cast<float>(Main_Data->direct()) * -7.5f, 0};
}

// Hands the new object back to the caller, or null when there is no controller to make it.
FighterAttacker* Fighter_Zoro::AddAoyiBoom() {
  if (!Fighter_Ctrler) return nullptr;
  // The object is made first and moved afterwards. The record asked about below is the one whose
  // listener grabs the foe, so its name has to stay the same as in DefineRecords.
  FighterAttacker* boom = Fighter_Ctrler->AddAttacker(kAoyiBoom);
  // On whoever the cut went through; a cut that met no one leaves it where it was made.
  if (boom && hits().JustHit("aoyi001", false)) PlaceOn(boom, GetTargetMain());
  return boom;
}

}  // namespace rift
