// 白哉 and his stronger form from their real templates against a standing opponent: his records, the chain, every
// skill and its summoned weapons, the sword's pin and grab, the ball's guard, the cage, the wall, his own assist
// move, and what the stronger form does otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/input/fighter_control.h"
#include "control/input/input_ctrl.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "roster/bleach/assister_byakuya.h"
#include "roster/bleach/byakuya_attackers.h"
#include "roster/bleach/fighter_byakuya.h"
#include "roster/role_duel.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

constexpr const char* kByakuya = "Roles/Byakuya/Byakuya";
constexpr const char* kSuper = "Roles/Byakuya_S/Byakuya_S";

struct Duel : test::RoleDuel {
  explicit Duel(float distance, const char* path = kByakuya, float qi = 0) : RoleDuel(path, distance, qi) {}

  Fighter_Byakuya* script() const { return dynamic_cast<Fighter_Byakuya*>(fighter->GetFighterDisplay()); }
  FighterMainCtrler* ctrl() const { return fighter->Main_Ctrler(); }
  std::string label() const { return fighter->animator()->currentLabel(); }
  void Hold(void (*set)(InputCtrl&, bool), bool held) {
    FighterControl* control = fighter->GetFighterControl();
    if (!control->Key) control->Key = std::make_unique<InputCtrl>("P1");
    set(*control->Key, held);
  }
  void HoldDown(bool held) {
    Hold([](InputCtrl& k, bool h) { k.down.isPressing = h; }, held);
  }
  void HoldSkill1(bool held) {
    Hold([](InputCtrl& k, bool h) { k.skill1.isPressing = h; }, held);
  }
};

TEST(Byakuya, DefinesHisRecordsInTableOrderAndTheStrongerFormItsOwn) {
  Duel plain(4), strong(4, kSuper);
  ASSERT_TRUE(plain.role && strong.role);
  const std::vector<std::string> base{"k1", "k2", "k3", "k4", "k5", "zh11", "zh20"};
  EXPECT_EQ(test::RecordIds(plain.fighter->hitModel->hitList),
            (std::vector<std::string>{"k1", "k2", "k3", "k4", "k5", "zh11", "zh20", "fz"}));
  EXPECT_EQ(test::RecordIds(strong.fighter->hitModel->hitList),
            (std::vector<std::string>{"k1", "k2", "k3", "k4", "k5", "zh11", "zh20", "zh20sp", "fz"}));
  std::vector<std::string> pushes;
  for (auto& r : strong.fighter->hitModel->repelVOs) pushes.push_back(r->id);
  EXPECT_EQ(pushes, (std::vector<std::string>{"kR", "kR1", "zh2R", "zh2Rsp"}));

  // clang-format off
  test::ExpectHitRows(*plain.fighter->hitModel, {
      {.id = "k1", .power = 150, .level = 1, .hurt = 0.55f, .rehit = 0.3f, .stop = 0},
      {.id = "k3", .power = 250, .level = 1, .hurt = 1, .rehit = 0.4f, .stop = 0.3f},
      {.id = "zh11", .power = 220, .level = 2, .hurt = 1, .rehit = 0.1f, .stop = 0},
      {.id = "zh20", .power = 1200, .level = 2, .hurt = 1, .rehit = 0.5f, .stop = 0},
      {.id = "fz", .power = 600, .level = 2, .hurt = 3, .rehit = 1, .stop = 1}
  });
  // clang-format on
  EXPECT_EQ(strong.fighter->hitModel->GetHitVO("zh11")->power, 150);
  EXPECT_TRUE(plain.fighter->hitModel->GetHitVO("fz")->isSweep);
}

TEST(Byakuya, TheChainIsOneComboOnAStandingOpponent) {
  Duel d(2.2f);
  ASSERT_TRUE(d.role);
  const int hp = d.foe->hp();
  const auto chain = d.PressChain({0.2f, 0.2f, 0.2f, 0.2f, 0.2f});
  EXPECT_TRUE(chain.startedNothing.empty()) << "step " << chain.startedNothing.front() << " did not start";
  EXPECT_FALSE(chain.droppedOut);
  d.Run(1.5f);
  for (const char* id : {"k1", "k2", "k3", "k4", "k5"}) EXPECT_TRUE(d.Landed("Byakuya/" + std::string(id))) << id;
  EXPECT_LT(d.foe->hp(), hp - 900);
  EXPECT_TRUE(d.fighter->IsIdle());
}

TEST(Byakuya, EverySkillLandsEachOfItsBlowsAndHandsControlBack) {
  test::ExpectEveryMoveLands({
      {"the fire blast", kByakuya, 4, 0, &FighterMainCtrler::Skill1Control, {"Soukatsui/dai", "Soukatsui/boom"}},
      {"the stronger form's fire blast",
       kSuper,
       4,
       0,
       &FighterMainCtrler::Skill1Control,
       {"Soukatsui/dai", "Soukatsui/boom"}},
      {"the sword's pin and the flash cut",
       kByakuya,
       3,
       0,
       &FighterMainCtrler::Skill2Control,
       {"SakuraSword/hit0", "SakuraSword/hit1", "Byakuya/zh20"}},
      {"the sword's grab",
       kByakuya,
       3,
       0,
       &FighterMainCtrler::Skill2Control,
       {"SakuraSword/hit2"},
       &FighterMainCtrler::Skill1Control,
       1.0f},
      {"the stronger form's sword grab",
       kSuper,
       3,
       0,
       &FighterMainCtrler::Skill2Control,
       {"SakuraSword/hit2"},
       &FighterMainCtrler::Skill1Control,
       1.0f},
      {"the stronger form's flash cut on its own box",
       kSuper,
       3,
       0,
       &FighterMainCtrler::Skill2Control,
       {"Byakuya_S/zh20sp"}},
      {"the ball",
       kByakuya,
       4,
       100,
       &FighterMainCtrler::Skill3Control,
       {"SakuraBall/jc", "SakuraBall/hit", "SakuraBall/hit1"}},
      {"the stronger form's ball storms at once",
       kSuper,
       3,
       100,
       &FighterMainCtrler::Skill3Control,
       {"SakuraBall/hit", "SakuraBall/hit1"}},
      {"the blade storm",
       kByakuya,
       5,
       400,
       &FighterMainCtrler::Skill4Control,
       {"Aoyi/hit", "Aoyi/hit1"},
       nullptr,
       0,
       5},
  });
}

// Called back, the ball guards him and strikes whoever comes close, until he attacks; the stronger form's stays.
TEST(Byakuya, TheBallGuardsHimUntilHeStrikes) {
  for (const char* path : {kByakuya, kSuper}) {
    Duel d(4, path, 100);
    ASSERT_TRUE(d.role);
    d.ctrl()->Skill3Control();
    d.Run(1.5f);
    Attacker_SakuraBall* ball = d.script()->ball.get();
    ASSERT_NE(ball, nullptr) << path;
    EXPECT_TRUE(ball->isDefense) << path;
    EXPECT_EQ(ball->Attacker_Data->animator()->currentLabel(), "defense") << path;
    EXPECT_NEAR(ball->Attacker_Data->x(), d.fighter->x(), 0.01f) << path;
    d.foe->SetPos(d.fighter->x() + 1.5f, 0, 0);
    d.Run(0.5f);
    EXPECT_TRUE(d.Landed("SakuraBall/hit2")) << path;
    d.ctrl()->AttackControl();
    d.Run(0.1f);
    EXPECT_EQ(ball->isDefense, path == kSuper) << path;
  }
}

// Skill 1 while the sword holds its victim closes the sword's grab; each pin takes 5 s off the special move; after
// the grab the stronger form waits at least 5 s for skill 1, while the ordinary form keeps skill 1's own cooldown.
TEST(Byakuya, TheSwordsPinOpensItsGrabAndShortensTheSpecialMove) {
  for (const char* path : {kByakuya, kSuper}) {
    Duel d(3, path);
    ASSERT_TRUE(d.role);
    FighterSkill& special = *d.ctrl()->Action.skill3;
    special.CD = 3;
    d.ctrl()->Action.skill1->CDMax = 2;
    d.ctrl()->Skill2Control();
    d.Run(1.0f);
    ASSERT_TRUE(d.script()->sword && d.script()->sword->IsHit()) << path;
    EXPECT_FLOAT_EQ(special.CD, 0) << path;  // not below 0
    EXPECT_EQ(d.foe->grabType(), 2) << path;
    d.ctrl()->Skill1Control();
    EXPECT_EQ(d.label(), "招12") << path;
    EXPECT_TRUE(d.foe->IsGrab()) << path;
    const float cd = d.ctrl()->Action.skill1->CD;
    EXPECT_FLOAT_EQ(cd, path == kSuper ? 5.0f : 2.0f) << path;
    d.Run(3.6f);
    EXPECT_TRUE(d.script()->sword == nullptr || d.script()->sword->isEnd) << path;
    EXPECT_FALSE(d.foe->IsGrab()) << path;
  }
}

TEST(Byakuya, TheStrongerFormsSkill1RunsOnCharges) {
  Duel d(12, kSuper);
  ASSERT_TRUE(d.role);
  FighterSkill& s1 = *d.ctrl()->Action.skill1;
  EXPECT_EQ(s1.energy(), 2);
  EXPECT_EQ(s1.energyMax, 3);
  d.ctrl()->Skill1Control();
  EXPECT_EQ(d.label(), "招1");
  EXPECT_EQ(s1.energy(), 1);
  Duel plain(12);
  EXPECT_EQ(plain.ctrl()->Action.skill1->energyMax, 0);
}

// The wall rises before the foe within reach, beyond him while skill 1 is held, and stands in his way.
TEST(Byakuya, TheWallRisesBeforeOrBeyondTheFoe) {
  for (bool held : {false, true}) {
    Duel d(4);
    ASSERT_TRUE(d.role);
    d.HoldSkill1(held);
    const float foeX = d.foe->x();
    d.fighter->GetCtrler()->AddAttacker(2);
    d.Run(0.1f);
    Attacker_DuanKong* wall = d.Find<Attacker_DuanKong>();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->actionType, held ? 1 : 0);
    EXPECT_NEAR(wall->Attacker_Data->x(), foeX + (held ? 2.0f : -2.0f), 0.01f) << held;
    EXPECT_TRUE(d.Landed("DuanKong/wall")) << held;
  }
}

// The stronger form's wall skips to its pulse at once, 0.3 s after the rising blow has thrown the foe high out of
// its reach: it strikes whoever comes up to the wall after the blow. The move list has one dummy, the one the blow
// throws, so the pulse is reached here.
TEST(Byakuya, TheStrongerFormsWallPulsesAtOnceOnAFoeWhoComesUpAfterTheBlow) {
  Duel d(4, kSuper);
  ASSERT_TRUE(d.role);
  d.fighter->GetCtrler()->AddAttacker(2);
  d.Run(0.24f);  // the rising blow's box has closed
  Attacker_DuanKong* wall = d.Find<Attacker_DuanKong>();
  ASSERT_NE(wall, nullptr);
  EXPECT_TRUE(d.Landed("DuanKong/wall"));
  FighterMain* second = d.arena.Place(*d.role->root, "P2");
  second->SetPos(wall->Attacker_Data->x() + 1, 0, 0);
  d.Run(0.2f);
  EXPECT_TRUE(d.Landed("DuanKong/k2"));
}

// The cage shuts on a foe standing on the floor in the floor pose, and lets him go after 4 s.
TEST(Byakuya, TheLightCageHoldsAGroundedFoeFourSeconds) {
  Duel d(4);
  ASSERT_TRUE(d.role);
  const int hp = d.foe->hp();
  d.fighter->GetCtrler()->AddAttacker(1);
  d.Run(0.5f);
  EXPECT_TRUE(d.Landed("LiuZhangGuangLao/zhua"));
  EXPECT_EQ(d.foe->grabType(), 2);
  EXPECT_LE(d.foe->hp(), hp - 700);
  d.Run(3.2f);
  EXPECT_TRUE(d.foe->IsGrab());
  d.Run(1.0f);
  EXPECT_FALSE(d.foe->IsGrab());
}

// Called by himself, in either form, his card brings no body: he flashes before the foe, cuts, and the cage
// catches the foe the cut threw up, in the air. Anyone else gets the body.
TEST(Byakuya, HisOwnCardPlaysHisAssistMove) {
  Runtime rt;
  auto card = Resources::Load<Template>("Roles/Assister_Byakuya/Assister_Byakuya");
  ASSERT_TRUE(card);
  auto* script =
      dynamic_cast<Assister_Byakuya*>(card->root->GetComponent<FighterAttackerCtrler>()->GetFighterAttackerDisplay());
  ASSERT_NE(script, nullptr);
  for (const char* path : {kByakuya, kSuper}) {
    Duel d(6, path);
    ASSERT_TRUE(d.role);
    EXPECT_FALSE(script->OnUseAssister(d.fighter)) << path;
    d.Run(0.1f);
    EXPECT_EQ(d.label(), "辅助") << path;
    d.Run(0.4f);
    EXPECT_TRUE(d.Landed(std::string(path == kSuper ? "Byakuya_S" : "Byakuya") + "/fz")) << path;
    EXPECT_EQ(d.label(), "辅助hit") << path;
    EXPECT_NEAR(d.fighter->x(), d.foe->x() - 1, 0.5f) << path;
    d.Run(1.6f);
    EXPECT_TRUE(d.Landed("LiuZhangGuangLao/zhua")) << path;
    EXPECT_EQ(d.foe->grabType(), 1) << path;
  }
  Duel other(6, "Roles/Ichigo/Ichigo");
  ASSERT_TRUE(other.role);
  EXPECT_TRUE(script->OnUseAssister(other.fighter));
}

// Without his objects or a hit the events that need them do nothing, or let him go.
TEST(Byakuya, EventsWithoutTheirObjectsDoNothing) {
  Duel d(8);
  ASSERT_TRUE(d.role);
  Fighter_Byakuya* s = d.script();
  const float x = d.fighter->x();
  s->RecallBall();
  s->MoveToSword();
  EXPECT_FLOAT_EQ(d.fighter->x(), x);
  s->SetFzHit();
  EXPECT_EQ(d.label(), "辅助end");
  d.Run(0.5f);
  EXPECT_TRUE(d.fighter->IsIdle());
}

}  // namespace
}  // namespace rift
