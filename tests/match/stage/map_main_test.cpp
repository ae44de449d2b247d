/*
 * Checks how an arena bounds its fighters and moves and tints its layers, on the small stage the
 * fixture builds. By default the walls stand at x -10 and 10 and the depth band runs from z -5 to
 * 0. Some tests call RenderBarrier or RenderMapOffsetX directly to see a single pass, while others
 * run frames to show that the game loop does the same work.
 */
#include <gtest/gtest.h>

#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "match/sound/sound_ctrl.h"
#include "match/stage_fixture.h"

namespace rift {
namespace {

using test::Stage;

TEST(StageMap, WallsComeFromTheMarkersAndTheCentreLiesMidwayInTheDepthBand) {
  Stage s(-12, 30);
  EXPECT_EQ(s.map->Map_LeftBottom, -12);
  EXPECT_EQ(s.map->Map_RightBottom, 30);
  // Midway in x is (-12 + 30) / 2 = 9, and midway in z is (-5 + 0) / 2 = -2.5.
  EXPECT_EQ(s.map->GetMapCenter(), glm::vec3(9, 0, -2.5f));
  EXPECT_EQ(MapMain::I(), s.map);
}

TEST(StageMap, WallAndDepthTestsIncludeTheBoundsThemselves) {
  Stage s;
  FighterMain* f = s.AddFighter("P1", 0);
  // Touching includes the bound but being out does not: x 10 touches the wall and is still in
  // range, while -10.5 is both touching and out.
  struct Case {
    float x, z;
    bool wallX, wallZ, out;
  } cases[] = {
      {0, -2, false, false, false}, {10, -2, true, false, false},  {-10.5f, -2, true, false, true},
      {0, 0, false, true, false},   {0, -5.5f, false, true, true},
  };
  for (auto c : cases) {
    f->SetPos(c.x, 0, c.z);
    EXPECT_EQ(s.map->IsTouchWallX(f), c.wallX) << c.x << "," << c.z;
    EXPECT_EQ(s.map->IsTouchWallZ(f), c.wallZ) << c.x << "," << c.z;
    EXPECT_EQ(s.map->IsOutRange(f), c.out) << c.x << "," << c.z;
  }
  EXPECT_FALSE(s.map->IsTouchWallX(nullptr));
  EXPECT_FALSE(s.map->IsTouchWallZ(nullptr));
}

TEST(StageMap, FighterPushedPastAWallStopsOnItWithOneWallHook) {
  Stage s;
  FighterMain* f = s.AddFighter("P1", 0, -2);
  std::vector<int> hooks;
  auto listen = [&] { f->AddTouchWallXAction([&](int direct) { hooks.push_back(direct); }); };  // one-shot hooks
  listen();
  f->SetPos(12.5f, 1, -2);
  s.map->RenderBarrier();
  EXPECT_FLOAT_EQ(f->x(), 10);
  // The object's y is height plus depth: 1 + -2 = -1.
  EXPECT_FLOAT_EQ(f->object().WorldPosition().y, -1);  // height and depth are kept
  // This hook is not used up by the pass below, so it is still waiting when the left wall is
  // crossed and reports -1 there.
  listen();
  s.map->RenderBarrier();  // standing on the wall is not past it
  EXPECT_EQ(hooks, std::vector<int>{1});
  f->SetPos(-11, 0, -2);
  s.map->RenderBarrier();
  EXPECT_FLOAT_EQ(f->x(), -10);
  EXPECT_EQ(hooks, (std::vector<int>{1, -1}));
}

TEST(StageMap, CrossingFighterLeavesInXButStaysInTheDepthBand) {
  Stage s;
  FighterMain* f = s.AddFighter("P1", 0);
  f->SetAllowCrossMap(true);
  f->SetPos(14, 0, 1);
  s.map->RenderBarrier();
  EXPECT_FLOAT_EQ(f->x(), 14);
  EXPECT_FLOAT_EQ(f->z(), 0);
}

TEST(StageMap, DepthClampStopsOnlyASpeedThatLeadsFurtherOut) {
  // The position is clamped in each case, but the speed is zeroed only if it does not lead back
  // in: at z -6 a speed of 2 survives, while -2 becomes 0.
  struct Case {
    float z, speed, after;
  } cases[] = {
      {-6, -2, 0}, {-6, 0, 0},  {-6, 2, 2},  // below the band
      {1, 2, 0},   {1, -2, -2},              // above it
  };
  for (auto c : cases) {
    Stage s;
    FighterMain* f = s.AddFighter("P1", 0);
    f->SetPos(0, 0, c.z);
    f->SetVelZ(c.speed);
    s.map->RenderBarrier();
    EXPECT_FLOAT_EQ(f->z(), c.z < 0 ? -5 : 0) << c.z << " moving " << c.speed;
    EXPECT_FLOAT_EQ(f->Velocity().z, c.after) << c.z << " moving " << c.speed;
  }
}

TEST(StageMap, BarrierRunsEveryFrameAndSkipsObjectsThatWent) {
  Stage s;
  FighterMain* a = s.AddFighter("P1", 0);
  FighterMain* b = s.AddFighter("P2", 0);
  s.rt.Destroy(a->gameObject());
  s.Frames(1);
  b->SetPos(20, 0, -1);
  s.Frames(1);
  EXPECT_FLOAT_EQ(b->x(), 10);
}

TEST(StageMap, LayersWithoutAFactorMoveByATenthOfTheirIndex) {
  Stage s;
  s.map->LaysOffset = {0.5f};
  s.PlaceCamera(10, 3);
  s.view->transitionSpeed = 0;
  s.view->SetFocusTarget(s.view->gameObject(), false);  // holds the camera where it was put
  s.Frames(1);
  std::vector<float> xs;
  for (Object* layer : s.layers) xs.push_back(layer->WorldPosition().x);
  // Layer 0 has its own factor, 10 * 0.5 = 5; layers 1 and 2 fall back to 10 * 0.1 = 1 and 10 *
  // 0.2 = 2.
  EXPECT_EQ(xs, (std::vector<float>{5, 1, 2}));
  EXPECT_FLOAT_EQ(s.layers[2]->WorldPosition().y, 2);  // only x follows the camera
}

TEST(StageMap, LayersStillFollowTheCameraWhileTheArenaIsScaledFlat) {
  Stage s;
  // A z scale of 0 leaves the arena's matrix without an inverse, so a layer's place cannot be
  // worked out through one. The x scale must not leak in either: the layer belongs at 10 * 0.2 = 2
  // in the world, not at 2.4.
  s.map->object().localScale = {1.2f, 1.2f, 0};
  s.PlaceCamera(10);
  s.map->RenderMapOffsetX();
  EXPECT_NEAR(s.layers[2]->WorldPosition().x, 2, 1e-5);
}

TEST(StageMap, TintReachesEveryLayerSpriteAndTheZeroColourMeansWhite) {
  Stage s;
  // The leaf sits below a layer and is hidden, so the tint has to reach whole subtrees, inactive
  // objects included.
  Object* leaf = s.rt.CreateObject("Leaf", s.layers[1]);
  auto* leafSprite = leaf->AddComponent<SpriteRenderer>();
  leaf->SetActive(false);
  s.map->SetColor({0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(leafSprite->color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(s.layers[0]->GetComponent<SpriteRenderer>()->color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
  s.map->SetColor({0, 0, 0, 0});
  EXPECT_EQ(leafSprite->color, glm::vec4(1));
}

TEST(StageMap, ColourFadeGoesToTheColourHoldsAndComesBackToWhite) {
  Stage s;
  auto* sprite = s.layers[0]->GetComponent<SpriteRenderer>();
  // The checks fall 0.1, 0.7 and 1.5 s after this call: red part way from 1 to 0, the full colour
  // held, then white again.
  s.map->SetColorFade({0, 0, 1, 1}, 1, 0.2f);
  s.Seconds(0.1);
  EXPECT_GT(sprite->color.r, 0.05f);
  EXPECT_LT(sprite->color.r, 0.95f);
  s.Seconds(0.6);
  EXPECT_EQ(sprite->color, glm::vec4(0, 0, 1, 1));
  s.Seconds(0.8);
  EXPECT_EQ(sprite->color, glm::vec4(1));
}

}  // namespace
}  // namespace rift

namespace rift {
namespace {

TEST(StageMap, ObstaclePushesOnlyTowardDepthEdgesInsideTheBand) {
  test::Stage s;
  FighterMain* rock = s.AddFighter("P1", 0, -4.7f);
  FighterMain* near = s.AddFighter("P2", 0.2f, -4.9f);
  FighterMain* far = s.AddFighter("P2", 0.2f, -4.5f);
  rock->SetObstacle();
  float depth = rock->DepthBox()->WorldBounds().size().y;
  ASSERT_GT(rock->z() - depth / 2, -5.5f);  // the near edge lies outside the band only with the arena's bound
  ASSERT_LT(rock->z() - depth / 2, s.map->MapZ_Min);
  // The rock's edge on this side lies below MapZ_Min, so there is no room to push to and the
  // fighter keeps its place. The other edge is inside the band, so the second fighter is moved
  // beyond it.
  rock->RenderBox(near->DepthBox());
  EXPECT_FLOAT_EQ(near->z(), -4.9f);
  rock->RenderBox(far->DepthBox());
  EXPECT_FLOAT_EQ(far->z(), -4.7f + depth / 2 + 0.75f);
}

}  // namespace
}  // namespace rift

namespace rift {
namespace {

TEST(StageMap, ShownArenaHandsItsSoundsToTheFightAndItsWallsToTheCamera) {
  test::Stage s(-30, 40);
  auto* sound = s.rt.CreateObject("Sound")->AddComponent<SoundCtrl>();
  s.map->ambientSoundClip = AudioClip::FromSamples("wind", std::vector<int16_t>(200, 0));
  s.map->BGMClip = AudioClip::FromSamples("tune", std::vector<int16_t>(200, 0));
  // Equal limits are set first, so x greater than y afterwards shows that SetMapMain worked them
  // out anew; walls 70 units apart leave the camera room to move.
  s.view->SetCameraBottomX({0, 0});
  s.game->SetMapMain(s.map, 0);
  EXPECT_EQ(s.game->map.get(), s.map);
  EXPECT_EQ(sound->ambientSoundAudio->clip, s.map->ambientSoundClip);
  EXPECT_EQ(sound->bgmAudio->clip, s.map->BGMClip);
  EXPECT_GT(s.view->CameraBottomX().x, s.view->CameraBottomX().y);
}

}  // namespace
}  // namespace rift
