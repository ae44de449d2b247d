#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "match/stage_fixture.h"

namespace rift {
namespace {

using test::Stage;

TEST(FightCamera, FollowStepIsATenthOfTheDistanceUpToTheFullStepAndRunsTwicePerPhysicsStep) {
  struct Case {
    float target, afterOneStep;
  } cases[] = {
      {20, 0.6f},            // far: the full 15 x 0.02 each follow step
      {1, 0.03f + 0.0291f},  // near: a tenth of the distance, measured again for the second follow
  };
  for (auto c : cases) {
    Stage s;
    Object* target = s.rt.CreateObject("Target");
    target->localPosition = {c.target, 0, 0};
    s.view->SetFocusTarget(target, false);
    s.Frames(1);
    EXPECT_NEAR(s.cameraX(), c.afterOneStep, 1e-5) << "target at " << c.target;
  }
}

TEST(FightCamera, SpeedChoosesBetweenEasingJumpingAndHolding) {
  Stage s;
  s.view->SetCameraBottomX({5, -5});
  Object* target = s.rt.CreateObject("Target");
  target->localPosition = {30, 4, 0};
  s.view->SetFocusTarget(target, false);
  s.view->transitionSpeed = -1;
  s.Frames(1);
  EXPECT_FLOAT_EQ(s.cameraX(), 5);  // jumps, but only to the limit
  EXPECT_FLOAT_EQ(s.view->object().WorldPosition().y, 0);
  s.view->isAllowFollowYPos = true;
  s.view->foucusOffset = {1, -1};
  s.view->isAllowIgnoreBottomX = true;
  EXPECT_EQ(s.view->CameraBottomX(), glm::vec2(999, -999));
  s.Frames(1);
  EXPECT_FLOAT_EQ(s.cameraX(), 31);  // limits ignored, offset added
  EXPECT_FLOAT_EQ(s.view->object().WorldPosition().y, 3);
  s.view->transitionSpeed = 0;
  target->localPosition = {-20, 0, 0};
  s.Frames(3);
  EXPECT_FLOAT_EQ(s.cameraX(), 31);  // a focused camera at speed 0 holds still
}

TEST(FightCamera, MidpointViewEasesTowardBothLeadersAndStaysInsideTheLimitsEvenWhenHeld) {
  Stage s;
  FighterMain* a = s.AddFighter("P1", -2);
  FighterMain* b = s.AddFighter("P2", 8);
  s.view->InitialTarget(a->gameObject(), b->gameObject());
  ASSERT_EQ(s.view->currentfocusTarget.get(), nullptr);  // no default target: the midpoint view
  s.view->SetCameraBottomX({2, -2});
  s.Frames(1);
  EXPECT_NEAR(s.view->MidPoint, 3, 1e-5);
  EXPECT_NEAR(s.cameraX(), 0.3f, 1e-5);  // 15 x 0.02 a step, not a tenth of the distance
  s.Frames(50);
  EXPECT_FLOAT_EQ(s.cameraX(), 2);
  s.view->transitionSpeed = 0;
  s.PlaceCamera(-9);
  s.Frames(1);
  EXPECT_FLOAT_EQ(s.cameraX(), -2);
}

TEST(FightCamera, LeadGoesAheadOfAFighterByItsFacingAndOfAnyOtherObjectByItsScale) {
  Stage s;
  s.view->transitionSpeed = -1;
  FighterMain* f = s.AddFighter("P1", 0);
  f->FaceTo(-1);
  s.view->SetFocusTarget(f->gameObject(), true);
  s.Frames(1);
  EXPECT_FLOAT_EQ(s.cameraX(), -8);
  Object* thing = s.rt.CreateObject("Thing");
  thing->localScale = {0.5f, 1, 1};
  s.view->SetFocusTarget(thing, true);
  s.Frames(1);
  EXPECT_FLOAT_EQ(s.cameraX(), 4);
}

TEST(FightCamera, RisesWithAJuggledLeaderButKeepsTheOtherLeadersFeetAndStaysUnderTheSkysTop) {
  // The view is 17 high (8.5 each way); the bars cover 13 % at its top, 4 % is kept under the feet.
  struct Case {
    const char* what;
    float height, otherDepth, skyTop, rest;
  } cases[] = {
      {"both on the floor", 0, 0, 17, 0},
      {"a short hop that still clears the bars", 0.5f, 0, 17, 0},
      {"high enough to pass under the bars", 3, 0, 17, 3 + 5.6f + 2.21f - 8.5f},
      {"high in a juggle", 6, 0, 17, 6 + 5.6f + 2.21f - 8.5f},
      {"the other leader near the front keeps its feet in", 6, -5, 17, -5 - 0.68f + 8.5f},
      {"a low sky stops the rise at its top", 6, 0, 12, 12 - 8.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    auto sky = std::make_shared<Sprite>();
    sky->rect = {0, 0, 4000, 100 * (c.skyTop - 2) * 2};  // centred on the layer at height 2
    s.layers.back()->GetComponent<SpriteRenderer>()->sprite = sky;
    s.camera->orthographicSize = 8.5f;
    FighterMain* a = s.AddFighter("P1", -2);
    FighterMain* b = s.AddFighter("P2", 2);
    a->SetPos(-2, 0, c.otherDepth);
    b->SetPos(2, c.height, 0);
    s.view->InitialTarget(a->gameObject(), b->gameObject());
    EXPECT_NEAR(s.view->StageTop(), c.skyTop, 1e-4);
    EXPECT_NEAR(s.view->RestingY(), c.rest, 1e-4);
  }

  // Both the midpoint view and a followed leader settle at that height, and come down once the leader lands.
  for (bool followed : {false, true}) {
    Stage s;
    auto sky = std::make_shared<Sprite>();
    sky->rect = {0, 0, 4000, 3000};
    s.layers.back()->GetComponent<SpriteRenderer>()->sprite = sky;
    FighterMain* a = s.AddFighter("P1", -2);
    FighterMain* b = s.AddFighter("P2", 2);
    s.view->InitialTarget(a->gameObject(), b->gameObject());
    if (followed) s.view->SetFocusTarget(a->gameObject(), true);
    s.view->transitionSpeed = -1;
    b->SetPos(2, 6, 0);
    s.Frames(1);
    EXPECT_GT(s.view->object().WorldPosition().y, 4) << followed;
    EXPECT_NEAR(s.view->object().WorldPosition().y, s.view->RestingY(), 0.3f) << followed;
    b->SetPos(2, 0, 0);
    s.Frames(2);
    EXPECT_FLOAT_EQ(s.view->object().WorldPosition().y, 0) << followed;
  }
}

// A giant is drawn larger than life: his head, not a man's, is kept under the bars, whether he leads the other side
// or, in a wave fight that follows the player alone, merely stands in view.
TEST(FightCamera, ATallFighterInViewKeepsHisHeadUnderTheBars) {
  constexpr float kGiant = 2.4f;
  const float giantRest = 5.6f * kGiant + 2.21f - 8.5f;
  struct Case {
    const char* what;
    bool giantLeads;
    float giantX, rest;
  } cases[] = {
      {"the other side's leader", true, 2, giantRest},
      {"an enemy in view of a wave fight", false, 6, giantRest},
      {"an enemy far out of view", false, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s(-60, 60);
    auto sky = std::make_shared<Sprite>();
    sky->rect = {0, 0, 4000, 3000};
    s.layers.back()->GetComponent<SpriteRenderer>()->sprite = sky;
    s.camera->orthographicSize = 8.5f;
    FighterMain* player = s.AddFighter("P1", -2);
    FighterMain* giant = s.AddFighter("P2", c.giantX);
    giant->FighterObject->Find("Sprite")->localScale = {kGiant, kGiant, 1};
    s.view->InitialTarget(player->gameObject(), c.giantLeads ? giant->gameObject() : nullptr);
    EXPECT_NEAR(s.view->RestingY(), c.rest, 1e-4);
  }
}

// Rising alone for a giant sinks the player's floor to the screen's bottom edge: the view widens instead, as far as
// keeps a quarter of it under the player's feet and the giant's head under the bars, and no wider than the backdrop
// still fills; the arena's limits draw in by the wider edges.
TEST(FightCamera, AGiantInViewWidensTheViewWithinTheBackdrop) {
  constexpr float kGiant = 2.4f;
  const float widened = 5.6f * kGiant / (2 * (1 - 0.13f - 0.25f)) / 8.5f;
  struct Case {
    const char* what;
    float giantX, skyHalfWidth, widen;
  } cases[] = {
      {"a giant in view", 6, 40, widened},
      {"a giant far out of view", 40, 40, 1},
      // The camera may go to 13.25 either side, where this backdrop trails it by a fifth of that.
      {"a backdrop that covers a little more than the plain view", 6, 28, (28 - 0.8f * 13.25f) / (8.5f * 16 / 9)},
      {"a backdrop that covers no more than the plain view", 6, 20, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s(-20, 20);
    auto sky = std::make_shared<Sprite>();
    sky->rect = {0, 0, 200 * c.skyHalfWidth, 3000};
    s.layers.back()->GetComponent<SpriteRenderer>()->sprite = sky;
    s.camera->orthographicSize = 8.5f;
    s.view->ResetCameraBottomX();
    const glm::vec2 plainLimits = s.view->CameraBottomX();
    FighterMain* player = s.AddFighter("P1", -2);
    FighterMain* giant = s.AddFighter("P2", c.giantX);
    giant->FighterObject->Find("Sprite")->localScale = {kGiant, kGiant, 1};
    s.view->InitialTarget(player->gameObject(), nullptr);
    s.Seconds(1);
    EXPECT_NEAR(s.camera->orthographicSize, 8.5f * c.widen, 1e-3);
    const float narrowed = 8.5f * 1.5f * (c.widen - 1);  // the limits' reach at the plain size, times the widening
    EXPECT_NEAR(s.view->CameraBottomX().x, plainLimits.x - narrowed, 1e-3);
    EXPECT_NEAR(s.view->CameraBottomX().y, plainLimits.y + narrowed, 1e-3);
    if (c.widen == widened) {
      const float half = s.camera->orthographicSize, bottom = s.view->RestingY() - half;
      EXPECT_NEAR(-bottom / (2 * half), 0.25f, 1e-3) << "the share of the view under the player's feet";
    }
  }
}

TEST(FightCamera, LimitsComeFromTheArenaAtTheViewSizeOfTheCall) {
  Stage s(-30, 40);
  s.map->CameraBottomOffsetX = {1, -2};
  s.camera->orthographicSize = 8;
  s.view->BottomRatio = 1.5f;
  s.view->ResetCameraBottomX();
  EXPECT_EQ(s.view->CameraBottomX(), glm::vec2(40 - 12 + 1 + 6, -30 + 12 - 2 - 6));
  s.camera->orthographicSize = 2;  // a later zoom does not move them
  s.Frames(1);
  EXPECT_EQ(s.view->CameraBottomX(), glm::vec2(35, -26));
}

TEST(FightCamera, ArenaNarrowerThanTheViewKeepsTheCameraBetweenItsLimits) {
  Stage s;
  s.view->SetCameraBottomX({-4, 6});
  s.view->transitionSpeed = -1;
  Object* target = s.rt.CreateObject("Target");
  target->localPosition = {9, 0, 0};
  s.view->SetFocusTarget(target, false);
  s.Frames(1);
  EXPECT_FLOAT_EQ(s.cameraX(), 1);
}

TEST(FightCamera, DefaultFocusFollowsTheMode) {
  struct Case {
    int mode;
    bool withDefaultTarget;
    const char* focus;  // "P1", "default" or "" for the midpoint view
  } cases[] = {
      {10, true, ""}, {20, true, ""}, {11, true, "P1"}, {33, false, "P1"}, {40, true, "default"}, {40, false, ""},
  };
  for (auto c : cases) {
    Stage s;
    s.Hub(c.mode);
    FighterMain* a = s.AddFighter("P1", -2);
    FighterMain* b = s.AddFighter("P2", 2);
    Object* other = s.rt.CreateObject("Other");
    s.view->transitionSpeed = 1000;
    s.view->SetZoom(3);
    s.view->isAllowIgnoreBottomX = true;
    s.view->InitialCamera(c.withDefaultTarget ? other : nullptr, a->gameObject(), b->gameObject());
    Object* expected = std::string(c.focus) == "P1"        ? a->gameObject()
                       : std::string(c.focus) == "default" ? other
                                                           : nullptr;
    EXPECT_EQ(s.view->currentfocusTarget.get(), expected) << "mode " << c.mode;
    EXPECT_EQ(s.view->isDyDirect, expected != nullptr) << "mode " << c.mode;
    EXPECT_EQ(s.view->transitionSpeed, 15);
    EXPECT_EQ(s.view->zoom(), 8.5f);
    EXPECT_FALSE(s.view->isAllowIgnoreBottomX);
  }
}

TEST(FightCamera, TimedZoomKeepsTheLaterReturnAndThenRestoresTheDefaultView) {
  Stage s;
  s.view->ZoomCamera(0.5f, 4, 1);
  s.Seconds(0.2);
  s.view->ZoomCamera(0.2f, 6, 0.1f);  // replaces the running zoom, keeps the return 1.5 s after the first call
  EXPECT_FLOAT_EQ(s.view->resetTime(), 1.5f - 0.2f);
  s.Seconds(0.4);
  EXPECT_FLOAT_EQ(s.view->zoom(), 6);
  s.view->transitionSpeed = -1;
  s.Seconds(0.8);
  EXPECT_TRUE(s.view->isResetZoom());
  s.Seconds(0.2);
  EXPECT_FALSE(s.view->isResetZoom());
  EXPECT_EQ(s.view->zoom(), 8.5f);
  EXPECT_EQ(s.view->transitionSpeed, 15);
}

TEST(FightCamera, RestoreZoomEasesBackWithoutTouchingFocusOrThePendingReturn) {
  Stage s;
  s.view->ZoomCamera(0, 5, 3);
  s.Frames(1);
  Object* target = s.rt.CreateObject("Target");
  s.view->SetFocusTarget(target, false);
  s.view->RestoreZoom(0.4f);
  s.Seconds(0.2);
  EXPECT_NEAR(s.view->zoom(), 6.75f, 0.2f);
  s.Seconds(0.3);
  EXPECT_EQ(s.view->zoom(), 8.5f);
  EXPECT_EQ(s.view->currentfocusTarget.get(), target);
  EXPECT_TRUE(s.view->isResetZoom());
}

TEST(FightCamera, RollTurnsTheDrawnViewOverItsTimeAndTheDefaultViewLevelsItForGood) {
  Stage s;
  s.view->transitionSpeed = 0;
  s.view->SetCameraRotation(-30, 0.4f);
  s.Seconds(0.2);
  EXPECT_LT(s.view->rotation(), -5);
  EXPECT_GT(s.view->rotation(), -30);
  s.Seconds(0.3);
  EXPECT_FLOAT_EQ(s.view->rotation(), -30);
  // rolled clockwise, a point level to the right of the view's centre is drawn above it
  glm::vec3 centre = s.view->object().WorldPosition();
  glm::vec2 right = s.camera->WorldToViewportPoint(centre + glm::vec3(4, 0, 0));
  EXPECT_GT(right.y, 0.55f);
  EXPECT_LT(right.x, 0.5f + 4 / (2 * s.camera->orthographicSize * s.camera->aspect()) - 1e-3f);

  // the default view mid-roll levels the camera, and the roll does not pick up again afterwards
  s.view->SetCameraRotation(20, 0.4f);
  s.Seconds(0.1);
  s.view->SetDefaultFocus();
  s.Seconds(0.5);
  EXPECT_EQ(s.view->rotation(), 0);
  right = s.camera->WorldToViewportPoint(s.view->object().WorldPosition() + glm::vec3(4, 0, 0));
  EXPECT_NEAR(right.y, 0.5f, 1e-4);
}

TEST(FightCamera, PunchesRiseAndFallByTheShakeStrengthAndStayOffWithoutShake) {
  Stage s;
  s.Hub(10, 0.5f);
  s.view->ShakeZoom(0.4f, 0.2f);
  float peak = 0;
  for (int i = 0; i < 30; ++i) {
    s.Frames(1);
    peak = std::max(peak, s.view->shakeZoom);
  }
  EXPECT_NEAR(peak, 8.5f * 0.2f * 0.5f, 1e-4);
  EXPECT_EQ(s.view->shakeZoom, 0);

  s.view->ShakeZoomLoop(0.2f, 0.2f, 3);  // three punches back to back
  s.Seconds(0.5);
  EXPECT_GT(s.view->shakeZoom, 0);
  s.Seconds(0.3);
  EXPECT_EQ(s.view->shakeZoom, 0);

  s.view->ShakeZoomLoop(0.2f, 0.2f, 0);
  s.Hub(10, 0);
  s.view->ShakeZoom(0.4f, 0.2f);
  s.view->ShakeZoomLoop(0.4f, 0.2f, 2);
  s.Frames(5);
  EXPECT_EQ(s.view->shakeZoom, 0);
}

TEST(FightCamera, ViewShowsTheFixedWorldWidthUnlessTheScreenIsTooNarrow) {
  Stage s;
  s.view->FOVWidth = 32;
  s.Frames(1);
  float aspect = s.camera->aspect();
  EXPECT_NEAR(s.camera->orthographicSize * aspect * 2, 32, 1e-3);
  s.view->shakeZoom = 1;
  s.Frames(1);
  EXPECT_NEAR(s.camera->orthographicSize, 16 / aspect / 8.5f * 9.5f, 1e-4);
  s.view->FOVWidth = 4;  // the world width would need a smaller view than the zoom itself
  s.Frames(1);
  EXPECT_FLOAT_EQ(s.camera->orthographicSize, 9.5f);
}

TEST(FightCamera, PostProcessingCameraDrawsIntoATextureOfTheScreensShapeAndLetsGoOfIt) {
  Runtime rt;
  std::vector<std::string> errors;
  int listener = Log::AddListener([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) errors.emplace_back(m);
  });
  {
    Object* eye = rt.CreateObject("Eye");
    eye->AddComponent<Camera>()->orthographicSize = 6;
    eye->AddComponent<CameraCtrl>();
    EXPECT_EQ(errors, std::vector<std::string>{"后处理摄像机未绑定，请手动绑定！"});
  }
  Object* post = rt.CreateObject("Post");
  Camera* postCamera = post->AddComponent<Camera>();
  Object* eye = rt.CreateObject("Eye");
  eye->SetActive(false);  // wakes once its fields are set, as a loaded scene object would
  eye->AddComponent<Camera>()->orthographicSize = 6;
  auto* view = eye->AddComponent<CameraCtrl>();
  view->PostProcessingCamera = postCamera;
  eye->SetActive(true);
  ASSERT_TRUE(view->rt);
  EXPECT_EQ(view->rt->width(), 600);
  EXPECT_EQ(view->rt->height(), 337);  // 600 / (16 / 9), truncated
  EXPECT_EQ(postCamera->targetTexture, view->rt);
  EXPECT_FLOAT_EQ(view->zoom(), 6);
  EXPECT_FLOAT_EQ(postCamera->orthographicSize, 6);
  // The texture is a shade wider than the screen: it fills the width and is letterboxed in height.
  EXPECT_EQ(postCamera->rect.z, 1);
  EXPECT_NEAR(postCamera->rect.w, (16.0f / 9) / (600.0f / 337), 1e-5);
  EXPECT_NEAR(postCamera->rect.y, (1 - postCamera->rect.w) / 2, 1e-6);
  rt.Destroy(eye);
  rt.Frame(TimeState::kStep);
  EXPECT_EQ(postCamera->targetTexture, nullptr);
  EXPECT_EQ(errors.size(), 1u);
  Log::RemoveListener(listener);
}

}  // namespace
}  // namespace rift
