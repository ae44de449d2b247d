/*
 * Sets up his meter, sub-skills and hit records, then drives him from three sides. UpdateEnergy
 * runs once a frame to refill or lock the meter and to catch the attack press that fires stored
 * slashes; the skill hooks test the meter and spend from it; the clips call events that choose the
 * next attack, open or shut the press window and spend more. They meet in the shared energy level
 * and in isCheckAttack and isCheckAttackTime, so a change to one is felt by the others. Start has
 * to come first, because it fetches the control that the arrow and attack tests read.
 */
#include "roster/others/fighter_vergil.h"

#include <utility>

#include "control/input/fighter_control.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "match/training_ctrler.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Vergil, FighterDisplay);

void Fighter_Vergil::Register(Type<Fighter_Vergil>& type) {
  // The quoted names are what the clips fire, so a method can be renamed freely only while its
  // string stays the same.
  type.Field("energyOutTime", &Fighter_Vergil::energyOutTime)
      .Event("K2Control", &Fighter_Vergil::K2Control)
      .Event("K4Control", &Fighter_Vergil::K4Control)
      .Event("SetAttackByEnergy", &Fighter_Vergil::SetAttackByEnergy)
      .Event("SetAttackCheckAction", &Fighter_Vergil::SetAttackCheckAction)
      .Event("EnableCheckAttack", &Fighter_Vergil::EnableCheckAttack)
      .Event("EnableCheckAttackTime", &Fighter_Vergil::EnableCheckAttackTime)
      .Event("UseSkillEnergy", &Fighter_Vergil::UseSkillEnergy)
      .Event("Zhao1DownMove", &Fighter_Vergil::Zhao1DownMove)
      .Event("Skill2DownMove", &Fighter_Vergil::Skill2DownMove)
      .Event("SetMovelr", &Fighter_Vergil::SetMovelr)
      .Event("SetAllowControl", &Fighter_Vergil::SetAllowControl);
}

// ---- Set-up ----

void Fighter_Vergil::Start() {
  if (!Main_Data) return;
  fighterControl = Main_Data->GetFighterControl();
  Main_Data->SetEnergyMax(kEnergyMax);
  Main_Data->SetEnergy(kEnergyMax);
  DefineRecords();
  hits().EnableAllBoxCollider(false);
  FighterMainCtrler* ctrl = Main_Ctrler();
  // Records and meter are ready by now; leaving here only goes without the sub-skills and the
  // skill 2 setting.
  if (!ctrl || !Fighter_Ctrler) return;
  FighterAction& action = ctrl->Action;
  // Sub-skill 1 gets a cooldown of 6 and icon 0, sub-skill 2 one of 12 and icon 1. The cooldown
  // comes on top of the two units each costs.
  struct Sub {
    FighterSkill* skill;
    float cd;
    int icon;
  } subs[] = {{action.subSkill1.get(), 6, 0}, {action.subSkill2.get(), 12, 1}};
  for (const Sub& sub : subs) {
    if (!sub.skill) continue;
    sub.skill->SetEnable(true);
    sub.skill->Initial(sub.cd, Fighter_Ctrler->GetIconByList(sub.icon));
  }
  if (FighterSkill* skill2 = action.skill2.get()) skill2->SetSegmentSkill(true, false);
}

// The third argument of DefineHit follows the kind of move: 1 for the dash, chain and air blows, 2
// for skill 2 and its forms, 3 for the ultimate.
void Fighter_Vergil::DefineRecords() {
  using roster::DefineHit;
  using roster::DefinePull;
  using roster::DefinePush;
  HitModel& m = hits();

  // ---- the dash cut and the pull that drags the foe in behind it ----
  DefineHit(m, "cf", 10, 1, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.2f, r.hitY = 10, r.hitAirY = 10, r.hurtTime = 0.5f, r.isSweep = false;
  });
  // The four pulls share a hitZRange of 1.75 and a breakArmor of -1; this one and "air k3 xi"
  // match field for field.
  DefinePull(m, "cf xi", [](AttractVODef& r) {
    r.attackLevel = 1, r.hitZRange = 1.75f, r.speedX = 0.5f, r.speedY = 0.5f, r.speedZ = 0.5f, r.breakArmor = -1;
    r.isSweep = false;
  });
  DefinePush(m, "cf R", [](RepelVODef& r) { r.speedX = 0, r.speedY = 0.5f; });

  // ---- the chain and its branches ----
  DefineHit(m, "k1", 200, 1, 40, [](HitVODef& r) { r.hitX = 6, r.hitAirY = 10, r.hurtTime = 0.5f, r.isSweep = false; });
  DefineHit(m, "k2", 200, 1, 40, [](HitVODef& r) { r.hitX = 8, r.hitAirY = 8, r.hurtTime = 0.5f, r.isSweep = false; });
  DefinePush(m, "k2 R", [](RepelVODef& r) { r.speedX = 0.8f; });
  DefineHit(m, "k3", 200, 1, 20, [](HitVODef& r) { r.hitX = 10, r.hitAirY = 8, r.hurtTime = 0.5f, r.isSweep = false; });
  DefineHit(m, "k3 up", 230, 1, 25,
            [](HitVODef& r) { r.hitX = 8, r.hitY = 20, r.hitAirY = 20, r.hurtTime = 0.55f, r.pauseTime = 0.06f; });
  DefineHit(m, "k4", 200, 1, 20, [](HitVODef& r) { r.hitX = 12, r.hitAirY = 8, r.hurtTime = 0.5f, r.isSweep = false; });
  DefineHit(m, "k5 down", 45, 1, 20,
            [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitX = 1, r.hitAirY = 2, r.hurtTime = 0.5f; });
  // Shared by "k5" and "air zh2" so that both launch with the same numbers. The air one changes
  // isSweep after calling this, so its own value stands whatever is set here.
  auto heavy = [](HitVODef& r) {
    r.hitX = 12, r.hitY = 22, r.hitAirY = 16, r.hurtTime = 0.55f, r.pauseTime = 0.08f, r.stopFrame = 0.08f;
  };
  DefineHit(m, "k5", 250, 1, 25, heavy);
  DefinePush(m, "k5 R", [](RepelVODef& r) { r.speedX = 0.6f; });
  DefineHit(m, "air zh2", 250, 1, 25, [&heavy](HitVODef& r) { heavy(r), r.isSweep = false; });

  // ---- skill 2 and its forms ----
  DefineHit(m, "zh21", 300, 2, 25,
            [](HitVODef& r) { r.ignoreHitTime = 0.12f, r.hitX = 16, r.hitAirY = 8, r.hurtTime = 0.55f; });
  DefineHit(m, "zh22", 800, 2, 25, [](HitVODef& r) {
    r.hitX = 4, r.hitY = 18, r.hitAirY = 25, r.hurtTime = 0.55f, r.pauseTime = 0.05f, r.stopFrame = 0.08f;
  });
  DefineHit(m, "zh2 up", 1500, 2, 25,
            [](HitVODef& r) { r.hitX = 20, r.hitY = 26, r.hitAirY = 26, r.hurtTime = 0.55f, r.pauseTime = 0.05f; });
  DefineHit(m, "zh2 down", 350, 2, 42, [](HitVODef& r) {
    r.ignoreHitTime = 0.11f, r.hitX = 16, r.hitY = 16, r.hitAirY = 16, r.hurtTime = 0.5f, r.pauseTime = 0.02f;
    r.stopFrame = 0.02f;
  });
  DefinePull(m, "zh2 down xi", [](AttractVODef& r) {
    r.hitZRange = 1.75f, r.speedX = 0.5f, r.breakArmor = -1, r.isSweep = false, r.isJustHitHurting = false;
  });
  DefinePush(m, "zh2 down R", [](RepelVODef& r) { r.speedX = 0.5f; });
  DefinePull(m, "zh21xi", [](AttractVODef& r) {
    r.hitZRange = 1.75f, r.speedX = 0.9f, r.breakArmor = -1, r.isSweep = false, r.isAttactY = false;
  });

  // ---- in the air ----
  DefineHit(m, "air k1", 200, 1, 20,
            [](HitVODef& r) { r.hitX = 8, r.hitAirY = 10, r.hurtTime = 0.5f, r.isSweep = false; });
  DefineHit(m, "air k2", 200, 1, 20,
            [](HitVODef& r) { r.hitX = 8, r.hitAirY = 10, r.hurtTime = 0.5f, r.isSweep = false; });
  DefineHit(m, "air k3", 50, 1, 20, [](HitVODef& r) {
    r.ignoreHitTime = 0.13f, r.hitX = 8, r.hitY = 8, r.hitAirY = 4, r.hurtTime = 0.5f, r.isSweep = false;
  });
  DefinePull(m, "air k3 xi", [](AttractVODef& r) {
    r.attackLevel = 1, r.hitZRange = 1.75f, r.speedX = 0.5f, r.speedY = 0.5f, r.speedZ = 0.5f, r.breakArmor = -1;
    r.isSweep = false;
  });

  // ---- the ultimate ----
  DefineHit(m, "aoyi1", 50, 3, 0,
            [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitAirY = 4, r.hurtTime = 2.55f, r.screenShakeXY = 0.1f; });
  // The three ultimate records keep hurtTime at 2.55, about five times that of the chain, and only
  // "aoyi3" sets hitY, for the throw at the end.
  DefineHit(m, "aoyi2", 1150, 3, 0, [](HitVODef& r) {
    r.ignoreHitTime = 0.15f, r.hitAirY = 4, r.hitZRangeOffset = 30, r.hurtTime = 2.55f, r.screenShakeXY = 0.1f;
  });
  DefineHit(m, "aoyi3", 500, 3, 0, [](HitVODef& r) {
    r.hitY = 24, r.hitAirY = 24, r.hitZRangeOffset = 30, r.hurtTime = 2.55f, r.screenShakeXY = 0.1f;
  });
}

// ---- The meter ----

bool Fighter_Vergil::IsCanUseSkill1() { return Main_Data && Main_Data->energy() > 0; }
// Skill 1 asks only for something in the meter, though it costs a whole unit: at 0.3 it still
// starts, and paying for it brings on the lock. The moves that cost two units need both in hand.
bool Fighter_Vergil::IsCanUseSkill2() { return Main_Data && Main_Data->energy() >= 2; }
bool Fighter_Vergil::IsCanUseSubSkill1() { return Main_Data && Main_Data->energy() >= 2; }
bool Fighter_Vergil::IsCanUseSubSkill2() { return Main_Data && Main_Data->energy() >= 2; }

// The level is read back after it is set, so the test holds whether it ends at zero or below.
// Spending 2 from 2.5 leaves 0.5 and no lock; spending 2 from exactly 2 locks. Spending again
// while dry starts the wait over.
void Fighter_Vergil::UseEnergy(float v) {
  if (!Main_Data) return;
  Main_Data->SetEnergy(Main_Data->energy() - v);
  if (Main_Data->energy() <= 0) {
    isEnergyOut = true;
    DyEnergyOutTime = 0;
  }
}

// Any gain ends the lock, so a landed blow brings the slow refill back at once instead of after
// energyOutTime.
void Fighter_Vergil::AddEnergy(float v) {
  if (!Main_Data) return;
  Main_Data->SetEnergy(Main_Data->energy() + v);
  isEnergyOut = false;
}

void Fighter_Vergil::UpdateEnergy(float dt) {
  // The fill clears isEnergyOut as well, so in this mode a lock lasts no longer than until the
  // next update.
  if (TrainingCtrler::NoCD()) AddEnergy(kEnergyMax);
  const FighterControl* control = fighterControl.get();
  if (isCheckAttack && control && control->IsAttack()) {
    // One press uses up the watch whether or not a slash follows: if it comes before
    // EnableCheckAttackTime(1), nothing is fired.
    isCheckAttack = false;
    if (isCheckAttackTime) {
      isCheckAttackTime = false;
      // A slash may open another window: run the ones stored now, keep what they add.
      std::vector<std::function<void()>> run = std::exchange(checkAction, {});
      // The loop walks the list taken out above, since a push_back onto the vector being walked
      // could invalidate its iterators.
      for (auto& action : run) action();
    }
  }
  // 0.0015 a frame at 60 frames is 0.09 units a second: about 11 seconds for one unit, about 67
  // for all six. Multiplying by dt keeps that rate at any frame rate.
  if (!isEnergyOut) {
    // The refill was measured a frame at a time at 60 frames a second.
    AddEnergy(kRefillPerFrame * dt * kFramesPerSecond);
  } else {
    // Nothing is refilled during the wait, nor on the frame that ends it; the next update is the
    // first to add again.
    DyEnergyOutTime += dt;
    if (DyEnergyOutTime >= energyOutTime) isEnergyOut = false;
  }
}

void Fighter_Vergil::FighterUpdate() {
  if (!Main_Data) return;
  const float dt = Main_Data->frameTime();
  UpdateEnergy(dt);
  taunt_.Update(*Main_Data, dt);
}

// ---- Hooks ----

void Fighter_Vergil::OnUsedSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUsedSkill(skill, currentAction);
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl || !Main_Data || !skill) return;
  FighterAction& action = ctrl->Action;
  if (skill == action.skill1.get()) {
    // Paid before the form is picked, so every form costs the same. Down on the ground or up in
    // the air picks none, and no label is played here.
    UseEnergy(1);
    if (Main_Data->isInAir() && Held(&FighterControl::IsDown)) {
      Play("招1下瞬");
    } else if (!Main_Data->isInAir() && Held(&FighterControl::IsUp)) {
      Play("招1上瞬");
    }
  } else if (skill == action.skill2.get()) {
    UseEnergy(2);
    // Both arrows held: the second form wins.
    for (auto [key, label] :
         {std::pair{&FighterControl::IsUp, "招2上拉"}, std::pair{&FighterControl::IsDown, "招2下拉"}}) {
      if (!Held(key)) continue;
      Main_Data->SetActionState(kStateSkill2);
      ctrl->EndAct();
      Play(label);
    }
    // Comes after the arrow forms, so if he is still in the air this label is the last one played.
    if (Main_Data->isInAir()) Play("空中二技能");
  } else if (skill == action.subSkill1.get() || skill == action.subSkill2.get()) {
    UseEnergy(2);
  }
}

void Fighter_Vergil::OnHit(HitVO* hitVO, FighterMain* fighter) {
  FighterDisplay::OnHit(hitVO, fighter);
  // A blow of power 200 gives back 0.25 units, one of 800 a whole unit.
  if (hitVO) AddEnergy(static_cast<float>(hitVO->power) / kPowerPerUnit);
}

// Being hit shuts the press window, so an attack pressed while he reels fires no stored slash.
void Fighter_Vergil::OnHurted(HitVO* hitVO) {
  FighterDisplay::OnHurted(hitVO);
  isCheckAttack = false;
  isCheckAttackTime = false;
}

void Fighter_Vergil::OnEnterIdle() {
  FighterDisplay::OnEnterIdle();
  isCheckAttack = false;
  isCheckAttackTime = false;
}

// ---- Clip events ----

bool Fighter_Vergil::Held(bool (FighterControl::*key)() const) const {
  // Without a control no key counts as held, and callers fall through to their plain form.
  const FighterControl* control = fighterControl.get();
  return control && (control->*key)();
}

void Fighter_Vergil::Play(const char* label) {
  if (Main_Data) Main_Data->GoToAndPlay(label, 0, true);
}

// The arrow is read when the clip fires the event, not when attack is pressed, so letting go
// afterwards does not change the branch.
void Fighter_Vergil::K2Control() {
  if (Fighter_Ctrler) Fighter_Ctrler->SetAttack(Held(&FighterControl::IsUp) ? "普攻上拉摇杆" : "砍3");
}

void Fighter_Vergil::K4Control() {
  if (Fighter_Ctrler) Fighter_Ctrler->SetAttack(Held(&FighterControl::IsDown) ? "普攻下拉摇杆" : "砍5");
}

// Needs strictly more than one unit; at exactly 1 the attack is left as it was.
void Fighter_Vergil::SetAttackByEnergy(std::string label) {
  if (Fighter_Ctrler && Main_Data && Main_Data->energy() > 1) Fighter_Ctrler->SetAttack(label);
}

// Starts the watch and stores a slash, which a press fires only once EnableCheckAttackTime(1) has
// been called too. Fighter and meter are tested at the press, since either may have changed by
// then; at 0.1 units or less the press is used up without a slash.
void Fighter_Vergil::SetAttackCheckAction() {
  isCheckAttack = true;
  Ref<Fighter_Vergil> self(this);
  checkAction.push_back([self] {
    if (self && self->Main_Data && self->Main_Data->energy() > 0.1f) self->Play("招1普攻次元斩");
  });
}

// Closing drops both flags, so the next watch does not begin already armed; opening leaves
// isCheckAttackTime as it is.
void Fighter_Vergil::EnableCheckAttack(int num) {
  isCheckAttack = num == 1;
  if (num != 1) isCheckAttackTime = false;
}

void Fighter_Vergil::EnableCheckAttackTime(int num) { isCheckAttackTime = num == 1; }

// Spends without asking first: at one unit or less it runs the meter dry and starts the lock.
void Fighter_Vergil::UseSkillEnergy() { UseEnergy(1); }

void Fighter_Vergil::Zhao1DownMove() {
  if (Main_Data) Main_Data->MoveToFloor(0);
}

void Fighter_Vergil::Skill2DownMove() {
  if (Main_Data) Main_Data->ControlingMove(0, 0.5f * Main_Data->speed(), 0.5f);
}

void Fighter_Vergil::SetMovelr() {
  if (Main_Data) taunt_.SetMovelr(*Main_Data);
}

void Fighter_Vergil::SetAllowControl() {
  if (Main_Data) taunt_.SetAllowControl(*Main_Data);
}

}  // namespace rift
