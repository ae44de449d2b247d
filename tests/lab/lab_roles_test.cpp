#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fixtures/catalogue_table.h"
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

// The tables of the tests over the roster are the catalogue as the game reads it: every role the lab lists, of
// every kind, in its order, with nothing left out and nothing added.
TEST(LabRoster, TheTestsTablesAreTheCatalogue) {
  auto run = Lab("roster");
  ASSERT_EQ(run.status, 0);
  const auto lists = nlohmann::json::parse(run.out);
  for (const char* kind : {"Fighter", "AssSkill", "AssChar", "Enemy"}) {
    std::vector<std::string> table;
    for (const auto& role : rift::testing::CatalogueRoles({kind})) table.push_back(role.id);
    EXPECT_EQ(table, lists[kind].get<std::vector<std::string>>()) << kind;
    EXPECT_FALSE(table.empty()) << kind;
  }
}

}  // namespace
