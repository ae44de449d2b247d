/*
 * Turns the presses in the menu into windows and scene switches. The two mode groups unfold one at
 * a time, and a button gets its real action only when the scenes named for it exist. The methods
 * that leave the menu go through MainGame; GoEndLess and GoTrain wipe first and send their request
 * through a delayed sequence of this component. What must outlast the menu, such as the mark that
 * the notice was already opened, is kept on the GlobalData hub.
 */
#include "frontend/main_menu.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/media/audio_source.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/an_transition.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/utils_icon_button.h"
#include "foundation/web/services_config.h"
#include "foundation/web/version_checker.h"
#include "frontend/main_game.h"
#include "frontend/menu/author_promote_ui.h"
#include "frontend/menu/fight_config_ui.h"
#include "frontend/menu/fight_menu_button.h"
#include "frontend/menu/notice_menu.h"

namespace rift {

void MainMenu::Register(Type<MainMenu>& type) {
  type.Field("mainScene", &MainMenu::mainScene)
      .Field("noticeButton", &MainMenu::noticeButton)
      .Field("AdvGrounp", &MainMenu::AdvGrounp)
      .Field("FightGroup", &MainMenu::FightGroup)
      .Field("fightConfigObj", &MainMenu::fightConfigObj)
      .Field("BgmCtrler", &MainMenu::BgmCtrler)
      .Field("signInObj", &MainMenu::signInObj)
      .Field("linksButton", &MainMenu::linksButton)
      .Field("keyHint", &MainMenu::keyHint)
      .Event("UpdateUI", &MainMenu::UpdateUI)
      .Event("CreatSignInMenu", &MainMenu::CreatSignInMenu)
      .Event("CreatExitTip", &MainMenu::CreatExitTip)
      .Event("BuildAdventureButton", &MainMenu::BuildAdventureButton)
      .Event("BuildFightButton", &MainMenu::BuildFightButton)
      .Event("CreatVSCPUObject", &MainMenu::CreatVSCPUObject)
      .Event("CreatVSPlayerObject", &MainMenu::CreatVSPlayerObject)
      .Event("CreatFightConfigObject", &MainMenu::CreatFightConfigObject)
      .Event("GoAdventure", &MainMenu::GoAdventure)
      .Event("GoTrialTower", &MainMenu::GoTrialTower)
      .Event("GoBoss", &MainMenu::GoBoss)
      .Event("GoEndLess", &MainMenu::GoEndLess)
      .Event("GoTrain", &MainMenu::GoTrain)
      .Event("GoSingleVsNetwork", &MainMenu::GoSingleVsNetwork)
      .Event("GoProductionTeam", &MainMenu::GoProductionTeam)
      .Event("Null", &MainMenu::Null)
      .Event("GetAchieve", &MainMenu::GetAchieve)
      .Event("ExitGame", &MainMenu::ExitGame);
}
RIFT_REGISTER(MainMenu, Component);

namespace {

constexpr float kWipeTime = 0.5f;

// Without a transition object the wipe is left out and the caller carries on uncovered.
void Wipe() {
  if (AN_Transition* transition = AN_Transition::I()) transition->FadeInBlackBar(kWipeTime, true);
}

void ResetState() {
  if (GlobalData* hub = GlobalData::I()) hub->ResetState();
}

}  // namespace

// One missing scene closes the mode: {"Endless", "FightChallenge"} gives false when only "Endless"
// exists. An empty list counts as open.
bool MainMenu::IsOpen(std::initializer_list<const char*> scenes) {
  for (const char* scene : scenes)
    if (!SceneManager::Exists(scene)) return false;
  return true;
}

void MainMenu::Awake() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->FinishLoad();
  if (CanvasScaler* scaler = object().GetComponent<CanvasScaler>())
    GlobalData::SetMatchValueBasedOnRatio(scaler->matchWidthOrHeight);
}

void MainMenu::Start() {
  UpdateUI();
  if (linksButton) linksButton->SetActive(AuthorPromoteUI::HasLinks(ServicesConfig::Current().links));
  GlobalData* hub = GlobalData::I();
  // An empty hint leaves the text that `keyHint` already has.
  if (std::string hint = KeysHint(); keyHint && !hint.empty()) keyHint->text = hint;
  // Runs after UpdateUI, so when both a notice and a sign-in reward are due, the notice window is
  // created first and the sign-in window after it.
  if (hub && hub->config && hub->config->signInData.IsCanGetReward()) CreatSignInMenu();
}

std::string MainMenu::KeysHint() {
  GlobalData* hub = GlobalData::I();
  // Index 4 is the highest one read below, so at least five keys are needed; with four or fewer
  // the hint is empty.
  if (!hub || !hub->config || hub->config->p1Keys().size() <= 4) return {};
  const auto& keys = hub->config->p1Keys();
  // The stored order is not the printed one: the direction keys appear as 0, 2, 1, 3, and key 4 is
  // the one that confirms.
  return fmt::format("<color=#F6C352>方向键 / {}{}{}{}</color> 挑选　<color=#F6C352>空格 / 回车 / {}</color> 确认",
                     NoticeMenu::KeyName(keys[0]), NoticeMenu::KeyName(keys[2]), NoticeMenu::KeyName(keys[1]),
                     NoticeMenu::KeyName(keys[3]), NoticeMenu::KeyName(keys[4]));
}

void MainMenu::UpdateUI() {
  GlobalData* hub = GlobalData::I();
  if (!hub) return;
  if (hub->config) hub->config->isFirstLaunch = false;
  try {
    VersionChecker* checker = hub->object().GetComponent<VersionChecker>();
    const bool hasNotice = checker && !checker->GetTemporaryNotice().empty();
    // Without a notice button the flag stays unset, so a later call can still show the notice.
    if (!hub->isDisplayedOnceTemporaryNotice && hasNotice && noticeButton) {
      // Set before the window is made: if making it throws, the error is logged and the notice is
      // not tried again while the hub keeps the flag.
      hub->isDisplayedOnceTemporaryNotice = true;
      noticeButton->GenerateObject();
      if (Object* window = noticeButton->DyShowObject.get())
        if (NoticeMenu* notice = window->GetComponent<NoticeMenu>()) notice->Select(NoticeMenu::kTemporaryPage);
    }
  } catch (const std::exception& e) {
    Log::Error("打开公告失败：{}", e.what());
  }
}

void MainMenu::CreatSignInMenu() {
  if (signInObj && signInObj->root) Runtime::Get().Instantiate(*signInObj->root, &object());
}

void MainMenu::FixedUpdate() {
  // While a window is open over the menu, Escape closes that window instead.
  if (Input::Exists() && Input::Get().GetKeyDown(KeyCode::Escape) && !EscapeLayer::TakesEscape()) CreatExitTip();
}

void MainMenu::CreatExitTip() {
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  if (!ui) return;
  if (TipBoxCtrler* box = ui->CreatTipBox("是否退出游戏？"))
    // The box lives over every scene: it may be confirmed after the menu has gone, so it keeps nothing of it.
    box->InitialTipBoxButton([] { MainGame::ExitGame(); }, true, true);
}

// ---- The mode groups ----

void MainMenu::AddModeButton(FightMenuButtonGroup& group, int type, const std::string& txt, std::function<void()> call,
                             bool open) {
  // A closed mode still gets its button, but `call` is dropped: the press shows the tip from
  // Null() and the note under the name says that the mode is not open yet.
  Object* made = group.CreatSelectButton(
      type, txt, open ? std::move(call) : [this] { Null(); });
  FightMenuButton* button = made ? made->GetComponent<FightMenuButton>() : nullptr;
  if (button && button->noteText) button->noteText->text = open ? "" : "即将开放";
}

// Closes `group` when it is open; else closes `other` and leaves `group` to be filled (true).
bool MainMenu::OpenOnly(FightMenuButtonGroup* group, FightMenuButtonGroup* other) {
  if (!group) return false;
  // This makes the group's own button a toggle: the second press folds the group, and the false
  // result keeps the caller from filling it again.
  if (group->isOpening) {
    group->DestroyAllButton();
    return false;
  }
  if (other) other->DestroyAllButton();
  return true;
}

void MainMenu::BuildAdventureButton() {
  FightMenuButtonGroup* group = AdvGrounp.get();
  if (!OpenOnly(group, FightGroup.get())) return;
  // The first scene listed for each mode is the one MainGame switches to, the second a fight scene
  // that must exist too. With "TrialTower" present but "FightDuel" missing, the tower is shown as
  // not open.
  AddModeButton(
      *group, 1, "冒险模式(实验)", [this] { GoAdventure(); }, IsOpen({"Adventure", "FightChallenge"}));
  AddModeButton(
      *group, 1, "试炼之塔", [this] { GoTrialTower(); }, IsOpen({"TrialTower", "FightDuel"}));
  AddModeButton(
      *group, 1, "小队突袭(实验)", [this] { GoBoss(); }, IsOpen({"SelectFighter", "FightChallenge"}));
  AddModeButton(
      *group, 1, "无尽试炼", [this] { GoEndLess(); }, IsOpen({"Endless", "FightChallenge"}));
}

void MainMenu::BuildFightButton() {
  FightMenuButtonGroup* group = FightGroup.get();
  if (!OpenOnly(group, AdvGrounp.get())) return;
  // The setup panel needs the fight scene; the select screen between them is skipped while it is not there.
  const bool select = IsOpen({"FightDuel"});
  AddModeButton(
      *group, 0, "单人对战", [this] { CreatVSCPUObject(); }, select);
  AddModeButton(
      *group, 1, "双人对战", [this] { CreatVSPlayerObject(); }, select);
  AddModeButton(
      *group, 0, "局域网对战(实验)", [this] { GoSingleVsNetwork(); }, IsOpen({"LANLobby"}));
}

void MainMenu::CreatVSCPUObject() { CreatFightConfigObject(FightConfigUI::kVsCPU); }
void MainMenu::CreatVSPlayerObject() { CreatFightConfigObject(FightConfigUI::kTwoPlayers); }

void MainMenu::CreatFightConfigObject(int index) {
  if (!fightConfigObj || !fightConfigObj->root) {
    Log::Warning("主菜单未设置对战配置面板");
    return;
  }
  Object* panel = Runtime::Get().Instantiate(*fightConfigObj->root, &object());
  // The index goes to the panel after it has been created; a panel without a FightConfigUI stays
  // as its template made it.
  if (FightConfigUI* config = panel ? panel->GetComponent<FightConfigUI>() : nullptr) config->SetGameIndex(index);
}

// ---- Leaving the menu ----

void MainMenu::GoAdventure() {
  // The reset comes before the request, because LoadAdventure stores the game mode on the same hub
  // and a later reset could undo it. It is not taken back when the switch is refused.
  ResetState();
  MainGame::LoadAdventure();
}

void MainMenu::GoTrialTower() {
  ResetState();
  MainGame::LoadTrialTower();
}

void MainMenu::GoBoss() {
  ResetState();
  MainGame::LoadBossTeam();
}

void MainMenu::GoEndLess() {
  Wipe();
  ResetState();
  // The request waits for the same time that the wipe is given. The lambda captures nothing, so it
  // does not depend on any field of the menu when it runs.
  DelayLoad(kWipeTime, [] { MainGame::LoadEndless(); });
}

void MainMenu::GoTrain() {
  Wipe();
  ResetState();
  // 40 is the training mode; LoadSelect stores it on the hub before it asks for the select scene.
  DelayLoad(kWipeTime, [] { MainGame::LoadSelect(40); });
}

// Asks for the switch right after starting the wipe, without the delay, and leaves the state on
// the hub as it is.
void MainMenu::GoSingleVsNetwork() {
  Wipe();
  MainGame::LoadLANLobby();
}

void MainMenu::GoProductionTeam() { MainGame::LoadProductionTeam(); }

void MainMenu::Null() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip("敬请期待！！");
}

void MainMenu::GetAchieve() {
  GlobalData* hub = GlobalData::I();
  if (!hub || !hub->config) return;
  // Marks these achievements as finished directly, whatever has been played so far.
  for (const char* id : {"Adv_IsFinishedMedium", "Fight_UseAoyi", "Fight_NotUseSpecialSkillAndWin", "Fight_UseAssChar"})
    hub->config->achievementDataGroup.Finish(id);
}

void MainMenu::ExitGame() { MainGame::ExitGame(); }

// The sequence runs on this component, so the action depends on the menu staying alive until the
// time is up.
void MainMenu::DelayLoad(float time, std::function<void()> action) {
  StartSequence(RunDelayed(time, std::move(action)));
}

// `action` is held by value in the sequence, since the caller's function object is gone by the
// time the wait ends. An empty function is let through and does nothing.
Sequence MainMenu::RunDelayed(float time, std::function<void()> action) {
  co_await WaitSeconds{time};
  if (action) action();
}

}  // namespace rift
