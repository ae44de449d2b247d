// The navy's wave enemies as shipped: each real template with its script, on the fighter fixture's small fight.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/input/fighter_control.h"
#include "control/input/input_ctrl.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "roster/enemies/navy_enemies.h"
#include "roster/role_duel.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

struct PushRow {
  const char* id;
  int level;
  glm::vec2 speed;
  bool sweep, justHurting;
};

struct EnemyCase {
  const char* path;
  float speed;
  std::vector<int> armorStack;     // at start, the base entry first
  std::vector<test::HitRow> hits;  // every damaging record, in table order
  std::vector<PushRow> pushes;
  std::vector<int> effects;  // each record's hit effect, in table order
};

const std::vector<test::HitRow> kGiantHits = {
    {.id = "k1", .power = 150, .level = 1, .hitX = 10, .airY = 12, .hurt = 0.55f, .sweep = false},
    {.id = "k2", .power = 50, .level = 1, .hitX = 10, .hitY = 4, .rehit = 0.15f, .sweep = true},
    {.id = "k20", .power = 200, .level = 1, .hitX = 4, .hitY = 15, .hurt = 1},
    {.id = "k3", .power = 400, .level = 1, .hitX = 20, .hitY = 20, .pause = 0.1f, .sweep = false},
    {.id = "zh1", .power = 175, .level = 2, .hitX = 10, .airY = 8, .hurt = 0.55f, .rehit = 0.2f},
    {.id = "zh10", .power = 950, .level = 2, .hitX = 10, .hitY = 20, .pause = 0.1f, .sweep = false},
};
const std::vector<PushRow> kGiantPushes = {{"kR", 1, {1, 0}, false, true}, {"zh1R", 2, {0.5f, 0}, true, false}};

const EnemyCase kEnemies[] = {
    {"Roles/Navy_Minion/Navy_Minion",
     12,
     {0},
     {{.id = "k1", .power = 200, .level = 1, .hitX = 8, .airY = 8, .hurt = 0.55f, .sweep = false},
      {.id = "zh1", .power = 650, .level = 2, .hitX = 10, .hitY = 15, .hurt = 1, .sweep = false}},
     {{"zh1R", 1, {0.5f, 0}, false, false}},
     {20, 20}},
    {"Roles/Navy_Minion1/Navy_Minion1",
     7,
     {0},
     {{.id = "k1", .power = 200, .level = 1, .hitX = 15, .airY = 10, .hurt = 0.55f, .sweep = false},
      {.id = "zh1", .power = 200, .level = 2, .hitX = 10, .airY = 12, .hurt = 0.55f, .rehit = 0.2f, .sweep = false}},
     {},
     {2, 2}},
    {"Roles/Navy_MinionAxe/Navy_MinionAxe",
     11,
     {0},
     {{.id = "k1", .power = 150, .level = 1, .hitX = 10, .airY = 10, .hurt = 0.55f, .sweep = false},
      {.id = "k2", .power = 200, .level = 1, .hitX = 8, .hitY = 15, .hurt = 0.55f, .sweep = true},
      {.id = "zh1", .power = 650, .level = 2, .hitX = 10, .hitY = 20, .hurt = 1, .sweep = true}},
     {{"zh1R", 1, {0.5f, 0.1f}, false, false}},
     {1, 20, 20}},
    {"Roles/Navy_FatMan/Navy_FatMan",
     10,
     {0},
     {{.id = "k1", .power = 300, .level = 1, .hitX = 15, .hitY = 20, .pause = 0.1f, .sweep = false}},
     {},
     {10}},
    {"Roles/Navy_Giant/Navy_Giant", 10, {0, 2}, kGiantHits, kGiantPushes, {10, 1, 1, 10, 2, 10}},
    {"Roles/Navy_Giant-B/Navy_Giant-B", 10, {0, 2, 4}, kGiantHits, kGiantPushes, {10, 1, 1, 10, 2, 10}},
};

// The enemy of `path` placed for a side and started, on a fight of its own.
class Enemy : public test::RoleFight {
 public:
  explicit Enemy(std::string path) : RoleFight(std::move(path)) { SetUp(); }
  void TestBody() override {}
  using RoleFight::arena;
  using RoleFight::Label;
  FighterMain* Started(const std::string& side = "P2") {
    FighterMain* f = Add(side, 0);
    arena.Frames(1);
    return f;
  }
};

TEST(NavyEnemies, StartWithTheirSpeedArmourAndRecordsInTableOrder) {
  for (const EnemyCase& c : kEnemies) {
    SCOPED_TRACE(c.path);
    Enemy fight(c.path);
    FighterMain* f = fight.Started();
    EXPECT_FLOAT_EQ(f->speed(), c.speed);
    EXPECT_EQ(f->armorStack(), c.armorStack);
    HitModel& m = *f->hitModel;
    std::vector<std::string> ids;
    for (const test::HitRow& r : c.hits) ids.push_back(r.id);
    EXPECT_EQ(test::RecordIds(m.hitList), ids);
    for (const test::HitRow& r : c.hits) test::ExpectHitRows(m, {r});
    for (size_t i = 0; i < c.effects.size() && i < m.hitList.size(); ++i)
      EXPECT_EQ(m.hitList[i]->beHitEffectID, c.effects[i]) << m.hitList[i]->id;
    ASSERT_EQ(m.repelVOs.size(), c.pushes.size());
    for (size_t i = 0; i < c.pushes.size(); ++i) {
      const RepelVO& push = *m.repelVOs[i];
      EXPECT_EQ(push.id, c.pushes[i].id);
      EXPECT_EQ(push.attackLevel(), c.pushes[i].level) << push.id;
      EXPECT_EQ(push.speed, c.pushes[i].speed) << push.id;
      EXPECT_EQ(push.isSweep, c.pushes[i].sweep) << push.id;
      EXPECT_EQ(push.isJustHitHurting, c.pushes[i].justHurting) << push.id;
    }
  }
}

// The boss keeps his own hit points whatever the wave made of them, hits twice as hard, and loses his outer
// armour as he dies; the giant's Armor raises him to 4, the boss's to 5, the fat man's to 2.
TEST(NavyEnemies, TheBossStandsAboveTheGiant) {
  Enemy boss("Roles/Navy_Giant-B/Navy_Giant-B");
  FighterMain* b = boss.Started();
  EXPECT_EQ(b->hpMax(), Fighter_Navy_Giant_Boss::kBossHp);
  EXPECT_EQ(b->hp(), Fighter_Navy_Giant_Boss::kBossHp);
  EXPECT_FLOAT_EQ(b->powerMultiplier(), 2);
  EXPECT_TRUE(b->GetFighterDisplay()->OnDeath());
  boss.arena.Frames(1);
  EXPECT_EQ(b->armorStack(), (std::vector<int>{0, 2}));

  struct ArmorCase {
    const char* path;
    int raised;
  };
  for (const ArmorCase& c :
       {ArmorCase{"Roles/Navy_Giant/Navy_Giant", 4}, ArmorCase{"Roles/Navy_Giant-B/Navy_Giant-B", 5},
        ArmorCase{"Roles/Navy_FatMan/Navy_FatMan", 2}}) {
    SCOPED_TRACE(c.path);
    Enemy fight(c.path);
    FighterMain* f = fight.Started();
    CallEvent(*f->GetFighterDisplay(), "Armor");
    EXPECT_EQ(f->baseArmor(), c.raised);
  }
}

// The smash follows the sweep only when the sweep touched someone, a blocked touch included.
TEST(NavyEnemies, TheGiantSmashesOnlyWhatHisSweepCaught) {
  struct Case {
    const char* path;
    bool touched;
    const char* then;
  };
  for (const Case& c :
       {Case{"Roles/Navy_Giant/Navy_Giant", false, "招1"}, Case{"Roles/Navy_Giant/Navy_Giant", true, "招10"},
        Case{"Roles/Navy_Giant-B/Navy_Giant-B", true, "招10"}}) {
    SCOPED_TRACE(std::string(c.path) + (c.touched ? " touched" : " missed"));
    Enemy fight(c.path);
    FighterMain* f = fight.Started();
    f->GoFrame("招1");
    fight.arena.Frames(1);
    HitVO* zh1 = f->hitModel->GetHitVO("zh1");
    ASSERT_NE(zh1, nullptr);
    zh1->isHit = c.touched;  // a touch that broke no armour counts
    EXPECT_FALSE(zh1->isHitEffective());
    CallEvent(*f->GetFighterDisplay(), "Zh1Hit");
    fight.arena.Frames(1);
    EXPECT_EQ(Enemy::Label(f), c.then);
  }
}

// Each sailor's moves, played by their keys against another of him in the open, land every blow and hand control
// back.
TEST(NavyEnemies, EverySailorsMovesLandInTheOpen) {
  test::ExpectEveryMoveLands({
      {"the bayonet jab",
       "Roles/Navy_Minion/Navy_Minion",
       2.5f,
       0,
       &FighterMainCtrler::AttackControl,
       {"Navy_Minion/k1"}},
      {"the lunge", "Roles/Navy_Minion/Navy_Minion", 4, 0, &FighterMainCtrler::Skill1Control, {"Navy_Minion/zh1"}},
      {"the chop", "Roles/Navy_Minion1/Navy_Minion1", 2.2f, 0, &FighterMainCtrler::AttackControl, {"Navy_Minion1/k1"}},
      {"the wide slash",
       "Roles/Navy_Minion1/Navy_Minion1",
       2.2f,
       0,
       &FighterMainCtrler::Skill1Control,
       {"Navy_Minion1/zh1"}},
      {"the two chops",
       "Roles/Navy_MinionAxe/Navy_MinionAxe",
       2.4f,
       0,
       &FighterMainCtrler::AttackControl,
       {"Navy_MinionAxe/k1", "Navy_MinionAxe/k2"},
       &FighterMainCtrler::AttackControl,
       0.14f},
      {"the charge and cleave",
       "Roles/Navy_MinionAxe/Navy_MinionAxe",
       5,
       0,
       &FighterMainCtrler::Skill1Control,
       {"Navy_MinionAxe/zh1"}},
      {"the belly", "Roles/Navy_FatMan/Navy_FatMan", 2.4f, 0, &FighterMainCtrler::AttackControl, {"Navy_FatMan/k1"}},
      {"the run belly first",
       "Roles/Navy_FatMan/Navy_FatMan",
       4.5f,
       0,
       &FighterMainCtrler::Skill1Control,
       {"Navy_FatMan/k1"}},
  });
}

// Played by its key against a foe standing before him, the sweep catches and the smash lands; from across the stage
// the sweep cuts air and the smash never comes.
TEST(NavyEnemies, TheGiantsSweepAndSmashPlayedByTheirKey) {
  test::ExpectEveryMoveLands({
      {"the sweep and the smash",
       "Roles/Navy_Giant/Navy_Giant",
       3.5f,
       0,
       &FighterMainCtrler::Skill1Control,
       {"Navy_Giant/zh1", "Navy_Giant/zh10"}},
      {"the chain", "Roles/Navy_Giant/Navy_Giant", 3.5f, 0, &FighterMainCtrler::AttackControl, {"Navy_Giant/k1"}},
  });
  test::RoleDuel far("Roles/Navy_Giant/Navy_Giant", 14);
  ASSERT_TRUE(far.role);
  far.fighter->Main_Ctrler()->Skill1Control();
  bool smashed = false;
  for (int i = 0; i < 100; ++i, far.Step()) smashed = smashed || far.fighter->animator()->currentLabel() == "招10";
  EXPECT_FALSE(smashed);
  EXPECT_FALSE(far.Landed("Navy_Giant/zh1"));
  EXPECT_TRUE(far.fighter->IsIdle());
}

// The giant's chain is one combo in the open: each fist opens the next while the foe still reels, and all land.
TEST(NavyEnemies, TheGiantsChainIsOneCombo) {
  test::RoleDuel d("Roles/Navy_Giant/Navy_Giant", 3.5f);
  ASSERT_TRUE(d.role);
  // His foe here is another giant: without his armour he takes the blows as a sailor would.
  d.foe->RemoveArmor(Fighter_Navy_Giant::kExtraArmor);
  test::Chain chain = d.PressChain({0.24f, 0.44f, 1.2f}, "Navy_Giant/k3");
  EXPECT_TRUE(chain.startedNothing.empty());
  EXPECT_FALSE(chain.droppedOut);
  for (const char* blow : {"Navy_Giant/k1", "Navy_Giant/k2", "Navy_Giant/k20", "Navy_Giant/k3"})
    EXPECT_TRUE(d.Landed(blow)) << blow;
}

// The axe man's charge is steered in depth by his own up and down keys; his run along the deck is his clip's.
TEST(NavyEnemies, TheAxeMansChargeSteersInDepthOnly) {
  struct Case {
    bool up, down;
    float velZ;  // from 0.7
  };
  for (const Case& c :
       {Case{false, false, 0.7f}, Case{true, false, 3}, Case{false, true, -3}, Case{true, true, 0.7f}}) {
    SCOPED_TRACE(std::to_string(c.up) + std::to_string(c.down));
    Enemy fight("Roles/Navy_MinionAxe/Navy_MinionAxe");
    FighterMain* f = fight.Started("P1");
    FighterControl* control = f->GetFighterControl();
    ASSERT_NE(control, nullptr);
    if (!control->Key) control->Key = std::make_unique<InputCtrl>("P1");
    control->Key->up.isPressing = c.up;
    control->Key->down.isPressing = c.down;
    f->SetVelocityVec({5, 0, 0.7f});
    CallEvent(*f->GetFighterDisplay(), "Zh1Move");
    EXPECT_FLOAT_EQ(f->Velocity().z, c.velZ);
    EXPECT_FLOAT_EQ(f->Velocity().x, 5);
  }
}

}  // namespace
}  // namespace rift
