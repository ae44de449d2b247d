// A host and a client in two processes of their own, in a network namespace that the test makes: the layer keeps
// nothing between its devices but the wire.
#include <gtest/gtest.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/net/network.h"

namespace rift::net {
namespace {

// Must match the suite and name of the TEST below: it is the filter for the child processes, and
// one that matches nothing would leave them without a test to run.
constexpr const char* kTest = "NetProcesses.AHostAndAClientInProcessesOfTheirOwn";

struct ProcPawn : NetworkBehaviour {
  RIFT_NETWORKED(ProcPawn, NetworkBehaviour)
  static void RegisterNet(NetType<ProcPawn>& t) {
    // The bits 0x1 and 0x2 must agree with those passed to SetSync for the same fields.
    t.Sync("name", &ProcPawn::name, 0x1)
        .Sync("hp", &ProcPawn::hp, 0x2)
        .Command("CmdDamage", &ProcPawn::Damage, {[](const int& n) { return n >= 0 && n <= 100; }});
  }
  void Damage(int n) { SetSync(hp, hp - n, 0x2); }
  std::string name;
  int hp = 100;
};
RIFT_REGISTER(ProcPawn, NetworkBehaviour);

Object* MakeProcPawn() {
  Object* o = Runtime::Get().CreateObject("ProcPawn");
  o->AddComponent<ProcPawn>();
  return o;
}

// Starts this test binary afresh, with the role in its environment. The "namespace" role goes
// through unshare, whose new user namespace gives it the rights to configure its own network.
pid_t Spawn(const char* self, const char* role) {
  pid_t child = fork();
  if (child == 0) {
    setenv("RIFT_NET_ROLE", role, 1);
    std::string filter = std::string("--gtest_filter=") + kTest;
    if (std::strcmp(role, "namespace") == 0)
      execlp("unshare", "unshare", "-rn", self, filter.c_str(), static_cast<char*>(nullptr));
    else
      execl(self, self, filter.c_str(), static_cast<char*>(nullptr));
    // Reached only when exec fails. _exit skips the exit handlers and buffered output copied from
    // the parent, and 127 makes the parent's check fail.
    _exit(127);
  }
  return child;
}

// Gives -1 when the child died by a signal, so a crash cannot pass for exit code 0.
int Wait(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// `seconds` only keeps a broken run from hanging: the frames decide, however slowly a busy machine runs them.
bool Frames(Runtime& rt, const std::function<bool()>& done, double seconds = 60) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    rt.Frame(TimeState::kStep);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(NetProcesses, AHostAndAClientInProcessesOfTheirOwn) {
  const char* role = std::getenv("RIFT_NET_ROLE");
  char self[4096] = {};
  // readlink adds no terminator; the zeroed array and the byte held back supply it.
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  if (!role) {
    EXPECT_EQ(Wait(Spawn(self, "namespace")), 0) << "the run inside the namespace failed";
    return;
  }
  NetworkManager::RegisterSpawnable("ProcPawn", MakeProcPawn);
  if (std::strcmp(role, "namespace") == 0) {
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    ifreq req{};
    std::strncpy(req.ifr_name, "lo", IFNAMSIZ - 1);
    ASSERT_EQ(ioctl(s, SIOCGIFFLAGS, &req), 0);
    // Loopback is down in a new network namespace, and both children depend on it.
    req.ifr_flags |= IFF_UP | IFF_RUNNING;
    ASSERT_EQ(ioctl(s, SIOCSIFFLAGS, &req), 0);
    close(s);
    pid_t host = Spawn(self, "host");
    pid_t client = Spawn(self, "client");
    // Both already run side by side. The client ends first, as the host waits for it to leave.
    EXPECT_EQ(Wait(client), 0) << "client";
    EXPECT_EQ(Wait(host), 0) << "host";
    return;
  }
  Runtime rt;
  auto* m = rt.CreateObject("Endpoint")->AddComponent<NetworkManager>();
  m->sceneLoader = [](const std::string&) {};
  if (std::strcmp(role, "host") == 0) {
    ASSERT_TRUE(m->StartHost());
    // The host counts as a connection itself, so 2 means that the client has joined.
    ASSERT_TRUE(Frames(rt, [&] { return m->connections().size() == 2; }));
    Object* o = MakeProcPawn();
    ASSERT_TRUE(m->Spawn(o, "ProcPawn", m->connections().back()));
    auto* pawn = o->GetComponent<ProcPawn>();
    // The client's command takes 58 from 100, which leaves 42.
    ASSERT_TRUE(Frames(rt, [&] { return pawn->hp == 42; }));
    // Changed after hp, as the signal to the client that the damage was applied.
    pawn->SetSync(pawn->name, std::string("done"), 0x1);
    ASSERT_TRUE(Frames(rt, [&] { return m->connections().size() == 1; }));  // the client has seen it and left
  } else {
    ProcPawn* pawn = nullptr;
    ASSERT_TRUE(Frames(rt, [&] {
      // Tried again on each frame while the client is inactive.
      if (!m->isClientActive()) m->StartClient();  // the host may not be up yet
      for (Object* o : m->SpawnedObjects())
        if (auto* p = o->GetComponent<ProcPawn>(); p && p->isOwned()) pawn = p;
      return pawn != nullptr;
    }));
    // Only sends the request; the new hp comes back from the host by sync.
    EXPECT_TRUE(pawn->Command("CmdDamage", 58));
    ASSERT_TRUE(Frames(rt, [&] { return pawn->name == "done"; }));
    EXPECT_EQ(pawn->hp, 42);
    // Brings the host down to one connection, which it awaits before ending.
    m->StopClient();
  }
}

}  // namespace
}  // namespace rift::net
