/*
 * Runs a fighter built on parries, skill charges and jumps to his target. Start sets a one-point
 * gauge, gives skill 2 its charges and defines the records from a table, hanging on some of them
 * actions that change the clip, grab the foe or spawn an attacker. Clip events raise the parry
 * stance, OnBeHit turns a blow met in it into a counter and gauge, and Better spends the full
 * gauge on a stronger counter. The ultimate's cut and its later flash step are linked by the
 * AoyiYishan flag.
 */
#include "roster/bleach/fighter_ichigo_xb1.h"

#include <array>
#include <iterator>

#include "control/input/fighter_control.h"
#include "engine/core/ref.h"
#include "engine/core/tween.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/ghost_shadow.h"
#include "roster/bleach/ichigo_xb1_attackers.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Ichigo_xb1, FighterDisplay);

void Fighter_Ichigo_xb1::Register(Type<Fighter_Ichigo_xb1>& type) {
  // Clip events reach the methods by these strings, so the strings have to match the clips even if
  // a method gets another name.
  type.Event("SetDefence", &Fighter_Ichigo_xb1::SetDefence)
      .Event("Bati", &Fighter_Ichigo_xb1::Bati)
      .Event("SetSkill2Move", &Fighter_Ichigo_xb1::SetSkill2Move)
      .Event("DownATK2", &Fighter_Ichigo_xb1::DownATK2)
      .Event("BetterSkillOne", &Fighter_Ichigo_xb1::BetterSkillOne)
      .Event("BetterSkillTwo", &Fighter_Ichigo_xb1::BetterSkillTwo)
      .Event("AddYishan", &Fighter_Ichigo_xb1::AddYishan)
      .Event("Feian", &Fighter_Ichigo_xb1::Feian)
      .Event("TielianyueyaPOS", &Fighter_Ichigo_xb1::TielianyueyaPOS)
      .Event("ShunYi", &Fighter_Ichigo_xb1::ShunYi)
      .Event("ShunYiOnlyX", &Fighter_Ichigo_xb1::ShunYiOnlyX)
      .Event("ShunYiShang", &Fighter_Ichigo_xb1::ShunYiShang)
      .Event("ShunYiFront", &Fighter_Ichigo_xb1::ShunYiFront)
      .Event("ShunYiBack", &Fighter_Ichigo_xb1::ShunYiBack)
      .Event("FangFanShunYi", &Fighter_Ichigo_xb1::FangFanShunYi)
      .Event("FangFanShunYiFront", &Fighter_Ichigo_xb1::FangFanShunYiFront)
      .Event("FangFanShunYiOnlyX", &Fighter_Ichigo_xb1::FangFanShunYiOnlyX)
      .Event("AnTouShunYiFront", &Fighter_Ichigo_xb1::AnTouShunYiFront)
      .Event("AoyiShunYiOnlyX", &Fighter_Ichigo_xb1::AoyiShunYiOnlyX);
}

namespace {

// clang-format off
constexpr std::array kXb1Rows{
  // id                        pow lvl eff rehit    x    y  air x  air y hurt shakeY zoom          sweep  pause  stop
  xb1::Row{"k1",                    140, 1, 22, 0.06f,   6,   0,    6,     6, .55f, 0,    .1f, .025f, false, 0,     0},
  xb1::Row{"k2",                    140, 1, 22, 0.08f,   6,   0,    8,     8, .55f, 0,    .1f, .025f, false, 0,     0},
  xb1::Row{"k3",                    140, 1, 22, 0.06f,   1,   1,   18,    18, .55f, 0,    .1f, .025f, true,  0,     0},
  xb1::Row{"k4",                    250, 1,  0, 0.3f,   14,   1,   14,    12, .55f, 0,    .1f, .025f, true,  0,     0},
  xb1::Row{"k42",                   280, 1, 22, 0.3f,    1,   1,   30,   -40, .55f, 1,    .5f, .025f, true,  .15f,  0},
  xb1::Row{"k5",                    500, 1, 22, 0.3f,    8,   0,    8,  .11f, .55f, 0,    .1f, .025f, true,  0,     .6f},
  xb1::Row{"k2-2",                  160, 1, 22, 0.3f,    8,   0,    4,     4, .3f,  0,    .1f, .025f, false, 0,     0},
  xb1::Row{"k3-2",                  240, 1, 22, 0.3f,    6,   8,    6,     8, .45f, .1f,  .1f, .025f, true,  .06f,  .06f},
  xb1::Row{"k4-1",                  180, 1, 22, 0.3f,    8,   0,    4,     6, .3f,  .02f, .1f, .025f, false, .015f, .015f},
  xb1::Row{"k4-2",                  160, 1, 22, 0.3f,    8,   0,    4,     6, .3f,  .02f, .1f, .025f, false, .015f, .015f},
  xb1::Row{"k4-3",                  300, 1, 22, 0.3f,    1,  14,   14,    18, .3f,  .6f,  .1f, .025f, true,  .06f,  .06f},
  xb1::Row{"k4-4",                  120, 1, 22, 0.08f,   1,   1,    1,     1, .55f, 0,    .1f, .025f, false, 0,     0},
  xb1::Row{"k4-5",                  300, 1, 22, 0.3f,    1,   1,   40,   -45, .55f, 1.2f, .5f, .025f, true,  .2f,   .2f},
  xb1::Row{"k5-1",                  100, 1,  0, 0.3f,    1,  10,    1,    10, .55f, 0,    .1f, .025f, true,  0,     0},
  xb1::Row{"k5-2",                  400, 1,  0, 0.3f,    6,  20,    6,    20, .55f, 0,    .1f, .025f, true,  0,     0},
  xb1::Row{"skill1_1f",             300, 2, 22, 0.3f,    1,   1,   25,    18, 1,    .8f,  .5f, .025f, true,  0,     0},
  xb1::Row{"skill1_1ShengLong",     300, 2, 22, 0.1f,    1,   1,   10,     5, .55f, .2f,  .5f, .025f, true,  0,     0},
  xb1::Row{"skill2_toAtk",          350, 1, 22, 0.06f,   6,   0,    6,     6, .55f, 0,    .1f, .025f, true,  .1f,   0},
  xb1::Row{"skill2_Hold",           200, 2, 22, 0.3f,    0,   0,    0,     1, 1,    .8f,  .5f, .025f, true,  0,     0},
  xb1::Row{"skill2_HoldNext",       160, 2, 22, 0.1f,    0,   6,    0,     6, .55f, .02f, .1f, .025f, true,  .02f,  0},
  xb1::Row{"skill2_HoldEnd",        200, 2, 22, 0.3f,    5,  20,    5,    15, .55f, .5f,  .5f, .025f, true,  .02f,  0},
  xb1::Row{"skill2_HoldSecond",     450, 2, 22, 0.3f,   10,  30,   10,    30, .55f, .6f,  .8f, .025f, true,  .16f,  0},
  xb1::Row{"skill3_Normal",         800, 2, 10, 999,   200,  30,  200,    30, 1,    .6f,  .8f, .025f, true,  0,     0},
  xb1::Row{"skill3_AntiSkill2",     250, 2, 10, 999,   100,   5,  100,  .11f, 1,    .4f,  .8f, .025f, true,  0,     0},
  xb1::Row{"skill3_AntiSkill2Zhuan", 40, 2, 22, 0.005f,  0,   4,    0,     3, .55f, 0,    .1f, .025f, true,  .03f,  .1f},
  xb1::Row{"skill3_AntiSkill2Final",1000,2, 22, 100,    10,  18,   10,    18, .55f, 0,    .1f, .025f, true,  .1f,   .5f},
  xb1::Row{"skill3_AntiSkill1BT",   300, 2, 10, 0.3f,    0,   0,    0,     0, 1,    .8f,  .5f, .025f, true,  0,     0},
  xb1::Row{"AntouZhua",             300, 2,  0, 0.3f,    0,   0,    0,     0, 1,    .8f,  .5f, .025f, true,  0,     0},
  xb1::Row{"skill3_AntiSkill2BTAtk",200, 2, 22, 0.3f,   80,  10,   80,    10, 1,    1.4f, .5f, .025f, true,  .25f,  .25f},
  xb1::Row{"AoyiLuan",              120, 3, 22, 0.12f,   6,   0, .11f,     8, 2,    .1f,  .2f, .025f, true,  .03f,  .1f, 1, 4},
  xb1::Row{"AoyiYishan",            400, 3, 22, 0.3f,    1,   0,    0,     8, .55f, .5f,  .4f, .025f, true,  0,     .2f},
  xb1::Row{"skill1_1fzha",          300, 1, 22, 0.3f,    0,   0,    0,   -10, 1,    .8f,  .5f, .025f, true,  0,     0},
};
// clang-format on

const xb1::Row& Xb1RowOf(std::string_view id) {
  // The table is constexpr with static lifetime, so the returned reference stays valid after the
  // call.
  for (const xb1::Row& r : kXb1Rows)
    if (id == r.id) return r;
  // An id without a row gets the first one, k1's, with its 140 power. A misspelt id therefore
  // raises no error here, and ids must match the table exactly.
  return kXb1Rows.front();
}

// Held takes a plain function pointer, so the member call is wrapped in a free function.
bool DownHeld(const FighterControl& c) { return c.IsDown(); }

}  // namespace

void Fighter_Ichigo_xb1::Start() {
  if (!Main_Data) return;
  Main_Data->SetEnergyMax(1);
  if (FighterMainCtrler* ctrl = Main_Ctrler())
    if (FighterSkill* skill2 = ctrl->Action.skill2.get()) {
      // The charges do not gate the skill: he spends them himself, and the round clock brings them back.
      skill2->energyMax = kSkill2Charges;
      // The maximum and the refill time are in place before the charges are filled, so the fill
      // already meets the new limit.
      skill2->SetEnergyTime(kSkill2ChargeTime);
      skill2->SetEnergy(kSkill2Charges);
      skill2->isUseRequireEnergy = false;
    }
  DefineRecords();
  hits().EnableAllBoxCollider(false);
}

// The records fall into three kinds: blows read from the table, pushes and pulls built from the
// arguments below. Actions on a hit are added to a record after hit() has defined it, and that
// order should be kept.
void Fighter_Ichigo_xb1::DefineRecords() {
  HitModel& m = hits();
  Ref<Fighter_Ichigo_xb1> self(this);
  // The id serves as both the table key and the record's name, so a new blow needs its row first.
  auto hit = [&m](const char* id) { return m.DefineHitVO(xb1::FromRow(Xb1RowOf(id))); };
  // Pushes differ only in speed and sweep; level 1, no vertical speed and breakArmor -1 hold for
  // all of them.
  auto push = [&m](const char* id, float speedX, bool sweep) {
    roster::DefinePush(m, id, [=](RepelVODef& d) {
      d.attackLevel = 1;
      d.speedX = speedX;
      d.speedY = 0;
      d.breakArmor = -1;
      d.isSweep = sweep;
      d.isJustHitHurting = false;
    });
  };
  // pullsY decides whether the foe is also drawn in height. skill1_1ShengXi passes false with
  // speedY 0, so it draws him along x and leaves his height alone.
  auto pull = [&m](const char* id, int level, float range, float speedX, float speedY, bool pullsY, bool hurtOnly) {
    roster::DefinePull(m, id, [=](AttractVODef& d) {
      d.attackLevel = level;
      d.hitZRange = range;
      d.speedX = speedX;
      d.speedY = speedY;
      d.speedZ = 0;
      d.breakArmor = -1;
      d.isSweep = true;
      d.isAttactY = pullsY;
      d.isJustHitHurting = hurtOnly;
    });
  };
  // The action is a plain function pointer, so a lambda passed here must capture nothing; it gets
  // the script and the foe as arguments. The wrapper tests both before it calls.
  auto onHit = [&m, self](const char* id, void (*action)(Fighter_Ichigo_xb1&, FighterMain&)) {
    m.AddHitFightersAction(
        id,
        [self, action](FighterMain* f) {
          if (self && f) action(*self, *f);
        },
        true, false);
  };
  // A foe slammed down bounces off the floor into the bounce's burst.
  auto bounceOnLanding = [](Fighter_Ichigo_xb1& me, FighterMain& f) {
    // The landing comes some time after the hit, when the references me and f may no longer be
    // valid, so the floor action keeps Refs and tests them again.
    Ref<Fighter_Ichigo_xb1> script(&me);
    Ref<FighterMain> foe(&f);
    f.AddTouchFloorActionEvent([script, foe] {
      if (!script || !foe) return;
      // The burst is placed on the foe with zero offsets, at the spot where he is when he touches
      // the floor.
      if (FighterAttacker* bounce = script->Spawn(kTandi)) bounce->MoveToTarget(foe.get(), 0.0f, 0.0f, 0.0f, true, 0);
    });
  };
  auto spawnPunch = [](Fighter_Ichigo_xb1& me, FighterMain&) { me.Spawn(kPunch); };
  auto spawnFlicker = [](Fighter_Ichigo_xb1& me, FighterMain&) { me.Spawn(kFf2atkFX); };

  // The basic chain, and the low branch that pressing down during the second cut takes.
  hit("k1");
  hit("k2");
  hit("k3");
  hit("k4");
  onHit("k4", spawnPunch);
  hit("k42");
  // In the air k42 drives the foe down with y -40, and it is that fall that ends in the bounce.
  // k4-5 works alike with -45.
  onHit("k42", bounceOnLanding);
  hit("k5");
  push("k2t", 0.8f, false);
  push("k4t", 0.8f, false);
  // The last argument limits the pull to a foe already being hurt, so it keeps a combo together
  // but does not start one.
  pull("k4x", 1, 1.6f, 1, 1, true, true);
  push("k5t", 0.6f, false);
  hit("k2-2");
  hit("k3-2");
  hit("k4-1");
  hit("k4-2");
  hit("k4-3");
  push("k2-2t", 0.6f, false);
  hit("k4-4");
  pull("k4-4x", 1, 1.6f, 1, 1, true, true);
  hit("k4-5");
  onHit("k4-5", bounceOnLanding);
  hit("k5-1");
  onHit("k5-1", spawnPunch);
  pull("k5-1x", 1, 1.6f, 2, 1, true, true);
  hit("k5-2");
  onHit("k5-2", spawnFlicker);

  // Skill 1: the rising dash; with down held it turns into the pinning cut instead of the uppercut.
  hit("skill1_1f");
  // Down is read at the moment the dash connects, not when the skill starts, so the choice stays
  // open until contact. A dash that misses takes neither branch.
  onHit("skill1_1f", [](Fighter_Ichigo_xb1& me, FighterMain&) {
    if (me.Fighter_Ctrler) me.Fighter_Ctrler->GoFrame(me.Held(&DownHeld) ? "招1_1废案" : "招1_1");
  });
  push("skill1_1ft", 3, true);
  hit("skill1_1ShengLong");
  pull("skill1_1ShengXi", 2, 1.6f, 1, 0, false, false);

  // Skill 2: the dash that strikes, the hold and its cuts.
  hit("skill2_toAtk");
  push("skill2_toAtkT", 0.6f, true);
  hit("skill2_Hold");
  // The second part is entered only by this hit. The row has no push on the ground, which keeps a
  // standing foe in place for the cuts that follow.
  onHit("skill2_Hold", [](Fighter_Ichigo_xb1& me, FighterMain&) {
    if (me.Fighter_Ctrler) me.Fighter_Ctrler->GoFrame("招2第二段");
  });
  hit("skill2_HoldNext");
  hit("skill2_HoldEnd");
  hit("skill2_HoldSecond");
  onHit("skill2_HoldSecond", [](Fighter_Ichigo_xb1&, FighterMain&) {
    if (EffectCtrl* effects = EffectCtrl::I()) effects->SetScreenInvert(0.2f, 0.2f);
  });

  // The special move's strike and the counters a parry opens.
  hit("skill3_Normal");
  onHit("skill3_Normal", [](Fighter_Ichigo_xb1& me, FighterMain&) { me.Spawn(kTq); });
  // The rehit column sets the gap between strikes on the same foe: 999 here amounts to a single
  // blow, while skill3_AntiSkill2Zhuan with 0.005 strikes again almost at once.
  hit("skill3_AntiSkill2");
  onHit("skill3_AntiSkill2", [](Fighter_Ichigo_xb1& me, FighterMain&) { me.Spawn(kAntiXuShan); });
  hit("skill3_AntiSkill2Zhuan");
  hit("skill3_AntiSkill2Final");
  hit("skill3_AntiSkill1BT");
  onHit("skill3_AntiSkill1BT", [](Fighter_Ichigo_xb1& me, FighterMain& f) {
    if (me.Fighter_Ctrler) me.Fighter_Ctrler->GoFrame("防反滑一技能强化二段");
    // The hold is given 1.9 seconds, so the second part of the clip has to do its work within that
    // time. A change to the clip's length calls for a change here.
    f.SetGrab(1.9f, 2, 20, 1.25f, true);
  });
  pull("skill3_AntiSkill1BTXi", 1, 1.6f, 100, 10, true, false);
  hit("AntouZhua");
  onHit("AntouZhua", [](Fighter_Ichigo_xb1& me, FighterMain& f) {
    if (me.Fighter_Ctrler) me.Fighter_Ctrler->GoFrame("按头二段");
    // Held longer than by the skill 1 counter, 2.4 seconds against 1.9, to cover this clip's own
    // second part.
    f.SetGrab(2.4f, 1, 20, 1.25f, true);
    me.Spawn(kFf2atkFX);
  });
  pull("AntouZhuaXi", 1, 1.6f, 10, 10, true, true);
  hit("skill3_AntiSkill2BTAtk");

  // The ultimate: the flurry that draws the foe in, and the one cut that holds him for the flash step.
  hit("AoyiLuan");
  // The range in depth is 4.2 where the other pulls defined here use 1.6, so the flurry also
  // gathers a foe standing well off his line.
  pull("AoyiLuanXi", 1, 4.2f, 0.5f, 0.5f, true, true);
  hit("AoyiYishan");
  onHit("AoyiYishan", [](Fighter_Ichigo_xb1& me, FighterMain& f) {
    f.SetGrab(2.82f, 2, 40, 1.25f, true);
    // Remembers that the cut has landed; AoyiShunYiOnlyX reads the flag later in the clip and
    // clears it.
    me.AoyiYishan = true;
  });
}

// ---- Hooks ----

bool Fighter_Ichigo_xb1::OnBeHit(HitVO* hitvo) {
  // The base handles the hit first, and its answer is what this method returns on every path.
  bool result = FighterDisplay::OnBeHit(hitvo);
  if (!Main_Data || !Fighter_Ctrler) return result;
  FighterEffectCtrl* fx = Fighter_Ctrler->Effect_Ctrl.get();
  if (is_defence) {
    if (FighterAudioCtrl* audio = Fighter_Ctrler->Audio_Ctrl.get())
      audio->PlayRandomSound({std::begin(kParrySounds), std::end(kParrySounds)});
    if (fx) {
      fx->ScreenShake(0.3f, 0, 0.4f);
      // Where the blow met him an after-image swells and fades over him.
      if (GhostShadowObject* ghost = fx->GhostShadow(0.5f)) {
        // The growth to 1.25 times the size takes the same half second that the after-image is
        // given, so it swells until it is gone.
        Tween::Scale(&ghost->object(), ghost->object().localScale * 1.25f, 0.5f);
        ghost->FollowSortingOrder(5);
      }
    }
    // Counts down to the bonus below; only parried hits lower it.
    GedangTimes -= 1;
    Fighter_Ctrler->GoFrame("防反成功");
    Spawn(kPunch);
    // The move starts the slide and the damping after it brings him to rest.
    Fighter_Ctrler->MoveX(-10);
    Fighter_Ctrler->DampX(2);
    Main_Data->SetEnergy(Main_Data->energy() + kParryEnergy);
  }
  // The parry that uses up the count lands here in the same call. The bonus of 1 equals the
  // gauge's maximum, so it fills the gauge from empty, and the count starts over.
  if (GedangTimes <= 0) {
    Main_Data->SetEnergy(Main_Data->energy() + 1);
    GedangTimes = kParriesForBonus;
    if (FighterAudioCtrl* audio = Fighter_Ctrler->Audio_Ctrl.get()) audio->PlaySound(kGaugeFullSound);
  }
  // Tested after both gains, so it sees a gauge filled by the parry's own share as well as one
  // filled by the bonus.
  if (Main_Data->energy() == 1 && fx) fx->AddEffecter(kGaugeFullEffect);
  // The hit goes on: a parry turns the blow into a counter but does not stop it.
  return result;
}

void Fighter_Ichigo_xb1::OnUsedSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUsedSkill(skill, currentAction);
  if (!skill || skill->id != "skill2") return;
  // The skill can be used with no charges left, since Start lifts that requirement, so the count
  // is held at 0 instead of falling to -1.
  skill->SetEnergy(std::max(0, skill->energy() - 1));
  // Going from 2 charges to 1 starts no cooldown here; going from 1 to 0 does, and so does a use
  // at 0.
  if (skill->energy() == 0) skill->SetCD(kSkill2EmptyCD);
}

void Fighter_Ichigo_xb1::OnEnterIdle() {
  FighterDisplay::OnEnterIdle();
  // Drops the stance even if its clip was cut short before it could call SetDefence with 0;
  // otherwise he would go on parrying while idle.
  is_defence = false;
}

// ---- Clip events ----

void Fighter_Ichigo_xb1::SetDefence(int on) { is_defence = on == 1; }

void Fighter_Ichigo_xb1::Bati() {
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetArmor(4, true);
}

// Without a control the key counts as not held, so callers fall back to their plain branch.
bool Fighter_Ichigo_xb1::Held(bool (*key)(const FighterControl&)) const {
  FighterControl* control = Main_Data ? Main_Data->GetFighterControl() : nullptr;
  return control && key(*control);
}

// Each key has its own test, so left and up together give two moves, -10 along x and 1.5 in depth.
// With no key held he stays where he is.
void Fighter_Ichigo_xb1::SetSkill2Move() {
  FighterControl* control = Main_Data ? Main_Data->GetFighterControl() : nullptr;
  if (!control) return;
  // In the stage's own axes, whichever way he faces.
  if (control->IsLeft()) Main_Data->MoveOnce(-10, 0, 0, false);
  if (control->IsRight()) Main_Data->MoveOnce(10, 0, 0, false);
  if (control->IsUp()) Main_Data->MoveOnce(0, 0, 1.5f, false);
  if (control->IsDown()) Main_Data->MoveOnce(0, 0, -1.5f, false);
}

// The key is read on the frame of this event, so down has to be held at that moment; otherwise the
// chain goes on as it was.
void Fighter_Ichigo_xb1::DownATK2() {
  if (Held(&DownHeld) && Fighter_Ctrler) Fighter_Ctrler->GoFrame("砍2-2");
}

// Both stronger counters draw on the same gauge, so one use rules out the other until it is full
// again. Below 1 nothing is spent and the current clip carries on.
void Fighter_Ichigo_xb1::Better(const char* label) {
  if (!Main_Data || Main_Data->energy() < 1 || !Fighter_Ctrler) return;
  Main_Data->SetEnergy(0);
  // The count towards the bonus starts anew, so parries made before this counter do not help to
  // refill the gauge.
  GedangTimes = kParriesForBonus;
  Fighter_Ctrler->GoFrame(label);
}

void Fighter_Ichigo_xb1::BetterSkillOne() { Better("防反滑一技能强化"); }

void Fighter_Ichigo_xb1::BetterSkillTwo() { Better("防反滑二技能强化"); }

// The result may be null, so callers that place the piece test it first; those that only want it
// to appear ignore it.
FighterAttacker* Fighter_Ichigo_xb1::Spawn(int piece) {
  return Fighter_Ctrler ? Fighter_Ctrler->AddAttacker(piece) : nullptr;
}

void Fighter_Ichigo_xb1::AddYishan() {
  // The extra cut and its sound belong to a k5 that has hit; after a miss the event does nothing.
  if (!hits().JustHit("k5", false)) return;
  if (FighterAttacker* cut = Spawn(kYishan))
    if (FighterAttackerMainCtrler* ctrl = cut->Main_Ctrler()) ctrl->MoveToTarget(0.0f, 0.0f, 0.0f, true);
  if (Fighter_Ctrler && Fighter_Ctrler->Audio_Ctrl) Fighter_Ctrler->Audio_Ctrl->PlaySound(kYishanSound);
}

void Fighter_Ichigo_xb1::Feian() {
  // Defined once: a second pass would add a second grab to the same record.
  if (feianDefined_) return;
  // The flag belongs to the fighter and is not cleared here, so later passes of the clip event
  // return at once.
  feianDefined_ = true;
  HitModel& m = hits();
  // Looked up in the same table as the rest. The row gives a standing foe no push and an airborne
  // one y -10, which brings him down for the grab.
  m.DefineHitVO(xb1::FromRow(Xb1RowOf("skill1_1fzha")));
  m.AddHitFightersAction(
      "skill1_1fzha", [](FighterMain* f) { f->SetGrab(2, 2, 0.11f, 1.25f, true); }, true, false);
  roster::DefinePull(m, "skill1_1xi", [](AttractVODef& d) {
    d.attackLevel = 1;
    d.speedX = 1;
    d.speedY = 0;
    d.breakArmor = -1;
    d.isSweep = true;
    d.isAttactY = false;
    d.isJustHitHurting = false;
  });
}

void Fighter_Ichigo_xb1::TielianyueyaPOS() {
  // The last argument is true where SetSkill2Move passes false for the stage's axes, so the 3.8
  // follows his facing.
  if (FighterAttacker* wave = Spawn(kTieLianYueYa)) wave->MoveOnce(3.8f, 0, 0, true);
}

// The numbers are an offset from the target, not a place on the stage: x along the line between
// them, y in height, z in depth. Without a controller he stays put.
void Fighter_Ichigo_xb1::Teleport(float x, float y, float z) {
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->MoveToTarget(x, y, z, true);
}

// Clip events name a method and pass no offsets, so each distance has a method of its own. The
// -0.15 sets him slightly beside the target in depth.
void Fighter_Ichigo_xb1::ShunYi() { Teleport(0, 0, -0.15f); }
void Fighter_Ichigo_xb1::ShunYiOnlyX() { Teleport(0, 0, -0.15f); }
// Puts him 1.5 above the target, with no shift along x or in depth.
void Fighter_Ichigo_xb1::ShunYiShang() { Teleport(0, 1.5f, 0); }
void Fighter_Ichigo_xb1::ShunYiFront() { Teleport(3.5f, 0, 0); }
// The x of -3.5 mirrors ShunYiFront's 3.5, which puts him the same distance off on the other side.
void Fighter_Ichigo_xb1::ShunYiBack() { Teleport(-3.5f, -10, 0); }
void Fighter_Ichigo_xb1::FangFanShunYi() { Teleport(20, 5, -0.15f); }
void Fighter_Ichigo_xb1::FangFanShunYiFront() { Teleport(2, 0, -0.15f); }
void Fighter_Ichigo_xb1::FangFanShunYiOnlyX() { Teleport(0, -20, 0); }
void Fighter_Ichigo_xb1::AnTouShunYiFront() { Teleport(3.5f, -4, 0); }

void Fighter_Ichigo_xb1::AoyiShunYiOnlyX() {
  // If the cut has missed, the flag is unset and he stays where he is, so the flash step follows
  // only a foe who is held.
  if (!AoyiYishan) return;
  Teleport(0, 0, 0);
  // Cleared once used, so the next ultimate has to land its own cut before he can step again.
  AoyiYishan = false;
}

}  // namespace rift
