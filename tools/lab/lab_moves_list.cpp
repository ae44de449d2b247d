/*
 * Turns the YAML text of a move list into moves and marks, gathering faults as messages with file
 * and line so that one run can report several. ParseMoveList walks the document and gives each key
 * text to ParseKey, which fills a MoveKey or returns what is wrong with it. A faulty move or mark
 * is left out while its neighbours are still read, so a caller has to look at the errors before it
 * relies on the lists.
 */
#include "lab_moves_list.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

namespace rift::lab {
namespace {

constexpr std::array<const char*, 14> kSlots = {"up",         "down",         "left",      "right",    "attack",
                                                "skill1",     "skill2",       "skill3",    "skill4",   "assistSkill",
                                                "assistChar", "specialSkill", "subSkill1", "subSkill2"};

bool IsSlot(const std::string& s) {
  return std::any_of(kSlots.begin(), kSlots.end(), [&](const char* slot) { return s == slot; });
}

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// "0.3s" leaves p short of the end and is refused, as are an empty text and a negative value.
bool Seconds(const std::string& text, float& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size() && out >= 0;
}

// "attack", "hold down 0.3", "press down", "release down", "wait 0.15"; "" or what is wrong.
std::string ParseKey(const std::string& text, MoveKey& key) {
  std::istringstream in(text);
  // Words that are not there stay empty, and the checks below rely on that: "hold down 0.3" gives
  // a = "down" and b = "0.3", while a bare "wait" leaves a empty, which Seconds refuses.
  std::string word, a, b, extra;
  in >> word >> a >> b >> extra;
  if (!extra.empty()) return "too many words in \"" + text + "\"";
  if (word == "wait") {
    key.kind = MoveKey::Kind::Wait;
    if (!b.empty() || !Seconds(a, key.seconds)) return "wait needs a number of seconds";
    return "";
  }
  if (word == "hold") {
    key.kind = MoveKey::Kind::Hold;
    key.slot = a;
    if (!IsSlot(a) || !Seconds(b, key.seconds)) return "hold needs a key slot and a number of seconds";
    return "";
  }
  if (word == "press" || word == "release") {
    key.kind = word == "press" ? MoveKey::Kind::Press : MoveKey::Kind::Release;
    key.slot = a;
    if (!b.empty() || !IsSlot(a)) return word + " needs a key slot";
    return "";
  }
  // No keyword matched, so the first word must itself be a slot, standing alone: "attack 0.2" is
  // refused because a is not empty.
  key.kind = MoveKey::Kind::Tap;
  key.slot = word;
  if (!a.empty() || !IsSlot(word)) return "unknown key slot \"" + text + "\"";
  return "";
}

}  // namespace

MoveList ParseMoveList(const std::string& yaml, const std::string& file) {
  MoveList out;
  auto fail = [&](const YAML::Node& at, const std::string& why) {
    // The parser counts lines from 0, messages from 1.
    out.errors.push_back(fmt::format("{}:{}: {}", file, at.Mark().line + 1, why));
  };
  YAML::Node root;
  try {
    root = YAML::Load(yaml);
  } catch (const YAML::Exception& e) {
    out.errors.push_back(fmt::format("{}:{}: {}", file, e.mark.line + 1, e.msg));
    return out;
  }
  // (A node is bound once: assigning to it would write into the document.)
  const YAML::Node moves = root.IsMap() ? root["moves"] : root;
  if (root.IsMap()) {
    for (const auto& pair : root)
      if (const std::string key = pair.first.as<std::string>(); key != "moves" && key != "reachedElsewhere")
        fail(pair.first, "a move list holds moves and reachedElsewhere, not " + key);
    if (const YAML::Node marks = root["reachedElsewhere"]) {
      if (!marks.IsSequence()) fail(marks, "reachedElsewhere is a list of marks");
      for (const YAML::Node& m : marks) {
        ReachedElsewhere mark;
        mark.line = m.Mark().line + 1;
        const bool record = m.IsMap() && m["record"], event = m.IsMap() && m["event"];
        // Equal flags mean both names or neither were given. An entry that is no map has both
        // false, so the test ends here before m["test"] would subscript a scalar.
        if (record == event || !m["test"] || !m["why"]) {
          fail(m, "a mark names a record or an event, the test that reaches it, and why");
          continue;
        }
        mark.kind = record ? ReachedElsewhere::Kind::Record : ReachedElsewhere::Kind::Event;
        mark.name = m[record ? "record" : "event"].as<std::string>();
        mark.test = m["test"].as<std::string>();
        mark.why = m["why"].as<std::string>();
        if (mark.name.find('.') == std::string::npos) {
          fail(m, "a mark's record or event is Script.name");
          continue;
        }
        out.reachedElsewhere.push_back(std::move(mark));
      }
    }
  }
  // A map without "moves" also ends here; marks read above stay in the result.
  if (!moves || !moves.IsSequence()) {
    fail(root, "a move list is a list of moves");
    return out;
  }
  for (const YAML::Node& entry : moves) {
    Move move;
    move.line = entry.Mark().line + 1;
    if (!entry.IsMap() || !entry["name"] || !entry["keys"] || !entry["keys"].IsSequence()) {
      fail(entry, "a move needs a name and a list of keys");
      continue;
    }
    move.name = entry["name"].as<std::string>();
    // A fault clears this instead of leaving the loop body, so the rest of the entry is still
    // checked and its other faults are reported too.
    bool ok = true;
    if (const YAML::Node setup = entry["setup"]) {
      try {
        // A field that is not given keeps the default from Move: {energy: 2} leaves the distance
        // at 2.5 and qi at 0.
        if (setup["distance"]) move.distance = setup["distance"].as<float>();
        if (setup["qi"]) move.qi = setup["qi"].as<float>();
        if (setup["energy"]) move.energy = setup["energy"].as<float>();
      } catch (const YAML::Exception&) {
        fail(setup, "distance, qi and energy are numbers");
        ok = false;
      }
      if (const YAML::Node dummy = setup["dummy"]) {
        const std::string d = dummy.as<std::string>();
        if (d == "stand")
          move.dummy = Move::Dummy::Stand;
        else if (d == "walk")
          move.dummy = Move::Dummy::Walk;
        else if (d == "jump")
          move.dummy = Move::Dummy::Jump;
        else if (d == "attack")
          move.dummy = Move::Dummy::Attack;
        else {
          fail(dummy, "dummy is stand, walk, jump or attack");
          ok = false;
        }
      }
    }
    for (const YAML::Node& k : entry["keys"]) {
      MoveKey key;
      if (std::string why = ParseKey(k.as<std::string>(), key); !why.empty()) {
        fail(k, why);
        ok = false;
        continue;
      }
      move.keys.push_back(key);
    }
    // One bad key drops the whole move, since playing the remaining keys would be a different
    // move.
    if (ok) out.moves.push_back(std::move(move));
  }
  return out;
}

}  // namespace rift::lab
