// The HUD's working parts on the shipped templates: skill buttons, the panels' binding rules by platform and mode,
// the emoji bubble, the wins row and the portrait row, the timer's modes and the creators' warnings.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "control/input/control_links.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "foundation/ui/achieve_notice_ui.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "frontend/loading_state.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/skills/fighter_action.h"
#include "engine/ui/controls/button.h"
#include "foundation/global_data.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/key_tip_ui.h"
#include "match/hud/hud_fixture.h"
#include "engine/render/texture.h"
#include "match/ui/fight_settle_ui.h"

namespace rift {
namespace {

using test::FightHud;

struct LogWatch {
  std::vector<std::string> lines;
  int id;
  LogWatch() : id(Log::AddListener([this](LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
  ~LogWatch() { Log::RemoveListener(id); }
  bool Has(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
  }
};

bool Shown(const Ref<Image>& image) { return image && image->object().activeInHierarchy(); }

TEST_F(FightHud, SkillButtonsShowCooldownChargesAndDisabledSkills) {
  arena.Frames(1);
  SkillPackCtrler* pack = hud->GetUIGroup("P1")->skillPack();
  ASSERT_NE(pack, nullptr);
  ASSERT_EQ(pack->Owner(), p1);
  SkillUICtrler& button = *pack->GetSkillUIByType(1);
  FighterSkill& skill = *p1->Main_Ctrler()->Action.skill1;
  arena.Frames(2);
  EXPECT_TRUE(button.isReady());
  EXPECT_EQ(pack->GetSkillUIByType(8)->mainImage->sprite, hud->AttackIcon);
  skill.SetMainIcon(hud->OtherSkillIcon);
  EXPECT_EQ(button.mainImage->sprite, hud->OtherSkillIcon);

  // 2.2 s left of a 4 s cooldown: "3" over a dark sweep of 55 %, icons grey; at 0 the text clears, icons white.
  skill.SetCD(4);
  arena.Frames(1);
  skill.SetCD(2.2f);
  arena.Frames(1);
  EXPECT_EQ(button.CDText->text, "3");
  EXPECT_TRUE(Shown(button.CDMask));
  EXPECT_NEAR(button.CDMask->fillAmount, 2.2f / 4, 0.02f);
  EXPECT_EQ(button.mainImage->color, glm::vec4(0.75f, 0.75f, 0.75f, 1));
  skill.SetCD(0);
  arena.Frames(1);
  EXPECT_EQ(button.CDText->text, "");
  EXPECT_FALSE(Shown(button.CDMask));
  EXPECT_EQ(button.mainImage->color, glm::vec4(1));

  // A sealed skill shows the disabled plate until it is enabled again.
  skill.AddEnable(false);
  EXPECT_TRUE(Shown(button.disableImage));
  skill.RemoveEnable(false);
  EXPECT_FALSE(Shown(button.disableImage));

  // Two of three charges: two pips and the number.
  skill.EnableEnergy(true, 2, 3, 5);
  arena.Frames(1);
  EXPECT_TRUE(Shown(button.EnergyPoints[0]));
  EXPECT_TRUE(Shown(button.EnergyPoints[1]));
  EXPECT_FALSE(Shown(button.EnergyPoints[2]));
  EXPECT_EQ(button.energyText->text, "2");

  // A time-limited skill with 3 of 10 s left: the ring at 0.3.
  skill.isTimeLimited = true;
  skill.limitedTime = 3;
  skill.limitedTimeMax = 10;
  button.FixedUpdate();
  EXPECT_TRUE(Shown(button.CDRing));
  EXPECT_FLOAT_EQ(button.CDRing->fillAmount, 0.3f);

  // The flipped "P2" pack still reads left to right.
  SkillPackCtrler* right = hud->GetUIGroup("P2")->skillPack();
  ASSERT_NE(right, nullptr);
  EXPECT_LT(right->object().localScale.x, 0);
  EXPECT_GT(right->GetSkillUIByType(1)->CDText->object().WorldScale2().x, 0);

  // A new owner moves the button's listeners to the new fighter's skill.
  pack->SetOwner(p2);
  p1->Main_Ctrler()->Action.skill1->AddEnable(false);
  EXPECT_FALSE(Shown(button.disableImage));
  p2->Main_Ctrler()->Action.skill1->AddEnable(false);
  EXPECT_TRUE(Shown(button.disableImage));
}

TEST_F(FightHud, TouchButtonsHoldTheirKeyOnlyWhilePressedOnATriggerPack) {
  arena.Frames(1);
  SkillPackCtrler& pack = *hud->GetUIGroup("P1")->skillPack();
  InputCtrl keys("");
  SkillUICtrler& button = *pack.GetSkillUIByType(2);
  button.IsPointEnter = true;
  pack.SkillUIToKey(keys);  // buttons that do not trigger skills press nothing
  EXPECT_FALSE(keys.skill2.isPressing);
  pack.isButtonTriggerSkill = true;
  pack.SkillUIToKey(keys);  // a finger over it but not down
  EXPECT_FALSE(keys.skill2.isPressing);
}

// Which sides get skill buttons, by platform and mode.
TEST_F(FightHud, InitFighterCreatesSkillButtonsForThePlayersSides) {
  GlobalData* hub = arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  struct Case {
    int platform, mode;
    bool p1Pack, p2Pack;
  } cases[] = {
      {0, 11, true, false},  // a computer against the computer: only the player's side
      {0, 10, true, true},   // two players on one keyboard
      {1, 11, true, false},  // a phone: the player's buttons are the touch controls'
      {1, 40, true, true},   // training on a phone: the dummy's side gets touch buttons too
  };
  auto templ = Resources::Load<Template>("Prefabs/UI/Fight/FighterUI");
  for (const Case& c : cases) {
    hub->platformType = c.platform;
    hub->GameMode = c.mode;
    LogWatch log;
    auto* fresh = templ->Instantiate(canvas)->GetComponent<FighterUICtrler>();
    fresh->InitFighter("P1", p1);
    fresh->InitFighter("P2", p2);
    fresh->InitFighter("P3", p1);  // changes nothing
    SCOPED_TRACE(::testing::Message() << "platform " << c.platform << " mode " << c.mode);
    EXPECT_EQ(fresh->GetUIGroup("P1")->skillPack() != nullptr, c.p1Pack);
    EXPECT_EQ(fresh->GetUIGroup("P2")->skillPack() != nullptr, c.p2Pack);
    EXPECT_EQ(fresh->GetOwner("P2"), p2);
    EXPECT_EQ(fresh->GetOwner("P3"), nullptr);
    EXPECT_EQ(fresh->GetPhoneUI() != nullptr, c.platform == 1);
    if (c.platform == 1) {
      EXPECT_EQ(fresh->GetPhoneUI()->GetComponentInChildren<SkillPackCtrler>(), fresh->GetUIGroup("P1")->skillPack());
    }
    if (SkillPackCtrler* pack = fresh->GetUIGroup("P2")->skillPack(); pack && c.platform == 1) {
      EXPECT_TRUE(pack->isButtonTriggerSkill);
      EXPECT_EQ(pack->mainPos(), fresh->trainDummyPackPos);
    }
    // A second binding (the next round) keeps the one pack.
    SkillPackCtrler* before = fresh->GetUIGroup("P1")->skillPack();
    fresh->InitFighter("P1", p1);
    EXPECT_EQ(fresh->GetUIGroup("P1")->skillPack(), before);
    Runtime::Get().Destroy(&fresh->object());
    arena.Frames(1);
  }
  hub->GameMode = 0;
  hub->platformType = 0;
}

TEST_F(FightHud, AnEmojiShowsForTwoAndAHalfSecondsAndANewOneReplacesIt) {
  hud->Initialize();
  arena.Frames(1);
  ChatEmojiUI* panel = hud->GetChatEmoji();
  ASSERT_NE(panel, nullptr);
  ASSERT_GE(panel->emojis.size(), 6u);
  FightEmojiUI& bubble = *hud->GetUIGroup("P1")->GetEmojiUI();
  EXPECT_FALSE(bubble.emoImage->enabled());

  bubble.SendSpriteByID(1);  // the computer's emoji, with the panel still closed
  EXPECT_TRUE(bubble.emoImage->enabled());
  EXPECT_EQ(bubble.emoImage->sprite, panel->emojis[1]->image()->sprite);
  panel->button->button->onClick.Invoke();  // the toggle opens the panel
  EXPECT_TRUE(panel->GetActive());
  panel->GetEmojiButtonByID(3)->SendEmoji();
  arena.Frames(1);
  EXPECT_TRUE(bubble.emoImage->enabled());
  EXPECT_EQ(bubble.emoImage->sprite, panel->emojis[3]->image()->sprite);
  arena.Seconds(2);
  bubble.SendSpriteByID(5);  // replaces the first at once and shows its whole time
  arena.Frames(1);
  EXPECT_EQ(bubble.emoImage->sprite, panel->emojis[5]->image()->sprite);
  arena.Seconds(2.5);
  EXPECT_TRUE(bubble.emoImage->enabled());
  arena.Seconds(0.4);
  EXPECT_FALSE(bubble.emoImage->enabled());
  EXPECT_FALSE(panel->GetActive());  // sending closed the panel

  LogWatch log;
  bubble.SendSpriteByID(42);
  EXPECT_TRUE(log.Has("未找到表情ID"));
}

TEST_F(FightHud, EveryKeyNameFitsItsPlateOnOneLine) {
  arena.Frames(1);
  SkillUICtrler& button = *hud->GetUIGroup("P1")->skillPack()->GetSkillUIByType(1);
  ASSERT_TRUE(button.keyTip && button.keyTip->keyText);
  Text& label = *button.keyTip->keyText;
  float room = label.rectTransform()->size().x;
  button.keyTip->SetKey(KeyCode::J);
  button.FitKeyLabel();
  const float full = label.fontSize;
  for (KeyCode key : {KeyCode::Keypad7, KeyCode::UpArrow, KeyCode::Backspace, KeyCode::J}) {
    SCOPED_TRACE(KeyTipUI::GetKeyDescription(key));
    button.keyTip->SetKey(key);
    button.FitKeyLabel();
    EXPECT_FALSE(label.wrap);
    EXPECT_LE(label.preferredSize().x, room);
    EXPECT_GE(label.fontSize, full * 0.5f);  // still readable
    if (key == KeyCode::J) {
      EXPECT_EQ(label.fontSize, full);  // a short name keeps the plate's size
    }
  }
}

TEST_F(FightHud, AComputerPlayersEmojiShowsInTheBubbleOfItsOwnSide) {
  hud->Initialize();
  arena.Frames(1);
  FightEmojiUI& left = *hud->GetUIGroup("P1")->GetEmojiUI();
  FightEmojiUI& right = *hud->GetUIGroup("P2")->GetEmojiUI();
  ControlLinks::SendEmoji(*p1, 2);
  arena.Frames(1);
  EXPECT_TRUE(left.emoImage->enabled());
  EXPECT_FALSE(right.emoImage->enabled());
  arena.Seconds(3.2f);
  ControlLinks::SendEmoji(*p2, 4);
  arena.Frames(1);
  EXPECT_FALSE(left.emoImage->enabled());
  EXPECT_TRUE(right.emoImage->enabled());
  EXPECT_EQ(right.emoImage->sprite, hud->GetChatEmoji()->emojis[4]->image()->sprite);
}

TEST_F(FightHud, WinMarksGrowOutwardAndTheTeamRowMarksBeatenFighters) {
  arena.Frames(1);
  // Single match: marks 50 apart, to the right for "P1" and to the left for "P2"; a draw gives both sides one.
  hud->OnRoundClosed(p1->team.get());
  hud->OnRoundClosed(nullptr);
  WinsUI& left = *hud->GetUIGroup("P1")->GetWinsUI();
  WinsUI& right = *hud->GetUIGroup("P2")->GetWinsUI();
  ASSERT_EQ(left.winObj.size(), 2u);
  ASSERT_EQ(right.winObj.size(), 1u);
  auto x = [](const Ref<Object>& o) { return o->GetComponent<RectTransform>()->anchoredPosition.x; };
  EXPECT_FLOAT_EQ(x(left.winObj[1]) - x(left.winObj[0]), 50);
  EXPECT_FLOAT_EQ(x(right.winObj[0]), 0);
  hud->OnRoundClosed(p2->team.get());
  EXPECT_FLOAT_EQ(x(right.winObj[1]), -50);
  left.DestroyAllWin();
  EXPECT_TRUE(left.winObj.empty());

  // A team of three that lost its first two rounds, the second by an ultimate: fighter 2 first, 0 and 1 marked.
  GlobalData* hub = arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  hub->GameMode = 20;
  FighterRunGroup& lineUp = arena.run().p1FighterGroup;
  for (int i = 0; i < 3; ++i) lineUp.fighters.emplace_back(arena.templates[0].get());
  arena.run().fightRoundDatas = {FightRoundData{}, FightRoundData{nullptr, false, true, false}};
  FightShowFaceGroup& faces = *hud->GetUIGroup("P1")->GetFightFaceGroup();
  faces.SetGroup(&lineUp);
  faces.NextFighter();
  faces.NextFighter();
  EXPECT_EQ(faces.currentFristFighterIndex, 2);
  EXPECT_FALSE(faces.showfaces[0]->IsSigned());
  EXPECT_TRUE(faces.showfaces[1]->IsSigned());
  EXPECT_TRUE(faces.showfaces[2]->IsSigned());
  EXPECT_EQ(faces.showfaces[1]->signImage->sprite, faces.showfaces[1]->signSprites[0]);
  EXPECT_EQ(faces.showfaces[2]->signImage->sprite, faces.showfaces[2]->signSprites[1]);
  EXPECT_EQ(faces.showfaces[2]->faceImage->color, glm::vec4(0.75f, 0.75f, 0.75f, 1));

  // Outside team modes only the current fighter's place shows.
  hub->GameMode = 11;
  faces.SetCurrentIndex(0, false, false);
  EXPECT_TRUE(faces.showfaces[0]->object().activeSelf());
  EXPECT_FALSE(faces.showfaces[1]->object().activeSelf());
  hub->GameMode = 0;
}

TEST_F(FightHud, TheTimerTheMeterDividersAndThePauseMenuFollowTheirRules) {
  // Timer: no limit shows nothing, 100 or more the infinity mark, otherwise the digits.
  for (auto [max, digits, infinity] :
       {std::tuple{-1.0f, false, false}, std::tuple{100.0f, false, true}, std::tuple{60.0f, true, false}}) {
    arena.run().gameTimeMax = max;
    arena.run().gameTime = max;
    GameTimeUI* timer = hud->InitialTimeUI();
    arena.Frames(1);
    EXPECT_EQ(timer->timeText->object().activeSelf(), digits) << max;
    EXPECT_EQ(timer->infinite->activeSelf(), infinity) << max;
    EXPECT_EQ(timer->frame[0]->activeSelf(), max >= 0) << max;  // no clock, no plate
  }

  // A meter of 3: dividers at every whole unit of its 350 units, the rest hidden.
  EnergyBarUI& meter = *hud->GetUIGroup("P1")->GetEnergyBarUI();
  meter.SetEnergyMax(3);
  for (size_t i = 0; i < meter.lines.size(); ++i) {
    EXPECT_EQ(meter.lines[i]->activeSelf(), i <= 3) << i;
    if (i <= 3) {
      EXPECT_NEAR(meter.lines[i]->GetComponent<RectTransform>()->anchoredPosition.x, 350.0f / 3 * i, 1e-3) << i;
    }
  }

  // A full meter glows until it is spent.
  meter.SetEnable(true);
  p1->SetEnergyMax(3);
  p1->SetEnergy(3);
  arena.Seconds(1.2);
  EXPECT_TRUE(meter.isFull());
  EXPECT_TRUE(meter.fullGlow->object().activeSelf());
  p1->SetEnergy(1);
  arena.Frames(2);
  EXPECT_FALSE(meter.isFull());
  EXPECT_FALSE(meter.fullGlow->object().activeSelf());

  // The pause menu: refused before the fight allows it, a warning without a template, then open and close.
  LogWatch log;
  hud->ShiftPauseMenu();
  EXPECT_FALSE(log.Has("未设置暂停菜单!"));
  hud->isAllowShiftPause = true;
  hud->PauseMenu = nullptr;
  hud->ShiftPauseMenu();
  EXPECT_TRUE(log.Has("未设置暂停菜单!"));
  hud->PauseMenu = Resources::Load<Template>("Prefabs/UI/KeyTip");
  // Nor while a loading screen still fades out over the fight: the pause would stop it there.
  Object* uiRoot = arena.rt.CreateObject("UIRoot");
  uiRoot->AddComponent<RectTransform>();
  auto* ui = uiRoot->AddComponent<UIUtilsCtrler>();
  ui->loading = arena.rt.CreateObject("loadState", uiRoot)->AddComponent<LoadingState>();
  hud->ShiftPauseMenu();
  EXPECT_FALSE(hud->DyPauseMenu);
  arena.rt.Destroy(&ui->loading->object());
  arena.Frames(1);
  hud->ShiftPauseMenu();
  ASSERT_TRUE(hud->DyPauseMenu);
  EXPECT_TRUE(hud->DyPauseMenu->activeSelf());
  hud->ShiftPauseMenu();
  EXPECT_FALSE(hud->DyPauseMenu->activeSelf());

  // The getters name the part a panel lacks.
  hud->GetUIGroup("P1")->fightEmojiUI = nullptr;
  EXPECT_EQ(hud->GetUIGroup("P1")->GetEmojiUI(), nullptr);
  EXPECT_TRUE(log.Has("fightEmojiUI为null"));
}

// An achievement finished in a fight drops into the place the HUD keeps for it: on the computer's and the phone's
// HUD, with the timer of a duel and without one in a wave fight, it covers none of the HUD's pictures or texts.
TEST_F(FightHud, TheAchievementPopUpRestsClearOfTheHud) {
  GlobalData* hub = arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  Resources::Load<Template>("Prefabs/0_Initialize/UIRoot")->Instantiate(nullptr);
  auto templ = Resources::Load<Template>("Prefabs/UI/Fight/FighterUI");
  struct Case {
    const char* what;
    int platform, mode;
    float time;
  } cases[] = {
      {"a duel on a computer", 0, 11, 60},
      {"a duel on a phone", 1, 11, 60},
      {"a wave fight", 0, 31, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hub->platformType = c.platform;
    hub->GameMode = c.mode;
    arena.run().gameTimeMax = c.time;
    arena.run().gameTime = c.time;
    auto* fresh = templ->Instantiate(canvas)->GetComponent<FighterUICtrler>();
    fresh->InitFighter("P1", p1);
    fresh->InitFighter("P2", p2);
    fresh->InitialTimeUI();
    Ref<AchieveNoticeUI> notice = UIUtilsCtrler::I()->CreatAchieveUI({.title = "初入裂界", .targetValue = 1});
    arena.Seconds(1.0);
    ASSERT_TRUE(notice);
    const Rect card = notice->titleText->object().parent()->GetComponent<RectTransform>()->ScreenRect();
    const glm::vec2 screen = Canvas::screenSize();
    EXPECT_GT(card.y + card.height, screen.y * 0.5f) << "in the upper half";
    std::vector<Graphic*> shown;
    fresh->object().GetComponentsInChildren<Graphic>(shown);
    int checked = 0;
    for (Graphic* g : shown) {
      if (!g->enabled() || g->drawColor().a <= 0) continue;
      const Rect r = g->rectTransform()->ScreenRect();
      if (r.width * r.height > screen.x * screen.y * 0.25f) continue;  // a screen-wide layer, not a HUD element
      ++checked;
      EXPECT_FALSE(r.Overlaps(card)) << g->object().Path();
    }
    EXPECT_GT(checked, 20);
    arena.Seconds(3.0);  // the pop-up leaves
    Runtime::Get().Destroy(&fresh->object());
    arena.Frames(1);
  }
  hub->GameMode = 0;
  hub->platformType = 0;
}

// A drawn match shows as a draw in every mode: the draw stamp, and both leaders beside the empty front place, so
// that neither stands as the winner; a won match keeps its winner's line-up and stamp.
TEST_F(FightHud, ADrawShowsBothLeadersAndTheDrawStampInEveryMode) {
  GlobalData* hub = arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  // Each side's line-up is its role template, whose data carries the portrait.
  auto lineUp = [&](FighterRunGroup& group, size_t role) {
    Object* templ = arena.templates[role].get();
    auto sprite = std::make_shared<Sprite>();
    templ->GetComponent<FighterCtrler>()->fighterData()->Portrait = sprite;
    group.fighters.clear();
    group.fighters.emplace_back(templ);
    return sprite;
  };
  auto p1Portrait = lineUp(arena.run().p1FighterGroup, 0), p2Portrait = lineUp(arena.run().p2FighterGroup, 1);
  struct Case {
    int mode;
    int p2Won;  // the stamp when "P2" wins, seen from "P1" or the local device
  } cases[] = {{10, 0}, {11, 1}, {20, 0}, {21, 1}, {12, 1}, {22, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
    hub->GameMode = c.mode;
    auto draw = FighterUICtrler::GetSettleView("", false);
    EXPECT_EQ(draw.result, 2);
    EXPECT_EQ(draw.portraits, (std::vector<std::shared_ptr<Sprite>>{nullptr, p1Portrait, p2Portrait}));
    auto won = FighterUICtrler::GetSettleView("P2", false);
    EXPECT_EQ(won.result, c.p2Won);
    EXPECT_EQ(won.portraits, (std::vector<std::shared_ptr<Sprite>>{p2Portrait}));
  }

  // On the screen itself: the draw stamp, the front place empty, the two leaders behind it.
  hub->GameMode = 10;
  Object* made = hud->CreatFightSettle("", false);
  auto* screen = made ? made->GetComponent<FightDuelSettleUI>() : nullptr;
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->resultImage->sprite, screen->resultSprite[2]);
  EXPECT_FALSE(screen->fighterImage[0]->object().activeSelf());
  EXPECT_EQ(screen->fighterImage[1]->sprite, p1Portrait);
  EXPECT_EQ(screen->fighterImage[2]->sprite, p2Portrait);
  EXPECT_TRUE(screen->fighterImage[2]->object().activeSelf());
  hub->GameMode = 0;
}

}  // namespace
}  // namespace rift
