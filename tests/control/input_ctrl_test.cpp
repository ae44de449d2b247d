/*
 * Checks the key map alone, without a fighter: which codes a side gets, how presses are timed and
 * how they travel as flags. RenderInput copies the keyboard into isPressing, and RenderKey turns
 * isPressing into press time, long press and press moment, so a test may set isPressing by hand
 * and drive the timers without a keyboard. One slot order runs through the code lists, the ids and
 * the flags.
 */
#include <gtest/gtest.h>

#include "control/input/input_ctrl.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "foundation/global_data.h"

namespace rift {
namespace {

std::vector<KeyCode> Bound(const InputCtrl& keys) {
  std::vector<KeyCode> codes;
  for (const InputKey* k : keys.keys) codes.push_back(k->key);
  return codes;
}

TEST(InputCtrl, EachSideTakesItsMapInSlotOrderAndLanPlayUsesTheFirstEverywhere) {
  Runtime rt;
  // Without the hub the default maps serve.
  EXPECT_EQ(Bound(InputCtrl("P1")), GameConfig::DefaultP1Keys());
  EXPECT_EQ(Bound(InputCtrl("P2")), GameConfig::DefaultP2Keys());
  EXPECT_EQ(Bound(InputCtrl("P3")), std::vector<KeyCode>(14, KeyCode::None));

  InputCtrl p1("P1");
  const auto& ids = InputCtrl::SlotIds();
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(p1.keys[i]->id, ids[i]);
  // The lookup returns the member itself, not a copy, so a change through it reaches the named
  // key.
  EXPECT_EQ(p1.GetKeyByID("assistChar"), &p1.assistChar);
  EXPECT_EQ(p1.assistChar.key, KeyCode::O);
  EXPECT_EQ(p1.GetKeyByID("jump"), nullptr);

  auto* hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  std::vector<KeyCode> mine = GameConfig::DefaultP2Keys();
  mine[4] = KeyCode::Z;
  hub->config->p2Keys(mine);
  EXPECT_EQ(InputCtrl("P2").attack.key, KeyCode::Z);
  hub->GameMode = 22;
  // P2's own map was changed above, so this can only match if LAN play passes it over for the
  // first map.
  EXPECT_EQ(Bound(InputCtrl("P2")), hub->config->p1Keys());
}

TEST(InputCtrl, AMapBindsOnlyItsRealEntries) {
  Runtime rt;
  InputCtrl keys("P1");
  keys.SetKeys({KeyCode::None, KeyCode::X, KeyCode::C});  // short, and None keeps the old binding
  EXPECT_EQ(keys.up.key, KeyCode::W);
  EXPECT_EQ(keys.down.key, KeyCode::X);
  EXPECT_EQ(keys.left.key, KeyCode::C);
  EXPECT_EQ(keys.right.key, KeyCode::D);
}

TEST(InputCtrl, TimersCountStepsLongPressAtHalfASecondAndOnePressMomentPerPress) {
  Runtime rt;
  InputCtrl keys("P1");
  int moments = 0;
  keys.attack.PressMomentEvent.push_back([&] { ++moments; });
  keys.attack.isPressing = true;
  // 24 steps of 0.02 s make 0.48 s, just short of the long press.
  for (int i = 0; i < 24; ++i) keys.RenderKey();
  EXPECT_FALSE(keys.attack.isLongPressing);
  keys.RenderKey();  // the 25th step: 0.5 s
  EXPECT_TRUE(keys.attack.isLongPressing);
  EXPECT_EQ(moments, 1);

  keys.attack.isPressing = false;
  // One released step clears the timer, so the next press is a new one with its own press moment.
  keys.RenderKey();
  EXPECT_EQ(keys.attack.pressTime, 0);
  EXPECT_FALSE(keys.attack.isLongPressing);
  EXPECT_FALSE(keys.attack.isPressMoment);
  keys.attack.isPressing = true;
  keys.RenderKey();
  EXPECT_EQ(moments, 2);

  InputCtrl nobody("");  // no side: neither read nor timed
  nobody.attack.isPressing = true;
  nobody.RenderKey();
  EXPECT_EQ(nobody.attack.pressTime, 0);
}

TEST(InputCtrl, KeyStatesTravelAsFourteenFlagsInSlotOrder) {
  Runtime rt;
  InputCtrl from("P1"), to("P2");
  from.up.isPressing = from.skill2.isPressing = from.subSkill2.isPressing = true;
  std::vector<bool> states = from.GetKeysPress();
  ASSERT_EQ(states.size(), 14u);
  EXPECT_TRUE(states[0] && states[6] && states[13]);
  to.SetKeysPress(states);
  EXPECT_EQ(to.GetKeysPress(), states);
  // Had these 13 flags been taken, the three set keys would now read false.
  to.SetKeysPress(std::vector<bool>(13, false));  // short: ignored
  EXPECT_EQ(to.GetKeysPress(), states);
}

TEST(InputCtrl, BoundSlotsFollowTheKeyboardAndUnboundOnesKeepWhatTheyWereGiven) {
  Runtime rt;
  Input input;
  input.Attach(rt);
  InputCtrl keys("P1");
  keys.attack.SetKey(KeyCode::None);
  keys.attack.isPressing = true;  // as a touch button or the computer would
  input.InjectKey(KeyCode::K, true);
  // The injected key has to pass through a frame before RenderInput can see it.
  rt.Frame(TimeState::kStep);
  keys.RenderInput();
  EXPECT_TRUE(keys.skill1.isPressing);
  EXPECT_TRUE(keys.attack.isPressing);
  EXPECT_FALSE(keys.up.isPressing);
}

}  // namespace
}  // namespace rift
