// Runs the built rift-lab with arguments and collects its standard output and exit status.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "fixtures/test_paths.h"

namespace rift::testing {

struct LabRun {
  int status;
  std::string out;
};

inline LabRun Lab(const std::string& args) {
  std::string command = std::string(rift::testing::kLabPath) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  LabRun run{-1, {}};
  if (!pipe) return run;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  run.status = WEXITSTATUS(pclose(pipe));
  return run;
}

}  // namespace rift::testing
