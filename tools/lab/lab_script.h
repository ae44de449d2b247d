// The scripts of `rift-lab play`: one command a line, `#` starts a comment. `include FILE` plays the lines of another
// script in its place, so that the playthroughs share their common stretches.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rift::lab {

struct ScriptLine {
  enum class Kind {
    Click,
    Tap,
    Down,
    Up,
    Touch,
    Mouse,
    Platform,
    Type,
    Wait,
    Until,
    Texts,
    State,
    Sounds,
    Shot,
    Buff,
    Effect,
    Settle,
    Set,
    Hp,
    Await,
    Open,
    Select,
    Config,
    Echo,    // prints `text` on standard output, a mark that another process or a test waits for
    Field,   // the text field named `text` gets `value` in place of what it held
    Today,   // the network clock answers the date `text` ("yyyy-MM-dd") from a time server on loopback
    Grant,   // gives the adventure run `points` of item `index` (`text` "item"), ability `index` ("ablity") or a
             // pick of tier `index` ("pick")
    Tower,   // `text` "layer": the trial tower's climb goes on at layer `index`, as if the layers below were won;
             // "completed": the difficulties up to `index` count as completed
    Repeat,  // the lines up to the matching End, `index` times at most, until a visible text contains `text`
    End
  };
  Kind kind;
  std::string text;  // click/until/type text, key name, file name, touch or mouse phase, a set's or config's field, a
                     // run state, a template
  int touchId = 0;
  float x = 0, y = 0;  // touch or mouse position in design pixels from the top left
  float seconds = 0;   // wait; a buff's duration
  std::string side;    // buff, effect, hp: the side whose leader gets it; settle: the side that won
  std::string value;   // set: the field's new value, as JSON
  int index = 0;       // buff: its index in the effect service's list; select: the mode; repeat: how many times;
                       // platform: 0 computer, 1 phone; tower: the layer
  size_t partner = 0;  // repeat and end: the position of the other one in the script's lines
  float power = 0;     // buff
  int points = 0;      // hp: the leader's new hit points
  int lineNumber = 0;  // in the script played; for an included line, that of the include which brought it in
  std::string from;    // an included line's own place, "FILE:LINE"; empty for the script's own lines
};

struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::vector<std::string> errors;  // "line N: message"
};

// Reads a script by its path, or nothing when there is none.
using ScriptReader = std::function<std::optional<std::string>(const std::string& path)>;

// `file` is where the source came from: an include names its file relative to the script that includes it. Without
// a reader an include is an error.
ParsedScript ParseScript(const std::string& source, const std::string& file = {}, const ScriptReader& read = {});

}  // namespace rift::lab
