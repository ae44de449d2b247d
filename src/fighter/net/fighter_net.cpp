/*
 * Connects fighters to the network without knowing the transport, which plugs in through
 * replaceable sinks. It reports whether this machine is offline, host or client, and maps player
 * components to net ids and back. Outgoing calls go to a sink, and SendToAll falls back to a local
 * queue when its sink is unset. Incoming calls enter through Replay, which finds the operation by
 * its exact name, decodes the arguments and runs it on the given fighter. The role, the player
 * list, the sinks and the replay flag are shared by the whole process.
 */
#include "fighter/net/fighter_net.h"

#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/runtime_service.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "match/game_mode.h"

namespace rift {

namespace {

bool g_hosting = false;
// Net ids and components are both unique here, and id 0 stands for no player. A ref whose
// component is gone may linger until the next RegisterPlayer.
std::vector<std::pair<Ref<Component>, uint32_t>> g_players;
FighterNet::CallSink g_sink;

// The host's calls to itself, delivered late in the next physics step in the order they were made.
class HostCallQueue {
 public:
  // The hook captures the shared pointer, so the queue lives at least as long as the hook that
  // delivers from it.
  void Install(Runtime& rt, const std::shared_ptr<HostCallQueue>& self) {
    rt.AddPhaseHook(
        Phase::StepLate, [self] { self->Deliver(); }, self.get());
  }
  // The owner is held weakly, so a waiting call does not keep its life record in existence.
  void Push(std::weak_ptr<Tracked::Life> owner, std::function<void()> local) {
    calls_.push_back({std::move(owner), std::move(local)});
  }
  void Deliver() {
    // The batch is taken out first, so calls pushed during delivery wait for the next one instead
    // of growing the list under the loop.
    auto due = std::move(calls_);
    calls_.clear();
    for (auto& call : due) {
      auto life = call.owner.lock();
      // Tested right before each call, so an owner destroyed by an earlier call of the same batch
      // is skipped too.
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
  // Outside network mode the hosting flag is ignored, so a value left from an earlier match does
  // no harm.
  if (!GameMode::IsNetworkMode()) return NetRole::Offline;
  return g_hosting ? NetRole::Host : NetRole::Client;
}

void FighterNet::SetHosting(bool isHost) { g_hosting = isHost; }

void FighterNet::RegisterPlayer(Component* player, uint32_t netId) {
  // Removes dead entries and whatever shares the component or the id, so the new pair replaces
  // both. If A holds 7 and B holds 9, registering A under 9 leaves only A with 9. Passing id 0
  // just unregisters the component.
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

// False means that no sink is set or that the sink did not take the call, so the caller can tell
// it was not sent this way.
bool FighterNet::SendThroughPlayer(Component& player, std::string_view call) {
  return PlayerSink() && PlayerSink()(player, call);
}

namespace {
FighterNet::WireSink& Wire() {
  static FighterNet::WireSink sink;
  return sink;
}
bool g_replaying = false;

// Any type other than int, float and bool takes the string branch, so a new argument type needs
// its own branch here.
template <typename T>
T ReadArg(net::NetReader& r) {
  if constexpr (std::is_same_v<T, int>)
    return r.Int();
  else if constexpr (std::is_same_v<T, float>)
    return r.Float();
  else if constexpr (std::is_same_v<T, bool>)
    return r.Bool();
  else
    return r.String();
}

// Reads every argument first, so a short or bad message changes nothing; then runs the operation.
template <typename... A, typename F>
bool ReadThen(net::NetReader& r, F run) {
  // The braces matter: braced initializers are evaluated left to right, so arguments are read in
  // the order they were written. Parentheses would leave that order open.
  std::tuple<A...> args{ReadArg<A>(r)...};
  // Leftover bytes are refused as well, which catches a sender whose argument list is longer than
  // the one expected here.
  if (!r.ok() || !r.AtEnd()) return false;
  std::apply(run, args);
  return true;
}

template <void (FighterMainCtrler::*Op)()>
bool KeyAction(FighterMain& f, net::NetReader& r) {
  // The empty type list still demands an empty payload. A fighter without a controller counts as a
  // success, since the message itself was good.
  return ReadThen<>(r, [&] {
    if (FighterMainCtrler* ctrler = f.Main_Ctrler()) (ctrler->*Op)();
  });
}

// The host calls of a fighter by the name they travel under.
using Replayer = bool (*)(FighterMain& f, net::NetReader& r);
struct Replayed {
  std::string_view call;
  Replayer run;
};
// Names are compared whole, so they must match the sender's text to the letter, including the
// parameter list where there is one. The types given to ReadThen follow that list in order:
// System.Int32 is int, System.Single float, System.Boolean bool and System.String std::string. The
// lambdas capture nothing, which is what lets them convert to a plain function pointer.
const Replayed kReplayed[] = {
    {"System.Void FighterMain::CRpcAddHp(System.Int32)",
     [](FighterMain& f, net::NetReader& r) { return ReadThen<int>(r, [&](int n) { f.AddHp(n); }); }},
    {"System.Void FighterMain::CRpcAddShield(System.Int32)",
     [](FighterMain& f, net::NetReader& r) { return ReadThen<int>(r, [&](int n) { f.AddShield(n); }); }},
    {"System.Void FighterMain::CRpcAddQi(System.Single)",
     [](FighterMain& f, net::NetReader& r) { return ReadThen<float>(r, [&](float n) { f.AddQi(n); }); }},
    {"System.Void FighterMain::CRpcRemoveArmor(System.Int32)",
     [](FighterMain& f, net::NetReader& r) { return ReadThen<int>(r, [&](int n) { f.RemoveArmor(n); }); }},
    {"System.Void FighterMain::CRpcGoToAndPlay(System.String,System.Single,System.Boolean)",
     [](FighterMain& f, net::NetReader& r) {
       return ReadThen<std::string, float, bool>(
           r, [&](const std::string& label, float time, bool now) { f.GoToAndPlay(label, time, now); });
     }},
    {"System.Void FighterMain::CRpcGoFrame(System.String)",
     [](FighterMain& f, net::NetReader& r) {
       return ReadThen<std::string>(r, [&](const std::string& label) { f.GoFrame(label); });
     }},
    {"System.Void FighterMain::CRpcFall(System.String,System.String)",
     [](FighterMain& f, net::NetReader& r) {
       return ReadThen<std::string, std::string>(
           r, [&](const std::string& fall, const std::string& touch) { f.Fall(fall, touch); });
     }},
    {"System.Void FighterMain::CRpcSetGrab(System.Single,System.Int32,System.Single,System.Single,System.Boolean)",
     [](FighterMain& f, net::NetReader& r) {
       return ReadThen<float, int, float, float, bool>(r, [&](float time, int type, float vecY, float dampY, bool act) {
         f.SetGrab(time, type, vecY, dampY, act);
       });
     }},
    {"System.Void FighterMain::CRpcEndGrab()",
     [](FighterMain& f, net::NetReader& r) { return ReadThen<>(r, [&] { f.EndGrab(); }); }},
    {"System.Void FighterMain::RpcAddNumberObjectHit(System.Int32)",
     [](FighterMain& f, net::NetReader& r) { return ReadThen<int>(r, [&](int n) { f.AddNumberObjectHit(n); }); }},
    {"System.Void FighterMain::RpcAddNumberObjectCrit(System.Int32)",
     [](FighterMain& f, net::NetReader& r) { return ReadThen<int>(r, [&](int n) { f.AddNumberObjectCrit(n); }); }},
    {"System.Void FighterMain::RpcDoInjuredStand()",
     [](FighterMain& f, net::NetReader& r) { return ReadThen<>(r, [&] { f.DoInjuredStand(); }); }},
    {"System.Void FighterMain::RpcDoCantBeHit(System.Single)",
     [](FighterMain& f, net::NetReader& r) { return ReadThen<float>(r, [&](float t) { f.DoCantBeHit(t); }); }},
    {"System.Void FighterMain::RpcBounceGround()",
     [](FighterMain& f, net::NetReader& r) { return ReadThen<>(r, [&] { f.BounceGround(); }); }},
    {"System.Void FighterMain::RpcFallGround()",
     [](FighterMain& f, net::NetReader& r) { return ReadThen<>(r, [&] { f.FallGround(); }); }},
    // The key actions of a fighter that no player carries: a computer-driven one the fight made on the host.
    {"CRpcAttackControl", KeyAction<&FighterMainCtrler::LocAttackControl>},
    {"CRpcSkill1Control", KeyAction<&FighterMainCtrler::LocSkill1Control>},
    {"CRpcSkill2Control", KeyAction<&FighterMainCtrler::LocSkill2Control>},
    {"CRpcSkill3Control", KeyAction<&FighterMainCtrler::LocSkill3Control>},
    {"CRpcSkill4Control", KeyAction<&FighterMainCtrler::LocSkill4Control>},
    {"CRpcSubSkill1Control", KeyAction<&FighterMainCtrler::LocSubSkill1Control>},
    {"CRpcSubSkill2Control", KeyAction<&FighterMainCtrler::LocSubSkill2Control>},
    {"CRpcAssistSkillControl", KeyAction<&FighterMainCtrler::LocAssistSkillControl>},
    {"CRpcAssistCharControl", KeyAction<&FighterMainCtrler::LocAssistCharControl>},
    {"CRpcDoSpecialSkill", KeyAction<&FighterMainCtrler::LocDoSpecialSkill>},
};
}  // namespace

void FighterNet::SetWireSink(WireSink sink) { Wire() = std::move(sink); }

bool FighterNet::SendOnWire(FighterMain& fighter, std::string_view call, const std::string& args) {
  return Wire() && Wire()(fighter, call, args);
}

bool FighterNet::Replaying() { return g_replaying; }

// Returns false for an unknown name and for arguments that do not decode exactly; in both cases
// the fighter is untouched.
bool FighterNet::Replay(FighterMain& fighter, std::string_view call, const std::string& args) {
  for (const Replayed& entry : kReplayed) {
    if (entry.call != call) continue;
    net::NetReader r(reinterpret_cast<const uint8_t*>(args.data()), args.size());
    // Saving the old value, rather than just clearing the flag afterwards, keeps Replaying() true
    // for the rest of an outer replay when an operation starts another one.
    const bool saved = g_replaying;
    g_replaying = true;
    const bool ran = entry.run(fighter, r);
    g_replaying = saved;
    return ran;
  }
  return false;
}

// With a sink set, the sink alone decides when the local part runs, and it is not given the owner.
// Without one the call is queued, so its effect is not yet visible on return, and the callback
// must not hold references to the caller's local variables.
void FighterNet::SendToAll(std::string_view call, const std::shared_ptr<Tracked::Life>& owner,
                           std::function<void()> local) {
  if (g_sink) {
    g_sink(call, std::move(local));
    return;
  }
  RuntimeService<HostCallQueue>().Push(owner, std::move(local));
}

}  // namespace rift
