#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/type.h"
#include "fixtures/catalogue_table.h"
#include "lab/lab_run.h"
#include "lab_moves.h"
#include "fighter/display/fighter_display.h"

namespace rift::lab {
namespace {

using rift::testing::Lab;

class LabMovesScript : public FighterDisplay {
 public:
  static void Register(Type<LabMovesScript>& type) {
    type.Event("Loop", &LabMovesScript::Loop).Event("SetShield", &LabMovesScript::SetShield);
  }
  void Loop() {}
  void SetShield(int) {}
};
RIFT_REGISTER(LabMovesScript, FighterDisplay);

// Only the events a script registers itself count, and one call from any clip is enough.
TEST(LabMoves, AnEventIsUnusedWhenNoClipCallsIt) {
  auto clips = ClipLibrary::Parse(R"(
招1:
  frames: [a 0.1]
  events:
    0.05: [Loop, EnableBoxVO k1]
)",
                                  "Roles/test/clips.yaml");
  const TypeInfo* script = TypeRegistry::Get().Find("LabMovesScript");
  ASSERT_NE(script, nullptr);
  auto unused = UnusedEvents(*script, {clips.get()});
  EXPECT_EQ(std::count(unused.begin(), unused.end(), "LabMovesScript.Loop"), 0);
  EXPECT_EQ(std::count(unused.begin(), unused.end(), "LabMovesScript.SetShield"), 1);
  EXPECT_EQ(unused.size(), 1u);  // the base classes' events are not the script's
}

// A mark stands for a record that missed or an event no clip calls, and is shown with its test; a mark that names
// nothing of the role, a record that landed or an event a clip calls fails as surely as an unmarked miss.
TEST(LabMoves, WhatTheListMarksAsReachedElsewhereFailsNeitherWayButAWrongMarkFails) {
  using Kind = ReachedElsewhere::Kind;
  auto row = [](const char* id, bool landed) {
    return nlohmann::ordered_json{{"script", "Fighter_X"}, {"id", id}, {"landed", landed}};
  };
  const std::set<std::string> events = {"Fighter_X.Loop", "Fighter_X.Shake"};
  struct Case {
    const char* what;
    std::vector<ReachedElsewhere> marks;
    bool k2Landed;
    std::vector<std::string> unused;
    bool passed;
    size_t wrong;
  };
  const ReachedElsewhere k2{Kind::Record, "Fighter_X.k2", "X.Card", "his card"};
  const ReachedElsewhere shake{Kind::Event, "Fighter_X.Shake", "X.Shakes", "code calls it"};
  for (const Case& c : {
           Case{"a miss", {}, false, {}, false, 0},
           Case{"an unused event", {}, true, {"Fighter_X.Shake"}, false, 0},
           Case{"a marked miss and a marked unused event", {k2, shake}, false, {"Fighter_X.Shake"}, true, 0},
           Case{"a marked record that landed", {k2}, true, {}, false, 1},
           Case{"a marked event that a clip calls", {shake}, true, {}, false, 1},
           Case{"a mark of no record", {{Kind::Record, "Fighter_X.k9", "X.Card", ""}}, true, {}, false, 1},
           Case{"a mark of no event", {{Kind::Event, "Fighter_X.Fly", "X.Card", ""}}, true, {}, false, 1},
           Case{"an event marked as a record",
                {{Kind::Record, "Fighter_X.Shake", "X.Shakes", ""}},
                true,
                {"Fighter_X.Shake"},
                false,
                1},
       }) {
    auto verdict =
        JudgeMoves(c.marks, nlohmann::ordered_json::array({row("k1", true), row("k2", c.k2Landed)}), c.unused, events);
    EXPECT_EQ(verdict.passed, c.passed) << c.what;
    EXPECT_EQ(verdict.wrongMarks.size(), c.wrong) << c.what << ": " << verdict.wrongMarks.dump();
    // Nothing is hidden: every record is listed, a marked one with its test, and a marked unused event too.
    ASSERT_EQ(verdict.records.size(), 2u) << c.what;
    if (!c.marks.empty() && c.marks[0].name == "Fighter_X.k2") {
      EXPECT_EQ(verdict.records[1]["reachedElsewhere"], "X.Card") << c.what;
    }
    const size_t markedUnused = verdict.unusedEventsReachedElsewhere.size();
    EXPECT_EQ(verdict.unusedEvents.size() + markedUnused, c.unused.size()) << c.what;
  }
}

// `rift-lab moves` on a role of the catalogue: its whole move list against the dummy, with control back after every
// move; every damaging record of the role and its attack objects lands and every event its scripts register is
// called by a clip, but for what its list marks as reached elsewhere, each mark naming a test of this program.
class RosterMoves : public ::testing::TestWithParam<testing::CatalogueRole> {};

TEST_P(RosterMoves, LandsEveryRecordUsesEveryEventAndGivesControlBack) {
  const testing::CatalogueRole& role = GetParam();
  auto run = Lab("moves " + role.id + " --kind " + role.kind);
  auto result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_FALSE(result.is_discarded()) << run.out;
  EXPECT_EQ(result["kind"], role.kind);
  EXPECT_TRUE(result["stuck"].empty()) << result["stuck"].dump();
  EXPECT_FALSE(result["records"].empty());
  std::vector<std::string> tests;
  for (const auto& r : result["records"]) {
    if (r.contains("reachedElsewhere"))
      tests.push_back(r["reachedElsewhere"]);
    else
      EXPECT_TRUE(r["landed"].get<bool>()) << r["script"] << "." << r["id"] << " missed the dummy";
  }
  EXPECT_TRUE(result["unusedEvents"].empty()) << result["unusedEvents"].dump();
  for (const auto& e : result["unusedEventsReachedElsewhere"]) tests.push_back(e["reachedElsewhere"]);
  EXPECT_TRUE(result["wrongMarks"].empty()) << result["wrongMarks"].dump();
  for (const std::string& test : tests) EXPECT_TRUE(testing::TestIsRegistered(test)) << "no test " << test;
  EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RosterMoves, ::testing::ValuesIn(testing::CatalogueRoles({"Fighter", "Enemy"})),
                         testing::CatalogueRoleName);

}  // namespace
}  // namespace rift::lab
