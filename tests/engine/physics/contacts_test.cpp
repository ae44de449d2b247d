/*
 * Drives trigger boxes through whole runtime frames and compares the exact order of the enter,
 * stay and exit reports with an expected list. A small world owns the runtime and one log; its
 * boxes each carry a component that appends what it hears to that log. A test places boxes, steps,
 * then takes the log, which also empties it, so each expectation covers only what happened since
 * the last take. Both sides of a pair report, so one contact gives two lines.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace rift {
namespace {

// Notes every contact its object hears, with the other object's name.
struct ContactLog : Component {
  void OnTriggerEnter(Collider* other) override { Note("enter", other); }
  void OnTriggerStay(Collider* other) override { Note("stay", other); }
  void OnTriggerExit(Collider* other) override { Note("exit", other); }
  void Note(const char* what, Collider* other) {
    (*shared).push_back(fmt::format("{} {} {}", object().name(), what, other->object().name()));
  }
  // Must point at a log before the first contact, since Note dereferences it unchecked; World::Box
  // sets it as it adds the component.
  std::vector<std::string>* shared = nullptr;
};
RIFT_REGISTER(ContactLog, Component);

struct World {
  Runtime rt;
  std::vector<std::string> log;

  // The position is local to the parent, so a box under a parent follows that parent's scale as
  // well.
  BoxCollider* Box(const char* name, glm::vec2 at, glm::vec2 size = {1, 1}, Object* parent = nullptr) {
    Object* o = rt.CreateObject(name, parent);
    o->localPosition = glm::vec3(at, 0);
    o->AddComponent<ContactLog>()->shared = &log;
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return box;
  }
  void Step(int n = 1) {
    // A frame of exactly kStep gives one physics step, which is why the tests can count reports
    // per step.
    for (int i = 0; i < n; ++i) rt.Frame(TimeState::kStep);
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST(Contacts, EnterThenStayEveryStepAtRestThenExit) {
  World w;
  BoxCollider* hit = w.Box("hit", {0, 0});
  w.Box("hurt", {0.5f, 0});
  w.Box("far", {5, 0});
  w.Step(3);
  EXPECT_EQ(w.Take(), (std::vector<std::string>{"hit enter hurt", "hurt enter hit", "hit stay hurt", "hurt stay hit",
                                                "hit stay hurt", "hurt stay hit"}));
  // Within one step the new contact is reported before the lost one, so the enters stand ahead of
  // the exits below.
  hit->object().localPosition.x = 5;  // now on "far" instead
  w.Step();
  EXPECT_EQ(w.Take(), (std::vector<std::string>{"hit enter far", "far enter hit", "hit exit hurt", "hurt exit hit"}));
  w.rt.time.timeScale = 0;  // no physics steps, no reports
  w.rt.Frame(0.1);
  EXPECT_TRUE(w.Take().empty());
}

TEST(Contacts, SwitchingOffOrDestroyingWhileTouchingReportsTheExit) {
  struct Way {
    const char* name;
    std::function<void(Runtime&, BoxCollider*)> off;
  };
  const Way ways[] = {
      {"collider flag", [](Runtime&, BoxCollider* b) { b->SetColliderEnabled(false); }},
      {"component", [](Runtime&, BoxCollider* b) { b->SetEnabled(false); }},
      {"object", [](Runtime&, BoxCollider* b) { b->object().SetActive(false); }},
      {"destroyed", [](Runtime& rt, BoxCollider* b) { rt.Destroy(b->gameObject()); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    World w;
    BoxCollider* box = w.Box("box", {0, 0});
    w.Box("other", {0, 0});
    w.Step();
    w.Take();
    // The exit has to be logged inside this call: the log is taken before another step runs, and
    // the two steps after it must add nothing.
    way.off(w.rt, box);
    EXPECT_EQ(w.Take(), (std::vector<std::string>{"box exit other", "other exit box"}));
    w.Step(2);
    EXPECT_TRUE(w.Take().empty());
  }
  World w;  // switched back on, the pair starts over
  BoxCollider* box = w.Box("box", {0, 0});
  w.Box("other", {0, 0});
  w.Step();
  box->SetColliderEnabled(false);
  box->SetColliderEnabled(true);
  // Drops the exits logged by switching off. No step ran between off and on, yet the next report
  // must be an enter and not a stay.
  w.Take();
  w.Step();
  EXPECT_EQ(w.Take(), (std::vector<std::string>{"box enter other", "other enter box"}));
}

// Switches its box off when it starts, as an attack object's boxes wait for the clip that opens them.
struct ClosedAtStart : Component {
  void Start() override { GetComponent<BoxCollider>()->SetColliderEnabled(false); }
};
RIFT_REGISTER(ClosedAtStart, Component);

// Makes one box over "target" in its first fixed update, as a move's event spawns an attack object mid-step.
struct SpawnsInStep : Component {
  void FixedUpdate() override {
    // Without this guard every later step would make another box.
    if (done) return;
    done = true;
    BoxCollider* made = world->Box("made", {0, 0});
    made->object().AddComponent<ClosedAtStart>();
  }
  World* world = nullptr;
  bool done = false;
};
RIFT_REGISTER(SpawnsInStep, Component);

TEST(Contacts, WhatAStepMakesStartsBeforeItMeetsAnything) {
  World w;
  w.Box("target", {0, 0});
  w.rt.CreateObject("spawner")->AddComponent<SpawnsInStep>()->world = &w;
  w.Step(3);
  // The made box lies exactly over "target", so an empty log shows its Start had closed it before
  // contacts were looked for.
  EXPECT_TRUE(w.Take().empty());
}

TEST(Contacts, BoxesMirrorWithTheirParent) {
  World w;
  Object* fighter = w.rt.CreateObject("fighter");
  BoxCollider* fist = w.Box("fist", {0, 0}, {1, 1}, fighter);
  fist->offset = {2, 0};
  w.Box("front", {2, 0}, {0.5f, 0.5f});
  w.Box("back", {-2, 0}, {0.5f, 0.5f});
  w.Step();
  EXPECT_EQ(w.Take(), (std::vector<std::string>{"fist enter front", "front enter fist"}));
  // The fist's offset of 2 under a scale of -1 puts its centre at -2, over "back" and clear of
  // "front".
  fighter->localScale.x = -1;  // turns to face left
  EXPECT_FLOAT_EQ(fist->WorldBounds().center().x, -2);
  w.Step();
  EXPECT_EQ(w.Take(),
            (std::vector<std::string>{"fist enter back", "back enter fist", "fist exit front", "front exit fist"}));
}

TEST(Contacts, LayersAndIgnoredPairsNeverMeet) {
  World w;
  Physics::SetLayerName(8, "Fighter");
  Physics::SetLayerName(9, "Obstacle");
  BoxCollider* a = w.Box("a", {0, 0});
  BoxCollider* b = w.Box("b", {0, 0});
  BoxCollider* wall = w.Box("wall", {0, 0});
  a->object().layer = b->object().layer = Physics::NameToLayer("Fighter");
  wall->object().layer = Physics::NameToLayer("Obstacle");
  Physics::SetLayerCollision(8, 9, false);
  w.Step();
  EXPECT_EQ(w.Take(), (std::vector<std::string>{"a enter b", "b enter a"}));
  // Given as (b, a) but queried below as (a, b): the order of the pair does not matter.
  Physics::IgnoreCollision(b, a);
  w.Step();
  EXPECT_EQ(w.Take(), (std::vector<std::string>{"a exit b", "b exit a"}));
  EXPECT_TRUE(Physics::IsIgnoring(a, b));
  // All three boxes coincide, yet none is returned: b is ignored and the wall's layer does not
  // collide with a's.
  EXPECT_EQ(Physics::Overlapping(a).size(), 0u);
  EXPECT_EQ(Physics::OverlapBox({0, 0}, {0.1f, 0.1f}, Physics::LayerMask({"Obstacle"})), std::vector<Collider*>{wall});
  // The layer table is static and outlives this world, so the pair is set to collide again for the
  // tests that follow.
  Physics::SetLayerCollision(8, 9, true);
}

TEST(Contacts, ReportsFollowCreationOrderNotPositions) {
  World w;
  // Created right to left, so sorting by position would report them the other way round.
  w.Box("c1", {2, 0}, {3, 1});
  // The boxes span 0.5 to 3.5, -0.5 to 2.5 and -1.5 to 1.5, so all three pairs overlap and only
  // the order is in question.
  w.Box("c2", {1, 0}, {3, 1});
  w.Box("c3", {0, 0}, {3, 1});
  w.Step();
  EXPECT_EQ(w.Take(), (std::vector<std::string>{"c1 enter c2", "c2 enter c1", "c1 enter c3", "c3 enter c1",
                                                "c2 enter c3", "c3 enter c2"}));
  std::vector<Collider*> hits = Physics::OverlapBox({1, 0}, {0.2f, 0.2f});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0]->object().name(), "c1");
}

TEST(Contacts, ManyBoxesMeetOnlyTheirNeighbours) {
  World w;
  // A row of 400 unit boxes 0.75 apart: each overlaps the next one but not the one after.
  for (int i = 0; i < 400; ++i) w.Box(i % 2 ? "odd" : "even", {i * 0.75f, 0});
  w.Step();
  std::vector<std::string> enters = w.Take();
  EXPECT_EQ(enters.size(), 2u * 399);
  // Two even boxes are at least 1.5 apart, more than their width of 1, so such a line would mean a
  // false pair.
  EXPECT_EQ(std::count(enters.begin(), enters.end(), "even enter even"), 0);
  w.Step();
  EXPECT_EQ(w.Take().size(), 2u * 399);  // all stays
}

}  // namespace
}  // namespace rift
