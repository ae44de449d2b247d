/*
 * Sorts the command line in one pass from left to right: the first word without leading dashes is
 * the command, later ones are its arguments, and options may stand anywhere between them. Names
 * not handled here go to extra.
 */
#include "lab_options.h"

#include <charconv>

namespace rift::lab {

std::optional<LabOptions> ParseOptions(const std::vector<std::string>& argv, std::string& error) {
  LabOptions o;
  for (size_t i = 0; i < argv.size(); ++i) {
    const std::string& a = argv[i];
    if (a.rfind("--", 0) != 0) {
      if (o.command.empty())
        o.command = a;
      else
        o.args.push_back(a);
      continue;
    }
    std::string name = a.substr(2);
    if (name == "realtime") {
      o.realtime = true;
      continue;
    }
    if (name == "headless" || name == "trace") {  // switches without a value
      o.extra[name] = "1";
      continue;
    }
    if (i + 1 >= argv.size()) {
      error = "option " + a + " needs a value";
      return std::nullopt;
    }
    // Advancing i consumes the value, so the 7 of "--seed 7" is not taken for an argument on the
    // next round.
    const std::string& value = argv[++i];
    if (name == "seed") {
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), o.seed);
      if (ec != std::errc() || p != value.data() + value.size()) {
        error = "--seed needs a whole number";
        return std::nullopt;
      }
    } else if (name == "data") {
      o.dataDir = value;
    } else {
      o.extra[name] = value;
    }
  }
  if (o.command.empty()) {
    error = "no command";
    return std::nullopt;
  }
  return o;
}

}  // namespace rift::lab
