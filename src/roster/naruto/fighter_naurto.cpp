/*
 * Turns clip events into movement, voices, effects and hit-box switches. Start fills the hit
 * model, shuts its boxes and hangs camera pulses on two of them. The sphere attack then runs as a
 * chain whose timing belongs to the clips: LxwMove starts the dash, LxwHit1 opens the grinding
 * boxes, and LxwBoom shuts them and opens the closing one. LxsljMove, LxsljHit and LxsljBoom carry
 * the shuriken through in a like way.
 */
#include "roster/naruto/fighter_naurto.h"

#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "foundation/roles/base_role_data.h"
#include "match/effects/effect_ctrl.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Naurto, FighterDisplay);

void Fighter_Naurto::Register(Type<Fighter_Naurto>& type) {
  type.Event("MoveGroup", &Fighter_Naurto::MoveGroup)
      .Event("K1Frame", &Fighter_Naurto::K1Frame)
      .Event("Zhao2Frame", &Fighter_Naurto::Zhao2Frame)
      .Event("LxwMove", &Fighter_Naurto::LxwMove)
      .Event("LxwHit", &Fighter_Naurto::LxwHit)
      .Event("LxwHit1", &Fighter_Naurto::LxwHit1)
      .Event("LxwBoom", &Fighter_Naurto::LxwBoom)
      .Event("LxwShiftSlj", &Fighter_Naurto::LxwShiftSlj)
      .Event("LxsljMove", &Fighter_Naurto::LxsljMove)
      .Event("LxsljHit", &Fighter_Naurto::LxsljHit)
      .Event("LxsljBoom", &Fighter_Naurto::LxsljBoom)
      .Event("Shake", &Fighter_Naurto::Shake)
      .Event("Shadow", &Fighter_Naurto::Shadow);
}

void Fighter_Naurto::Start() {
  if (Main_Data) DefineHits();
}

void Fighter_Naurto::DefineHits() {
  using roster::DefineHit;
  HitModel& model = hits();
  DefineHit(model, "k1", 150, 1, 1, [](HitVODef& r) {
    r.hitX = 6, r.hitAirY = 8, r.hurtTime = 0.55f, r.screenZoomScale = 0.05f, r.isSweep = false;
  });
  DefineHit(model, "k2", 200, 1, 1, [](HitVODef& r) {
    r.hitX = 10, r.hitAirY = 12, r.hurtTime = 0.55f, r.screenZoomScale = 0.03f, r.isSweep = false;
  });
  // This record and k4 are kept in variables only because the camera listeners below need them.
  HitVO* k3 = DefineHit(model, "k3", 250, 1, 12, [](HitVODef& r) {
    r.hitX = 20, r.hitAirY = 14, r.hurtTime = 0.8f, r.isSweep = false, r.pauseTime = 0.15f;
  });
  HitVO* k4 = DefineHit(model, "k4", 200, 1, 2, [](HitVODef& r) {
    r.hitX = 18, r.hitY = 20, r.hitDamTimeY = 1.25f, r.screenShakeXY = 0.1f, r.screenZoomScale = 0.05f,
    r.pauseTime = 0.1f;
  });
  DefineHit(model, "k50", 200, 1, 24,
            [](HitVODef& r) { r.hitX = 37, r.hitY = 15, r.hitAirY = 5, r.screenZoomScale = 0.03f, r.isSweep = false; });
  DefineHit(model, "k51", 250, 1, 12,
            [](HitVODef& r) { r.hitX = 15, r.hitY = 20, r.isSweep = false, r.pauseTime = 0.15f; });
  DefineHit(model, "sk10", 300, 2, 1, [](HitVODef& r) {
    r.hitX = 10, r.hitAirY = 7, r.getQiGroup = "skill2", r.screenZoomScale = 0.05f, r.isSweep = false,
    r.pauseTime = 0.05f;
  });
  DefineHit(model, "zh20", 350, 2, 1, [](HitVODef& r) {
    r.hitX = 20, r.hitAirY = 7, r.getQiGroup = "skill2", r.screenZoomScale = 0.1f, r.isSweep = false,
    r.pauseTime = 0.05f;
  });
  // sk11 and sk31 carry 0 where the other records carry 140 to 400. They are the boxes LxwMove and
  // LxsljMove hand to SetHitTarget, so their part is to register contact.
  DefineHit(model, "sk11", 0, 1, 1);
  // sk110 and sk12 are opened and shut as a pair by LxwHit1 and LxwBoom, and sk13 opens as they
  // shut. All three name the same qi group, skill1.
  DefineHit(model, "sk110", 140, 2, 2, [](HitVODef& r) {
    r.ignoreHitTime = 0.2f, r.hitX = 15, r.hitY = 10, r.getQiGroup = "skill1", r.screenZoomScale = 0.05f,
    r.pauseTime = 0.05f;
  });
  DefineHit(model, "sk12", 140, 2, 2,
            [](HitVODef& r) { r.ignoreHitTime = 0.15f, r.hitY = 5, r.getQiGroup = "skill1"; });
  DefineHit(model, "sk13", 400, 2, 10, [](HitVODef& r) {
    r.ignoreHitTime = 0.5f, r.hitY = 25, r.getQiGroup = "skill1", r.screenShakeY = 0.3f, r.pauseTime = 0.15f;
  });
  DefineHit(model, "sk31", 0, 1, 1, [](HitVODef& r) { r.hitZRange = 3; });
  // Every box waits for its clip to switch it on.
  model.EnableAllBoxCollider(false);

  // The third and fourth blows pump the camera on every hit, landed through armour or not.
  Ref<Fighter_Naurto> self(this);
  // The listener outlives this function, so it holds the Ref and tests it at each hit; with no
  // effect controller the blow lands without the pump.
  if (k3) {
    k3->AddHitEvent(
        [self] {
          if (FighterEffectCtrl* fx = self ? self->FighterEffects() : nullptr) fx->ScreenZoomLoop(0.1f, 0.05f, 3);
        },
        false, false);
  }
  if (k4) {
    k4->AddHitEvent(
        [self] {
          if (FighterEffectCtrl* fx = self ? self->FighterEffects() : nullptr) fx->ScreenZoomLoop(0.075f, 0.04f, 2);
        },
        false, false);
  }
}

// The ids are compared exactly. A target without data and one who is neither of the two both end
// in null, which leaves the ordinary picture.
const AoyiPictureData* Fighter_Naurto::OnAoyiPicture(FighterMain* target) {
  FighterData* data = target ? target->GetFighterData() : nullptr;
  if (!data || !Fighter_Ctrler) return nullptr;
  if (data->id == "Pain") return Fighter_Ctrler->SpecialAoyiPicture(0);
  if (data->id == "Minato") return Fighter_Ctrler->SpecialAoyiPicture(1);
  return nullptr;
}

// Borrowed from the controller and null without one, so callers test it at each use and do not
// keep it.
FighterAudioCtrl* Fighter_Naurto::Audio() const { return Fighter_Ctrler ? Fighter_Ctrler->Audio_Ctrl.get() : nullptr; }

// Acts only on an effect that is already live under that name. If it has ended or was never added,
// nothing is spawned and the call does nothing.
void Fighter_Naurto::PlayEffectState(const char* effect, const char* state) const {
  FighterEffectCtrl* fx = FighterEffects();
  if (FighterEffecter* live = fx ? fx->GetEffecterByName(effect) : nullptr) live->GoFrame(state);
}

// ---- Clip events ----

void Fighter_Naurto::MoveGroup(const std::string& id) {
  // Each known id pairs a speed with the damping that wears it down: 13 with 2 for k1, 15 with 1
  // for k2. An unknown id moves nothing.
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl) return;
  if (id == "k1") {
    ctrl->Move(13, 0, 0);
    ctrl->Damping(2, 0, 0);
  } else if (id == "k2") {
    ctrl->Move(15, 0, 0);
    ctrl->Damping(1, 0, 0);
  }
}

void Fighter_Naurto::K1Frame() {
  MoveGroup("k1");
  if (FighterAudioCtrl* audio = Audio()) audio->PlayRandomVoice({11, 12});
}

void Fighter_Naurto::Zhao2Frame() {
  if (FighterAudioCtrl* audio = Audio()) audio->PlayRandomVoice({7, 13});
}

// SetHitTarget pairs the contact box sk11 with the label skill11, the way from the dash into its
// follow-up. The box name must match the record made in DefineHits.
void Fighter_Naurto::LxwMove() {
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl) return;
  ctrl->SetHitTarget("sk11", "skill11");
  ctrl->MovePercent(2.35f, 0, 0);
}

// Borrows the k2 push, so a change to that pair in MoveGroup changes this move as well. The sphere
// must still be live for its state to switch.
void Fighter_Naurto::LxwHit() {
  MoveGroup("k2");
  if (FighterAudioCtrl* audio = Audio()) audio->PlayRandomVoice({8, 9, 10});
  PlayEffectState(kSphereEffect, "螺旋丸发出");
}

// Opens both grinding boxes at once; LxwBoom is the handler that shuts them again.
void Fighter_Naurto::LxwHit1() {
  if (Fighter_Ctrler) {
    Fighter_Ctrler->EnableBoxVO("sk12");
    Fighter_Ctrler->EnableBoxVO("sk110");
  }
  Shake(2);
}

// The grinding boxes shut before sk13 opens, so they do not go on hitting beside the closing blow.
// The sphere goes by name, and a later PlayEffectState for it finds nothing until one is added
// again.
void Fighter_Naurto::LxwBoom() {
  if (Fighter_Ctrler) {
    Fighter_Ctrler->DisableBoxVO("sk12");
    Fighter_Ctrler->DisableBoxVO("sk110");
    Fighter_Ctrler->EnableBoxVO("sk13");
  }
  if (FighterEffectCtrl* fx = FighterEffects()) fx->RemoveEffecterByName(kSphereEffect);
  Shake(1);
  if (Fighter_Ctrler) Fighter_Ctrler->AddAttacker(2);
}

void Fighter_Naurto::LxwShiftSlj() { PlayEffectState(kSphereEffect, "螺旋丸举起"); }

// The clip supplies the speed, where LxwMove has its own fixed 2.35.
void Fighter_Naurto::LxsljMove(float speed) {
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl) return;
  ctrl->SetHitTarget("sk31", "skill32");
  ctrl->MovePercent(speed, 0, 0);
}

// The dash stops before entry 6 of the attack objects is added, so he is no longer travelling when
// it appears. The shuriken is sent into its vanishing state rather than removed outright as the
// sphere is.
void Fighter_Naurto::LxsljHit() {
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->StopMove();
  if (Fighter_Ctrler) Fighter_Ctrler->AddAttacker(6);
  PlayEffectState(kShurikenEffect, "螺旋手里剑消失");
  if (FighterEffectCtrl* fx = FighterEffects()) fx->ScreenShake(3, 0.05f, 0.05f);
}

void Fighter_Naurto::LxsljBoom() {
  Shake(1);
  if (FighterMainCtrler* ctrl = Main_Ctrler()) {
    // The minus sign sends him the opposite way to the pushes in MoveGroup, a recoil from the
    // blast that the damping then wears off.
    ctrl->Move(-30, 0, 0);
    ctrl->Damping(1, 0, 0);
  }
}

// Type 2 shakes the screen, type 1 gives a zoom pulse instead, and any other number does nothing.
void Fighter_Naurto::Shake(int type) {
  FighterEffectCtrl* fx = FighterEffects();
  if (!fx) return;
  if (type == 2) {
    fx->ScreenShake(0.75f, 0.05f, 0.05f);
  } else if (type == 1) {
    fx->ScreenZoom(0.1f, 0.1f);
  }
}

void Fighter_Naurto::Shadow() {
  if (EffectCtrl* effects = EffectCtrl::I(); effects && Main_Data) {
    effects->StartGhostShadow(Main_Data.get(), 0.2f, 1, 1);
  }
}

}  // namespace rift
