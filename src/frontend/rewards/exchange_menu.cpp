/*
 * Checks a typed gift code against the saved exchange records, pays its coins and reports the
 * outcome. Submit hands the field's text to Exchange, which lets Redeem decide and change the
 * data, then shows the tips and the item notice and saves. Redeem and RewardOf are static and
 * touch no window, so the rules work without one.
 */
#include "frontend/rewards/exchange_menu.h"

#include "engine/core/runtime.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/animation/transitional_ui.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "progression/items/item_database.h"
#include "progression/records/exchange_data_group.h"
#include "frontend/rewards/window_exit.h"

namespace rift {

namespace {

// A null tip means that the code has no extra message before the reward.
struct GiftCode {
  const char* code;
  int coins;
  const char* tip;
};
// Holds only the rewards. A code also needs a record in ExchangeDataGroup, or Redeem refuses it; a
// record without an entry here is redeemed for 0 coins.
constexpr GiftCode kGiftCodes[] = {
    {"晴川远帆", 666, nullptr},      {"秋水长天", 666, nullptr},      {"雪松亭", 666, nullptr},
    {"落霞孤鹜", 666, nullptr},      {"晚风拂柳岸", 666, nullptr},    {"碧波映月", 666, nullptr},
    {"青灯夜读", 514, "确实帅！？"}, {"星河入梦", 114, "确实帅？！"}, {"远方来的远征旅客", 1980, nullptr},
};

}  // namespace

void ExchangeMenu::Register(Type<ExchangeMenu>& type) {
  type.Field("inputField", &ExchangeMenu::inputField)
      .Field("submitButton", &ExchangeMenu::submitButton)
      .Field("transitionalUI", &ExchangeMenu::transitionalUI)
      .Event("Submit", &ExchangeMenu::Submit)
      .Event("Exit", &ExchangeMenu::Exit);
}
RIFT_REGISTER(ExchangeMenu, Component);

void ExchangeMenu::Start() {
  if (Button* submit = submitButton.get()) {
    if (Text* label = submit->object().GetComponentInChildren<Text>(true)) label->text = "兑换";
    submit->onClick.AddListener([this] { Submit(); }, this);
  }
}

// Without a field the text is empty, which Redeem refuses like an empty entry.
void ExchangeMenu::Submit() { Exchange(inputField ? inputField->text : std::string()); }

ExchangeMenu::Reward ExchangeMenu::RewardOf(const std::string& code) {
  for (const GiftCode& gift : kGiftCodes)
    if (code == gift.code) return {gift.coins, gift.tip};
  return {};
}

// All checks come before the first change, so a refusal leaves both the coins and the record as
// they were. With 100 coins, a code worth 666 gives 766; the same code again is refused and the
// coins stay at 766.
const char* ExchangeMenu::Redeem(ExchangeDataGroup& group, const std::string& text, int& coin) {
  if (text.empty()) return "兑换码不能为空！";
  ExchangeData* data = group.GetData(text);
  if (!data) return "兑换码不存在！";
  if (data->isExchanged) return "兑换码已被兑换";
  coin += RewardOf(text).coins;
  data->Exchange();
  return nullptr;
}

void ExchangeMenu::Exchange(const std::string& text) {
  GlobalData* hub = GlobalData::I();
  if (!hub || !hub->config) return;
  GameConfig& config = *hub->config;
  const Reward reward = RewardOf(text);
  if (const char* refusal = Redeem(config.exchangeDataGroup, text, config.coin)) {
    ShowTip(refusal);
    return;
  }
  // The coins are already in config.coin here; this part only tells the player.
  if (reward.coins > 0) {
    if (reward.tip) ShowTip(reward.tip);
    if (ItemDatabase* items = ItemDatabase::I())
      if (auto coin = items->GetItem(ItemDatabase::CoinId, reward.coins))
        if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatGetNewItemUI(coin);
  }
  ShowTip("兑换成功！");
  // Saved after both the payment and the mark are made, so they go into the same save.
  hub->SaveConfig();
  if (inputField) inputField->SetText("");
}

void ExchangeMenu::Exit() { ExitWindow(object(), transitionalUI.get()); }

}  // namespace rift
