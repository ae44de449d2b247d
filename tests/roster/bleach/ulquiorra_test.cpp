// 乌尔奇奥拉 from his real template: his record table in its order, the guard of his skills (its count taken
// twice for a guarded hit, the counter it arms, the armour it leaves), the guard frame and its pursuit, his
// meter filled by his clips up to the defend window, sub-skill 1 and the powered state, and the ultimate's
// staging giving back the round clock, the music and the fighters when it is removed before its clip has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/media/audio_source.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "match/effects/effect_ctrl.h"
#include "match/fight_run_data.h"
#include "match/sound/sound_ctrl.h"
#include "match/team_vo.h"
#include "roster/bleach/fighter_ulquiorra.h"
#include "roster/bleach/ulquiorra_attackers.h"
#include "roster/role_duel.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

constexpr const char* kUlquiorra = "Roles/Ulquiorra/Ulquiorra";
constexpr int kAoyiSceneEntry = 5;

using Block = Fighter_Ulquiorra::BlockState;

struct UlquiorraDuel : test::RoleDuel {
  // Both lead their sides, so that each finds the other as his target.
  explicit UlquiorraDuel(float distance, float qi = 0) : RoleDuel(kUlquiorra, distance, qi) {
    if (!role) return;
    arena.game->GetTeam("P1")->SetLeader(fighter);
    arena.game->GetTeam("P2")->SetLeader(foe);
  }

  Fighter_Ulquiorra* script() const { return dynamic_cast<Fighter_Ulquiorra*>(fighter->GetFighterDisplay()); }
  FighterMainCtrler* ctrl() const { return fighter->Main_Ctrler(); }
  // The foe's chain opener, a level-1 blow that the guard can take, struck on him.
  void StruckBy(const char* record = "k1") {
    HitVO* blow = foe->hitModel->GetHitVO(record);
    ASSERT_NE(blow, nullptr);
    ctrl()->BeHit(blow);
  }
};

TEST(Ulquiorra, HisRecordsStandInTheOrderOfHisTable) {
  UlquiorraDuel d(20);
  ASSERT_TRUE(d.role);
  const std::vector<std::string> want{
      "k1",       "k2",         "k2pd",  "k3",      "k31",   "k311",  "k32",      "k33",      "k4",     "k41",
      "k5",       "k5pd",       "k51",   "k51-zh1", "k52",   "k53",   "k53pd",    "k6",       "k6pd",   "k61pd",
      "k61",      "k63",        "k7pd",  "k7",      "k71",   "k71pd", "zh1",      "zh11",     "zh13",   "zh14",
      "zh15pd",   "zh16pd",     "kzh14", "kzh14pd", "zh20",  "zh21",  "qhkzh2pd", "qhzh21pd", "qhzh20", "qhzh21",
      "add-zh21", "add-qhzh21", "zh22",  "bs1",     "bs11",  "bs2",   "bs2pd",    "bs3pd",    "bs3",    "bs31",
      "bs4",      "bs5pd",      "bsHit", "kbs1",    "zh401", "zh402", "zh31",     "zh32"};
  EXPECT_EQ(test::RecordIds(d.fighter->hitModel->hitList), want);
  // clang-format off
  test::ExpectHitRows(*d.fighter->hitModel, {
      {.id = "k1", .power = 100, .level = 1, .hitX = 10, .hitY = 0, .airY = 7, .hurt = 0.65f, .zoom = 0.05f, .sweep = false},
      {.id = "k33", .power = 300, .airX = 25, .airY = 15, .stop = 0.25f},
      {.id = "bs11", .power = 100, .level = 3, .hitX = -35, .hurt = 1.2f},
      {.id = "zh402", .power = 400, .level = 3, .breakArmor = 4, .hitX = 60, .zRange = 2},
      {.id = "add-qhzh21", .power = 800, .level = 4},
      {.id = "k7pd", .power = 0, .zRange = 2, .hurt = 0, .sweep = true},
      {.id = "qhzh21pd", .power = 0, .sweep = false},
  });
  // clang-format on
}

// A skill's guard: the core takes one from the count for a guarded blow and the guard a second, so the base
// count of two takes one blow; a powered special move (two, one for being powered, one for the special move)
// takes two. Each guarded blow arms the skill's counter; the last leaves armour, more for the special move.
TEST(UlquiorraGuard, ASkillsGuardPaysTwiceForEachBlowArmsItsCounterAndLeavesArmour) {
  struct Case {
    const char* name;
    bool powered;
    void (FighterMainCtrler::*key)();
    int count;
    std::vector<int> countsAfterBlows;
    int armour;
    const char* counter;
  };
  for (const Case& c : {
           Case{"skill 1", false, &FighterMainCtrler::Skill1Control, 2, {0}, 1, "招1-格挡"},
           Case{"skill 2 powered", true, &FighterMainCtrler::Skill2Control, 3, {1, 0}, 1, "招2-格挡"},
           Case{"the special move powered", true, &FighterMainCtrler::Skill3Control, 4, {2, 0}, 2, "必杀-格挡"},
       }) {
    SCOPED_TRACE(c.name);
    UlquiorraDuel d(6, 300);
    ASSERT_TRUE(d.role);
    Fighter_Ulquiorra* s = d.script();
    ASSERT_NE(s, nullptr);
    s->isPower = c.powered;
    (d.ctrl()->*c.key)();
    d.Step();
    EXPECT_EQ(s->blockState, Block::Normal);
    EXPECT_EQ(d.fighter->blockTime(), c.count);
    FighterSkill* slot = c.key == &FighterMainCtrler::Skill1Control   ? d.ctrl()->Action.skill1.get()
                         : c.key == &FighterMainCtrler::Skill2Control ? d.ctrl()->Action.skill2.get()
                                                                      : d.ctrl()->Action.skill3.get();
    for (size_t blow = 0; blow < c.countsAfterBlows.size(); ++blow) {
      d.StruckBy();
      EXPECT_EQ(d.fighter->blockTime(), c.countsAfterBlows[blow]) << "after blow " << blow + 1;
      EXPECT_FALSE(d.fighter->IsHurting()) << "after blow " << blow + 1;
      EXPECT_EQ(slot->limitedLabel, c.counter);
    }
    EXPECT_EQ(s->blockState, Block::None);
    EXPECT_EQ(d.fighter->baseArmor(), c.armour);
  }
}

TEST(UlquiorraGuard, ABlowTheGuardCannotTakeOrOneDuringTheChainEndsIt) {
  {
    SCOPED_TRACE("a blow that breaks armour 4 during skill 1");
    UlquiorraDuel d(3);
    ASSERT_TRUE(d.role);
    d.ctrl()->Skill1Control();
    d.Step();
    d.StruckBy("zh402");
    EXPECT_TRUE(d.fighter->IsHurting());
    EXPECT_EQ(d.script()->blockState, Block::None);
    EXPECT_EQ(d.fighter->blockTime(), 0);
  }
  {
    SCOPED_TRACE("a blow guarded during the chain");
    UlquiorraDuel d(6);
    ASSERT_TRUE(d.role);
    d.script()->EnableBlock("skill1");
    d.ctrl()->AttackControl();
    d.Step();
    ASSERT_EQ(d.fighter->actionState(), 10);
    d.StruckBy();
    EXPECT_EQ(d.script()->blockState, Block::None);
    EXPECT_EQ(d.fighter->blockTime(), 0);
  }
}

// The guard frame takes up to ten blows at the core's one each, and arms the skill's pursuit on attack.
TEST(UlquiorraGuard, TheGuardFrameTakesItsBlowsOneEachAndArmsThePursuit) {
  UlquiorraDuel d(6);
  ASSERT_TRUE(d.role);
  Fighter_Ulquiorra* s = d.script();
  d.ctrl()->Skill2Control();
  d.Step();
  s->SetDefence(1);
  EXPECT_EQ(s->blockState, Block::DefendFrame);
  EXPECT_EQ(d.fighter->blockTime(), Fighter_Ulquiorra::InfiniteBlockCount);
  d.StruckBy();
  EXPECT_EQ(d.fighter->blockTime(), Fighter_Ulquiorra::InfiniteBlockCount - 1);
  EXPECT_EQ(d.fighter->animator()->currentLabel(), "防御成功");
  EXPECT_EQ(d.ctrl()->Action.attack->label, "招2-追击");
  EXPECT_FALSE(d.fighter->IsHurting());
  // A skill's own guard-end leaves the guard frame alone; its end by value 0 takes it away.
  s->EndSkillBlock();
  EXPECT_EQ(s->blockState, Block::DefendFrame);
  s->SetDefence(0);
  EXPECT_EQ(s->blockState, Block::None);
  EXPECT_EQ(d.fighter->blockTime(), 0);
}

TEST(UlquiorraGuard, TheTimedGuardTakesThreeQuartersOffOnceHoweverOftenItStarts) {
  UlquiorraDuel d(20);
  ASSERT_TRUE(d.role);
  Fighter_Ulquiorra* s = d.script();
  const float before = d.fighter->defenseMultiplier();
  s->StartDefenseTime();
  s->StartDefenseTime();
  EXPECT_FLOAT_EQ(d.fighter->defenseMultiplier(), before - Fighter_Ulquiorra::defenceValue);
  d.Run(2.2f);
  EXPECT_FLOAT_EQ(d.fighter->defenseMultiplier(), before);
  s->StartDefenseTime();
  s->OnEnterIdle();
  EXPECT_FLOAT_EQ(d.fighter->defenseMultiplier(), before);
}

// His meter fills only from his clips: a skill that lands at an empty meter opens no defend window and fills it
// a little; the next skill opens the window; skills fill it until sub-skill 1 is ready; his release spends it,
// powers him for good, and from then on a skill opens the window with the meter empty.
TEST(UlquiorraMeter, HisClipsFillItToTheDefendWindowSubSkill1AndThePoweredState) {
  UlquiorraDuel d(2.5f, 300);
  ASSERT_TRUE(d.role);
  Fighter_Ulquiorra* s = d.script();
  FighterMainCtrler* c = d.ctrl();
  FighterSkill* sub = c->Action.subSkill1.get();
  EXPECT_FLOAT_EQ(d.fighter->energy(), 0);
  EXPECT_EQ(d.fighter->energyMax(), 4);
  EXPECT_FALSE(sub->isEnable());

  auto use = [&](void (FighterMainCtrler::*key)()) {
    for (FighterSkill* slot : {c->Action.skill1.get(), c->Action.skill2.get(), c->Action.skill3.get()}) slot->ClearCD();
    d.fighter->AddQi(300);
    d.foe->SetPos(d.fighter->x() + 2.5f * static_cast<float>(d.fighter->direct()), 0, 0);
    (c->*key)();
    d.Step();
    const bool window = s->isSkillWindowOpen;
    // The special move ends high over the foe: he is ready again once he has landed.
    EXPECT_TRUE(d.RunUntil(4, [&] { return d.fighter->IsIdle() && d.fighter->y() <= 0; }));
    d.Run(0.3f);
    return window;
  };
  EXPECT_FALSE(use(&FighterMainCtrler::Skill1Control)) << "no window at an empty meter";
  const float afterOne = d.fighter->energy();
  EXPECT_GT(afterOne, 0);
  EXPECT_TRUE(use(&FighterMainCtrler::Skill2Control)) << "a window with meter";
  // The window closed with the skill's end, and left him every action.
  EXPECT_FALSE(s->isSkillWindowOpen);
  c->AttackControl();
  EXPECT_EQ(d.fighter->animator()->currentLabel(), "砍1");
  EXPECT_TRUE(d.RunUntil(2, [&] { return d.fighter->IsIdle(); }));
  int skills = 2;
  for (; d.fighter->energy() < 4 && skills < 16; ++skills)
    use(skills % 3 == 0   ? &FighterMainCtrler::Skill3Control
        : skills % 3 == 1 ? &FighterMainCtrler::Skill1Control
                          : &FighterMainCtrler::Skill2Control);
  EXPECT_FLOAT_EQ(d.fighter->energy(), 4) << "after " << skills << " skills";
  EXPECT_TRUE(sub->isEnable());

  c->SubSkill1Control();
  d.Step();
  EXPECT_TRUE(s->isPower);
  EXPECT_FLOAT_EQ(d.fighter->energy(), 0);
  EXPECT_FALSE(sub->isEnable());
  EXPECT_TRUE(d.RunUntil(3, [&] { return d.fighter->IsIdle(); }));
  EXPECT_TRUE(use(&FighterMainCtrler::Skill1Control)) << "powered, a window at an empty meter";
}

// The ultimate's staging stops the round clock, turns the music down and stands the other fighters still for
// its scene. Taken off the field before its clip has given them back, it gives them back itself; a round that is
// over by then keeps its clock stopped, but not its fighters nor its music.
TEST(UlquiorraAoyiScene, RemovedEarlyItGivesBackTheClockTheMusicAndTheStillFighters) {
  for (const bool fighting : {true, false}) {
    SCOPED_TRACE(fighting ? "the match goes on" : "the round is over");
    UlquiorraDuel d(4);
    ASSERT_TRUE(d.role);
    auto effects = Resources::Load<Template>("Prefabs/Effects/FightEffects");
    ASSERT_TRUE(effects);
    effects->Instantiate();
    FighterMain* bystander = d.arena.Place(*d.role->root, "P2");
    bystander->SetPos(-8, 0, 0);
    d.Step();
    SoundCtrl* sound = SoundCtrl::I();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->bgmAudio);
    const float music = sound->bgmAudio->volume;

    FighterAttacker* scene = d.fighter->GetCtrler()->AddAttacker(kAoyiSceneEntry);
    ASSERT_NE(scene, nullptr);
    auto* script = dynamic_cast<Attacker_Ulquiorra_AoyiScene1*>(scene->GetCtrler()->GetFighterAttackerDisplay());
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(d.RunUntil(1, [&] { return script->pausedFighters(); }));
    EXPECT_FALSE(d.arena.run().isRenderTime);
    EXPECT_LT(sound->bgmAudio->volume, music);
    EXPECT_TRUE(bystander->isPauseFighter);
    EXPECT_FALSE(d.fighter->isPauseFighter);

    if (!fighting) d.arena.run().SetRunState(FightRunData::kEnd, "测试");
    d.arena.rt.Destroy(&scene->object());
    d.Step();
    EXPECT_EQ(d.arena.run().isRenderTime, fighting);
    EXPECT_FLOAT_EQ(sound->bgmAudio->volume, music);
    EXPECT_FALSE(bystander->isPauseFighter);
  }
}

// Played out whole, its clip gives back what it took and the object has nothing left to give.
TEST(UlquiorraAoyiScene, PlayedOutItsClipGivesBackWhatItTook) {
  UlquiorraDuel d(4);
  ASSERT_TRUE(d.role);
  FighterAttacker* scene = d.fighter->GetCtrler()->AddAttacker(kAoyiSceneEntry);
  ASSERT_NE(scene, nullptr);
  auto* script = dynamic_cast<Attacker_Ulquiorra_AoyiScene1*>(scene->GetCtrler()->GetFighterAttackerDisplay());
  ASSERT_NE(script, nullptr);
  ASSERT_TRUE(d.RunUntil(1, [&] { return script->stoppedClock(); }));
  EXPECT_TRUE(d.RunUntil(2, [&] { return !script->stoppedClock(); }));
  EXPECT_TRUE(d.arena.run().isRenderTime);
  EXPECT_FALSE(script->dimmedMusic());
  EXPECT_FALSE(script->pausedFighters());
  EXPECT_TRUE(d.Landed("AoyiScene1/get"));
  EXPECT_TRUE(d.Landed("AoyiScene1/k2"));
}

}  // namespace
}  // namespace rift

namespace rift {
namespace {

// The states that the move list does not bring about: the counters and pursuits (a blow taken on his guard), the
// powered hand, and the moves that land when the list plays them alone but not in its order (the air kick, the
// charged heel, the hand through the chest, the special move's later cuts); and the air forms of his skills and
// the missed ultimate besides. Each is played straight onto a foe where it reaches him, and must land every blow
// it and its objects deal.
TEST(Ulquiorra, EveryFollowUpLandsItsBlows) {
  struct Case {
    const char* label;
    float distance, height;
    std::vector<std::string> lands;
  };
  for (const Case& c : {
           Case{"砍5-上", 1.6f, 0, {"Ulquiorra/k5", "Ulquiorra/k51"}},
           Case{"砍5-强化", 1.6f, 0, {"Ulquiorra/k51-zh1"}},
           Case{"招1-格挡", 3, 0, {"Ulquiorra/zh14"}},
           Case{"招2-格挡", 2, 0, {"Ulquiorra/zh22"}},
           Case{"跳招1", 1.4f, 2.5f, {"Ulquiorra/kzh14"}},
           Case{"跳招1-1-踢", 2.5f, 2.5f, {"KXudan1/k2"}},
           Case{"跳招2", 3, 3, {"Xudan/k2"}},
           Case{"空中必杀", 2, 2.5f, {"Ulquiorra/kbs1", "KXudan/k2"}},
           Case{"招2-hit-强化", 1.6f, 0, {"Ulquiorra/qhzh21", "Ulquiorra/add-qhzh21"}},
           Case{"必杀-斩", 2.5f, 0, {"Ulquiorra/bs3", "Ulquiorra/bs31"}},
           Case{"必杀命中", 2, 0, {"Ulquiorra/bsHit"}},
           Case{"招2-追击", 2.5f, 0, {"Finishing/k2", "Finishing/k1"}},
           Case{"奥义未命中", 5, 0, {"UlqNoHitAy/k1", "UlqNoHitAy/k2"}},
       }) {
    SCOPED_TRACE(c.label);
    UlquiorraDuel d(c.distance);
    ASSERT_TRUE(d.role);
    d.fighter->SetPos(0, c.height, 0);
    d.fighter->GoToAndPlay(c.label, 0, true);
    d.Run(3);
    for (const std::string& key : c.lands) EXPECT_TRUE(d.Landed(key)) << key;
  }
}

// The hand through the chest, by its key: the touch, the blow that goes through and the one after it.
TEST(Ulquiorra, HisHandGoesThroughTheFoeBeforeHim) {
  UlquiorraDuel d(2.5f);
  ASSERT_TRUE(d.role);
  d.ctrl()->Skill2Control();
  EXPECT_TRUE(d.RunUntil(2, [&] { return d.fighter->IsIdle(); }));
  for (const char* key : {"Ulquiorra/zh20", "Ulquiorra/zh21", "Ulquiorra/add-zh21"}) EXPECT_TRUE(d.Landed(key)) << key;
}

}  // namespace
}  // namespace rift
