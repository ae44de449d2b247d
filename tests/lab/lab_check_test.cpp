#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct LabRun {
  int status;
  std::string out;
};

LabRun Lab(const std::string& args) {
  std::string command = std::string(RIFT_LAB_PATH) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  LabRun run{-1, {}};
  if (!pipe) return run;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  run.status = WEXITSTATUS(pclose(pipe));
  return run;
}

// The shipped content is clean, and a misspelt field or event is named with its file and line.
TEST(LabCheck, ShippedContentPassesAndMistakesNameFileAndLine) {
  LabRun clean = Lab("check");
  EXPECT_EQ(clean.status, 0) << clean.out;

  LabRun typos = Lab(std::string("check --assets ") + RIFT_TEST_FIXTURES + "/lab_check");
  EXPECT_EQ(typos.status, 1);
  EXPECT_NE(typos.out.find("Scenes/Typos.yaml:6:"), std::string::npos) << typos.out;
  EXPECT_NE(typos.out.find("colour"), std::string::npos) << typos.out;
  EXPECT_NE(typos.out.find("Scenes/Typos.yaml:13:"), std::string::npos) << typos.out;
  EXPECT_NE(typos.out.find("Explode"), std::string::npos) << typos.out;
}

}  // namespace
