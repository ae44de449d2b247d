/*
 * Checks a particle system through what it draws and counts: emission, lifetimes, motion, shape
 * bounds, transforms, keys over lifetime and loading from YAML. Tests build a system inside a
 * Runtime, set its fields, call Play and then step it, mostly with Simulate directly so that the
 * elapsed time is exact. Positions are not read from the system: Collect turns the particles into
 * draw commands, and the tests work back from the quad corners in the first command. Fields are
 * set before Play, because a burst at time 0 fires in the first step after it.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"

namespace rift {
namespace {

// Stopping and clearing come first, so that nothing emitted under the default settings enters the
// counts. With no rate, no bursts added and no looping, a test gets just the particles it asks
// for. The 10 s lifetime outlasts the simulated time of the tests that keep it, so a falling count
// there can't come from age.
ParticleSystem* MakeSystem(Runtime& rt) {
  auto* ps = rt.CreateObject("Sparks")->AddComponent<ParticleSystem>();
  ps->Stop();
  ps->Clear();
  ps->duration = 1;
  ps->looping = false;
  ps->emissionRate = 0;
  ps->startLifetime = {10, 10};
  return ps;
}

TEST(ParticleSystem, EmitsRateAndBurstsOverItsDurationThenStops) {
  Runtime rt;
  ParticleSystem* ps = MakeSystem(rt);
  ps->emissionRate = 20;
  ps->bursts = {{0, 5}, {0.5f, 7}};
  ps->Play();
  ps->Simulate(0.25f);  // 5 by rate, first burst
  EXPECT_EQ(ps->particleCount(), 10);
  ps->Simulate(0.5f);  // 10 more by rate, second burst
  EXPECT_EQ(ps->particleCount(), 27);
  // The cycle stood at 0.75 s of 1, so this step adds 20 * 0.25 = 5 and not 20 * 0.5 = 10. In
  // total the cycle gives 20 by rate and 5 + 7 by bursts, which is 32.
  ps->Simulate(0.5f);  // only 0.25 s of the cycle was left
  EXPECT_EQ(ps->particleCount(), 32);
  EXPECT_FALSE(ps->isPlaying());
  ps->Simulate(1);
  EXPECT_EQ(ps->particleCount(), 32);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, LoopingRepeatsBurstsAndLifetimeRemovesParticles) {
  Runtime rt;
  ParticleSystem* ps = MakeSystem(rt);
  ps->looping = true;
  ps->bursts = {{0, 3}};
  ps->startLifetime = {1.5f, 1.5f};
  ps->Play();
  ps->Simulate(0.1f);
  EXPECT_EQ(ps->particleCount(), 3);
  ps->Simulate(1.0f);  // the next cycle began at 1.0 s: its burst fired
  EXPECT_EQ(ps->particleCount(), 6);
  ps->Stop();
  ps->Simulate(0.5f);  // the first three reached 1.6 s of their 1.5
  EXPECT_EQ(ps->particleCount(), 3);
  // Three particles are alive and the burst asks for three more, but the limit leaves room for
  // one. The rate is zero, so the fourth particle also shows that Play starts the cycle afresh and
  // fires the burst at 0 again.
  ps->maxParticles = 4;
  ps->Play();
  ps->Simulate(0.01f);
  EXPECT_EQ(ps->particleCount(), 4);
}

// One particle thrown straight up at `speed` when the system plays.
ParticleSystem* OneThrownStraightUp(Runtime& rt, float speed) {
  // Zero angle and zero radius take away the spread in direction and place, so without gravity the
  // height is simply speed times time.
  ParticleSystem* ps = MakeSystem(rt);
  ps->shape = EmitShape::Cone;
  ps->angle = 0;
  ps->radius = 0;
  ps->startSpeed = {speed, speed};
  ps->bursts = {{0, 1}};
  return ps;
}

// The centre of each particle drawn, from its quad.
std::vector<glm::vec2> Centres(ParticleSystem& ps) {
  std::vector<DrawCommand> out;
  ps.Collect(out);
  std::vector<glm::vec2> centres;
  if (out.empty()) return centres;
  const auto& v = out[0].vertices;
  // Six vertices make a quad, and the first and third are opposite corners, so their midpoint is
  // the centre however the quad is turned or sized.
  for (size_t i = 0; i + 5 < v.size(); i += 6) centres.push_back((v[i].position + v[i + 2].position) * 0.5f);
  return centres;
}

TEST(ParticleSystem, ChipsFallWithTheirWeightOntoTheFloorBounceLowerEachTimeAndComeToRest) {
  Runtime rt;
  ParticleSystem* chips = OneThrownStraightUp(rt, 6);
  chips->gravity = 30;
  chips->hasFloor = true;
  chips->floorBelow = 2;
  chips->bounce = 0.5f;
  chips->Play();
  std::vector<float> peaks;  // the highest point of each flight
  float lowest = 0, y = 0, last = 0;
  bool rising = true;
  for (int i = 0; i < 300; ++i) {
    chips->Simulate(0.01f);
    // With no particle drawn, at(0) throws instead of reading past the end of an empty vector.
    y = Centres(*chips).at(0).y;
    lowest = std::min(lowest, y);
    // A peak is the last height before the first drop after a rise. Lying still gives y == last,
    // which counts neither as a drop nor as a rise, so rest adds no peaks.
    if (rising && y < last) peaks.push_back(last);
    rising = y > last;
    last = y;
  }
  EXPECT_GE(lowest, -2 - 1e-4f);  // never through the floor
  ASSERT_GE(peaks.size(), 3u);    // thrown up, then two bounces at least
  // A throw at speed 6 against gravity 30 climbs 6 * 6 / (2 * 30) = 0.6; the tolerance covers the
  // 0.01 s steps.
  EXPECT_NEAR(peaks[0], 0.6f, 0.05f);
  for (size_t i = 1; i < peaks.size(); ++i) EXPECT_LT(peaks[i], peaks[i - 1]);
  EXPECT_NEAR(y, -2, 1e-5f);  // lying still on the floor
}

TEST(ParticleSystem, SparksLieAlongTheirFlightAndAFinishedSystemThatSaysSoGoes) {
  Runtime rt;
  ParticleSystem* sparks = OneThrownStraightUp(rt, 10);
  sparks->startSize = {0.2f, 0.2f};
  sparks->startLifetime = {0.3f, 0.3f};
  sparks->stretch = 0.05f;
  sparks->duration = 0.05f;
  sparks->destroyWhenDone = true;
  sparks->Play();
  sparks->Simulate(0.01f);
  std::vector<DrawCommand> out;
  sparks->Collect(out);
  ASSERT_EQ(out.size(), 1u);
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const Vertex& v : out[0].vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
  EXPECT_NEAR(hi.y - lo.y, 0.2f + 10 * 0.05f, 1e-4f);  // flying up: long up, thin across
  EXPECT_NEAR(hi.x - lo.x, 0.2f, 1e-4f);

  // The system destroys its own object here, after which the raw pointer must not be used; the Ref
  // turns false instead. After the first frame the spark is about 0.11 s old, past the 0.05 s
  // duration but short of its 0.3 s life. Five more frames take it well beyond that.
  Ref<ParticleSystem> held(sparks);
  rt.Frame(0.1);
  EXPECT_TRUE(held);  // its spark still flies
  for (int i = 0; i < 5; ++i) rt.Frame(0.1);
  EXPECT_FALSE(held);
}

TEST(ParticleSystem, SeededRunsRepeatAndShapesHoldTheirBounds) {
  // A new Runtime for each run keeps random state from leaking between them, and the seed is set
  // before anything is emitted. The vertices are returned by value because the Runtime and its
  // system end with the call.
  auto run = [](uint64_t seed, EmitShape shape) {
    Runtime rt;
    rt.looks.Seed(seed);
    ParticleSystem* ps = MakeSystem(rt);
    ps->shape = shape;
    ps->radius = 2;
    ps->boxSize = {4, 1};
    ps->angle = 10;
    ps->startSpeed = {1, 3};
    ps->startSpeed.random = true;
    ps->bursts = {{0, 50}};
    ps->Play();
    // Long enough to fire the burst, yet at the top speed of 3 a particle moves just 0.0003,
    // within the 1e-3 slack of the bounds below.
    ps->Simulate(1e-4f);
    std::vector<DrawCommand> out;
    ps->Collect(out);
    EXPECT_EQ(out.size(), 1u);
    return out.empty() ? std::vector<Vertex>{} : out[0].vertices;
  };
  auto a = run(7, EmitShape::Cone), b = run(7, EmitShape::Cone), c = run(8, EmitShape::Cone);
  // 50 particles of 6 vertices each.
  ASSERT_EQ(a.size(), 300u);
  bool same = true, differs = false;
  for (size_t i = 0; i < a.size(); ++i) {
    same = same && a[i].position == b[i].position;
    differs = differs || a[i].position != c[i].position;
  }
  EXPECT_TRUE(same);
  EXPECT_TRUE(differs);
  // Quads are one unit wide around their particle: their centres lie inside each shape.
  struct Bound {
    EmitShape shape;
    glm::vec2 max;
  };
  // The limits are half extents: the 4 by 1 box reaches 2 and 0.5 from its centre. The cone starts
  // its particles on a flat line of radius 2, hence almost no height.
  for (Bound bound : {Bound{EmitShape::Cone, {2, 0.01f}}, Bound{EmitShape::Box, {2, 0.5f}},
                      Bound{EmitShape::Circle, {2, 2}}, Bound{EmitShape::Point, {0.01f, 0.01f}}}) {
    auto v = run(3, bound.shape);
    for (size_t q = 0; q + 6 <= v.size(); q += 6) {
      glm::vec2 centre = (v[q].position + v[q + 2].position) * 0.5f;
      EXPECT_LE(std::abs(centre.x), bound.max.x + 1e-3f) << static_cast<int>(bound.shape);
      EXPECT_LE(std::abs(centre.y), bound.max.y + 1e-3f) << static_cast<int>(bound.shape);
    }
  }
}

// The shape turns and mirrors with its object in either space: a cone turned a quarter round under a parent that
// faces left sprays to the left. (An attack object's spray is turned ahead this way and follows its facing.)
TEST(ParticleSystem, TheShapeFollowsItsObjectsTurnAndMirror) {
  for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local})
    for (float facing : {1.0f, -1.0f}) {
      Runtime rt;
      Object* parent = rt.CreateObject("Piece");
      parent->localScale = {facing, 1, 1};
      ParticleSystem* ps = MakeSystem(rt);
      ps->object().SetParent(parent);
      // A turn of -90 degrees takes the upward cone to the right, and the parent's x scale of -1
      // then flips it to the left.
      ps->object().localRotation = -90;
      ps->simulationSpace = space;
      ps->shape = EmitShape::Cone;
      ps->angle = 0;
      ps->radius = 0;
      ps->startSpeed = {5, 5};
      ps->startSize = {0.1f, 0.1f};
      ps->bursts = {{0, 1}};
      ps->Play();
      ps->Simulate(0.1f);
      std::vector<DrawCommand> out;
      ps->Collect(out);
      ASSERT_EQ(out.size(), 1u);
      const auto& v = out[0].vertices;
      ASSERT_EQ(v.size(), 6u);
      glm::vec2 centre = (v[0].position + v[2].position) * 0.5f;
      // Speed 5 for 0.1 s covers 0.5, to the side the parent faces.
      EXPECT_NEAR(centre.x, 0.5f * facing, 0.02f) << static_cast<int>(space) << " " << facing;
      EXPECT_NEAR(centre.y, 0, 0.02f) << static_cast<int>(space) << " " << facing;
    }
}

TEST(ParticleSystem, ColourAndSizeFollowTheirKeysOverLifetime) {
  Runtime rt;
  ParticleSystem* ps = MakeSystem(rt);
  ps->shape = EmitShape::Point;
  ps->startSpeed = {0, 0};
  ps->startLifetime = {2, 2};
  ps->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}};
  ps->sizeOverLifetime.keys = {{0, 1}, {1, 3}};
  ps->bursts = {{0, 1}};
  ps->Play();
  ps->Simulate(1);  // halfway through its life
  std::vector<DrawCommand> out;
  ps->Collect(out);
  ASSERT_EQ(out.size(), 1u);
  const auto& v = out[0].vertices;
  EXPECT_NEAR(v[0].color.a, 0.5f, 1e-4);
  EXPECT_NEAR(v[0].color.g, 0.25f, 1e-4);  // premultiplied: 0.5 green times 0.5 alpha
  // The size key runs from 1 to 3, so halfway it is 2, and the opposite corners lie that far apart
  // in x.
  EXPECT_NEAR(v[2].position.x - v[0].position.x, 2, 1e-4);
}

TEST(ParticleSystem, FieldsReadFromContent) {
  Runtime rt;
  Object* o = rt.CreateObject("Dust");
  auto* ps = o->AddComponent<ParticleSystem>();
  const TypeInfo& type = TypeOf<ParticleSystem>();
  LoadContext ctx("dust.yaml", o);
  YAML::Node node = YAML::Load(
      "startLifetime: [0.5, 1.5]\n"
      "startColor: {min: '#FF0000', max: '#FFFF00'}\n"
      "bursts: [[0, 12], {time: 0.3, count: 4}]\n"
      "shape: Box\n"
      "blend: Additive\n"
      "sizeOverLifetime: [[1, 0], [0, 1]]\n"
      "colorOverLifetime: [[0, '#FFFFFF'], [1, '#FFFFFF00']]\n");
  // A key that matches no field loads nothing and raises no error in this loop, so the error count
  // alone would not show a misspelt name; the values are checked as well.
  for (auto it : node)
    type.ForEachField([&](const FieldInfo& f) {
      if (f.name == it.first.Scalar()) f.load(*ps, it.second, ctx);
    });
  EXPECT_EQ(ctx.errorCount(), 0);
  EXPECT_TRUE(ps->startLifetime.random);
  EXPECT_FLOAT_EQ(ps->startLifetime.max, 1.5f);
  EXPECT_TRUE(ps->startColor.random);
  ASSERT_EQ(ps->bursts.size(), 2u);
  EXPECT_EQ(ps->bursts[1].count, 4);
  EXPECT_EQ(ps->shape, EmitShape::Box);
  EXPECT_EQ(ps->blend, BlendMode::Additive);
  // The keys are given as [1, 0] then [0, 1]. Sorted, they fall from 1 at time 0 to 0 at time 1,
  // which gives 0.75 at a quarter.
  EXPECT_FLOAT_EQ(ps->sizeOverLifetime.Evaluate(0.25f), 0.75f);  // keys sorted by time
  EXPECT_FLOAT_EQ(ps->colorOverLifetime.Evaluate(0.5f).a, 0.5f);

  // A second context starts its own error count. "Triangle" is neither a known shape nor a number
  // range, so each of the two fields reports one error.
  LoadContext bad("bad.yaml", o);
  for (auto* field : {"shape", "startSize"})
    type.ForEachField([&](const FieldInfo& f) {
      if (f.name == field) f.load(*ps, YAML::Load("Triangle"), bad);
    });
  EXPECT_EQ(bad.errorCount(), 2);
}

}  // namespace
}  // namespace rift
