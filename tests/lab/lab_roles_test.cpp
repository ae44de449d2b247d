#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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

// A catalogue of forty fighters, most of them copies of the six under new ids with role folders of their own, loads
// no more at the start screen, the main menu and the select screen than the game's own: no role's template, clips
// or sounds before a match needs them.
TEST(LabRoster, TheFirstScreensLoadAsMuchWithFortyFighters) {
  const std::filesystem::path wide =
      std::filesystem::temp_directory_path() / ("rift-wide-roster-" + std::to_string(getpid()));
  auto widened = Lab("roster --widen 40 --out " + wide.string());
  ASSERT_EQ(widened.status, 0);
  auto roster = nlohmann::json::parse(widened.out, nullptr, false);
  ASSERT_TRUE(roster.is_object());
  EXPECT_EQ(roster["Fighter"].size(), 40u);
  // The copies go round the catalogue's own fighters in their order, each named after its place.
  auto own = nlohmann::json::parse(Lab("roster").out, nullptr, false);
  ASSERT_TRUE(own.is_object());
  const auto& fighters = own["Fighter"];
  ASSERT_FALSE(fighters.empty());
  EXPECT_EQ(roster["Fighter"][39], fighters[39 % fighters.size()].get<std::string>() + "_40");

  auto six = nlohmann::json::parse(Lab("resident").out, nullptr, false);
  auto forty = nlohmann::json::parse(Lab("resident --assets " + wide.string()).out, nullptr, false);
  std::filesystem::remove_all(wide);
  ASSERT_TRUE(six.is_object());
  ASSERT_TRUE(forty.is_object());
  for (const char* screen : {"start", "menu", "select"}) {
    SCOPED_TRACE(screen);
    EXPECT_EQ(six[screen], forty[screen]);
    // The run draws nothing, so no picture is ever read.
    EXPECT_EQ(forty[screen]["decodedPictures"], 0);
  }
  EXPECT_GT(six["select"]["pictures"], six["start"]["pictures"]);
}

}  // namespace
