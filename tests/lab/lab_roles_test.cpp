#include <gtest/gtest.h>

#include <string>

#include "fixtures/test_paths.h"
#include "lab/lab_run.h"

namespace {

using rift::testing::Lab;

// Ids by kind in catalogue order, hidden roles included and the random entry left out.
TEST(LabRoster, ListsTheCatalogueByKind) {
  auto run = Lab(std::string("roster --assets ") + rift::testing::kTestFixtures + "/lab_roster");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(
      run.out,
      R"({"Fighter":["Ember","Frost"],"AssSkill":["Sparks"],"AssChar":["Helper"],"Enemy":["Grunt"],"Map":["Dock"]})"
      "\n");

  auto missing = Lab(std::string("roster --assets ") + rift::testing::kTestFixtures + "/lab_check");
  EXPECT_NE(missing.status, 0);
  EXPECT_EQ(Lab("roster").status, 0);
}

}  // namespace
