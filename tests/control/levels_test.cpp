#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "lab/lab_run.h"

namespace rift {
namespace {

// Whole matches of 一护 against himself in the lab, a level-5 computer against a level-1 one, each on both sides
// over the same seeds: the stronger one must take most of them by the level rules alone.
TEST(ComputerLevels, TheStrongerComputerWinsMostDuelsOnEitherSide) {
  struct Duel {
    int seed;
    bool strongIsP1;
  };
  std::vector<Duel> duels;
  for (int seed = 1; seed <= 10; ++seed)
    for (bool strongIsP1 : {true, false}) duels.push_back({seed, strongIsP1});
  auto play = [](Duel d) {
    auto run =
        testing::Lab("duel Ichigo Ichigo --seed " + std::to_string(d.seed) + " --ai " + (d.strongIsP1 ? "5,1" : "1,5"));
    return run.status == 0 ? nlohmann::json::parse(run.out).value("winner", std::string("none"))
                           : std::string("failed");
  };
  // Four matches at a time.
  std::vector<std::string> winners;
  for (size_t at = 0; at < duels.size(); at += 4) {
    std::vector<std::future<std::string>> batch;
    for (size_t i = at; i < std::min(at + 4, duels.size()); ++i)
      batch.push_back(std::async(std::launch::async, play, duels[i]));
    for (auto& f : batch) winners.push_back(f.get());
  }
  int strongWins[2] = {0, 0}, played[2] = {0, 0};
  for (size_t i = 0; i < duels.size(); ++i) {
    ASSERT_NE(winners[i], "failed") << "seed " << duels[i].seed;
    const int side = duels[i].strongIsP1 ? 0 : 1;
    ++played[side];
    strongWins[side] += winners[i] == (side == 0 ? "P1" : "P2");
  }
  // More than half of all the matches, and on each side at least half (P1 acts first in every step, which
  // gives the side that starts on the left the odd trade).
  const int total = strongWins[0] + strongWins[1];
  EXPECT_GT(total * 2, played[0] + played[1]) << total << " of " << played[0] + played[1];
  for (int side : {0, 1}) EXPECT_GE(strongWins[side] * 2, played[side]) << "as P" << side + 1;
}

}  // namespace
}  // namespace rift
