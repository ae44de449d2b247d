// 带土 from his real template: the perfect dodge in the first quarter second of his intangibility, the energy it
// drains, his Kamui grab held open by his move with its victims, the way out of the Kamui space giving him back
// when it goes early, and the swap of the stage into the Kamui space and back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "match/stage/map_main.h"
#include "match/team_vo.h"
#include "roster/common/roster_hits.h"
#include "roster/naruto/fighter_obito.h"
#include "roster/naruto/obito_attackers.h"
#include "roster/role_duel.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

constexpr const char* kObito = "Roles/Obito/Obito";

struct ObitoDuel : test::RoleDuel {
  explicit ObitoDuel(float distance, float qi = 0) : RoleDuel(kObito, distance, qi) {
    if (!role) return;
    arena.game->GetTeam("P1")->SetLeader(fighter);
    arena.game->GetTeam("P2")->SetLeader(foe);
  }
  Fighter_Obito_rz* script() const { return dynamic_cast<Fighter_Obito_rz*>(fighter->GetFighterDisplay()); }
  FighterMainCtrler* ctrl() const { return fighter->Main_Ctrler(); }
  // The foe's palm struck on him, as the hit pipeline hands it over once the boxes have touched.
  void StruckBy(const char* record = "k1") {
    HitVO* blow = foe->hitModel->GetHitVO(record);
    ASSERT_NE(blow, nullptr);
    ctrl()->BeHit(blow);
  }
  // A stage of the catalogue made by hand: his script caches "ShenWei" from the catalogue, which a test has not.
  MapMain* Stage(const char* id) {
    Object* o = arena.rt.CreateObject(id, arena.game->GameState.get());
    auto* data = o->AddComponent<MapData>();
    data->id = id;
    auto* map = o->AddComponent<MapMain>();
    map->_mapData = data;
    return map;
  }
};

// Struck 0.2 s after skill 2 he dodges: "神威！", no damage, powered, one more energy; a second blow in the same
// window is no second dodge. Past the window the foe's boxes do not touch him at all.
TEST(ObitoDodge, ABlowInTheFirstQuarterSecondIsAPerfectDodgeAndOnlyOne) {
  ObitoDuel d(3);
  ASSERT_TRUE(d.role);
  Fighter_Obito_rz* s = d.script();
  ASSERT_NE(s, nullptr);
  d.ctrl()->Skill2Control();
  EXPECT_TRUE(s->isIntangibilityRunning());
  EXPECT_TRUE(s->isCheckPrefact);
  EXPECT_FALSE(s->isAllowBeHit());
  EXPECT_NEAR(d.fighter->energy(), 2, 0.07f);  // its first drain comes at once
  d.Run(0.2f);
  const int hp = d.fighter->hp();
  const float energy = d.fighter->energy();
  d.StruckBy();
  EXPECT_EQ(d.fighter->hp(), hp);
  EXPECT_TRUE(s->isPrefact());
  EXPECT_FALSE(s->isCheckPrefact);
  EXPECT_NEAR(d.fighter->energy(), energy + 1, 0.01f);
  d.StruckBy();
  EXPECT_NEAR(d.fighter->energy(), energy + 1, 0.01f);
  EXPECT_EQ(d.fighter->hp(), hp);
  d.Run(0.1f);
  HitVO* blow = d.foe->hitModel->GetHitVO("k1");
  EXPECT_FALSE(s->OnBeCollide(blow));
  // Skill 2 again while the intangibility runs does not fill the energy again.
  const float before = d.fighter->energy();
  d.ctrl()->Action.skill2->CD = 0;
  d.ctrl()->Skill2Control();
  EXPECT_LE(d.fighter->energy(), before);
}

// The intangibility drains 1.3 energy a second of his own time, none during a sub-skill, and ends with it.
TEST(ObitoDodge, TheEnergyDrainsWithHisOwnTimeAndTheIntangibilityEndsWithIt) {
  ObitoDuel d(20);
  ASSERT_TRUE(d.role);
  Fighter_Obito_rz* s = d.script();
  d.ctrl()->Skill2Control();
  d.Run(0.5f);
  EXPECT_NEAR(d.fighter->energy(), 2 - 0.65f, 0.08f);
  EXPECT_LT(s->animationColor.a, 1);  // drawn half there
  d.fighter->Pause(false, true);
  d.Run(0.5f);
  EXPECT_NEAR(d.fighter->energy(), 2 - 0.65f, 0.08f);
  d.fighter->Resume();
  d.Run(1.4f);
  EXPECT_LE(d.fighter->energy(), 0);
  EXPECT_FALSE(s->isIntangibilityRunning());
  EXPECT_TRUE(s->isAllowBeHit());
  d.Step();
  EXPECT_FLOAT_EQ(s->animationColor.a, 1);
  // With 2.3 energy the sub-skills' buttons show three charges.
  d.fighter->SetEnergy(2.3f);
  d.Step();
  EXPECT_EQ(d.ctrl()->Action.subSkill1->energy(), 3);
  EXPECT_EQ(d.ctrl()->Action.subSkill2->energy(), 3);
  // The time-scale switches of a debug build are not among his clip events.
  EXPECT_EQ(TypeOf<Fighter_Obito_rz>().FindEvent("Test"), nullptr);
  EXPECT_EQ(TypeOf<Fighter_Obito_rz>().FindEvent("Test1"), nullptr);
}

// His move keeps the Kamui open two seconds more: the swallowed foe is held as long, not let out by his own grab
// timer while the object still turns.
TEST(ObitoKamui, HisMoveKeepsTheVictimInForAsLongAsItKeepsTheKamuiOpen) {
  ObitoDuel d(3);
  ASSERT_TRUE(d.role);
  Fighter_Obito_rz* s = d.script();
  FighterAttacker* body = d.fighter->GetCtrler()->AddAttacker(Fighter_Obito_rz::kShenweiEntry);
  ASSERT_NE(body, nullptr);
  d.Step();
  auto* kamui = dynamic_cast<Attacker_Obito_rz_Shenwei*>(body->GetCtrler()->GetFighterAttackerDisplay());
  ASSERT_NE(kamui, nullptr);
  EXPECT_EQ(s->shenwei.get(), kamui);
  kamui->ShenWeiHit(d.foe);
  const float grab = d.foe->grabTime();
  s->LoopShenwei();
  EXPECT_NEAR(d.foe->grabTime(), grab + 2, 0.05f);
  d.Run(grab + 1);
  EXPECT_TRUE(d.foe->IsGrab());
  EXPECT_FALSE(d.foe->isVisible());
}

// The way out of the Kamui space holds him paused and unhittable; gone before its clip throws him out, it gives
// him back. Its own throw leaves him at height 3, hittable, knocked back by its own record.
TEST(ObitoKamui, TheWayOutGivesHimBackWhenItGoesEarly) {
  for (bool early : {true, false}) {
    SCOPED_TRACE(early ? "removed early" : "thrown out by its clip");
    ObitoDuel d(6);
    ASSERT_TRUE(d.role);
    FighterAttacker* body = d.fighter->GetCtrler()->AddAttacker(Fighter_Obito_rz::kExitEntry);
    ASSERT_NE(body, nullptr);
    d.Step();
    EXPECT_TRUE(d.fighter->isPauseFighter);
    EXPECT_FALSE(d.fighter->isAllowBeHit());
    auto* exit = dynamic_cast<Attacker_Obito_rz_ExitShenweiSpace*>(body->GetCtrler()->GetFighterAttackerDisplay());
    ASSERT_NE(exit, nullptr);
    if (early) {
      body->RemoveSelf();
      d.Step();
    } else {
      const int hp = d.fighter->hp();
      exit->SetOwnerAction();
      EXPECT_FLOAT_EQ(d.fighter->y(), 3);
      EXPECT_LT(d.fighter->hp(), hp);
      EXPECT_TRUE(d.fighter->IsHurting());
    }
    EXPECT_FALSE(d.fighter->isPauseFighter);
    EXPECT_TRUE(d.fighter->isAllowBeHit());
  }
}

// The way out's blow and pull reach a foe who stands beside him when it opens.
TEST(ObitoKamui, TheWayOutsBlowTakesTheFoeBesideHim) {
  ObitoDuel d(2.5f);
  ASSERT_TRUE(d.role);
  FighterAttacker* body = d.fighter->GetCtrler()->AddAttacker(Fighter_Obito_rz::kExitEntry);
  ASSERT_NE(body, nullptr);
  HitModel* model = roster::AttackerHits(*body->GetCtrler()->GetFighterAttackerDisplay());
  ASSERT_NE(model, nullptr);
  const int hp = d.foe->hp();
  bool struck = false;
  EXPECT_TRUE(d.RunUntil(1.5f, [&] { return struck = struck || model->JustHit("shenwei1"); }));
  EXPECT_LT(d.foe->hp(), hp);
}

// His move takes the fight into the Kamui space and back; inside, his energy reaches 4 and skill 3 pressed while
// hurt plays nothing and throws him out.
TEST(ObitoKamui, TheFightGoesIntoTheKamuiSpaceAndBack) {
  ObitoDuel d(6, 100);
  ASSERT_TRUE(d.role);
  Fighter_Obito_rz* s = d.script();
  MapMain* fight = d.Stage("Pond");
  d.arena.game->map = fight;
  d.arena.run().defaultMapid = "Pond";
  MapMain* space = d.Stage("ShenWei");
  space->object().SetActive(false);
  d.arena.game->cacheMaps.emplace_back(space);
  s->EnterShenweiMap();
  EXPECT_EQ(d.arena.game->map.get(), space);
  EXPECT_TRUE(space->object().activeSelf());
  EXPECT_FALSE(fight->object().activeSelf());
  EXPECT_EQ(d.fighter->energyMax(), 4);
  // Hurt in there, skill 3 throws him out by the way out of the space.
  d.StruckBy("k1");
  ASSERT_TRUE(d.fighter->IsHurting());
  d.Step();
  EXPECT_EQ(d.ctrl()->Action.skill3->label, "null");
  d.ctrl()->Skill3Control();
  EXPECT_FALSE(s->isInShenweiMap());
  EXPECT_EQ(d.fighter->energyMax(), 3);
  EXPECT_NE(d.Find<Attacker_Obito_rz_ExitShenweiSpace>(), nullptr);
  d.Find<Attacker_Obito_rz_ExitShenweiSpace>()->ResetMap();
  EXPECT_EQ(d.arena.game->map.get(), fight);
}

// A perfect dodge powers him up; his sub-skill's hit then turns skill 1 into the great fire and its cut-in, the
// ultimate into the wooden blade and the fan of stakes, the special move into the Kamui space, each striking.
TEST(ObitoDodge, AfterAPerfectDodgeHisSkillsBecomeTheirPoweredForms) {
  ObitoDuel d(2.0f, 400);
  ASSERT_TRUE(d.role);
  Fighter_Obito_rz* s = d.script();
  d.ctrl()->Skill2Control();
  d.Run(0.1f);
  d.StruckBy();
  ASSERT_TRUE(s->isPrefact());
  d.Run(0.3f);
  d.ctrl()->SubSkill1Control();
  d.RunUntil(1.5f, [&] { return d.fighter->IsIdle(); });
  d.Run(0.1f);
  EXPECT_EQ(d.ctrl()->Action.skill1->label, "强化火");
  EXPECT_EQ(d.ctrl()->Action.skill4->label, "强化手");
  EXPECT_EQ(d.ctrl()->Action.skill3->label, "强化神威");
  struct Step {
    const char* what;
    void (FighterMainCtrler::*key)();
    const char* state;
    std::function<bool()> spawned;
  };
  const Step steps[] = {
      {"the great fire", &FighterMainCtrler::Skill1Control, "强化火",
       [&] { return d.Find<Attacker_Obito_rz_ShenweiFire>() != nullptr; }},
      {"the wooden blade and the stakes", &FighterMainCtrler::Skill4Control, "强化手",
       [&] { return d.Find<Attacker_Obito_rz_Nail>() != nullptr; }},
      {"the Kamui space", &FighterMainCtrler::Skill3Control, "强化神威",
       [&] { return d.Find<Attacker_Obito_rz_ShenweiSpace>() != nullptr; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    d.fighter->SetEnergy(3);  // the power lasts while his energy does
    d.RunUntil(4, [&] { return d.fighter->IsIdle() && d.foe->IsIdle() && !d.foe->IsProtect(); });
    d.Run(0.1f);
    d.foe->SetPos(d.fighter->x() + 2.5f * static_cast<float>(d.fighter->direct()), 0, d.fighter->z());
    const int hp = d.foe->hp();
    (d.ctrl()->*step.key)();
    d.fighter->SetEnergy(3);
    EXPECT_EQ(d.fighter->animator()->currentLabel(), step.state);
    EXPECT_TRUE(d.RunUntil(1.5f, step.spawned));
    d.Run(1.5f);
    EXPECT_LT(d.foe->hp(), hp);
  }
}

}  // namespace
}  // namespace rift
