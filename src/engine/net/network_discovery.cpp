/*
 * Two non-blocking UDP sockets carry the traffic: one answers searches on the discovery port, the
 * other sends searches and collects the replies. Poll, hooked into the input phase by Awake,
 * drains both and passes datagrams to HandleRequest or HandleReply, so callbacks run inside that
 * phase. A descriptor of -1 means closed, and Poll tests it before every read. StartDiscovery
 * begins by closing both sockets, so a component that is to search and advertise must call
 * AdvertiseServer afterwards.
 */
#include "engine/net/network_discovery.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/net_interfaces.h"
#include "engine/net/network.h"

namespace rift::net {

RIFT_REGISTER(NetworkDiscovery, Component);

void ServerResponse::Write(NetWriter& w) const {
  w.String(uri);
  w.I64(serverId);
  w.String(name);
  w.Int(gameMode);
  w.Int(numPlayers);
  w.Bool(isGameStarted);
  w.String(verson);
}

// Fields carry no tags, so this order must match Write exactly. Leftover bytes also count as
// failure, and the fields may already be overwritten when false is returned.
bool ServerResponse::Read(NetReader& r) {
  uri = r.String();
  serverId = r.I64();
  name = r.String();
  gameMode = r.Int();
  numPlayers = r.Int();
  isGameStarted = r.Bool();
  verson = r.String();
  return r.ok() && r.AtEnd();
}

std::string ReplaceUriHost(const std::string& uri, const std::string& host) {
  size_t start = uri.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  size_t end = uri.find_first_of(":/", start);
  if (end == std::string::npos) end = uri.size();
  return uri.substr(0, start) + host + uri.substr(end);
}

void NetworkDiscovery::Register(Type<NetworkDiscovery>& type) {
  type.Field("port", &NetworkDiscovery::port)
      .Field("interval", &NetworkDiscovery::interval)
      .Field("broadcastAddress", &NetworkDiscovery::broadcastAddress);
}

void NetworkDiscovery::Awake() {
  Runtime::Get().AddPhaseHook(
      Phase::Input, [this] { Poll(); }, this);
}

void NetworkDiscovery::Start() {
  // The range starts at 1, so a drawn id never equals the default 0.
  std::uniform_int_distribution<int64_t> any(1, INT64_MAX);
  serverId = any(Runtime::Get().random.engine());
}

void NetworkDiscovery::OnDestroy() {
  StopDiscovery();
  if (serverSocket_ >= 0) close(serverSocket_), serverSocket_ = -1;
  // The hook captures this, so it must go before the component does. At shutdown the runtime may
  // already be gone.
  if (Runtime::Exists()) Runtime::Get().RemovePhaseHooks(this);
}

namespace {

// Returns a bound descriptor, or -1 with nothing left open. Port 0 lets the system choose a free
// port, which suits the searching side.
int OpenSocket(int port) {
  int s = socket(AF_INET, SOCK_DGRAM, 0);
  if (s < 0) return -1;
  int yes = 1;
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  // Without this option the system refuses a sendto to a broadcast address.
  setsockopt(s, SOL_SOCKET, SO_BROADCAST, &yes, sizeof yes);
  // Poll reads until recvfrom fails, so a blocking socket would stall the frame once the queue was
  // empty.
  fcntl(s, F_SETFL, fcntl(s, F_GETFL) | O_NONBLOCK);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(s);
    return -1;
  }
  return s;
}

void WriteHandshake(std::vector<uint8_t>& out, int64_t handshake) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(handshake) >> (8 * i)));
}

// The size test must come first, because eight bytes are read unconditionally after it.
bool CheckHandshake(const uint8_t* data, size_t size, int64_t handshake) {
  if (size < 8) return false;
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(data[i]) << (8 * i);
  return v == static_cast<uint64_t>(handshake);
}

}  // namespace

bool NetworkDiscovery::AdvertiseServer() {
  if (serverSocket_ >= 0) return true;
  serverSocket_ = OpenSocket(port);
  if (serverSocket_ < 0) Log::Warning("无法在端口{}上应答房间搜索", port);
  return serverSocket_ >= 0;
}

bool NetworkDiscovery::StartDiscovery() {
  StopDiscovery();
  clientSocket_ = OpenSocket(0);
  if (clientSocket_ < 0) {
    Log::Warning("无法搜索房间");
    return false;
  }
  // Zero is already due, so the first request goes out on the next Poll instead of after a full
  // interval.
  nextRequest_ = 0;
  return true;
}

void NetworkDiscovery::StopDiscovery() {
  if (clientSocket_ >= 0) close(clientSocket_), clientSocket_ = -1;
  if (serverSocket_ >= 0) close(serverSocket_), serverSocket_ = -1;
}

void NetworkDiscovery::SendRequest() {
  std::vector<uint8_t> request;
  WriteHandshake(request, handshake);  // the request has no fields of its own
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  // Only numeric IPv4 text is accepted; a host name is not resolved and nothing is sent.
  if (inet_pton(AF_INET, broadcastAddress.c_str(), &to.sin_addr) != 1) return;
  sendto(clientSocket_, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
}

void NetworkDiscovery::HandleRequest(const uint8_t* data, size_t size, const std::string& /*address*/, int /*port*/,
                                     const std::function<void(const std::vector<uint8_t>&)>& send) {
  // A request is exactly the handshake, so a longer datagram, such as a reply, is never answered.
  if (!CheckHandshake(data, size, handshake) || size != 8) return;
  if (!transport) {
    Log::Error("Transport {} does not support network discovery", "none");
    return;
  }
  ServerResponse reply;
  // A configured port of 0 is replaced by the one actually bound. The host name is provisional,
  // since HandleReply swaps in the sender's address.
  reply.uri =
      "rift://" + HostName() + ":" + std::to_string(transport->port == 0 ? transport->boundPort() : transport->port);
  reply.serverId = serverId;
  reply.numPlayers = transport->numPlayers();
  // Called last, so the callback may overwrite the player count set above.
  if (fillReply) fillReply(reply);
  std::vector<uint8_t> out;
  WriteHandshake(out, handshake);
  NetWriter w;
  reply.Write(w);
  out.insert(out.end(), w.bytes().begin(), w.bytes().end());
  send(out);
}

// Repeated replies are not filtered: a server that answers every request is reported each time,
// and serverId lets the receiver tell them apart.
void NetworkDiscovery::HandleReply(const uint8_t* data, size_t size, const std::string& address, int fromPort) {
  if (!CheckHandshake(data, size, handshake)) return;
  NetReader r(data + 8, size - 8);
  ServerResponse reply;
  if (!reply.Read(r)) return;
  reply.address = address;
  reply.port = fromPort;
  // Only the host changes. The uri keeps the room's own port, while reply.port is the port the
  // datagram came from.
  reply.uri = ReplaceUriHost(reply.uri, address);
  if (onServerFound) onServerFound(reply);
}

void NetworkDiscovery::Poll() {
  uint8_t buf[2048];
  sockaddr_in from{};
  socklen_t n = sizeof from;
  auto text = [](const sockaddr_in& a) {
    char t[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &a.sin_addr, t, sizeof t);
    return std::string(t);
  };
  ssize_t got;
  // HandleRequest can run callbacks that close the socket, so the descriptor is tested again on
  // each turn. The length is reset too, because recvfrom overwrites it.
  while (serverSocket_ >= 0 && (got = recvfrom(serverSocket_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from),
                                               &(n = sizeof from))) >= 0) {
    int s = serverSocket_;
    sockaddr_in to = from;
    HandleRequest(buf, static_cast<size_t>(got), text(from), ntohs(from.sin_port),
                  [s, to](const std::vector<uint8_t>& out) {
                    sendto(s, out.data(), out.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
                  });
  }
  if (clientSocket_ < 0) return;
  double now = Runtime::Get().time.unscaledTime;
  if (now >= nextRequest_) {
    SendRequest();
    // Counted from now, not from the missed due time, so a long frame causes one request and no
    // burst.
    nextRequest_ = now + interval;
  }
  // onServerFound may call StopDiscovery, which ends this loop through the descriptor test.
  while (clientSocket_ >= 0 && (got = recvfrom(clientSocket_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from),
                                               &(n = sizeof from))) >= 0)
    HandleReply(buf, static_cast<size_t>(got), text(from), ntohs(from.sin_port));
}

}  // namespace rift::net
