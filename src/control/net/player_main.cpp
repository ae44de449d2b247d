#include "control/net/player_main.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/fighter_main.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/hud/fighter_ui_ctrler.h"

namespace rift {

RIFT_REGISTER(PlayerMain, Component);
RIFT_REGISTER(NetworkData, Component);

void PlayerMain::Register(Type<PlayerMain>& type) {
  type.Field("teamID", &PlayerMain::teamID).Field("Name", &PlayerMain::Name);
}

void PlayerMain::CmdSetState(std::string_view state) { networkState = state; }

void PlayerMain::CmdSendFightEmoji(int id) { CRpcSendFightEmoji(id); }

void PlayerMain::CRpcSendFightEmoji(int id) {
  FighterUICtrler* hud = FighterUICtrler::I();
  FighterUIGroup* group = hud ? hud->GetUIGroup(teamID) : nullptr;
  if (FightEmojiUI* bubble = group ? group->GetEmojiUI() : nullptr) bubble->SendSpriteByID(id);
}

void PlayerMain::CmdClearFighter() {
  fighterMain.reset();
  NetworkfighterObject.reset();
}

void PlayerMain::CmdRequestFighter() {
  if (!fighterPrefrab) {
    Log::Error("未设置fighter预制体");
    return;
  }
  // The room layer spawns networked objects; without it there is no server to do so.
  Log::Error("网络服务器未激活，无法生成对象");
}

void PlayerMain::CmdInitFighter() {
  GameCtrl* game = GameCtrl::I();
  FighterRunGroup* group = game && game->runData ? game->runData->GetFighterRunGroup(teamID) : nullptr;
  if (!group) return;
  fighterMain = game->AddFighter(teamID, true, group->GetCurrentPrefab("Fighter"), true, glm::vec3(0), false);
}

void PlayerMain::CmdSetMapID(std::string_view id) {
  if (GameCtrl* game = GameCtrl::I(); game && game->runData) game->runData->defaultMapid = id;
}

Sequence PlayerMain::WaitAllPlayerState(std::string state, std::function<void()> timeOutCall, float timeOut) {
  CmdSetState(state);
  float elapsed = 0;
  while (true) {
    NetworkData* room = NetworkData::I();
    if (!room || room->IsAllPlayerState(state)) co_return;
    if (elapsed > timeOut) {
      Log::Warning("{}事件连接超时", state);
      if (timeOutCall) timeOutCall();
      co_return;
    }
    elapsed += Runtime::Get().time.deltaTime + 0.5f;
    co_await WaitSeconds{0.5f};
  }
}

NetworkData* NetworkData::I() {
  static Ref<NetworkData> cached;
  if (!cached && Runtime::Exists()) cached = Runtime::Get().FindObjectOfType<NetworkData>();
  return cached.get();
}

void NetworkData::Register(Type<NetworkData>&) {}

PlayerMain* NetworkData::GetLocalPlayer() const {
  for (auto& p : players)
    if (p && p->isLocalPlayer) return p.get();
  Log::Warning("未查询到本地玩家");
  return nullptr;
}

PlayerMain* NetworkData::GetPlayMain(std::string_view id) const {
  for (auto& p : players)
    if (p && p->teamID == id) return p.get();
  Log::Warning("未查询到id为{}的玩家", id);
  return nullptr;
}

bool NetworkData::IsAllPlayerState(std::string_view state) const {
  for (auto& p : players)
    if (p && p->networkState != state) return false;
  return true;
}

}  // namespace rift
