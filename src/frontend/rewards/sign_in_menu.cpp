/*
 * Runs the daily sign-in, where one frame of the week can be claimed per date. Start labels the
 * frames and ties each button to its index; a press goes through OnClaimReward, which asks
 * Refusal, records the claim, pays the coins, saves and closes the window after a short wait. The
 * position in the week is signInCountInWeek, and it decides both which frame is open and which
 * ones are marked.
 */
#include "frontend/rewards/sign_in_menu.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/animation/transitional_ui.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "progression/items/item_database.h"
#include "progression/records/sign_in_data.h"
#include "frontend/rewards/window_exit.h"

namespace rift {

namespace {
constexpr int kWeekDays = 7;
constexpr float kCloseAfterClaim = 2;

}  // namespace

void SignInFrameUI::Register(Type<SignInFrameUI>& type) {
  type.Field("dayText", &SignInFrameUI::dayText)
      .Field("numText", &SignInFrameUI::numText)
      .Field("itemImage", &SignInFrameUI::itemImage)
      .Field("button", &SignInFrameUI::button)
      .Field("signedObj", &SignInFrameUI::signedObj);
}
RIFT_REGISTER(SignInFrameUI, Component);

// Hidden until SignInMenu::Start decides from the saved count which frames are marked.
void SignInFrameUI::Awake() {
  if (signedObj) signedObj->SetActive(false);
}

void SignInMenu::Register(Type<SignInMenu>& type) {
  type.Field("signInFrames", &SignInMenu::signInFrames)
      .Field("coins", &SignInMenu::coins)
      .Field("transitionalUI", &SignInMenu::transitionalUI)
      .Field("blockRect", &SignInMenu::blockRect)
      .Field("dayText", &SignInMenu::dayText)
      .Event("UpdateUI", &SignInMenu::UpdateUI)
      .Event("OnClaimReward", &SignInMenu::OnClaimReward)
      .Event("Exit", &SignInMenu::Exit);
}
RIFT_REGISTER(SignInMenu, Component);

// Returns null when the claim is allowed. Only the frame one past the count is open: with a count
// of 2, frame 2 is already claimed, frame 4 is too early and frame 3 passes on to the date check.
// The empty date is tested first, because without today's date the comparison with the last claim
// means nothing.
const char* SignInMenu::Refusal(const SignInData& data, int index) {
  if (data.todayDate.empty()) return "网络异常！";
  if (index - 1 < data.signInCountInWeek) return "当前奖励已领取";
  if (index - 1 > data.signInCountInWeek) return "签到时间未到！";
  if (data.lastGetRewardDate == data.todayDate) return "今日已签到！";
  return nullptr;
}

// signInCount goes on growing, while the count in the week goes from 5 to 6 and from 6 to 1. Call
// it only after Refusal has returned null, since it checks nothing itself.
void SignInMenu::RecordClaim(SignInData& data) {
  data.lastGetRewardDate = data.todayDate;
  ++data.signInCount;
  // The seventh claim closes the week; the next week starts at frame 2, frame 1 counting as the one just claimed.
  data.signInCountInWeek = data.signInCountInWeek + 1 >= kWeekDays ? 1 : data.signInCountInWeek + 1;
}

void SignInMenu::Start() {
  if (blockRect) blockRect->SetActive(false);
  UpdateUI();
  GameConfig* config = GlobalData::Config();
  const int week = config ? config->signInData.signInCountInWeek : 0;
  for (int i = 0; i < static_cast<int>(signInFrames.size()); ++i) {
    SignInFrameUI* frame = signInFrames[i].get();
    if (!frame) continue;
    if (frame->dayText) frame->dayText->text = fmt::format("第 {} 天", i);
    // A count of 2 marks frames 0, 1 and 2. Frame 0 is marked even at a count of 0.
    if (frame->signedObj) frame->signedObj->SetActive(week >= i);
    if (frame->numText) frame->numText->text = i < static_cast<int>(coins.size()) ? std::to_string(coins[i]) : "";
    // The index is captured by value, so each button keeps the number of its own frame.
    if (frame->button) frame->button->onClick.AddListener([this, i] { OnClaimReward(i); }, this);
  }
}

void SignInMenu::UpdateUI() {
  GameConfig* config = GlobalData::Config();
  if (dayText && config)
    dayText->text = fmt::format("当前已累计签到<color=#FF9E00>{}</color>天", config->signInData.signInCountInWeek);
}

void SignInMenu::OnClaimReward(int index) {
  GameConfig* config = GlobalData::Config();
  // One successful claim per opened window; further presses during the wait before closing are
  // ignored without a tip.
  if (!config || claimed_) return;
  if (const char* refusal = Refusal(config->signInData, index)) {
    ShowTip(refusal);
    return;
  }
  claimed_ = true;
  ShowTip("签到成功！");
  RecordClaim(config->signInData);
  // Pays by the pressed frame, not by the count, which RecordClaim has already moved on.
  GiveReward(index);
  UpdateUI();
  // Comes after the record and the coins are changed, so one save holds both.
  if (GlobalData* hub = GlobalData::I()) hub->SaveConfig();
  if (blockRect) blockRect->SetActive(true);
  StartSequence(ExitLater(kCloseAfterClaim));
}

// The coins list is indexed by frame number, so the reward of frame 1 is its second entry. An
// index without an entry pays nothing.
void SignInMenu::GiveReward(int index) {
  GameConfig* config = GlobalData::Config();
  if (!config || index < 0 || index >= static_cast<int>(coins.size())) return;
  config->coin += coins[index];
  if (ItemDatabase* items = ItemDatabase::I())
    if (auto coin = items->GetItem(ItemDatabase::CoinId, coins[index]))
      if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatGetNewItemUI(coin);
}

void SignInMenu::Exit() { ExitWindow(object(), transitionalUI.get()); }

// Leaves the tip and the reward notice 2 s before the window closes by the same way as its exit
// button.
Sequence SignInMenu::ExitLater(float seconds) {
  co_await WaitSeconds{seconds};
  Exit();
}

}  // namespace rift
