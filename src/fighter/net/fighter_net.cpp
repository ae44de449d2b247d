#include "fighter/net/fighter_net.h"

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/runtime_service.h"
#include "match/game_mode.h"

namespace rift {

namespace {

bool g_hosting = false;
std::vector<std::pair<Ref<Component>, uint32_t>> g_players;
FighterNet::CallSink g_sink;

// The host's calls to itself, delivered late in the next physics step in the order they were made.
class HostCallQueue {
 public:
  void Install(Runtime& rt, const std::shared_ptr<HostCallQueue>& self) {
    rt.AddPhaseHook(
        Phase::StepLate, [self] { self->Deliver(); }, self.get());
  }
  void Push(std::weak_ptr<Tracked::Life> owner, std::function<void()> local) {
    calls_.push_back({std::move(owner), std::move(local)});
  }
  void Deliver() {
    auto due = std::move(calls_);
    calls_.clear();
    for (auto& call : due) {
      auto life = call.owner.lock();
      if (life && life->target) call.local();
    }
  }

 private:
  struct Call {
    std::weak_ptr<Tracked::Life> owner;
    std::function<void()> local;
  };
  std::vector<Call> calls_;
};

}  // namespace

NetRole FighterNet::Role() {
  if (!GameMode::IsNetworkMode()) return NetRole::Offline;
  return g_hosting ? NetRole::Host : NetRole::Client;
}

void FighterNet::SetHosting(bool isHost) { g_hosting = isHost; }

void FighterNet::RegisterPlayer(Component* player, uint32_t netId) {
  std::erase_if(g_players, [&](const auto& p) { return !p.first || p.first.get() == player || p.second == netId; });
  if (player && netId != 0) g_players.emplace_back(player, netId);
}

uint32_t FighterNet::PlayerNetId(const Component* player) {
  for (auto& [ref, id] : g_players)
    if (ref.get() == player) return id;
  return 0;
}

Component* FighterNet::PlayerByNetId(uint32_t netId) {
  for (auto& [ref, id] : g_players)
    if (id == netId) return ref.get();
  return nullptr;
}

void FighterNet::SetCallSink(CallSink sink) { g_sink = std::move(sink); }

namespace {
FighterNet::PlayerCallSink& PlayerSink() {
  static FighterNet::PlayerCallSink sink;
  return sink;
}
}  // namespace

void FighterNet::SetPlayerCallSink(PlayerCallSink sink) { PlayerSink() = std::move(sink); }

bool FighterNet::SendThroughPlayer(Component& player, std::string_view call) {
  return PlayerSink() && PlayerSink()(player, call);
}

void FighterNet::SendToAll(std::string_view call, const std::shared_ptr<Tracked::Life>& owner,
                           std::function<void()> local) {
  if (g_sink) {
    g_sink(call, std::move(local));
    return;
  }
  RuntimeService<HostCallQueue>().Push(owner, std::move(local));
}

}  // namespace rift
