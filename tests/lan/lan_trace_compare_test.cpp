// The comparison of the devices' step traces: the gap between the x of one fighter at one host step, and whether
// every device decided the same matches.
#include <gtest/gtest.h>

#include "lan/lan_trace_compare.h"

namespace rift::lan {
namespace {

constexpr const char* kHost =
    "step 10 P1 0 100 P2 5 100\n"
    "step 11 P1 1 100 P2 5 90\n"
    "step 12 P1 2 100 P2 5 80\n"
    "result P1 P1 100 P2 0\n";

TEST(LanTrace, GapsAreTakenAtTheSameHostStepOnly) {
  // The client missed step 11 (it applied two at once) and saw step 13, which the host never wrote: neither counts.
  TraceReport r = CompareTraceTexts({{"host", kHost},
                                     {"guest",
                                      "step 10 P1 0.5 100 P2 5 100\n"
                                      "step 12 P1 2 100 P2 7 80\n"
                                      "step 13 P1 40 100 P2 5 80\n"
                                      "result P1 P1 100 P2 0\n"}});
  EXPECT_EQ(r.steps, 2u);
  EXPECT_DOUBLE_EQ(r.max, 2);
  EXPECT_DOUBLE_EQ(r.median, 0.5);  // of 0.5, 0, 0, 2
  EXPECT_TRUE(r.agree) << r.summary;
}

TEST(LanTrace, ResultsMustAgreeOnEveryDevice) {
  struct Case {
    const char* guestResults;
    bool agree;
  } cases[] = {
      {"result P1 P1 100 P2 0\n", true},
      {"result P2 P1 100 P2 0\n", false},                         // another winner
      {"result P1 P1 95 P2 0\n", false},                          // another hp
      {"", false},                                                // never decided
      {"result P1 P1 100 P2 0\nresult P1 P1 100 P2 0\n", false},  // a rematch the host did not play
  };
  for (const Case& c : cases) {
    TraceReport r =
        CompareTraceTexts({{"host", kHost}, {"guest", std::string("step 10 P1 0 100 P2 5 100\n") + c.guestResults}});
    EXPECT_EQ(r.agree, c.agree) << c.guestResults << r.summary;
  }
}

}  // namespace
}  // namespace rift::lan
