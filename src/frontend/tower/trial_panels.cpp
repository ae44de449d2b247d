/*
 * Drives the hub's windows for choosing a difficulty, showing a life restored and claiming the
 * reward. The progress they depend on is read from the current TrialTowerData and the role save
 * data, not kept in the panels. The difficulty panel closes in steps: Choose asks for
 * confirmation, the answer records the difficulty, and Exit refreshes the hub and shrinks the
 * panel before destroying it. The reward panel redraws itself from the record after a claim.
 */
#include "frontend/tower/trial_panels.h"

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "frontend/tower/trial_tower_state.h"
#include "progression/records/role_save_data_group.h"
#include "progression/records/trial_tower_data.h"

namespace rift {

namespace {

// Without a tower record nothing counts as completed.
int CompletedDifficulty() {
  const TrialTowerData* tower = TrialTowerData::Current();
  return tower ? tower->difficulty_Completed : 0;
}

}  // namespace

RIFT_REGISTER(SelectTrialDifficultyUI, Component);
RIFT_REGISTER(TrialRemoveTimeUI, DescriptionBox);
RIFT_REGISTER(TrialRewardUI, DescriptionBox);

// ---- Difficulty ----

void SelectTrialDifficultyUI::Register(Type<SelectTrialDifficultyUI>& type) {
  type.Field("cards", &SelectTrialDifficultyUI::cards)
      .Field("rect", &SelectTrialDifficultyUI::rect)
      .Event("Choose", &SelectTrialDifficultyUI::Choose)
      .Event("Leave", &SelectTrialDifficultyUI::Leave);
}

void SelectTrialDifficultyUI::Awake() {
  if (RectTransform* box = rect.get()) {
    // The panel's own scale is remembered as the target, then set to zero so that it grows in.
    const glm::vec3 full = box->object().localScale;
    box->object().localScale = glm::vec3(0);
    Tween::Scale(&box->object(), full, kScaleSeconds).SetEase(Ease::OutBack);
  }
  const int completed = CompletedDifficulty();
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    Button* card = cards[i].get();
    if (!card) continue;
    // The last card needs a completed difficulty of at least 2, the same limit Choose applies to
    // index 3.
    if (i == 3 && completed <= 1) card->object().SetActive(false);
    card->onClick.AddListener([this, i] { Choose(i); }, this);
  }
  // Must follow the loop above, since it places the cards that are still active.
  CentreShownCards();
}

void SelectTrialDifficultyUI::CentreShownCards() {
  // The cards keep their spacing; a hidden one leaves no gap.
  std::vector<RectTransform*> shown;
  for (const Ref<Button>& card : cards)
    if (Button* button = card.get(); button && button->object().activeSelf())
      if (auto* rect = button->object().GetComponent<RectTransform>()) shown.push_back(rect);
  // Two shown cards are needed to measure the spacing, and with all of them shown the authored
  // places already fit.
  if (shown.size() < 2 || shown.size() == cards.size()) return;
  const float step = shown[1]->anchoredPosition.x - shown[0]->anchoredPosition.x;
  // Centres the row on x = 0: three cards 300 apart start at -300 and stand at -300, 0 and 300.
  const float first = -step * static_cast<float>(shown.size() - 1) / 2;
  for (size_t k = 0; k < shown.size(); ++k) shown[k]->anchoredPosition.x = first + step * static_cast<float>(k);
}

void SelectTrialDifficultyUI::Choose(int index) {
  if (closing_) return;
  // Indexes 0 and 1 are open from the start; index 2 needs a completed 1 and index 3 a completed
  // 2.
  if (CompletedDifficulty() < index - 1) {
    ShowTip("请先完成上一难度");
    return;
  }
  const std::string name = TrialTowerData::GetDifficultyName(index);
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  TipBoxCtrler* box =
      ui ? ui->CreatTipBox("是否选择“" + name + "”难度开始冒险？\n（难度在冒险结束前将无法更改！）") : nullptr;
  if (!box) return;
  // The answer may come after the panel is gone, so the callback holds a reference it can test
  // instead of a bare this.
  Ref<SelectTrialDifficultyUI> self(this);
  box->InitialTipBoxButton([self, index, name] {
    SelectTrialDifficultyUI* panel = self.get();
    if (!panel || panel->closing_) return;
    ShowTip("你选择了“" + name + "”难度，开启你的试炼吧！");
    // Recorded before Exit, because Exit refreshes the hub, and the hub opens a difficulty choice
    // while the record's difficulty is -1.
    if (TrialTowerData* tower = TrialTowerData::Current()) tower->SetDifficulty(index);
    panel->Exit();
  });
}

void SelectTrialDifficultyUI::Exit() {
  if (closing_) return;
  closing_ = true;
  if (TrialTowerState* hub = TrialTowerState::I()) hub->UpdateUI();
  // The cards stay visible while the panel shrinks, so their listeners are removed to make further
  // presses do nothing.
  for (const Ref<Button>& card : cards)
    if (Button* button = card.get()) button->onClick.RemoveAllListeners();
  StartSequence(RenderExit());
}

void SelectTrialDifficultyUI::Leave() {
  if (closing_) return;
  // closing_ is left alone, as the hub may refuse to leave while a loading screen is up and the
  // panel must stay usable.
  if (TrialTowerState* hub = TrialTowerState::I()) hub->Back();
}

Sequence SelectTrialDifficultyUI::RenderExit() {
  if (RectTransform* box = rect.get()) Tween::Scale(&box->object(), glm::vec3(0), kScaleSeconds);
  // Waits as long as the tween runs, so the object is not destroyed halfway through it.
  co_await WaitSeconds{kScaleSeconds};
  Runtime::Get().Destroy(&object());
}

// ---- A life restored ----

void TrialRemoveTimeUI::Register(Type<TrialRemoveTimeUI>& type) {
  type.Field("oldNumberText", &TrialRemoveTimeUI::oldNumberText)
      .Field("newNumberText", &TrialRemoveTimeUI::newNumberText)
      .Field("newNumber", &TrialRemoveTimeUI::newNumber);
}

// Takes the count after the reduction: for 1 the panel shows 2 as the old number and 1 as the new.
void TrialRemoveTimeUI::Initial(int number) {
  newNumber = number;
  if (Text* before = oldNumberText.get()) before->text = std::to_string(number + 1);
  if (Text* after = newNumberText.get()) after->text = std::to_string(number);
}

// ---- The reward ----

void TrialRewardUI::Register(Type<TrialRewardUI>& type) {
  type.Field("claimText", &TrialRewardUI::claimText)
      .Field("claimButton", &TrialRewardUI::claimButton)
      .Event("Claim", &TrialRewardUI::Claim);
}

void TrialRewardUI::Start() {
  // Saved before UpdateData, which may overwrite the text with the claimed notice.
  if (Text* text = claimText.get()) conditionText = text->text;
  if (ButtonCtrler* button = claimButton.get()) button->Initial("领取", -1, [this] { Claim(); });
  UpdateData();
}

bool TrialRewardUI::IsAllowClaim() const { return CompletedDifficulty() > 1; }

namespace {
// Null when the global data, the configuration, the role group or the fighter's record is missing.
RoleSaveData* RewardRecord() {
  GlobalData* hub = GlobalData::I();
  RoleSaveDataGroup* roles = hub && hub->config ? hub->config->roleSaveDataGroup.get() : nullptr;
  return roles ? roles->GetData("Fighter", TrialRewardUI::kRewardFighter) : nullptr;
}
}  // namespace

void TrialRewardUI::UpdateData() {
  const RoleSaveData* record = RewardRecord();
  const bool claimed = record && !record->isLocked;
  // A reward the game does not have yet cannot be claimed; the panel keeps showing its condition.
  const bool canClaim = !claimed && record && IsAllowClaim();
  if (Text* text = claimText.get()) {
    // Text and button take turns: the text shows for a claimed or still barred reward, the button
    // for one that can be claimed.
    text->object().SetActive(!canClaim);
    text->text = claimed ? "已领取" : conditionText;
  }
  if (ButtonCtrler* button = claimButton.get()) button->object().SetActive(canClaim);
}

void TrialRewardUI::Claim() {
  if (!IsAllowClaim()) {
    ShowTip("条件未满足。");
    return;
  }
  GlobalData* hub = GlobalData::I();
  RoleSaveDataGroup* roles = hub && hub->config ? hub->config->roleSaveDataGroup.get() : nullptr;
  // The notice and the save happen only when the unlock reports success; the panel is redrawn
  // either way.
  if (roles && roles->UnlockFighter(kRewardFighter)) {
    ShowTip("领取成功！！");
    hub->SaveConfig();
  }
  UpdateData();
}

}  // namespace rift
