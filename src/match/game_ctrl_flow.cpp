// The fight controller's set-up by mode, the round cycle of duels and the endings of a match.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "control/input/fighter_control.h"
#include "control/net/custom_network_room_manager.h"
#include "control/net/player_main.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/fighter_main.h"
#include "fighter/net/fighter_net.h"
#include "foundation/global_data.h"
#include "foundation/ui/widgets/fps_show.h"
#include "foundation/ui/an_transition.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "frontend/loading_state.h"
#include "frontend/main_game.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/global_volume.h"
#include "match/effects/hit_effects.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/hud/fight_faces.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/ui/broad_cast_ctrler.h"
#include "match/ui/load_fight_stage.h"
#include "progression/adventure/adventure_data.h"
#include "progression/records/trial_tower_data.h"
#include "match/training/train_tool_ui.h"
#include "match/training_ctrler.h"
#include "match/waves/wave_ctrl.h"

namespace rift {

namespace {

// A null run gives a null group, so callers can pass runData.get() unchecked and test just the
// result.
FighterRunGroup* GroupOf(FightRunData* run, std::string_view side) {
  return run ? run->GetFighterRunGroup(side) : nullptr;
}

// Any name other than "P1", an empty one included, has "P1" as its other side.
std::string OtherSide(std::string_view side) { return side == "P1" ? "P2" : "P1"; }

// Both halves matter to the waits below: a dead fighter still falling has not settled yet, and a
// living one on the ground will get up again and must be waited for.
bool IsDownAndDead(const FighterMain& f) { return f.actionState() == kStateDown && f.isDie(); }

PlayerMain* LocalPlayer() {
  NetworkData* room = NetworkData::I();
  return room ? room->GetLocalPlayer() : nullptr;
}

// The broadcaster is searched for under the HUD object at each call and not kept, so a rebuilt HUD
// leaves no stale pointer here. Callers must expect null.
BroadCastCtrler* BroadCast() {
  FighterUICtrler* hud = FighterUICtrler::I();
  return hud ? hud->object().GetComponentInChildren<BroadCastCtrler>() : nullptr;
}

}  // namespace

// ---- Choosing the flow ----

void GameCtrl::Begin() {
  // A second call while the flow still runs is dropped, since two flows would build teams and
  // fighters over each other. After the flow has ended, Begin can start it again.
  if (flow_.running()) return;
  flow_ = StartSequence(RunFlow());
}

Sequence GameCtrl::RunFlow() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->FinishLoad();
  if (GlobalVolume* volume = GlobalVolume::I()) {
    GlobalData* hub = GlobalData::I();
    // A missing hub or config switches motion blur off.
    volume->EnableMotionBlue(hub && hub->config && hub->config->isEnableMotionBlur);
  }
  touchFloorY = 0.1f;
  const int mode = GameMode::GetMode();
  // Modes 31 and 33 name their arena and 30 leaves the name empty. Any mode without a case of its
  // own is set up as a duel.
  switch (mode) {
    case 31:
      co_await InitialFightAdventure("ShuLin");
      break;
    case 33:
      co_await InitialFightAdventureRelayTeam("Marinford");
      break;
    case 30:
      // The adventure's arena is the fight's stored one, or else any.
      co_await InitialFightAdventure({});
      break;
    default:
      co_await InitialFightDuel({});
  }
}

// ---- Set-up ----

Sequence GameCtrl::InitialFightDuel(std::string mapid) {
  (void)mapid;
  co_await WaitSeconds{0.001f};
  FightRunData* run = runData.get();
  if (!run) co_return;
  // The frame rate shows in training only, and there only when the settings ask for it.
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I(); ui && ui->fpsShow) ui->fpsShow->SetVisible(GameMode::IsTraining(0));
  while (!GlobalData::I() || !GlobalData::I()->config) co_await WaitFrame{};
  // The clean-up has to be over before the map, teams and fighters are made, because it empties
  // the member lists and destroys the GameState object.
  co_await InitialGameState();
  run->Initial();
  // Without a fighter on either side there is no fight to set up.
  if (!run->p1FighterGroup.GetCurrentPrefab("Fighter") || !run->p2FighterGroup.GetCurrentPrefab("Fighter")) {
    // QuitGameSense returns like any other call, so the set-up must end itself here. Otherwise it
    // would go on to build a map and teams without fighters.
    Log::Error("没有可出战的人物，离开战斗");
    QuitGameSense();
    co_return;
  }
  CreatLoadStage(false);
  SetLoadProgress(0.1f);
  co_await CreatMapMain({});
  SetLoadProgress(0.6f);
  TeamVO* p1 = CreatTeam("P1");
  TeamVO* p2 = CreatTeam("P2");
  // Both teams must exist before either can point at the other, and the links are set before any
  // fighter joins.
  p1->TargetTeam = p2;
  p2->TargetTeam = p1;
  co_await RenderCreatDuelFighter();
  SetLoadProgress(1);
  if (CameraCtrl* camera = CameraCtrl::I()) {
    // A side can still be without a leader here, for instance when the wait for network fighters
    // ended on a lost connection. The camera then gets null for that side.
    Object* o1 = p1->Leader() ? &p1->Leader()->object() : nullptr;
    Object* o2 = p2->Leader() ? &p2->Leader()->object() : nullptr;
    camera->InitialCamera(o1, o1, o2);
  }
  // The set-up hands over to the round cycle here: BringInLeaders ends by calling DoStartRound.
  co_await BringInLeaders();
}

// Clears what the last fight or round left and makes a new GameState with its pools. It runs
// before each build: the first set-up, a training reload and each next round.
Sequence GameCtrl::InitialGameState() {
  const bool network = GameMode::IsNetworkMode();
  // In a network match only the host keeps its stored map id; the other devices drop theirs before
  // a map is made.
  if (network && FighterNet::Role() != NetRole::Host && runData) runData->defaultMapid.clear();
  map.reset();
  cacheMaps.clear();
  FighterList.clear();
  // The teams stay in TeamData and lose just their members. That is why EnterNextRound and
  // ReloadDuelSense can add fighters again without calling CreatTeam or linking the targets anew.
  for (auto& side : TeamData) side->ClearAllMember();
  // On the first set-up there is no GameState yet, so nothing has to be cleared from the network.
  // Later, each device asks for its own fighter's removal and waits for the rest to go.
  if (GameState && network) {
    if (PlayerMain* local = LocalPlayer()) local->CmdClearFighter();
    // Polls about once a second and has no time limit: it ends when no player in the room holds a
    // fighter, or when the connection is gone. Without a room no fighter is found and the loop
    // ends on its first pass.
    while (true) {
      bool anyFighter = false;
      if (NetworkData* room = NetworkData::I())
        for (auto& p : room->players)
          if (p && p->fighterMain) anyFighter = true;
      if (!anyFighter || !PlayerMain::IsConnected(net::NetworkManager::Active())) break;
      Log::Info("等待所有玩家初始化场景...");
      co_await WaitSeconds{1};
      co_await WaitFrame{};
    }
  }
  if (GameState) Runtime::Get().Destroy(GameState.get());
  GameState = Runtime::Get().CreateObject("GameState");
  statePools = GameState->AddComponent<FightStatePools>();
}

// The part shared by the adventure, endless and relay set-ups. It ends with two linked teams and
// no fighters, and it can stop early without run data, so its callers fetch the run and the team
// again and test them.
Sequence GameCtrl::PrepareWaveFight(std::string mapid) {
  co_await WaitSeconds{0.001f};
  FightRunData* run = runData.get();
  if (!run) co_return;
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I(); ui && ui->fpsShow) ui->fpsShow->SetVisible(false);
  while (!GlobalData::I() || !GlobalData::I()->config) co_await WaitFrame{};
  co_await InitialGameState();
  co_await CreatMapMain(mapid);
  run->Initial();
  TeamVO* p1 = CreatTeam("P1");
  TeamVO* p2 = CreatTeam("P2");
  p1->TargetTeam = p2;
  p2->TargetTeam = p1;
}

// Sets up a single player against waves. P2 gets a team but no fighter here; the wave sequence
// started near the end brings the opposition.
Sequence GameCtrl::InitialFightAdventure(std::string mapid) {
  co_await PrepareWaveFight(mapid);
  FightRunData* run = runData.get();
  TeamVO* p1 = GetTeam("P1");
  if (!run || !p1) co_return;
  FighterMain* fighter =
      AddFighter("P1", true, run->p1FighterGroup.GetCurrentPrefab("Fighter"), true, glm::vec3(0), false);
  if (!fighter) {
    Log::Error("没有可出战的人物，离开战斗");
    QuitGameSense();
    co_return;
  }
  // The player's fall ends the run: the endless run counts the waves held, the adventure's round is lost.
  auto earlier = std::move(fighter->deathAction);
  // The handler that was there before is kept and runs first, so that setting this one does not
  // cut it off. The endless ending receives the fallen fighter's own team, P1, which DoEndEndless
  // turns into result 0 on the settle screen.
  fighter->deathAction = [this, earlier](FighterMain* dead) {
    if (earlier) earlier(dead);
    if (GameMode::IsEndlessMode()) DoEndEndless(dead ? dead->team.get() : nullptr);
    if (GameMode::IsAdventureMode()) DoEndAdventure(false, {});
  };
  // The inherited state goes on before OnCreatInitialFighter, so in adventure mode the run's
  // carried attributes have the last word on whatever both of them set.
  run->InheritFighterState("P1");
  OnCreatInitialFighter(fighter, nullptr);
  Log::Info("人物初始化完成！");
  co_await WaitSeconds{0.001f};
  if (FighterUICtrler* hud = FighterUICtrler::I()) {
    hud->InitFighter("P1", fighter);
    hud->Initialize();
  }
  if (CameraCtrl* camera = CameraCtrl::I()) camera->InitialCamera(&fighter->object(), &fighter->object(), nullptr);
  if (GlobalData* hub = GlobalData::I()) hub->config->SetFightFps();
  // The fighter comes in, and the first wave after him, once the loading screen has gone.
  const Ref<FighterMain> player(fighter);
  co_await WaitLoadingCover(true);
  if (!player) co_return;
  player->DoAppearAction(false);
  // The wave sequence is started on the wave controller itself, not on this one. If the scene has
  // none, the error is logged and the fight still opens, without waves.
  if (WaveCtrl* waves = waveCtrl.get()) {
    if (GameMode::IsEndlessMode()) waves->StartSequence(waves->EndLessNarutoWave());
    if (GameMode::IsAdventureMode()) waves->StartSequence(waves->AdventureWave());
  } else {
    Log::Error("战斗场景没有波数控制");
  }
  EnableAllTeamCtrl(true);
  run->isRenderTime = true;
  run->SetRunState(FightRunData::kFighting, "战斗开始！");
}

// Sets up a relay of up to three members from the P1 line-up against waves. Places beyond the
// third are ignored, and a shorter line-up leaves the later Refs empty, which the loops below
// skip.
Sequence GameCtrl::InitialFightAdventureRelayTeam(std::string mapid) {
  co_await PrepareWaveFight(mapid);
  FightRunData* run = runData.get();
  TeamVO* p1 = GetTeam("P1");
  if (!run || !p1) co_return;
  // Added back to front, so that the first place ends as the side's leader.
  std::vector<Ref<Object>>& lineUp = run->p1FighterGroup.GetList("Fighter");
  Ref<FighterMain> members[3];
  // With two in the line-up, place 2 finds no role and stays empty, then place 1 is added and
  // place 0 comes last.
  for (int place = 2; place >= 0; --place) {
    Object* role = place < static_cast<int>(lineUp.size()) ? lineUp[static_cast<size_t>(place)].get() : nullptr;
    if (role) members[place] = AddFighter("P1", true, role, true, glm::vec3(0), false);
  }
  // Only the first place is required, because the HUD, the camera and the opening control all hang
  // on it.
  if (!members[0]) {
    Log::Error("没有可出战的人物，离开战斗");
    QuitGameSense();
    co_return;
  }
  co_await WaitLoadingCover(true);
  if (!members[0]) co_return;
  // The three come in side by side, once the loading screen has gone; the two behind step back out before the
  // fight starts.
  members[0]->DoAppearAction(false);
  // Indexed by place: member 1 moves in at depth -2 and member 2 at depth 2, on either side of the
  // first. Entry 0 is not read.
  const float depth[3] = {0, -2, 2};
  for (int place = 1; place < 3; ++place)
    if (FighterMain* member = members[place].get()) {
      member->MoveOnce(-2, 0, depth[place], true);
      member->DoAppearAction(false);
    }
  // Only the last member's fall reaches this: the boss is then named the winner.
  for (auto& member : members) {
    if (!member) continue;
    auto earlier = std::move(member->deathAction);
    // P2's team is looked up when the fall happens, not now. As in the single set-up, the earlier
    // handler runs first.
    member->deathAction = [this, earlier](FighterMain* dead) {
      if (earlier) earlier(dead);
      DoEndEndless(GetTeam("P2"));
    };
  }
  // This has to come before the relay is read from the team on the next line. The members then
  // join it in line-up order, so place 0 is the first one.
  p1->EnableRelayFighter();
  RelayFighterVO* relay = p1->relayFighter.get();
  for (auto& member : members)
    if (member) relay->AddFighter(member.get());
  OnCreatInitialFighter(members[0].get(), nullptr);
  Log::Info("人物初始化完成！");
  co_await WaitSeconds{0.001f};
  if (!members[0]) co_return;
  if (FighterUICtrler* hud = FighterUICtrler::I()) {
    hud->InitFighter("P1", members[0].get());
    // Face 0 belongs to the first place. OnRelayed later moves the marker to the index of the
    // member who takes over.
    if (FighterUIGroup* group = hud->GetUIGroup("P1"))
      if (FightShowFaceGroup* faces = group->GetFightFaceGroup()) faces->SetCurrentIndex(0, false, true, 0);
    hud->Initialize();
  }
  if (CameraCtrl* camera = CameraCtrl::I())
    camera->InitialCamera(&members[0]->object(), &members[0]->object(), nullptr);
  if (GlobalData* hub = GlobalData::I()) hub->config->SetFightFps();
  // Waits until all members still present have finished their entrance, for at most five seconds,
  // then goes on either way. Capturing members by reference is sound because the array lives in
  // this sequence, which stays suspended until the wait returns.
  co_await WaitForCondition(
      [&members] {
        for (auto& member : members)
          if (member && !member->IsIdle()) return false;
        return true;
      },
      5);
  if (!members[0]) co_return;
  co_await members[0]->WaitFighterForSecond(1);
  for (int place = 1; place < 3; ++place)
    if (FighterMain* member = members[place].get()) member->DoLeaveAction();
  if (!members[0]) co_return;
  co_await members[0]->WaitFighterForSecond(0.5f);
  // The relay is read from the team again, as time has passed since the local pointer was taken.
  if (!members[0] || !p1->relayFighter) co_return;
  EnableAllTeamCtrl(true);
  // Comes after the switch for all teams, so that the relay has the last word on which member is
  // under control.
  p1->relayFighter->JustEnableControl(members[0].get());
  run->isRenderTime = true;
  run->SetRunState(FightRunData::kFighting, "战斗开始！");
  if (WaveCtrl* waves = waveCtrl.get()) {
    waves->StartSequence(waves->RelayTeamWave());
  } else {
    Log::Error("战斗场景没有波数控制");
  }
}

// Fills both sides for the first set-up, for each next round and for a training reload. Offline it
// adds both fighters itself; in a network match it waits for the bodies the room provides, in two
// stages.
Sequence GameCtrl::RenderCreatDuelFighter() {
  FightRunData* run = runData.get();
  if (!run) co_return;
  if (!GameMode::IsNetworkMode()) {
    AddFighter("P1", true, run->p1FighterGroup.GetCurrentPrefab("Fighter"), true, glm::vec3(0), false);
    // P2 is added as a player's fighter against a person and in training; in the other offline
    // modes the flag is false.
    const bool p2Player = GameMode::IsVsPeople() || run->currentMode.IsTraining();
    AddFighter("P2", true, run->p2FighterGroup.GetCurrentPrefab("Fighter"), p2Player, glm::vec3(0), false);
  } else {
    NetworkData* room = NetworkData::I();
    // Only a fighting player asks for a body; a spectator watches both.
    PlayerMain* own = LocalPlayer();
    const bool fighting = own && NetworkData::IsFighter(own->teamID);
    if (fighting) own->CmdRequestFighter();
    Ref<PlayerMain> p1 = room ? room->GetPlayMain("P1") : nullptr;
    Ref<PlayerMain> p2 = room ? room->GetPlayMain("P2") : nullptr;
    // An absent player counts as missing too. The flag picks the stage: false asks for the network
    // object, true for the fighter set up on it.
    auto missing = [](const Ref<PlayerMain>& p, bool fighter) {
      return !p || !(fighter ? static_cast<bool>(p->fighterMain) : static_cast<bool>(p->NetworkfighterObject));
    };
    // A device that lost the room would wait for ever: it stops and the room's own leaving takes over.
    auto gone = [] { return !PlayerMain::IsConnected(net::NetworkManager::Active()); };
    // Both network objects must be there before this device asks for its fighter to be set up
    // below. Each stage looks again every half second.
    while ((missing(p1, false) || missing(p2, false)) && !gone()) {
      Log::Info("等待fighterObject加载中...\n1p:{} 2p:{}", missing(p1, false) ? "True" : "False",
                missing(p2, false) ? "True" : "False");
      co_await WaitSeconds{0.5f};
    }
    // The local player is looked up afresh after the waits. A spectator skips the request but
    // still waits below for both fighters.
    if (PlayerMain* local = LocalPlayer(); local && fighting && !gone()) local->CmdInitFighter();
    while ((missing(p1, true) || missing(p2, true)) && !gone()) {
      Log::Info("等待人物初始化中...\n1p:{} 2p:{}", missing(p1, true) ? "True" : "False",
                missing(p2, true) ? "True" : "False");
      co_await WaitSeconds{0.5f};
    }
  }
  Log::Info("人物初始化完成！");
  co_await WaitSeconds{0.001f};
  // State can be carried over only once the fighters exist, so this comes last, after both
  // branches.
  if (runData) runData->InheritAllFighterState();
}

// Applies what a run carries between fights. Either fighter may be null: the wave set-ups pass no
// opponent. Outside the adventure and the tower it does nothing.
void GameCtrl::OnCreatInitialFighter(FighterMain* fighter1, FighterMain* fighter2) {
  // The adventure's fighter starts from the run's carried attributes, then its worn pieces act.
  if (GameMode::IsAdventureMode() && fighter1)
    if (AdventureData* run = AdventureData::Current()) {
      run->fighterAttribute.SetFighter(*fighter1);
      run->OnStartRound(fighter1);
    }
  // The tower's player starts from the run's carried attributes; its opponent carries the tower's blessings
  // and plays at the tower's difficulty.
  if (GameMode::IsTrialMode())
    if (TrialTowerData* tower = TrialTowerData::Current()) {
      if (fighter1) tower->fighterAttribute.SetFighter(*fighter1);
      if (fighter2) {
        tower->OnStartRound(fighter2);
        if (FighterControl* control = fighter2->GetFighterControl()) control->SetAILevel(tower->OpponentAILevel());
      }
    }
}

void GameCtrl::SetDuelUICtrler() {
  FighterUICtrler* hud = FighterUICtrler::I();
  if (!hud) return;
  for (const char* name : {"P1", "P2"})
    if (TeamVO* side = GetTeam(name)) hud->InitFighter(name, side->Leader());
  hud->Initialize();
}

// Rebuilds the fight with the same teams. It calls Initial where EnterNextRound calls NextRound,
// so a reload does not count as a round.
Sequence GameCtrl::ReloadDuelSense() {
  co_await InitialGameState();
  co_await CreatMapMain({});
  FightRunData* run = runData.get();
  if (!run) co_return;
  run->Initial();
  co_await WaitSeconds{0.5f};
  co_await RenderCreatDuelFighter();
  co_await BringInLeaders(true);
}

void GameCtrl::StartReloadDuel() {
  // A reload asked for during another is dropped; two at once would tear down each other's
  // GameState.
  if (reload_.running()) return;
  reload_ = StartSequence(ReloadDuelSense());
}

// ---- Round start ----

void GameCtrl::DoStartRound() {
  // Training goes straight to fighting, without the countdown, the wait for other players or the
  // OnStartRound notices.
  FightRunData* run = runData.get();
  if (!run) return;
  if (run->currentMode.IsTraining()) {
    run->isRenderTime = true;
    EnableAllTeamLeaderCtrl(true);
    run->SetRunState(FightRunData::kFighting, "训练模式");
    return;
  }
  StartSequence(RenderStartRound());
}

Sequence GameCtrl::RenderStartRound() {
  if (GameMode::IsNetworkMode()) {
    // The own state is reported before the wait, because the check below asks for "startRound"
    // from all players, this one included.
    if (PlayerMain* local = LocalPlayer()) local->CmdSetState("startRound");
    co_await WaitAllPlayerStart();
  }
  // The entrance begun in BringInLeaders may still be playing; the round is not announced until
  // the leaders stand.
  co_await WaitFighterIdle();
  FightRunData* run = runData.get();
  if (!run) co_return;
  run->SetRunState(FightRunData::kReady, "战斗准备");
  // The announcement takes -1 for the final round, when both sides are on their last fighter.
  if (run->IsLastRound())
    Log::Info("最终回合");
  else
    Log::Info("第{}回合", run->round);
  if (BroadCastCtrler* cast = BroadCast()) cast->DoStartBlock(run->IsLastRound() ? -1 : run->round);
  // Control stays off while the announcement runs and is given to both leaders together
  // afterwards.
  co_await WaitSeconds{kCountdown};
  EnableAllTeamLeaderCtrl(true);
  run->isRenderTime = true;
  run->SetRunState(FightRunData::kFighting, "战斗开始！");
  OnStartRound();
}

// Gives up after more than 7.5 seconds, and the round then starts without the late players. With
// frames of 0.5 s, the 15th brings exactly 7.5, which is not enough; the 16th makes 8.0 and ends
// the wait. Without a room it returns at once.
Sequence GameCtrl::WaitAllPlayerStart() {
  float elapsed = 0;
  while (true) {
    NetworkData* room = NetworkData::I();
    if (!room || room->IsAllPlayerState("startRound")) co_return;
    if (elapsed > 7.5f) {
      Log::Warning("等待开始超时：有玩家仍然未准备开始");
      co_return;
    }
    co_await WaitFrame{};
    elapsed += Runtime::Get().time.deltaTime;
  }
}

// The time is tested before the condition. With a timeout of 5 and frames of 0.5 s, the condition
// is asked at 0, 0.5 and so on up to 4.5, and at 5.0 the wait ends unasked. An empty condition
// ends it at once. The caller is not told which way it ended, so it must check again whatever it
// relies on.
Sequence GameCtrl::WaitForCondition(std::function<bool()> condition, float timeout) {
  float elapsed = 0;
  while (true) {
    if (elapsed >= timeout) {
      Log::Warning("等待超时，取消等待！");
      co_return;
    }
    if (!condition || condition()) co_return;
    elapsed += Runtime::Get().time.deltaTime;
    co_await WaitFrame{};
  }
}

// A side without a leader passes the test, so an empty side cannot hold up a wait until its
// timeout.
bool GameCtrl::IsEveryLeader(const std::function<bool(const FighterMain&)>& test) {
  for (auto& side : TeamData)
    if (FighterMain* leader = side->Leader(); leader && !test(*leader)) return false;
  return true;
}

bool GameCtrl::AnyLeaderHasLabel(const char* label) {
  for (auto& side : TeamData)
    if (FighterMain* leader = side->Leader(); leader && leader->IsHasLabelAction(label)) return true;
  return false;
}

Sequence GameCtrl::WaitFighterIdle() {
  // In a network match the host starts the poses of the round's end once its own fighters stand: a device whose
  // round ended a moment later may see them posing already, which is past idle, not short of it.
  const bool network = GameMode::IsNetworkMode();
  co_await WaitForCondition(
      [this, network] {
        return IsEveryLeader([network](const FighterMain& f) {
          const int state = f.actionState();
          return state == kStateIdle || IsDownAndDead(f) ||
                 (network && (state == kStateShowPose || state == kStateAfterPose));
        });
      },
      10);
  // Standing on this device is not enough in a network match: the local player then waits for the
  // room to reach the "fightSettle" state as well.
  if (GameMode::IsNetworkMode())
    if (PlayerMain* local = LocalPlayer()) co_await local->WaitAllPlayerState("fightSettle", {}, 10);
}

// Unlike WaitFighterIdle, a fighter still in its show pose is not accepted here, since the end of
// that pose is what this waits for.
Sequence GameCtrl::WaitFighterEndShowAct() {
  co_await WaitForCondition(
      [this] {
        return IsEveryLeader([](const FighterMain& f) {
          return f.actionState() == kStateIdle || f.actionState() == kStateAfterPose || IsDownAndDead(f);
        });
      },
      10);
}

void GameCtrl::OnStartRound() {
  // Works on a copy, because a fighter's handler may add to or remove from FighterList and so
  // break a loop over the list itself. Entries whose fighter has gone are skipped, and outside
  // listeners hear of the round after the fighters.
  auto list = FighterList;
  for (auto& ref : list)
    if (BaseFighter* f = ref.get()) f->OnStartRound();
  OnStartRoundAction.Invoke();
}

void GameCtrl::OnEndRound() {
  auto list = FighterList;
  for (auto& ref : list)
    if (BaseFighter* f = ref.get()) f->OnEndRound();
  OnEndRoundAction.Invoke();
}

// ---- Round end ----

void GameCtrl::RecordEndRound() {
  GlobalData* hub = GlobalData::I();
  if (!hub || !hub->config) return;
  TeamVO* p1 = GetTeamData("P1");
  hub->config->OnEndRound(p1 ? p1->Leader() : nullptr, runData.get());
}

// A null team means that nobody won, and the round is handled as a draw.
void GameCtrl::DoEndRound(TeamVO* team) {
  if (!team) {
    DoDrawRound();
    return;
  }
  StartSequence(RenderEndRound(team));
}

void GameCtrl::DoTimeOver() {
  if (BroadCastCtrler* cast = BroadCast()) cast->CreatTimeOver();
  FighterMain* best = TeamData.empty() ? nullptr : TeamData.front()->Leader();
  // The comparison is strict, so on equal hp the earlier side stays best and the test below finds
  // the tie. P1 at 800 against P2 at 1200 makes P2 the winner; 1000 against 1000 is a draw, and so
  // is a field without leaders.
  for (auto& side : TeamData)
    if (FighterMain* leader = side->Leader(); leader && (!best || leader->hp() > best->hp())) best = leader;
  FighterMain* opponent = best ? best->GetTargetMain() : nullptr;
  if (!best || (opponent && best->hp() == opponent->hp())) {
    DoDrawRound();
  } else {
    DoEndRound(best->team.get());
  }
}

void GameCtrl::DoDrawRound() { StartSequence(RenderDrawRound()); }

// Takes the winner as a Ref because the sequence runs for several seconds, in which the team could
// go; it is tested again after the poses.
Sequence GameCtrl::RenderEndRound(Ref<TeamVO> winner) {
  EnableAllTeamCtrl(false);
  FightRunData* run = runData.get();
  // The first ending counts. The state becomes kEnd before the first wait, so a second fall or a
  // time-out in the same moment finds it set and stops here.
  if (!run || !winner || run->runState() == FightRunData::kEnd) co_return;
  run->SetRunState(FightRunData::kEnd, winner->Name + "胜利！");
  run->SetWinnerTeam(winner.get());
  run->isRenderTime = false;
  OnEndRound();
  co_await WaitEndOfFrame{};
  run->RecordAllFighterState();
  if (run->isAoyiFinality) {
    // The 100 qi go to the stored record, not to the fighter on the field, and are added after
    // RecordAllFighterState so that the recording cannot overwrite them.
    if (FighterRunGroup* group = GroupOf(run, winner->Name)) group->recordFighter.qi += 100;
    if (EffectCtrl* effects = EffectCtrl::I()) co_await effects->CreatAoyiFinality();
  }
  RecordEndRound();
  if (EffectCtrl* effects = EffectCtrl::I()) effects->CreatDefeatBackGround();
  co_await WaitSeconds{1};
  co_await WaitFighterIdle();
  co_await RenderDoSettleAction(winner->Name);
  if (!winner) co_return;
  if (BroadCastCtrler* cast = BroadCast()) cast->CreatRoundOver(winner->Leader());
  co_await WaitSeconds{2};
  // One round decides a tower layer, so neither the next round nor the normal game over follows.
  if (GameMode::IsTrialMode()) {
    DoEndTrial(winner.get());
    co_return;
  }
  // The match ends when the losing side has no one left to send; otherwise its next fighter comes
  // in the next round.
  FighterRunGroup* loser = GroupOf(run, OtherSide(winner->Name));
  if (loser && loser->IsLastFighter()) {
    DoGameOver(run->currentRoundWinnerTeam());
  } else {
    co_await EnterNextRound();
  }
}

Sequence GameCtrl::RenderDrawRound() {
  FightRunData* run = runData.get();
  if (!run || run->runState() == FightRunData::kEnd) co_return;
  run->SetRunState(FightRunData::kEnd, "平局！！");
  run->SetWinnerTeam(nullptr);
  EnableAllTeamCtrl(false);
  run->isRenderTime = false;
  run->RecordAllFighterState();
  co_await WaitFighterIdle();
  if (BroadCastCtrler* cast = BroadCast()) cast->CreatDrawGame();
  co_await WaitSeconds{2};
  // A drawn tower round is handed to P2, which DoEndTrial treats as a failure of the player.
  if (GameMode::IsTrialMode()) {
    DoEndTrial(GetTeamData("P2"));
  } else if (run->IsLastRound()) {
    DoGameOver(nullptr);
  } else if (!run->IsHasGroupLastFighter()) {
    co_await EnterNextRound();
  } else {
    // One side is on its last fighter: a drawn round is a lost one for it, so the match goes to the other side.
    DoGameOver(GetTeamData(run->p1FighterGroup.IsLastFighter() ? "P2" : "P1"));
  }
}

Sequence GameCtrl::RenderDoSettleAction(std::string winTeam) {
  // One leader with the label, on whichever side, is enough for both to take their poses. If none
  // has it, the settle poses and the wait for them are skipped.
  if (!AnyLeaderHasLabel("胜利")) co_return;
  for (auto& side : TeamData) {
    FighterMain* leader = side->Leader();
    if (!leader) continue;
    if (side->Name == winTeam) {
      leader->DoWinAction();
    } else {
      leader->DoLoseAction();
    }
  }
  co_await WaitFighterEndShowAct();
}

Sequence GameCtrl::EnterNextRound() {
  // Without a loading screen the next round is built all the same, in view.
  CreatLoadStage(true);
  SetLoadProgress(0.1f);
  co_await InitialGameState();
  SetLoadProgress(0.3f);
  co_await CreatMapMain({});
  FightRunData* run = runData.get();
  if (!run) co_return;
  SetLoadProgress(0.5f);
  // The run moves on only after CreatLoadStage has asked for the next fighters' ids, which are
  // looked up relative to the round just ended.
  run->NextRound();
  if (FighterUICtrler* hud = FighterUICtrler::I()) hud->OnRoundClosed(run->fightRoundDatas.back().winnerTeam.get());
  co_await WaitSeconds{0.5f};
  SetLoadProgress(0.7f);
  co_await RenderCreatDuelFighter();
  SetLoadProgress(1);
  co_await BringInLeaders();
}

LoadFightStage* GameCtrl::CreatLoadStage(bool nextRound) {
  FighterUICtrler* hud = FighterUICtrler::I();
  FightRunData* run = runData.get();
  if (!hud || !run) return nullptr;
  // At a round's end a team's loser brings its next member; in single matches both sides bring who they have.
  const bool team = nextRound && GameMode::IsTeamMode();
  auto id = [&](const char* side, const char* kind) {
    if (team) return run->GetNextRoundFighterID(side, kind);
    FighterRunGroup* group = GroupOf(run, side);
    return group ? group->GetCurrentFighterID(kind) : std::string();
  };
  Object* made = hud->CreatLoadFight(id("P1", "Fighter"), id("P2", "Fighter"), id("P1", "AssSkill"),
                                     id("P2", "AssSkill"), id("P1", "AssChar"), id("P2", "AssChar"));
  loadStage_ = made ? made->GetComponent<LoadFightStage>() : nullptr;
  return loadStage_.get();
}

// Does nothing while there is no stage, so the set-up steps can report progress without checking
// for one.
void GameCtrl::SetLoadProgress(float goal) {
  if (LoadFightStage* stage = loadStage_.get()) stage->barGoal = goal;
}

// The common last step of the first set-up, the next round and the reload. The carried attributes
// are applied before the HUD is set up, so that its panels start from the final values.
Sequence GameCtrl::BringInLeaders(bool isReload) {
  TeamVO* p1 = GetTeamData("P1");
  TeamVO* p2 = GetTeamData("P2");
  FighterMain* l1 = p1 ? p1->Leader() : nullptr;
  FighterMain* l2 = p2 ? p2->Leader() : nullptr;
  OnCreatInitialFighter(l1, l2);
  SetDuelUICtrler();
  if (CameraCtrl* camera = CameraCtrl::I())
    camera->InitialTarget(l1 ? &l1->object() : nullptr, l2 ? &l2->object() : nullptr);
  // A rebuilt training fight takes the tool's switches again: the new dummy's control and the camera's focus.
  if (isReload && runData && runData->currentMode.IsTraining())
    if (TrainToolUI* tool = TrainToolUI::I()) tool->Render();
  if (GlobalData* hub = GlobalData::I()) hub->config->SetFightFps();
  // The sides' screen comes once the scene switch's loading screen has gone (it still covers the field while the
  // wipe leaves), and gives the players a moment to read who meets whom.
  co_await WaitLoadingCover(false);
  if (LoadFightStage* stage = loadStage_.get()) co_await stage->EndStage();
  if (l1) l1->DoAppearAction(false);
  if (l2) l2->DoAppearAction(false);
  co_await WaitSeconds{1};
  DoStartRound();
}

// The loading screen counts as cover in both cases, the wipe only when untilWiped is set. If
// nothing covers the field at the call, it returns without a pause; otherwise 0.25 or 0.5 seconds
// follow the uncovering.
Sequence GameCtrl::WaitLoadingCover(bool untilWiped) {
  auto covered = [untilWiped] {
    UIUtilsCtrler* ui = UIUtilsCtrler::I();
    if (ui && ui->loading.get()) return true;
    AN_Transition* transition = untilWiped ? AN_Transition::I() : nullptr;
    return transition && transition->IsWiping();
  };
  if (!covered()) co_return;
  co_await WaitWhile{covered};
  co_await WaitSeconds{untilWiped ? 0.25f : 0.5f};
}

// ---- Endings ----

void GameCtrl::DoGameOver(TeamVO* team) {
  FightRunData* run = runData.get();
  if (!run) return;
  if (team) {
    Log::Info("游戏结束，{}获得本局胜利！！！", team->Name);
    FighterRunGroup* group = GroupOf(run, team->Name);
    // The win is perfect when the winning side is still on its first fighter, index 0. One fallen
    // member brings the index to 1 and the flag to false.
    run->isPerfact = group && group->currentFighterIndex == 0;
    run->finalWinnerTeam = team;
  } else {
    Log::Info("游戏结束，平局");
    run->isPerfact = false;
  }
  if (FighterUICtrler* hud = FighterUICtrler::I()) hud->CreatFightSettle(team ? team->Name : "", run->isPerfact);
  if (GlobalData* hub = GlobalData::I(); hub && hub->config) {
    TeamVO* p1 = GetTeamData("P1");
    hub->config->OnFightGameOver(p1 ? p1->Leader() : nullptr, run);
  }
  if (onGameOver) onGameOver();
}

void GameCtrl::QuitGameSense() {
  if (GameMode::IsNetworkMode()) {
    // Every device goes back to the room together, where the players can ready up for the next match.
    auto* room = dynamic_cast<CustomNetworkRoomManager*>(net::NetworkManager::Active());
    if (!room || !PlayerMain::IsConnected(room)) {
      Log::Warning("当前已断开连接");
      return;
    }
    // The room moves all players, so no scene is loaded on this device alone. Without a connection
    // the call ends above with just a warning.
    room->ServerReturnToRoomScene();
    return;
  }
  // The select screen of the same mode (the main menu stands in while there is none).
  MainGame::LoadSelect(GameMode::GetMode());
}

void GameCtrl::DoEndTrial(TeamVO* team) {
  if (!team || (team->Name != "P1" && team->Name != "P2")) return;
  Log::Info("试炼之塔本层结束：{}", team->Name);
  TrialTowerData* tower = TrialTowerData::Current();
  const bool won = team->Name == "P1";
  // Shown before the tower changes below, so that the screen names the layer that was fought and
  // not the next one.
  if (FighterUICtrler* hud = FighterUICtrler::I()) hud->CreatFightTrialSettle(won ? 0 : 1, tower ? tower->layer() : 1);
  if (!tower) return;
  if (!won) {
    tower->Fail();
    return;
  }
  TeamVO* player = GetTeam("P1");
  tower->OnEndRound(player ? player->Leader() : nullptr);
  if (const FightRunData* run = runData.get(); run && run->isAoyiFinality) {
    // The bonus goes onto the attributes carried upwards, on top of what OnEndRound left there and
    // before the next layer begins: 100 qi and 2000 hp.
    tower->fighterAttribute.SetQi(tower->fighterAttribute.qi() + 100);
    tower->fighterAttribute.SetHp(tower->fighterAttribute.hp() + 2000);
  }
  tower->EnterNextRound();
}

int GameCtrl::WavesReached() const {
  const WaveCtrl* waves = waveCtrl.get();
  if (!waves) return 0;
  // A run won with its last wave has stepped past it: that wave still counts once, not twice.
  const int last = static_cast<int>(waves->waves.size()) - 1;
  // With five waves and an index of 5 after the win, the index is held at 4 and, with no repeats,
  // the result is 5. A repeat time of -3 or 3 at index 4 gives 4 + 3 + 1 = 8. An empty wave list
  // leaves the index as it is.
  const int index = last >= 0 ? std::min(waves->currentWaveIndex, last) : waves->currentWaveIndex;
  return index + std::abs(waves->currentRepeatTime) + 1;
}

// Ends both the endless run and the boss relay. The kEnd test lets just the first call through, so
// later falls cannot save or show a second result.
void GameCtrl::DoEndEndless(TeamVO* team) {
  FightRunData* run = runData.get();
  if (!run || run->runState() == FightRunData::kEnd) return;
  run->SetRunState(FightRunData::kEnd, "波数模式结束");
  run->SetWinnerTeam(team);
  run->isRenderTime = false;
  OnEndRound();
  RecordEndRound();
  const int reached = WavesReached();
  EnableAllTeamCtrl(false);
  // Only the endless run keeps a best; the boss team relay has none.
  GlobalData* hub = GlobalData::I();
  // Only a better result is written: with a best of 12, reaching 12 changes nothing, while 13 is
  // stored and saved at once.
  if (GameMode::IsEndlessMode() && hub && hub->config && hub->config->NarutoAdvWaveMax < reached) {
    hub->config->NarutoAdvWaveMax = reached;
    hub->SaveConfig();
  }
  const std::string side = team ? team->Name : "";
  // The screen takes 0 for P1 and 1 for P2. With no team there is no settle screen, but onGameOver
  // is still called.
  if (FighterUICtrler* hud = FighterUICtrler::I(); hud && (side == "P1" || side == "P2"))
    hud->CreatFightWaveSettle(side == "P1" ? 0 : 1, reached);
  if (onGameOver) onGameOver();
}

void GameCtrl::DoEndAdventure(bool isWin, std::vector<std::shared_ptr<Item>> rewards) {
  FightRunData* run = runData.get();
  if (!run || run->runState() == FightRunData::kEnd) return;
  // From here on grants reach the bag: the rest's experience, and then the round's rewards themselves.
  WaveCtrl::StopTakingRewards();
  run->SetRunState(FightRunData::kEnd, "波数结束");
  run->isRenderTime = false;
  OnEndRound();
  RecordEndRound();
  EnableAllTeamCtrl(false);
  AdventureData* adventure = AdventureData::Current();
  TeamVO* p1 = GetTeamData("P1");
  FighterMain* leader = p1 ? p1->Leader() : nullptr;
  FighterUICtrler* hud = FighterUICtrler::I();
  if (!adventure) return;
  // The result names the stage and round that were fought, also when a lost run has started afresh.
  const int stage = adventure->stage, round = adventure->round;
  if (isWin) {
    // The round's end acts on the leader before he is recorded, so whatever it changes on him is
    // carried into the next round.
    adventure->OnEndRound(leader);
    if (leader) adventure->fighterAttribute.RecordFighter(*leader, false);
    if (hud) hud->CreatFightAdvSettle(0, std::move(rewards), stage, round);
    adventure->EnterNextRound();
  } else {
    // The fresh run is saved at once, so that a restart does not bring the lost one back.
    adventure->ResetData();
    if (GlobalData* hub = GlobalData::I()) hub->SaveConfig();
    if (hud) hud->CreatFightAdvSettle(1, std::move(rewards), stage, round);
  }
  if (onGameOver) onGameOver();
}

// ---- The in-fight screens ----

void GameCtrl::OnRelayed(TeamVO* team, FighterMain* fighter, int index) {
  // Either side's panel follows its new fighter, but the row of faces is moved for P1 alone. The
  // index is the place in the line-up, counted from 0.
  if (FighterUICtrler* hud = FighterUICtrler::I(); hud && team) {
    hud->InitFighter(team->Name, fighter);
    if (FighterUIGroup* group = team->Name == "P1" ? hud->GetUIGroup("P1") : nullptr)
      if (FightShowFaceGroup* faces = group->GetFightFaceGroup()) faces->SetCurrentIndex(index, false, true, 0);
  }
  // The camera is set on the newcomer as both of its first targets, as in the wave set-ups.
  // Without a fighter it stays where it was.
  if (CameraCtrl* camera = CameraCtrl::I(); camera && fighter)
    camera->InitialCamera(&fighter->object(), &fighter->object(), nullptr);
}

}  // namespace rift
