/*
 * Runs the adventure hub: it shows the current run, opens the panels the run calls for and starts
 * the next fight. UpdateUI is the centre; Start reaches it after a short delay, and panels, the
 * fighter view and level-ups come back to it through callbacks that hold a Ref and do nothing once
 * the hub has gone. Panels are created as children of the hub, which is how most of the methods
 * find out that one is already open. isLeaving_ is shared by StartGame and Back, so once either
 * has begun a scene change, both ignore further presses.
 */
#include "frontend/adventure/adventure_state.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/config/game_config.h"
#include "foundation/global_data.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "frontend/adventure/adventure_windows.h"
#include "frontend/adventure/panels/ablity_cards.h"
#include "frontend/adventure/panels/adv_store_ui.h"
#include "frontend/challenge/show_fighter_ui.h"
#include "frontend/main_game.h"
#include "progression/adventure/adventure_data.h"

namespace rift {

RIFT_REGISTER(AdventureState, Component);
RIFT_REGISTER(AdventureStageUI, Component);

namespace {

constexpr const char* kHelp[] = {
    "本模式中将会进入你将会和你的角色在各处征程，战斗将带入你所装备的属性。",
    "阶段与回合：除特殊阶段外，每个阶段拥有9个回合。",
    "回合休息：你在每个回合都会回复少量生命值和增加2点经验",
    "角色和辅助：除初始角色外，可以获得其他角色以及辅助，替换角色和辅助不会变当前属性。",
    "装备：默认拥有三个装备槽，每个装备拥有不同的属性，装备分为普通、精致、完美、神器四种品质。",
    "赋能：每个阶段的第三回合(X-3)以及在升级时都可以从三个能力中选择一个能力。",
    "等级：获得一定的经验值将会升级，每次升级获得赋能以及属性提升。",
    "商店：商店会售卖各种各样的货物，每回合将会进行一次货物刷新，刷新出货物品质概率随阶段提升。",
    "(本模式目前为测试版本，最终玩法以实际正式版本上限为主)",
};

// An unassigned or destroyed label is skipped, so callers need not test their references.
void Write(const Ref<Text>& text, const std::string& value) {
  if (Text* t = text.get()) t->text = value;
}

}  // namespace

void AdventureState::Register(Type<AdventureState>& type) {
  type.Field("showFighterUI", &AdventureState::showFighterUI)
      .Field("progressText", &AdventureState::progressText)
      .Field("silverText", &AdventureState::silverText)
      .Field("coinText", &AdventureState::coinText)
      .Field("levelText", &AdventureState::levelText)
      .Field("levelImage", &AdventureState::levelImage)
      .Field("attributeUI", &AdventureState::attributeUI)
      .Field("tipButton", &AdventureState::tipButton)
      .Field("storeButton", &AdventureState::storeButton)
      .Field("inventoryButton", &AdventureState::inventoryButton)
      .Field("ablityListButton", &AdventureState::ablityListButton)
      .Field("storeNewMark", &AdventureState::storeNewMark)
      .Field("SelectDifficultyPrefab", &AdventureState::SelectDifficultyPrefab)
      .Field("SelectAblityPrefab", &AdventureState::SelectAblityPrefab)
      .Field("CompletePrefab", &AdventureState::CompletePrefab)
      .Field("StorePrefab", &AdventureState::StorePrefab)
      .Field("InventoryPrefab", &AdventureState::InventoryPrefab)
      .Field("AblityListPrefab", &AdventureState::AblityListPrefab)
      .Event("StartGame", &AdventureState::StartGame)
      .Event("ResetDataUI", &AdventureState::ResetDataUI)
      .Event("Back", &AdventureState::Back);
}

AdventureData* AdventureState::Data() { return AdventureData::Current(); }

// The break goes before each line except the first, so nine lines give eight breaks and none
// trails at the end.
std::string AdventureState::HelpText() {
  std::string text;
  for (const char* line : kHelp) {
    if (!text.empty()) text += "\n";
    text += line;
  }
  return text;
}

void AdventureState::Awake() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->FinishLoad();
  if (CanvasScaler* scaler = object().GetComponent<CanvasScaler>())
    GlobalData::SetMatchValueBasedOnRatio(scaler->matchWidthOrHeight);
  // A level-up of the run while the hub shows refreshes it.
  if (AdventureData* run = Data()) {
    Ref<AdventureState> self(this);
    run->onLevelUp = [self] {
      if (AdventureState* hub = self.get()) hub->UpdateUI();
    };
  }
}

void AdventureState::Start() {
  // The run may be absent. The buttons are still wired then, and UpdateUI returns without drawing.
  const AdventureData* run = Data();
  // Wares rolled since the shop last showed: it opens at once.
  if (run && run->store.isNew) ToggleStore();
  if (run && run->round == 5) ShowTip("在回合5时，商店会打折哟~");
  if (Button* button = storeButton.get()) button->onClick.AddListener([this] { ToggleStore(); }, this);
  if (Button* button = inventoryButton.get()) button->onClick.AddListener([this] { ToggleInventory(); }, this);
  if (Button* button = ablityListButton.get()) button->onClick.AddListener([this] { OpenAblityList(); }, this);
  if (Button* help = tipButton.get())
    help->onClick.AddListener(
        [] {
          if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatDescriptionBox(kHelpTitle, HelpText());
        },
        this);
  // The first full refresh comes 0.1 seconds later. A shop opened above is therefore already on
  // screen when the ability picks or the road panel appear.
  StartSequence(RenderStart());
}

Sequence AdventureState::RenderStart() {
  co_await WaitSeconds{0.1f};
  UpdateUI();
}

void AdventureState::OnDestroy() {
  // The run's data is not owned by the hub, so the callback set in Awake is taken back here.
  if (AdventureData* run = Data()) run->onLevelUp = nullptr;
}

void AdventureState::FixedUpdate() {
  // Escape leaves unless a box over the hub takes it; read in the physics step, as the boxes read it.
  if (Input::Exists() && Input::Get().GetKeyDown(KeyCode::Escape) && !EscapeLayer::TakesEscape()) Back();
}

void AdventureState::UpdateUI() {
  AdventureData* run = Data();
  if (!run) return;
  // A finished run is closed now; the celebration asks again when it ends, and finds the fresh run.
  if (run->isCompleted) {
    // The panel is made before Complete changes the run, so anything it reads from the run while
    // being created still belongs to the finished one. The early return then leaves the labels and
    // the other panels untouched until the next refresh.
    CreatComplete();
    run->Complete();
    if (GlobalData* hub = GlobalData::I()) hub->SaveConfig();
    return;
  }
  // One pick at a time: the panel asks again when it closes, and the next pick opens then.
  if (!run->ablityCtrler.canGetAblitys.empty()) CreatSelectAblity();
  // A difficulty of -1 marks a run whose road is not chosen yet. This test is separate from the
  // one for ability picks, so one refresh can open both panels.
  if (run->difficulty == -1) CreatSelectDifficulty();
  if (Image* bar = levelImage.get()) bar->fillAmount = run->levelUp_Percent();
  Write(levelText, fmt::format("Lv.{}", run->level));
  Write(progressText, "当前征程 " + run->GetProgress() + "\n难度:" + run->GetDifficultyName());
  Write(silverText, fmt::format("{}", run->silverFragment()));
  GlobalData* hub = GlobalData::I();
  // Shows 0 when the global data or its config is not there.
  Write(coinText, fmt::format("{}", hub && hub->config ? hub->config->coin : 0));
  if (AdventureAttributeUI* panel = attributeUI.get()) panel->UpdateUI(run->fighterAttribute);
  // inventoryUI is empty while the bag is closed, so only an open bag is redrawn.
  if (InventoryUI* bag = inventoryUI.get()) bag->UpdateUI();
  if (ShowFighterUI* view = showFighterUI.get()) {
    // The callback and the address of the run's own fighter config are set again on each refresh,
    // so the view follows the run that is current now.
    view->onConfirm = Refresh();
    view->SetConfig(&run->fighterConfig);
  }
  // Only ToggleStore clears isNew in this class, so the mark stays through refreshes until the
  // shop is opened.
  if (Object* mark = storeNewMark.get()) mark->SetActive(run->store.isNew);
}

// Passes the run's line-up to the first player's side and then asks for the fight to load. The
// order matters: the side must be filled before LoadConfigSelectToFight is called.
void AdventureState::StartGame() {
  AdventureData* run = Data();
  GlobalData* hub = GlobalData::I();
  if (!run || !hub || isLeaving_) return;
  hub->loadedObjects.clear();
  if (SelectFighterConfig* side = hub->GetSelectFighterConfig("P1")) {
    const SelectFighterConfig& roster = run->fighterConfig;
    // The front entry of each list is the one that fights: fighters {A, B} sends A. An empty list
    // sends an empty name instead of reading past its end.
    auto first = [](const std::vector<std::string>& list) { return list.empty() ? std::string() : list.front(); };
    // Cleared first, so that picks left from an earlier selection do not stay beside the new ones.
    side->ClearData();
    side->AddData(first(roster.fighters), first(roster.skillAssisters), first(roster.charAssisters));
  }
  hub->LoadConfigSelectToFight();
  // Refused while a loading screen is still up (the start pressed as the hub's cover leaves): the hub stays usable,
  // and the start or the way back can be pressed again.
  isLeaving_ = MainGame::LoadFightChallenge(30);
}

// Only asks; the reset itself runs from the box's confirm button. Without the box nothing is
// reset.
void AdventureState::ResetDataUI() {
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  TipBoxCtrler* box = ui ? ui->CreatTipBox(kResetTip) : nullptr;
  if (!box) return;
  // The box may outlive the hub: it finds the hub again when confirmed.
  box->InitialTipBoxButton(
      [] {
        if (AdventureState* hub = AdventureState::I()) hub->ResetData();
      },
      true, true);
}

void AdventureState::ResetData() {
  AdventureData* run = Data();
  if (!run) return;
  // Tested on confirming, not when the box opens, so the run's state at that moment decides. Stage
  // 1 with round 0 or 1 is refused; 1-2 passes, and so does any round of stage 2.
  if (run->stage == 1 && run->round < 2) {
    ShowTip("需要征程达到1-2才可重置进度");
    return;
  }
  run->ResetData();
  // Saved after the reset and before the refresh, which may open panels for the run as it now
  // stands.
  if (GlobalData* hub = GlobalData::I()) hub->SaveConfig();
  UpdateUI();
}

void AdventureState::Back() {
  // Refused while a loading screen is still up (a key pressed as the hub's cover leaves): it can be asked again.
  if (!isLeaving_) isLeaving_ = MainGame::LoadMenu();
}

// Parents the new panel to the hub, which the GetComponentInChildren tests in this class rely on.
// Gives null when the template is unset or has no root, so callers must test the result before
// using it.
Object* AdventureState::CreatUnder(const std::shared_ptr<Template>& templ) {
  if (!templ || !templ->root) return nullptr;
  return Runtime::Get().Instantiate(*templ->root, &object());
}

Object* AdventureState::CreatComplete() { return CreatUnder(CompletePrefab); }

// Null means that a pick is already showing or that no panel could be made. The search keeps
// repeated refreshes from stacking panels while picks are still due.
Object* AdventureState::CreatSelectAblity() {
  if (object().GetComponentInChildren<AblitySelectCardGroup>()) return nullptr;
  Object* made = CreatUnder(SelectAblityPrefab);
  if (!made) return nullptr;
  SelectAblityObj = made;
  // Gives the panel its way back to UpdateUI, which opens the next pick if one is left.
  if (auto* panel = made->GetComponent<AblitySelectCardGroup>()) panel->onChanged = Refresh();
  return made;
}

// Captures a Ref rather than the bare pointer, because a panel may call this after the hub was
// destroyed; the call then does nothing.
std::function<void()> AdventureState::Refresh() {
  Ref<AdventureState> self(this);
  return [self] {
    if (AdventureState* hub = self.get()) hub->UpdateUI();
  };
}

// Closing returns early, so only the opening path marks the wares as seen. Start uses the same
// path, so wares that opened the shop by themselves do not open it again on the next visit.
void AdventureState::ToggleStore() {
  if (AdvStoreUI* open = object().GetComponentInChildren<AdvStoreUI>()) {
    open->Exit();
    return;
  }
  Object* made = CreatUnder(StorePrefab);
  if (auto* panel = made ? made->GetComponent<AdvStoreUI>() : nullptr) panel->onChanged = Refresh();
  if (AdventureData* run = Data()) run->store.isNew = false;
  if (Object* mark = storeNewMark.get()) mark->SetActive(false);
}

void AdventureState::ToggleInventory() {
  // Uses the stored reference instead of a search among the children, since UpdateUI needs the
  // same reference to redraw the bag.
  if (InventoryUI* open = inventoryUI.get()) {
    open->Exit();
    return;
  }
  Object* made = CreatUnder(InventoryPrefab);
  if (auto* panel = made ? made->GetComponent<InventoryUI>() : nullptr) {
    panel->onChanged = Refresh();
    inventoryUI = panel;
  }
}

// Unlike the shop and the bag, a second press does not close the list; it is ignored while the
// list is open. The list gets no refresh callback.
void AdventureState::OpenAblityList() {
  if (object().GetComponentInChildren<AblityCardGroup>()) return;
  CreatUnder(AblityListPrefab);
}

Object* AdventureState::CreatSelectDifficulty() {
  // One road panel at a time: a refresh while it shows does not stack another.
  if (object().GetComponentInChildren<SelectAdvDifficultyUI>()) return nullptr;
  return CreatUnder(SelectDifficultyPrefab);
}

// ---- The stage label ----

void AdventureStageUI::Register(Type<AdventureStageUI>& type) { type.Field("stageText", &AdventureStageUI::stageText); }

// Written once when the label wakes; it does not follow later changes of the run. Without a run
// the label keeps its own text.
void AdventureStageUI::Awake() {
  if (const AdventureData* run = AdventureData::Current()) Write(stageText, run->GetProgress());
}

}  // namespace rift
