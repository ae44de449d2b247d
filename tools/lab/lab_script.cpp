/*
 * Turns the text of a script into a flat list of commands and a list of errors. ParseScript starts
 * ParseInto on the played script, and an include calls ParseInto again, so that the included
 * commands join the same list in playing order. A bad line adds an error in place of a command and
 * reading goes on, so one pass reports the mistakes of the whole script. A repeat and its end
 * point at each other by their positions in that list, so it mustn't be reordered or thinned out
 * afterwards.
 */
#include "lab_script.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <sstream>

namespace rift::lab {
namespace {

// Also drops the carriage return that getline leaves on lines with Windows endings; white space
// alone gives an empty string.
std::string Trim(std::string s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

template <typename T>
bool Number(const std::string& text, T& out) {
  // from_chars skips no white space, takes no leading '+' and reports overflow, and the whole text
  // must be used up: "12" passes, while "12x", "" and, for an int, "2.5" fail.
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

constexpr int kIncludeDepth = 8;  // deeper than any real script goes; a script that includes itself stops here

// Appends the lines of `source` to `out`. `outer` is the line of the played script whose include brought this source
// in, 0 for the played script itself. Each file's repeats end in that file.
void ParseInto(const std::string& source, const std::string& file, const ScriptReader& read, int depth, int outer,
               ParsedScript& out) {
  std::istringstream in(source);
  std::string raw;
  int number = 0;
  // Holds positions and not pointers, since `out.lines` may move its elements as it grows.
  std::vector<size_t> open;  // the repeats whose end has not come yet
  while (std::getline(in, raw)) {
    ++number;
    // A comment starts at `#` only at the start of a line or after white space, so "click #3" stays text.
    std::string line = raw;
    for (size_t i = 0; i < line.size(); ++i)
      if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
        line = line.substr(0, i);
        break;
      }
    line = Trim(line);
    if (line.empty()) continue;
    // Cut at the first space only, so the argument keeps the spaces inside it, as a text to click
    // may need them.
    size_t space = line.find(' ');
    std::string word = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : Trim(line.substr(space + 1));
    ScriptLine cmd{};
    cmd.lineNumber = outer ? outer : number;
    if (outer) cmd.from = fmt::format("{}:{}", file, number);
    // Only records the message: the branch that calls it must then leave without adding `cmd`.
    auto fail = [&](const std::string& why) {
      out.errors.push_back(outer ? fmt::format("line {}: {}:{}: {}", outer, file, number, why)
                                 : fmt::format("line {}: {}", number, why));
    };
    auto needText = [&](ScriptLine::Kind kind) {
      if (rest.empty()) return fail(word + " needs an argument");
      cmd.kind = kind;
      cmd.text = rest;
      out.lines.push_back(cmd);
    };
    if (word == "click")
      needText(ScriptLine::Kind::Click);
    else if (word == "tap")
      needText(ScriptLine::Kind::Tap);
    else if (word == "down")
      needText(ScriptLine::Kind::Down);
    else if (word == "up")
      needText(ScriptLine::Kind::Up);
    else if (word == "type")
      needText(ScriptLine::Kind::Type);
    else if (word == "until")
      needText(ScriptLine::Kind::Until);
    else if (word == "shot")
      needText(ScriptLine::Kind::Shot);
    else if (word == "await")
      needText(ScriptLine::Kind::Await);
    else if (word == "open")
      needText(ScriptLine::Kind::Open);
    else if (word == "config")
      needText(ScriptLine::Kind::Config);
    else if (word == "echo")
      needText(ScriptLine::Kind::Echo);
    else if (word == "today")
      needText(ScriptLine::Kind::Today);
    else if (word == "field") {
      size_t space = rest.find(' ');
      if (rest.empty() || space == std::string::npos) {
        fail("field needs: NAME TEXT");
        continue;
      }
      cmd.kind = ScriptLine::Kind::Field;
      cmd.text = rest.substr(0, space);
      // The text is taken as it stands after a single space, so further leading spaces belong to
      // it; `set` trims its value instead.
      cmd.value = rest.substr(space + 1);
      out.lines.push_back(cmd);
    } else if (word == "texts" || word == "state" || word == "sounds") {
      cmd.kind = word == "texts"   ? ScriptLine::Kind::Texts
                 : word == "state" ? ScriptLine::Kind::State
                                   : ScriptLine::Kind::Sounds;
      out.lines.push_back(cmd);
    } else if (word == "wait") {
      if (!Number(rest, cmd.seconds) || cmd.seconds < 0) {
        fail("wait needs a number of seconds");
        continue;
      }
      cmd.kind = ScriptLine::Kind::Wait;
      out.lines.push_back(cmd);
    } else if (word == "touch" || word == "mouse") {
      // A finger has an id; the mouse is one.
      bool touch = word == "touch";
      std::istringstream parts(rest);
      std::string id, phase, x, y, extra;
      if (touch) parts >> id;
      // A missing word leaves its string empty, which the checks below refuse, and a surplus one
      // lands in `extra`. Buff, effect, settle, hp, tower and grant read their words the same way.
      parts >> phase >> x >> y >> extra;
      if ((touch && !Number(id, cmd.touchId)) || (phase != "down" && phase != "move" && phase != "up") ||
          !Number(x, cmd.x) || !Number(y, cmd.y) || !extra.empty()) {
        fail(touch ? "touch needs: ID down|move|up X Y" : "mouse needs: down|move|up X Y");
        continue;
      }
      cmd.kind = touch ? ScriptLine::Kind::Touch : ScriptLine::Kind::Mouse;
      cmd.text = phase;
      out.lines.push_back(cmd);
    } else if (word == "platform") {
      if (!Number(rest, cmd.index) || (cmd.index != 0 && cmd.index != 1)) {
        fail("platform needs 0 (computer) or 1 (phone)");
        continue;
      }
      cmd.kind = ScriptLine::Kind::Platform;
      out.lines.push_back(cmd);
    } else if (word == "buff") {
      std::istringstream parts(rest);
      std::string side, index, power, seconds, extra;
      parts >> side >> index >> power >> seconds >> extra;
      if (side.empty() || !Number(index, cmd.index) || !Number(power, cmd.power) || !Number(seconds, cmd.seconds) ||
          !extra.empty()) {
        fail("buff needs: SIDE INDEX POWER SECONDS");
        continue;
      }
      cmd.kind = ScriptLine::Kind::Buff;
      cmd.side = side;
      out.lines.push_back(cmd);
    } else if (word == "effect") {
      std::istringstream parts(rest);
      std::string what, side, extra;
      parts >> what >> side >> extra;
      if (what.empty() || side.empty() || !extra.empty()) {
        fail("effect needs: NAME SIDE");
        continue;
      }
      cmd.kind = ScriptLine::Kind::Effect;
      cmd.text = what;
      cmd.side = side;
      out.lines.push_back(cmd);
    } else if (word == "settle") {
      std::istringstream parts(rest);
      std::string what, side, extra;
      parts >> what >> side >> extra;
      if (what.empty() || side.empty() || !extra.empty()) {
        fail("settle needs: KIND SIDE");
        continue;
      }
      cmd.kind = ScriptLine::Kind::Settle;
      cmd.text = what;
      cmd.side = side;
      out.lines.push_back(cmd);
    } else if (word == "set") {
      size_t gap = rest.find(' ');
      if (gap == std::string::npos) {
        fail("set needs: FIELD VALUE");
        continue;
      }
      cmd.kind = ScriptLine::Kind::Set;
      // `set a [1, 2]` gives the field "a" and the value "[1, 2]": only the first space separates,
      // so the JSON may hold spaces.
      cmd.text = rest.substr(0, gap);
      cmd.value = Trim(rest.substr(gap + 1));
      out.lines.push_back(cmd);
    } else if (word == "select") {
      if (!Number(rest, cmd.index) || cmd.index <= 0) {
        fail("select needs a mode number");
        continue;
      }
      cmd.kind = ScriptLine::Kind::Select;
      out.lines.push_back(cmd);
    } else if (word == "hp") {
      std::istringstream parts(rest);
      std::string side, hp, extra;
      parts >> side >> hp >> extra;
      if (side.empty() || !Number(hp, cmd.points) || cmd.points < 0 || !extra.empty()) {
        fail("hp needs: SIDE POINTS");
        continue;
      }
      cmd.kind = ScriptLine::Kind::Hp;
      cmd.side = side;
      out.lines.push_back(cmd);
    } else if (word == "tower") {
      std::istringstream parts(rest);
      std::string what, layer, extra;
      parts >> what >> layer >> extra;
      if ((what != "layer" && what != "completed") || !Number(layer, cmd.index) || cmd.index < 0 || !extra.empty()) {
        fail("tower needs: layer N, or completed N");
        continue;
      }
      cmd.kind = ScriptLine::Kind::Tower;
      cmd.text = what;
      out.lines.push_back(cmd);
    } else if (word == "grant") {
      // grant ID [NUM] | grant ablity ID | grant pick TIER
      std::istringstream parts(rest);
      std::string first, second, extra;
      parts >> first >> second >> extra;
      cmd.kind = ScriptLine::Kind::Grant;
      // Set ahead of the parsing because the amount may be left out: "grant 12" gives one of item
      // 12, "grant 12 3" gives three.
      cmd.points = 1;
      if (first == "ablity" || first == "pick") {
        cmd.text = first;
        if (!Number(second, cmd.index) || !extra.empty()) {
          fail("grant needs: ID [NUM], ablity ID or pick TIER");
          continue;
        }
      } else {
        cmd.text = "item";
        if (!Number(first, cmd.index) || (!second.empty() && !Number(second, cmd.points)) || !extra.empty()) {
          fail("grant needs: ID [NUM], ablity ID or pick TIER");
          continue;
        }
      }
      out.lines.push_back(cmd);
    } else if (word == "repeat") {
      // repeat N [until TEXT]
      std::string count = rest.substr(0, rest.find(' '));
      std::string after = rest.size() > count.size() ? Trim(rest.substr(count.size())) : "";
      // `after` is trimmed, so a bare "until" lacks the space looked for here and is refused; an
      // empty `text` thus means a repeat without a condition. "repeat 5 until Round 2" gives index
      // 5 and text "Round 2".
      if (!Number(count, cmd.index) || cmd.index < 1 || (!after.empty() && after.rfind("until ", 0) != 0)) {
        fail("repeat needs: N [until TEXT]");
        continue;
      }
      cmd.kind = ScriptLine::Kind::Repeat;
      if (!after.empty()) cmd.text = Trim(after.substr(6));
      open.push_back(out.lines.size());
      out.lines.push_back(cmd);
    } else if (word == "end") {
      // A repeat refused above was never opened, so its end is reported as well, or closes the
      // repeat around it.
      if (open.empty()) {
        fail("end without repeat");
        continue;
      }
      cmd.kind = ScriptLine::Kind::End;
      cmd.partner = open.back();
      // out.lines.size() is where this end is about to go. With a repeat at position 2 and two
      // commands inside it, the end goes to 5 with partner 2, and the repeat gets partner 5.
      out.lines[open.back()].partner = out.lines.size();
      open.pop_back();
      out.lines.push_back(cmd);
    } else if (word == "include") {
      if (rest.empty()) {
        fail("include needs a script file");
      } else if (!read) {
        fail("include needs the script to be read from a file");
      } else if (depth >= kIncludeDepth) {
        // The played script is at depth 0, so includes may nest eight levels; without the limit a
        // cycle of includes would recurse without end.
        fail("includes nest deeper than " + std::to_string(kIncludeDepth) + " (does a script include itself?)");
      } else {
        // From "a/b.txt", "../c.txt" leads to "c.txt"; an absolute path replaces the folder
        // altogether.
        std::string path = (std::filesystem::path(file).parent_path() / rest).lexically_normal().string();
        if (auto text = read(path))
          ParseInto(*text, path, read, depth + 1, outer ? outer : number, out);
        else
          fail("cannot read " + path);
      }
    } else {
      fail("unknown command " + word);
    }
  }
  // Repeats left over here keep partner 0, so a list that came with errors isn't fit for playing.
  // Their messages follow those of the other lines, out of line order.
  for (size_t at : open)
    out.errors.push_back(outer ? fmt::format("line {}: {}: repeat without end", outer, out.lines[at].from)
                               : fmt::format("line {}: repeat without end", out.lines[at].lineNumber));
}

}  // namespace

ParsedScript ParseScript(const std::string& source, const std::string& file, const ScriptReader& read) {
  ParsedScript out;
  // An `outer` of 0 can stand for the played script because line numbers start at 1.
  ParseInto(source, file, read, 0, 0, out);
  return out;
}

}  // namespace rift::lab
