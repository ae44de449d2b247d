#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/type.h"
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

// Every fighter and wave enemy of the catalogue plays its whole move list with control coming back after each
// move, and lists its damaging records. Records that miss the dummy and unused events are the role's to mend; they
// are shown here and make `rift-lab moves` itself fail, which a wave enemy may not.
TEST(LabMoves, EveryFighterOfTheCatalogueGetsThroughItsMoveList) {
  auto roster = Lab("roster");
  ASSERT_EQ(roster.status, 0);
  const auto kinds = nlohmann::json::parse(roster.out);
  ASSERT_FALSE(kinds["Fighter"].empty());
  for (const std::string kind : {"Fighter", "Enemy"})
    for (const std::string id : kinds[kind]) {
      auto run = Lab("moves " + id + " --kind " + kind);
      auto result = nlohmann::json::parse(run.out, nullptr, false);
      ASSERT_FALSE(result.is_discarded()) << id << ": " << run.out;
      EXPECT_EQ(result["kind"], kind) << id;
      EXPECT_TRUE(result["stuck"].empty()) << id << ": " << result["stuck"].dump();
      EXPECT_FALSE(result["records"].empty()) << id;
      int missed = 0;
      for (const auto& r : result["records"])
        missed += r["landed"].get<bool>() || r.contains("reachedElsewhere") ? 0 : 1;
      EXPECT_EQ(run.status == 0, missed == 0 && result["unusedEvents"].empty() && result["wrongMarks"].empty()) << id;
      // The wave enemies are all ours to keep clean: every record lands and every event is fired.
      if (kind == "Enemy") {
        EXPECT_EQ(run.status, 0) << id << ": " << run.out;
      }
      if (run.status != 0)
        std::printf("%s: %d records missed the dummy; unused events %s\n", id.c_str(), missed,
                    result["unusedEvents"].dump().c_str());
    }
}

}  // namespace
}  // namespace rift::lab
