// Equipment: the slots, the stats of every piece, and every piece's effect through the fight's real hooks (the
// match's fight start, contacts of hit boxes, skill use) and the run's hooks (seconds, kills, the won fight's end).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "fighter/fighter_main_ctrler.h"
#include "fighter/skills/fighter_skill.h"
#include "match/game_ctrl.h"
#include "progression/items/equipment.h"
#include "progression_fixture.h"

namespace rift {
namespace {

using test::AdventureWorld;

// Runs the same small fight with and without a piece of equipment and compares what the fighters
// or the run hold afterwards. The struct sets the stage: two fighters within reach, an emptied bag
// and known carried hp and qi. A piece is worn first, Start then brings the carried stats and
// start effects to the fighter, and the other helpers set off later hooks one at a time. Further
// tests read the slots, the stat table and the printed stat lines directly. Fights that are
// compared never live at the same time.
struct EquipmentFight : AdventureWorld {
  FighterMain* p1 = AddFighter("P1", 0);
  FighterMain* p2 = AddFighter("P2", 0.5f);

  EquipmentFight() {
    bag().SetItems({});
    // These go into the run's carried attributes, from which Start sets up the fighter. 3000 hp
    // lies below the carried maximum of 5000, so heals of 500 or 1000 fit whole, and 100 qi leaves
    // 300 of 400 to fill.
    run().fighterAttribute.SetHp(3000);
    run().fighterAttribute.SetQi(100);
  }
  void Start() { game->OnCreatInitialFighter(p1, p2); }
  // Calls the run's hook directly, so no frame of the fight passes. Cases that need the fight's
  // own clock use Seconds instead.
  void Second(int n = 1) {
    for (int i = 0; i < n; ++i) run().OnEverySecond(p1);
  }
  void Kill(int n = 1) {
    for (int i = 0; i < n; ++i) run().OnKillEnemy(p1, p2);
  }
  void End() { run().OnEndRound(p1); }
  // One landed hit of `attacker` on the other fighter.
  void Hit(FighterMain* attacker, HitVODef def = {.power = 100}) {
    Arm(attacker, attacker == p1 ? p2 : p1, def);
    Frames(1);
  }
};

TEST(Equipment, SlotsFillInOrderAndKeepTheCarriedAttributesInStep) {
  EquipmentFight f;
  FighterAttribute& carried = f.run().fighterAttribute;
  // Slots fill in the order of wearing: 102 takes slot 0, 101 slot 1 and 100 slot 2. The UnEquip
  // calls further down rely on these numbers.
  ASSERT_NE(f.Wear(102), nullptr);  // hpMax 2250
  EXPECT_EQ(carried.hpMax(), 7250);
  EXPECT_EQ(carried.hp(), 3000);  // wearing never heals
  ASSERT_NE(f.Wear(101), nullptr);
  ASSERT_NE(f.Wear(100), nullptr);
  f.bag().AddItem(103, 1);
  f.run().equipmentCtrler.Equip(0);  // all three slots taken
  EXPECT_EQ(f.bag().GetItemNum(103), 1);
  EXPECT_EQ(f.run().equipmentCtrler.GetEquipedNum(), 3);
  // Neither of the next two Equip calls may change anything: the bag has a single entry when index
  // 5 is asked for, and entry 1 is then a potion, which fits no slot.
  f.run().equipmentCtrler.Equip(5);  // nothing there
  f.bag().AddItem(20, 1);
  f.run().equipmentCtrler.Equip(1);  // no piece
  EXPECT_EQ(f.bag().items().size(), 2u);

  // 7000 hp fits under 7250 but not under the 5000 left once the 2250 of piece 102 go, so taking
  // it off must cut the hp to the new maximum too.
  carried.SetHp(7000);
  f.run().equipmentCtrler.UnEquip(0);  // slot 0 empties, the list keeps its length
  EXPECT_EQ(carried.hpMax(), 5000);
  EXPECT_EQ(carried.hp(), 5000);
  EXPECT_EQ(f.run().equipmentCtrler.equipments.size(), 3u);
  EXPECT_EQ(f.run().equipmentCtrler.GetEquipmentByIndex(0), nullptr);
  EXPECT_EQ(f.bag().GetItemNum(102), 1);
  f.run().equipmentCtrler.Equip(f.bag().GetItemById(103)->index);
  EXPECT_EQ(f.run().equipmentCtrler.GetEquipmentByIndex(0)->id, 103);

  // A piece taken off into a full bag is lost, and its stats go with it.
  for (int i = 0; i < 18; ++i) f.bag().AddItem(104, 1);
  // The potion, the returned 102 and 18 single pieces make 20 entries, the most the bag takes.
  ASSERT_EQ(f.bag().items().size(), 20u);
  const float power = carried.power;
  f.run().equipmentCtrler.UnEquip(1);  // the scythe, power 20
  EXPECT_EQ(carried.power, power - 20);
  EXPECT_EQ(f.bag().GetItemNum(101), 0);
  EXPECT_EQ(f.run().equipmentCtrler.GetEquipedNum(), 2);
}

TEST(Equipment, EveryPieceCarriesItsStats) {
  struct Case {
    int id;
    int hpMax;
    float speed, power, defense, powerMultiplier, defenseMultiplier, critRate, critMultiplier, CDRate;
  } cases[] = {
      {100, 0, 0.4f, 16, 0, 0, 0, 0, 0, 0},     {101, 0, 0, 20, 0, 0, 0, 0, 0, 0},
      {102, 2250, 0, 0, 5, 0, 0, 0, 0, 0},      {103, 900, 0, 0, 14, 0, 0, 0, 0, 0},
      {104, 1500, 0, 0, 0, 0, 0, 0, 0, 0},      {105, 1050, 0, 0, 0, 0, 0, 0, 0, -0.026f},
      {106, 0, 2, 0, 0, 0, 0, 0, 0, 0},         {120, 0, 0, 28, 12, 0, 0, 0, 0, 0},
      {121, 4500, 0, 0, 10, 0, 0, 0, 0, 0},     {122, 4800, 0, 8, 0, 0, 0, 0, 0, 0},
      {123, 1500, 0, 0, 0, 0, 0, 0, 0, -0.06f}, {124, 0, 0, 0, 35, 0, 0, 0, 0, 0},
      {125, 0, 0, 20, 0, 0, 0, 0, 0.2f, 0},     {126, -500, 0, -15, 28, 0, 0, 0, 0, 0},
      {127, 3750, 0, 0, 15, 0, 0, 0, 0, 0},     {140, 0, 0, 30, 30, 0, 0, 0, 0, 0},
      {141, 0, 1.5f, 35, 0, 0, 0, 0.05f, 0, 0}, {142, 3000, 0, 0, 40, 0, 0, 0, 0, 0},
      {143, 6000, 0, 0, 15, 0, 0, 0, 0, 0},     {144, 0, 0, 46, 0, 0, 0, 0, 0.14f, 0},
      {145, -1000, 0, 0, 45, 0, 0, 0, 0, 0},    {160, 0, 6, 0, 0, 0, 0.1f, 0, 0, 0},
      {161, 12000, 0, 20, 0, 0, 0, 0, 0, 0},    {162, 3000, 0, 0, 0, 0, 0, 0, 0, -0.16f},
      {163, 0, 0, 70, 5, 0, 0, 0, 0, 0},        {164, 0, 0, 60, 0, 0, 0, 0.075f, 0.15f, -0.05f},
      {180, 37500, 0, 50, 0, 0, 0, 0, 0, 0},    {181, 7500, 0, 0, 0, 0, 0, 0, 0, -0.5f},
      {182, 0, 5, 150, 0, 0, 0, 0.25f, 0, 0},   {183, 0, 0, 0, 0, 0.35f, -0.35f, 0, 0, 0},
      {184, 0, 0, 220, 0, 0, 0, 0, 0, 0},       {185, 0, 0, 120, 0, 0, 0, 0, 0, 0},
      {186, 0, 0, 100, 0, 0, 0, 0, 0, 0},
  };
  AdventureWorld w;
  EXPECT_EQ(std::size(cases), w.items->equipents.size());
  FighterAttribute& carried = w.run().fighterAttribute;
  for (auto c : cases) {
    auto item = w.items->GetItem(c.id, 1);
    const Equipment* piece = item ? item->equipment() : nullptr;
    ASSERT_NE(piece, nullptr) << c.id;
    EXPECT_EQ(piece->stackMax, 1) << c.id;
    EXPECT_EQ(piece->hpMax, c.hpMax) << c.id;
    EXPECT_NEAR(piece->speed, c.speed, 1e-4) << c.id;
    EXPECT_NEAR(piece->power, c.power, 1e-4) << c.id;
    EXPECT_NEAR(piece->defense, c.defense, 1e-4) << c.id;
    EXPECT_NEAR(piece->powerMultiplier, c.powerMultiplier, 1e-4) << c.id;
    EXPECT_NEAR(piece->defenseMultiplier, c.defenseMultiplier, 1e-4) << c.id;
    EXPECT_NEAR(piece->critRate, c.critRate, 1e-4) << c.id;
    EXPECT_NEAR(piece->critMultiplier, c.critMultiplier, 1e-4) << c.id;
    EXPECT_NEAR(piece->CDRate, c.CDRate, 1e-4) << c.id;
    // Worn, the stats join the carried attributes; taken off, they leave them again.
    const float power = carried.power, cd = carried.CDRate;
    const int hpMax = carried.hpMax();
    ASSERT_NE(w.Wear(c.id), nullptr) << c.id;
    EXPECT_EQ(carried.hpMax(), hpMax + c.hpMax) << c.id;
    EXPECT_NEAR(carried.power, power + c.power, 1e-3) << c.id;
    EXPECT_NEAR(carried.CDRate, cd + c.CDRate, 1e-4) << c.id;
    w.run().equipmentCtrler.UnEquip(0);
    EXPECT_EQ(carried.hpMax(), hpMax) << c.id;
    // UnEquip has put the piece back into the bag. Left there, 33 pieces would run past its 20
    // entries.
    w.bag().SetItems({});
  }
}

TEST(Equipment, StatLinesRoundHalfToEvenAndKeepTheSign) {
  AdventureWorld w;
  // A speed of 0.4 still prints, as +0, because a line depends on the stat not being zero rather
  // than on what it rounds to.
  EXPECT_EQ(w.items->GetItem(100, 1)->GetDescription(), "一把普通的苦无,适合暗中刺杀。\n\n速度 +0\n攻击 +16\n");
  EXPECT_EQ(w.items->GetItem(126, 1)->equipment()->GetValueDescription(), "\n\n最大生命 -500\n攻击 -15\n防御 +28\n");
  EXPECT_EQ(w.items->GetItem(183, 1)->equipment()->GetValueDescription(), "\n\n伤害增幅 +35%\n伤害减免 -35%\n");
  // All three values are exact in binary and lie on a half, so the rounding rule alone decides:
  // 2.5 gives 2, 3.5 gives 4 and 0.125, as 12.5 %, gives 12. Rounding halves up would print 3 and
  // 13.
  Equipment piece;
  piece.speed = 2.5f;
  piece.power = 3.5f;
  piece.bloodSuckingRate = 0.125f;
  EXPECT_EQ(piece.GetValueDescription(), "\n\n速度 +2\n攻击 +4\n生命汲取+12%\n");
  EXPECT_EQ(w.items->GetItem(145, 1)->equipment()->GetQualityDescription(), "完美装备");
}

// Each piece against the same fight without it: the difference is the piece's effect.
TEST(Equipment, EveryPieceActsThroughTheFightsHooks) {
  using Scenario = std::function<float(EquipmentFight&)>;
  // A scenario folds what it saw into one float. Cases that watch two things scale them apart,
  // such as power + defense * 1000, so that one number checks both.
  struct Case {
    int id;
    const char* what;
    Scenario scenario;
    float low, high;  // the difference made by the piece lies in [low, high]
  };
  auto hp = [](EquipmentFight& f) { return static_cast<float>(f.p1->hp()); };
  auto qi = [](EquipmentFight& f) { return f.p1->qi(); };
  auto started = [](std::function<float(EquipmentFight&)> read) {
    return [read](EquipmentFight& f) {
      f.Start();
      return read(f);
    };
  };
  auto fragments = [](EquipmentFight& f) { return static_cast<float>(f.bag().GetItemNum(4)); };
  // The wearer begins with 100 qi, so the 400 of piece 181 show as 300, the bar being full at 400.
  // For 160 the worn 6 speed is part of the difference and the random bonus comes on top.
  const Case cases[] = {
      {104, "heals 500 at the start", started(hp), 500, 500},
      {122, "heals 1000", started(hp), 1000, 1000},
      {161, "heals 2500", started(hp), 2500, 2500},
      {180, "heals 5000", started(hp), 5000, 5000},
      {105, "50 qi at the start", started(qi), 50, 50},
      {123, "100 qi", started(qi), 100, 100},
      {162, "250 qi", started(qi), 250, 250},
      {181, "400 qi, up to the most a fighter holds", started(qi), 300, 300},
      {160, "1 or 2 speed at the start", started([](EquipmentFight& f) { return f.p1->speed(); }), 6 + 1, 6 + 2},
      {124, "5 qi a second",
       [](EquipmentFight& f) {
         f.Start();
         const float before = f.p1->qi();
         f.Second(3);
         return f.p1->qi() - before;
       },
       15, 15},
      {124, "5 qi for each second of the running fight",
       [](EquipmentFight& f) {
         f.Start();
         const float before = f.p1->qi();
         // Runs the fight instead of calling the hook by hand. The extra 0.1 s ends it past the
         // third second and well before the fourth.
         f.Seconds(3.1);
         return f.p1->qi() - before;
       },
       15, 15},
      {126, "hp / 4000 + 1 power a second",
       [](EquipmentFight& f) {
         f.Start();
         // 9000 / 4000 is 2 in whole numbers, so each second adds 2 + 1 = 3 power and two add 6. A
         // fractional quotient would give 6.5.
         f.p1->SetHp(9000);
         const float before = f.p1->power;
         f.Second(2);
         return f.p1->power - before;
       },
       6, 6},
      {145, "defense into power until 15 is left",
       [](EquipmentFight& f) {
         f.Start();
         // Fixed values replace the worn stats, so the packed result can be read back: 0 + 45 *
         // 1000 = 45000 without the piece, 45 + 15 * 1000 = 15045 with it. Thirty defense have
         // become 45 power.
         f.p1->defense = 45;
         f.p1->power = 0;
         f.Second(4);
         return f.p1->power + f.p1->defense * 1000;
       },
       45 - 45000 + 15000, 45 - 45000 + 15000},
      {186, "5 power a second and 20 a kill",
       [](EquipmentFight& f) {
         f.Start();
         const float before = f.p1->power;
         f.Second(2);
         f.Kill();
         return f.p1->power - before;
       },
       30, 30},
      {120, "speed and critical chance for a kill",
       [](EquipmentFight& f) {
         f.Start();
         f.Kill(2);
         // Two kills give 2 speed, counted as 200, and 0.1 critical chance, counted as 100. The
         // piece's own stats hold neither, so wearing it adds nothing here.
         return f.p1->speed() * 100 + f.p1->critRate() * 1000;
       },
       200 + 100, 200 + 100},
      {121, "100 qi for the ultimate",
       [](EquipmentFight& f) {
         f.Start();
         f.p1->AddQi(400);  // the ultimate spends all 400; the gift comes after
         f.p1->Main_Ctrler()->Skill4Control();
         return f.p1->qi();
       },
       100, 100},
      {144, "50 qi for a skill and 5 % damage for the super move",
       [](EquipmentFight& f) {
         f.Start();
         // Brings the bar to exactly 300 whatever the start left, so both fights enter the super
         // move alike. The gains are 50 qi and 0.05 damage, which counts as another 50.
         f.p1->AddQi(300 - f.p1->qi());
         f.p1->Main_Ctrler()->Skill3Control();
         return f.p1->qi() + f.p1->powerMultiplier() * 1000;
       },
       50 + 50, 50 + 50},
      {143, "a shield of 20 % of the hp for 10 s",
       [](EquipmentFight& f) {
         f.Start();
         // 20 % of the current 3000 hp is 600; a share of the raised maximum of 11000 would be
         // 2200. Shield still left after 10.2 s would push the sum past 600000.
         const float first = static_cast<float>(f.p1->shield());
         f.Seconds(10.2);
         return first * 1000 + static_cast<float>(f.p1->shield());
       },
       600000, 600000},
      {140, "armour and 100 % damage back from the 16th second, for 5 s",
       [](EquipmentFight& f) {
         f.Start();
         // Sixteen calls of the hook reach the moment the armour comes up. In the result armour 2
         // counts as 2000 and returned damage as 1, while armour left at the end would add 100 a
         // point.
         f.Second(16);
         const int armour = f.p1->armor();
         const int before = f.p2->hp();
         f.Hit(f.p2);
         const int back = before - f.p2->hp();
         f.Seconds(5.2);
         return static_cast<float>(armour * 1000 + f.p1->armor() * 100 + (back > 0 ? 1 : 0));
       },
       2000 + 1, 2000 + 1},
      {141, "30 % of the target's defense while hit",
       [](EquipmentFight& f) {
         f.Start();
         f.p2->defense = 50;
         f.Hit(f.p1);
         // 50 defense must drop to 35 and later return to 50: 35 * 100 + 50 = 3550 against 5050
         // without the piece, hence -1500. A weakening that never wore off would give -1515.
         const float weakened = f.p2->defense;
         f.p2->SetPos(30, 0, 0);  // out of reach: no further hit renews the weakening
         f.Seconds(5.5);
         return weakened * 100 + f.p2->defense;
       },
       -1500, -1500},
      {125, "hits send the target higher",
       [](EquipmentFight& f) {
         f.Start();
         f.Hit(f.p1, {.power = 100, .hitAirY = 10});
         return f.p2->Velocity().y;
       },
       0.5f, 2},
      {163, "heals a share of the damage dealt",
       [](EquipmentFight& f) {
         f.Start();
         f.p1->SetHp(3000);
         f.Hit(f.p1, {.power = 500});
         return static_cast<float>(f.p1->hp());
       },
       1, 1000},
      {182, "an effective hit taken moves the fighter 10 along the attacker's facing and protects it",
       [](EquipmentFight& f) {
         f.Start();
         f.Hit(f.p2, {.power = 100, .breakArmor = 10});
         // The 1000 marks protection and the rest is the position, with one unit of room around
         // the move of 10. If both fighters ended up protected, the mark would cancel out.
         return f.p1->x() + (f.p1->protectTime() > 0 ? 1000 : 0);
       },
       1009, 1011},
      {127, "hits taken may shorten the first two skills' cooldowns",
       [](EquipmentFight& f) {
         f.Start();
         // A long cooldown keeps the skill from becoming ready during the hits. What time takes
         // off is the same in both fights, so the difference is the piece's work: 1 to 12 over
         // twelve hits, at most 1 a hit.
         f.p1->Main_Ctrler()->Action.skill1->SetCD(30);
         for (int i = 0; i < 12; ++i) {
           f.Hit(f.p2);
           f.Frames(20);
         }
         return f.p1->Main_Ctrler()->Action.skill1->CD;
       },
       -12, -1},
      {164, "critical hits may give a fragment",
       [](EquipmentFight& f) {
         f.Start();
         f.Hit(f.p1, {.power = 10});
         auto* box = static_cast<HitVO*>(f.p1->hitModel->GetBoxVO("k1"));
         // The box is marked as critical by hand instead of waiting for chance, and the hook is
         // then called 300 times without new contacts. Capping the count at 1 asks only whether a
         // fragment came.
         box->Crit(f.p2);
         for (int i = 0; i < 300; ++i) f.run().OnHitFighter(box, f.p2);
         return std::min(1.0f, static_cast<float>(f.bag().GetItemNum(4)));
       },
       1, 1},
      {163, "kills may give a fragment",
       [](EquipmentFight& f) {
         f.Start();
         f.Kill(100);
         return std::min(1.0f, static_cast<float>(f.bag().GetItemNum(4)));
       },
       1, 1},
      {183, "1 to 3 fragments after a won fight",
       [fragments](EquipmentFight& f) {
         f.Start();
         f.End();
         return fragments(f);
       },
       1, 3},
      {161, "a fragment after a won fight at 40000 hp",
       [fragments](EquipmentFight& f) {
         f.Start();
         f.p1->SetHp(40000);
         f.End();
         return fragments(f);
       },
       1, 1},
      {162, "fragments after won fights, likelier with more qi",
       [fragments](EquipmentFight& f) {
         f.Start();
         f.p1->AddQi(400);
         for (int i = 0; i < 40; ++i) f.End();
         return std::min(1.0f, fragments(f));
       },
       1, 1},
      {160, "won fights may add carried speed",
       [](EquipmentFight& f) {
         f.Start();
         // Reads the run's carried speed, not the fighter's, because the bonus has to last beyond
         // this fight. The worn 6 is already in it and does not count.
         const float before = f.run().fighterAttribute.speed;
         for (int i = 0; i < 40; ++i) f.End();
         return std::min(1.0f, f.run().fighterAttribute.speed - before);
       },
       1, 1},
      {185, "20 to 39 silver fragments a kill",
       [](EquipmentFight& f) {
         f.Start();
         f.Kill();
         return static_cast<float>(f.run().silverFragment());
       },
       20, 39},
      {184, "loot for the first five kills of a fight, and 10 carried power a won fight",
       [](EquipmentFight& f) {
         f.Start();
         f.Kill(5);
         // The loot count adds pieces to entries, so a piece in the bag counts twice. That does
         // not matter, as only a change after the next three kills is looked for.
         const int silver = f.run().silverFragment();
         const int pieces = f.bag().GetEquipentNum() + static_cast<int>(f.bag().items().size());
         f.Kill(3);
         const bool more = f.run().silverFragment() != silver ||
                           f.bag().GetEquipentNum() + static_cast<int>(f.bag().items().size()) != pieces;
         const float power = f.run().fighterAttribute.power;
         f.End();
         f.End();
         // The 1000 stands for the loot checks passed, and two won fights add 2 * 10 power.
         // Without the piece no silver comes, so both parts stay 0.
         return (silver >= 5 && silver <= 20 && !more ? 1000.0f : 0.0f) + f.run().fighterAttribute.power - power;
       },
       1020, 1020},
  };
  // One world at a time: each has its own runtime.
  for (const Case& c : cases) {
    float without = 0, with = 0;
    {
      EquipmentFight plain;
      without = c.scenario(plain);
    }
    {
      EquipmentFight worn;
      // The piece has to be worn before the scenario starts the fight, because that is when the
      // stats go over to the fighter.
      ASSERT_NE(worn.Wear(c.id), nullptr) << c.id;
      with = c.scenario(worn);
    }
    EXPECT_GE(with - without, c.low) << c.id << ": " << c.what << " (with " << with << ", without " << without << ")";
    EXPECT_LE(with - without, c.high) << c.id << ": " << c.what << " (with " << with << ", without " << without << ")";
  }
}

// Worn stats reach the fighter when the match starts the fight, for every piece of the catalogue.
TEST(Equipment, EveryPiecesStatsReachTheFighterAtTheFightStart) {
  std::vector<int> ids;
  {
    AdventureWorld w;
    for (auto& row : w.items->equipents) ids.push_back(row->id);
  }
  ASSERT_EQ(ids.size(), 33u);
  struct Seen {
    float power, defense, speed;
    int hpMax;
  };
  auto read = [](EquipmentFight& f) { return Seen{f.p1->power, f.p1->defense, f.p1->speed(), f.p1->hpMax()}; };
  Seen plain{};
  {
    EquipmentFight f;
    f.Start();
    plain = read(f);
  }
  for (int id : ids) {
    EquipmentFight f;
    const Equipment* piece = f.Wear(id);
    ASSERT_NE(piece, nullptr) << id;
    f.Start();
    const Seen worn = read(f);
    EXPECT_NEAR(worn.power - plain.power, piece->power, 1e-3) << id;
    EXPECT_NEAR(worn.defense - plain.defense, piece->defense, 1e-3) << id;
    EXPECT_EQ(worn.hpMax - plain.hpMax, piece->hpMax) << id;
    // 精炼风之符 adds 1 to 3 speed of its own at the start.
    const float ownSpeed = id == 160 ? std::round(worn.speed - plain.speed - piece->speed) : 0;
    // For other pieces ownSpeed is 0 and the stat must match by itself. For 160 only a whole
    // number is taken out: a difference of 8 gives 8 - 6 = 2, while a stray fraction would still
    // fail here.
    EXPECT_NEAR(worn.speed - plain.speed, piece->speed + ownSpeed, 1e-4) << id;
    EXPECT_TRUE(id != 160 || (ownSpeed >= 1 && ownSpeed <= 3)) << ownSpeed;
  }
}

TEST(Equipment, ThousandHandArmorLowersDamageTakenAndLeavesTheNextFighterAlone) {
  {
    EquipmentFight f;
    ASSERT_NE(f.Wear(142), nullptr);  // hpMax 8000 carried, hp 3000: at most half, 5 %
    f.Start();
    EXPECT_NEAR(f.p1->defenseMultiplier(), 0.95f, 1e-5);
    f.p1->SetHp(7000);  // above half: 10 % after the next hit taken
    f.Hit(f.p2, {.power = 100});
    // The 10 % replaces the earlier 5 %; adding the two would give 0.85.
    EXPECT_NEAR(f.p1->defenseMultiplier(), 0.90f, 1e-5);
    // The next fight's fighter gets the bonus afresh, nothing of the last one's.
    FighterMain* next = f.AddFighter("P1", 0);
    // The 7000 hp were set on the old fighter and not on the run, so the new one starts from the
    // carried 3000 and gets 5 % again.
    f.game->OnCreatInitialFighter(next, f.p2);
    EXPECT_NEAR(next->defenseMultiplier(), 0.95f, 1e-5);
  }
  // And damage taken is lower with it than without.
  int unguarded = 0, guardedDamage = 0;
  {
    EquipmentFight plain;
    plain.Start();
    const int before = plain.p1->hp();
    plain.Hit(plain.p2, {.power = 1000});
    unguarded = before - plain.p1->hp();
  }
  {
    EquipmentFight guarded;
    ASSERT_NE(guarded.Wear(142), nullptr);
    guarded.Start();
    // Start has just given the fighter the piece's 40 defense. Clearing it afterwards leaves the
    // multiplier as the piece's only way to lower the damage.
    guarded.p1->defense = 0;
    const int start = guarded.p1->hp();
    guarded.Hit(guarded.p2, {.power = 1000});
    guardedDamage = start - guarded.p1->hp();
  }
  EXPECT_GT(unguarded, 0);
  EXPECT_LT(guardedDamage, unguarded);
}

TEST(Equipment, RunHooksActOnlyForThePlayersSide) {
  EquipmentFight f;
  ASSERT_NE(f.Wear(186), nullptr);
  f.Start();
  const float power = f.p2->power;
  // For p1 these two calls would add 5 and 20 power. The piece belongs to the run, so the hooks
  // must tell the sides apart by the fighter passed in.
  f.run().OnEverySecond(f.p2);
  f.run().OnKillEnemy(f.p2, f.p1);
  EXPECT_EQ(f.p2->power, power);
}

TEST(Equipment, OutsideTheAdventureTheFightsHooksLeaveThePiecesAlone) {
  float worn = 0, plain = 0;
  {
    EquipmentFight f;
    ASSERT_NE(f.Wear(125), nullptr);
    // In the adventure this piece sends the target up at least 0.5 faster for the same hit. In
    // this mode it must make no difference, although it is still worn.
    f.hub->GameMode = 11;
    f.Hit(f.p1, {.power = 100, .hitAirY = 10});
    worn = f.p2->Velocity().y;
  }
  {
    EquipmentFight f;
    f.hub->GameMode = 11;
    f.Hit(f.p1, {.power = 100, .hitAirY = 10});
    plain = f.p2->Velocity().y;
  }
  EXPECT_FLOAT_EQ(worn, plain);
}

}  // namespace
}  // namespace rift
