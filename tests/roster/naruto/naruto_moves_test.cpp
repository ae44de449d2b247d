// 鸣人 from his real template against a standing opponent: every move is started by its key, as a player would,
// and must land each of its blows and hand control back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_fixture.h"
#include "fighter/fighter_main_ctrler.h"

namespace rift {
namespace {

struct Duel {
  test::Arena arena;
  std::shared_ptr<Template> role = Resources::Load<Template>("Roles/Naruto/Naruto");
  FighterMain* naruto = nullptr;
  FighterMain* foe = nullptr;
  std::set<std::string> landed;  // "object/record" of every box that hit

  explicit Duel(float distance, float qi = 0) {
    if (!role) return;
    naruto = arena.Place(*role->root, "P1");
    foe = arena.Place(*role->root, "P2");
    naruto->SetPos(0, 0, 0);
    foe->SetPos(distance, 0, 0);
    arena.Frames(2);
    naruto->Main_Ctrler()->SetDirectToTarget();
    foe->Main_Ctrler()->SetDirectToTarget();
    if (qi > 0) naruto->AddQi(qi);
  }

  void Step() {
    arena.Frames(1);
    for (const auto& ref : arena.game->FighterList) {
      BaseFighter* body = ref.get();
      if (!body || !body->hitModel) continue;
      auto* attacker = dynamic_cast<FighterAttacker*>(body);
      if (body != naruto && !(attacker && attacker->Owner.get() == naruto)) continue;
      for (const auto& box : body->hitModel->hitList)
        if (box && box->isHit) landed.insert(body->FighterObject->name() + "/" + box->id);
    }
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Step();
  }
  bool Landed(const std::string& key) const { return landed.count(key) > 0; }
};

TEST(NarutoMoves, TheChainIsOneComboOnAStandingOpponent) {
  Duel d(2.2f);
  ASSERT_TRUE(d.role);
  int hp = d.foe->hp();
  // Each press comes as the step before it has landed; the wheeling hook holds both fighters for its hit pause.
  const float waits[] = {0.2f, 0.2f, 0.35f, 0.3f, 0.2f};
  for (int press = 0; press < 5; ++press) {
    std::string before = d.naruto->animator()->currentLabel();
    d.naruto->Main_Ctrler()->AttackControl();
    EXPECT_NE(d.naruto->animator()->currentLabel(), before) << "step " << press + 1 << " did not start";
    d.Run(waits[press]);
    if (press > 0) {
      EXPECT_TRUE(d.foe->IsHurting()) << "the opponent escaped before step " << press + 1;
    }
  }
  d.Run(1.5f);
  for (const char* id : {"k1", "k2", "k3", "k4", "k51", "k50"}) {
    EXPECT_TRUE(d.Landed("Naruto/" + std::string(id))) << id;
  }
  EXPECT_LT(d.foe->hp(), hp - 1000);
  EXPECT_TRUE(d.naruto->IsIdle());
}

// A skill, maybe a follow-up press, and what must have landed when it is over.
struct SkillCase {
  const char* name;
  float distance, qi;
  void (FighterMainCtrler::*key)();
  std::vector<std::string> lands;
  float followUpAfter = -1;  // seconds after the skill when attack is pressed; none when negative
  float lasts = 4;
};

TEST(NarutoMoves, EverySkillLandsEachOfItsBlowsAndHandsControlBack) {
  const SkillCase cases[] = {
      {"the sphere: a dash, the drive that grinds, the burst",
       5,
       0,
       &FighterMainCtrler::Skill1Control,
       {"Naruto/sk110", "Naruto/sk12", "Naruto/sk13"}},
      {"shadow clones, then the kick and the kicking clone",
       2.4f,
       0,
       &FighterMainCtrler::Skill2Control,
       {"Naruto/sk10", "Naruto/zh20", "Fenshen1/k1", "Fenshen1/k2", "Fenshen/k2"},
       0.4f},
      {"the barrage, placed on a distant opponent",
       8,
       100,
       &FighterMainCtrler::Skill3Control,
       {"Fenshens/k1", "Fenshens/k2", "Fenshens/end"}},
      {"the wind shuriken's dash and its blast",
       6,
       400,
       &FighterMainCtrler::Skill4Control,
       {"AoyiLxwBoom/sk30", "AoyiLxwBoom/sk32"},
       -1,
       7.5f},  // after the cut-in's 3.5 s hold
  };
  for (const SkillCase& c : cases) {
    Duel d(c.distance, c.qi);
    ASSERT_TRUE(d.role);
    (d.naruto->Main_Ctrler()->*c.key)();
    if (c.followUpAfter >= 0) {
      d.Run(c.followUpAfter);
      d.naruto->Main_Ctrler()->AttackControl();
    }
    d.Run(c.lasts);
    for (const std::string& key : c.lands) EXPECT_TRUE(d.Landed(key)) << c.name << ": " << key;
    EXPECT_TRUE(d.naruto->IsIdle()) << c.name;
  }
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
  Duel d(6);
  ASSERT_TRUE(d.role);
  d.naruto->DoAppearAction(false);
  EXPECT_EQ(d.naruto->animator()->currentLabel(), "登场");
  EXPECT_FALSE(d.naruto->isAllowBeHit());
  d.Run(1.2f);
  EXPECT_TRUE(d.naruto->IsIdle());
  EXPECT_TRUE(d.naruto->isAllowBeHit());
}

}  // namespace
}  // namespace rift
