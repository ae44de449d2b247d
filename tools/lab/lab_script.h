// The scripts of `rift-lab play`: one command a line, `#` starts a comment.
#pragma once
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
                       // platform: 0 computer, 1 phone
  size_t partner = 0;  // repeat and end: the position of the other one in the script's lines
  float power = 0;     // buff
  int points = 0;      // hp: the leader's new hit points
  int lineNumber = 0;
};

struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::vector<std::string> errors;  // "line N: message"
};

ParsedScript ParseScript(const std::string& source);

}  // namespace rift::lab
