// Every adventure ability against the same run without it, through the run's real hooks: the match's fight start,
// hit boxes meeting, the fighter's skill use, the run's seconds, kills and won rounds, the shop's re-rolls and the
// stage change. The difference between the two runs is the ability's effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/skills/fighter_skill.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "progression/abilities/ablity_database.h"
#include "progression/abilities/fighter_ablity_ctrler.h"
#include "progression_fixture.h"

namespace rift {
namespace {

// Each ability's scenario is played in two fresh worlds, one without the ability and one with it,
// and the difference of the two returned numbers must lie in the case's range. AbilityFight
// supplies the world and short helpers that call the run's hooks; Refreshed, Started and Ended
// wrap a reading into a scenario, and Check plays both runs. An optional preparation comes first,
// then the pick, then the scenario, so effects granted at the pick are already there when the
// scenario starts. Scenarios that watch several results pack them into one float by decimal
// weights. The last test follows progress texts in a single world instead.
struct AbilityFight : test::AdventureWorld {
  FighterMain* p1 = AddFighter("P1", 0);
  FighterMain* p2 = AddFighter("P2", 0.5f);

  AbilityFight() {
    // An empty bag lets Pieces count just what a scenario or an ability put there.
    bag().SetItems({});
    run().fighterAttribute.SetHp(3000);
    run().fighterAttribute.SetQi(100);
  }
  // A pick chosen on the hub: a copy of the catalogue's ability, or of a class read back from a save.
  void Gain(const char* kind) { run().ablityCtrler.AddAblity(AblityKinds::Make(std::string(kind))); }
  void Start() { game->OnCreatInitialFighter(p1, p2); }
  // The hook is called directly, so n seconds of the run pass without any frame, cooldown or
  // movement advancing in the fight.
  void Second(int n = 1) {
    for (int i = 0; i < n; ++i) run().OnEverySecond(p1);
  }
  void Kill(int n = 1) {
    for (int i = 0; i < n; ++i) run().OnKillEnemy(p1, p2);
  }
  void End(int n = 1) {
    for (int i = 0; i < n; ++i) run().OnEndRound(p1);
  }
  void Refresh(int n = 1) {
    for (int i = 0; i < n; ++i) run().store.UpdateGoods();
  }
  FighterSkill* Skill(const char* id) { return p1->Main_Ctrler()->Action.GetSkillByID(id); }
  // The fighter's controller reports the use of a skill and, once paid, its having been used.
  void Use(const char* id, int times = 1) {
    for (int i = 0; i < times; ++i) {
      p1->Main_Ctrler()->OnUseSkill(Skill(id));
      p1->Main_Ctrler()->OnUsedSkill(Skill(id));
    }
  }
  // One landed hit of `attacker` on the other fighter.
  void Hit(FighterMain* attacker, HitVODef def = {.power = 100}) {
    Arm(attacker, attacker == p1 ? p2 : p1, def);
    Frames(1);
  }
  float Silver() { return static_cast<float>(run().silverFragment()); }
  // Counts stacks and not entries, so one entry with a stack of 2 adds 2. The default quality of
  // -1 accepts every quality; entries that are empty or no equipment are skipped.
  float Pieces(int quality = -1) {
    int n = 0;
    for (auto& entry : bag().items())
      if (entry && entry->equipment() && (quality < 0 || entry->quality == quality)) n += entry->stack;
    return static_cast<float>(n);
  }
  // All the experience the run has gained, its levels included.
  float Experience() {
    // Adds the cost of the levels already passed to the experience held now, so a level-up in
    // mid-scenario loses nothing from the sum. At level 4 the first three entries are added, at
    // level 1 none. The level must be at least 1 and at most one above the table's size.
    const auto& need = run().levelUpRequired;
    return static_cast<float>(std::accumulate(need.begin(), need.begin() + (run().level - 1), 0) + run().exp());
  }
};

using Scenario = std::function<float(AbilityFight&)>;

struct Case {
  const char* kind;
  const char* what;
  Scenario scenario;
  // Equal bounds demand an exact effect, a wide range is for effects that depend on chance, and
  // negative bounds stand for a reduction.
  float low, high;  // the difference the ability makes lies in [low, high]
};

// The preparation runs in both worlds and before the pick, so abilities that act at once find the
// prepared level and money. The separate scopes destroy the first world before the second is
// built, so the two never exist together.
void Check(const Case& c, const std::function<void(AbilityFight&)>& before = {}) {
  float without = 0, with = 0;
  {
    AbilityFight plain;
    if (before) before(plain);
    without = c.scenario(plain);
  }
  {
    AbilityFight owned;
    if (before) before(owned);
    owned.Gain(c.kind);
    with = c.scenario(owned);
  }
  EXPECT_GE(with - without, c.low) << c.kind << ": " << c.what << " (with " << with << ", without " << without << ")";
  EXPECT_LE(with - without, c.high) << c.kind << ": " << c.what << " (with " << with << ", without " << without << ")";
}

// Captures are by value here and in the two builders below, because the returned scenario is
// called after the parameters of this function are gone.
Scenario Refreshed(int times, std::function<float(AbilityFight&)> read) {
  return [=](AbilityFight& f) {
    f.Refresh(times);
    return read(f);
  };
}
Scenario Started(std::function<float(AbilityFight&)> read) {
  return [=](AbilityFight& f) {
    f.Start();
    return read(f);
  };
}
// The fight starts once and the rounds are then ended back to back, so effects of the fight start
// count once and effects of a won round count once for each round.
Scenario Ended(int rounds, std::function<float(AbilityFight&)> read) {
  return [=](AbilityFight& f) {
    f.Start();
    f.End(rounds);
    return read(f);
  };
}

TEST(AblityEffects, TheShopAbilitiesActOnItsReRollsAndTheStageChange) {
  auto freeTime = [](AbilityFight& f) { return static_cast<float>(f.run().store.freeTime); };
  // Scaled to percent, so a fall from full price to 90 % reads as -10.
  auto discount = [](AbilityFight& f) { return f.run().store.discount * 100; };
  // The ticket ranges surround the expected count of 200 re-rolls: 20 % gives 40 in 20 to 62, 30 %
  // gives 60 in 36 to 84, 50 % gives 100 in 70 to 130. In the packed case, three re-rolls give 6
  // fragments and 6 experience, 6 * 100 + 6 = 606.
  const Case cases[] = {
      {"Ablity_白银门票", "a free re-roll at 20 % of the re-rolls", Refreshed(200, freeTime), 20, 62},
      {"Ablity_黄金门票", "at 30 %", Refreshed(200, freeTime), 36, 84},
      {"Ablity_棱彩门票", "at 50 %", Refreshed(200, freeTime), 70, 130},
      {"Ablity_D个痛快", "12 free re-rolls at once", [=](AbilityFight& f) { return freeTime(f); }, 12, 12},
      {"Ablity_购物卡", "90 % prices from the next re-roll", Refreshed(1, discount), -10, -10},
      {"Ablity_购物卡1", "70 % prices", Refreshed(1, discount), -30, -30},
      {"Ablity_明智消费", "2 fragments and 2 experience a re-roll",
       Refreshed(3, [](AbilityFight& f) { return f.Silver() * 100 + f.Experience(); }), 606, 606},
      {"Ablity_逐阶焕新", "15 fragments, then 4 re-rolls a stage number at the stage change",
       [=](AbilityFight& f) {
         // The stage is set before the change is reported, because the reward depends on it: 4 * 3
         // = 12 free re-rolls, weighted by 1000, plus 15 fragments make 12015.
         f.run().stage = 3;
         f.run().OnEnterNextStage();
         return freeTime(f) * 1000 + f.Silver();
       },
       12015, 12015},
      {"Ablity_幸运顾客", "a reward on the 20th re-roll (stage 2: 20-39 fragments, 2 pieces or 1)",
       [](AbilityFight& f) {
         f.run().stage = 2;
         f.Refresh(19);
         // Whatever came in the first 19 re-rolls is weighted by 1000 below, so a reward that
         // comes too early pushes the result far beyond the expected 1.
         const float before = f.Silver() + f.Pieces();
         f.Refresh();
         const float silver = f.Silver(), pieces = f.Pieces();
         // The two kinds of reward exclude each other: either 20 to 39 fragments and no piece, or
         // one or two pieces and no fragment. Without the ability both are 0, which counts as not
         // paid.
         const bool paid =
             (silver >= 20 && silver <= 39 && pieces == 0) || (silver == 0 && (pieces == 1 || pieces == 2));
         return before * 1000 + (paid ? 1.0f : 0.0f);
       },
       1, 1},
      {"Ablity_幸运顾客1", "10 fragments at every fight start", Started([](AbilityFight& f) { return f.Silver(); }), 10,
       10},
  };
  for (const Case& c : cases) Check(c);
  // A lower discount stays as it is.
  Check({"Ablity_购物卡", "a 50 % discount is not raised", Refreshed(1, discount), 0, 0}, [](AbilityFight& f) {
    // Were the 50 % replaced by the ability's 90 %, the difference would read 40; had it run out
    // in the re-roll, it would read -10. Only a discount left alone gives 0.
    f.run().store.discount = 0.5f;
    f.run().store.discountTime = 5;
  });
}

TEST(AblityEffects, TheFightAbilitiesActThroughTheFightsHooks) {
  auto power = [](AbilityFight& f) { return f.p1->power; };
  auto qi = [](AbilityFight& f) { return f.p1->qi(); };
  // Puts the counter skill on a chosen cooldown and reads what is left after its use. With 10 s
  // left, 3 s off gives 7, a difference of -3; with 4 s left, 7 s off stops at 0, so the
  // difference is -4 and not -7.
  auto special = [](float left) {
    return [left](AbilityFight& f) {
      f.Start();
      f.Skill("specialSkill")->SetCD(left);
      f.Use("specialSkill");
      return f.Skill("specialSkill")->CD;
    };
  };
  // Twelve uses go two beyond the limit of ten stacks: at 3 power each the result is 30, not 36.
  auto strikes = [](int uses) {
    return [uses](AbilityFight& f) {
      f.Start();
      f.Use("skill1", uses);
      return f.p1->power;
    };
  };
  // Two pieces enter the bag after the pick but before the fight start, where they are counted. At
  // 1 power and 250 hp a piece that is 2 * 100000 + 500 = 200500.
  auto bagged = [](std::function<float(AbilityFight&)> read) {
    return [read](AbilityFight& f) {
      f.bag().AddItem(100, 1);
      f.bag().AddItem(101, 1);
      return read(f);
    };
  };
  // Both runs wear the same two pieces, so the pieces' own values cancel out and only the bonus a
  // piece remains, for example 2 * 10 = 20.
  auto worn = [](std::function<float(AbilityFight&)> read) {
    return [read](AbilityFight& f) {
      f.Wear(100);
      f.Wear(101);
      return read(f);
    };
  };
  // Three results in one number: speed by 10, size by 1, damage taken by 1000. Speed 15 / 1.5 = 10
  // gives -50, the size adds 0.5 and 10 % less damage gives -100, together -149.5. The other
  // speeds check the rounding: 16 / 1.5 = 10.67 becomes 11, and 15.75 / 1.5 = 10.5 goes to the
  // even 10.
  auto giant = [](float speed) {
    return [speed](AbilityFight& f) {
      f.run().fighterAttribute.speed = speed;
      f.Start();
      FighterCtrler* body = f.p1->GetCtrler();
      return f.p1->speed() * 10 + (body ? body->object().localScale.x : 0) + f.p1->defenseMultiplier() * 1000;
    };
  };
  // The cooldown rate is scaled by 10000 with half a unit of room for float error: 6 % and two
  // rounds of 0.25 % make 6.5 %, read as -650. The hp cases weigh hp by 10, so -10000 means 1000
  // hp less, a fifth of 5000.
  const Case cases[] = {
      {"Ablity_冷静是我的墓志铭", "6 % cooldown, 0.25 % a won round",
       Ended(2, [](AbilityFight& f) { return f.run().fighterAttribute.CDRate * 10000; }), -650.5f, -649.5f},
      {"Ablity_冷静是我的墓志铭1", "10 %, 0.5 % a round",
       Ended(2, [](AbilityFight& f) { return f.run().fighterAttribute.CDRate * 10000; }), -1100.5f, -1099.5f},
      {"Ablity_冷静是我的墓志铭2", "15 %, 1 % a round",
       Ended(2, [](AbilityFight& f) { return f.run().fighterAttribute.CDRate * 10000; }), -1700.5f, -1699.5f},
      {"Ablity_急转直下", "3 s off the counter skill", special(10), -3, -3},
      {"Ablity_急转直下1", "5 s", special(10), -5, -5},
      {"Ablity_急转直下2", "7 s", special(10), -7, -7},
      {"Ablity_急转直下2", "7 s off 4 s left leaves 0", special(4), -4, -4},
      {"Ablity_顿悟", "the counter skill clears every cooldown and takes its own",
       [](AbilityFight& f) {
         f.Start();
         f.Skill("skill1")->SetCD(10);
         f.Use("specialSkill");
         // Without the ability the 10 s stay and the counter skill has no cooldown, which gives
         // 10. With it the 10 s are cleared and the counter skill's own cooldown adds 1000, so the
         // difference is 990.
         return f.Skill("skill1")->CD + (f.Skill("specialSkill")->CD > 0 ? 1000.0f : 0.0f);
       },
       990, 990},
      {"Ablity_好战", "5 qi a second while attacking",
       [](AbilityFight& f) {
         f.Start();
         f.p1->SetActionState(10);
         f.Second(3);
         return f.p1->qi();
       },
       15, 15},
      {"Ablity_爆气续杯", "100 qi after the super move",
       [=](AbilityFight& f) {
         // Two skills are used but only 100 qi is expected, so just one of the two uses may pay.
         f.Start();
         f.Use("skill3");
         f.Use("skill4");
         return qi(f);
       },
       100, 100},
      {"Ablity_爆气永续", "100 qi after the super move, the ultimate and the counter skill",
       [=](AbilityFight& f) {
         // Four skills are used and three pay; a refill for an ordinary skill as well would make
         // 400.
         f.Start();
         f.Use("skill3");
         f.Use("skill4");
         f.Use("specialSkill");
         f.Use("skill1");
         return qi(f);
       },
       300, 300},
      {"Ablity_强攻", "3 power a skill, 10 times at most", strikes(12), 30, 30},
      {"Ablity_强攻1", "6 power a skill", strikes(12), 60, 60},
      {"Ablity_强攻2", "10 power a skill", strikes(12), 100, 100},
      {"Ablity_强攻", "the next fight starts again from no stacks",
       [](AbilityFight& f) {
         f.Start();
         f.Use("skill1", 12);
         // The second start has to clear both the power and the stack count. Kept power would show
         // as more than 3, and a kept full count would leave the last use without effect.
         f.Start();
         f.Use("skill1");
         return f.p1->power;
       },
       3, 3},
      {"Ablity_武器大师", "1 power and 250 hp a piece in the bag",
       bagged(Started([](AbilityFight& f) { return f.p1->power * 100000 + static_cast<float>(f.p1->hpMax()); })),
       200500, 200500},
      {"Ablity_武器大师1", "2 and 500",
       bagged(Started([](AbilityFight& f) { return f.p1->power * 100000 + static_cast<float>(f.p1->hpMax()); })),
       401000, 401000},
      {"Ablity_武器大师2", "4 and 1000",
       bagged(Started([](AbilityFight& f) { return f.p1->power * 100000 + static_cast<float>(f.p1->hpMax()); })),
       802000, 802000},
      {"Ablity_玻璃大炮", "80 % of the hp, 10 % more damage",
       Started([](AbilityFight& f) { return f.p1->powerMultiplier() * 1000 + static_cast<float>(f.p1->hpMax()) * 10; }),
       100 - 10000, 100 - 10000},
      {"Ablity_玻璃大炮1", "20 % more damage",
       Started([](AbilityFight& f) { return f.p1->powerMultiplier() * 1000 + static_cast<float>(f.p1->hpMax()) * 10; }),
       200 - 10000, 200 - 10000},
      {"Ablity_附魔保护1", "10 defense a worn piece", worn(Started([](AbilityFight& f) { return f.p1->defense; })), 20,
       20},
      {"Ablity_附魔保护2", "20", worn(Started([](AbilityFight& f) { return f.p1->defense; })), 40, 40},
      {"Ablity_附魔保护3", "40", worn(Started([](AbilityFight& f) { return f.p1->defense; })), 80, 80},
      {"Ablity_附魔锋利1", "10 power a worn piece", worn(Started(power)), 20, 20},
      {"Ablity_附魔锋利2", "20", worn(Started(power)), 40, 40},
      {"Ablity_附魔锋利3", "40", worn(Started(power)), 80, 80},
      {"Ablity_先发制人", "the first hit of a fight gives 200 % damage for 5 s",
       [](AbilityFight& f) {
         f.Start();
         f.Hit(f.p1);
         const float boosted = f.p1->powerMultiplier();
         // The other fighter is moved out of reach, so no further hit can disturb the reading
         // taken after the 5 s have run out.
         f.p2->SetPos(30, 0, 0);
         f.Seconds(5.3);
         // The boost raises the multiplier by 1, weighted by 10. The second reading has to equal
         // the plain run's; a boost that stayed on would give 11 instead of 10.
         return boosted * 10 + f.p1->powerMultiplier();
       },
       10, 10},
      {"Ablity_暴走团", "10 % critical chance, and 2 speed for 3 s a critical hit, stacking",
       [](AbilityFight& f) {
         f.Start();
         const float crit = f.p1->critRate();
         f.Hit(f.p1, {.power = 10});
         // The hit before this armed the box, which is now marked critical by hand and reported
         // twice, so the stacking does not depend on the critical chance.
         auto* box = static_cast<HitVO*>(f.p1->hitModel->GetBoxVO("k1"));
         box->Crit(f.p2);
         f.run().OnHitFighter(box, f.p2);
         f.run().OnHitFighter(box, f.p2);
         const float fast = f.p1->speed();
         f.p2->SetPos(30, 0, 0);
         f.Seconds(3.3);
         // The critical chance of 0.1 reads as 1000. Two stacks of 2 speed, gone again after 3.3
         // s, add 4 * 10 = 40.
         return crit * 10000 + fast * 10 - f.p1->speed() * 10;
       },
       1000 + 40, 1000 + 40},
      {"Ablity_吸血生机", "20 % more damage taken and 15 % life steal",
       Started([](AbilityFight& f) { return f.p1->defenseMultiplier() * 1000 + f.p1->bloodSuckingRate * 100; }), 215,
       215},
      {"Ablity_巨大化", "1.5 times the size, 10 % less damage, speed 15 becomes 10", giant(15), 100 + 0.5f - 150 - 100,
       100 + 0.5f - 150 - 100},
      {"Ablity_巨大化", "speed 16 becomes 11 (10.67 rounded)", giant(16), 110 + 0.5f - 160 - 100,
       110 + 0.5f - 160 - 100},
      {"Ablity_巨大化", "speed 15.75 becomes 10 (10.5 to the even one)", giant(15.75f), 100 + 0.5f - 157.5f - 100,
       100 + 0.5f - 157.5f - 100},
      {"Ablity_神迹", "an artifact fragment, and 1 % damage a fragment in the bag", Started([](AbilityFight& f) {
         return static_cast<float>(f.bag().GetItemNum(4)) * 1000 + f.p1->powerMultiplier() * 1000;
       }),
       1010, 1010},
      {"Ablity_无效化", "hits taken may make the fighter untouchable for 0.5 s",
       [](AbilityFight& f) {
         f.Start();
         float most = 0;
         // The effect comes by chance, so the longest protection over 40 hits is kept. A single
         // hit could well show 0.
         for (int i = 0; i < 40; ++i) {
           f.run().OnBeHit(f.p1, nullptr);
           most = std::max(most, f.p1->protectTime());
         }
         return most;
       },
       0.5f, 0.5f},
      {"Ablity_真白面具", "a mask, then 100 qi a fight and 3 power and defense a round won by the ultimate",
       [](AbilityFight& f) {
         const bool given = f.bag().GetItemNum(121) == 1;
         // The ability brings the mask itself. The plain run gets one here so that both wear it
         // and its own values cancel out; whether it was given is counted apart, with 100000.
         if (!given) f.bag().AddItem(121, 1);
         f.run().equipmentCtrler.Equip(f.bag().GetItemById(121)->index);
         f.Start();
         const float fill = f.p1->qi();
         // The flag must be set before End, where the round counts as won by the ultimate. The 3
         // power and 3 defense are read from the run's carried attributes, not from the fighter,
         // and make 6 * 1000.
         f.game->runData->isAoyiFinality = true;
         f.End();
         const FighterAttribute& carried = f.run().fighterAttribute;
         return (given ? 100000.0f : 0.0f) + fill + (carried.power + carried.defense) * 1000;
       },
       100000 + 100 + 6000, 100000 + 100 + 6000},
  };
  for (const Case& c : cases) Check(c);
}

TEST(AblityEffects, TheRunAbilitiesActOnItsMoneyLevelsAndBag) {
  auto silver = [](AbilityFight& f) { return f.Silver(); };
  // Reads the multiplier in the last round of the bargain and again after it. A cut of 25 %
  // restored in time gives -250, plus 1 for the promised piece. The defense multiplier is weighted
  // so heavily that any rest of it left after the bargain breaks the range.
  auto bargain = [](int rounds, int quality) {
    return [rounds, quality](AbilityFight& f) {
      f.Start();
      f.End(rounds - 1);
      const float during = f.run().fighterAttribute.powerMultiplier;
      f.End();
      return (during - f.run().fighterAttribute.powerMultiplier) * 1000 + f.Pieces(quality) +
             f.run().fighterAttribute.defenseMultiplier * 100000;
    };
  };
  // Some cases are read straight after the pick. Two levels more and a top level lowered by three,
  // for example, give 2 * 100 - 3 = 197.
  const Case cases[] = {
      {"Ablity_斩敌财宝", "loot from some kills",
       [](AbilityFight& f) {
         const float before = f.Silver();
         f.Kill(100);
         // Cut to 1, since only the presence of loot is asked for, not its amount.
         return std::min(1.0f, f.Silver() - before + f.Pieces());
       },
       1, 1},
      {"Ablity_斩敌财宝1", "loot from more kills",
       [](AbilityFight& f) {
         const float before = f.Silver();
         // The 1000 shows that fragments came at least once, and the rest counts common pieces.
         // With 100 kills both kinds are expected, within a wide range for chance.
         f.Kill(100);
         return f.Pieces(0) + (f.Silver() > before ? 1000.0f : 0.0f);
       },
       1000 + 5, 1000 + 40},
      {"Ablity_斩敌财宝2", "loot from most kills, fragments 1-9 or a common piece",
       [](AbilityFight& f) {
         const float before = f.Silver();
         f.Kill(100);
         return f.Pieces(0) + (f.Silver() > before ? 1000.0f : 0.0f);
       },
       1000 + 10, 1000 + 50},
      {"Ablity_天降碎银", "40 fragments, then 5 a won round", Ended(2, silver), 50, 50},
      {"Ablity_点石成金", "25 fragments, and 8 a kill for three won rounds",
       [](AbilityFight& f) {
         f.Start();
         f.Kill();
         // Four rounds go one past the three in which kills pay, so the second kill must add
         // nothing: 25 + 8 = 33, not 41.
         f.End(4);
         f.Kill();
         return f.Silver();
       },
       33, 33},
      {"Ablity_勤能补拙", "12 experience, and now and then 1 for a kill",
       [](AbilityFight& f) {
         f.Kill(200);
         return f.Experience();
       },
       12 + 6, 12 + 40},
      {"Ablity_险象环生", "4 experience for a round won below 10 % hp",
       [](AbilityFight& f) {
         f.Start();
         // A twentieth is 5 % of the hp, below the limit of 10 %. The second round is won at full
         // hp and must add nothing to the 4.
         f.p1->SetHp(f.p1->hpMax() / 20);
         f.End();
         f.p1->SetHp(f.p1->hpMax());
         f.End();
         return f.Experience();
       },
       4, 4},
      {"Ablity_一主一辅", "a fighter and a character assist for the roster",
       [](AbilityFight& f) {
         const SelectFighterConfig& roster = f.run().fighterConfig;
         // A new fighter counts 100 and a new assist 1, so both together give 101; the range also
         // accepts the assist alone.
         return static_cast<float>(roster.fighters.size() * 100 + roster.charAssisters.size());
       },
       1, 101},
      {"Ablity_忍者之印", "a kunai, a forehead protector, 15 power and defense",
       [](AbilityFight& f) {
         const FighterAttribute& carried = f.run().fighterAttribute;
         return static_cast<float>(f.bag().GetItemNum(100) + f.bag().GetItemNum(102)) * 1000 + carried.power +
                carried.defense;
       },
       2030, 2030},
      {"Ablity_蛋糕是个谎言", "two levels at level 4, and no level above 7",
       [](AbilityFight& f) { return static_cast<float>(f.run().level * 100 + f.run().levelMax); }, 197, 197},
      {"Ablity_升级咯", "6 experience, then 4 a won round", Ended(2, [](AbilityFight& f) { return f.Experience(); }),
       14, 14},
      {"Ablity_装备拓印", "one more equipment slot",
       [](AbilityFight& f) { return static_cast<float>(f.run().equipmentCtrler.equipmentMax); }, 1, 1},
      {"Ablity_装备拓印1", "one more slot, and another after 20 won rounds",
       Ended(20, [](AbilityFight& f) { return static_cast<float>(f.run().equipmentCtrler.equipmentMax); }), 2, 2},
      {"Ablity_装备收集器", "a piece at the stage change, superior at stage 5",
       [](AbilityFight& f) {
         f.run().stage = 5;
         f.run().OnEnterNextStage();
         // A superior piece counts in both terms, 10 + 1 = 11; a piece of another quality would
         // give 1.
         return f.Pieces(2) * 10 + f.Pieces();
       },
       11, 11},
      {"Ablity_假装害怕", "25 % less damage dealt and more taken for three won rounds, then a perfect piece",
       bargain(3, 3), -250 + 1, -250 + 1},
      {"Ablity_征募", "10 % less for three won rounds, then two refined pieces", bargain(3, 1), -100 + 2, -100 + 2},
      {"Ablity_碎银杠杆", "all 120 fragments taken, 370 back after the fifth won round",
       [](AbilityFight& f) {
         // Read before the fight starts, as the fragments go at the pick: 0 against 120 gives
         // -120000. After five rounds 370 against 120 adds 250.
         const float taken = f.Silver();
         f.Start();
         f.End(5);
         return taken * 1000 + f.Silver();
       },
       -120000 + 250, -120000 + 250},
  };
  for (const Case& c : cases)
    Check(c, [](AbilityFight& f) {
      // Level and money are set before the pick in both runs. An ability that takes all fragments
      // needs some to take, and equal starting values cancel out in the difference.
      f.run().level = 4;
      f.run().SetSilverFragment(120);
    });
}

TEST(AblityEffects, ProgressLinesFollowTheRoundsAndATimedBargainEndsOnce) {
  AbilityFight f;
  // The order of the picks fixes the indices used below: 0 is the bargain, 1 the equipment slot.
  f.Gain("Ablity_征募");
  f.Gain("Ablity_装备拓印1");
  FighterAblityCtrler& owned = f.run().ablityCtrler;
  // Every won round's rest grants experience: at the top level it raises no multiplier here.
  f.run().level = f.run().levelMax;
  // Read after the pick, so the bargain's cut of 0.1 is already in it, and the restored value is
  // this plus 0.1.
  const float power = f.run().fighterAttribute.powerMultiplier;
  f.Start();
  EXPECT_EQ(owned.ablities[0]->progress, "剩余回合3");
  f.End(3);
  EXPECT_EQ(owned.ablities[0]->progress, "征募完毕");
  // The same three rounds count for both abilities: 20 - 3 = 17 remain here.
  EXPECT_EQ(owned.ablities[1]->progress, "剩余17回合。");
  // Brings the total to 23 rounds, past the twentieth that grants the slot and far past the end of
  // the bargain, so a second payment or restoration would show in the checks below.
  f.End(20);
  EXPECT_FLOAT_EQ(f.run().fighterAttribute.powerMultiplier, power + 0.1f);  // restored once, never again
  EXPECT_EQ(f.Pieces(1), 2);
  EXPECT_EQ(owned.ablities[1]->progress, "已获得额外装备槽");
  EXPECT_EQ(f.run().equipmentCtrler.equipmentMax, 5);
}

}  // namespace
}  // namespace rift
