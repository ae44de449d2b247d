/*
 * Runs the trial tower's hub: it shows the climb's state, plays the pending notices and sets up
 * the next fight. UpdateUI redraws from the current TrialTowerData and restarts RenderPanels,
 * which shows the waiting panels one after another and clears their flags in the record. StartGame
 * checks the chosen team, picks an opponent for the layer, fills the P1 and P2 configurations and
 * loads the fight. isLeaving_ is shared by StartGame and Back, so once one departure is accepted
 * neither starts another.
 */
#include "frontend/tower/trial_tower_state.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "frontend/challenge/fighter_attribute_ui.h"
#include "frontend/challenge/show_fighter_ui.h"
#include "frontend/main_game.h"
#include "frontend/tower/trial_panels.h"
#include "progression/records/trial_tower_data.h"

namespace rift {

namespace {

constexpr int kTrialMode = 32;

// The guardians of the tower's last layers, each with the skill assist it always brings.
struct Guardian {
  // Compared with the current layer as it stands, without any offset.
  int layer;
  const char* fighter;
  const char* assSkill;
};
// No layer appears twice, so the order of the entries does not affect the result.
constexpr Guardian kGuardians[] = {
    {74, "Tobi_bz", "Armor"}, {73, "Pain_S", "Armor"}, {69, "Naruto_FourTails_S", "Power"}};

void SetText(const Ref<Text>& text, const std::string& value) {
  if (Text* shown = text.get()) shown->text = value;
}

const std::string& First(const std::vector<std::string>& list) {
  // Static, so the reference returned for an empty list stays valid after the call.
  static const std::string none;
  return list.empty() ? none : list.front();
}

}  // namespace

RIFT_REGISTER(TrialTowerState, Component);

void TrialTowerState::Register(Type<TrialTowerState>& type) {
  type.Field("processImage", &TrialTowerState::processImage)
      .Field("difficultText", &TrialTowerState::difficultText)
      .Field("layerText", &TrialTowerState::layerText)
      .Field("buffText", &TrialTowerState::buffText)
      .Field("buffDistanceText", &TrialTowerState::buffDistanceText)
      .Field("rebornText", &TrialTowerState::rebornText)
      .Field("recoverHPText", &TrialTowerState::recoverHPText)
      .Field("startButton", &TrialTowerState::startButton)
      .Field("attributeUI", &TrialTowerState::attributeUI)
      .Field("showFighterUI", &TrialTowerState::showFighterUI)
      .Field("SelectDifficultyPrefab", &TrialTowerState::SelectDifficultyPrefab)
      .Field("rebornPrefab", &TrialTowerState::rebornPrefab)
      .Field("losePrefab", &TrialTowerState::losePrefab)
      .Field("winPrefab", &TrialTowerState::winPrefab)
      .Field("removeTimePrefab", &TrialTowerState::removeTimePrefab)
      .Field("rewardPrefab", &TrialTowerState::rewardPrefab)
      .Event("UpdateUI", &TrialTowerState::UpdateUI)
      .Event("StartGame", &TrialTowerState::StartGame)
      .Event("ResetDataUI", &TrialTowerState::ResetDataUI)
      .Event("RefrashBuff", &TrialTowerState::RefrashBuff)
      .Event("OpenReward", &TrialTowerState::OpenReward)
      .Event("Back", &TrialTowerState::Back);
}

void TrialTowerState::Awake() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->FinishLoad();
  if (CanvasScaler* scaler = object().GetComponent<CanvasScaler>())
    GlobalData::SetMatchValueBasedOnRatio(scaler->matchWidthOrHeight);
}

void TrialTowerState::Start() {
  if (ButtonCtrler* start = startButton.get()) start->Initial("开始试炼", -1, [this] { StartGame(); });
  if (ShowFighterUI* view = showFighterUI.get())
    view->onConfirm = [] {
      // The selection is confirmed first, so the refresh that follows draws the confirmed team.
      if (TrialTowerData* tower = TrialTowerData::Current()) tower->ConfirmSelectConfig();
      if (TrialTowerState* hub = TrialTowerState::I()) hub->UpdateUI();
    };
  // The first refresh is delayed and asked for by the event name given in Register, so the two
  // names must stay the same.
  Invoke("UpdateUI", kFirstUpdateDelay);
}

void TrialTowerState::FixedUpdate() {
  // Escape leaves unless a window over the hub takes it; read in the physics step, as the windows read it.
  if (Input::Exists() && Input::Get().GetKeyDown(KeyCode::Escape) && !EscapeLayer::TakesEscape()) Back();
}

std::string TrialTowerState::BlessingsText(const TrialTowerData& tower) {
  const auto& blessings = tower.targetAblityCtrler.ablities;
  std::string text;
  // Empty entries are skipped; if no line results, the text says that there are no blessings yet.
  for (const auto& blessing : blessings)
    if (blessing) text += blessing->name + ":塔灵" + blessing->description + "\n";
  return text.empty() ? "塔灵们暂未获得赐福" : text;
}

void TrialTowerState::UpdateUI() {
  TrialTowerData* tower = TrialTowerData::Current();
  if (!tower) return;
  if (Image* bar = processImage.get()) {
    // The cast keeps the fraction that integer division would drop, and a maximum of 0 gives an
    // empty share instead of a division by zero.
    const float share = tower->layerMax > 0 ? static_cast<float>(tower->layer()) / tower->layerMax : 0;
    // The bar starts at a tenth: layer 37 of 74 is a share of 0.5 and fills 0.55, and the last
    // layer fills 1.
    bar->fillAmount = share * 0.9f + 0.1f;
  }
  SetText(difficultText, tower->GetDifficultyName());
  SetText(layerText, std::to_string(tower->layer()));
  if (FighterAttributeUI* attributes = attributeUI.get()) attributes->UpdateUI(tower->fighterAttribute);
  SetText(buffText, BlessingsText(*tower));
  SetText(buffDistanceText,
          fmt::format("距离<color=#FF00FF>塔灵赐福</color>刷新还有{}层", LayersToBlessing(tower->layer())));
  RefreshLives();
  // The stored value is a fraction, shown as a rounded percentage: 0.25 reads as 25.
  SetText(recoverHPText, fmt::format("<color=#00FF65>生生不息</color>\n每层通过后会对自身进行回复已损失{}%的生命",
                                     std::lround(tower->recoverHpByAttValue * 100)));
  // With no fighter chosen the view is left as it is.
  if (ShowFighterUI* view = showFighterUI.get(); view && !tower->selectFighter.fighters.empty()) {
    const SelectFighterConfig& chosen = tower->selectFighter;
    // The view gets its database before the ids that are to be shown from it.
    view->SetConfig(&tower->fighterDatabase);
    view->SetDataById(First(chosen.fighters), First(chosen.skillAssisters), First(chosen.charAssisters));
  }
  if (tower->isRefrashAblity) {
    // Cleared at once, so later refreshes do not repeat the tip.
    tower->isRefrashAblity = false;
    ShowTip("塔灵赐福已刷新，请注意修改对策。");
  }
  // One sequence at a time: a refresh while a panel shows starts over with what is still to show.
  panels_.Stop();
  panels_ = StartSequence(RenderPanels());
}

// Shows the defeats still allowed: with a maximum of 3 and 1 on record it says 2. It is separate
// from UpdateUI because RenderPanels changes the count after the texts are drawn.
void TrialTowerState::RefreshLives() {
  if (const TrialTowerData* tower = TrialTowerData::Current())
    SetText(rebornText, std::to_string(tower->failedTimeMax - tower->failedTime));
}

Sequence TrialTowerState::RenderPanels() {
  // Each panel removes itself; the next one waits for that.
  Ref<Object> panel;
  // Holds once the panel's object is gone. It refers to the local above, so the same condition
  // serves the later panels too.
  auto shown = [&panel] { return !panel.get(); };
  TrialTowerData* tower = TrialTowerData::Current();
  if (!tower) co_return;
  // Reaching 5 gives one defeat back. The progress is reset before the panel opens, so a sequence
  // stopped during the wait does not give back a second one when it starts over.
  if (tower->removeFailedTimeProgress > 4) {
    tower->removeFailedTimeProgress = 0;
    // The count stops at 0.
    tower->failedTime = std::max(tower->failedTime - 1, 0);
    if (TrialRemoveTimeUI* restored = CreatRemoveTimeUI()) {
      restored->Initial(tower->failedTime);
      panel = &restored->object();
      co_await WaitUntil{shown};
    }
    RefreshLives();
  }
  // The record may have been replaced while a panel showed (a restart of the configuration); read it again.
  tower = TrialTowerData::Current();
  if (!tower) co_return;
  // Pairs a flag in the record with the method that makes its panel; the order of the entries is
  // the order in which the notices appear.
  struct Step {
    bool TrialTowerData::*flag;
    Object* (TrialTowerState::*creat)();
  } steps[] = {{&TrialTowerData::isReborn, &TrialTowerState::CreatReborn},
               {&TrialTowerData::isLose, &TrialTowerState::CreatLose},
               {&TrialTowerData::isWin, &TrialTowerState::CreatWin}};
  for (const Step& step : steps) {
    // Read again on each pass, since the wait before it may have outlasted the record.
    tower = TrialTowerData::Current();
    if (!tower || !(tower->*step.flag)) continue;
    // Cleared before the panel is made, so a refresh during the wait goes on to the next notice
    // instead of repeating this one.
    tower->*step.flag = false;
    panel = (this->*step.creat)();
    // A panel that could not be made leaves the reference empty, and the sequence moves on without
    // waiting.
    if (panel.get()) co_await WaitUntil{shown};
  }
  tower = TrialTowerData::Current();
  // A difficulty of -1 means that none is chosen yet. Asked last, so the notices of the previous
  // climb are seen first; unlike the flags above it is not cleared here, and the choice comes back
  // on a refresh until one is made.
  if (tower && tower->difficulty == -1) {
    panel = CreatSelectDifficulty();
    if (panel.get()) co_await WaitUntil{shown};
  }
}

// Panels become children of the hub's object. Null tells the caller that there is no template and
// so nothing to wait for.
Object* TrialTowerState::CreatPanel(const std::shared_ptr<Template>& panel) {
  if (!panel || !panel->root) return nullptr;
  return Runtime::Get().Instantiate(*panel->root, &object());
}

TrialRemoveTimeUI* TrialTowerState::CreatRemoveTimeUI() {
  Object* made = CreatPanel(removeTimePrefab);
  return made ? made->GetComponent<TrialRemoveTimeUI>() : nullptr;
}
Object* TrialTowerState::CreatSelectDifficulty() { return CreatPanel(SelectDifficultyPrefab); }
Object* TrialTowerState::CreatReborn() { return CreatPanel(rebornPrefab); }
Object* TrialTowerState::CreatLose() { return CreatPanel(losePrefab); }
Object* TrialTowerState::CreatWin() { return CreatPanel(winPrefab); }

TrialOpponent TrialTowerState::OpponentFor(int layer) {
  FighterPackage* package = FighterPackage::I();
  if (!package) return {};
  // A guardian is used when both its fighter and its assist are in the catalogue; if either is
  // missing, the random choice below takes over.
  for (const Guardian& guardian : kGuardians)
    if (guardian.layer == layer && package->GetRoleData("Fighter", guardian.fighter) &&
        package->GetRoleData("AssSkill", guardian.assSkill))
      return {guardian.fighter, guardian.assSkill};
  // A guardian the game does not have yet leaves its layer to an ordinary opponent.
  const bool removeSuper = layer >= kNoSuperFromLayer;
  return {package->GetRandomDisplayFighterID("Fighter", false, removeSuper),
          package->GetRandomDisplayFighterID("AssSkill", false, false)};
}

// Returns true when the fight is really being loaded. The checks come before the player
// configurations are touched, so a refused start leaves them as they were.
bool TrialTowerState::StartGame() {
  TrialTowerData* tower = TrialTowerData::Current();
  GlobalData* hub = GlobalData::I();
  // Nothing is set up for a fight that a loading screen still up would refuse.
  if (!tower || !hub || isLeaving_ || hub->IsLoadState) return false;
  Resources::UnloadUnused();
  const SelectFighterConfig& chosen = tower->selectFighter;
  const std::string& fighter = First(chosen.fighters);
  const std::string& assSkill = First(chosen.skillAssisters);
  const std::string& assChar = First(chosen.charAssisters);
  if (fighter.empty()) {
    ShowTip("当前未选择出战角色");
    return false;
  }
  if (assSkill.empty()) {
    ShowTip("当前未选择秘术");
    return false;
  }
  if (assChar.empty()) {
    ShowTip("当前未选择支援");
    return false;
  }
  // Picked anew on each start, so a layer without a guardian can bring a different opponent next
  // time.
  const TrialOpponent opponent = OpponentFor(tower->layer());
  if (opponent.fighter.empty()) {
    Log::Warning("试炼之塔没有可用的对手");
    return false;
  }
  hub->loadedObjects.clear();
  if (SelectFighterConfig* p1 = hub->GetSelectFighterConfig("P1")) {
    // Cleared before adding, so the choice of an earlier fight does not remain in front of the new
    // one.
    p1->ClearData();
    p1->AddData(fighter, assSkill, assChar);
  }
  if (SelectFighterConfig* p2 = hub->GetSelectFighterConfig("P2")) {
    p2->ClearData();
    // The opponent comes without a support character.
    p2->AddData(opponent.fighter, opponent.assSkill, "");
  }
  // Called after both sides are filled, since it works from those configurations.
  hub->LoadConfigSelectToFight();
  // A refused load leaves the flag false, so the start button and Back keep working.
  isLeaving_ = MainGame::LoadFightAgainst(kTrialMode);
  return isLeaving_;
}

void TrialTowerState::ResetDataUI() {
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  TipBoxCtrler* box = ui ? ui->CreatTipBox("是否重置进度，重新开始？") : nullptr;
  if (!box) return;
  // The box may be answered after the hub is gone, so the callback tests a reference before
  // resetting.
  Ref<TrialTowerState> self(this);
  box->InitialTipBoxButton([self] {
    if (TrialTowerState* hub = self.get()) hub->ResetData();
  });
}

void TrialTowerState::ResetData() {
  TrialTowerData* tower = TrialTowerData::Current();
  if (!tower) return;
  // Layer 1 is the starting layer, so there is no climb to take back.
  if (tower->layer() == 1) {
    ShowTip("当前已达到初始层数，无法重置。");
    return;
  }
  tower->ResetData();
  // Redraws the hub and restarts the panel sequence, which asks for a difficulty if the reset
  // record has none.
  UpdateUI();
}

void TrialTowerState::RefrashBuff() {
  if (TrialTowerData* tower = TrialTowerData::Current()) tower->RefrashAblity();
  UpdateUI();
}

// Opened outside the panel sequence, so the notices do not wait for it.
void TrialTowerState::OpenReward() { CreatPanel(rewardPrefab); }

void TrialTowerState::Back() {
  // Refused while a loading screen is still up (a key pressed as the hub's cover leaves): it can be asked again.
  if (!isLeaving_) isLeaving_ = MainGame::LoadMenu();
}

}  // namespace rift
