/*
 * Tests the online services against a real HTTP server on loopback and a fake time server, so
 * requests and threads are genuine while the replies are chosen by the test. The fixture holds the
 * server, a runtime with its client attached, and lists of the log lines and update boxes
 * produced. Replies arrive in real time but components advance by frames, so the tests run frames
 * until a condition holds or a wall-clock limit passes. Then they compare state, log and request
 * counts.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/fake_time_server.h"
#include "engine/net/http.h"
#include "foundation/web/game_dau_manager.h"
#include "foundation/web/ntp_time.h"
#include "foundation/web/server_stats_manager.h"
#include "foundation/web/services_config.h"
#include "foundation/web/version_checker.h"

namespace rift {
namespace {

using Clock = std::chrono::steady_clock;

// The services' server on loopback: every route answers what the test put there and counts its requests.
class ServicesServer {
 public:
  ServicesServer() {
    // One route serves all GET requests by looking the path up in replies. A path with no entry
    // gives a 404, which is how the missing version file is simulated. The request is counted
    // either way, and the lock is needed because handlers run on the server's own threads.
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      ++gets;
      auto it = replies.find(req.path);
      if (it == replies.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second, "application/json");
    });
    server_.Post("/dau", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      postedBody = req.body;
      postedType = req.get_header_value("Content-Type");
      ++posts;  // last, so that a reader who sees the count sees the body too
      res.set_content(R"({"code":0})", "application/json");
    });
    // The system picks a free port, so the tests do not depend on a fixed one. Binding before the
    // thread starts means port_ is known by the time Url is called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ServicesServer() {
    // Stopping has to come before joining: the thread sits in listen_after_bind until the server
    // is stopped, so the join would otherwise wait forever.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Gets() {
    // gets is a plain int that the handlers write under the lock, so it is read under the lock as
    // well. posts is atomic and can be read directly.
    std::lock_guard lock(mutex_);
    return gets;
  }

  std::map<std::string, std::string> replies;  // set before requests start
  std::atomic<int> posts{0};
  std::string postedBody, postedType;

 private:
  httplib::Server server_;
  std::mutex mutex_;
  int gets = 0;
  int port_ = 0;
  std::thread thread_;
};

struct WebServicesTest : ::testing::Test {
  // Members are destroyed in reverse order, so the client goes before the runtime it is attached
  // to, and the server goes last.
  ServicesServer server;
  Runtime runtime;
  HttpClient client;
  std::vector<std::string> log;
  int listener = 0;
  std::vector<std::string> boxes;

  void SetUp() override {
    client.Attach(runtime);
    ServicesConfig::Set({.versionFile = server.Url("/version.json"), .dailyActive = server.Url("/dau")});
    listener = Log::AddListener([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    // Takes the place of opening a real box and collects its text, so a test can count the boxes.
    VersionChecker::openUpdateBox = [this](VersionChecker&, const std::string& text) { boxes.push_back(text); };
  }
  void TearDown() override {
    // The listener and the hook are static and both capture this fixture. They are removed here so
    // that no later log line or version check calls into a destroyed object.
    Log::RemoveListener(listener);
    VersionChecker::openUpdateBox = nullptr;
    ServicesConfig::Set({});
  }
  // Runs frames of `dt` until `done` holds or `seconds` of wall-clock time passed.
  void RunUntil(const std::function<bool()>& done, double seconds = 15, double dt = 1.0 / 60) {
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && Clock::now() < deadline) {
      runtime.Frame(dt);
      // The short sleep gives the server and client threads time to work, since running frames
      // faster does not make a reply arrive sooner.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  bool Logged(std::string_view prefix) const {
    // Matching by prefix lets a caller wait for a family of messages, such as both successful
    // outcomes of the version check.
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.starts_with(prefix); });
  }
  template <typename T>
  T* Make(const char* name) {
    Object* o = runtime.CreateObject(name);
    T* t = o->AddComponent<T>();
    // Activated after the component has been added, as the statistics test does by hand because it
    // has fields to set first.
    runtime.Activate(o);
    return t;
  }
};

TEST(VersionConfigTest, VersionsCompareAsPlainText) {
  VersionChecker::VersionConfig config{.latestVersion = "1.9", .bugVersions = {"1.10"}, .updateLog = "修复"};
  EXPECT_TRUE(config.IsNewVersion("1.10"));  // no ordering: a "newer" local version is offered 1.9 too
  EXPECT_FALSE(config.IsNewVersion("1.9"));
  EXPECT_TRUE(config.IsBugVersion("1.10"));
  // Bug versions are compared as whole strings: "1.1" is the start of "1.10" but does not match
  // it.
  EXPECT_FALSE(config.IsBugVersion("1.1"));
  EXPECT_EQ(VersionChecker::UpdateBoxText(config, "1.8"),
            "当前有新版本可更新！\n<size=35>最新版本:<color=yellow>1.9</color>\n\n修复</size>");
  EXPECT_TRUE(VersionChecker::UpdateBoxText(config, "1.10").ends_with("建议立刻更新！</color></size>"));
}

TEST_F(WebServicesTest, VersionCheckOutcomes) {
  struct Case {
    const char* reply;  // null: no file at the address
    bool stored;
    bool box;
    const char* logged;
  };
  // The first row offers the version that is already running, so no box opens although that
  // version is listed as a bug version. Broken JSON and valid JSON that is not an object are
  // reported alike, and a failed check stores nothing.
  const Case cases[] = {
      {R"({"latestVersion":"1.0.0","bugVersions":["1.0.0"],"temporaryNotice":"维护通知"})", true, false,
       "当前已是最新版本。"},
      {R"({"latestVersion":"1.0.1","bugVersions":["1.0.0"],"updateUrl":"https://example.com/"})", true, true,
       "当前版本可更新！"},
      {R"({"latestVersion": )", false, false, "版本检查失败：版本文件无法解析"},
      {R"(["1.0.1"])", false, false, "版本检查失败：版本文件无法解析"},
      {nullptr, false, false, "版本检查失败：HTTP 404"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply ? c.reply : "(missing)");
    server.replies.clear();
    if (c.reply) server.replies["/version.json"] = c.reply;
    log.clear();
    boxes.clear();
    auto* checker = Make<VersionChecker>("GlobalData");
    checker->CheckGameVersion();
    // Waits for either kind of outcome, so a wrong result fails at the checks below at once and
    // not after the full 15 s.
    RunUntil([&] { return Logged("当前") || Logged("版本检查失败"); });
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(checker->serverVersionConfig.has_value(), c.stored);
    EXPECT_EQ(boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_NE(boxes[0].find("<color=red>"), std::string::npos);  // the running version is a bug version
    }
    // The checker is removed so that the one from this case cannot add log lines or boxes to the
    // next.
    runtime.Destroy(checker->gameObject());
  }
}

TEST_F(WebServicesTest, TemporaryNoticeOnlyFromAReceivedFile) {
  server.replies["/version.json"] = R"({"latestVersion":"1.0.0"})";
  auto* checker = Make<VersionChecker>("GlobalData");
  // Before a check has run there is no file to read from, and the notice is an empty string.
  EXPECT_EQ(checker->GetTemporaryNotice(), "");
  checker->CheckGameVersion();
  RunUntil([&] { return checker->serverVersionConfig.has_value(); });
  ASSERT_TRUE(checker->serverVersionConfig.has_value());
  EXPECT_EQ(checker->GetTemporaryNotice(), "");  // the file has none
}

TEST_F(WebServicesTest, StatisticsPollerStandsStillWhileTheGameIsPaused) {
  server.replies["/stats"] = R"({"online":3})";
  Object* o = runtime.CreateObject("stats");
  auto* stats = o->AddComponent<ServerStatsManager>();
  // Address and interval are set before activation, so the poller has them from its start.
  stats->statsApiUrl = server.Url("/stats");
  stats->pollInterval = 0.1f;
  runtime.Activate(o);
  // With frames of 0.05 s and an interval of 0.1 s a poll is due about every second frame, so game
  // time runs far ahead of the clock and three polls come quickly.
  RunUntil([&] { return server.Gets() >= 3; }, 3, 0.05);
  EXPECT_GE(server.Gets(), 3);
  EXPECT_TRUE(Logged(R"(获取到服务器数据: {"online":3})"));
  // A time scale of 0 stops game time while frames go on, so the poller's waiting must not end.
  runtime.time.timeScale = 0;
  RunUntil([&] { return false; }, 0.1, 0.05);  // let a request in flight land
  // Counted after the short wait, so that a request sent just before the pause is not mistaken for
  // a new one.
  int before = server.Gets();
  RunUntil([&] { return false; }, 0.5, 0.05);  // ten poll intervals of real time
  EXPECT_EQ(server.Gets(), before);
}

TEST_F(WebServicesTest, DailyActiveReportsOncePerRun) {
  server.replies["/dau"] =
      R"({"code":0,"msg":"ok","data":{"stat_date":"2025-01-01","total_dau":12,"pc_dau":7,"mobile_dau":5}})";
  auto* first = Make<GameDauManager>("dau");
  auto* second = Make<GameDauManager>("dau (2)");
  EXPECT_EQ(GameDauManager::Instance.get(), first);
  // The report counts once its reply has been handled, not when the server received it.
  RunUntil([&] { return first->TodayTotalDau() != 0 && Logged("云端：日活上报成功！"); });
  EXPECT_EQ(first->TodayTotalDau(), 12);
  EXPECT_EQ(first->TodayPcDau(), 7);
  EXPECT_EQ(first->TodayMobileDau(), 5);
  EXPECT_TRUE(Logged("当日日活：总12人，电脑7人，手机5人"));
  EXPECT_TRUE(Logged("云端：日活上报成功！"));
  // Goes on for a moment after success, so that an extra request from the second manager would
  // show up in the counts.
  RunUntil([&] { return false; }, 0.2);
  EXPECT_EQ(server.posts, 1);  // the copy removed itself and sent nothing
  EXPECT_EQ(server.Gets(), 1);
  EXPECT_EQ(runtime.FindObject("dau (2)"), nullptr);
  (void)second;
  auto body = nlohmann::json::parse(server.postedBody);
  EXPECT_EQ(server.postedType, "application/json");
  EXPECT_EQ(body["player_id"], first->playerId);
  EXPECT_EQ(body["platform"], first->currentPlatform);
  runtime.Destroy(first->gameObject());
}

TEST_F(WebServicesTest, DailyActiveCountsStayWithAFailureCode) {
  // The reply carries a total of 99 but also a code other than 0, so the data must be ignored and
  // the total stays 0.
  server.replies["/dau"] = R"({"code":3,"msg":"busy","data":{"total_dau":99}})";
  auto* manager = Make<GameDauManager>("dau");
  RunUntil([&] { return Logged("云端：日活上报"); });
  RunUntil([&] { return server.Gets() > 0; });
  // The server counts the request before the client has the reply, so some more frames are run to
  // let the reply be handled.
  RunUntil([&] { return false; }, 0.2);
  EXPECT_EQ(manager->TodayTotalDau(), 0);
  runtime.Destroy(manager->gameObject());
}

TEST(NTPTimeTest, BeijingTimeFromTheListedServer) {
  EXPECT_EQ(NTPTime::ServerOptions("pool.ntp.org").port, NTPTime::ntpPort);
  SntpOptions withPort = NTPTime::ServerOptions("127.0.0.1:12345");
  EXPECT_EQ(withPort.host, "127.0.0.1");
  EXPECT_EQ(withPort.port, 12345);
  // An IPv6 address has several colons and is not split into host and port.
  EXPECT_EQ(NTPTime::ServerOptions("::1").host, "::1");

  // NTP counts seconds from 1900. Taking off the 2208988800 s up to 1970 leaves 1735689600, which
  // is midnight UTC on 2025-01-01; Beijing is eight hours ahead, hence 08:00 below.
  FakeTimeServer server({{.seconds = 3944678400u}});
  ServicesConfig::Set({.timeServer = "127.0.0.1:" + std::to_string(server.port)});
  auto task = NTPTime::GetBeijingTimeAsync();
  auto deadline = Clock::now() + std::chrono::seconds(20);  // only against a hang: the server answers at once
  while (!task->IsCompleted() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(task->IsCompleted());
  ASSERT_FALSE(task->IsFaulted()) << task->Exception();
  EXPECT_EQ(FormatDateTime(task->Result()), "2025-01-01 08:00:00");
  EXPECT_EQ(FormatDate(task->Result()), "2025-01-01");

  ServicesConfig::Set({});
  EXPECT_THROW(NTPTime::GetBeijingTime(), SntpError);  // no server listed
}

}  // namespace
}  // namespace rift
