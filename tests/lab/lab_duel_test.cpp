#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "fixtures/catalogue_table.h"
#include "lab/lab_run.h"
#include "lab_duel.h"

namespace rift::lab {
namespace {

using rift::testing::Lab;

nlohmann::json Duel(const std::string& args) {
  auto run = Lab("duel " + args);
  EXPECT_EQ(run.status, 0) << args;
  return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
}

// A whole match runs through the fight scene and the same seed gives the same digest. A single match logs no
// warning; a team brought without assists is warned about every empty place, so only its repetition is checked.
TEST(LabDuel, SameSeedRepeatsTheMatchExactly) {
  struct Case {
    const char* sides;
    bool quiet;
  };
  for (auto [sides, quiet] :
       {Case{"Ichigo Naruto --ai 5,4", true}, Case{"Ichigo,Naruto,Ichigo Naruto,Ichigo,Naruto", false}}) {
    auto first = Duel(std::string(sides) + " --seed 7");
    auto again = Duel(std::string(sides) + " --seed 7");
    ASSERT_TRUE(first.contains("digest")) << sides;
    EXPECT_EQ(first["digest"], again["digest"]) << sides;
    EXPECT_EQ(first["steps"], again["steps"]) << sides;
    if (quiet) {
      EXPECT_EQ(first["warnings"], 0) << sides;
    }
    EXPECT_GE(first["rounds"].get<int>(), 2) << sides;
    EXPECT_GT(first["steps"].get<int>(), 0) << sides;
    const std::string winner = first["winner"];
    EXPECT_TRUE(winner == "P1" || winner == "P2" || winner == "draw") << winner;
  }
}

// The same duels give the same matches, step for step, from one version of the game to the next: any change
// that makes a step cheaper must leave every position and hit point where it was. A digest changes only with
// the game's rules or content, and then this table is written again from the new runs.
TEST(LabDuel, PinnedMatchesStayTheSame) {
  struct Case {
    const char* args;
    const char* digest;
    int steps;
  };
  for (auto [args, digest, steps] : {Case{"Ichigo Naruto --seed 1", "c2b2b1c61c494327", 10117},
                                     Case{"Sasuke Luffy --seed 2 --assists random", "e89a1fd0b55705c3", 10731},
                                     Case{"Byakuya Byakuya_S --seed 1 --assists random", "2df333cc6d4cde00", 9296}}) {
    auto match = Duel(args);
    EXPECT_EQ(match.value("digest", ""), digest) << args;
    EXPECT_EQ(match.value("steps", 0), steps) << args;
  }
}

TEST(LabDuel, RefusesWhatCannotBeAMatch) {
  auto parse = [](std::vector<std::string> args, std::map<std::string, std::string> extra = {}) {
    LabOptions o;
    o.command = "duel";
    o.args = std::move(args);
    o.extra = std::move(extra);
    DuelSetup setup;
    return ParseDuel(o, setup);
  };
  EXPECT_EQ(parse({"Ichigo", "Naruto"}, {{"ai", "5,0"}, {"assists", "random"}}), "");
  EXPECT_NE(parse({"Ichigo"}), "");
  EXPECT_NE(parse({"Ichigo,Naruto", "Naruto,Ichigo"}), "");  // a team is three
  EXPECT_NE(parse({"Ichigo", "Naruto"}, {{"ai", "6,3"}}), "");
  EXPECT_NE(parse({"Ichigo", "Naruto"}, {{"ai", "3"}}), "");
  EXPECT_NE(parse({"Ichigo", "Naruto"}, {{"assists", "all"}}), "");
  EXPECT_EQ(Lab("duel Ichigo").status, 2);
}

// Each fighter of the catalogue plays a whole match, computer against computer at the strongest level, against the
// next fighter of the catalogue: it runs through the fight scene without a warning, lasts at least two rounds, and
// both sides land blows.
class RosterDuel : public ::testing::TestWithParam<testing::CatalogueRole> {};

TEST_P(RosterDuel, PlaysAWholeMatchAgainstTheNextFighter) {
  const std::string sides = GetParam().id + " " + testing::NextFighter(GetParam().id) + " --ai 5,5";
  auto duel = Duel(sides);
  ASSERT_TRUE(duel.contains("digest")) << sides;
  EXPECT_EQ(duel["warnings"], 0);
  EXPECT_GE(duel["rounds"].get<int>(), 2);
  const std::string winner = duel["winner"];
  EXPECT_TRUE(winner == "P1" || winner == "P2" || winner == "draw") << winner;
  EXPECT_GT(duel["hits"][0].get<int>(), 0);
  EXPECT_GT(duel["hits"][1].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RosterDuel, ::testing::ValuesIn(testing::CatalogueRoles({"Fighter"})),
                         testing::CatalogueRoleName);

}  // namespace
}  // namespace rift::lab
