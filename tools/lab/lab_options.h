// Command line of rift-lab: a command, its arguments, and the options every command shares.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rift::lab {

struct LabOptions {
  std::string command;
  std::vector<std::string> args;
  uint64_t seed = 1;
  std::string dataDir;  // empty: a fresh temporary folder
  bool realtime = false;
  std::map<std::string, std::string> extra;  // command-specific options: --ai 3,3, --shots DIR, --kind Enemy ...
};

// Returns the options, or an error message.
std::optional<LabOptions> ParseOptions(const std::vector<std::string>& argv, std::string& error);

}  // namespace rift::lab
