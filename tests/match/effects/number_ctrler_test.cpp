// The number pop-ups show at most seven digits: anything larger shows as 9999999, in every kind; a fast chain of
// numbers on one fighter stacks row above row instead of drawing them over each other.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "match/effects/hit_effects_fixture.h"
#include "match/effects/hit_effects.h"

namespace rift {
namespace {

class Numbers : public test::ShippedEffects {
 protected:
  void SetUp() override {
    ShippedEffects::SetUp();
    target = arena.AddFighter("P2", 0);
  }

  // The digits a pop-up shows, most significant first, as the player reads them.
  static std::string Shown(const NumberCtrler& n) {
    std::string text;
    for (const auto& r : n.SPRender)
      if (r && r->enabled())
        for (size_t d = 0; d < n.SPNumber.size(); ++d)
          if (r->sprite == n.SPNumber[d]) text.insert(text.begin(), static_cast<char>('0' + d));
    return text;
  }

  template <typename T>
  T* Latest() {
    T* found = nullptr;
    for (auto& child : arena.game->GameState->Find("Numbers")->children())
      if (T* n = child->GetComponent<T>(); n && child->activeSelf()) found = n;
    return found;
  }

  FighterMain* target = nullptr;
};

TEST_F(Numbers, MoreThanSevenDigitsShowAsSevenNines) {
  struct Case {
    int value;
    const char* shown;
  };
  for (Case c : {Case{7, "7"}, Case{1000000, "1000000"}, Case{9999999, "9999999"}, Case{10000000, "9999999"},
                 Case{123456789, "9999999"}, Case{INT_MAX, "9999999"}}) {
    SCOPED_TRACE(c.value);
    effects->AddNumberObjectHit(target, c.value);
    NumberCtrler_Hit* hit = Latest<NumberCtrler_Hit>();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(Shown(*hit), c.shown);
    EXPECT_FLOAT_EQ(hit->posOffset, (static_cast<float>(std::string(c.shown).size()) - 7) * 0.4f);

    effects->AddNumberObjectCrit(target, c.value);
    NumberCtrler_Crit* crit = Latest<NumberCtrler_Crit>();
    EXPECT_EQ(Shown(*crit), c.shown);
    // The banner sits by the digits shown, not by the value.
    EXPECT_FLOAT_EQ(crit->backGroundRenderer->object().localPosition.x,
                    static_cast<float>(std::string(c.shown).size()) * -0.25f + 1.5f);

    effects->AddNumberObjectHeal(target, c.value);
    EXPECT_EQ(Shown(*Latest<NumberCtrler_Heal>()), c.shown);
    arena.Seconds(1);
  }
}

TEST_F(Numbers, AFastChainStacksItsNumbersRowByRowAndAPauseStartsAgainAtTheFighter) {
  FighterMain* other = arena.AddFighter("P1", -6);
  std::vector<NumberCtrler*> chain;
  for (int i = 0; i < 4; ++i) {
    if (i == 2)
      effects->AddNumberObjectCrit(target, 400);  // every kind of number takes its row in the same stack
    else
      effects->AddNumberObjectHit(target, 100 + i);
    chain.push_back(i == 2 ? static_cast<NumberCtrler*>(Latest<NumberCtrler_Crit>()) : Latest<NumberCtrler_Hit>());
    arena.Seconds(0.1);
  }
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(chain[static_cast<size_t>(i)]->stackRow, i);
    if (i == 0) continue;
    glm::vec3 below = chain[static_cast<size_t>(i - 1)]->object().WorldPosition();
    glm::vec3 here = chain[static_cast<size_t>(i)]->object().WorldPosition();
    EXPECT_GT(here.y - below.y, 0.9f);  // a whole row higher: the digits do not cover each other
    EXPECT_GT(std::abs(here.x - below.x), 0.5f);
  }

  // Another fighter's number starts its own stack at the fighter.
  effects->AddNumberObjectHit(other, 55);
  EXPECT_EQ(Latest<NumberCtrler_Hit>()->stackRow, 0);
  EXPECT_FLOAT_EQ(Latest<NumberCtrler_Hit>()->object().WorldPosition().y, chain[0]->object().WorldPosition().y);

  // Once the chain has paused, the next number stands at the fighter again.
  arena.Seconds(0.8);
  effects->AddNumberObjectHit(target, 77);
  EXPECT_EQ(Latest<NumberCtrler_Hit>()->stackRow, 0);
}

}  // namespace
}  // namespace rift
