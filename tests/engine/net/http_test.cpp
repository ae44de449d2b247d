/*
 * Runs HttpClient against a real HTTP server on a thread of the same process. Requests advance
 * while the client is polled, either directly through PollUntilDone or by a Runtime's frames after
 * Attach, and the tests check an outcome once the request is done or its client is gone. The /slow
 * route supplies a request that stays in flight, and the time limits in the tests are chosen
 * around its 5 s. Each test declares the server before the client, so the client is destroyed
 * first.
 */
#include "engine/net/http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/core/type.h"

namespace rift {
namespace {

using Clock = std::chrono::steady_clock;

// An HTTP server on loopback with a few fixed routes.
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("你好", "text/plain"); });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    // Holds the reply until the destructor sets released_ or 5 s pass, whichever is first. Shorten
    // the 5 s and the tests that need an unfinished request, or that measure against it, lose
    // their meaning.
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      auto until = Clock::now() + std::chrono::seconds(5);
      while (!released_ && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.set_content("late", "text/plain");
    });
    port = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Stopping works only once the server runs.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    // Must come before the join: a /slow handler still in its loop would otherwise keep the server
    // thread busy for the rest of its 5 s.
    released_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
  int port = 0;

 private:
  httplib::Server server_;
  // Atomic because the test's thread writes it while a handler thread reads it.
  std::atomic<bool> released_{false};
  std::thread thread_;
};

// Polls the whole client, so other requests advance too while this one is awaited. The limit only
// stops a hang; on reaching it the result is false.
bool PollUntilDone(HttpClient& client, const HttpRequest& request, double seconds = 20) {
  auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (!request.isDone() && Clock::now() < deadline) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return request.isDone();
}

TEST(HttpClientTest, GetPostAndErrorStatus) {
  LoopbackServer server;
  HttpClient client;
  // A reply that is held back must not hold up the others: requests are in flight side by side.
  auto held = client.Get(server.Url("/slow"), {.timeoutSeconds = 20});
  auto ok = client.Get(server.Url("/ok"), {.timeoutSeconds = 5});
  auto missing = client.Get(server.Url("/missing"));
  auto post = client.Post(server.Url("/echo"), R"({"player_id":"甲"})",
                          {.timeoutSeconds = 5, .headers = {{"Content-Type", "application/json"}}});
  for (auto* r : {ok.get(), missing.get(), post.get()}) ASSERT_TRUE(PollUntilDone(client, *r)) << r->url;
  // The three others finished while this one was still waiting, which shows that requests do not
  // queue behind each other.
  EXPECT_FALSE(held->isDone());

  EXPECT_EQ(ok->result(), HttpResult::Success);
  EXPECT_EQ(ok->responseCode(), 200);
  EXPECT_EQ(ok->text(), "你好");
  EXPECT_TRUE(ok->error().empty());

  // A 404 is a complete exchange, so the status code stays readable, unlike the ConnectionError of
  // a request that got no answer.
  EXPECT_EQ(missing->result(), HttpResult::ProtocolError);
  EXPECT_EQ(missing->responseCode(), 404);
  EXPECT_NE(missing->error().find("404"), std::string::npos);

  EXPECT_EQ(post->result(), HttpResult::Success);
  // The /echo route joins the received content type and body with a bar, so one comparison covers
  // both the header and the UTF-8 body.
  EXPECT_EQ(post->text(), R"(application/json|{"player_id":"甲"})");
  EXPECT_EQ(client.activeCount(), 1u);  // only the held one
}

TEST(HttpClientTest, ConnectionFailuresAndTimeOut) {
  LoopbackServer server;
  HttpClient client;
  // A port that was just free: nothing listens there.
  int freePort = 0;
  {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // Port 0 makes the kernel choose a free port, which getsockname then reveals; closing the
    // socket leaves it without a listener.
    bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    freePort = ntohs(address.sin_port);
    close(fd);
  }
  auto refused = client.Get("http://127.0.0.1:" + std::to_string(freePort) + "/", {.timeoutSeconds = 5});
  // 0.3 s lies far below the 5 s of /slow, so the time-out has to end this request.
  auto slow = client.Get(server.Url("/slow"), {.timeoutSeconds = 0.3f});
  auto notWeb = client.Get("file:///etc/hostname");
  auto start = Clock::now();
  for (auto* r : {refused.get(), slow.get(), notWeb.get()}) ASSERT_TRUE(PollUntilDone(client, *r)) << r->url;
  // The three run side by side. 3 s leaves room above the 0.3 s time-out, yet is less than /slow
  // takes to answer and less than the 5 s time-out of the refused request, which must fail by the
  // refusal itself.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
  for (auto* r : {refused.get(), slow.get(), notWeb.get()}) {
    EXPECT_EQ(r->result(), HttpResult::ConnectionError) << r->url;
    EXPECT_FALSE(r->error().empty()) << r->url;
    EXPECT_TRUE(r->text().empty()) << r->url;
  }
}

TEST(HttpClientTest, ShutdownAbandonsRunningRequests) {
  LoopbackServer server;
  // Declared outside the client's scope, so that the request outlives the client and its result
  // can be read afterwards.
  std::shared_ptr<HttpRequest> slow;
  auto start = Clock::now();
  {
    HttpClient client;
    slow = client.Get(server.Url("/slow"));
    // Gets the request under way without finishing it, as /slow is still holding its reply.
    for (int i = 0; i < 20; ++i) client.Poll();
  }
  // Waiting for the request would take the server's 5 s.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(slow->result(), HttpResult::ConnectionError);
}

// A component that fetches in a sequence, as the web services do.
struct Fetcher : Component {
  static void Register(Type<Fetcher>&) {}
  std::string url, got;
  bool finished = false;
  void Start() override { StartSequence(Fetch()); }
  Sequence Fetch() {
    // The local pointer keeps the request alive across the co_await, until its text has been read.
    auto request = HttpClient::Current().Get(url, {.timeoutSeconds = 5});
    co_await request->Wait();
    got = request->text();
    // Set after got, because the test's loop stops on this flag and then reads got.
    finished = true;
  }
};
RIFT_REGISTER(Fetcher, Component);

TEST(HttpClientTest, SequencesAwaitRequestsPolledByTheFrame) {
  LoopbackServer server;
  Runtime runtime;
  HttpClient client;
  client.Attach(runtime);
  Object* o = runtime.CreateObject("fetcher");
  auto* fetcher = o->AddComponent<Fetcher>();
  // Set before activation, since Start launches Fetch, which reads the url.
  fetcher->url = server.Url("/ok");
  runtime.Activate(o);
  auto deadline = Clock::now() + std::chrono::seconds(5);
  while (!fetcher->finished && Clock::now() < deadline) {
    // The test never calls Poll itself: the attached client has to advance through these frames.
    runtime.Frame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(fetcher->finished);
  EXPECT_EQ(fetcher->got, "你好");
}

}  // namespace
}  // namespace rift
