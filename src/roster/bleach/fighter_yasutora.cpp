#include "roster/bleach/fighter_yasutora.h"

#include <algorithm>
#include <cmath>

#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "roster/common/hit_records.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Yasutora, FighterDisplay);

void Fighter_Yasutora::Register(Type<Fighter_Yasutora>& type) {
  type.Field("moveLevel", &Fighter_Yasutora::moveLevel)
      .Event("AddMove", &Fighter_Yasutora::AddMove)
      .Event("AddMoveAir", &Fighter_Yasutora::AddMoveAir)
      .Event("AddMoveDown", &Fighter_Yasutora::AddMoveDown)
      .Event("Zh1Armor", &Fighter_Yasutora::Zh1Armor)
      .Event("SetAoyiHit", &Fighter_Yasutora::SetAoyiHit)
      .Event("EnableAoyiHitPower", &Fighter_Yasutora::EnableAoyiHitPower);
}

void Fighter_Yasutora::Start() {
  if (!Main_Data) return;
  DefineRecords();
  // Every box waits for the clip that opens it.
  hits().EnableAllBoxCollider(false);
}

void Fighter_Yasutora::DefineRecords() {
  using records::Hit;
  using records::Shaken;
  using records::Zoomed;
  HitModel& m = hits();
  // In the air his blows knock back as on the ground, but where a row says otherwise (`airY`).
  auto row = [](HitVODef d, float airY = HitModel::kAirSameAsGround) {
    d.hitAirX = HitModel::kAirSameAsGround;
    d.hitAirY = airY;
    return d;
  };

  // ---- the chain: two jabs, a lunging straight, the hammer that sends the foe skidding away ----
  HitVODef k1 = row(Zoomed(Hit("k1", 120, 1, 1, 0.3f, 4, 0), 0.05f), 8);
  k1.hitDamTimeY = 0.5f;
  k1.hurtTime = 0.55f;
  m.DefineHitVO(k1);
  HitVODef k2 = row(Zoomed(Shaken(Hit("k2", 150, 1, 41, 0.3f, 7, 0), 0.1f), 0.05f), 9);
  k2.hitDamTimeY = 0.5f;
  k2.hurtTime = 0.55f;
  k2.stopFrame = 0.025f;
  m.DefineHitVO(k2);
  HitVODef k4 = row(Zoomed(Hit("k4", 200, 1, 10, 0.3f, 35, 15), 0.1f, 0.075f));
  k4.hitDamTimeX = 1;
  k4.hurtTime = 0.55f;
  k4.pauseTime = 0.1f;
  m.DefineHitVO(k4);
  HitVODef k5 = row(Zoomed(Hit("k5", 275, 1, 10, 0.3f, 10, 20, true), 0.075f));
  k5.hurtTime = 0.55f;
  k5.stopFrame = 0.2f;
  m.DefineHitVO(k5);

  // ---- skill 1: the charge's uppercut; whatever it meets, skill 2 is ready again ----
  HitVODef zh100 = row(Zoomed(Hit("zh100", 1400, 2, 10, 0.3f, 0, 22, true), 0.1f));
  zh100.hitZRange = 1.8f;
  zh100.getQiGroup = "skill1";
  zh100.stopFrame = 0.2f;
  if (HitVO* box = m.DefineHitVO(zh100)) {
    Ref<Fighter_Yasutora> self(this);
    box->AddHitEvent(
        [self] {
          if (FighterMainCtrler* ctrl = self ? self->Main_Ctrler() : nullptr) ctrl->Action.skill2->ClearCD();
        },
        false, false);
  }

  // ---- skill 2: the hammering flurry that shoves its victim along, the leaping blow, the dive, the slam ----
  auto skill2 = [&](const char* id, int power, int effect, float rehit, float x, float y, float shake) {
    HitVODef d = row(Hit(id, power, 2, effect, rehit, x, y, true));
    if (shake > 0) d = Shaken(d, shake);
    d.getQiGroup = "skill2";
    return d;
  };
  HitVODef zh200 = Zoomed(skill2("zh200", 600, 10, 0.165f, 10, 17, 0.1f), 0.1f);
  zh200.pauseTime = 0.05f;
  zh200.stopFrame = 0.05f;
  m.DefineHitVO(zh200);
  HitVODef zh202 = Zoomed(skill2("zh202", 300, 10, 0.15f, 10, 20, 0.1f), 0.1f);
  zh202.pauseTime = 0.05f;
  zh202.stopFrame = 0.05f;
  m.DefineHitVO(zh202);
  m.DefineHitVO(Zoomed(skill2("zh203", 150, 41, 0.15f, 30, -20, 0.05f), 0.075f));
  HitVODef zh204 = Zoomed(skill2("zh204", 450, 10, 0.3f, 10, 20, 0), 0.075f);
  zh204.hurtTime = 0.55f;
  zh204.stopFrame = 0.2f;
  m.DefineHitVO(zh204);

  // ---- the ultimate: the probe of its charge, the flurry, the blow that holds, the last great blow ----
  auto aoyi = [&](const char* id, int power, int effect, float rehit, float x, float y) {
    HitVODef d = row(Hit(id, power, 3, effect, rehit, x, y, true));
    d.hitZRange = 2;
    return d;
  };
  m.DefineHitVO(aoyi("aoyi000", 0, 1, 0.3f, 0, 0));
  m.DefineHitVO(row(Zoomed(aoyi("aoyi010", 200, 2, 0.2f, 0, 0), 0.05f), 15));
  HitVODef aoyi001 = Zoomed(aoyi("aoyi001", 1100, 41, 0.3f, 0, 3), 0.075f);
  aoyi001.stopFrame = 1;
  m.DefineHitVO(aoyi001);
  // Whoever that blow holds turns to face the side that struck him, so the last blow takes him in the chest.
  m.AddHitFightersAction(
      "aoyi001",
      [](FighterMain* f) {
        if (FighterMain* leader = f ? f->GetTargetMain() : nullptr) f->SetDirect(leader->x() >= f->x() ? 1 : -1);
      },
      true);
  HitVODef aoyi002 = Zoomed(aoyi("aoyi002", kAoyiBasePower, 10, 0.3f, 30, 10), 0.1f);
  aoyi002.hitDamTimeX = 1;
  aoyi002.pauseTime = 0.2f;
  m.DefineHitVO(aoyi002);

  // The pushes that carry the victims of skill 2's flurry and of the ultimate's flurry along with him.
  auto push = [&m](const char* id, int level) {
    roster::DefinePush(m, id, [level](RepelVODef& r) {
      r.attackLevel = level;
      r.speedX = 1;
      r.speedY = 0;
      r.isSweep = true;
      r.isJustHitHurting = false;
    });
  };
  push("zh201", 2);
  push("aoyi011", 3);
}

// ---- Hooks ----

void Fighter_Yasutora::FixedUpdate() {
  if (Main_Data) Main_Data->SetEnergy((moveLevel - kStartMoveLevel) * 2);
}

void Fighter_Yasutora::OnEnterIdle() {
  FighterDisplay::OnEnterIdle();
  // Back at rest, whatever block charges the charge gave him are gone.
  if (Main_Data && Main_Data->blockTime() != 0) Main_Data->SetBlockTime(0);
}

int Fighter_Yasutora::AoyiHitPower(float hpFraction) {
  const double r = std::clamp(static_cast<double>(hpFraction), 0.0, 1.0);
  return static_cast<int>(std::floor((1 + std::min(0.4 * r, 0.35)) * kAoyiBasePower + 1e-6));
}

// ---- Clip events ----

void Fighter_Yasutora::Dash(float x, float y) {
  if (!Main_Data) return;
  Main_Data->SetVelocity(x * static_cast<float>(Main_Data->direct()), y, 0);
  RaiseMoveLevel();
}

void Fighter_Yasutora::RaiseMoveLevel() {
  // The steps add up in floats: the slack makes the fifth step the last, whatever its rounding.
  if (moveLevel < kMaxMoveLevel - kSlack) moveLevel += kMoveLevelStep;
}

void Fighter_Yasutora::AddMove() {
  if (!Main_Data || !Fighter_Ctrler) return;
  Fighter_Ctrler->MoveX(moveLevel * 40);
  RaiseMoveLevel();
}

void Fighter_Yasutora::AddMoveAir() { Dash(moveLevel * 25, moveLevel * 10); }

void Fighter_Yasutora::AddMoveDown() { Dash(moveLevel * 20, -15); }

void Fighter_Yasutora::Zh1Armor() {
  if (!Main_Data) return;
  if (moveLevel >= kMaxMoveLevel - kSlack) {
    Main_Data->SetBlockTime(2);
  } else if (moveLevel >= kOneChargeLevel - kSlack) {
    Main_Data->SetBlockTime(1);
  }
}

void Fighter_Yasutora::SetAoyiHit() {
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("aoyi000", "奥义命中");
}

void Fighter_Yasutora::EnableAoyiHitPower() {
  if (!Main_Data || !Fighter_Ctrler) return;
  if (HitVO* box = hits().GetHitVO("aoyi002"))
    box->power = AoyiHitPower(Main_Data->hpMax() > 0 ? Main_Data->hp_Percent() : 0);
  Fighter_Ctrler->EnableBoxVO("aoyi002");
}

}  // namespace rift
