/*
 * Plays YAML clips through an Animator and checks which state, time and frame it reaches and which
 * events it calls. EventLog sits on the same object; the clips call it by event name, and it
 * records each call with the label and clip time of that moment, so one list shows both order and
 * timing. Fixture builds the runtime, the object and both components. A test then picks a state
 * with Play and moves time with runtime frames, or with Advance or Tick directly.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/texture.h"

namespace rift {
namespace {

// Writes down every event it hears, and can switch its animator from inside one.
struct EventLog : Component {
  static void Register(Type<EventLog>& type) {
    type.Event("Hit", &EventLog::Hit)
        .Event("Say", &EventLog::Say)
        .Event("Move", &EventLog::Move)
        .Event("Idle", &EventLog::Idle)
        .Event("Go", &EventLog::Go)
        .Event("GoNow", &EventLog::GoNow)
        .Field("weight", &EventLog::weight);
  }
  void Hit(int n) { Note(fmt::format("Hit {}", n)); }
  void Say(std::string s) { Note("Say " + s); }
  void Move(float x) { Note(fmt::format("Move {}", x)); }
  void Idle() { Note("Idle"); }
  void Go(std::string label) {
    Note("Go " + label);
    GetComponent<Animator>()->Play(label);
  }
  void GoNow(std::string label) {
    Note("GoNow " + label);
    GetComponent<Animator>()->Play(label, 0, true);
  }
  void Note(std::string what) {
    auto* a = GetComponent<Animator>();
    log.push_back(fmt::format("{}@{}:{}", a->currentLabel(), a->time(), what));
  }
  std::vector<std::string> log;
  float weight = 0;
};
RIFT_REGISTER(EventLog, Component);

// 砍1 lasts 0.08 + 0.06 + 0.22 = 0.36 s, so its last event sits exactly on its end and must still
// fire to chain into 砍2. That one lasts 0.2 s and names 站立 as its next state, which puts the start
// of the idle at 0.56 s.
constexpr const char* kClips = R"(
站立:
  frames: [idle_a 0.25, idle_b 0.25]
  events:
    0: [Hit 0]
    0.25: [Hit 1]
  loop: loop
砍1:
  frames: [slash_windup 0.08, slash_strike 0.06 smear, slash_follow 0.22]
  events:
    0: [Say start]
    0.06: [Move 10, Hit 2]
    0.08: [Say k1]
    0.36: [Go 砍2]
砍2:
  frames: [kick 0.2]
  events:
    0.1: [Hit 3]
  next: 站立
跳:
  frames: [jump 0.3]
  events:
    0: [Hit 9]
  loop: hold
)";

struct Fixture {
  Runtime rt;
  Object* object = nullptr;
  Animator* animator = nullptr;
  EventLog* events = nullptr;

  explicit Fixture(const char* clips = kClips) {
    object = rt.CreateObject("fighter");
    events = object->AddComponent<EventLog>();
    animator = object->AddComponent<Animator>();
    animator->SetClips(ClipLibrary::Parse(clips, "Roles/test/clips.yaml"));
  }
  // Runs `seconds` of game time in frames of `frame` seconds, ending exactly on the total.
  void Run(double seconds, double frame) {
    int frames = static_cast<int>(std::lround(seconds / frame));
    for (int i = 0; i < frames; ++i) rt.Frame(frame);
  }
};

TEST(Animator, EventsAreNeverSkippedOrDoubledWhateverTheFrameLength) {
  // A slash that chains into a kick from one of its events, then returns to a looping idle, over 1.5 s.
  auto sequence = [](float frame) {
    Fixture f;
    f.animator->Play("砍1");
    // At 0.07 s the rounding gives 21 frames, 1.47 s in all rather than 1.5. Both totals lie
    // between the idle events at 1.31 s and 1.56 s, so all four frame lengths must give the same
    // list.
    for (int i = 0, n = static_cast<int>(std::lround(1.5f / frame)); i < n; ++i) f.animator->Advance(frame);
    std::vector<std::string> names;
    for (auto& entry : f.events->log) names.push_back(entry.substr(entry.find(':') + 1));
    return names;
  };
  std::vector<std::string> want{"Say start", "Move 10", "Hit 2", "Say k1", "Go 砍2", "Hit 3",  // the slash and kick
                                "Hit 0",     "Hit 1",   "Hit 0", "Hit 1"};                     // idle loops from 0.56 s
  EXPECT_EQ(sequence(0.001f), want);
  // The first 0.5 s step runs past the end of 砍1 and 0.14 s into 砍2, so one call has to fire six
  // events across two states.
  EXPECT_EQ(sequence(0.5f), want);
  EXPECT_EQ(sequence(0.07f), want);
  EXPECT_EQ(sequence(0.03f), want);
}

TEST(Animator, NoTimeFiresNothingAndAPausedAnimatorKeepsItsPlace) {
  Fixture f;
  f.rt.Frame(0);
  f.animator->Play("砍1");
  f.rt.time.timeScale = 0;
  f.Run(1, 0.1);
  EXPECT_TRUE(f.events->log.empty());
  f.rt.time.timeScale = 1;
  f.animator->speed = 0;  // a paused fighter
  f.Run(1, 0.1);
  EXPECT_TRUE(f.events->log.empty());
  f.animator->speed = 1;
  // The event at 0 is still waiting after the stopped frames. This step covers 0 to 0.07, so it
  // takes the events at 0.06 and leaves the one at 0.08. Entries show the event's own time, not
  // the 0.07 the frame ends on.
  f.rt.Frame(0.07);
  EXPECT_EQ(f.events->log, (std::vector<std::string>{"砍1@0:Say start", "砍1@0.06:Move 10", "砍1@0.06:Hit 2"}));
}

TEST(Animator, PlayFromAnEventSwitchesAtOnceAndReentrantly) {
  constexpr const char* clips = R"(
A:
  frames: [a 1]
  events:
    0.1: [GoNow B, Say after]
    0.5: [Say never]
B:
  frames: [b 1]
  events:
    0: [Say b0, Go C]
    0.2: [Say never]
C:
  frames: [c 1]
  events:
    0: [Say c0]
    0.3: [Say c3]
)";
  Fixture f(clips);
  f.animator->Play("A", 0, true);
  EXPECT_EQ(f.animator->currentLabel(), "A");
  // 0.1 s into A, B starts at once and its first event moves on to C, which takes the rest of the frame.
  // What A and B had left (even at the same moment) is never called.
  f.rt.Frame(0.25);
  // The first frame leaves C at 0.25 - 0.1 = 0.15 s, since B takes no time; this one brings it to
  // 0.4, past the event at 0.3.
  f.rt.Frame(0.25);
  EXPECT_EQ(f.events->log,
            (std::vector<std::string>{"A@0.1:GoNow B", "B@0:Say b0", "B@0:Go C", "C@0:Say c0", "C@0.3:Say c3"}));
  EXPECT_EQ(f.animator->currentLabel(), "C");
  EXPECT_NEAR(f.animator->time(), 0.4f, 1e-5);
}

TEST(Animator, PlayRestartsButSwitchingToTheRunningStateDoesNothing) {
  Fixture f;
  f.animator->Play("砍1", 0, true);
  EXPECT_EQ(f.events->log, std::vector<std::string>{"砍1@0:Say start"});  // fired before Play returned
  f.rt.Frame(0.1);
  f.animator->CrossFade("砍1");
  f.animator->GoFrame("砍1");
  EXPECT_NEAR(f.animator->time(), 0.1f, 1e-5);
  f.animator->Play("砍1", 0, true);
  EXPECT_EQ(f.events->log.back(), "砍1@0:Say start");
  // One entry from the first Play, three from the 0.1 s frame (two at 0.06, one at 0.08) and one
  // from the restart.
  EXPECT_EQ(f.events->log.size(), 5u);
  f.animator->GoFrame("砍1", 2);  // jumps to the follow-through
  EXPECT_NEAR(f.animator->time(), 0.14f, 1e-5);
  f.animator->Advance(0);
  EXPECT_EQ(f.animator->currentFrame()->sprite, "slash_follow");
  EXPECT_FALSE(f.animator->Play("没有"));
  EXPECT_FLOAT_EQ(f.animator->ClipLength("砍1"), 0.36f);
}

TEST(Animator, LoopHoldAndOnceEndDifferently) {
  Fixture f;
  f.animator->Play("站立", 0, true);
  // The clip is 0.5 s long, so 1.1 s makes 2.2 passes: 0.1 s into the third, where idle_a still
  // shows.
  f.animator->Advance(1.1f);
  EXPECT_NEAR(f.animator->normalizedTime(), 2.2f, 1e-5);  // loops count up
  EXPECT_EQ(f.animator->currentFrame()->sprite, "idle_a");
  EXPECT_FALSE(f.animator->IsFinished());

  f.animator->Play("跳", 0, true);
  f.animator->Advance(1);
  EXPECT_TRUE(f.animator->IsFinished());
  EXPECT_FLOAT_EQ(f.animator->normalizedTime(), 1);
  EXPECT_TRUE(f.animator->IsPlaying("跳"));

  f.animator->Play("砍2", 0, true);
  f.animator->Advance(0.3f);  // ends at 0.2 and goes on to its next state
  EXPECT_TRUE(f.animator->IsPlaying("站立"));
  EXPECT_NEAR(f.animator->time(), 0.1f, 1e-5);
}

TEST(Animator, ParametersDriveTransitions) {
  constexpr const char* clips = R"(
蹲下:
  frames: [crouch 0.2]
  loop: hold
  transitions:
    - {to: 站起, when: [IsStandUp]}
    - {to: 滚, when: ["speed > 2", "!IsStandUp"], atEnd: true}
站起:
  frames: [rise 0.2]
滚:
  frames: [roll 0.2]
  loop: loop
)";
  Fixture f(clips);
  f.animator->Play("蹲下", 0, true);
  f.animator->SetFloat("speed", 3);
  // Both conditions for the roll already hold, IsStandUp counting as false while unset, but atEnd
  // delays it until 0.2 s.
  f.animator->Advance(0.1f);
  EXPECT_TRUE(f.animator->IsPlaying("蹲下"));  // the roll waits for the end
  f.animator->Advance(0.15f);
  EXPECT_TRUE(f.animator->IsPlaying("滚"));
  EXPECT_NEAR(f.animator->time(), 0.05f, 1e-5);

  f.animator->Play("蹲下");
  f.animator->SetFloat("speed", 0);
  f.animator->Advance(0.5f);
  EXPECT_TRUE(f.animator->IsPlaying("蹲下"));
  f.animator->SetBool("IsStandUp", true);
  EXPECT_TRUE(f.animator->GetBool("IsStandUp"));
  f.animator->Advance(0.05f);
  EXPECT_TRUE(f.animator->IsPlaying("站起"));
}

// A state may play at a float parameter's pace: a spin that speeds up as its parameter grows, and stands still at 0.
TEST(Animator, AnOwnerDrivenAnimatorMovesOnlyWhenItsOwnerTicksIt) {
  Fixture f;
  f.rt.Frame(0);
  f.animator->Play("砍1");
  f.animator->ownerDriven = true;  // a networked fighter, ticked once for every host step
  f.Run(1, 0.1);
  EXPECT_TRUE(f.events->log.empty());
  f.animator->speed = 0;  // in hit-stop
  // Tick is scaled by speed as well, so half a second at speed 0 does not even fire the event at
  // 0.
  f.animator->Tick(0.5f);
  EXPECT_TRUE(f.events->log.empty());
  f.animator->speed = 1;
  f.animator->Tick(0.07f);
  EXPECT_EQ(f.events->log, (std::vector<std::string>{"砍1@0:Say start", "砍1@0.06:Move 10", "砍1@0.06:Hit 2"}));
}

TEST(Animator, AStateWithASpeedParameterPlaysAtItsPace) {
  constexpr const char* clips = R"(
转:
  frames: [spin_a 0.5, spin_b 0.5]
  speed: rotateSpeed
  events:
    0.5: [Hit 1]
  loop: loop
站:
  frames: [stand 1]
)";
  Fixture f(clips);
  f.rt.Frame(0);
  f.animator->Play("转");
  f.Run(0.2, 0.1);  // never set: 0, so it holds its place
  EXPECT_NEAR(f.animator->time(), 0, 1e-5);
  f.animator->SetFloat("rotateSpeed", 2);
  f.Run(0.2, 0.1);
  EXPECT_NEAR(f.animator->time(), 0.4f, 1e-5);
  f.animator->SetFloat("rotateSpeed", 4);
  // 0.1 s at pace 4 moves the clip from 0.4 to 0.8: past the event at 0.5 once, and short of the
  // loop at 1.
  f.Run(0.1, 0.1);
  EXPECT_EQ(f.events->log, (std::vector<std::string>{"转@0.5:Hit 1"}));
  // Other states keep their own pace.
  f.animator->Play("站");
  f.Run(0.2, 0.1);
  EXPECT_NEAR(f.animator->time(), 0.2f, 1e-5);
}

TEST(Animator, CurvesDriveChildrenAndRegisteredFloatFields) {
  // A path names a child and its property around a colon, a property of the animator's own object,
  // or a component type and one of its registered fields. The last curve gives only its keys and
  // is read as linear.
  constexpr const char* clips = R"(
挥:
  curves:
    "Weapon:rotation": {keys: [0 0, 1 90]}
    "Weapon:position.y": {interp: step, keys: [0 0, 0.5 2]}
    "scale": {interp: smooth, keys: [0 1, 1 2]}
    "EventLog.weight": [0 0, 1 10]
)";
  Fixture f(clips);
  Object* weapon = f.rt.CreateObject("Weapon", f.object);
  f.animator->Play("挥", 0, true);
  f.animator->Advance(0.25f);
  EXPECT_FLOAT_EQ(weapon->localRotation, 22.5f);
  EXPECT_FLOAT_EQ(weapon->localPosition.y, 0);
  // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125 = 0.15625, on top of the starting scale of 1.
  EXPECT_FLOAT_EQ(f.object->localScale.x, 1 + 0.15625f);  // smoothstep of a quarter
  EXPECT_FLOAT_EQ(f.events->weight, 2.5f);
  f.animator->Advance(0.5f);
  EXPECT_FLOAT_EQ(weapon->localPosition.y, 2);
  f.animator->Advance(5);
  EXPECT_FLOAT_EQ(weapon->localRotation, 90);
}

TEST(Animator, PoseNamesResolveThroughTheFrameProvider) {
  struct Poses : FrameProvider {
    std::shared_ptr<Sprite> Resolve(const AnimationFrame& frame, const Animator&) override {
      asked.push_back(frame.sprite + (frame.tags.empty() ? "" : "+" + frame.tags[0]));
      return std::make_shared<Sprite>();
    }
    std::vector<std::string> asked;
  };
  Fixture f;
  auto poses = std::make_shared<Poses>();
  // The default is set through a static call and is not tied to this fixture, so the test clears
  // it at the end to keep later animators from asking this provider.
  Animator::SetDefaultFrameProvider(poses);
  f.animator->Play("砍1", 0, true);
  f.animator->Advance(0.05f);  // the same frame: not asked again
  f.animator->Advance(0.05f);
  EXPECT_EQ(poses->asked, (std::vector<std::string>{"slash_windup", "slash_strike+smear"}));
  EXPECT_NE(f.animator->currentSprite(), nullptr);
  Animator::SetDefaultFrameProvider(nullptr);
}

TEST(Animator, ContentMistakesNameTheFileAndLine) {
  std::vector<std::string> errors;
  // The listener goes in before the fixture, whose constructor parses the clips, and comes out
  // before errors, which it holds by reference, leaves scope.
  int id = Log::AddListener([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) errors.emplace_back(m);
  });
  constexpr const char* clips = R"(
走:
  frames: [walk, step 0.1]
  events:
    0.1: [Hit 1, Fly 3, Hit high]
  next: 跑
)";
  Fixture f(clips);
  f.animator->CheckEvents();
  Log::RemoveListener(id);
  // The counting includes the empty line that opens the raw string, so frames is on the third.
  // There walk lacks a duration; Hit takes an int, so 1 passes without a message and high does
  // not.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "Roles/test/clips.yaml:3: 帧要写成“画面 时长”，时长大于 0",
                        "Roles/test/clips.yaml:6: 找不到动作 跑",
                        "Roles/test/clips.yaml:5: fighter 上没有动画事件 Fly",
                        "Roles/test/clips.yaml:5: 动画事件 Hit 不能接受参数 high",
                    }));
}

}  // namespace
}  // namespace rift
