// Finding rooms on the local network by UDP broadcast. A searching device broadcasts a request on the discovery
// port now and then; every device that advertises a room answers the sender with one reply. Every datagram starts
// with the handshake number (8 bytes, little-endian); one with another number is ignored, and so is one that
// cannot be read. Datagrams are read on the main thread, in the frame's input phase.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/type.h"
#include "engine/net/net_buffer.h"
#include "engine/net/net_settings.h"

namespace rift::net {

class NetworkManager;

// A room's reply, in wire order. `address` and `port` are the sender's and do not travel; on arrival the host
// part of `uri` is replaced by the sender's address.
struct ServerResponse {
  std::string uri;
  int64_t serverId = 0;
  std::string name;
  int gameMode = 0;
  int numPlayers = 0;
  bool isGameStarted = false;
  std::string verson;
  std::string address;
  int port = 0;

  void Write(NetWriter& w) const;
  // False when the bytes are not a whole reply.
  bool Read(NetReader& r);
};

// "scheme://host:port" with the host replaced.
std::string ReplaceUriHost(const std::string& uri, const std::string& host);

class NetworkDiscovery : public Component {
 public:
  static void Register(Type<NetworkDiscovery>& type);

  int port = NetSettings::kDiscoveryPort;
  float interval = NetSettings::kDiscoveryInterval;
  std::string broadcastAddress = "255.255.255.255";
  int64_t handshake = 0x52494654'46494754;  // the game's own number
  int64_t serverId = 0;                     // drawn when the component starts
  NetworkManager* transport = nullptr;      // the room's manager: its port goes into the reply's uri

  // Server side: answer requests until stopped.
  bool AdvertiseServer();
  // Searching side: broadcast a request now and then every `interval` seconds; replies go to OnServerFound.
  bool StartDiscovery();
  void StopDiscovery();
  bool isAdvertising() const { return serverSocket_ >= 0; }
  bool isSearching() const { return clientSocket_ >= 0; }

  // Fills the room's own part of a reply (name, mode, player count, started, version); the uri and server id
  // are filled before it is called.
  std::function<void(ServerResponse&)> fillReply;
  std::function<void(const ServerResponse&)> onServerFound;

  // The datagram decoders, exposed for the tests: a request from `address:port`, answered through `send`; a
  // reply from `address:port`.
  void HandleRequest(const uint8_t* data, size_t size, const std::string& address, int port,
                     const std::function<void(const std::vector<uint8_t>&)>& send);
  void HandleReply(const uint8_t* data, size_t size, const std::string& address, int port);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Poll();
  void SendRequest();
  int serverSocket_ = -1;
  int clientSocket_ = -1;
  double nextRequest_ = 0;
};

}  // namespace rift::net
