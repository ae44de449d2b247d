/*
 * Fills the fighter's hit, push and pull records once at start, then answers events raised by his
 * clips with moves, box openings, a charged attack and camera settings. Some records carry
 * callbacks that run when the blow lands; they switch his clip, open a pulling box or hand the
 * foes just hit to a grab. The charge is a sequence that watches the skill key frame by frame and
 * picks the weak or the full release. storageLevel ties these together: the charge clears it, a
 * clip event raises it, and both the release and the palm's hit callback read it.
 */
#include "roster/others/fighter_luffy.h"

#include <utility>

#include "control/input/fighter_control.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "match/camera/camera_ctrl.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Luffy, FighterDisplay);

void Fighter_Luffy::Register(Type<Fighter_Luffy>& type) {
  // The strings are the names the clips raise, spelling included, so one may change only together
  // with the clips that use it.
  type.Field("storageLevel", &Fighter_Luffy::storageLevel)
      .Event("GoAir", &Fighter_Luffy::GoAir)
      .Event("Touch", &Fighter_Luffy::Touch)
      .Event("Attact", &Fighter_Luffy::Attact)
      .Event("Skill1Move", &Fighter_Luffy::Skill1Move)
      .Event("Storage", &Fighter_Luffy::Storage)
      .Event("AddStorage", &Fighter_Luffy::AddStorage)
      .Event("ReleaseStorage", &Fighter_Luffy::ReleaseStorage)
      .Event("Skill4Follow", &Fighter_Luffy::Skill4Follow)
      .Event("AoyiCamera0", &Fighter_Luffy::AoyiCamera0)
      .Event("AoyiCamera00", &Fighter_Luffy::AoyiCamera00)
      .Event("AoyiCamera1", &Fighter_Luffy::AoyiCamera1);
}

void Fighter_Luffy::Start() {
  if (!Main_Data) return;
  DefineRecords();
  // Every box waits for the clip that opens it.
  hits().EnableAllBoxCollider(false);
}

// Grabs the foes that the record `id` has just hit, so a hit callback passes its own record's id.
// Main_Data must be set. The lambda copies `pull` as a bare pointer, not its text, which is why
// callers hand in literals.
void Fighter_Luffy::GrabJustHit(const char* id, float time, int type, const char* pull, float endVecY,
                                float endDampYTime) {
  // Taken into a local so that the lambda copies this pointer; naming Main_Data inside it would
  // capture `this` instead.
  FighterMain* luffy = Main_Data.get();
  hits().JustHitFightersAction(
      id, [=](FighterMain* f) { luffy->SetFighterGrab(f, time, type, pull, endVecY, endDampYTime, true); }, true);
}

void Fighter_Luffy::DefineRecords() {
  using roster::DefineHit;
  using roster::DefinePull;
  using roster::DefinePush;
  // The ids below are also used as strings elsewhere: the grabs name "sk110", "air" and "sk410",
  // and Skill4Follow asks about "sk40". Rename a record and its users together.
  HitModel& m = hits();

  // ---- the chain ----
  DefineHit(m, "k1", 100, 1, 1, [](HitVODef& r) { r.hitX = 6, r.hitAirY = 8, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(m, "k2", 175, 1, 10, [](HitVODef& r) {
    r.hitX = 6, r.hitAirY = 15, r.hurtTime = 0.6f, r.screenShakeX = 0.5f, r.screenShakeY = 0.3f, r.isSweep = false;
  });
  DefineHit(m, "k3", 120, 1, 1, [](HitVODef& r) {
    r.ignoreHitTime = 1, r.hitX = 10, r.hitDamTimeX = 0.75f, r.hitDamTimeY = 0.5f, r.hitAirY = 15, r.isSweep = false;
  });
  DefineHit(m, "k31", 220, 2, 1, [](HitVODef& r) {
    r.ignoreHitTime = 1, r.hitX = 10, r.hitY = 20, r.hitDamTimeX = 0.75f, r.hitDamTimeY = 0.5f, r.isSweep = false;
  });
  DefineHit(m, "k4", 60, 1, 1, [](HitVODef& r) { r.hitX = 20, r.hitAirY = 5, r.hurtTime = 0.6f; });
  DefineHit(m, "k41", 150, 1, 1, [](HitVODef& r) { r.hitX = 3, r.hitAirY = 18, r.hurtTime = 0.75f; });
  DefineHit(m, "k5", 250, 1, 10,
            [](HitVODef& r) { r.hitX = 6, r.hitY = 20, r.hurtTime = 0.55f, r.screenZoomScale = 0.05f; });

  // ---- skill 1: the jab, the long punch, the fling that follows it in, the held blow and its launch ----
  DefineHit(m, "sk10", 150, 2, 1, [](HitVODef& r) {
    r.ignoreHitTime = 0.2f, r.hitX = 35, r.hitAirY = 8, r.hurtTime = 0.55f, r.getQiGroup = "skill1", r.isSweep = false;
  });
  HitVO* sk11 =
      DefineHit(m, "sk11", 600, 2, 10, [](HitVODef& r) { r.hitY = 5, r.hurtTime = 0.55f, r.getQiGroup = "skill1"; });
  // The long punch has caught: his arm hauls him after it.
  roster::OnHit(*this, sk11, false, [](Fighter_Luffy& luffy) { luffy.Main_Data->GoFrame("招10"); });
  DefineHit(m, "sk12", 150, 2, 0, [](HitVODef& r) { r.hitY = 15, r.hurtTime = 0.55f, r.getQiGroup = "skill1"; });
  HitVO* sk110 = DefineHit(m, "sk110", 650, 2, 0, [](HitVODef& r) {
    r.hitY = 5, r.hurtTime = 0.55f, r.getQiGroup = "skill1", r.breakArmor = 4, r.isSweep = false, r.pauseTime = 0.25f;
  });
  // The fling has landed: he holds his victim floating before him while he winds up the launch.
  roster::OnHit(*this, sk110, true, [](Fighter_Luffy& luffy) {
    luffy.Fighter_Ctrler->GoToAndPlay("招11命中");
    // "attact2" is defined further down, which is early enough: this body runs only when the blow
    // lands, after all the records are in place.
    luffy.GrabJustHit("sk110", 0.75f, 0, "attact2", HitModel::kAirSameAsGround, 1.25f);
  });
  DefineHit(m, "sk111", 550, 2, 10, [](HitVODef& r) {
    r.hitY = 30, r.hitDamTimeY = 1.5f, r.hurtTime = 0.55f, r.getQiGroup = "skill1", r.screenShakeX = 0.5f,
    r.screenShakeY = 1, r.screenZoomTime = 0.2f, r.screenZoomScale = 0.05f, r.pauseTime = 0.15f;
  });

  // ---- skill 2: the flurry, its push, the double palm, its follow-up, and the grab that slams ----
  DefineHit(m, "sk20", 150, 2, 1, [](HitVODef& r) {
    r.ignoreHitTime = 0.15f, r.hitAirY = 4, r.hurtTime = 0.55f, r.getQiGroup = "skill2", r.isSweep = false;
  });
  DefinePush(m, "sk200", [](RepelVODef& r) { r.attackLevel = 2, r.isJustHitHurting = false; });
  HitVO* sk21 = DefineHit(m, "sk21", 600, 2, 10, [](HitVODef& r) {
    r.hitX = 10, r.hitAirY = 25, r.getQiGroup = "skill2", r.screenZoomScale = 0.05f, r.isSweep = false;
  });
  // Only a fully wound palm opens the follow-up.
  roster::OnHit(*this, sk21, false, [](Fighter_Luffy& luffy) {
    // Releasing the charge does not clear the level, so it still tells how the palm was wound: 1
    // after a full charge, 0 after an early release, which gets no follow-up.
    if (luffy.storageLevel > 0) luffy.Fighter_Ctrler->SetAttack("招2命中");
  });
  DefineHit(m, "sk22", 450, 2, 10, [](HitVODef& r) {
    r.hitY = 25, r.hitDamTimeY = 1.25f, r.hurtTime = 0.55f, r.getQiGroup = "skill2", r.screenShakeX = 0.2f,
    r.screenShakeY = 1, r.screenZoomTime = 0.2f, r.screenZoomScale = 0.05f, r.pauseTime = 0.15f;
  });
  HitVO* air = DefineHit(m, "air", 150, 2, 0, [](HitVODef& r) { r.breakArmor = 4, r.isSweep = false; });
  // Slammed to the floor and held there, then thrown up again.
  roster::OnHit(*this, air, true, [](Fighter_Luffy& luffy) { luffy.GrabJustHit("air", 1, 2, "null", 25, 1.25f); });

  // ---- the special move: the barrage, which keeps its victim in reach, and its last blow ----
  HitVO* sk30 = DefineHit(m, "sk30", 125, 3, 2, [](HitVODef& r) {
    r.ignoreHitTime = 0.1f, r.hitY = 5, r.hurtTime = 0.55f, r.isSweep = false;
  });
  roster::OnHit(*this, sk30, true, [](Fighter_Luffy& luffy) { luffy.Fighter_Ctrler->EnableBoxVO("attact1"); });
  DefineHit(m, "sk31", 220, 3, 2, [](HitVODef& r) { r.hitX = 25, r.hitY = 20, r.hurtTime = 0.55f, r.isSweep = false; });

  // ---- the push of the chain's second blow and the three pulls ----
  DefinePush(m, "k21", [](RepelVODef& r) { r.speedX = 1.5f, r.isJustHitHurting = false; });
  DefinePull(m, "attact", [](AttractVODef& r) { r.isSweep = false; });
  // Shared by the special move and the ultimate: the hits of sk30 and sk410 and the clip event
  // Attact open its box, and sk410's grab names it too. A change here is felt in all of them.
  DefinePull(m, "attact1", [](AttractVODef& r) { r.attackLevel = 3, r.breakArmor = -1; });
  DefinePull(m, "attact2");

  // ---- the ultimate: the blow that sends the foe away, the barrage from afar and the last great push ----
  DefineHit(m, "sk40", 700, 3, 10, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitX = 60, r.hitY = 15, r.hitDamTimeY = 2, r.hitZRange = 2.5f, r.screenZoomScale = 0.3f,
    r.pauseTime = 0.1f;
  });
  HitVO* sk410 = DefineHit(m, "sk410", 180, 3, 2, [](HitVODef& r) {
    r.ignoreHitTime = 0.1f, r.hitZRange = 2, r.screenShakeXY = 0.1f, r.screenZoomScale = 0.05f, r.breakArmor = 4;
  });
  // Each blow of the barrage pins its victim to the floor and reels him in.
  roster::OnHit(*this, sk410, true, [](Fighter_Luffy& luffy) {
    luffy.Fighter_Ctrler->EnableBoxVO("attact1");
    // Only the height changes: a foe at x 3, y 2 goes to x 3, y 0. Without a target this step is
    // skipped and the grab still runs.
    if (FighterMain* target = luffy.GetTargetMain()) target->SetPos(target->x(), 0, target->z());
    luffy.GrabJustHit("sk410", 0.15f, 2, "attact1", 15, 2);
  });
  DefineHit(m, "sk411", 1850, 3, 10,
            [](HitVODef& r) { r.hitX = 75, r.hitY = 15, r.hitZRange = 2, r.screenZoomScale = 0.5f, r.breakArmor = 4; });
}

// ---- Clip events ----

void Fighter_Luffy::GoAir() {
  if (Fighter_Ctrler) Fighter_Ctrler->Fall("空中", "落地");
}

void Fighter_Luffy::Touch() {
  if (Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("落地");
}

void Fighter_Luffy::Attact() {
  if (Fighter_Ctrler) Fighter_Ctrler->EnableBoxVO("attact1");
}

void Fighter_Luffy::Skill1Move() {
  if (Main_Data) Main_Data->ControlingMove(3, 5, 0.3f);
}

// No handle is kept, so the charge has to end through the checks in its own loop.
void Fighter_Luffy::Storage() { StartSequence(RenderStorage()); }

Sequence Fighter_Luffy::RenderStorage() {
  // Must come before the loop: a level of 1 left by the last full charge would pass the first
  // check and release a full palm at once.
  storageLevel = 0;
  if (Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("招2蓄力");
  while (true) {
    co_await WaitFrame{};
    // Fetched anew after each wait, since he may have gone in the meantime.
    FighterMain* luffy = Main_Data.get();
    if (!luffy) co_return;
    FighterControl* control = luffy->GetFighterControl();
    // Having no control counts as the key being let go, so the charge cannot hang without one.
    bool held = control && control->IsSkill2();
    // Two ways out: the key let go at level 0 gives the weak release, and the first AddStorage
    // gives the full one even while the key is still held. This is tested before the hurt check,
    // so a release due in the same frame wins.
    if (!held || storageLevel > 0) {
      ReleaseStorage();
      co_return;
    }
    // Being hurt drops the charge with no release clip and no added cooldown.
    if (luffy->IsHurting()) co_return;
  }
}

// Only counts; the charge loop notices the new level at its next frame and does the release.
void Fighter_Luffy::AddStorage() { ++storageLevel; }

void Fighter_Luffy::ReleaseStorage() {
  if (!Fighter_Ctrler) return;
  if (storageLevel > 0) {
    // Only the full charge costs this extra cooldown. Without a controller the cost is skipped but
    // the release clip still plays.
    if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->Action.skill2->AddCD(kFullChargeCD);
    Fighter_Ctrler->GoToAndPlay("招2长按");
  } else {
    Fighter_Ctrler->GoToAndPlay("招20");
  }
}

void Fighter_Luffy::Skill4Follow() {
  FighterMain* luffy = Main_Data.get();
  FighterMain* target = GetTargetMain();
  if (!luffy || !target) return;
  // Either sign is enough to follow: the foe is still hurting, or sk40 has just hit. Otherwise he
  // stays where he is.
  if (!target->IsHurting() && !hits().JustHit("sk40", false)) return;
  luffy->SetAllowCrossMap(true);
  // Placed on the side the foe faces, at the foe's depth but his own height. With a distance of 4,
  // a foe at x 10 facing 1 puts him at x 14, and one facing -1 at x 6.
  luffy->SetPos(target->x() + kFollowDistance * static_cast<float>(target->direct()), luffy->y(), target->z());
  // Has to follow SetPos, because it compares the foe with his new place: at x 14 against a foe at
  // 10 he turns to -1.
  luffy->FaceTo(target->x() >= luffy->x() ? 1 : -1);
}

// ---- The ultimate's camera ----

void Fighter_Luffy::AoyiCamera0() {
  CameraCtrl* camera = CameraCtrl::I();
  if (!camera || !Main_Data) return;
  camera->isAllowIgnoreBottomX = true;
  // Shifts the focus 20 units behind him: -20 when he faces 1, +20 when he faces -1. The camera is
  // shared, so the shift stays until AoyiCamera1 zeroes it.
  camera->foucusOffset.x = static_cast<float>(Main_Data->direct()) * -20.0f;
  camera->transitionSpeed = 30;
}

void Fighter_Luffy::AoyiCamera00() {
  if (CameraCtrl* camera = CameraCtrl::I()) camera->transitionSpeed = 80;
}

void Fighter_Luffy::AoyiCamera1() {
  CameraCtrl* camera = CameraCtrl::I();
  if (!camera) return;
  camera->transitionSpeed = 50;
  camera->foucusOffset.x = 0;
}

}  // namespace rift
