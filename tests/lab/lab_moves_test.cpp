#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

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
      for (const auto& r : result["records"]) missed += r["landed"].get<bool>() ? 0 : 1;
      EXPECT_EQ(run.status == 0, missed == 0 && result["unusedEvents"].empty()) << id;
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
