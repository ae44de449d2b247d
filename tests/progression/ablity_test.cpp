// Abilities: the catalogue and its picks, the per-run controller, saving and loading, and the trial tower's
// blessings on the opponent at the start of a duel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fighter/fighter_main.h"
#include "progression/abilities/ablity_database.h"
#include "progression/abilities/fighter_ablity_ctrler.h"
#include "progression/records/trial_tower_data.h"
#include "progression_fixture.h"

namespace rift {
namespace {

using test::AdventureWorld;

std::type_index TypeOf(const char* kind) {
  const AblityKinds::Kind* found = AblityKinds::Find(std::string(kind));
  EXPECT_NE(found, nullptr) << kind;
  return found ? found->type : std::type_index(typeid(void));
}

TEST(AblityCatalogue, RegistersEveryOfferedAbilityInItsBlockAndPickList) {
  AdventureWorld w;
  AblityDatabase& db = *w.ablitys;
  EXPECT_EQ(db.ablitys.size(), 72u);
  struct Block {
    int first, last;
  } blocks[] = {{0, 13}, {100, 124}, {200, 214}, {300, 305}, {400, 405}, {500, 505}};
  for (Block b : blocks)
    for (int id = b.first; id <= b.last; ++id) EXPECT_NE(db.GetAblity(id), nullptr) << id;
  for (int id : {14, 99, 125, 215, 306, 600, -1}) EXPECT_EQ(db.GetAblity(id), nullptr) << id;

  EXPECT_EQ(db.lowAdvAblities.size(), 14u);
  EXPECT_EQ(db.mediumAdvAblities.size(), 25u);
  EXPECT_EQ(db.highAdvAblities.size(), 14u);  // 顿悟 is registered under 213 but offered by no list
  EXPECT_EQ(db.GetAblity(213)->name, "顿悟");
  EXPECT_EQ(db.GetAblity(213)->quality, 3);
  for (auto* list : {&db.lowTrialAblities, &db.mediumTrialAblities, &db.highTrialAblities}) EXPECT_EQ(list->size(), 6u);
  for (int id = 500; id <= 505; ++id) EXPECT_EQ(db.GetAblity(id)->quality, 2) << id;

  // Names, texts and constants come from the class's own data, formatted where the text takes a value.
  EXPECT_EQ(db.GetAblity(0)->description, "在刷新时有20%概率获得一次免费刷新");
  EXPECT_EQ(db.GetAblity(100)->name, "白银门票");
  EXPECT_EQ(db.GetAblity(207)->description, "背包中每拥有一件装备，在战斗开始时攻击增加4点，生命增加1000点");
  EXPECT_EQ(db.GetAblity(502)->description, "血量提升15%");
  EXPECT_EQ(db.GetAblity(403)->description, "开局获得50点爆气");
  EXPECT_EQ(db.GetAblity(214)->customIntValue, 7);
  EXPECT_EQ(db.nullAblity->name, "能量空位");
}

TEST(AblityCatalogue, PicksSkipOwnedClassesAndFallBackToThePlaceholder) {
  AdventureWorld w;
  AblityDatabase& db = *w.ablitys;
  FighterAblityCtrler& owned = w.run().ablityCtrler;
  // A tier is owned separately from its family: 强攻II does not exclude 强攻I.
  owned.AddAblity(AblityKinds::Make("Ablity_强攻1"));
  EXPECT_TRUE(owned.IsHasAblity(TypeOf("Ablity_强攻1")));
  EXPECT_FALSE(owned.IsHasAblity(TypeOf("Ablity_强攻")));
  EXPECT_TRUE(db.GetAblity(4)->IsAllowSelect());
  EXPECT_FALSE(db.GetAblity(108)->IsAllowSelect());

  // Conditions on the run: 蛋糕是个谎言 only at levels 3 to 5, 征募 only before stage 4.
  struct Case {
    int id, level, stage;
    bool allowed;
  } cases[] = {{212, 2, 1, false}, {212, 3, 1, true}, {212, 5, 1, true}, {212, 6, 1, false}, {5, 1, 3, true},
               {5, 1, 4, false},   {12, 1, 2, false}, {12, 1, 3, true},  {122, 6, 1, false}, {122, 7, 1, true}};
  for (Case c : cases) {
    w.run().level = c.level;
    w.run().stage = c.stage;
    EXPECT_EQ(db.GetAblity(c.id)->IsAllowSelect(), c.allowed)
        << c.id << " at level " << c.level << " stage " << c.stage;
  }
  w.run().level = 1;
  w.run().stage = 1;

  // With every medium ability owned or refusing, the pick is the placeholder and never loops.
  for (auto& a : db.mediumAdvAblities) owned.AddAblity(a->Copy());
  EXPECT_FALSE(AblityDatabase::IsHasAllowSelectAblity(db.mediumAdvAblities));
  EXPECT_EQ(db.GetRandomMediumAdvblity(), db.nullAblity);
  EXPECT_EQ(db.GetRandomAblityByList({}), db.nullAblity);
  // Choosing the placeholder grants nothing; any other choice grants a copy, not the catalogue's object.
  const size_t count = owned.ablities.size();
  owned.GrantPick(db.nullAblity.get());
  EXPECT_EQ(owned.ablities.size(), count);
  Ablity* low = db.GetRandomLowAdvAblity().get();
  ASSERT_NE(low, db.nullAblity.get());
  owned.GrantPick(low);
  ASSERT_EQ(owned.ablities.size(), count + 1);
  EXPECT_NE(owned.ablities.back().get(), low);
  EXPECT_EQ(owned.ablities.back()->ClassName(), low->ClassName());
  EXPECT_FALSE(low->IsAllowSelect());

  // The tower's blessings are never refused by what its opponent already carries.
  FighterAblityCtrler opponent;
  opponent.AddAblity(db.GetAblity(300)->Copy());
  EXPECT_TRUE(db.GetAblity(300)->IsAllowSelect());
}

TEST(AblityCtrler, QueuesPicksClampedAndAnEmptyControllerDoesNothing) {
  AdventureWorld w;
  FighterAblityCtrler c;
  EXPECT_EQ(c.GetLastGetAblityRoundNum(), 9999);
  c.OnStartRound(nullptr);
  c.OnEndRound(nullptr);
  c.OnUpdateGoods();
  c.AddAblity(nullptr);  // refused with a warning
  EXPECT_TRUE(c.ablities.empty());
  c.AddGetAblityTime(5);
  c.AddGetAblityTime(-3);
  c.AddGetAblityTime(1);
  for (int i = 0; i < 20; ++i) c.AddGetAblityTime(-1);
  ASSERT_EQ(c.canGetAblitys.size(), 23u);
  EXPECT_EQ(c.TakePendingTier(), 2);
  EXPECT_EQ(c.TakePendingTier(), 0);
  EXPECT_EQ(c.TakePendingTier(), 1);
  for (int tier : c.canGetAblitys) EXPECT_TRUE(tier >= 0 && tier <= 2);
  c.canGetAblitys.clear();
  EXPECT_EQ(c.TakePendingTier(), -1);

  // The fewest rounds among the owned abilities; a fight's end counts a round and refreshes the progress line.
  c.AddAblity(AblityKinds::Make("Ablity_征募"));
  c.AddAblity(AblityKinds::Make("Ablity_好战"));
  c.ablities[1]->gettedRound = 4;
  EXPECT_EQ(c.GetLastGetAblityRoundNum(), 0);
  EXPECT_EQ(c.ablities[0]->progress, "剩余回合3");
  c.OnEndRound(nullptr);
  EXPECT_EQ(c.GetLastGetAblityRoundNum(), 1);
  EXPECT_EQ(c.ablities[0]->progress, "剩余回合2");
}

TEST(AblityCtrler, SavedAbilitiesComeBackAsTheirClassesWithTheirCounters) {
  testing::SaveFolder folder;
  std::string description;
  {
    AdventureWorld first(false);
    FighterAblityCtrler& owned = first.run().ablityCtrler;
    owned.AddAblity(AblityKinds::Make("Ablity_幸运顾客1"));
    owned.AddAblity(AblityKinds::Make("Ablity_装备拓印1"));  // offered by no list, only read back
    owned.ablities[0]->gettedRound = 3;
    owned.AddGetAblityTime(2);
    description = owned.ablities[0]->description;
    first.hub->SaveConfig();
  }
  AdventureWorld second(false);
  FighterAblityCtrler& owned = second.run().ablityCtrler;
  ASSERT_EQ(owned.ablities.size(), 2u);
  EXPECT_EQ(owned.ablities[0]->ClassName(), "Ablity_幸运顾客1");
  EXPECT_EQ(owned.ablities[0]->gettedRound, 3);
  EXPECT_EQ(owned.ablities[0]->description, description);  // a description does not grow by saving
  EXPECT_EQ(owned.ablities[1]->ClassName(), "Ablity_装备拓印1");
  EXPECT_EQ(owned.ablities[1]->progress, "剩余20回合。");
  EXPECT_EQ(owned.canGetAblitys, (std::vector<int>{2}));
  EXPECT_EQ(second.run().equipmentCtrler.equipmentMax, 4);  // the extra slot was saved with the run
}

// The tower's opponent at the start of a duel, through the match's own fight start.
struct TowerDuel : AdventureWorld {
  FighterMain* p1 = AddFighter("P1", -3);
  FighterMain* p2 = AddFighter("P2", 3);
  TowerDuel() { hub->GameMode = 32; }
  TrialTowerData& tower() { return *hub->config->trialTowerData(); }
  void Bless(std::initializer_list<int> ids) {
    tower().targetAblityCtrler = FighterAblityCtrler{};
    for (int id : ids) tower().targetAblityCtrler.AddAblity(ablitys->GetAblity(id)->Copy());
  }
  void Start() { game->OnCreatInitialFighter(p1, p2); }
};

TEST(TrialBlessings, EveryTierActsOnTheOpponentAtTheStartOfADuel) {
  using Read = float (*)(FighterMain&);
  Read hp = [](FighterMain& f) { return float(f.hpMax() * 100000 + f.hp()); };
  Read qi = [](FighterMain& f) { return f.qi(); };
  Read power = [](FighterMain& f) { return f.powerMultiplier(); };
  Read defense = [](FighterMain& f) { return f.defenseMultiplier(); };
  Read speed = [](FighterMain& f) { return f.speed(); };
  Read assists = [](FighterMain& f) {
    return float(std::count_if(f.CharAssister.begin(), f.CharAssister.end(), [](auto& a) { return a != nullptr; }));
  };
  struct Case {
    std::initializer_list<int> ids;
    const char* what;
    Read read;
    float added;  // what the blessings add to the opponent's value without them
  } cases[] = {
      {{300}, "力量I", power, 0.05f},
      {{400}, "力量II", power, 0.1f},
      {{500}, "力量III", power, 0.15f},
      {{300, 300}, "the same 力量I twice adds up", power, 0.1f},
      {{301}, "坚守I", defense, -0.05f},
      {{401}, "坚守II", defense, -0.1f},
      {{501}, "坚守III", defense, -0.15f},
      {{302}, "生命提升I: 15000 gains 750", hp, 750 * 100001.0f},
      {{402}, "生命提升II", hp, 1500 * 100001.0f},
      {{502}, "生命提升III: both 17250", hp, 2250 * 100001.0f},
      {{303}, "爆气回复I", qi, 30},
      {{403}, "爆气回复II", qi, 50},
      {{503}, "爆气回复III", qi, 100},
      {{304}, "急行I", speed, 1},
      {{404}, "急行II", speed, 1.5f},
      {{504, 304}, "急行III and I", speed, 3},
      {{305}, "支援I", assists, 1},
      {{405}, "支援II: two more character assists", assists, 2},
      {{505}, "支援III", assists, 3},
  };
  for (const Case& c : cases) {
    float plain = 0, player = 0;
    {
      TowerDuel d;
      d.p2->SetQi(250);
      d.Start();
      plain = c.read(*d.p2);
      player = c.read(*d.p1);
    }
    TowerDuel d;
    d.Bless(c.ids);
    d.p2->SetQi(250);
    d.Start();
    EXPECT_NEAR(c.read(*d.p2) - plain, c.added, 1e-4 * std::max(1.0f, std::abs(c.added))) << c.what;
    EXPECT_FLOAT_EQ(c.read(*d.p1), player) << c.what << ": the player's fighter is left alone";
  }
}

TEST(TrialBlessings, AReRollDrawsCopiesFromTheTowerLists) {
  TowerDuel d;
  TrialTowerData& t = d.tower();
  t.SetLayer(40);
  t.RefrashAblity();
  ASSERT_EQ(t.targetAblityCtrler.ablities.size(), 4u);
  for (auto& a : t.targetAblityCtrler.ablities) {
    const int prefix = a->ClassName().rfind("Ablity_", 0);
    EXPECT_EQ(prefix, 0);
    bool catalogued = false;
    for (auto& [id, row] : d.ablitys->ablitys) {
      EXPECT_NE(row.get(), a.get());
      catalogued = catalogued || (id >= 300 && row->ClassName() == a->ClassName());
    }
    EXPECT_TRUE(catalogued) << a->ClassName();
  }
  // The last of four is drawn from the low list (units digit 4 or less).
  EXPECT_EQ(t.targetAblityCtrler.ablities.back()->quality, 0);
}

}  // namespace
}  // namespace rift
