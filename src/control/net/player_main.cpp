/*
 * Carries a player's part in a match over the network: side, chosen roles, keys and fighter.
 * Requests go to the server as commands and come back as client calls that act on the devices'
 * copies; without a network the effect runs directly. A fighter takes two steps: SpawnFighter
 * makes the networked body on the server, then CRpcInitFighter builds the fighter on it, and
 * CRpcClearFighter drops both for the next round. The room object holds the player list, which
 * Join fills and OnDestroy trims, and its state checks walk that list.
 */
#include "control/net/player_main.h"

#include <algorithm>

#include "control/input/control_links.h"
#include "control/input/fighter_control.h"
#include "control/input/input_ctrl.h"
#include "control/net/custom_network_room_player.h"
#include "control/net/fighter_net_body.h"
#include "control/net/summoned_fighter_body.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/net_interfaces.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/net/fighter_net.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/hud/fighter_ui_ctrler.h"

namespace rift {

RIFT_REGISTER(PlayerMain, net::NetworkBehaviour);
RIFT_REGISTER(NetworkData, net::NetworkBehaviour);

namespace {
constexpr size_t kMaxText = 64;  // names, states and ids are short
bool ShortText(const std::string& s) { return s.size() <= kMaxText; }
constexpr size_t kKeySlots = 14;  // up, down, left, right, attack, four skills, two assists, special, two sub skills
// Exactly 14 entries pass; a shorter or longer list does not.
bool AllKeys(const std::vector<bool>& bools) { return bools.size() == kKeySlots; }

// The accepted key actions: each is a call of the player object that runs its local operation on every device.
constexpr std::string_view kActions[] = {
    "CRpcAttackControl",     "CRpcSkill1Control",    "CRpcSkill2Control",    "CRpcSkill3Control",
    "CRpcSkill4Control",     "CRpcSubSkill1Control", "CRpcSubSkill2Control", "CRpcAssistSkillControl",
    "CRpcAssistCharControl", "CRpcDoSpecialSkill",
};

// A slot of a chosen-slot list: a known kind and a place that a list can have (three in team matches).
bool KnownSlot(const std::string& type, const int& index) {
  return (type == "Fighter" || type == "AssSkill" || type == "AssChar") && index >= 0 && index < 3;
}
bool KnownRole(const std::string& type, const std::string& id, const int& index) {
  FighterPackage* pack = FighterPackage::I();
  // The tests run from cheap to costly: the package is searched only for a known kind, a place
  // from 0 to 2 and an id of at most 64 bytes.
  return KnownSlot(type, index) && ShortText(id) && pack && pack->GetRole(type, id);
}
bool KnownMap(const std::string& id) {
  FighterPackage* pack = FighterPackage::I();
  return ShortText(id) && pack && pack->GetMapByID(id);
}

// Null for a fighter without a player, which the links below treat as not networked.
PlayerMain* PlayerOf(const FighterMain& f) { return dynamic_cast<PlayerMain*>(f.player.get()); }
}  // namespace

void PlayerMain::Register(Type<PlayerMain>& type) {
  type.Field("teamID", &PlayerMain::teamID)
      .Field("Name", &PlayerMain::Name)
      .Field("fighterPrefrab", &PlayerMain::fighterPrefrab);
}

// Binds wire names to methods, so a name here must match the text passed to Command or ClientRpc.
// Most commands land in a Relay method on the server, which sends the matching CRpc call on. The
// braces hold tests on the arguments: an emoji id of 63 passes, 64 does not. Each synced field has
// its own bit, which its SetSync calls repeat.
void PlayerMain::RegisterNet(net::NetType<PlayerMain>& t) {
  t.Sync("Name", &PlayerMain::Name, 0x1)
      .Sync("teamID", &PlayerMain::teamID, 0x2, &PlayerMain::OnTeamIDChanged)
      .Sync("platformType", &PlayerMain::platformType, 0x4)
      .Sync("randomNum", &PlayerMain::randomNum, 0x8)
      .Sync("isSelectFinish", &PlayerMain::isSelectFinish, 0x10, &PlayerMain::OnSelectFinishd)
      .Sync("fighterObject", &PlayerMain::fighterObject, 0x20)
      .Sync("attackerEmptyObjects", &PlayerMain::attackerEmptyObjects, 0x40)
      .Sync("attackerActiveObjects", &PlayerMain::attackerActiveObjects, 0x80)
      .Sync("assisterEmptyObjects", &PlayerMain::assisterEmptyObjects, 0x100)
      .Sync("assisterActiveObjects", &PlayerMain::assisterActiveObjects, 0x200)
      .Command("CmdRequestFighter", &PlayerMain::SpawnFighter)
      .Command("CmdInitFighter", &PlayerMain::RelayInitFighter)
      .Command("CmdClearFighter", &PlayerMain::RelayClearFighter)
      .Command("CmdSendFightEmoji", &PlayerMain::RelayEmoji, {[](const int& id) { return id >= 0 && id < 64; }})
      .Command("CmdRenderInput", &PlayerMain::RelayRenderInput, {AllKeys})
      .Command("CmdSetState", &PlayerMain::RelaySetState, {ShortText})
      .Command("CmdSetMapID", &PlayerMain::RelaySetMapID, {KnownMap})
      .Command("OnNetworkPlayerLoaded", &PlayerMain::RelayPlayerLoaded)
      .Command("SelectFighter", &PlayerMain::RelaySelectFighter, {KnownRole})
      .Command("CmdClearShowBox", &PlayerMain::RelayClearShowBox, {KnownSlot})
      .Command("SelectFinish", &PlayerMain::FinishSelect)
      .ClientRpc("CRpcOnNetworkPlayerLoaded", &PlayerMain::CRpcOnNetworkPlayerLoaded)
      .ClientRpc("CRpcSelectFighter", &PlayerMain::CRpcSelectFighter)
      .ClientRpc("CRpcClearShowBox", &PlayerMain::CRpcClearShowBox)
      .ClientRpc("CRpcInitFighter", &PlayerMain::CRpcInitFighter)
      .ClientRpc("CRpcClearFighter", &PlayerMain::CRpcClearFighter)
      .ClientRpc("CRpcSendFightEmoji", &PlayerMain::CRpcSendFightEmoji)
      .ClientRpc("CRpcSetState", &PlayerMain::CRpcSetState)
      .ClientRpc("CRpcSetMapID", &PlayerMain::CRpcSetMapID)
      .ClientRpc("CRpcRenderInput", &PlayerMain::CRpcRenderInput)
      .ClientRpc("CRpcAttackControl", &PlayerMain::RunAction<&FighterMainCtrler::LocAttackControl>)
      .ClientRpc("CRpcSkill1Control", &PlayerMain::RunAction<&FighterMainCtrler::LocSkill1Control>)
      .ClientRpc("CRpcSkill2Control", &PlayerMain::RunAction<&FighterMainCtrler::LocSkill2Control>)
      .ClientRpc("CRpcSkill3Control", &PlayerMain::RunAction<&FighterMainCtrler::LocSkill3Control>)
      .ClientRpc("CRpcSkill4Control", &PlayerMain::RunAction<&FighterMainCtrler::LocSkill4Control>)
      .ClientRpc("CRpcSubSkill1Control", &PlayerMain::RunAction<&FighterMainCtrler::LocSubSkill1Control>)
      .ClientRpc("CRpcSubSkill2Control", &PlayerMain::RunAction<&FighterMainCtrler::LocSubSkill2Control>)
      .ClientRpc("CRpcAssistSkillControl", &PlayerMain::RunAction<&FighterMainCtrler::LocAssistSkillControl>)
      .ClientRpc("CRpcAssistCharControl", &PlayerMain::RunAction<&FighterMainCtrler::LocAssistCharControl>)
      .ClientRpc("CRpcDoSpecialSkill", &PlayerMain::RunAction<&FighterMainCtrler::LocDoSpecialSkill>);
}

// The input source and the fighter core reach the player object through these: whether a fighter is this
// device's own, where its keys go, and which of its calls the player object carries.
void PlayerMain::InstallLinks() {
  FighterNetBody::RegisterTemplate();
  SummonedFighterBody::RegisterTemplate();
  ControlLinks& links = ControlLinks::Get();
  links.isNetLocalPlayer = [](const FighterMain& f) {
    PlayerMain* p = PlayerOf(f);
    return p && p->isLocalPlayer;
  };
  links.sendKeys = [](const FighterMain& f, const std::vector<bool>& read, const std::vector<bool>& relayed) {
    PlayerMain* p = PlayerOf(f);
    // A fighter without a player object acts on the keys just read.
    if (!p) return read;
    p->CmdRenderInput(read);
    return p->KeysToActOn(read, relayed);
  };
  FighterNet::SetPlayerCallSink([](Component& player, std::string_view call) {
    auto* p = dynamic_cast<PlayerMain*>(&player);
    return p && p->SendAction(call);
  });
}

// Three routes to the same effect: offline straight into the local control, on the server out to
// the devices at once, and on a client by way of the server.
void PlayerMain::CmdRenderInput(const std::vector<bool>& bools) {
  if (!isSpawned())
    CRpcRenderInput(bools);
  else if (isServer())
    RelayRenderInput(bools);  // the host's own keys go out with the step that read them
  else
    Command("CmdRenderInput", bools);
}

void PlayerMain::CRpcRenderInput(const std::vector<bool>& bools) {
  // Keys that arrive before the fighter is built, or after it was cleared, are dropped.
  FighterControl* control = fighterMain ? fighterMain->GetFighterControl() : nullptr;
  if (control && control->Key) control->Key->SetKeysPress(bools);
}

// Decides which keys the fighter obeys: offline the ones just read, on a client the ones the
// server relayed, on the host its own from the step before. Say the host reads A in step 10 and B
// in step 11: step 11 acts on A, step 12 on B.
std::vector<bool> PlayerMain::KeysToActOn(const std::vector<bool>& read, const std::vector<bool>& relayed) {
  if (!isSpawned()) return read;
  if (!isServer()) return relayed;
  // Once a step, whatever else reads the keys between steps (a touch button does).
  if (manager()->serverStep() != ownKeysStep_) {
    ownKeysStep_ = manager()->serverStep();
    // With no earlier read of its own to use, the host starts from the relayed keys.
    actOn_ = ownKeys_.empty() ? relayed : ownKeys_;
  }
  // Stored after actOn_ was taken, or the host would act on this read without the one-step delay.
  // A second read in the same step replaces the stored keys but still returns the same actOn_.
  ownKeys_ = read;
  return actOn_;
}

// True means that the player object carries the call to the devices. False, offline or for a name
// missing from kActions, tells the caller that nothing was sent.
bool PlayerMain::SendAction(std::string_view call) {
  if (!isSpawned()) return false;
  for (std::string_view a : kActions)
    if (call == a) {
      ClientRpc(a);
      return true;
    }
  return false;
}

// One instance per registered action, with the operation fixed at compile time. Without a fighter
// or its controller the call does nothing.
template <void (FighterMainCtrler::*Op)()>
void PlayerMain::RunAction() {
  FighterMainCtrler* ctrler = fighterMain ? fighterMain->Main_Ctrler() : nullptr;
  if (ctrler) (ctrler->*Op)();
}

// A host gets both the server start and the client start, so joined_ keeps the player from being
// listed twice.
void PlayerMain::Join() {
  if (joined_) return;
  joined_ = true;
  InstallLinks();
  Runtime::Get().DontDestroyOnLoad(&object());
  // Looked up by manager, so that in a process with several managers the player lands in its own
  // room's list.
  if (NetworkData* room = NetworkData::For(manager())) room->players.emplace_back(this);
  if (GlobalData* data = GlobalData::I()) platformType = data->platformType;
  // The fighters name their player on the wire by its network id.
  if (manager()) FighterNet::RegisterPlayer(this, manager()->IdOf(&object()).id);
}

void PlayerMain::OnStartServer() { Join(); }
void PlayerMain::OnStartClient() { Join(); }

void PlayerMain::OnStartLocalPlayer() {
  // The key links and GetLocalPlayer both tell this device's player by this flag.
  isLocalPlayer = true;
  if (manager() && manager()->isServerActive())
    Log::Info("当前状态：服务器");
  else if (manager())
    Log::Info("当前状态：客户端");
}

void PlayerMain::Update() {
  // The body may arrive after the record that names it.
  if (isSpawned() && fighterObject.id && !NetworkfighterObject)
    NetworkfighterObject = manager()->Resolve(fighterObject);
}

void PlayerMain::OnDestroy() {
  FighterNet::RegisterPlayer(this, 0);
  if (NetworkData* room = NetworkData::For(manager()))
    std::erase_if(room->players, [this](const Ref<PlayerMain>& p) { return !p || p.get() == this; });
  NetworkBehaviour::OnDestroy();
}

// The shape shared by most requests here: a spawned player asks the server, an unspawned one runs
// the client call itself, so offline play takes the same final step.
void PlayerMain::CmdSetState(std::string_view state) {
  if (isSpawned())
    Command("CmdSetState", std::string(state));
  else
    CRpcSetState(std::string(state));
}

void PlayerMain::CRpcSetState(const std::string& state) { networkState = state; }

void PlayerMain::CmdSendFightEmoji(int id) {
  if (isSpawned())
    Command("CmdSendFightEmoji", id);
  else
    CRpcSendFightEmoji(id);
}

void PlayerMain::CRpcSendFightEmoji(int id) {
  FighterUICtrler* hud = FighterUICtrler::I();
  // The side's id picks the bubble; without a HUD, a group for that side or a bubble in it, the
  // emoji is dropped.
  FighterUIGroup* group = hud ? hud->GetUIGroup(teamID) : nullptr;
  if (FightEmojiUI* bubble = group ? group->GetEmojiUI() : nullptr) bubble->SendSpriteByID(id);
}

void PlayerMain::CmdClearFighter() {
  if (isSpawned())
    Command("CmdClearFighter");
  else
    CRpcClearFighter();
}

// The unspawn has to come before the resets, since it needs the reference that they clear. With
// fighterMain and the body's id emptied, the next round can spawn and build again.
void PlayerMain::CRpcClearFighter() {
  // The host takes the round's body away on every device, also one that no fighter was ever built on.
  if (isServer() && NetworkfighterObject && !NetworkfighterObject->IsDestroyed())
    manager()->Unspawn(NetworkfighterObject.get());
  fighterMain.reset();
  NetworkfighterObject.reset();
  fighterObject = {};
  attackerEmptyObjects.clear(), attackerActiveObjects.clear();
  assisterEmptyObjects.clear(), assisterActiveObjects.clear();
}

void PlayerMain::CmdRequestFighter() {
  if (isSpawned())
    Command("CmdRequestFighter");
  else
    SpawnFighter();
}

// Makes the networked body only; the fighter on it is built later by CRpcInitFighter. Every
// refusal returns before anything has been created.
void PlayerMain::SpawnFighter() {
  if (fighterPrefrab.empty()) {
    Log::Error("未设置fighter预制体");
    return;
  }
  if (!manager() || !manager()->isServerActive()) {
    Log::Error("网络服务器未激活，无法生成对象");
    return;
  }
  // A spectator never fights, and a fighting player has one body a round: a second request gets nothing.
  if (!NetworkData::IsFighter(teamID)) {
    Log::Warning("{}是观战者，不生成人物", teamID);
    return;
  }
  // The id alone is not enough: it must still resolve to a body, so a stale id does not block a
  // new one.
  if (fighterObject.id && manager()->Resolve(fighterObject)) {
    Log::Warning("{}本回合已有人物", teamID);
    return;
  }
  Log::Info("{}链接中。。。", teamID);
  Object* body = net::NetworkManager::MakeSpawnable(fighterPrefrab);
  if (!body || !manager()->Spawn(body, fighterPrefrab, ownerConnection())) {
    // A body that could not be spawned belongs to nobody else yet and is destroyed here.
    // fighterObject stays unchanged, so a later request can try again.
    if (body) Runtime::Get().Destroy(body);
    return;
  }
  Log::Info("{}链接成功！！", teamID);
  // The id is synced for the other devices, which resolve it to their own copy in Update or
  // CRpcInitFighter; the server keeps the pointer directly.
  SetSync(fighterObject, manager()->IdOf(body), 0x20);
  NetworkfighterObject = body;
}

void PlayerMain::CmdInitFighter() {
  if (isSpawned())
    Command("CmdInitFighter");
  else
    CRpcInitFighter();
}

// Builds the fighter on this device and ties it to the networked body. A set fighterMain makes a
// repeated call harmless to the fighter already standing.
void PlayerMain::CRpcInitFighter() {
  GameCtrl* game = GameCtrl::I();
  // A spectator has no side to fight for, and a fighter is built once a round, on the body the host spawned.
  FighterRunGroup* group = game && game->runData ? game->runData->GetFighterRunGroup(teamID) : nullptr;
  if (!group || !NetworkData::IsFighter(teamID) || fighterMain) return;
  // Tried here as well as in Update, because this call can come before the next frame has resolved
  // the body.
  if (isSpawned() && fighterObject.id && !NetworkfighterObject)
    NetworkfighterObject = manager()->Resolve(fighterObject);
  FighterNetBody* body = NetworkfighterObject ? NetworkfighterObject->GetComponent<FighterNetBody>() : nullptr;
  // Offline play has no body and goes on without one; a networked fighter is not built until its
  // body is there.
  if (isSpawned() && !body) {
    Log::Warning("{}的人物尚未到达", teamID);
    return;
  }
  fighterMain = game->AddFighter(teamID, true, group->GetCurrentPrefab("Fighter"), true, glm::vec3(0), false);
  if (!fighterMain) return;
  // The way back from fighter to player, which PlayerOf follows for the keys and the local-player
  // test.
  fighterMain->player = this;
  if (body) {
    // The body goes with the round: the next round's reset takes it away with everything else of this one.
    if (game->GameState) body->object().SetParent(game->GameState.get());
    body->Bind(fighterMain.get(), this);
  }
}

void PlayerMain::CmdSetMapID(std::string_view id) {
  if (isSpawned())
    Command("CmdSetMapID", std::string(id));
  else
    CRpcSetMapID(std::string(id));
}

void PlayerMain::RelaySetState(const std::string& state) {
  // A dedicated server runs no client of its own, so the call would not reach its copy: it takes the state here,
  // where its barriers and its return to the room read it.
  if (manager() && !manager()->isClientActive()) networkState = state;
  ClientRpc("CRpcSetState", state);
}

// Lets server code set the map without the owner test of RelaySetMapID. One player is enough to
// carry the call, since CRpcSetMapID writes to the match's shared data and not to that player,
// hence the return after the first.
void PlayerMain::ServerSetMapID(const std::string& id) {
  NetworkData* room = NetworkData::I();
  net::NetworkManager* m = room ? room->manager() : nullptr;
  if (!m || !m->isServerActive()) return;
  for (auto& p : room->players)
    if (p) {
      p->ClientRpc("CRpcSetMapID", id);
      return;
    }
}

void PlayerMain::RelaySetMapID(const std::string& id) {
  // Connection 0 is taken as the room's owner; a map request from any other player is logged and
  // dropped.
  if (ownerConnection() != 0) {
    Log::Warning("只有房主可以选择地图");
    return;
  }
  ClientRpc("CRpcSetMapID", id);
}

void PlayerMain::OnNetworkPlayerLoaded() {
  if (isSpawned())
    Command("OnNetworkPlayerLoaded");
  else
    CRpcOnNetworkPlayerLoaded();
}

// One set of hooks for all players, through which the select screen is reached without this code
// knowing its types. Unset hooks turn the selection calls below into no-ops.
SelectScreenHooks& PlayerMain::SelectScreen() {
  static SelectScreenHooks hooks;
  return hooks;
}

void PlayerMain::SetSelectGroup(const std::string& id) {
  SelectScreenHooks& screen = SelectScreen();
  Component* group = screen ? screen.link(*this, id) : nullptr;
  // Linking again to the same group keeps it; an id without a group clears the old link, so later
  // picks do not land in the wrong side's boxes.
  if (group && selectGroup.get() == group) return;
  selectGroup.reset();
  if (!group) {
    Log::Warning("未获取到ID为 {} 的队伍", id);
    return;
  }
  selectGroup = group;
}

void PlayerMain::SelectFighter(const std::string& type, const std::string& fighterID, int showBoxIndex) {
  if (isSpawned())
    Command("SelectFighter", type, fighterID, showBoxIndex);
  else
    CRpcSelectFighter(type, fighterID, showBoxIndex);
}

// The pick is shown in the group linked on this device; without a link it has no effect here.
void PlayerMain::CRpcSelectFighter(const std::string& type, const std::string& fighterID, int showBoxIndex) {
  SelectScreenHooks& screen = SelectScreen();
  if (selectGroup && screen.pick) screen.pick(*selectGroup, type, fighterID, showBoxIndex);
}

void PlayerMain::CmdClearShowBox(const std::string& type, int index) {
  if (isSpawned())
    Command("CmdClearShowBox", type, index);
  else
    CRpcClearShowBox(type, index);
}

void PlayerMain::CRpcClearShowBox(const std::string& type, int index) {
  SelectScreenHooks& screen = SelectScreen();
  if (selectGroup && screen.clear) screen.clear(*selectGroup, type, index);
}

// Unlike the picks, finishing is a synced value and not a client call: the change reaches the
// screen through OnSelectFinishd.
void PlayerMain::SelectFinish() {
  if (isSpawned())
    Command("SelectFinish");
  else
    SetSync(isSelectFinish, true, 0x10);
}

void PlayerMain::OnSelectFinishd(const bool&, const bool& now) {
  SelectScreenHooks& screen = SelectScreen();
  if (selectGroup && screen.finish) screen.finish(*selectGroup, now);
}

void PlayerMain::CRpcSetMapID(const std::string& id) {
  if (GameCtrl* game = GameCtrl::I(); game && game->runData) game->runData->defaultMapid = id;
}

// A barrier: reports this player's state, then looks about every half second until all listed
// players have it. The sequence ends the same way on success and on a lost room; only the time-out
// runs timeOutCall. The text is taken by value because it must outlive the caller's.
Sequence PlayerMain::WaitAllPlayerState(std::string state, std::function<void()> timeOutCall, float timeOut) {
  CmdSetState(state);
  float elapsed = 0;
  while (true) {
    if (elapsed > timeOut) {
      Log::Warning("{}事件连接超时", state);
      if (timeOutCall) timeOutCall();
      co_return;
    }
    // Each pass adds the frame time and the half-second wait. With a limit of 10 and frames of
    // 0.02 seconds a pass adds 0.52, so after 20 passes 10.4 exceeds the limit and the next pass
    // times out.
    elapsed += Runtime::Get().time.deltaTime;
    NetworkData* room = NetworkData::For(manager());
    // A device that lost its room has nobody left to wait for.
    if (!room || room->IsAllPlayerState(state) || (isSpawned() && !IsConnected(manager()))) co_return;
    elapsed += 0.5f;
    co_await WaitSeconds{0.5f};
  }
}

bool PlayerMain::IsConnected(const net::NetworkManager* manager) {
  // A running server counts as connected even with no client of its own.
  return manager && (manager->isServerActive() || manager->isClientConnected());
}

NetworkData* NetworkData::I() {
  static Ref<NetworkData> cached;
  if (!cached && Runtime::Exists()) cached = Runtime::Get().FindObjectOfType<NetworkData>();
  return cached.get();
}

// Without a manager any room will do. With one, a missing match gives null and not another
// manager's room, which matters when one process runs both ends.
NetworkData* NetworkData::For(const net::NetworkManager* manager) {
  if (!manager || !Runtime::Exists()) return I();
  for (NetworkData* d : Runtime::Get().FindObjectsOfType<NetworkData>())
    if (d->manager() == manager) return d;
  return nullptr;
}

void NetworkData::Register(Type<NetworkData>&) {}

// The two sides that fight; IsAllNetworkPlayerLoaded waits for exactly these.
void NetworkData::Awake() { playerIDs = {"P1", "P2"}; }

void NetworkData::OnStartServer() {
  Runtime::Get().DontDestroyOnLoad(&object());
  FighterNet::SetHosting(true);
  Log::Info("{}", IsHost() ? "当前身份：主机" : "当前身份：服务器");
}

void NetworkData::OnStartClient() {
  if (manager() && manager()->isServerActive()) return;  // the host said so when the server started
  Runtime::Get().DontDestroyOnLoad(&object());
  // A process that also hosts (tests run both ends in one) keeps deciding as the host.
  bool hosting = false;
  for (net::NetworkManager* m : Runtime::Get().FindObjectsOfType<net::NetworkManager>())
    hosting = hosting || m->isServerActive();
  FighterNet::SetHosting(hosting);
  Log::Info("{}", manager() && manager()->isClientConnected() ? "当前身份：客户端" : "当前身份：未连接");
}

// Host and server exclude each other: both need an active server, and a connected client makes it
// a host, its absence a dedicated server.
bool NetworkData::IsHost() {
  net::NetworkManager* m = net::NetworkManager::Active();
  return m && m->isServerActive() && m->isClientConnected();
}

bool NetworkData::IsServer() {
  net::NetworkManager* m = net::NetworkManager::Active();
  return m && m->isServerActive() && !m->isClientConnected();
}

std::optional<std::string> NetworkData::GetVirtualIPAddress() { return net::LocalIPv4Address(); }

PlayerMain* NetworkData::GetLocalPlayer() const {
  for (auto& p : players)
    if (p && p->isLocalPlayer) return p.get();
  Log::Warning("未查询到本地玩家");
  return nullptr;
}

// The first player with that side wins; no match is logged and gives null.
PlayerMain* NetworkData::GetPlayMain(std::string_view id) const {
  for (auto& p : players)
    if (p && p->teamID == id) return p.get();
  Log::Warning("未查询到id为{}的玩家", id);
  return nullptr;
}

CustomNetworkRoomPlayer* NetworkData::GetLocalRoomData() const {
  for (auto& s : roomData)
    if (s && s->isOwned()) return s.get();
  Log::Warning("未查询到本地玩家");
  return nullptr;
}

void NetworkData::DestroyAllRooms() {
  if (!manager() || !manager()->isServerActive()) {
    Log::Warning("你没有权限执行该操作");
    return;
  }
  // Walks a copy, so the room's own list may change while seats are being removed.
  for (auto& s : std::vector<Ref<CustomNetworkRoomPlayer>>(roomData))
    if (s) manager()->Unspawn(&s->object());
}

// Players on other sides, such as spectators, do not count here.
bool NetworkData::IsAllNetworkPlayerLoaded() const {
  for (auto& id : playerIDs)
    if (!GetPlayMain(id)) return false;
  return true;
}

// Every listed player counts, spectators too, and an empty list gives true, so a barrier does not
// hang on a room without players.
bool NetworkData::IsAllPlayerState(std::string_view state) const {
  for (auto& p : players)
    if (p && p->networkState != state) return false;
  return true;
}

void NetworkData::DestroyAllPlayers() {
  // The server's right, a dedicated one's too, which has no player of its own.
  if (!manager() || !manager()->isServerActive()) {
    Log::Warning("你没有权限执行该操作");
    return;
  }
  // A copy is needed, because a player's OnDestroy erases it from the very list that is being
  // emptied.
  for (auto& p : std::vector<Ref<PlayerMain>>(players))
    if (p) manager()->Unspawn(&p->object());
}

}  // namespace rift
