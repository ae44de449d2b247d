#include "engine/net/sntp.h"

#include "engine/net/fake_time_server.h"

#include <gtest/gtest.h>

#include <thread>

#include <fmt/chrono.h>

namespace rift {
namespace {

std::string Text(NetworkTime t) { return fmt::format("{:%Y-%m-%d %H:%M:%S}", t); }

TEST(SntpStampTest, StampsBecomeTimesAcrossTheEraBoundary) {
  struct Case {
    uint32_t seconds, fraction;
    const char* expected;  // UTC, to the millisecond
  };
  const Case cases[] = {
      {3944678400u, 0, "2025-01-01 00:00:00.000"},
      {3944678400u, 0x80000000u, "2025-01-01 00:00:00.500"},
      {3944678400u, 0xFFFFFFFFu, "2025-01-01 00:00:01.000"},  // rounded to the nearest millisecond
      {0xFFFFFFFFu, 0, "2036-02-07 06:28:15.000"},            // the last second of the first era
      {0, 0, "2036-02-07 06:28:16.000"},                      // and the first of the next
      {1000, 0, "2036-02-07 06:44:56.000"},
      {0x80000000u, 0, "1968-01-20 03:14:08.000"},
  };
  for (const Case& c : cases) {
    NetworkTime t = NtpStampToTime(c.seconds, c.fraction);
    auto ms = (t.time_since_epoch() % std::chrono::seconds(1) + std::chrono::seconds(1)) % std::chrono::seconds(1);
    EXPECT_EQ(fmt::format("{}.{:03}", Text(std::chrono::floor<std::chrono::seconds>(t)), ms.count()), c.expected)
        << c.seconds << " " << c.fraction;
  }
}

SntpOptions Loopback(const FakeTimeServer& server, float timeout = 2) {
  return {.host = "127.0.0.1", .port = server.port, .timeoutSeconds = timeout};
}

TEST(SntpExchangeTest, ReadsTheServersTransmitTime) {
  FakeTimeServer server({{.seconds = 3944678400u}});
  EXPECT_EQ(Text(SntpExchange(Loopback(server))), "2025-01-01 00:00:00");
}

TEST(SntpExchangeTest, IgnoresRepliesFromOthersAndRepliesToOtherRequests) {
  FakeTimeServer server({
      {.from = FakeTimeServer::From::OtherPort, .seconds = 3944678400u + 100},
      {.from = FakeTimeServer::From::OtherAddress, .seconds = 3944678400u + 200},
      {.seconds = 3944678400u + 300, .echoStamp = false},
      {.seconds = 3944678400u + 60},
  });
  EXPECT_EQ(Text(SntpExchange(Loopback(server))), "2025-01-01 00:01:00");
}

TEST(SntpExchangeTest, FailuresThrow) {
  {
    FakeTimeServer shortReply({{.length = 47}});
    EXPECT_THROW(SntpExchange(Loopback(shortReply)), SntpError);
  }
  {
    // Only forged answers: they are ignored, so the query runs into its time-out.
    FakeTimeServer onlyForged({{.from = FakeTimeServer::From::OtherPort}, {.echoStamp = false}});
    auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(SntpExchange(Loopback(onlyForged, 0.3f)), SntpError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
}

TEST(SntpQueryTest, RunsOnAWorkerAndIsPolled) {
  FakeTimeServer server({{.seconds = 1000}});  // after the 2036 wrap
  auto query = SntpQuery::Start(Loopback(server));
  // The limits below only keep a broken query from hanging the test, with room for a busy machine.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!query->isDone() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(query->succeeded()) << query->error();
  EXPECT_EQ(Text(query->time()), "2036-02-07 06:44:56");

  // A silent server: the query fails with a message once its time-out has passed.
  FakeTimeServer silent({});
  auto lost = SntpQuery::Start(Loopback(silent, 0.2f));
  EXPECT_FALSE(lost->isDone());
  deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!lost->isDone() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(lost->isDone());
  EXPECT_FALSE(lost->succeeded());
  EXPECT_FALSE(lost->error().empty());
}

}  // namespace
}  // namespace rift
