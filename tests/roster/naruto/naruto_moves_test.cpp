// 鸣人 from his real template against a standing opponent: every move is started by its key, as a player would,
// and must land each of its blows and hand control back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "roster/role_duel.h"

namespace rift {
namespace {

struct NarutoDuel : test::RoleDuel {
  explicit NarutoDuel(float distance, float qi = 0) : RoleDuel("Roles/Naruto/Naruto", distance, qi) {}
};

TEST(NarutoMoves, TheChainIsOneComboOnAStandingOpponent) {
  NarutoDuel d(2.2f);
  ASSERT_TRUE(d.role);
  const int hp = d.foe->hp();
  // Each press comes as the step before it has landed; the wheeling hook holds both fighters for its hit pause.
  const auto chain = d.PressChain({0.2f, 0.2f, 0.35f, 0.3f, 0.2f});
  EXPECT_TRUE(chain.startedNothing.empty()) << "step " << chain.startedNothing.front() << " did not start";
  EXPECT_FALSE(chain.droppedOut);
  d.Run(1.5f);
  for (const char* id : {"k1", "k2", "k3", "k4", "k51", "k50"}) {
    EXPECT_TRUE(d.Landed("Naruto/" + std::string(id))) << id;
  }
  EXPECT_LT(d.foe->hp(), hp - 1000);
  EXPECT_TRUE(d.fighter->IsIdle());
}

// The computer takes every blow thrown short of full qi for a move to follow up on; his chain must still run on
// after its second punch, weak computer or strong.
TEST(NarutoMoves, TheComputerKeepsHisChainGoingOnAStandingOpponent) {
  for (int level : {1, 5}) {
    NarutoDuel d(2.2f);
    ASSERT_TRUE(d.role);
    FighterControl* control = d.fighter->GetFighterControl();
    control->SetEnabled(true);
    control->SetComputerPlayer(level);
    d.Run(1.5f);
    for (const char* id : {"k1", "k2", "k3", "k4"})
      EXPECT_TRUE(d.Landed("Naruto/" + std::string(id))) << "level " << level << ": " << id;
  }
}

constexpr const char* kNaruto = "Roles/Naruto/Naruto";

TEST(NarutoMoves, EverySkillLandsEachOfItsBlowsAndHandsControlBack) {
  test::ExpectEveryMoveLands({
      {"the sphere: a dash, the drive that grinds, the burst",
       kNaruto,
       5,
       0,
       &FighterMainCtrler::Skill1Control,
       {"Naruto/sk110", "Naruto/sk12", "Naruto/sk13"}},
      {"shadow clones, then the kick and the kicking clone",
       kNaruto,
       2.4f,
       0,
       &FighterMainCtrler::Skill2Control,
       {"Naruto/sk10", "Naruto/zh20", "Fenshen1/k1", "Fenshen1/k2", "Fenshen/k2"},
       &FighterMainCtrler::AttackControl,
       0.4f},
      {"the barrage, placed on a distant opponent",
       kNaruto,
       8,
       100,
       &FighterMainCtrler::Skill3Control,
       {"Fenshens/k1", "Fenshens/k2", "Fenshens/end"}},
      {"the wind shuriken's dash and its blast",
       kNaruto,
       6,
       400,
       &FighterMainCtrler::Skill4Control,
       {"AoyiLxwBoom/sk30", "AoyiLxwBoom/sk32"},
       nullptr,
       0,
       7.5f},  // after the cut-in's 3.5 s hold
  });
}

// His script reads the rival cut-ins by place: 0 against Pain, 1 against Minato.
TEST(NarutoMoves, HisTemplateCarriesTheOrdinaryAndBothRivalCutIns) {
  Runtime rt;  // templates are built by a runtime
  auto role = Resources::Load<Template>("Roles/Naruto/Naruto");
  ASSERT_TRUE(role);
  auto* ctrler = role->root->GetComponent<FighterCtrler>();
  ASSERT_NE(ctrler, nullptr);
  EXPECT_EQ(ctrler->aoyiPicture.size(), 1u);
  ASSERT_EQ(ctrler->aoyiPicture_Special.size(), 2u);
  for (const AoyiPictureData& cut : ctrler->aoyiPicture_Special) EXPECT_TRUE(cut.picture && cut.textSprite);
}

TEST(NarutoMoves, HisEntranceEndsInIdleAndHittable) {
  NarutoDuel d(6);
  ASSERT_TRUE(d.role);
  d.fighter->DoAppearAction(false);
  EXPECT_EQ(d.fighter->animator()->currentLabel(), "登场");
  EXPECT_FALSE(d.fighter->isAllowBeHit());
  d.Run(1.2f);
  EXPECT_TRUE(d.fighter->IsIdle());
  EXPECT_TRUE(d.fighter->isAllowBeHit());
}

}  // namespace
}  // namespace rift
