// The traces that `rift-lab play --trace-steps FILE` writes on every device of a match, compared: one line for each
// host step, `step N TEAM X HP TEAM X HP ...` (the fighters on the field), and at the end `result WINNER TEAM HP ...`.
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace rift::lan {

struct TraceReport {
  size_t steps = 0;                     // host steps seen on the first device and on another one
  double median = 0, p99 = 0, max = 0;  // the gap between the x of one fighter on two devices at one host step
  bool agree = false;                   // every device decided the same matches, with the same winners and hp
  std::string summary;                  // one line for people
};

// The first trace is the host's; every other one is set against it.
TraceReport CompareTraces(const std::vector<std::pair<std::string, std::filesystem::path>>& traces);
// The same for the texts of the traces, for tests.
TraceReport CompareTraceTexts(const std::vector<std::pair<std::string, std::string>>& traces);

}  // namespace rift::lan
