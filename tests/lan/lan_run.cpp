// rift-lan-run: plays a LAN scenario with every device in a process of its own, all inside a network namespace that
// the run makes for itself, so nothing reaches the machine's own network.
//
//   rift-lan-run SCENARIO --lab PATH --out DIR
//
// The namespace has loopback and one wired interface, `rift0` at 10.77.0.1/24 with the default route, so every
// device finds 10.77.0.1 as its own address and a broadcast comes back to every device. A scenario is one
// directive a line, `#` starting a comment:
//
//   timeout SECONDS                 the whole run's limit (120 by default)
//   device NAME SCRIPT [ARG...]     `rift-lab play SCRIPT --data DIR --realtime ARG...`; SCRIPT relative to the
//                                   scenario; its own save folder DIR/NAME/data, its log DIR/NAME.log
//   run NAME COMMAND...             a shell command in the namespace (`curl -s http://10.77.0.1:8080/`), its output
//                                   in DIR/NAME.log; it must exit 0 as a device must
//   start NAME when OTHER TEXT...   NAME starts once OTHER's log holds TEXT (else at once, in the scenario's order)
//   kill NAME when OTHER TEXT...    NAME is killed (SIGKILL) once OTHER's log holds TEXT; its end is then no fault
//   relay SEED                      a relay on 127.0.0.2:7777 to 10.77.0.1:7777: 30 +- 15 ms each way, 5 % of the
//                                   datagrams lost, seeded; a client joins 127.0.0.2 by address to go through it.
//                                   The room's status service (TCP 8080) is passed through as it is
//   expect NAME EXIT                NAME must end with that exit status (0 by default)
//   within SECONDS NAME TEXT...     once a device has been killed, NAME's log must hold TEXT within SECONDS of
//                                   NAME's own game clock (below)
//   compare NAME NAME...            the devices' traces (`--trace-steps DIR/NAME.trace` is added to them) are compared
//                                   at the same host step: the gap of the fighters' x, and the result's agreement
//
// Every device must end within the time-out with what is expected of it; otherwise the remaining ones are ended
// (by their process ids, no other process is touched) and the tail of every log is printed.
//
// A `within` is measured on the game clock of the device that must show the text, as its timers and waits run: on
// a busy machine a frame can take longer than the game lets one count, and that must not fail the scenario. At
// the kill the device is asked for its clock (SIGUSR1 makes `rift-lab play --realtime` print `{"clock":SECONDS}`),
// and an echo prints the clock after its text. The scenario's time-out stays on the wall clock as the outer limit.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <queue>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "lan_trace_compare.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kDeviceAddress = "10.77.0.1";
constexpr const char* kRelayAddress = "127.0.0.2";
constexpr int kGamePort = 7777;
constexpr int kStatusPort = 8080;
constexpr int kTailLines = 40;

struct Trigger {
  std::string other;  // whose log is watched
  std::string text;
};

struct Device {
  std::string name;
  std::vector<std::string> argv;  // the whole command line; a `run` has {"/bin/sh", "-c", COMMAND}
  std::optional<Trigger> startWhen, killWhen;
  int expect = 0;
  bool traced = false;
  bool game = false;  // a `rift-lab play` process, which tells its clock
  pid_t pid = 0;
  bool started = false, ended = false, killed = false, timedOut = false;
  int status = 0;  // the exit status, or 128 + the signal
  fs::path log;
};

bool Fail(const std::string& why) {
  std::fprintf(stderr, "rift-lan-run: %s\n", why.c_str());
  return false;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string Rest(const std::vector<std::string>& words, size_t from) {
  std::string out;
  for (size_t i = from; i < words.size(); ++i) out += (out.empty() ? "" : " ") + words[i];
  return out;
}

// A text that must show in a log soon after the kill, measured on that device's game clock.
struct Deadline {
  double seconds = 0;
  Trigger mark;
  size_t from = std::string::npos;  // the log's length at the kill: only what follows counts
  double clockAtKill = -1;          // the device's first clock after the kill
  double took = -1;                 // game seconds from the kill to the text, once seen
  double wallTook = -1;             // the same on the wall clock, for the report
};

struct Scenario {
  double timeout = 120;
  std::vector<Deadline> deadlines;
  std::optional<unsigned> relaySeed;
  std::vector<Device> devices;
  std::vector<std::string> compare;

  Device* Find(const std::string& name) {
    for (Device& d : devices)
      if (d.name == name) return &d;
    return nullptr;
  }
};

bool ReadScenario(const fs::path& file, const std::string& lab, const fs::path& out, Scenario& sc) {
  std::ifstream in(file);
  if (!in) return Fail("cannot read " + file.string());
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (size_t hash = line.find('#'); hash != std::string::npos && (hash == 0 || line[hash - 1] == ' '))
      line.resize(hash);
    std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    auto bad = [&](const std::string& why) { return Fail(file.string() + ":" + std::to_string(number) + ": " + why); };
    const std::string& verb = w[0];
    if (verb == "timeout" && w.size() == 2) {
      sc.timeout = std::atof(w[1].c_str());
    } else if (verb == "relay" && w.size() == 2) {
      sc.relaySeed = static_cast<unsigned>(std::strtoul(w[1].c_str(), nullptr, 10));
    } else if (verb == "device" && w.size() >= 3) {
      if (sc.Find(w[1])) return bad("a second device " + w[1]);
      Device d;
      d.name = w[1];
      d.log = out / (d.name + ".log");
      d.argv = {lab,         "play", (file.parent_path() / w[2]).string(), "--data", (out / d.name / "data").string(),
                "--realtime"};
      d.argv.insert(d.argv.end(), w.begin() + 3, w.end());
      d.game = true;
      sc.devices.push_back(std::move(d));
    } else if (verb == "run" && w.size() >= 3) {
      if (sc.Find(w[1])) return bad("a second device " + w[1]);
      Device d;
      d.name = w[1];
      d.log = out / (d.name + ".log");
      d.argv = {"/bin/sh", "-c", Rest(w, 2)};
      sc.devices.push_back(std::move(d));
    } else if ((verb == "start" || verb == "kill") && w.size() >= 5 && w[2] == "when") {
      Device* d = sc.Find(w[1]);
      if (!d) return bad("no device " + w[1] + " above");
      if (!sc.Find(w[3])) return bad("no device " + w[3] + " above");
      (verb == "start" ? d->startWhen : d->killWhen) = Trigger{w[3], Rest(w, 4)};
    } else if (verb == "within" && w.size() >= 4) {
      if (!sc.Find(w[2]) || !sc.Find(w[2])->game) return bad("no game device " + w[2] + " above");
      sc.deadlines.push_back({std::atof(w[1].c_str()), Trigger{w[2], Rest(w, 3)}});
    } else if (verb == "expect" && w.size() == 3) {
      Device* d = sc.Find(w[1]);
      if (!d) return bad("no device " + w[1] + " above");
      d->expect = std::atoi(w[2].c_str());
    } else if (verb == "compare" && w.size() >= 3) {
      for (size_t i = 1; i < w.size(); ++i) {
        Device* d = sc.Find(w[i]);
        if (!d || d->argv.size() < 2 || d->argv[0] != lab) return bad("no game device " + w[i] + " above");
        if (!d->traced) d->argv.insert(d->argv.end(), {"--trace-steps", (out / (d->name + ".trace")).string()});
        d->traced = true;
        sc.compare.push_back(w[i]);
      }
    } else {
      return bad("cannot read this line");
    }
  }
  if (sc.devices.empty()) return Fail(file.string() + ": no device");
  return true;
}

// The namespace: this process becomes root of a user namespace of its own with a network namespace of its own.
bool EnterNamespace() {
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return Fail(std::string("unshare: ") + std::strerror(errno));
  auto write = [](const char* path, const std::string& text) {
    std::ofstream f(path);
    f << text;
    return static_cast<bool>(f.flush());
  };
  if (!write("/proc/self/setgroups", "deny") || !write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
      !write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
    return Fail("cannot map the user into the namespace");
  const std::string device = kDeviceAddress;
  for (const std::string& cmd :
       {std::string("ip link set lo up"), std::string("ip link add rift0 type veth peer name rift1"),
        "ip addr add " + device + "/24 dev rift0", std::string("ip link set rift0 up"),
        std::string("ip link set rift1 up"), std::string("ip route add default dev rift0")})
    if (std::system(cmd.c_str()) != 0) return Fail("namespace set-up failed: " + cmd);
  return true;
}

// Datagrams between the clients and the host, each delayed by 30 +- 15 ms and one in twenty lost, in both
// directions. Each client gets a socket of its own towards the host, so the host sees one peer for each. The
// status service's connections, which a device asks before it joins by address, go through untouched.
class Relay {
 public:
  explicit Relay(unsigned seed) : random_(seed) {}
  ~Relay() { Stop(); }

  bool Start() {
    listen_ = Bind(kRelayAddress, kGamePort);
    if (listen_ < 0) return Fail("the relay cannot bind its address");
    listenTcp_ = Bind(kRelayAddress, kStatusPort, SOCK_STREAM);
    if (listenTcp_ < 0 || listen(listenTcp_, 8) != 0) return Fail("the relay cannot listen on the status port");
    thread_ = std::thread([this] { Loop(); });
    return true;
  }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listen_ >= 0) close(listen_);
    if (listenTcp_ >= 0) close(listenTcp_);
    for (auto& [key, up] : upstream_) close(up.fd);
    for (auto& [a, b] : streams_) close(a), close(b);
    listen_ = listenTcp_ = -1;
    upstream_.clear();
    streams_.clear();
  }
  long forwarded() const { return forwarded_; }
  long lost() const { return lost_; }

 private:
  struct Upstream {
    int fd;
    sockaddr_in client;
  };
  struct Pending {
    Clock::time_point due;
    int fd;
    sockaddr_in to;
    std::vector<char> bytes;
    bool operator>(const Pending& o) const { return due > o.due; }
  };

  static sockaddr_in Address(const char* address, int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, address, &a.sin_addr);
    return a;
  }
  static int Bind(const char* address, int port, int type = SOCK_DGRAM) {
    int fd = socket(AF_INET, type, 0);
    sockaddr_in a = Address(address, port);
    int on = 1;
    if (fd >= 0) setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      if (fd >= 0) close(fd);
      return -1;
    }
    return fd;
  }
  static uint64_t Key(const sockaddr_in& a) { return (uint64_t{a.sin_addr.s_addr} << 16) | a.sin_port; }

  void Schedule(int fd, const sockaddr_in& to, const char* data, size_t size) {
    if (std::uniform_real_distribution<double>(0, 1)(random_) < 0.05) {
      ++lost_;
      return;
    }
    double ms = std::uniform_real_distribution<double>(15, 45)(random_);
    queue_.push({Clock::now() + std::chrono::microseconds(static_cast<long>(ms * 1000)), fd, to,
                 std::vector<char>(data, data + size)});
  }

  // A status connection: the host's end is opened at once (the same namespace, no waiting to speak of).
  void Accept() {
    int in = accept(listenTcp_, nullptr, nullptr);
    if (in < 0) return;
    int out = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in host = Address(kDeviceAddress, kStatusPort);
    if (out < 0 || connect(out, reinterpret_cast<sockaddr*>(&host), sizeof host) != 0) {
      if (out >= 0) close(out);
      close(in);
      return;
    }
    streams_.emplace_back(in, out);
  }
  // Passes what one end of a status connection wrote to the other; false once either end is done.
  static bool Pass(int from, int to) {
    char bytes[4096];
    ssize_t n = recv(from, bytes, sizeof bytes, 0);
    for (ssize_t sent = 0; n > 0 && sent < n;) {
      ssize_t k = send(to, bytes + sent, static_cast<size_t>(n - sent), MSG_NOSIGNAL);
      if (k <= 0) return false;
      sent += k;
    }
    return n > 0;
  }

  void Loop() {
    sockaddr_in host = Address(kDeviceAddress, kGamePort);
    char buffer[65536];
    while (!stop_) {
      std::vector<pollfd> fds{{listen_, POLLIN, 0}};
      for (auto& [key, up] : upstream_) fds.push_back({up.fd, POLLIN, 0});
      const size_t datagramFds = fds.size();
      fds.push_back({listenTcp_, POLLIN, 0});
      for (auto& [a, b] : streams_) fds.push_back({a, POLLIN, 0}), fds.push_back({b, POLLIN, 0});
      int wait = 10;
      if (!queue_.empty())
        wait = std::clamp(
            static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(queue_.top().due - Clock::now()).count()),
            0, 10);
      poll(fds.data(), fds.size(), wait);
      std::vector<std::pair<int, int>> open;
      for (size_t i = 0; i < streams_.size(); ++i) {
        auto [a, b] = streams_[i];
        const short ra = fds[datagramFds + 1 + 2 * i].revents, rb = fds[datagramFds + 2 + 2 * i].revents;
        bool alive =
            !((ra & POLLIN) && !Pass(a, b)) && !((rb & POLLIN) && !Pass(b, a)) && !((ra | rb) & (POLLERR | POLLNVAL));
        if (alive) {
          open.emplace_back(a, b);
        } else {
          close(a), close(b);
        }
      }
      streams_ = std::move(open);
      if (fds[datagramFds].revents & POLLIN) Accept();
      fds.resize(datagramFds);
      for (const pollfd& p : fds) {
        if (!(p.revents & POLLIN)) continue;
        sockaddr_in from{};
        socklen_t length = sizeof from;
        ssize_t n = recvfrom(p.fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (n < 0) continue;
        if (p.fd == listen_) {
          auto it = upstream_.find(Key(from));
          if (it == upstream_.end()) {
            int fd = socket(AF_INET, SOCK_DGRAM, 0);
            if (fd < 0) continue;
            it = upstream_.emplace(Key(from), Upstream{fd, from}).first;
          }
          Schedule(it->second.fd, host, buffer, static_cast<size_t>(n));
        } else {
          for (auto& [key, up] : upstream_)
            if (up.fd == p.fd) Schedule(listen_, up.client, buffer, static_cast<size_t>(n));
        }
      }
      while (!queue_.empty() && queue_.top().due <= Clock::now()) {
        const Pending& next = queue_.top();
        sendto(next.fd, next.bytes.data(), next.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&next.to),
               sizeof next.to);
        ++forwarded_;
        queue_.pop();
      }
    }
  }

  std::mt19937 random_;
  int listen_ = -1, listenTcp_ = -1;
  std::map<uint64_t, Upstream> upstream_;
  std::vector<std::pair<int, int>> streams_;  // status connections: the client's end, the host's end
  std::priority_queue<Pending, std::vector<Pending>, std::greater<>> queue_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<long> forwarded_{0}, lost_{0};
};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void PrintTail(const Device& d) {
  std::deque<std::string> tail;
  std::ifstream in(d.log);
  for (std::string line; std::getline(in, line);) {
    tail.push_back(line);
    if (tail.size() > kTailLines) tail.pop_front();
  }
  std::printf("---- the last lines of %s (%s)\n", d.name.c_str(), d.log.c_str());
  for (const std::string& line : tail) std::printf("%s\n", line.c_str());
}

bool Launch(Device& d) {
  std::vector<char*> argv;
  for (std::string& a : d.argv) argv.push_back(a.data());
  argv.push_back(nullptr);
  int log = open(d.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (log < 0) return Fail("cannot write " + d.log.string());
  pid_t pid = fork();
  if (pid == 0) {
    dup2(log, 1);
    dup2(log, 2);
    close(log);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(log);
  if (pid < 0) return Fail("cannot start " + d.name);
  d.pid = pid;
  d.started = true;
  std::printf("rift-lan-run: %s started (pid %d)\n", d.name.c_str(), pid);
  std::fflush(stdout);
  return true;
}

bool LogHolds(Scenario& sc, const Trigger& t) {
  Device* other = sc.Find(t.other);
  return other && other->started && ReadAll(other->log).find(t.text) != std::string::npos;
}

// The first clock a device printed at or after `from` in its log, or -1.
double ClockAfter(const std::string& log, size_t from) {
  constexpr std::string_view kClock = "{\"clock\":";
  size_t at = log.find(kClock, from);
  if (at == std::string::npos || log.find('\n', at) == std::string::npos) return -1;
  return std::atof(log.c_str() + at + kClock.size());
}

// At the kill: where each watched log stands, and a request for the watching device's clock.
void MarkKill(Scenario& sc) {
  for (Deadline& d : sc.deadlines) {
    Device* w = sc.Find(d.mark.other);
    std::error_code ec;
    d.from = w->started ? static_cast<size_t>(fs::file_size(w->log, ec)) : 0;
    if (ec) d.from = 0;
    if (w->started && !w->ended) kill(w->pid, SIGUSR1);
  }
}

// Reads the clocks and the texts that have come since the kill.
void Watch(Scenario& sc, Clock::time_point killedAt) {
  for (Deadline& d : sc.deadlines) {
    if (d.took >= 0) continue;
    const std::string log = ReadAll(sc.Find(d.mark.other)->log);
    if (d.clockAtKill < 0) d.clockAtKill = ClockAfter(log, d.from);
    if (d.clockAtKill < 0) continue;
    size_t at = log.find(d.mark.text, d.from);
    if (at == std::string::npos) continue;
    if (double clock = ClockAfter(log, at); clock >= 0) {
      d.took = clock - d.clockAtKill;
      d.wallTook = std::chrono::duration<double>(Clock::now() - killedAt).count();
    }
  }
}

int Run(Scenario& sc, const fs::path& out) {
  std::optional<Relay> relay;
  if (sc.relaySeed) {
    relay.emplace(*sc.relaySeed);
    if (!relay->Start()) return 1;
  }
  const auto end = Clock::now() + std::chrono::duration<double>(sc.timeout);
  bool timedOut = false;
  std::optional<Clock::time_point> killedAt;
  while (true) {
    if (killedAt) Watch(sc, *killedAt);
    for (Device& d : sc.devices) {
      if (!d.started && (!d.startWhen || LogHolds(sc, *d.startWhen)) && !Launch(d)) return 1;
      if (d.started && !d.ended && !d.killed && d.killWhen && LogHolds(sc, *d.killWhen)) {
        kill(d.pid, SIGKILL);
        d.killed = true;
        if (!killedAt) {
          killedAt = Clock::now();
          MarkKill(sc);
        }
        std::printf("rift-lan-run: %s killed\n", d.name.c_str());
        std::fflush(stdout);
      }
      int status = 0;
      if (d.started && !d.ended && waitpid(d.pid, &status, WNOHANG) == d.pid) {
        d.ended = true;
        d.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
    }
    bool running = std::any_of(sc.devices.begin(), sc.devices.end(), [](const Device& d) { return !d.ended; });
    if (!running) break;
    if (Clock::now() > end) {
      timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (killedAt) Watch(sc, *killedAt);  // what the last devices printed as they ended
  if (timedOut) {
    // Only the run's own children, by their ids: asked first, then made to.
    for (Device& d : sc.devices)
      if (d.started && !d.ended) {
        d.timedOut = true;
        kill(d.pid, SIGTERM);
      }
    const auto grace = Clock::now() + std::chrono::seconds(3);
    for (Device& d : sc.devices) {
      if (!d.started || d.ended) continue;
      int status = 0;
      while (waitpid(d.pid, &status, WNOHANG) != d.pid) {
        if (Clock::now() > grace) {
          kill(d.pid, SIGKILL);
          waitpid(d.pid, &status, 0);
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      d.ended = true;
      d.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
  }
  if (relay) {
    std::printf("rift-lan-run: the relay forwarded %ld datagrams and lost %ld\n", relay->forwarded(), relay->lost());
    relay->Stop();
  }
  bool ok = !timedOut;
  for (const Deadline& d : sc.deadlines) {
    bool good = d.took >= 0 && d.took <= d.seconds;
    if (d.took >= 0)
      std::printf(
          "rift-lan-run: %s showed \"%s\" %.1f s of its game clock after the kill (%.1f s by the wall clock; "
          "at most %.0f s)%s\n",
          d.mark.other.c_str(), d.mark.text.c_str(), d.took, d.wallTook, d.seconds, good ? "" : "  <-- fault");
    else
      std::printf("rift-lan-run: %s never showed \"%s\" after the kill  <-- fault\n", d.mark.other.c_str(),
                  d.mark.text.c_str());
    ok = ok && good;
  }
  for (const Device& d : sc.devices) {
    std::string how = !d.started   ? "never started"
                      : d.killed   ? "killed as planned"
                      : d.timedOut ? "still running at the time-out, ended"
                                   : "exit " + std::to_string(d.status);
    bool good = d.started && !d.timedOut && (d.killed || d.status == d.expect);
    if (!good && d.started && !d.timedOut && !d.killed) how += " (expected " + std::to_string(d.expect) + ")";
    std::printf("rift-lan-run: %s: %s%s\n", d.name.c_str(), how.c_str(), good ? "" : "  <-- fault");
    ok = ok && good;
  }
  if (ok && !sc.compare.empty()) {
    std::vector<std::pair<std::string, fs::path>> traces;
    for (const std::string& name : sc.compare) traces.emplace_back(name, out / (name + ".trace"));
    rift::lan::TraceReport report = rift::lan::CompareTraces(traces);
    std::printf("%s\n", report.summary.c_str());
    ok = report.agree;
  }
  if (!ok)
    for (const Device& d : sc.devices)
      if (d.started) PrintTail(d);
  std::fflush(stdout);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string scenario, lab, out;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--lab" && i + 1 < argc)
      lab = argv[++i];
    else if (a == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (scenario.empty())
      scenario = a;
  }
  if (scenario.empty() || lab.empty() || out.empty()) {
    std::fprintf(stderr, "usage: rift-lan-run SCENARIO --lab PATH --out DIR\n");
    return 2;
  }
  std::error_code ec;
  fs::remove_all(out, ec);
  fs::create_directories(out);
  Scenario sc;
  if (!ReadScenario(scenario, fs::absolute(lab).string(), fs::absolute(out), sc)) return 2;
  for (const Device& d : sc.devices) fs::create_directories(fs::absolute(out) / d.name / "data");
  if (!EnterNamespace()) return 1;
  return Run(sc, fs::absolute(out));
}
