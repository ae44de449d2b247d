/*
 * Feeds small YAML texts straight to ParseMoveList and checks the one result it returns, which
 * holds moves, marks and errors side by side. The parser gathers errors instead of stopping, so a
 * faulty entry costs only itself and the rest of the list is still read. The path passed in is the
 * label that errors carry in front of their line number.
 */
#include <gtest/gtest.h>

#include "lab_moves_list.h"

namespace rift::lab {
namespace {

TEST(LabMoveList, ReadsSetUpAndKeys) {
  auto list = ParseMoveList(R"(
# 一护
- name: 普攻连段
  setup: {distance: 3, qi: 100, dummy: attack}
  keys: [attack, wait 0.15, hold down 0.3, skill1, press down, attack, release down]
- name: 月牙
  setup: {energy: 2}
  keys: [skill2]
)",
                            "Roles/Ember/moves.yaml");
  // The message is evaluated only when the assertion fails, so front() is never called on an empty
  // list. Stopping here also keeps the indexing below in range.
  ASSERT_TRUE(list.errors.empty()) << list.errors.front();
  ASSERT_EQ(list.moves.size(), 2u);
  const Move& combo = list.moves[0];
  EXPECT_EQ(combo.name, "普攻连段");
  EXPECT_FLOAT_EQ(combo.distance, 3);
  EXPECT_FLOAT_EQ(combo.qi, 100);
  EXPECT_EQ(combo.dummy, Move::Dummy::Attack);
  // Each comma-separated entry is one key, its argument included: "wait 0.15" counts once, which
  // makes seven.
  ASSERT_EQ(combo.keys.size(), 7u);
  EXPECT_EQ(combo.keys[1].kind, MoveKey::Kind::Wait);
  EXPECT_FLOAT_EQ(combo.keys[1].seconds, 0.15f);
  EXPECT_EQ(combo.keys[2].kind, MoveKey::Kind::Hold);
  EXPECT_EQ(combo.keys[2].slot, "down");
  EXPECT_EQ(combo.keys[3].kind, MoveKey::Kind::Tap);
  EXPECT_EQ(combo.keys[4].kind, MoveKey::Kind::Press);
  EXPECT_EQ(combo.keys[4].slot, "down");
  EXPECT_EQ(combo.keys[6].kind, MoveKey::Kind::Release);
  EXPECT_LT(combo.energy, 0);  // the meter is left alone unless asked
  EXPECT_FLOAT_EQ(list.moves[1].energy, 2);
  // Defaults: 2.5 apart, no qi, a standing dummy.
  EXPECT_FLOAT_EQ(list.moves[1].distance, 2.5f);
  EXPECT_EQ(list.moves[1].dummy, Move::Dummy::Stand);
}

// Each mistake is named with its line, and only the faulty moves are left out.
TEST(LabMoveList, NamesMistakesWithTheirLines) {
  struct Case {
    const char* keys;
    const char* message;
    const char* where = "moves.yaml:4:";
  };
  for (const Case& c : {Case{"[kick]", "unknown key slot"}, Case{"[wait soon]", "wait needs"},
                        Case{"[hold attack]", "hold needs"}, Case{"[press]", "press needs"},
                        Case{"[release down 1]", "release needs"}, Case{"[attack 2]", "unknown key slot"},
                        Case{"[attack]\n  setup: {dummy: dance}", "dummy is", "moves.yaml:5:"}}) {
    auto list =
        ParseMoveList(std::string("- name: 好\n  keys: [attack]\n- name: 坏\n  keys: ") + c.keys + "\n", "moves.yaml");
    // Exactly one error: a single mistake must not set off further reports.
    ASSERT_EQ(list.errors.size(), 1u) << c.keys;
    EXPECT_NE(list.errors[0].find(c.where), std::string::npos) << list.errors[0];
    EXPECT_NE(list.errors[0].find(c.message), std::string::npos) << list.errors[0];
    EXPECT_EQ(list.moves.size(), 1u) << c.keys;
  }
}

// A list with marks is a map of its moves and its marks; a mark names a record or an event, its test and why.
TEST(LabMoveList, ReadsTheMarksOfWhatIsReachedElsewhere) {
  auto list = ParseMoveList(R"(
moves:
  - name: 普攻
    keys: [attack]
reachedElsewhere:
  - {record: Fighter_Ember.assk10, test: Ember.HisOwnCard, why: his own assist card}
  - {event: Attacker_Ember.Shake, test: Ember.Shakes, why: code calls it}
)",
                            "moves.yaml");
  ASSERT_TRUE(list.errors.empty()) << list.errors.front();
  ASSERT_EQ(list.moves.size(), 1u);
  ASSERT_EQ(list.reachedElsewhere.size(), 2u);
  EXPECT_EQ(list.reachedElsewhere[0].kind, ReachedElsewhere::Kind::Record);
  EXPECT_EQ(list.reachedElsewhere[0].name, "Fighter_Ember.assk10");
  EXPECT_EQ(list.reachedElsewhere[0].test, "Ember.HisOwnCard");
  EXPECT_EQ(list.reachedElsewhere[1].kind, ReachedElsewhere::Kind::Event);
  EXPECT_EQ(list.reachedElsewhere[1].why, "code calls it");
  struct Case {
    const char* marks;
    const char* message;
  };
  // In turn: a mark without its test, a mark naming both a record and an event, a name with no
  // script before the dot, and a top-level key the list does not know. The last case closes an
  // empty mark list first, so "skip" becomes a sibling of "moves".
  for (const Case& c :
       {Case{"[{record: Fighter_Ember.k1, why: card}]", "the test that reaches it"},
        Case{"[{record: Fighter_Ember.k1, event: Fighter_Ember.Loop, test: T.t, why: w}]", "a record or"},
        Case{"[{record: k1, test: T.t, why: w}]", "Script.name"}, Case{"[]\nskip: [k1]", "not skip"}}) {
    auto bad = ParseMoveList(
        std::string("moves:\n  - name: 好\n    keys: [attack]\nreachedElsewhere: ") + c.marks + "\n", "moves.yaml");
    ASSERT_EQ(bad.errors.size(), 1u) << c.marks;
    EXPECT_NE(bad.errors[0].find(c.message), std::string::npos) << bad.errors[0];
    EXPECT_TRUE(bad.reachedElsewhere.empty()) << c.marks;
    // A fault in the marks leaves the moves untouched.
    EXPECT_EQ(bad.moves.size(), 1u) << c.marks;
  }
}

}  // namespace
}  // namespace rift::lab
