#include "roster/bleach/fighter_rukia.h"

#include "control/input/fighter_control.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "roster/common/hit_records.h"

namespace rift {

RIFT_REGISTER(Fighter_Rukia, FighterDisplay);

namespace {

// How far the chain's last step jumps when it does not follow a thrown foe.
constexpr float kK4Dash = 8;
// Skill 1's ice step: this far before the foe along his facing, this far below him, never lower than the floor's
// clearance.
constexpr float kSkill11Ahead = 7;
constexpr float kSkill11Below = 1;
constexpr float kSkill11LowestHeight = 2;

}  // namespace

void Fighter_Rukia::Register(Type<Fighter_Rukia>& type) {
  type.Event("K4Event", &Fighter_Rukia::K4Event)
      .Event("Skill10Move", &Fighter_Rukia::Skill10Move)
      .Event("Skill10Effect", &Fighter_Rukia::Skill10Effect)
      .Event("Skill10Hit", &Fighter_Rukia::Skill10Hit)
      .Event("Skill11Move", &Fighter_Rukia::Skill11Move);
}

void Fighter_Rukia::Start() {
  if (!Main_Data) return;
  DefineRecords();
  hits().EnableAllBoxCollider(false);
}

void Fighter_Rukia::DefineRecords() {
  using records::Hit;
  using records::Zoomed;
  HitModel& m = hits();

  // The chain: a thrust, a level cut, the whirl that carries the foe and its rising cut, two quick cuts and the
  // burst of ice.
  HitVODef k1 = Hit("k1", 110, 1, 20, 0.3f, 8, 0);
  k1.hitAirY = 10;
  k1.hitDamTimeY = 0.5f;
  k1.hurtTime = 0.5f;
  m.DefineHitVO(k1);
  HitVODef k2 = Hit("k2", 110, 1, 20, 0.3f, 12, 0);
  k2.hitAirY = 13;
  k2.hitDamTimeY = 0.5f;
  k2.hurtTime = 0.5f;
  m.DefineHitVO(k2);
  HitVODef k3 = Hit("k3", 40, 1, 1, 0.15f, 40, 0);
  k3.hitAirY = 5;
  k3.hitDamTimeY = 0.5f;
  k3.hurtTime = 0.8f;
  m.DefineHitVO(k3);
  HitVODef k30 = Hit("k30", 150, 1, 10, 0.3f, 15, 17, true);
  k30.hitDamTimeX = 1;
  k30.hurtTime = 0.8f;
  m.DefineHitVO(k30);
  HitVODef k4 = Hit("k4", 40, 1, 40, 0.15f, 5, 10);
  k4.hitDamTimeY = 0.5f;
  k4.hurtTime = 0.8f;
  m.DefineHitVO(k4);
  HitVODef k40 = Zoomed(Hit("k40", 260, 1, 80, 0.5f, 10, 22, true), 0.08f);
  k40.hitDamTimeY = 1.5f;
  k40.hurtTime = 0.5f;
  m.DefineHitVO(k40);

  // Skill 1: the lunge, its rising cut, the dash cut after the thrown foe, the freezing blow and the slam.
  auto skill1 = [](HitVODef d) {
    d.getQiGroup = "skill1";
    d.hurtTime = 0.8f;
    return d;
  };
  HitVODef zh1 = skill1(Hit("zh1", 225, 2, 40, 0.12f, 45, 0, true));
  zh1.hitAirY = 5;
  zh1.hitDamTimeY = 0.5f;
  m.DefineHitVO(zh1);
  HitVODef zh10 = skill1(Hit("zh10", 830, 2, 10, 0.5f, 15, 22, true));
  zh10.hitDamTimeX = 1;
  zh10.hitDamTimeY = 1.3f;
  m.DefineHitVO(zh10);
  m.DefineHitVO(skill1(Hit("zh110", 250, 2, 20, 0.5f, 25, 15, true)));
  HitVODef zh111 = skill1(Hit("zh111", 550, 2, 20, 0.5f, 0, 0, true));
  zh111.hitAirY = 10;
  zh111.hitDamTimeY = 0.5f;
  zh111.breakArmor = 4;
  zh111.stopFrame = 1;
  // The freezing blow holds: she goes on into the slam at once, her effects kept, and the frozen foe hangs at her
  // point for a moment, drawn onto it.
  if (HitVO* freeze = m.DefineHitVO(zh111)) {
    Ref<Fighter_Rukia> self(this);
    freeze->AddHitEvent(
        [self] {
          if (!self || !self->Fighter_Ctrler) return;
          self->Fighter_Ctrler->GoFrame("招12");
          self->Fighter_Ctrler->EnableBoxVO("zh113");
          self->hits().JustHitFightersAction(
              "zh111", [](FighterMain* f) { f->SetGrab(0.25f, 0, HitModel::kAirSameAsGround, 1.25f, true); }, true);
        },
        true, false);
  }
  HitVODef zh112 = skill1(Hit("zh112", 760, 2, 80, 0.5f, 10, 22, true));
  zh112.hitDamTimeY = 1.5f;
  zh112.hurtTime = 0.5f;
  zh112.screenShakeX = 0.3f;
  zh112.screenShakeY = 0.3f;
  zh112.breakArmor = 4;
  zh112.stopFrame = 0.5f;
  m.DefineHitVO(zh112);
  AttractVODef zh113;
  zh113.id = "zh113";
  zh113.attackLevel = 2;
  zh113.breakArmor = 4;
  zh113.isSweep = true;
  m.DefineAttractVO(zh113);

  // Skill 2: the ice line's strike along the floor.
  HitVODef zh2 = Hit("zh2", 800, 2, 10, 0.25f, 15, 0, true);
  zh2.hitAirY = 15;
  zh2.hitZRange = 2;
  zh2.getQiGroup = "skill2";
  zh2.hitDamTimeX = 1;
  m.DefineHitVO(zh2);

  // The ultimate: the frost that cuts again and again while it draws everyone a little towards her, then the
  // freeze that breaks.
  HitVODef aoyi00 = Hit("aoyi00", 220, 3, 40, 0.125f, 5, 5, true);
  aoyi00.hitZRange = 3.25f;
  aoyi00.hurtTime = 0.8f;
  m.DefineHitVO(aoyi00);
  RepelVODef aoyi001;
  aoyi001.id = "aoyi001";
  aoyi001.attackLevel = 1;
  aoyi001.hitZRange = 3.25f;
  aoyi001.speedX = -0.075f;
  aoyi001.isSweep = true;
  m.DefineRepelVO(aoyi001);
  HitVODef aoyi01 = Zoomed(Hit("aoyi01", 1200, 3, 80, 0.3f, 15, 20, true), 0.05f);
  aoyi01.hitZRange = 3.25f;
  aoyi01.hitDamTimeY = 0.5f;
  aoyi01.hurtTime = 0.8f;
  aoyi01.stopFrame = 0.3f;
  m.DefineHitVO(aoyi01);
}

// ---- Clip events ----

void Fighter_Rukia::K4Event() {
  if (!Main_Data || !Fighter_Ctrler) return;
  FighterMain* foe = GetTargetMain();
  const FighterControl* control = Main_Data->GetFighterControl();
  const bool sideHeld = control && (control->IsLeft() || control->IsRight());
  if (sideHeld || !foe || !foe->IsHurting()) {
    // A free dash, the way the arrows say.
    Fighter_Ctrler->SetDirectControl();
    Main_Data->MoveOnce(kK4Dash, 0, 0, true);
    return;
  }
  // After the thrown foe: just short of him on the stage's left, whichever way either faces.
  Main_Data->SetPos(foe->x() - 1, Main_Data->y(), foe->z());
}

void Fighter_Rukia::Skill10Move() {
  if (Main_Data) Main_Data->ControlingMove(0, 7, 0.3f);
}

void Fighter_Rukia::Skill10Effect() {
  FighterEffectCtrl* effects = FighterEffects();
  if (effects) effects->AddEffecter(kSkill10Effect);
  if (FighterAudioCtrl* audio = Fighter_Ctrler ? Fighter_Ctrler->Audio_Ctrl.get() : nullptr)
    audio->PlayRandomVoice({3, 21, 22});
}

void Fighter_Rukia::Skill10Hit() {
  if (!Fighter_Ctrler) return;
  Fighter_Ctrler->DisableBoxVO("zh110");
  if (hits().JustHit("zh110", false)) Fighter_Ctrler->GoToAndPlay("招11");
}

void Fighter_Rukia::Skill11Move() {
  FighterMain* foe = GetTargetMain();
  if (!Main_Data || !foe) return;
  float height = foe->y() - kSkill11Below;
  Main_Data->SetPos(foe->x() + kSkill11Ahead * static_cast<float>(foe->direct()), height, foe->z());
  Main_Data->FaceTo(-foe->direct());
  Main_Data->SetApplyG(false);
  if (Main_Data->y() <= kSkill11LowestHeight) Main_Data->SetPos(Main_Data->x(), kSkill11LowestHeight, Main_Data->z());
}

}  // namespace rift
