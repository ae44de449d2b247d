// The ribbon behind a moving object: the places it keeps, how it lets them go, and the bands it draws.
#include "engine/render/trail_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/runtime.h"

namespace rift {
namespace {

struct Extent {
  float minX = 1e9f, maxX = -1e9f;
  float HalfWidthAt(const DrawCommand& c, float x) const {  // the band's widest |y| at the places at x
    float w = 0;
    for (const Vertex& v : c.vertices)
      if (std::abs(v.position.x - x) < 1e-4f) w = std::max(w, std::abs(v.position.y));
    return w;
  }
};

Extent Across(const DrawCommand& c) {
  Extent e;
  for (const Vertex& v : c.vertices) e.minX = std::min(e.minX, v.position.x), e.maxX = std::max(e.maxX, v.position.x);
  return e;
}

// A trail on a new object, keeping a place every half unit for `time` seconds.
TrailRenderer* MakeTrail(Runtime& rt, float time) {
  auto* trail = rt.CreateObject("Wave")->AddComponent<TrailRenderer>();
  trail->time = time;
  trail->minDistance = 0.5f;
  trail->Clear();
  return trail;
}

TEST(TrailRenderer, KeepsPlacesSpacedAndCappedAndShrinksAwayWhenItsObjectStops) {
  Runtime rt;
  TrailRenderer* trail = MakeTrail(rt, 0.2f);
  Object* wave = &trail->object();
  trail->maxPoints = 6;
  // A quarter of a unit a step: a place is kept every other step, the head rides on the object.
  for (int i = 0; i <= 8; ++i) {
    wave->localPosition = {0.25f * static_cast<float>(i), 0, 0};
    trail->Simulate(0.01f);
  }
  EXPECT_EQ(trail->pointCount(), 6);  // 0, 0.5 ... 2, and the head on 2
  for (int i = 9; i <= 10; ++i) {
    wave->localPosition = {0.25f * static_cast<float>(i), 0, 0};
    trail->Simulate(0.01f);
  }
  EXPECT_EQ(trail->pointCount(), 6);  // capped: the oldest went
  std::vector<DrawCommand> out;
  trail->Collect(out);
  ASSERT_EQ(out.size(), 1u);  // no bands named: one white one
  Extent e = Across(out[0]);
  EXPECT_FLOAT_EQ(e.minX, 0.5f);
  EXPECT_FLOAT_EQ(e.maxX, 2.5f);

  // Standing still, the kept places age out and nothing is drawn; no longer emitting, even the head goes.
  trail->Simulate(0.25f);
  out.clear();
  trail->Collect(out);
  EXPECT_TRUE(out.empty());
  trail->emitting = false;
  trail->Simulate(0.25f);
  EXPECT_EQ(trail->pointCount(), 0);
}

TEST(TrailRenderer, DrawsItsGlowThenItsBandsWidestFirstTaperingFromTheHead) {
  Runtime rt;
  TrailRenderer* trail = MakeTrail(rt, 1);
  Object* wave = &trail->object();
  trail->glowWidth = 2;
  trail->bands.keys = {{0.2f, glm::vec4(1)}, {1, glm::vec4(0, 0, 1, 1)}};
  for (int i = 0; i <= 8; ++i) {
    wave->localPosition = {0.5f * static_cast<float>(i), 0, 0};
    trail->Simulate(0.05f);
  }
  std::vector<DrawCommand> out;
  trail->Collect(out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].blend, BlendMode::Additive);  // the glow, beneath
  EXPECT_LT(out[0].sortingOrder, out[1].sortingOrder);
  EXPECT_NE(out[0].texture, nullptr);
  EXPECT_EQ(out[1].blend, BlendMode::Alpha);
  EXPECT_EQ(out[1].texture, nullptr);  // flat bands
  const Extent e = Across(out[1]);
  const float head = e.maxX, tail = e.minX;
  EXPECT_NEAR(e.HalfWidthAt(out[0], head), 1.0f, 1e-4f);  // glow: twice the width
  EXPECT_NEAR(e.HalfWidthAt(out[1], head), 0.5f, 1e-4f);  // the widest band, the whole width
  EXPECT_NEAR(e.HalfWidthAt(out[2], head), 0.1f, 1e-4f);  // the core, a fifth
  EXPECT_LT(e.HalfWidthAt(out[1], tail), e.HalfWidthAt(out[1], head) * 0.7f);
  // The bands fade towards the tail.
  auto alphaAt = [](const DrawCommand& c, float x) {
    for (const Vertex& v : c.vertices)
      if (std::abs(v.position.x - x) < 1e-4f) return v.color.a;
    return -1.0f;
  };
  EXPECT_LT(alphaAt(out[1], tail), alphaAt(out[1], head));
}

// A sword wave's trail bows forward across its path, and its bands nest along it: the white core is the arc's
// front, the dark band reaches back to the tail and out to the horns; let go, the trail fades over its own time and
// its object goes with the last place.
TEST(TrailRenderer, BowsItsBandsIntoNestedArcsAndOnceLetGoFadesThenGoes) {
  Runtime rt;
  TrailRenderer* trail = MakeTrail(rt, 0.4f);
  Object* wave = &trail->object();
  trail->arc = 0.5f;
  trail->bands.keys = {{0.2f, glm::vec4(1)}, {1, glm::vec4(0, 0, 1, 1)}};
  for (int i = 0; i <= 6; ++i) {
    wave->localPosition = {0.5f * static_cast<float>(i), 0, 0};
    trail->Simulate(0.02f);
  }
  std::vector<DrawCommand> out;
  trail->Collect(out);
  ASSERT_EQ(out.size(), 2u);
  // Where each band reaches across at the head, and how far behind the head its edges lie there.
  auto edgeAtHead = [](const DrawCommand& c) {
    glm::vec2 widest(0);
    for (size_t i = 0; i < c.vertices.size(); ++i) {
      glm::vec2 p = c.vertices[i].position;
      if (p.x > 2.5f && std::abs(p.y) > widest.y) widest = {p.x, std::abs(p.y)};
    }
    return widest;
  };
  const glm::vec2 wide = edgeAtHead(out[0]), core = edgeAtHead(out[1]);
  EXPECT_NEAR(wide.y, 0.5f, 1e-3f);
  EXPECT_NEAR(3.0f - wide.x, 0.25f, 1e-3f);             // half a half-width back: the horns
  const float coreHalf = 0.5f * std::pow(0.2f, 0.35f);  // a shorter band is a little narrower
  EXPECT_NEAR(core.y, coreHalf, 1e-3f);
  EXPECT_NEAR(3.0f - core.x, 0.5f * coreHalf * coreHalf / 0.5f, 1e-3f);  // on the same curve, nearer its front
  const Extent wideAlong = Across(out[0]), coreAlong = Across(out[1]);
  EXPECT_NEAR(coreAlong.maxX, 3.0f, 1e-4f);
  EXPECT_GT(coreAlong.minX, wideAlong.minX + 1.0f);  // the core is the front of it only

  // Let go, it takes in no new places as its object moves on, and still draws while its places age out.
  Ref<TrailRenderer> held(trail);
  trail->LetGo();
  wave->localPosition = {8, 0, 0};
  rt.Frame(0.1);
  ASSERT_TRUE(held);
  out.clear();
  held->Collect(out);
  ASSERT_FALSE(out.empty());
  for (const Vertex& v : out[0].vertices) EXPECT_LT(v.position.x, 3.01f);
  for (int i = 0; i < 5; ++i) rt.Frame(0.1);
  EXPECT_FALSE(held);
}

}  // namespace
}  // namespace rift
