/*
 * Drives the recruit window from payment to prize cards and checks the coins, the saved counters
 * and what the player sees. The fixture builds the interface root and the catalogue, then opens
 * the window; tests edit the live save through config() and pool(), and act through buttons,
 * Escape or direct calls to the menu. A paid draw opens a result window over the menu, which has
 * to close before the menu can. Prizes are replaced by a single known one where exact results are
 * checked. Time moves only through Frames and Seconds, so each check on an animation depends on
 * the waits before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "fixtures/fixture_catalogue.h"
#include "fixtures/menu_screens.h"
#include "foundation/global_data.h"
#include "foundation/ui/animation/transitional_ui.h"
#include "foundation/ui/get_new_role_ui.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "frontend/recruit/recruit_menu.h"
#include "frontend/recruit/recruit_show_ui.h"
#include "progression/records/recruit_pool_data_group.h"

namespace rift {
namespace {

// The shipped recruit window over the small catalogue ("Luffy" locked, "Naruto_xx" not in it).
class Recruit : public testing::MenuScreens {
 protected:
  void SetUp() override {
    MenuScreens::SetUp();
    Resources::Load<Template>("Prefabs/0_Initialize/UIRoot")->Instantiate(nullptr);
    catalogue = std::make_unique<testing::FixtureCatalogue>(rt);
    Frames(2);  // the hub reads the save once the catalogue is there
    // The listener captures this, so TearDown has to remove it before the fixture goes. Each line
    // is a view and is copied into a string to be kept.
    logId_ = Log::AddListener([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override { Log::RemoveListener(logId_); }

  // Plays 0.6 s so the window has settled before a test uses it. The result is null if the window
  // could not be made.
  RecruitMenu* Open() {
    window = Make("Prefabs/UI/Recruit/RecruitMenu");
    Seconds(0.6f);
    return window ? window->GetComponent<RecruitMenu>() : nullptr;
  }
  GameConfig& config() { return *hub->config; }
  // Returns the saved pool itself, so edits reach the next draw. The id must exist, since the
  // result is dereferenced unchecked.
  RecruitPoolData& pool(const char* id) { return *config().recruitPoolDataGroup.GetPoolData(id); }
  TipBoxCtrler* Box() { return rt.FindObjectOfType<TipBoxCtrler>(); }
  // Gives an empty string when no box is open, which lets a test check for "no message" and for a
  // given message in one comparison.
  std::string BoxText() {
    TipBoxCtrler* box = Box();
    return box && box->textMesh ? box->textMesh->text : "";
  }
  // A failed ASSERT here leaves only this helper; the calling test carries on.
  void Confirm() {
    TipBoxCtrler* box = Box();
    ASSERT_TRUE(box && box->confirmButton);
    box->confirmButton->button->Press();
    Frames(1);
  }
  // The log is not cleared within a test, so a match may come from any earlier step.
  bool Logged(std::string_view text) const {
    for (auto& line : log)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  // The parameters follow the order id, count, quality, type, while RecruitVO takes the type
  // second.
  static std::shared_ptr<const RecruitVO> Prize(const char* id, int count, int quality, const char* type) {
    return std::make_shared<const RecruitVO>(RecruitVO{id, type, count, quality, 1});
  }

  // Members of this class are destroyed before those of the base, so the catalogue goes before the
  // base fixture does.
  std::unique_ptr<testing::FixtureCatalogue> catalogue;
  Ref<Object> window;
  std::vector<std::string> log;

 private:
  int logId_ = 0;
};

TEST_F(Recruit, DrawsArePaidAfterTheConfirmationAndRevealedOneCardAfterAnother) {
  RecruitMenu* menu = Open();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->poolID, "Naruto_SenninModo");
  RecruitPoolData& shown = pool("Naruto_SenninModo");
  // With one prize in the pool every draw has the same outcome, so chance cannot change the
  // numbers expected below.
  shown.recruits = {Prize("progress", 2, 0, "null")};
  config().coin = 1680;
  // The coins were set directly in the save, so the page has to be told to read them again.
  menu->UpdateUI();
  EXPECT_EQ(menu->coinText->text, "1680");
  EXPECT_EQ(menu->recruitOnceButton->txt->text, "召唤一次");
  EXPECT_EQ(menu->recruitTenTimesButton->txt->text, "召唤十次");

  menu->recruitTenTimesButton->button->Press();
  EXPECT_EQ(BoxText(), "确定消耗1680金币进行十连招募？");
  EXPECT_EQ(config().coin, 1680);  // nothing before the confirmation
  Confirm();
  // Ten draws cost 10 x 168 = 1680, with no discount, which uses up the coins exactly.
  EXPECT_EQ(config().coin, 0);
  EXPECT_EQ(config().statisticalData.summonLotteryTime, 10);
  // The question does not shrink away over the cards: it is gone at once.
  EXPECT_EQ(Box(), nullptr);
  // The page shows the counters after the draws at once: nine times +2, then the pity's +5.
  RecruitInterface* page = menu->showRecruitInterface.get();
  EXPECT_EQ(page->timeText->text, "当前已抽取<color=#FF9E00>10</color>次");
  EXPECT_EQ(page->processText->text, "23/100");
  EXPECT_FLOAT_EQ(page->processImage->fillAmount, 0.23f);

  RecruitShowUI* show = menu->recruitShowUI.get();
  ASSERT_NE(show, nullptr);
  ASSERT_EQ(show->showBars.size(), 10u);
  EXPECT_FLOAT_EQ(show->showBarsRect->anchoredPosition.x, -675);
  for (size_t i = 0; i < 10; ++i)
    EXPECT_FLOAT_EQ(show->showBars[i]->object().GetComponent<RectTransform>()->anchoredPosition.x, 155.0f * i);
  EXPECT_EQ(show->showBars[0]->numText->text, "<size=30>羁绊值</size>\nx2");
  EXPECT_EQ(show->showBars[9]->numText->text, "<size=30>羁绊值</size>\nx5");
  EXPECT_FALSE(show->showBars[0]->signImage->object().activeSelf());

  // Revealed 0.15 s apart (each wait ends on a whole frame); the way out 0.5 s after the tenth.
  auto visible = [&] {
    int n = 0;
    for (auto& card : show->showBars) n += card->object().activeSelf();
    return n;
  };
  Object* close = &show->transitionalUI->exitButton->object();
  EXPECT_EQ(visible(), 0);
  Seconds(0.2f);
  EXPECT_EQ(visible(), 1);
  Seconds(1.4f);
  EXPECT_EQ(visible(), 10);
  EXPECT_FALSE(close->activeSelf());
  Seconds(0.6f);
  EXPECT_TRUE(close->activeSelf());
}

TEST_F(Recruit, ShortCoinsAreRefusedAndADrawThatGrantsNothingCostsNothing) {
  struct Case {
    const char* name;
    int coins, time;
    const char* prize;  // the only prize of the pool
    int coinsAfter;
    bool refused;
  };
  // Prices are 168 for one draw and 1680 for ten, so 1679 is refused whole and not spent on nine
  // draws. The last case starts with 336, enough for two draws, so a lost refund would show as 168
  // instead of 336.
  const Case cases[] = {
      {"exactly one draw", 168, 1, "progress", 0, false},
      {"one short of ten", 1679, 10, "progress", 1679, true},
      {"a fighter", 168, 1, "Luffy", 0, false},
      {"a fighter still to come", 336, 1, "Naruto_xx", 336, false},
  };
  RecruitMenu* menu = Open();
  ASSERT_NE(menu, nullptr);
  // The cases share one menu and one save, so each must leave no box or result window behind. The
  // draw counter keeps growing, which is why it is compared with the value read just before the
  // draw.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool fighter = std::string(c.prize) != "progress";
    pool("Naruto_SenninModo").recruits = {Prize(c.prize, fighter ? 1 : 3, 1, fighter ? "Fighter" : "null")};
    config().coin = c.coins;
    const int draws = config().statisticalData.summonLotteryTime;
    // Calling Recruit directly skips the question that the button asks, so a box found afterwards
    // can only be the refusal.
    menu->Recruit(c.time);
    Frames(1);
    EXPECT_EQ(config().coin, c.coinsAfter);
    EXPECT_EQ(BoxText(), c.refused ? "金币不足！" : "");
    RecruitShowUI* show = menu->recruitShowUI.get();
    if (c.refused) {
      EXPECT_EQ(config().statisticalData.summonLotteryTime, draws);
      // The refusal box has to be dismissed and given time to shrink away, or the next case would
      // still read its text.
      Confirm();
      Seconds(0.6f);
      continue;
    }
    ASSERT_NE(show, nullptr);
    // A single card needs no shift, whereas the row of ten starts at -675.
    EXPECT_FLOAT_EQ(show->showBarsRect->anchoredPosition.x, 0);
    RecruitShowBarUI* card = show->showBars.at(0).get();
    if (std::string(c.prize) == "Luffy") {
      EXPECT_FALSE(config().roleSaveDataGroup->GetData("Fighter", "Luffy")->isLocked);
      EXPECT_NE(rt.FindObjectOfType<GetNewRoleUI>(), nullptr);
      // The new fighter's panel lies over the cards and is the first that Escape closes.
      Seconds(0.6f);
      Press(KeyCode::Escape);
      Seconds(1.1f);  // shrunk and removed
      EXPECT_EQ(rt.FindObjectOfType<GetNewRoleUI>(), nullptr);
      EXPECT_TRUE(menu->recruitShowUI);
      EXPECT_TRUE(card->signImage->object().activeSelf());
      EXPECT_EQ(config().statisticalData.summonLotteryTime, draws + 1);
    } else if (std::string(c.prize) == "Naruto_xx") {
      EXPECT_TRUE(Logged("没有id为Naruto_xx的人物"));
      // A fighter missing from the catalogue still gets a card, but the draw is not counted and
      // its 168 coins come back.
      EXPECT_EQ(config().statisticalData.summonLotteryTime, draws);
      EXPECT_NE(card->numText->text.find("尚未开放"), std::string::npos);
    }
    // For "Luffy" about 1.7 s have already passed here, and the note stays hidden because nothing
    // was given back.
    EXPECT_FALSE(show->noteText->object().activeSelf());  // not over the cards while they turn
    Seconds(1.0f);
    // The coins given back are said under the cards once all are shown.
    EXPECT_EQ(show->noteText->object().activeSelf(), std::string(c.prize) == "Naruto_xx");
    if (std::string(c.prize) == "Naruto_xx") {
      EXPECT_EQ(show->noteText->text, "有1次招募的斗士尚未开放，已返还168金币");
    }
    show->Close();
    Seconds(0.6f);
    EXPECT_FALSE(menu->recruitShowUI);
  }
}

TEST_F(Recruit, TabsSwitchPagesAndUnknownPoolsChangeNothing) {
  RecruitMenu* menu = Open();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->recruitInterfaces.size(), 2u);
  // These values are set while the other page is showing. They appear after the press without a
  // call to UpdateUI, so switching tabs reads the pool afresh.
  pool("Vergil").progress = 40;
  pool("Vergil").recruitTime = 7;
  menu->interfacesButton[1]->Press();
  EXPECT_EQ(menu->poolID, "Vergil");
  EXPECT_FALSE(menu->recruitInterfaces[0]->object().activeSelf());
  EXPECT_TRUE(menu->recruitInterfaces[1]->object().activeSelf());
  EXPECT_TRUE(menu->tabMarks[1]->activeSelf());
  EXPECT_FALSE(menu->tabMarks[0]->activeSelf());
  EXPECT_EQ(menu->recruitInterfaces[1]->processText->text, "40/100");
  EXPECT_EQ(menu->recruitInterfaces[1]->timeText->text, "当前已抽取<color=#FF9E00>7</color>次");

  // Two different failures: "Ghost" has no pool at all, while "Pageless" has a pool but no page to
  // show it. Both are logged and leave "Vergil" selected and visible.
  menu->Show("Ghost");
  EXPECT_TRUE(Logged("不存在id为 Ghost 的召唤池"));
  config().recruitPoolDataGroup.recruitPoolDatas.push_back(RecruitPoolData{.id = "Pageless"});
  menu->Show("Pageless");
  EXPECT_TRUE(Logged("不存在id为 Pageless 的招募界面"));
  EXPECT_EQ(menu->poolID, "Vergil");
  EXPECT_TRUE(menu->recruitInterfaces[1]->object().activeSelf());

  // The result window keeps Escape during its reveal; the window beneath closes only after it has gone.
  config().coin = 168;
  menu->Recruit(1);
  // This reference is kept apart from the menu's own and turns false once the result window is
  // destroyed.
  Ref<RecruitShowUI> show = menu->recruitShowUI;
  Frames(2);
  Press(KeyCode::Escape);
  Seconds(0.6f);
  EXPECT_TRUE(show);
  EXPECT_TRUE(window);
  // One card takes about 0.15 s to appear and the way out another 0.5 s, 0.65 s in all. The first
  // Escape came after two frames and was ignored; by now more than 1.1 s have passed, so the next
  // one works.
  Seconds(0.5f);
  Press(KeyCode::Escape);
  Seconds(0.6f);
  EXPECT_FALSE(show);
  EXPECT_TRUE(window);
  Press(KeyCode::Escape);
  Seconds(0.6f);
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace rift
