// Room discovery by broadcast, inside a network namespace of its own, and the room status service on loopback.
#include <gtest/gtest.h>
#include <httplib.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/net/network.h"
#include "engine/net/network_discovery.h"
#include "engine/net/room_status.h"

namespace rift::net {
namespace {

// Set only in the rerun process, where its presence selects the real test instead of another fork.
constexpr const char* kInside = "RIFT_NET_IN_NAMESPACE";

// A new network namespace starts with its loopback interface down, and nothing can be sent until
// it is up. The socket serves only as a handle for the ioctl calls.
bool BringUpLoopback() {
  int s = socket(AF_INET, SOCK_DGRAM, 0);
  ifreq req{};
  // The request is zeroed and one byte is held back, so the name stays terminated.
  std::strncpy(req.ifr_name, "lo", IFNAMSIZ - 1);
  bool ok = ioctl(s, SIOCGIFFLAGS, &req) == 0;
  // Setting flags replaces the whole set, so the current ones are read first and these two added.
  req.ifr_flags |= IFF_UP | IFF_RUNNING;
  ok = ok && ioctl(s, SIOCSIFFLAGS, &req) == 0;
  close(s);
  return ok;
}

// The broadcast test runs again in a new user and network namespace, where only its own loopback exists.
TEST(NetDiscovery, FindsARoomByBroadcastInItsOwnNetwork) {
  if (!std::getenv(kInside)) {
    char self[4096] = {};
    // readlink does not terminate its result; the zeroed buffer and the reduced size do.
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    pid_t child = fork();
    if (child == 0) {
      setenv(kInside, "1", 1);
      // With -r the user becomes root inside the new user namespace, which permits raising the
      // interface without real privileges; -n gives it a separate network. The filter keeps the
      // rerun to this one test.
      execlp("unshare", "unshare", "-rn", self, "--gtest_filter=NetDiscovery.FindsARoomByBroadcastInItsOwnNetwork",
             static_cast<char*>(nullptr));
      // Reached only when unshare could not be started. _exit skips the cleanup that belongs to
      // the parent's copy of the process, and the parent sees 127 as a failure.
      _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the run inside the namespace failed";
    return;
  }
  ASSERT_TRUE(BringUpLoopback());
  Runtime rt;
  auto* manager = rt.CreateObject("Room")->AddComponent<NetworkManager>();
  manager->port = 7777;
  manager->sceneLoader = [](const std::string&) {};
  ASSERT_TRUE(manager->StartHost());
  auto* room = rt.CreateObject("Discovery")->AddComponent<NetworkDiscovery>();
  room->transport = manager;
  room->fillReply = [](ServerResponse& r) {
    r.name = "一护";
    r.gameMode = 22;
    r.verson = "1.0.0";
  };
  auto* finder = rt.CreateObject("Finder")->AddComponent<NetworkDiscovery>();
  finder->broadcastAddress = "127.255.255.255";  // the loopback network's broadcast address
  finder->interval = 0.1f;
  std::vector<ServerResponse> found;
  finder->onServerFound = [&](const ServerResponse& r) { found.push_back(r); };
  // A stranger with another handshake number is never answered, nor heard.
  auto* stranger = rt.CreateObject("Stranger")->AddComponent<NetworkDiscovery>();
  stranger->handshake = 1;
  stranger->broadcastAddress = "127.255.255.255";
  stranger->interval = 0.1f;
  int strangerHeard = 0;
  stranger->onServerFound = [&](const ServerResponse&) { ++strangerHeard; };
  rt.Frame(0.02);
  ASSERT_TRUE(room->AdvertiseServer());
  ASSERT_TRUE(finder->StartDiscovery());
  ASSERT_TRUE(stranger->StartDiscovery());
  // At 0.02 seconds a frame, the 0.1 second interval passes every five frames. The limit of 200
  // frames leaves ample room for the second answer.
  for (int i = 0; i < 200 && found.size() < 2; ++i) {
    rt.Frame(0.02);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_GE(found.size(), 2u);  // asked again at the interval
  EXPECT_EQ(found[0].serverId, room->serverId);
  EXPECT_NE(room->serverId, 0);
  EXPECT_EQ(found[0].name, "一护");
  EXPECT_EQ(found[0].gameMode, 22);
  EXPECT_EQ(found[0].numPlayers, 0);
  EXPECT_EQ(found[0].address, "127.0.0.1");
  EXPECT_EQ(found[0].uri, "rift://127.0.0.1:7777");
  // The stranger uses the same address and interval as the finder, so the handshake number alone
  // accounts for its silence.
  EXPECT_EQ(strangerHeard, 0);
  room->StopDiscovery();
  finder->StopDiscovery();
  EXPECT_FALSE(room->isAdvertising());
}

TEST(NetDiscovery, RepliesThatCannotBeReadAreIgnored) {
  Runtime rt;
  auto* finder = rt.CreateObject("Finder")->AddComponent<NetworkDiscovery>();
  int heard = 0;
  finder->onServerFound = [&](const ServerResponse&) { ++heard; };
  ServerResponse r{"rift://somebody:7777", 42, "路飞", 12, 1, false, "1.0.0"};
  NetWriter w;
  // A reply opens with the handshake number as eight bytes, lowest first, and the written response
  // follows.
  for (int i = 0; i < 8; ++i)
    w.bytes().push_back(static_cast<uint8_t>(static_cast<uint64_t>(finder->handshake) >> (8 * i)));
  r.Write(w);
  const auto& good = w.bytes();
  // The intact reply must be heard first; otherwise the rejections below would prove nothing.
  finder->HandleReply(good.data(), good.size(), "10.0.0.5", 47777);
  ASSERT_EQ(heard, 1);
  // Every cut of the reply, and a byte too many, is dropped quietly.
  for (size_t n = 0; n < good.size(); ++n) finder->HandleReply(good.data(), n, "10.0.0.5", 47777);
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  finder->HandleReply(longer.data(), longer.size(), "10.0.0.5", 47777);
  EXPECT_EQ(heard, 1);
  // Only the host is exchanged: a port is kept when there is one and not invented when there is
  // none.
  EXPECT_EQ(ReplaceUriHost("rift://somebody:7777", "10.0.0.5"), "rift://10.0.0.5:7777");
  EXPECT_EQ(ReplaceUriHost("rift://somebody", "10.0.0.5"), "rift://10.0.0.5");
}

TEST(NetStatus, AnswersOneWordFromTheSnapshot) {
  RoomStatusService service;
  service.Publish({"1.0.0", false, 3, 4});
  // Port 0 lets the system pick a free one, which the client then learns from port().
  ASSERT_TRUE(service.Start("127.0.0.1", 0));
  httplib::Client client("127.0.0.1", service.port());
  auto ask = [&](const std::string& path) {
    auto res = client.Get(path.c_str());
    // A failed request gives an empty result, turned into text here so that the stopped service
    // can be checked the same way.
    return res ? res->body : std::string("(no answer)");
  };
  struct Case {
    RoomStatus status;
    const char* path;
    const char* word;
  };
  // The rows fix the order of the checks: version first, then a started game, then a full room. A
  // started room with 4 of 4 players answers gameStarted, and the same room asked with version 0.9
  // answers differentVerson. A missing or empty version counts as different, and the path itself
  // does not matter.
  std::vector<Case> cases = {
      {{"1.0.0", false, 3, 4}, "/?verson=1.0.0", "available"},
      {{"1.0.0", false, 4, 4}, "/?verson=1.0.0", "full"},
      {{"1.0.0", true, 1, 4}, "/?verson=1.0.0", "gameStarted"},
      {{"1.0.0", true, 4, 4}, "/?verson=1.0.0", "gameStarted"},
      {{"1.0.0", true, 4, 4}, "/?verson=0.9", "differentVerson"},
      {{"1.0.0", false, 1, 4}, "/", "differentVerson"},
      {{"1.0.0", false, 1, 4}, "/?verson=", "differentVerson"},
      {{"1.0.0", false, 1, 4}, "/?verson=1.0.0x", "differentVerson"},
      {{"1.0 测试", false, 1, 4}, "/any/path?verson=1.0%20%E6%B5%8B%E8%AF%95", "available"},
  };
  for (auto& c : cases) {
    // Publishing while the service runs must be visible to the very next request.
    service.Publish(c.status);
    EXPECT_EQ(ask(c.path), c.word) << c.path;
  }
  // Relies on the status left by the last row, whose version is the decoded form of this query.
  auto posted = client.Post("/?verson=1.0%20%E6%B5%8B%E8%AF%95", "", "text/plain");
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->body, "available");
  EXPECT_EQ(posted->get_header_value("Content-Length"), "9");

  // The port taken: the second service says so and stays off.
  RoomStatusService second;
  // The first service still holds the port, so this must fail before Stop is called on it.
  EXPECT_FALSE(second.Start("127.0.0.1", service.port()));
  EXPECT_FALSE(second.isRunning());
  service.Stop();
  EXPECT_EQ(ask("/?verson=1.0.0"), "(no answer)");
}

}  // namespace
}  // namespace rift::net
