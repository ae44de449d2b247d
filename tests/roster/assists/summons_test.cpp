// The assists that put creatures and things on the field, called in from their built templates: when each comes,
// what it does by itself and how long it stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/animator.h"
#include "fighter/fighter_main_ctrler.h"
#include "roster/assists/assist_body_fixture.h"
#include "roster/assists/summons.h"

namespace rift {
namespace {

class Summons : public test::AssistBodies {
 protected:
  // The bodies of `side` that carry a script of class `T`, in the order they came.
  template <typename T>
  std::vector<FighterAttacker*> Bodies(const char* side) {
    std::vector<FighterAttacker*> out;
    for (auto& member : arena.game->GetTeamData(side)->TeamMemberList)
      if (auto* a = dynamic_cast<FighterAttacker*>(member.get()); a && ScriptOf<T>(a)) out.push_back(a);
    return out;
  }
  static HitVO* Record(FighterAttacker* body, const char* id) {
    return body && body->hitModel ? body->hitModel->GetHitVO(id) : nullptr;
  }
};

TEST_F(Summons, TheDogPackRunsOutFiveDogsApartThenASecondPackAndTheBigDogIsStronger) {
  ASSERT_NE(Call("Dogs", p1), nullptr);
  struct At {
    double seconds;
    int dogs;
  };
  double clock = 0;
  for (At at : {At{0.1, 0}, At{0.3, 1}, At{0.6, 3}, At{0.95, 5}}) {
    arena.Seconds(at.seconds - clock);
    clock = at.seconds;
    EXPECT_EQ(Count<Attacker_NinjaDog>("P1"), at.dogs) << at.seconds << " s";
  }
  // The last of the five is the big shar-pei.
  auto dogs = Bodies<Attacker_NinjaDog>("P1");
  ASSERT_EQ(dogs.size(), 5u);
  for (size_t i = 0; i < dogs.size(); ++i) {
    const bool big = i == 4;
    SCOPED_TRACE(i);
    EXPECT_EQ(dogs[i]->GetCtrler()->object().name() == Attacker_NinjaDog::kBigDog, big);
    ASSERT_NE(Record(dogs[i], "k1"), nullptr);
    EXPECT_EQ(Record(dogs[i], "k1")->power, big ? 75 : 55);
    EXPECT_FLOAT_EQ(Record(dogs[i], "k1")->hitX, big ? 22 : 16);
    // They run ahead of their caller.
    EXPECT_GT(dogs[i]->Velocity().x, 12);
  }
  arena.Seconds(1.3);  // the clip's second pack
  EXPECT_EQ(Count<Attacker_NinjaDog>("P1"), 10);
}

TEST_F(Summons, ADogLivesExactlyItsTimeWhetherItHitOrNot) {
  ASSERT_NE(Call("Dogs", p1), nullptr);
  Tall(p2);
  // Steps from each dog's first frame to its last: the first pack only, since the second comes after 1.1 s.
  struct Life {
    Ref<FighterAttacker> dog;
    int born = 0, died = -1;
  };
  std::vector<Life> lives;
  for (int step = 0; step < 300; ++step) {
    arena.Frames(1);
    const auto now = Bodies<Attacker_NinjaDog>("P1");
    for (FighterAttacker* dog : now)
      if (lives.size() < 5 && std::none_of(lives.begin(), lives.end(), [&](const Life& l) { return l.dog == dog; }))
        lives.push_back({Ref<FighterAttacker>(dog), step});
    for (Life& l : lives)
      if (l.died < 0 && (!l.dog || std::find(now.begin(), now.end(), l.dog.get()) == now.end())) l.died = step;
  }
  ASSERT_EQ(lives.size(), 5u);
  EXPECT_LT(p2->hp(), p2->hpMax());  // the pack bit
  for (size_t i = 0; i < lives.size(); ++i) {
    const double life = i == 4 ? 4 : 3.25;
    EXPECT_NEAR((lives[i].died - lives[i].born) * TimeState::kStep, life, 1.5 * TimeState::kStep) << i;
  }
}

TEST_F(Summons, TheSlugDropsLandsOnWhoeverStandsBeneathAndHealsItsCaller) {
  Tall(p2);
  p1->SetHp(10000);
  FighterAttacker* slug = Call("Slug", p1);
  ASSERT_NE(slug, nullptr);
  arena.Seconds(0.2);
  EXPECT_GT(slug->y(), 1);
  EXPECT_EQ(slug->animator()->currentLabel(), "出击");
  EXPECT_EQ(p2->hp(), p2->hpMax());
  arena.Seconds(0.8);  // landed
  EXPECT_EQ(slug->animator()->currentLabel(), "touch");
  EXPECT_LT(p2->hp(), p2->hpMax());
  EXPECT_GT(p2->y(), 0.5f);  // flung up
  arena.Seconds(0.6);
  EXPECT_EQ(p1->hp(), 10800);
  // Nothing for nothing.
  auto* script = ScriptOf<Attacker_Slug>(slug);
  ASSERT_NE(script, nullptr);
  script->Heal(0);
  script->Heal(-300);
  EXPECT_EQ(p1->hp(), 10800);
}

TEST_F(Summons, TheLightningDartsOntoTheFirstFighterItTouchesOrStrikesWhereItIs) {
  struct Case {
    float x, z;
    bool touched;
  };
  for (Case c : {Case{9, 1, true}, Case{5, -2, true}, Case{25, 0, false}}) {
    SCOPED_TRACE(c.x);
    Tall(p2);
    p2->SetHp(p2->hpMax());
    p2->SetPos(c.x, 0, c.z);
    FighterAttacker* spark = Call("LightningStrike", p1);
    ASSERT_NE(spark, nullptr);
    const float startX = spark->x();
    arena.Frames(3);
    if (c.touched) {
      EXPECT_NEAR(spark->x(), c.x, 0.05f);
      EXPECT_NEAR(spark->z(), c.z, 0.05f);
      // Its probe closed: it follows no one further.
      p2->SetPos(c.x + 2, 0, c.z);
      arena.Frames(3);
      EXPECT_NEAR(spark->x(), c.x, 0.05f);
      p2->SetPos(c.x, 0, c.z);
    } else {
      EXPECT_NEAR(spark->x(), startX, 0.05f);
    }
    arena.Seconds(1.2);
    EXPECT_EQ(p2->hp() < p2->hpMax(), c.touched);
  }
}

}  // namespace
}  // namespace rift
