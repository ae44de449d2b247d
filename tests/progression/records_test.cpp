// The achievements, the play statistics, the gift codes and the daily sign-in: their rules, their save files, and
// the hooks of the real round and match ends that feed them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "fixtures/test_paths.h"
#include "engine/core/log.h"
#include "fighter/fighter_fixture.h"
#include "fighter/fighter_main_ctrler.h"
#include "fixtures/log_lines.h"
#include "fixtures/save_folder.h"
#include "foundation/global_data.h"
#include "frontend/rewards/exchange_menu.h"
#include "frontend/rewards/sign_in_menu.h"
#include "progression/records/achievement_data_group.h"
#include "progression/records/exchange_data_group.h"
#include "progression/records/global_statistical_data.h"
#include "progression/records/sign_in_data.h"

namespace rift {
namespace {

using testing::LogLines;
using testing::SaveFolder;

// A chain a -> b -> c of targets 1, 5, 10 following one counter, b and c locked, and a single hidden one.
AchievementDataGroup Chain() {
  // The one list holds both the chain and a row outside it, so a test can see that finishing one
  // chain passes nothing to its neighbours. Fight_PlayTime3 names no follow-up, which ends the
  // chain.
  AchievementDataGroup g;
  g.achievements = {
      {.id = "Fight_PlayTime1",
       .targetValue = 1,
       ._isUnlocked = true,
       .completedUnlockAchievementID = "Fight_PlayTime2"},
      {.id = "Fight_PlayTime2", .targetValue = 5, .completedUnlockAchievementID = "Fight_PlayTime3"},
      {.id = "Fight_PlayTime3", .targetValue = 10},
      {.id = "Fight_LoseAll", .targetValue = 1, ._isUnlocked = true, .isHidden = true},
  };
  return g;
}

// One update carries the counter through the whole chain. With 6 rounds played, target 1 finishes
// and is held at 1, target 5 finishes and is held at 5, and target 10 stays open with 6.
TEST(Achievements, ACounterFinishesEachTargetOnceAndUnlocksTheNextInItsChain) {
  LogLines log;
  AchievementDataGroup g = Chain();
  GlobalStatisticalData stats;
  stats.playFightRoundTime = 6;
  g.OnUpdateData(stats, 0);
  // These pointers lead into the group's own list, so later checks read live values without
  // fetching again. They hold only while nothing is added to or removed from that list.
  const Achievement* a = g.GetData("Fight_PlayTime1");
  const Achievement* b = g.GetData("Fight_PlayTime2");
  const Achievement* c = g.GetData("Fight_PlayTime3");
  // Finishing sets the value to the target and marks it first: the value's own check does not finish it again.
  EXPECT_TRUE(a->isFinished());
  EXPECT_EQ(a->currentValue(), 1);
  EXPECT_TRUE(b->isFinished() && b->isUnlocked());
  EXPECT_EQ(b->currentValue(), 5);
  // A locked achievement collects progress too; c is unlocked by b.
  EXPECT_TRUE(c->isUnlocked());
  EXPECT_EQ(c->currentValue(), 6);
  EXPECT_FALSE(c->isFinished());
  // The text counted is a prefix shared by the chain's ids, so the two lines are those of the
  // first and second target.
  EXPECT_EQ(log.Count("完成成就：Fight_PlayTime"), 2);
  // Finished is final: a later counter or Finish changes nothing.
  stats.playFightRoundTime = 12;
  // The counter of 12 passes only the last open target, 10, which adds the third log line.
  g.OnUpdateData(stats, 0);
  g.Finish("Fight_PlayTime1");
  EXPECT_EQ(a->currentValue(), 1);
  EXPECT_EQ(c->currentValue(), 10);
  EXPECT_EQ(log.Count("完成成就："), 3);
  EXPECT_EQ(g.GetFinishedAchievementNum(), 3);
  // Unknown and empty ids only warn, or do nothing.
  g.Finish("");
  // Finish and Unlock each log one line for the unknown id, which makes the two counted below. The
  // empty id is dropped silently.
  g.Finish("missing");
  g.Unlock("missing");
  EXPECT_EQ(log.Count("未找到id为missing的成就"), 2);
  EXPECT_EQ(log.Count("完成成就："), 3);
}

// isFinish compares the numbers, while isFinished reads the stored mark, so a row can have reached
// its target without having been finished.
TEST(Achievements, AProgressPastTheTargetIsUnclampedAndATargetOfZeroIsReachedAtOnce) {
  Achievement over{.targetValue = 100, ._currentValue = 250};
  // process is the plain ratio of value to target: 250 / 100 gives 2.5, so a caller that needs a
  // share between 0 and 1 has to limit it itself.
  EXPECT_FLOAT_EQ(over.process(), 2.5f);
  EXPECT_TRUE(over.isFinish());
  Achievement zero{.targetValue = 0};
  EXPECT_TRUE(zero.isFinish());
  // Both value and target are 0 here, and 0 / 0 in floating point is not a number.
  EXPECT_FALSE(std::isfinite(zero.process()));
}

// The templates of the group, read where the game reads them.
struct Templates {
  // The member initializer runs before the constructor body, so this keeps the loader that was in
  // place before the body replaces it.
  std::function<std::optional<std::string>(std::string_view)> previous = HostServices::Get().loadText;
  explicit Templates(std::string json) {
    // The text is captured by value because the loader outlives the constructor's parameter. While
    // it is installed, any other path is answered as not found.
    HostServices::Get().loadText = [json](std::string_view path) -> std::optional<std::string> {
      return path == "Config/achievementData" ? std::optional(json) : std::nullopt;
    };
  }
  // The loader is global to the process, so without this step the fixture's templates would leak
  // into the tests that run later.
  ~Templates() { HostServices::Get().loadText = previous; }
};

// Only b starts locked, and only a leads to it. c stands alone, so it shows what loading does to a
// row outside the chain.
constexpr const char* kChainTemplates = R"({"achievements": [
  {"id": "a", "title": "一", "targetValue": 3, "_isUnlocked": true, "completedUnlockAchievementID": "b"},
  {"id": "b", "title": "二", "targetValue": 10},
  {"id": "c", "title": "三", "targetValue": 2, "_isUnlocked": true}]})";

// The save has no entry for b, so its unlocked state can only come from a being finished during
// the load. For c the stored mark wins over the numbers: it stays finished at 1 of 2.
TEST(Achievements, LoadingFinishesWhatTheSaveReachedAndItsFollowUpStaysUnlocked) {
  SaveFolder folder;
  Templates templates(kChainTemplates);
  LogLines log;
  // a was saved at its target but not finished; c was finished once, below its target (a lowered count).
  folder.Write("AchievementData.json", R"({"achievements": [{"id": "a", "_currentValue": 3, "_isUnlocked": true},
      {"id": "c", "_currentValue": 1, "_isUnlocked": true, "_isFinished": true}]})");
  GameConfig config;
  config.LoadAchievementDataGroup();
  AchievementDataGroup& g = config.achievementDataGroup;
  EXPECT_TRUE(g.GetData("a")->isFinished());
  EXPECT_TRUE(g.GetData("b")->isUnlocked());
  EXPECT_TRUE(g.GetData("c")->isFinished());
  EXPECT_EQ(g.GetData("c")->currentValue(), 1);
  EXPECT_EQ(log.Count("完成成就："), 1);  // only a: c is not finished again

  // Saved with exactly the progress keys, in order, and read back the same.
  config.SaveAchievementDataGroup();
  // The key check below depends on Json keeping keys in the order written. Sorted keys would put
  // those that begin with an underscore before "id".
  Json saved = Json::parse(SaveUtils::LoadJsonFile("AchievementData.json"));
  ASSERT_EQ(saved["achievements"].size(), 3u);
  // Entry 1 is b: the saved list follows the templates, also for a row the earlier save did not
  // mention.
  std::vector<std::string> keys;
  for (auto& [key, value] : saved["achievements"][1].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "_currentValue", "_isUnlocked", "_isFinished"}));
  EXPECT_EQ(saved["achievements"][1]["_isUnlocked"], true);
  // A second config reads the file just written. Since a is now stored as finished, this load logs
  // no further completion and the count stays at 1.
  GameConfig again;
  again.LoadAchievementDataGroup();
  EXPECT_TRUE(again.achievementDataGroup.GetData("b")->isUnlocked());
  EXPECT_EQ(log.Count("完成成就："), 1);
}

// The three texts are a save with nothing in it, one of blanks only, and valid JSON whose value
// has the wrong type. Each must leave all three templates at their starting state, not a shorter
// list.
TEST(Achievements, AnEmptyOrBrokenSaveStartsFromTheTemplates) {
  Templates templates(kChainTemplates);
  for (const char* text : {"", "   ", R"({"achievements": [{"id": "a", "_currentValue": "lots"}]})"}) {
    SCOPED_TRACE(text);
    // The folder is made anew in each pass, so that no pass reads what another one left.
    SaveFolder folder;
    folder.Write("AchievementData.json", text);
    GameConfig config;
    config.LoadAchievementDataGroup();
    ASSERT_EQ(config.achievementDataGroup.achievements.size(), 3u);
    for (const Achievement& a : config.achievementDataGroup.achievements) {
      EXPECT_EQ(a.currentValue(), 0) << a.id;
      EXPECT_FALSE(a.isFinished()) << a.id;
    }
    EXPECT_FALSE(config.achievementDataGroup.GetData("b")->isUnlocked());
  }
}

TEST(Achievements, TheShippedTemplatesChainOnlyToIdsTheyHold) {
  SaveFolder folder;  // the templates alone: no progress another run saved
  // The function is called on the spot, and its result is copied into the loader, so the file is
  // read once and closed before the config loads.
  Templates shipped([] {
    std::ifstream in(std::string(rift::testing::kSourceAssets) + "/Config/achievementData.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }());
  GameConfig config;
  config.LoadAchievementDataGroup();
  AchievementDataGroup& g = config.achievementDataGroup;
  // This check stops the test early, because the loops below would pass without checking anything
  // on an empty list.
  ASSERT_GT(g.achievements.size(), 40u);
  std::set<std::string> ids;
  for (const Achievement& a : g.achievements) {
    // insert reports false in second when the id is already in the set, which exposes a duplicate.
    EXPECT_TRUE(ids.insert(a.id).second) << "twice: " << a.id;
    EXPECT_FALSE(a.title.empty()) << a.id;
    // A target of 0 would count as reached with no progress at all.
    EXPECT_GT(a.targetValue, 0) << a.id;
  }
  // Every follow-up exists and is locked until its predecessor is finished; every chain starts unlocked.
  std::set<std::string> followUps;
  for (const Achievement& a : g.achievements)
    if (!a.completedUnlockAchievementID.empty()) {
      EXPECT_TRUE(ids.count(a.completedUnlockAchievementID)) << a.id;
      followUps.insert(a.completedUnlockAchievementID);
    }
  // The equality works both ways: a locked row that nothing leads to could not be unlocked through
  // a chain, and a follow-up that starts unlocked would make its chain pointless. That is why
  // followUps must be complete before this loop.
  for (const Achievement& a : g.achievements) EXPECT_EQ(a.isUnlocked(), !followUps.count(a.id)) << a.id;
  // Finishing an unknown id only logs a warning, so a renamed template would go unnoticed in play.
  // This list makes it fail here.
  for (const char* id :
       {"Fight_PlayTime13", "Adv_GetSilverFragment5", "Fight_UseAssChar", "Fight_UseAoyi", "Fight_NotBeHit6",
        "Fight_HitLoopProtect", "Trial_Win5", "Fight_NotUseAssistAndWin", "Fight_NotUseSpecialSkillAndWin",
        "Fight_LoseAll", "Adv_ReachStage4", "Adv_IsFinishedHell", "Trial_IsFinishedHell"})
    EXPECT_TRUE(ids.count(id)) << id;
}

// ---- The hooks of a real fight ----

struct RecordsFight : test::Arena {
  // The runtime belongs to the base Arena, which is built before this member, so it can be used in
  // the initializer.
  GlobalData* hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  FighterMain* p1 = nullptr;
  FighterMain* p2 = nullptr;

  explicit RecordsFight(int mode) {
    hub->GameMode = mode;
    // The list is replaced, not extended, so the tests see only the rows named in this constructor
    // and in Chain.
    hub->config->achievementDataGroup = Chain();
    // The reference is to the list itself and stays good while it grows. References to single rows
    // would not, so every row is added here, before A is used.
    auto& list = hub->config->achievementDataGroup.achievements;
    for (const char* id : {"Fight_UseAssChar", "Fight_UseAoyi", "Fight_NotUseAssistAndWin",
                           "Fight_NotUseSpecialSkillAndWin", "Trial_Win1", "Adv_ReachStage1", "Adv_ReachStage2",
                           "Adv_IsFinishedMedium", "Adv_IsFinishedDifficult", "Trial_IsFinishedMedium"})
      list.push_back({.id = id, .targetValue = 1, ._isUnlocked = true});
    // The targets of 30 and 3 are real limits that the tests approach from both sides or exceed,
    // unlike the rows of target 1 above, which finish on a single step.
    list.push_back({.id = "Fight_NotBeHit1", .targetValue = 30, ._isUnlocked = true});
    list.push_back({.id = "Fight_HitLoopProtect", .targetValue = 3, ._isUnlocked = true});
    p1 = AddFighter("P1", -3);
    p2 = AddFighter("P2", 3);
    // Each fighter is both its team's leader and its side's current fighter, so a count reached by
    // either route comes from the same object.
    game->GetTeamData("P1")->SetLeader(p1);
    game->GetTeamData("P2")->SetLeader(p2);
    run().p1FighterGroup.currentFighter = p1;
    run().p2FighterGroup.currentFighter = p2;
  }
  GameConfig& config() { return *hub->config; }
  // The result of GetData is used unchecked, so the id must be one that the constructor or Chain
  // has added.
  const Achievement& A(const char* id) { return *config().achievementDataGroup.GetData(id); }
  FighterAction& Action(FighterMain* f) { return f->Main_Ctrler()->Action; }
};

// The round ends through the game itself instead of a direct call to the hook. Modes 11 and 21
// move both records, modes 10 and 20 move the statistics only, and a draw moves neither.
TEST(Achievements, AKnockOutCountsTheRoundAndADrawCountsNothing) {
  struct Case {
    int mode;
    bool knockOut;
    int rounds;         // counted by the statistics
    bool achievements;  // whether they move
  };
  for (Case c : {Case{11, true, 1, true}, Case{21, true, 1, true}, Case{10, true, 1, false}, Case{20, true, 1, false},
                 Case{11, false, 0, false}}) {
    SCOPED_TRACE(c.mode);
    RecordsFight f(c.mode);
    // Three uses of skill4 and 31.7 against a target of 30 are enough for both rows, so a row that
    // stays open was held back by the mode or the draw.
    f.Action(f.p1).skill4->useNumber = 3;
    f.p1->notBeHitAndHitFlyTimeMax = 31.7f;
    if (c.knockOut) {
      // Taking away the full hpMax leaves the fighter with no health, whatever its size.
      f.p2->AddHp(-f.p2->hpMax());
    } else {
      f.game->DoDrawRound();
    }
    // The round end is worked out in the frames that follow, so the records are read only after
    // some have run.
    f.Seconds(0.5);
    EXPECT_EQ(f.config().statisticalData.playFightRoundTime, c.rounds);
    EXPECT_EQ(f.A("Fight_PlayTime1").isFinished(), c.achievements);
    EXPECT_EQ(f.A("Fight_UseAoyi").isFinished(), c.achievements);
    EXPECT_EQ(f.A("Fight_NotBeHit1").isFinished(), c.achievements);
    if (c.rounds) {
      EXPECT_FLOAT_EQ(f.config().statisticalData.fight_NotBeHitAndHitFlyTimeMax, 31.7f);
    }
  }
}

// The hook is called directly, with the winner set first as at a real round end. Three uses finish
// a row and two do not, although the rows' target is 1, so that limit lies outside the rows.
TEST(Achievements, RoundEndRowsFollowTheModeAndTheLeadersCounts) {
  struct Case {
    int mode;
    int aoyi, assistChar;
    float loop;  // the opponent's longest spell in the hurt loop
    bool useAoyi, useAssChar, loopProtect;
  };
  // The first two cases stand on either side of the limits: 3 and 2 uses, 3.5 and 2.9 against a
  // target of 3. In mode 30 the same high counts finish the assist row alone.
  for (Case c : {Case{11, 3, 3, 3.5f, true, true, true}, Case{11, 2, 2, 2.9f, false, false, false},
                 Case{30, 3, 3, 5, false, true, false}}) {
    SCOPED_TRACE(c.mode);
    RecordsFight f(c.mode);
    f.Action(f.p1).skill4->useNumber = c.aoyi;
    f.Action(f.p1).assistChar->useNumber = c.assistChar;
    // The loop time is set on the opponent, yet the row it finishes is credited to P1's side.
    f.p2->hurtThrPhaseLoopTimeMax = c.loop;
    f.run().SetWinnerTeam(f.game->GetTeamData("P1"));
    f.config().OnEndRound(f.p1, &f.run());
    EXPECT_EQ(f.A("Fight_UseAoyi").isFinished(), c.useAoyi);
    EXPECT_EQ(f.A("Fight_UseAssChar").isFinished(), c.useAssChar);
    EXPECT_EQ(f.A("Fight_HitLoopProtect").isFinished(), c.loopProtect);
  }
}

TEST(Achievements, TheTrialStreakCountsWinsOfP1InTheTowerOnly) {
  RecordsFight f(32);
  TeamVO* p1 = f.game->GetTeamData("P1");
  TeamVO* p2 = f.game->GetTeamData("P2");
  // The streak runs 1, 2, 0, 1: the loss clears it, while the maximum keeps the 2.
  for (TeamVO* winner : {p1, p1, p2, p1}) {
    f.run().SetWinnerTeam(winner);
    f.config().OnEndRound(f.p1, &f.run());
  }
  GlobalStatisticalData& stats = f.config().statisticalData;
  EXPECT_EQ(stats.trial_winningStreakNum, 1);
  EXPECT_EQ(stats.trial_winningStreakNumMax, 2);
  EXPECT_EQ(f.A("Trial_Win1").currentValue(), 1);  // finished at its target of 1
  // In mode 11 a loss leaves the streak at 1, but the round still counts, which makes 4 + 1 = 5
  // rounds.
  f.hub->GameMode = 11;
  f.run().SetWinnerTeam(p2);
  f.config().OnEndRound(f.p1, &f.run());
  EXPECT_EQ(stats.trial_winningStreakNum, 1);
  EXPECT_EQ(stats.playFightRoundTime, 5);
}

TEST(Achievements, APerfectTeamMatchAgainstTheComputerFinishesItsRowsAtTheMatchEnd) {
  struct Case {
    int mode;
    const char* winner;
    int assists;  // of "P1"'s side
    int special;  // uses of the leader's counter skill
    bool noAssist, noSpecial, loseAll;
  };
  // Only mode 21 moves these rows. One assist blocks just the first row, two special uses just the
  // second, and a defeat finishes the third alone.
  for (Case c : {Case{21, "P1", 0, 0, true, true, false}, Case{21, "P1", 1, 0, false, true, false},
                 Case{21, "P1", 0, 2, true, false, false}, Case{21, "P2", 0, 0, false, false, true},
                 Case{11, "P1", 0, 0, false, false, false}, Case{20, "P2", 0, 0, false, false, false}}) {
    SCOPED_TRACE(std::to_string(c.mode) + c.winner);
    RecordsFight f(c.mode);
    f.game->GetTeamData("P1")->useAssistCharTime = c.assists;
    f.Action(f.p1).specialSkill->useNumber = c.special;
    f.game->DoGameOver(f.game->GetTeamData(c.winner));
    // The flag is set in each case, also when P2 wins, so it cannot be what separates the rows
    // below.
    EXPECT_TRUE(f.run().isPerfact);
    EXPECT_EQ(f.A("Fight_NotUseAssistAndWin").isFinished(), c.noAssist);
    EXPECT_EQ(f.A("Fight_NotUseSpecialSkillAndWin").isFinished(), c.noSpecial);
    EXPECT_EQ(f.A("Fight_LoseAll").isFinished(), c.loseAll);
  }
}

// The hooks are called directly with values on both sides of each limit: stage 4 finishes the
// first stage row only, and stage 5 adds the second.
TEST(Achievements, StagesAndCompletionsFinishTheirThresholds) {
  RecordsFight f(30);
  AchievementDataGroup& g = f.config().achievementDataGroup;
  g.OnAdvEnterNextStage(4);
  EXPECT_TRUE(f.A("Adv_ReachStage1").isFinished());
  EXPECT_FALSE(f.A("Adv_ReachStage2").isFinished());
  g.OnAdvEnterNextStage(5);
  EXPECT_TRUE(f.A("Adv_ReachStage2").isFinished());
  g.OnCompletedAdv(0);
  EXPECT_FALSE(f.A("Adv_IsFinishedMedium").isFinished());
  // Completion counts downwards as well: level 2 finishes the medium row along with the difficult
  // one, though level 1 was never reported.
  g.OnCompletedAdv(2);
  EXPECT_TRUE(f.A("Adv_IsFinishedMedium").isFinished());
  EXPECT_TRUE(f.A("Adv_IsFinishedDifficult").isFinished());
  g.OnCompletedTrial(1);
  EXPECT_TRUE(f.A("Trial_IsFinishedMedium").isFinished());
}

// ---- Gift codes ----

TEST(GiftCodes, ACodeIsRedeemedOnceExactlyAsTyped) {
  ExchangeDataGroup g;
  g.Load();
  int coin = 10;
  struct Case {
    const char* text;
    const char* answer;  // null: redeemed
    int coin;            // afterwards
  };
  // The cases share one group and one balance, so their order matters. The coins go 10 + 514 =
  // 524, then + 1980 = 2504, then + 666 = 3170. A trailing space makes a different, unknown code,
  // as the text is not trimmed.
  for (Case c : {Case{"", "兑换码不能为空！", 10}, Case{"青灯夜读 ", "兑换码不存在！", 10},
                 Case{"青灯夜读", nullptr, 524}, Case{"青灯夜读", "兑换码已被兑换", 524},
                 Case{"远方来的远征旅客", nullptr, 2504}, Case{"雪松亭", nullptr, 3170}}) {
    SCOPED_TRACE(c.text);
    const char* answer = ExchangeMenu::Redeem(g, c.text, coin);
    // Null is turned into an empty text on both sides for the comparison, so the coin check after
    // it is what confirms that a reward was paid.
    EXPECT_STREQ(answer ? answer : "", c.answer ? c.answer : "");
    EXPECT_EQ(coin, c.coin);
  }
  // The two tips differ only in the order of their closing marks, so they must not be merged into
  // one.
  EXPECT_STREQ(ExchangeMenu::RewardOf("青灯夜读").tip, "确实帅！？");
  EXPECT_STREQ(ExchangeMenu::RewardOf("星河入梦").tip, "确实帅？！");
  EXPECT_EQ(ExchangeMenu::RewardOf("星河入梦").coins, 114);
  int redeemed = 0;
  for (auto& d : g.exchangeDatas) redeemed += d.isExchanged;
  EXPECT_EQ(redeemed, 3);
}

TEST(GiftCodes, OnlyTheSavedRedeemedCodeIsRedeemedAfterLoading) {
  SaveFolder folder;
  // One saved id is a built-in code and the other is not. The list keeps its nine built-in
  // entries: the save can mark a code as redeemed but cannot add one.
  folder.Write("ExchangeData.json", R"({"exchangeDatas": [{"id": "晚风拂柳岸", "isExchanged": true},
                                                          {"id": "不存在", "isExchanged": true}]})");
  GameConfig config;
  config.LoadExchangeDataGroup();
  ASSERT_EQ(config.exchangeDataGroup.exchangeDatas.size(), 9u);
  for (auto& d : config.exchangeDataGroup.exchangeDatas) EXPECT_EQ(d.isExchanged, d.id == "晚风拂柳岸") << d.id;
}

// ---- Sign-in ----

TEST(SignIn, OneClaimPerNetworkDateAlongTheWeek) {
  // With no date yet, the claim is refused as a network error before the frame number is looked
  // at.
  SignInData d;
  EXPECT_FALSE(d.IsCanGetReward());
  EXPECT_STREQ(SignInMenu::Refusal(d, 1), "网络异常！");
  d.todayDate = "2026-12-30";
  EXPECT_TRUE(d.IsCanGetReward());
  // Frames up to the week's count are claimed and the one after it is open. On a fresh record that
  // is frame 1, so 0 is already past and 2 is too early.
  EXPECT_STREQ(SignInMenu::Refusal(d, 0), "当前奖励已领取");
  EXPECT_STREQ(SignInMenu::Refusal(d, 2), "签到时间未到！");
  EXPECT_EQ(SignInMenu::Refusal(d, 1), nullptr);
  // Recording the claim ties it to todayDate. Frame 2 is next in line now, but is refused until
  // the date changes.
  SignInMenu::RecordClaim(d);
  EXPECT_FALSE(d.IsCanGetReward());
  EXPECT_STREQ(SignInMenu::Refusal(d, 2), "今日已签到！");
  // Six more days: the seventh claim starts the next week at 1, so frame 1 counts as claimed.
  for (int day = 2; day <= 7; ++day) {
    // The digit is appended to a fixed "0", which gives a proper date only because day stays below
    // 10.
    d.todayDate = "2027-01-0" + std::to_string(day);
    ASSERT_EQ(SignInMenu::Refusal(d, day), nullptr) << day;
    SignInMenu::RecordClaim(d);
  }
  EXPECT_EQ(d.signInCountInWeek, 1);
  EXPECT_EQ(d.signInCount, 7);
  // On a new date the week's count of 1 closes frame 1 and opens frame 2, while signInCount goes
  // on as the total over all weeks.
  d.todayDate = "2027-01-08";
  EXPECT_STREQ(SignInMenu::Refusal(d, 1), "当前奖励已领取");
  EXPECT_EQ(SignInMenu::Refusal(d, 2), nullptr);
}

}  // namespace
}  // namespace rift
