#include "control/net/fighter_net_body.h"

#include <algorithm>
#include <vector>

#include "control/net/player_main.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/fighter_main.h"
#include "fighter/net/fighter_net.h"
#include "fighter/net/fighter_sync.h"

namespace rift {

RIFT_REGISTER(FighterNetBody, net::NetworkBehaviour);

namespace {
constexpr size_t kMaxCall = 128;
constexpr size_t kMaxPayload = 1024;

std::vector<Ref<FighterNetBody>>& Bound() {
  static std::vector<Ref<FighterNetBody>> bodies;
  return bodies;
}
}  // namespace

void FighterNetBody::RegisterNet(net::NetType<FighterNetBody>& t) {
  t.ClientRpc("RpcFighterState", &FighterNetBody::ApplyState).ClientRpc("RpcFighterCall", &FighterNetBody::ApplyCall);
}

void FighterNetBody::RegisterTemplate() {
  net::NetworkManager::RegisterSpawnable(kTemplate, [] {
    Object* o = Runtime::Get().CreateObject("FighterNetBody");
    o->AddComponent<FighterNetBody>();
    return o;
  });
  // The host's fighter calls go out through the fighter's body, when it has one.
  FighterNet::SetWireSink([](FighterMain& f, std::string_view call, const std::string& args) {
    FighterNetBody* body = Of(f);
    if (!body || !body->isServer()) return false;
    body->ClientRpc("RpcFighterCall", std::string(call), args);
    return true;
  });
}

FighterNetBody* FighterNetBody::Of(const FighterMain& fighter) {
  auto& bodies = Bound();
  std::erase_if(bodies, [](const Ref<FighterNetBody>& b) { return !b; });
  // The newest binding first: in a process that runs more than one device, each copy has its own body.
  for (auto it = bodies.rbegin(); it != bodies.rend(); ++it)
    if ((*it)->fighter.get() == &fighter) return it->get();
  return nullptr;
}

void FighterNetBody::Bind(FighterMain* main, PlayerMain* owner) {
  if (FighterMain* old = fighter.get(); old && old != main) old->SetStepPaced(false);
  fighter = main;
  player = owner;
  sentOnce_ = false;
  if (main && std::none_of(Bound().begin(), Bound().end(), [this](auto& b) { return b.get() == this; }))
    Bound().emplace_back(this);
  if (!main) return;
  main->SetStepPaced(true);
  paced_ = false;
  stepsThisStep_ = 0;
  Runtime::Get().RemovePhaseHooks(this);
  // After the layer's own step work, which applies this step's host steps on a client.
  Runtime::Get().AddPhaseHook(
      Phase::StepLate,
      [self = Ref<FighterNetBody>(this)] {
        if (self && !self->isServer()) self->KeepPace();
      },
      this);
}

void FighterNetBody::FixedUpdate() {
  FighterMain* f = fighter.get();
  net::NetworkManager* m = manager();
  if (f && m && !isServer()) f->SetHoldStep(m->bufferedSteps() == 0);
}

void FighterNetBody::OnServerStepEnd() { SendState(); }

void FighterNetBody::OnHostStep() {
  ++stepsThisStep_;
  if (FighterMain* f = fighter.get()) f->StepPaced(TimeState::kStep);
}

void FighterNetBody::KeepPace() {
  FighterMain* f = fighter.get();
  if (!f) return;
  const int applied = stepsThisStep_;
  stepsThisStep_ = 0;
  glm::vec3 place = f->object().WorldPosition();
  if (paced_ && applied == 0) {
    place.x = lastX_;  // no host step came: this step's move waits for the one it belongs to
    f->object().SetWorldPosition(place);
  } else if (paced_ && applied > 1) {
    // Catching up, more than one host step at once: the moves of the others, at the speed the host now has.
    place.x += f->Velocity().x * TimeState::kStep * static_cast<float>(applied - 1);
    f->object().SetWorldPosition(place);
  }
  lastX_ = place.x;
  paced_ = true;
}

void FighterNetBody::SendState() {
  FighterMain* f = fighter.get();
  if (!f || !isServer()) return;
  if (f->syncDirtyBits == 0 && sentOnce_) return;
  std::vector<uint8_t> state = FighterSync::WriteFullState(*f);
  f->syncDirtyBits = 0;
  sentOnce_ = true;
  ClientRpc("RpcFighterState", std::string(state.begin(), state.end()));
}

void FighterNetBody::ApplyState(const std::string& state) {
  FighterMain* f = fighter.get();
  // The host holds the values that travel; its own copy of the message changes nothing.
  if (!f || isServer() || state.size() > kMaxPayload) return;
  Ref<Component> owner = f->player;
  if (!FighterSync::ReadFullState(*f, {reinterpret_cast<const uint8_t*>(state.data()), state.size()}))
    Log::Warning("人物状态无法读取");
  f->player = owner;  // the player is this device's own object, whatever id the message names
}

void FighterNetBody::ApplyCall(const std::string& call, const std::string& args) {
  FighterMain* f = fighter.get();
  if (!f || call.size() > kMaxCall || args.size() > kMaxPayload) return;
  if (!FighterNet::Replay(*f, call, args)) Log::Warning("未知的人物调用：{}", call);
}

void FighterNetBody::OnDestroy() {
  if (Runtime::Exists()) Runtime::Get().RemovePhaseHooks(this);
  if (FighterMain* f = fighter.get()) f->SetStepPaced(false);
  std::erase_if(Bound(), [this](const Ref<FighterNetBody>& b) { return !b || b.get() == this; });
  NetworkBehaviour::OnDestroy();
}

}  // namespace rift
