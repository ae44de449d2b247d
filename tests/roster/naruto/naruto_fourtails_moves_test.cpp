// 鸣人·四尾's blows that his move list cannot show, from his real template: the counter out of the giant claw's
// hold, which needs a blow on him at full energy; the kick back of his pounce on a foe behind him; and the
// second stage's high ball on a foe still on the ground.
#include <gtest/gtest.h>

#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "roster/naruto/fighter_naruto_fourtails.h"
#include "match/team_vo.h"
#include "roster/role_duel.h"

namespace rift {
namespace fourtails_moves_test {

constexpr const char* kFourTails = "Roles/Naruto_FourTails/Naruto_FourTails";

// Both lead their sides, so that each finds the other as his target.
struct Duel : test::RoleDuel {
  explicit Duel(float distance) : RoleDuel(kFourTails, distance) {
    if (!role) return;
    arena.game->GetTeam("P1")->SetLeader(fighter);
    arena.game->GetTeam("P2")->SetLeader(foe);
  }
};

Fighter_Naruto_FourTails* ScriptOf(FighterMain* f) {
  return dynamic_cast<Fighter_Naruto_FourTails*>(f->GetFighterDisplay());
}

// At full energy the hold arms the counter: the blow on him plays it instead of hurting him, gives him no
// energy, and the counter's claw strikes the foe before him.
TEST(FourTailsMoves, AtFullEnergyABlowDuringTheHoldTurnsIntoTheCounter) {
  Duel d(2.2f);
  ASSERT_TRUE(d.role);
  Fighter_Naruto_FourTails* s = ScriptOf(d.fighter);
  ASSERT_NE(s, nullptr);
  s->AddEnergy(2);
  ASSERT_FLOAT_EQ(d.fighter->energy(), 3);
  d.fighter->Main_Ctrler()->Skill2Control();
  d.Step();
  const int hp = d.fighter->hp();
  HitVO* blow = d.foe->hitModel->GetHitVO("k1");
  ASSERT_NE(blow, nullptr);
  d.fighter->Main_Ctrler()->BeHit(blow);
  EXPECT_EQ(d.fighter->animator()->currentLabel(), "招2反击");
  EXPECT_EQ(d.fighter->hp(), hp);
  EXPECT_FLOAT_EQ(d.fighter->energy(), 3) << "the counter takes the blow before it could give energy";
  d.Run(0.5f);
  EXPECT_TRUE(d.Landed("Naruto_FourTails/zh20"));
}

// The pounce lands him past the foe: its kick reaches back and strikes the foe behind him.
TEST(FourTailsMoves, ThePouncesKickStrikesTheFoeBehindHim) {
  Duel d(2.5f);
  ASSERT_TRUE(d.role);
  d.fighter->FaceTo(-1);
  d.fighter->GetCtrler()->GoToAndPlay("砍5命中");
  EXPECT_EQ(d.fighter->animator()->currentLabel(), "砍5命中");
  const int hp = d.foe->hp();
  d.Run(0.4f);
  EXPECT_LT(d.foe->hp(), hp);
  EXPECT_TRUE(d.Landed("Naruto_FourTails/k52"));
}

// The second stage's high ball, spat on a foe still on the ground: it bursts on him and its blast lands. The move
// list shows it after the strong ball, on a foe already thrown up.
TEST(FourTailsMoves, TheSecondStagesHighBallBurstsOnTheFoeAndItsBlastLands) {
  Duel d(4);
  ASSERT_TRUE(d.role);
  d.fighter->GetCtrler()->AddAttacker(4);
  d.fighter->GetCtrler()->AddAttacker(3);
  const int hp = d.foe->hp();
  d.Run(1);
  EXPECT_LT(d.foe->hp(), hp);
  EXPECT_TRUE(d.Landed("Ball2/hit1"));
}

}  // namespace fourtails_moves_test
}  // namespace rift
