/*
 * Runs the fighter selection screen from opening to leaving. A start sequence waits for the global
 * data, collects the selectable roles, makes one panel per side and then, on a networked device,
 * waits for the other players before putting the saved picks back. Relayed picks arrive through
 * hooks that PlayerMain calls, and these find the panels through the one cached screen instance.
 * Each panel carries an isLocked flag; once all the panels are locked, the choices are saved, the
 * prefabs are queued and the fight scene loads. The other way out is the back sequence, or the
 * timeout path in network play.
 */
#include "frontend/select/select_ctrl.h"

#include "control/net/custom_network_room_manager.h"
#include "control/net/player_main.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/media/audio_source.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/bgm_ctrler.h"
#include "foundation/config/select_fighter_config.h"
#include "foundation/global_data.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/an_transition.h"
#include "foundation/ui/ui_ray_cast.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/key_tip_ui.h"
#include "frontend/main_game.h"
#include "frontend/select/select_box_list_group.h"
#include "frontend/select/select_boxes.h"
#include "match/game_mode.h"

namespace rift {

namespace {

// Filled by the first successful SelectCtrl::I() and dropped again in OnDestroy.
Ref<SelectCtrl> g_instance;

// The catalogue's "Random" entry, then every role of the kind's list in catalogue order.
std::vector<Ref<BaseRoleData>> RolesOf(const FighterPackage* catalogue, const char* kind) {
  // Without a catalogue the result is empty, without even the random entry. A null entry in the
  // catalogue still takes a place as null data, so positions stay in step: the catalogue's entry n
  // is at n + 1 here, after the random one at 0.
  std::vector<Ref<BaseRoleData>> roles;
  if (!catalogue) return roles;
  roles.emplace_back(catalogue->randomData.get());
  for (const Ref<Object>& entry : catalogue->GetList(kind))
    roles.emplace_back(entry ? entry->GetComponent<BaseRoleData>() : nullptr);
  return roles;
}

// A mode without a case gives an empty string, never null, so the result can go straight into a
// label.
const char* ModeName(int mode) {
  switch (mode) {
    case 10:
      return "单人对战 · 双人";
    case 11:
      return "单人对战 · 电脑";
    case 12:
      return "联机单人对战";
    case 20:
      return "团队对战 · 双人";
    case 21:
      return "团队对战 · 电脑";
    case 22:
      return "联机团队对战";
    case 31:
      return "无尽模式";
    case 33:
      return "首领车轮战";
    case 40:
      return "训练场";
    default:
      return "";
  }
}

}  // namespace

void SelectCtrl::Register(Type<SelectCtrl>& type) {
  type.Field("isSingle", &SelectCtrl::isSingle)
      .Field("boxGroupObject", &SelectCtrl::boxGroupObject)
      .Field("p1UI", &SelectCtrl::p1UI)
      .Field("p2UI", &SelectCtrl::p2UI)
      .Field("rayCast", &SelectCtrl::rayCast)
      .Field("modeText", &SelectCtrl::modeText)
      .Field("keyTip", &SelectCtrl::keyTip)
      .Event("BackSelect", &SelectCtrl::BackSelect);
}
RIFT_REGISTER(SelectCtrl, Component);

// Looks the screen up lazily, so the hooks can call it at any time; it returns null when there is
// no runtime or no such object, and callers must check for that. A failed search is not
// remembered, so the next call searches again.
SelectCtrl* SelectCtrl::I() {
  if (!g_instance && Runtime::Exists()) g_instance = Runtime::Get().FindObjectOfType<SelectCtrl>();
  return g_instance.get();
}

// The hooks go in before the sequence starts, because the sequence may suspend for many frames and
// PlayerMain can call them in the meantime.
void SelectCtrl::Start() {
  InstallNetHooks();
  StartSequence(Initialize());
}

// The hooks are reset only by an instance that installed them, and the cached pointer only if it
// is this instance, so a screen that never started leaves the current one's state alone.
void SelectCtrl::OnDestroy() {
  if (hooksInstalled_) PlayerMain::SelectScreen() = {};
  if (g_instance.get() == this) g_instance.reset();
}

// The relayed picks of a LAN match reach the panels through the networked players, which know them only by
// these.
void SelectCtrl::InstallNetHooks() {
  // This is a reference to PlayerMain's own hook table, so the assignments below take effect at
  // once. The lambdas capture nothing and ask for the current screen or use the panel handed to
  // them.
  SelectScreenHooks& hooks = PlayerMain::SelectScreen();
  hooks.link = [](PlayerMain& player, const std::string& side) -> Component* {
    SelectCtrl* ctrl = SelectCtrl::I();
    if (!ctrl) return nullptr;
    // A player drives one panel at most: changing from P1 to P2 first clears the link on P1's
    // panel, then sets the one on P2's. Without this both panels would point at the same player.
    for (const Ref<SelectBoxListGroup>& group : ctrl->selectGroups)
      if (group && group->playerMain.get() == &player && group->id != side) group->playerMain.reset();
    SelectBoxListGroup* group = ctrl->GetBoxGroup(side);
    if (group) group->playerMain = &player;
    return group;
  };
  // Resolves the slot, the grid box and the catalogue before changing anything, so a pick that
  // cannot be resolved leaves the panel as it was.
  hooks.pick = [](Component& panel, const std::string& type, const std::string& id, int slot) {
    auto* group = dynamic_cast<SelectBoxListGroup*>(&panel);
    ShowBoxList* list = group ? group->GetShowBoxList(type) : nullptr;
    ShowBoxCtrler* box = list ? list->GetBox(slot) : nullptr;
    SelectBoxList* grid = group ? group->GetSelectBoxList(type) : nullptr;
    SelectBoxCtrler* choice = grid ? grid->GetBoxByID(id) : nullptr;
    FighterPackage* pack = FighterPackage::I();
    if (!box || !choice || !pack) return;  // a slot the side lacks, or a role its grid does not list
    if (type == "Fighter") choice->RenderFighterShowing();
    box->SetData(pack->GetRoleData(type, id));
  };
  hooks.clear = [](Component& panel, const std::string& type, int slot) {
    auto* group = dynamic_cast<SelectBoxListGroup*>(&panel);
    ShowBoxList* list = group ? group->GetShowBoxList(type) : nullptr;
    if (ShowBoxCtrler* box = list ? list->GetBox(slot) : nullptr) box->LocClearData();
  };
  // LockSelect runs first and the flag is then set to the value received, so with finished false
  // the side ends up not locked and LoadFight returns without starting.
  hooks.finish = [](Component& panel, bool finished) {
    auto* group = dynamic_cast<SelectBoxListGroup*>(&panel);
    SelectCtrl* ctrl = SelectCtrl::I();
    if (!group || !ctrl) return;
    group->LockSelect();
    group->isLocked = finished;
    ctrl->LoadFight();
  };
  hooksInstalled_ = true;
}

void SelectCtrl::Update() {
  // Escape does what the back button does, while there is one and nothing else is on its way.
  if (!isStarted_ || GameMode::IsNetworkMode() || isLoadingFight() || back_.running()) return;
  if (Input::Exists() && Input::Get().GetKeyDown(KeyCode::Escape)) BackSelect();
}

// Order matters here: the role lists are filled and isSingle is settled before the panels are
// made, and the network wait starts only when the panels it will look up exist.
Sequence SelectCtrl::Initialize() {
  co_await WaitUntil{[] { return GlobalData::I() && GlobalData::I()->isLoaded(); }};
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->FinishLoad();
  if (auto* scaler = GetComponent<CanvasScaler>()) GlobalData::SetMatchValueBasedOnRatio(scaler->matchWidthOrHeight);
  GlobalData* hub = GlobalData::I();
  // The hub's list is emptied before the unload, so it no longer holds its entries when unused
  // resources are looked for.
  hub->loadedObjects.clear();
  Resources::UnloadUnused();
  InitialData();
  // The mode decides this, whatever value the registered field had. With no P2 panel in
  // selectGroups, LoadFight waits for P1 alone.
  isSingle = GameMode::IsEndlessMode() || GameMode::IsBossTeamRelayMode();
  CreatBoxGroup("P1");
  if (!isSingle) CreatBoxGroup("P2");
  if (!GameMode::IsNetworkMode()) CreatBackButton();
  if (auto* music = GetComponent<BGMCtrler>()) BgmCtrler = music->source();
  if (AudioSource* source = BgmCtrler.get()) source->volume = hub->config->MusicValue();
  if (Text* label = modeText.get()) label->text = ModeName(GameMode::GetMode());
  // The computer's side is named so in the matches against it.
  for (const Ref<Object>& badge : p2UI)
    if (Text* caption = badge ? badge->GetComponentInChildren<Text>(true) : nullptr)
      caption->text = GameMode::IsVsCPU() ? "电脑" : "2P";
  for (const Ref<Object>& item : p2UI)
    if (item) item->SetActive(!isSingle);
  // The side names and the mode stay over the panels' pictures.
  for (const std::vector<Ref<Object>>* list : {&p1UI, &p2UI})
    for (const Ref<Object>& item : *list)
      if (item) item->SetAsLastSibling();
  if (Text* label = modeText.get(); label && label->object().parent()) label->object().parent()->SetAsLastSibling();
  // Comes after the other reordering calls, so this layer ends up behind none of those moved
  // before it in the sibling order.
  if (UIRayCast* layer = rayCast.get()) layer->object().SetAsLastSibling();
  // Lets Update react to Escape, which it ignores while the screen is still being built.
  isStarted_ = true;
  StartSequence(OnNetworkPlayerLoaded());
}

void SelectCtrl::InitialData() {
  const FighterPackage* catalogue = FighterPackage::I();
  SelectFighterData = RolesOf(catalogue, "Fighter");
  SelectAssSkillData = RolesOf(catalogue, "AssSkill");
  SelectAssCharData = RolesOf(catalogue, "AssChar");
}

SelectBoxListGroup* SelectCtrl::GetBoxGroup(const std::string& side) const {
  for (const Ref<SelectBoxListGroup>& group : selectGroups)
    if (group && group->id == side) return group.get();
  return nullptr;
}

// Returns null when the prefab or its group component is absent. The panel joins selectGroups only
// after Initial, so GetBoxGroup cannot find it while it is still being set up.
SelectBoxListGroup* SelectCtrl::CreatBoxGroup(const std::string& side) {
  if (!boxGroupObject || !boxGroupObject->root) {
    Log::Error("{}: 没有选人面板的预制件", object().name());
    return nullptr;
  }
  Object* made = Runtime::Get().Instantiate(*boxGroupObject->root, &object());
  made->SetName(side + "_" + boxGroupObject->root->name());
  auto* group = made->GetComponent<SelectBoxListGroup>();
  if (!group) return nullptr;
  group->Initial(side);
  selectGroups.emplace_back(group);
  return group;
}

// Meant to be called each time a side's lock changes: with P1 locked and P2 not, it returns and
// the later call starts the fight. The empty check is needed because the loop would otherwise pass
// with no panels at all. The running check keeps a repeated call from starting a second load.
void SelectCtrl::LoadFight() {
  if (loadFightCoroutine.running() || selectGroups.empty()) return;
  for (const Ref<SelectBoxListGroup>& group : selectGroups)
    if (!group || !group->isLocked) return;
  loadFightCoroutine = StartSequence(RenderLoadFight());
}

// Actions run when OnNetworkMode finishes its work; one added after that is stored but not called
// from here.
void SelectCtrl::AddNetPlayerLoadedAction(std::function<void()> action) {
  if (action) OnNetPlayerLoaded.push_back(std::move(action));
}

// The order of the tests decides where the picks go: training comes first, and the network test
// comes before the plain mode numbers, so 10, 11, 20 and 21 are reached only by matches on one
// device.
void SelectCtrl::SaveFighterConfig() {
  GlobalData* hub = GlobalData::I();
  if (!hub) return;
  const int mode = GameMode::GetMode();
  if (GameMode::IsTraining(mode)) {
    Log::Info("保存训练");
    hub->SaveFighterInTrainConfig();
  } else if (GameMode::IsNetworkMode()) {
    // Only the side of this device's own player is this device's choice; a spectator keeps none.
    NetworkData* room = NetworkData::I();
    PlayerMain* local = room ? room->GetLocalPlayer() : nullptr;
    const std::string side = local ? local->teamID : "";
    const bool team = GameMode::IsTeamMode();
    Log::Info("{}", team ? "保存联机多人" : "保存联机单人");
    if (!NetworkData::IsFighter(side)) return;
    if (team)
      hub->SaveFighterInLANTeamConfig(side);
    else
      hub->SaveFighterInLANSingleConfig(side);
  } else if (GameMode::IsEndlessMode()) {
    Log::Info("保存无尽");
    hub->SaveFighterInEndlessConfig();
  } else if (mode == 10 || mode == 11) {
    Log::Info("保存单人");
    hub->SaveFighterInSingleConfig();
  } else if (GameMode::IsBossTeamRelayMode()) {
    // The relay has only the first side: the second side's saved team stays as the team matches left it.
    Log::Info("保存多人");
    hub->config->p1TeamFighterConfig = hub->p1SelectFighter.Clone();
    hub->SaveConfig();
  } else if (mode == 20 || mode == 21) {
    Log::Info("保存多人");
    hub->SaveFighterInTeamConfig();
  } else {
    Log::Info("模式未拥有可保存配置");
  }
}

void SelectCtrl::AddLoadPrefabs() {
  GlobalData* hub = GlobalData::I();
  if (!hub) return;
  hub->AddLoadPrefabsByFighterConfig("P1");
  hub->AddLoadPrefabsByFighterConfig("P2");
}

// Saving comes first, then the hub's step from selection to fight, then the queueing of prefabs.
// The scene is loaded two seconds later: 1.5 before the black bars start and 0.5 while they close,
// so the second wait must match the fade's length.
Sequence SelectCtrl::RenderLoadFight() {
  SaveFighterConfig();
  if (GlobalData* hub = GlobalData::I()) hub->LoadConfigSelectToFight();
  AddLoadPrefabs();
  co_await WaitSeconds{1.5f};
  if (AN_Transition* transition = AN_Transition::I()) transition->FadeInBlackBar(0.5f, true);
  co_await WaitSeconds{0.5f};
  const int mode = GameMode::GetMode();
  if (GameMode::IsChallengeMode())
    MainGame::LoadFightChallenge(mode);
  else
    MainGame::LoadFightAgainst(mode);
}

// Both the button and Escape end here, so this check is what stops a double press, or a press
// after the fight has begun loading, from starting a second scene change.
void SelectCtrl::BackSelect() {
  if (back_.running() || loadFightCoroutine.running()) return;
  back_ = StartSequence(RenderBack());
}

Sequence SelectCtrl::RenderBack() {
  if (AN_Transition* transition = AN_Transition::I()) transition->FadeInWhite(0.75f, true);
  // As long as the fade above, so the scene changes once the screen is white; change the two
  // together.
  co_await WaitSeconds{0.75f};
  if (GameMode::IsEndlessMode())
    MainGame::LoadEndless();
  else
    MainGame::LoadMenu();
}

void SelectCtrl::CreatBackButton() {
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  if (!ui) return;
  Object* back = ui->CreatBack(&object(), [this] { BackSelect(); });
  if (!back) return;
  if (auto* rect = back->GetComponent<RectTransform>()) {
    // The place the screen is laid out for, (150, 450) from the left middle of a 1080-high screen, kept at the
    // top on the taller screens.
    rect->anchorMin = rect->anchorMax = {0, 1};
    // Half of 1080 is 540, so 450 above the middle is 90 below the top edge. Anchored to the top,
    // the button keeps those 90 units on a taller screen, where an offset from the middle would
    // leave it lower.
    rect->anchoredPosition = {150, 450 - 540};
  }
  // Escape does the same, and the button says so.
  if (keyTip && keyTip->root) {
    Object* hint = Runtime::Get().Instantiate(*keyTip->root, back);
    if (auto* rect = hint->GetComponent<RectTransform>()) {
      rect->anchorMin = rect->anchorMax = {0, 0.5f};
      rect->anchoredPosition = {52, 0};
    }
    hint->localScale = {0.8f, 0.8f, 1};
    if (auto* tip = hint->GetComponent<KeyTipUI>()) {
      tip->SetKey(KeyCode::Escape);
      // The keycap carries the key's short name, as printed on keyboards.
      if (Text* label = tip->keyText.get()) label->text = "Esc";
    }
    // Moves the caption right to make room for the keycap; without a key hint it stays where it
    // was.
    if (Object* label = back->Find("Label"))
      if (auto* rect = label->GetComponent<RectTransform>()) rect->anchoredPosition.x += 34;
  }
}

const std::vector<Ref<Object>>* SelectCtrl::GetUIList(const std::string& side) const {
  if (side == "P1") return &p1UI;
  if (side == "P2") return &p2UI;
  return nullptr;
}

// Polls until the room reports all players loaded, then starts the second wait, on the players'
// state, before the saved picks are sent. Failing the first wait, or having no local player, ends
// in NetTimeOut.
Sequence SelectCtrl::OnNetworkPlayerLoaded() {
  // Offline every panel takes its keys at once; a dedicated server shows no screen of its own.
  if (!GameMode::IsNetworkMode() || NetworkData::IsServer()) co_return;
  float elapsed = 0;
  while (true) {
    NetworkData* room = NetworkData::I();
    if (room && room->IsAllNetworkPlayerLoaded()) break;
    // A device that lost its room waits for nobody.
    if (elapsed >= 10 || !PlayerMain::IsConnected(net::NetworkManager::Active())) {
      NetTimeOut();
      co_return;
    }
    Log::Info("等待玩家进入游戏...({})", room ? room->players.size() : 0);
    co_await WaitSeconds{0.2f};
    elapsed += 0.2f;
  }
  // The room needs no check here, since the loop is left by break only when it exists.
  Ref<PlayerMain> local = NetworkData::I()->GetLocalPlayer();
  if (!local) {
    NetTimeOut();
    co_return;
  }
  local->OnNetworkPlayerLoaded();
  co_await local->WaitAllPlayerState("initSelect", {}, 10);
  Log::Info("所有玩家已加入游戏！");
  OnNetworkMode();
}

void SelectCtrl::OnNetworkMode() {
  NetworkData* room = NetworkData::I();
  PlayerMain* local = room ? room->GetLocalPlayer() : nullptr;
  SelectBoxListGroup* group = local ? GetBoxGroup(local->teamID) : nullptr;
  GlobalData* hub = GlobalData::I();
  if (local && !NetworkData::IsFighter(local->teamID)) {
    // A spectator watches both sides choose.
    if (Text* label = modeText.get()) label->text = std::string(ModeName(GameMode::GetMode())) + " · 观战";
  }
  if (group && hub && hub->config) {
    // The ids pointer below points into this local copy, which therefore has to live until the
    // loops are done.
    SelectFighterConfig saved =
        GameMode::IsTeamMode() ? hub->config->LANTeamFighterConfig : hub->config->LANSingleFighterConfig;
    for (const Ref<ShowBoxList>& list : group->showLists) {
      if (!list) continue;
      const std::vector<std::string>* ids = saved.GetListByType(list->type);
      if (!ids) continue;
      for (size_t i = 0; i < ids->size(); ++i) {
        const std::string& id = (*ids)[i];
        if (id.empty()) {
          // The index still advances past an empty id, so later picks keep their own slots: "A",
          // "", "C" fill slots 0 and 2.
          Log::Warning("未获取到联机选人配置");
          continue;
        }
        local->SelectFighter(list->type, id, static_cast<int>(i));
        // A kind with a single slot has no order to show, so its box gets no number.
        if (list->count() < 2) continue;
        SelectBoxList* grid = group->GetSelectBoxList(list->type);
        SelectBoxCtrler* box = grid ? grid->GetBoxByID(id) : nullptr;
        if (box)
          box->SetNumber(static_cast<int>(i));
        else
          Log::Warning("获取异常元件异常：{}", id);
      }
    }
  }
  if (room) room->DestroyAllRooms();
  isAllNetPlayerLoaded_ = true;
  // Runs over a copy, so an action that adds another one cannot invalidate the iteration. The flag
  // is set beforehand, so actions already see the players as loaded.
  auto actions = OnNetPlayerLoaded;
  for (auto& action : actions) action();
}

// The host and a joined device leave differently, and the return in the host's branch keeps it
// from also running the client's steps, which stop the client before the lobby loads.
void SelectCtrl::NetTimeOut() {
  auto* room = dynamic_cast<CustomNetworkRoomManager*>(net::NetworkManager::Active());
  // The host gives up through its room, which brings it back to the room screen.
  if (room && room->isServerActive()) {
    room->QuitGame("连接超时！");
    return;
  }
  // A joined device says so and goes back to the lobby.
  Log::Warning("连接超时！");
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip("连接超时！");
  if (net::NetworkManager* manager = net::NetworkManager::Active()) manager->StopClient();
  MainGame::LoadLANLobby();
}

}  // namespace rift
