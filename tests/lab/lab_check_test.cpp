#include <gtest/gtest.h>

#include <string>

#include "fixtures/test_paths.h"
#include "lab/lab_run.h"

namespace {

using rift::testing::Lab;
using rift::testing::LabRun;

// The shipped content is clean, and a misspelt field or event is named with its file and line.
TEST(LabCheck, ShippedContentPassesAndMistakesNameFileAndLine) {
  LabRun clean = Lab("check");
  EXPECT_EQ(clean.status, 0) << clean.out;

  LabRun typos = Lab(std::string("check --assets ") + rift::testing::kTestFixtures + "/lab_check");
  EXPECT_EQ(typos.status, 1);
  EXPECT_NE(typos.out.find("Scenes/Typos.yaml:6:"), std::string::npos) << typos.out;
  EXPECT_NE(typos.out.find("colour"), std::string::npos) << typos.out;
  EXPECT_NE(typos.out.find("Scenes/Typos.yaml:13:"), std::string::npos) << typos.out;
  EXPECT_NE(typos.out.find("Explode"), std::string::npos) << typos.out;
}

}  // namespace
