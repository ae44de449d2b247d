// A row team's loop does every row once, loop after loop, however many helpers it has, even a team used the moment
// it is made (its helpers not yet started) and loops shorter than a band.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/render/row_team.h"

namespace rift::test {
namespace {

TEST(RowTeamTest, EveryRowIsDoneOnceInEveryLoop) {
  for (int helpers : {0, 1, 3, 7}) {
    SCOPED_TRACE(helpers);
    RowTeam team(helpers);
    EXPECT_EQ(team.helpers(), helpers);
    for (size_t rows : {size_t{0}, size_t{1}, size_t{5}, size_t{270}, size_t{1001}}) {
      std::vector<std::atomic<int>> done(rows);
      for (int loop = 0; loop < 50; ++loop)
        team.ForRows(rows, 8, [&](size_t begin, size_t end) {
          ASSERT_LE(begin, end);
          ASSERT_LE(end, rows);
          for (size_t y = begin; y < end; ++y) done[y].fetch_add(1);
        });
      for (size_t y = 0; y < rows; ++y) ASSERT_EQ(done[y].load(), 50) << "row " << y << " of " << rows;
    }
  }
}

}  // namespace
}  // namespace rift::test
