// 鸣人 from his real template against a standing opponent: every move is started by its key, as a player would,
// and must land each of its blows and hand control back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_fixture.h"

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
      if (getenv("NARUTO_TRACE") && attacker)
        printf("  %s x %.2f y %.2f %s | foe x %.2f y %.2f st %d\n", body->FighterObject->name().c_str(), body->x(),
               body->y(), body->animator() ? body->animator()->currentLabel().c_str() : "-", foe->x(), foe->y(),
               foe->actionState());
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
    for (int i = 0; i < static_cast<int>(waits[press] / 0.02f + 0.5f); ++i) {
      d.Step();
      if (getenv("NARUTO_TRACE"))
        printf("step %d  %s  gap %.2f  foe y %.2f  foe %d\n", press + 1, d.naruto->animator()->currentLabel().c_str(),
               d.foe->x() - d.naruto->x(), d.foe->y(), d.foe->actionState());
    }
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

TEST(NarutoMoves, TheSphereDriveGrindsAndBursts) {
  Duel d(5);
  ASSERT_TRUE(d.role);
  d.naruto->Main_Ctrler()->Skill1Control();
  d.Run(2.5f);
  for (const char* id : {"sk110", "sk12", "sk13"}) {
    EXPECT_TRUE(d.Landed("Naruto/" + std::string(id))) << id;
  }
  EXPECT_TRUE(d.naruto->IsIdle());
}

TEST(NarutoMoves, ShadowClonesAndTheirFollowUpLand) {
  Duel d(2.4f);
  ASSERT_TRUE(d.role);
  d.naruto->Main_Ctrler()->Skill2Control();
  d.Run(0.4f);
  d.naruto->Main_Ctrler()->AttackControl();
  d.Run(2);
  for (const char* key : {"Naruto/sk10", "Naruto/zh20", "Fenshen1/k1", "Fenshen1/k2", "Fenshen/k2"}) {
    EXPECT_TRUE(d.Landed(key)) << key;
  }
  EXPECT_TRUE(d.naruto->IsIdle());
}

TEST(NarutoMoves, TheBarrageFallsOnTheOpponentWhereverHeStands) {
  Duel d(8, 100);
  ASSERT_TRUE(d.role);
  d.naruto->Main_Ctrler()->Skill3Control();
  d.Run(4);
  for (const char* id : {"k1", "k2", "end"}) {
    EXPECT_TRUE(d.Landed("Fenshens/" + std::string(id))) << id;
  }
  EXPECT_TRUE(d.naruto->IsIdle());
}

TEST(NarutoMoves, TheWindShurikenBlastsAndHeLeapsClear) {
  Duel d(6, 400);
  ASSERT_TRUE(d.role);
  d.naruto->Main_Ctrler()->Skill4Control();
  d.Run(4);
  for (const char* id : {"sk30", "sk32"}) {
    EXPECT_TRUE(d.Landed("AoyiLxwBoom/" + std::string(id))) << id;
  }
  EXPECT_TRUE(d.naruto->IsIdle());
}

}  // namespace
}  // namespace rift
