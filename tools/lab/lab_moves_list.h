// A role's move list (Roles/<Id>/moves.yaml): for each move a set-up and the keys to press.
//
//   - name: 普攻连段
//     setup: {distance: 2.5, qi: 0, dummy: stand}   # dummy: stand | walk (towards) | jump | attack
//     setup: {energy: 2}                             # the fighter's meter, for a role that has one
//     keys: [attack, wait 0.15, attack, hold down 0.3, skill1]
//
// A bare slot is one tap (pressed for one physics step), "hold <slot> <seconds>" holds a key, "wait <s>" waits.
//
// A role whose records or script events are reached some other way than by his own keys writes the list as a map:
//
//   moves:
//     - name: ...
//   reachedElsewhere:
//     - {record: Fighter_Ichigo.assk10, test: Ichigo.HisOwnCard..., why: his own assist card's pin}
//     - {event: Attacker_X.Loop, test: ..., why: ...}
//
// Each mark names the record ("Script.id") or event ("Script.Event"), the test that reaches it, and why the list
// cannot.
#pragma once
#include <string>
#include <vector>

namespace rift::lab {

struct MoveKey {
  // Press puts a key down and leaves it down, for the taps that follow, until its Release (or the move's end).
  enum class Kind { Tap, Hold, Press, Release, Wait };
  Kind kind = Kind::Tap;
  std::string slot;  // one of the fighter's 14 key slots; empty for a wait
  float seconds = 0;
};

struct Move {
  enum class Dummy { Stand, Walk, Jump, Attack };
  std::string name;
  float distance = 2.5f;
  float qi = 0;
  float energy = -1;  // the fighter's meter at the start; below 0 leaves it as the last move left it
  Dummy dummy = Dummy::Stand;
  std::vector<MoveKey> keys;
  int line = 0;
};

// A record or event that the move list does not reach, and the test that does.
struct ReachedElsewhere {
  enum class Kind { Record, Event };
  Kind kind = Kind::Record;
  std::string name;  // "Fighter_Ichigo.assk10", "Attacker_X.Loop"
  std::string test;  // "Suite.Test" as the test program names it
  std::string why;
  int line = 0;
};

struct MoveList {
  std::vector<Move> moves;
  std::vector<ReachedElsewhere> reachedElsewhere;
  std::vector<std::string> errors;  // "file:line: message"
};

// `file` names the source in messages.
MoveList ParseMoveList(const std::string& yaml, const std::string& file);

}  // namespace rift::lab
