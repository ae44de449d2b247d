#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/type.h"

namespace rift {
namespace {

struct Probe : Component {
  static void Register(Type<Probe>& type) {
    type.Field("speed", &Probe::speed)
        .Field("target", &Probe::target)
        .Event("Hit", &Probe::Hit)
        .Event("Wait", &Probe::Wait);
  }
  void Awake() override { log.push_back("awake"); }
  void Start() override { log.push_back("start"); }
  void Update() override { ++updates; }
  void OnDestroy() override { log.push_back("destroy"); }
  void Hit(int n) { hits += n; }
  Sequence Wait(float s) {
    co_await WaitSeconds{s};
    hits += 100;
  }
  float speed = 1;
  Ref<Object> target;
  int hits = 0;
  int updates = 0;
  std::vector<std::string> log;
};
RIFT_REGISTER(Probe, Component);

TEST(Runtime, LifecycleOrderAndDeferredDestruction) {
  Runtime rt;
  Object* o = rt.CreateObject("a");
  auto* p = o->AddComponent<Probe>();
  EXPECT_EQ(p->log, std::vector<std::string>{"awake"});
  rt.Frame(0.016);
  EXPECT_EQ(p->log, (std::vector<std::string>{"awake", "start"}));
  EXPECT_EQ(p->updates, 1);
  Ref<Probe> ref(p);
  rt.Destroy(o);
  EXPECT_FALSE(ref);  // reads null at once
  rt.Frame(0.016);
  EXPECT_EQ(rt.activeScene().roots().size(), 0u);
}

TEST(Runtime, WhatGoesInactiveBeforeItsStartStartsOnceWhenActiveAgain) {
  Runtime rt;
  // A pool makes its pieces and hides them in the same frame; one piece is switched off instead.
  Object* hidden = rt.CreateObject("hidden");
  auto* a = hidden->AddComponent<Probe>();
  hidden->SetActive(false);
  auto* b = rt.CreateObject("off")->AddComponent<Probe>();
  b->SetEnabled(false);
  for (int i = 0; i < 3; ++i) rt.Frame(0.02);
  EXPECT_EQ(a->log, std::vector<std::string>{"awake"});
  EXPECT_EQ(b->log, std::vector<std::string>{"awake"});
  // Shown again (twice over, with a hide between), each starts once, in the next frame.
  hidden->SetActive(true);
  hidden->SetActive(false);
  hidden->SetActive(true);
  b->SetEnabled(true);
  rt.Frame(0.02);
  rt.Frame(0.02);
  EXPECT_EQ(a->log, (std::vector<std::string>{"awake", "start"}));
  EXPECT_EQ(b->log, (std::vector<std::string>{"awake", "start"}));
  EXPECT_EQ(a->updates, 2);
}

// A destruction hook that looks for a service of its scene, as fighters do for the fight's controller.
struct Seeker : Component {
  static void Register(Type<Seeker>&) {}
  void OnDestroy() override {
    found = Runtime::Get().FindObjectOfType<Probe>() != nullptr;
    // Hooks often tidy up after themselves: what they destroy goes with the scene.
    if (Object* o = Runtime::Get().FindObject("spark")) Runtime::Get().Destroy(o);
  }
  inline static bool found = false;
};
RIFT_REGISTER(Seeker, Component);

TEST(Runtime, SwitchingScenesLetsDestructionHooksFindTheOldScene) {
  Runtime rt;
  rt.CreateObject("fighter")->AddComponent<Seeker>();
  rt.CreateObject("service")->AddComponent<Probe>();
  rt.CreateObject("spark");
  rt.Frame(0.016);
  Seeker::found = false;
  rt.SwitchScene(std::make_unique<Scene>("Next"));
  EXPECT_TRUE(Seeker::found);
  rt.Frame(0.016);  // the destroy queue no longer holds the freed spark
  EXPECT_EQ(rt.FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(rt.activeScene().name(), "Next");
}

// Each call is made only where a class has a body for it; one declared private, or given by a base between the class
// and Component, still counts.
struct Stepper : Component {
  static void Register(Type<Stepper>&) {}
  std::vector<std::string> calls;

 private:
  void FixedUpdate() override { calls.push_back("fixed"); }
};
RIFT_REGISTER(Stepper, Component);
struct LateStepper : Stepper {
  static void Register(Type<LateStepper>&) {}

 protected:
  void LateUpdate() override { calls.push_back("late"); }
};
RIFT_REGISTER(LateStepper, Stepper);
struct Holder : Component {
  static void Register(Type<Holder>&) {}
};
RIFT_REGISTER(Holder, Component);

TEST(Runtime, UpdatesReachEveryClassWithItsOwnBodyInWakingOrder) {
  Runtime rt;
  Object* o = rt.CreateObject("a");
  auto* late = o->AddComponent<LateStepper>();
  auto* fixed = rt.CreateObject("b")->AddComponent<Stepper>();
  auto* probe = o->AddComponent<Probe>();
  o->AddComponent<Holder>();
  rt.Frame(0.02);
  EXPECT_EQ(late->calls, (std::vector<std::string>{"fixed", "late"}));
  EXPECT_EQ(fixed->calls, std::vector<std::string>{"fixed"});
  EXPECT_EQ(probe->updates, 1);
  EXPECT_EQ(TypeOf<Holder>().updates, 0);
  EXPECT_EQ(TypeOf<Probe>().updates, kUpdate);
  // Switched off, destroyed and brought back, each is called as before.
  fixed->SetEnabled(false);
  rt.Destroy(probe);
  rt.Frame(0.02);
  fixed->SetEnabled(true);
  rt.Frame(0.02);
  EXPECT_EQ(fixed->calls.size(), 2u);
  EXPECT_EQ(late->calls.size(), 6u);
}

// GetComponent remembers what it found, and forgets it when the list changes: a destroyed component gives way
// to a later one of its kind, one added afterwards is found where there was none.
TEST(Object, GetComponentFollowsTheComponentsAsTheyChange) {
  Runtime rt;
  Object* o = rt.CreateObject("a");
  EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
  auto* first = o->AddComponent<LateStepper>();
  EXPECT_EQ(o->GetComponent<Stepper>(), first);
  auto* second = o->AddComponent<Stepper>();
  auto* probe = o->AddComponent<Probe>();
  EXPECT_EQ(o->GetComponent<Probe>(), probe);
  EXPECT_EQ(o->GetComponent<Stepper>(), first);
  rt.Destroy(first);
  EXPECT_EQ(o->GetComponent<Stepper>(), second);  // still in the list until the frame ends
  EXPECT_EQ(o->GetComponent<LateStepper>(), nullptr);
  rt.Frame(0.02);
  EXPECT_EQ(o->GetComponent<Stepper>(), second);
  EXPECT_EQ(o->GetComponent<Component>(), second);
  EXPECT_EQ(o->GetComponent<Holder>(), nullptr);
  auto* holder = o->AddComponent<Holder>();
  EXPECT_EQ(o->GetComponent<Holder>(), holder);
}

// The world matrix is kept between reads: after each change anywhere above an object, or of its parent, it is
// still exactly the product of the local matrices from the root down.
TEST(Object, WorldMatrixFollowsEveryChangeAboveIt) {
  Runtime rt;
  Object* root = rt.CreateObject("root");
  Object* mid = rt.CreateObject("mid", root);
  Object* leaf = rt.CreateObject("leaf", mid);
  Object* other = rt.CreateObject("other");
  other->localPosition = {-7, 2, 0};
  auto fresh = [](const Object* o) {
    glm::mat4 m = o->LocalMatrix();
    for (const Object* p = o->parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
  };
  auto same = [&](const char* after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(leaf->WorldMatrix(), fresh(leaf));
    EXPECT_EQ(mid->WorldMatrix(), fresh(mid));
  };
  leaf->localPosition = {1, 2, 3};
  same("leaf moved");
  root->localPosition.x = 10;
  same("root moved, read from the leaf");
  mid->localRotation = 30;
  same("mid turned");
  root->localScale = {-1, 2, 1};
  same("root mirrored");
  leaf->SetParent(other);
  same("leaf under another root");
  other->localScale.y = 0.5f;
  same("new parent scaled");
  mid->SetParent(other);
  leaf->SetParent(mid);
  root->localPosition.x = 99;  // no longer above the leaf
  same("chain moved under the other root");
  leaf->SetWorldPosition({4, 5, 0});
  EXPECT_NEAR(leaf->WorldPosition().x, 4, 1e-4);
  EXPECT_NEAR(leaf->WorldPosition().y, 5, 1e-4);
  same("placed in the world");
}

TEST(Runtime, InstantiateRemapsInnerReferences) {
  Runtime rt;
  auto tmpl = rt.CreateTemplate("t");
  Object* child = rt.CreateObject("child", tmpl.get());
  auto* p = tmpl->AddComponent<Probe>();
  p->speed = 7;
  p->target = child;
  EXPECT_TRUE(p->log.empty());  // a template never wakes
  Object* copy = rt.Instantiate(*tmpl);
  auto* q = copy->GetComponent<Probe>();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->speed, 7);
  EXPECT_EQ(q->target.get(), copy->Find("child"));
  EXPECT_EQ(q->log, std::vector<std::string>{"awake"});
}

Sequence Inner(int& step) {
  step = 1;
  co_await WaitFrame{};
  step = 2;
  co_await WaitSeconds{0.05f};
  step = 3;
}

Sequence Outer(int& step, int& after) {
  co_await Inner(step);
  after = step;
}

TEST(Sequence, RunsEagerlyNestsAndEndsWithOwner) {
  Runtime rt;
  Object* o = rt.CreateObject("a");
  auto* p = o->AddComponent<Probe>();
  int step = 0, after = 0;
  auto h = p->StartSequence(Outer(step, after));
  EXPECT_EQ(step, 1);
  EXPECT_TRUE(h.running());
  rt.Frame(0.02);
  EXPECT_EQ(step, 2);
  for (int i = 0; i < 5; ++i) rt.Frame(0.02);
  EXPECT_EQ(after, 3);
  EXPECT_FALSE(h.running());

  step = 0;
  p->StartSequence(Outer(step, after));
  rt.Destroy(o);
  rt.Frame(0.02);
  rt.Frame(0.2);
  EXPECT_EQ(step, 1);  // never resumed after the owner died
}

TEST(Sequence, TimeScaleZeroStopsScaledWaitsAndSteps) {
  Runtime rt;
  auto* p = rt.CreateObject("a")->AddComponent<Probe>();
  CallEvent(*p, "Wait", std::string("0.1"));
  rt.time.timeScale = 0;
  long steps = rt.time.stepCount;
  for (int i = 0; i < 20; ++i) rt.Frame(0.02);
  EXPECT_EQ(p->hits, 0);
  EXPECT_EQ(rt.time.stepCount, steps);
  rt.time.timeScale = 1;
  for (int i = 0; i < 10; ++i) rt.Frame(0.02);
  EXPECT_EQ(p->hits, 100);
  EXPECT_TRUE(CallEvent(*p, "Hit", std::string("5")));
  EXPECT_EQ(p->hits, 105);
  EXPECT_FALSE(CallEvent(*p, "Missing"));
}

TEST(Runtime, InvokeByNameAfterDelay) {
  Runtime rt;
  auto* p = rt.CreateObject("a")->AddComponent<Probe>();
  p->Invoke("Hit", 0.1f);
  rt.Frame(0.05);
  EXPECT_EQ(p->hits, 0);
  rt.Frame(0.06);
  EXPECT_EQ(p->hits, 0);  // Hit takes an int: a missing argument converts to 0
  EXPECT_FALSE(p->IsInvoking("Hit"));
}

}  // namespace
}  // namespace rift

namespace rift {
namespace {

Sequence HoldAndWait(std::shared_ptr<int> held, int* gate) {
  auto local = held;  // owned by the frame; must be released exactly once
  co_await WaitUntil{[gate] { return *gate > 0; }};
  co_await WaitStep{};
}

Sequence Nest(std::shared_ptr<int> held, int* gate) {
  co_await HoldAndWait(held, gate);
  co_await WaitSeconds{100};
}

// A frame is never destroyed while suspended: a stopped or orphaned sequence unwinds through its own code,
// so everything it holds is released once (a sanitizer build catches a double release).
TEST(Sequence, CancelledSequencesUnwindAndReleaseWhatTheyHold) {
  struct Case {
    const char* name;
    bool nested;
    bool stopByHandle;
    bool pauseTime;
  };
  for (const Case& c :
       {Case{"owner destroyed", false, false, false}, Case{"stopped", false, true, false},
        Case{"nested, owner destroyed", true, false, false}, Case{"nested, stopped while paused", true, true, true}}) {
    auto held = std::make_shared<int>(0);
    int gate = 0;
    {
      Runtime rt;
      Object* o = rt.CreateObject("a");
      auto* p = o->AddComponent<Probe>();
      auto h = p->StartSequence(c.nested ? Nest(held, &gate) : HoldAndWait(held, &gate));
      rt.Frame(0.02);
      EXPECT_GT(held.use_count(), 1) << c.name;
      if (c.pauseTime) rt.time.timeScale = 0;
      if (c.stopByHandle)
        h.Stop();
      else
        rt.Destroy(o);
      rt.Frame(0.02);
      EXPECT_EQ(held.use_count(), 1) << c.name;
      EXPECT_FALSE(h.running()) << c.name;
    }
    EXPECT_EQ(held.use_count(), 1) << c.name;
  }
}

TEST(Sequence, RuntimeTeardownUnwindsEverySequence) {
  auto held = std::make_shared<int>(0);
  int gate = 0;
  {
    Runtime rt;
    rt.CreateObject("a")->AddComponent<Probe>()->StartSequence(Nest(held, &gate));
    rt.Frame(0.02);
  }
  EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace rift
