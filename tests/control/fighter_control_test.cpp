/*
 * Follows injected keys through a FighterControl to what the fighter does: its action state and
 * its walk. KeyboardFight joins an Input to the arena's runtime, and Player hands a fighter to the
 * keyboard. Keys are read and acted on while frames run, so a test presses a key, runs frames and
 * then looks. The later tests cover what stands between key and action: lost control, a pause,
 * muted skills, the game mode and LAN play.
 */
#include <gtest/gtest.h>

#include "control/input/control_links.h"
#include "control/input/fighter_control.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "fighter/fighter_fixture.h"
#include "fighter/net/fighter_net.h"
#include "foundation/global_data.h"

namespace rift {
namespace {

using test::Arena;

// A fight whose fighters read this device's keyboard.
struct KeyboardFight {
  // Declared before the Input, so the runtime it is attached to is built first and destroyed last.
  Arena arena;
  Input input;
  KeyboardFight() { input.Attach(arena.rt); }

  FighterControl* Player(FighterMain* f) {
    FighterControl* control = f->GetFighterControl();
    control->SetEnabled(true);
    control->SetControlType(true);
    return control;
  }
  void Hold(KeyCode key, bool down = true) { input.InjectKey(key, down); }
};

TEST(FighterControl, AKeyPressActsInTheNextPhysicsStep) {
  KeyboardFight fight;
  FighterMain* f = fight.arena.AddFighter("P1", 0);
  fight.Player(f);
  fight.arena.Frames(1);
  fight.Hold(KeyCode::J);
  fight.arena.Frames(1);
  EXPECT_EQ(f->actionState(), kStateAttack);
}

TEST(FighterControl, ArrowsWalkTheFighterAndOppositeArrowsCancel) {
  struct Case {
    const char* what;
    std::vector<KeyCode> held;
    int dx, dz;  // signs of the walk
  } cases[] = {
      {"right", {KeyCode::D}, 1, 0},
      {"left and up", {KeyCode::A, KeyCode::W}, -1, 1},
      {"left and right", {KeyCode::A, KeyCode::D}, 0, 0},
      {"up and down, right", {KeyCode::W, KeyCode::S, KeyCode::D}, 1, 0},
  };
  for (const Case& c : cases) {
    KeyboardFight fight;
    FighterMain* f = fight.arena.AddFighter("P1", 0);
    fight.Player(f);
    fight.arena.Frames(2);
    for (KeyCode k : c.held) fight.Hold(k);
    fight.arena.Frames(10);
    // Moves of up to 0.0001 count as standing still, so float noise does not pass for a walk.
    auto sign = [](float v) { return v > 1e-4f ? 1 : v < -1e-4f ? -1 : 0; };
    EXPECT_EQ(sign(f->x()), c.dx) << c.what;
    EXPECT_EQ(sign(f->z()), c.dz) << c.what;
  }
}

TEST(FighterControl, WithoutControlTheFighterStopsButKeepsItsKeys) {
  KeyboardFight fight;
  FighterMain* f = fight.arena.AddFighter("P1", 0);
  FighterControl* control = fight.Player(f);
  fight.arena.Frames(1);
  fight.Hold(KeyCode::D);
  fight.arena.Frames(5);
  ASSERT_EQ(f->actionState(), kStateMove);
  // Control goes before the key is released, so the release falls in the time when keys are not
  // read.
  control->isAllowControl = false;
  fight.Hold(KeyCode::D, false);
  fight.arena.Frames(2);
  EXPECT_EQ(f->actionState(), kStateIdle);
  EXPECT_TRUE(control->IsRight());  // not read again while control is off
}

TEST(FighterControl, APausedFighterReadsNoKeysAndActsOnNone) {
  KeyboardFight fight;
  FighterMain* f = fight.arena.AddFighter("P1", 0);
  FighterControl* control = fight.Player(f);
  fight.arena.Frames(1);
  f->isPauseFighter = true;
  fight.Hold(KeyCode::J);
  fight.arena.Frames(3);
  EXPECT_FALSE(control->IsAttack());
  EXPECT_EQ(f->actionState(), kStateIdle);
  // J is still held from the pause, so one frame is enough to act on it without a new press.
  f->isPauseFighter = false;
  fight.arena.Frames(1);
  EXPECT_EQ(f->actionState(), kStateAttack);
}

TEST(FighterControl, SwitchesMuteTheirKeysAndTheRelayModeTurnsAssistKeysIntoSwitches) {
  struct Case {
    const char* what;
    bool disablePower;
    int mode;
    KeyCode key;
    int state;
    bool relayLogged;
  } cases[] = {
      {"ultimate", false, 11, KeyCode::H, kStateSkill4, false},
      {"ultimate with power skills off", true, 11, KeyCode::H, kStateIdle, false},
      {"assist key in the boss relay", false, 33, KeyCode::O, kStateIdle, true},
  };
  for (const Case& c : cases) {
    KeyboardFight fight;
    auto* hub = fight.arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    hub->GameMode = c.mode;
    FighterMain* f = fight.arena.AddFighter("P1", 0);
    fight.Player(f)->isDisablePowerSkill = c.disablePower;
    // Enough qi for the ultimate, so that in the muted case the switch and not a lack of qi keeps
    // the fighter idle.
    f->AddQi(400);
    bool relayLogged = false;
    // A relay switch leaves the fighter idle, just as a dead key would, so the log line is what
    // tells them apart.
    int listener = Log::AddListener([&](LogLevel, std::string_view line) {
      if (line.find("未开启车轮战模式") != std::string_view::npos) relayLogged = true;
    });
    fight.arena.Frames(1);
    fight.Hold(c.key);
    fight.arena.Frames(1);
    Log::RemoveListener(listener);
    EXPECT_EQ(f->actionState(), c.state) << c.what;
    EXPECT_EQ(relayLogged, c.relayLogged) << c.what;
  }
}

TEST(FighterControl, InLanPlayOnlyTheOwnFighterReadsTheDeviceAndSendsItsKeys) {
  KeyboardFight fight;
  auto* hub = fight.arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
  hub->GameMode = 12;
  FighterNet::SetHosting(true);  // this device hosts, so its movement counts
  FighterMain* own = fight.arena.AddFighter("P1", 0);
  FighterMain* remote = fight.arena.AddFighter("P2", 10);
  FighterControl* ownControl = fight.Player(own);
  FighterControl* remoteControl = fight.Player(remote);
  std::vector<std::vector<bool>> sent;
  ControlLinks& links = ControlLinks::Get();
  links.isNetLocalPlayer = [own](const FighterMain& f) { return &f == own; };
  links.sendKeys = [&](const FighterMain& f, const std::vector<bool>& keys, const std::vector<bool>&) {
    EXPECT_EQ(&f, own);
    sent.push_back(keys);
    return keys;  // this link acts on the keys at once
  };
  fight.arena.Frames(1);
  // Both sides use the first player's keys on their own device; the relay wrote the remote player's.
  remoteControl->Key->SetKeysPress(
      {false, false, true, false, false, false, false, false, false, false, false, false, false, false});
  // D is bound on both fighters here, yet only the own one may turn it into a step to the right.
  fight.Hold(KeyCode::D);
  fight.arena.Frames(3);
  // The links are shared and their functions refer to locals of this test, so they are reset
  // before it ends, and before a failing ASSERT could skip it.
  links = ControlLinks{};
  FighterNet::SetHosting(false);
  EXPECT_TRUE(ownControl->IsRight());
  EXPECT_FALSE(remoteControl->IsRight());
  EXPECT_TRUE(remoteControl->IsLeft());  // held from the relay, applied on this device too
  EXPECT_LT(remote->x(), 10);
  ASSERT_FALSE(sent.empty());
  // Flags follow the slot order up, down, left, right, so index 3 is the right key; the relay's
  // index 2 above is left.
  EXPECT_TRUE(sent.back()[3]);
}

}  // namespace
}  // namespace rift
