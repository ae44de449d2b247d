/*
 * Feeds injected keys, text, wheel turns, touches and mouse moves to Input and checks what readers
 * get back. InputFixture attaches an Input to a Runtime and lets a KeyWatcher poll it from both
 * FixedUpdate and Update, so the tests can compare physics steps with frames. Tests without a
 * Runtime call BeginFrame themselves. In both cases an injected event becomes visible only once
 * the next frame begins, so injection has to come first.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/type.h"

namespace rift {
namespace {

// Counts what a physics-step reader and a per-frame reader see of one key.
struct KeyWatcher : Component {
  static void Register(Type<KeyWatcher>&) {}
  KeyCode key = KeyCode::J;
  int stepDowns = 0, stepUps = 0, stepsHeld = 0;
  int frameDowns = 0, frameUps = 0, framesHeld = 0;
  float stepWheel = 0, frameWheel = 0;
  void FixedUpdate() override {
    // The bool results are summed as 0 or 1, so an edge that stayed visible for two steps would
    // count as 2 and fail the tests.
    stepDowns += Input::Get().GetKeyDown(key);
    stepUps += Input::Get().GetKeyUp(key);
    stepsHeld += Input::Get().GetKey(key);
    stepWheel += Input::Get().mouseScrollDelta().y;
  }
  void Update() override {
    frameDowns += Input::Get().GetKeyDown(key);
    frameUps += Input::Get().GetKeyUp(key);
    framesHeld += Input::Get().GetKey(key);
    frameWheel += Input::Get().mouseScrollDelta().y;
  }
};
RIFT_REGISTER(KeyWatcher, Component);

// The tests inject into this Input while the watcher reads through Input::Get(), so both must be
// the same instance. The runtime is declared first and so outlives the input attached to it.
struct InputFixture : ::testing::Test {
  Runtime runtime;
  Input input;
  KeyWatcher* watcher = nullptr;
  void SetUp() override {
    input.Attach(runtime);
    Object* o = runtime.CreateObject("watcher");
    watcher = o->AddComponent<KeyWatcher>();
    runtime.Activate(o);
  }
  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) runtime.Frame(seconds);
  }
};

TEST_F(InputFixture, TapWithinOneFrameIsSeenOnceByEachKindOfReader) {
  input.InjectKey(KeyCode::J, true);
  input.InjectKey(KeyCode::J, false);
  Frames(4, 0.05);  // two or three steps a frame
  EXPECT_EQ(watcher->stepDowns, 1);
  EXPECT_EQ(watcher->stepUps, 1);
  EXPECT_EQ(watcher->stepsHeld, 1);  // held for exactly one step, released in the next
  EXPECT_EQ(watcher->frameDowns, 1);
  EXPECT_EQ(watcher->frameUps, 1);
  // Both edges came before the first frame, yet the key still reads as held for one whole frame:
  // the release waits for the next frame instead of cancelling the press.
  EXPECT_EQ(watcher->framesHeld, 1);
}

TEST_F(InputFixture, PressInAFrameWithoutStepsWaitsForTheNextStep) {
  input.InjectKey(KeyCode::J, true);
  input.InjectKey(KeyCode::J, false);
  // Too short for a physics step, so the frame reader gets the press at once while the step
  // reader's copy has to wait. Each kind of reader consumes edges on its own.
  runtime.Frame(0.005);
  EXPECT_EQ(watcher->frameDowns, 1);
  EXPECT_EQ(watcher->stepDowns, 0);
  // Seven frames of 0.005 make 0.035 seconds, enough for one step of 0.02 but not for two.
  Frames(6, 0.005);  // the accumulator passes one step somewhere in here
  EXPECT_EQ(watcher->stepDowns, 1);
  // Ten more steps deliver the waiting release, and the press must not show up a second time.
  Frames(10, 0.02);
  EXPECT_EQ(watcher->stepDowns, 1);
  EXPECT_EQ(watcher->stepUps, 1);
}

TEST_F(InputFixture, HeldKeyAndRepeatedPresses) {
  input.InjectKey(KeyCode::J, true);
  Frames(5, 0.02);
  // Frames as long as a step run one step each, so five frames held give five steps held but only
  // one down edge.
  EXPECT_EQ(watcher->stepsHeld, 5);
  EXPECT_EQ(watcher->stepDowns, 1);
  // Release, press and release again inside one frame: each edge gets a window of its own.
  input.InjectKey(KeyCode::J, false);
  input.InjectKey(KeyCode::J, true);
  input.InjectKey(KeyCode::J, false);
  Frames(5, 0.02);
  // The three edges take three of the five frames: up, down, up. With the first press that makes
  // two downs and two ups.
  EXPECT_EQ(watcher->stepDowns, 2);
  EXPECT_EQ(watcher->stepUps, 2);
  EXPECT_EQ(watcher->frameDowns, 2);
  EXPECT_EQ(watcher->frameUps, 2);
  EXPECT_FALSE(input.GetKey(KeyCode::J));
}

TEST_F(InputFixture, WheelIsLatchedLikeKeys) {
  input.InjectWheel({0, 1});
  input.InjectWheel({0, 2});
  runtime.Frame(0.005);  // no step in this frame
  EXPECT_FLOAT_EQ(watcher->frameWheel, 3);
  // Nine frames of 0.005 make 0.045 seconds, room for more than one step, yet the sum 1 + 2 = 3
  // must reach the step reader once. The frame reader's total staying at 3 shows that the delta
  // returns to zero after its frame.
  Frames(8, 0.005);
  EXPECT_FLOAT_EQ(watcher->stepWheel, 3);
  EXPECT_FLOAT_EQ(watcher->frameWheel, 3);
}

TEST(KeyCodeTest, NamesAndNumbersOfTheTable) {
  struct Case {
    const char* name;
    int code;
  };
  const Case cases[] = {{"None", 0},
                        {"Backspace", 8},
                        {"Return", 13},
                        {"Escape", 27},
                        {"Space", 32},
                        {"Exclaim", 33},
                        {"Slash", 47},
                        {"Alpha0", 48},
                        {"Alpha9", 57},
                        {"At", 64},
                        {"LeftBracket", 91},
                        {"BackQuote", 96},
                        {"A", 97},
                        {"J", 106},
                        {"Z", 122},
                        {"Tilde", 126},
                        {"Delete", 127},
                        {"Keypad0", 256},
                        {"Keypad1", 257},
                        {"KeypadEquals", 272},
                        {"UpArrow", 273},
                        {"LeftArrow", 276},
                        {"PageDown", 281},
                        {"F1", 282},
                        {"F15", 296},
                        {"Numlock", 300},
                        {"LeftAlt", 308},
                        {"RightMeta", 309},
                        {"LeftMeta", 310},
                        {"RightWindows", 312},
                        {"AltGr", 313},
                        {"Menu", 319},
                        {"Mouse0", 323},
                        {"Mouse6", 329},
                        {"JoystickButton0", 330},
                        {"JoystickButton19", 349},
                        {"Joystick1Button0", 350},
                        {"Joystick8Button19", 509}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(c.code)), c.name);
    // Stops the test on a missing name, because the next line dereferences the optional.
    ASSERT_TRUE(KeyCodeFromName(c.name).has_value());
    EXPECT_EQ(static_cast<int>(*KeyCodeFromName(c.name)), c.code);
  }
  // Aliases work in one direction: both names lead to code 309, while 309 itself is named
  // RightMeta in the table above.
  EXPECT_EQ(KeyCodeFromName("RightCommand"), KeyCode::RightMeta);
  EXPECT_EQ(KeyCodeFromName("LeftCommand"), KeyCode::LeftMeta);
  // Lookup is case sensitive, and a number past the end of a family is not accepted just because
  // its prefix is known.
  EXPECT_FALSE(KeyCodeFromName("j").has_value());
  EXPECT_FALSE(KeyCodeFromName("Keypad10").has_value());
  for (int gap : {1, 7, 14, 65, 90, 128, 255, 297, 314, 320, 322, 510}) EXPECT_FALSE(IsKnownKeyCode(gap)) << gap;
}

TEST(KeyCodeTest, EveryKeyboardCodeSurvivesTheDeviceEventRoundTrip) {
  Input input;
  // Starts at 1 to leave out None and ends at 322, just below Mouse0; codes without a name are
  // skipped.
  for (int value = 1; value < static_cast<int>(KeyCode::Mouse0); ++value) {
    if (!IsKnownKeyCode(value)) continue;
    KeyCode code = static_cast<KeyCode>(value);
    SCOPED_TRACE(KeyCodeName(code));
    input.InjectKey(code, true);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(code));
    // Releasing before the next code is tried keeps a held key from leaking into the following
    // round.
    input.InjectKey(code, false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(code));
    EXPECT_FALSE(input.anyKeyDown());
  }
  // Mouse buttons are keys too.
  input.InjectKey(KeyCode::Mouse1, true);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKey(KeyCode::Mouse1));
  // One mouse press feeds two outputs, the key state and a pointer event whose button index counts
  // from Mouse0.
  ASSERT_EQ(input.pointerEvents().size(), 1u);
  EXPECT_EQ(input.pointerEvents()[0].button, 1);
}

TEST(InputTextTest, CommittedTextPasteAndEditingKeys) {
  Input input;
  input.InjectText("ignored while no field has focus");
  input.StartTextInput();
  const std::string longText = "裂界斗士的名字可以很长很长很长很长";  // several device events
  // Seventeen characters of three UTF-8 bytes each, 51 bytes in all, must come back as a single
  // Commit with no character split.
  input.InjectText(longText);
  input.SetClipboardText("粘贴");
  // The whole chord becomes one Paste event carrying the clipboard text. Neither Control nor V
  // adds a Key event, which is why the total below is three.
  input.InjectKey(KeyCode::LeftControl, true);
  input.InjectKey(KeyCode::V, true);
  input.InjectKey(KeyCode::V, false);
  input.InjectKey(KeyCode::LeftControl, false);
  input.InjectKey(KeyCode::Backspace, true);
  input.BeginFrame();
  const auto& events = input.textEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, TextEvent::Kind::Commit);
  EXPECT_EQ(events[0].text, longText);
  EXPECT_EQ(events[1].kind, TextEvent::Kind::Paste);
  EXPECT_EQ(events[1].text, "粘贴");
  EXPECT_EQ(events[2].kind, TextEvent::Kind::Key);
  EXPECT_EQ(events[2].key, KeyCode::Backspace);
  // Text events last for one frame, so a second BeginFrame without new input leaves the list
  // empty.
  input.BeginFrame();
  EXPECT_TRUE(input.textEvents().empty());
}

TEST(InputPointerTest, TouchesAndMouseInDesignPixels) {
  Input input;
  // A window of 1280 by 720 against a design size of 1920 by 1080 gives a factor of 1.5. The touch
  // at design x 480 is therefore at window x 320, and its y of 270 from the top becomes 1080 - 270
  // = 810 from the bottom.
  input.SetWindowSize({1280, 720});
  input.InjectTouch(7, PointerPhase::Down, {480, 270});  // design pixels from the top left
  input.InjectTouch(8, PointerPhase::Down, {1920, 1080});
  // Mouse moves are given in window pixels, unlike touches: (640, 360) times 1.5 is (960, 540).
  input.InjectMouseMove({640, 360});
  input.BeginFrame();
  ASSERT_EQ(input.touches().size(), 2u);
  EXPECT_EQ(input.touches()[0].fingerId, 7);
  EXPECT_NEAR(input.touches()[0].position.x, 320, 0.01);
  EXPECT_NEAR(input.touches()[0].designPosition.x, 480, 0.01);
  EXPECT_NEAR(input.touches()[0].designPosition.y, 810, 0.01);  // y up
  ASSERT_EQ(input.pointerEvents().size(), 3u);
  EXPECT_EQ(input.pointerEvents()[2].pointerId, kMousePointer);
  EXPECT_NEAR(input.mouseDesignPosition().x, 960, 0.01);
  EXPECT_NEAR(input.mouseDesignPosition().y, 540, 0.01);
  input.InjectTouch(7, PointerPhase::Move, {960, 540});
  input.InjectTouch(8, PointerPhase::Up, {1920, 1080});
  input.BeginFrame();
  // The lifted finger leaves the touch list in the same frame that reports its Up event.
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_NEAR(input.touches()[0].designPosition.y, 540, 0.01);
  EXPECT_EQ(input.pointerEvents()[1].phase, PointerPhase::Up);
}

}  // namespace
}  // namespace rift
