// The forest clearing as the fight camera shows it: wherever the camera may stand, at every screen shape, the
// arena's layers cover the whole view. With RIFT_STAGE_SHOT_DIR set the views are also written there, with two
// fighters standing on the lane, for looking at the stage beside the reference art.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/app/window.h"
#include "engine/core/runtime.h"
#include "engine/puppet/puppet_cache.h"
#include "engine/puppet/puppet_sprite.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "match/camera/camera_ctrl.h"
#include "match/stage/map_main.h"

namespace rift {
namespace {

// A colour no stage picture uses: wherever it shows, no layer covers the view.
constexpr glm::vec4 kHole{1, 0, 1, 1};

class ShuLinLook : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Resources::Root();
    Resources::SetRoot(RIFT_BUILD_ASSETS);
    static std::unique_ptr<Window> window = [] {
      std::string error;
      auto w = Window::Open({.width = 1280, .height = 720, .resizable = false}, &error);
      if (!w) ADD_FAILURE() << error;
      return w;
    }();
    ASSERT_NE(window, nullptr);
    window_ = window.get();
    renderer_ = std::make_unique<Renderer>(*window_);
    renderer_->present = false;
  }
  void TearDown() override {
    renderer_.reset();
    Resources::SetRoot(previousRoot_);
  }

  // The arena and a fight camera on a screen of `width` x 720 that shows 30 units across at 16:9.
  void Build(int width) {
    window_->SetSize(width, 720);
    auto arena = Resources::Load<Template>("Roles/ShuLin/ShuLin");
    ASSERT_TRUE(arena);
    map_ = arena->Instantiate(nullptr)->GetComponent<MapMain>();
    ASSERT_NE(map_, nullptr);
    Object* eye = rt_.CreateObject("FightCamera");
    camera_ = eye->AddComponent<Camera>();
    camera_->backgroundColor = kHole;
    view_ = eye->AddComponent<CameraCtrl>();
    view_->FOVWidth = 17.0f * 16 / 9;
    view_->transitionSpeed = -1;
    rt_.Frame(1.0 / 60);
    view_->ResetCameraBottomX();
  }

  // A fighter standing at x on the lane at depth z, drawn from its look.
  void AddFighter(const std::string& look, float x, float z, int facing) {
    Object* o = rt_.CreateObject(look);
    fighters_.push_back(o);
    o->localPosition = {x, z + 2.3f, 0};
    o->localScale = {static_cast<float>(facing), 1, 1};
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->sortingLayerName = "Fighter";
    auto* animator = o->AddComponent<Animator>();
    animator->SetClips(ClipLibrary::Load("Roles/Common/clips"));
    auto* puppet = o->AddComponent<PuppetSprite>();
    puppet->look = look;
    puppet->drawing = true;
    puppet->cache = &cache_;
  }

  // The view with the camera at x, once every picture is in.
  FrameImage ViewAt(float x, int frames = 3) {
    Object* spot = rt_.CreateObject("Spot");
    spot->localPosition = {x, 0, 0};
    view_->SetFocusTarget(spot, false);
    for (int i = 0; i < frames; ++i) rt_.Frame(1.0 / 60);
    cache_.Finish(30);
    for (int i = 0; i < 3; ++i) rt_.Frame(1.0 / 60);
    rt_.Destroy(spot);
    return renderer_->ReadPixels();
  }

  static int Holes(const FrameImage& image) {
    int holes = 0;
    for (int y = 0; y < image.height; y += 4)
      for (int x = 0; x < image.width; x += 4) {
        glm::u8vec4 p = image.At(x, y);
        if (p.r > 250 && p.g < 5 && p.b > 250) ++holes;
      }
    return holes;
  }

  Runtime rt_;
  puppet::PuppetCache cache_{2};
  Window* window_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  MapMain* map_ = nullptr;
  std::vector<Object*> fighters_;
  Camera* camera_ = nullptr;
  CameraCtrl* view_ = nullptr;

 private:
  std::string previousRoot_;
};

TEST_F(ShuLinLook, LayersCoverTheViewWhereverTheCameraMayStand) {
  const char* dir = std::getenv("RIFT_STAGE_SHOT_DIR");
  struct Case {
    const char* name;
    int width;
  } cases[] = {{"4x3", 960}, {"16x9", 1280}, {"21x9", 1680}};
  for (auto c : cases) {
    Build(c.width);
    if (dir) {
      AddFighter("Roles/Ichigo/look", map_->Player1InitPos, -2.5f, 1);
      AddFighter("Puppets/Naruto", map_->Player2InitPos, -3.2f, -1);
    }
    glm::vec2 limits = view_->CameraBottomX();
    float middle = (limits.x + limits.y) / 2;
    for (float x : {limits.y, middle, limits.x}) {
      // Pictures for the eye wait until the leaves have drifted down into the view.
      FrameImage image = ViewAt(x, dir ? 360 : 3);
      EXPECT_EQ(Holes(image), 0) << c.name << " with the camera at " << x;
      if (dir)
        image.SavePng((std::filesystem::path(dir) /
                       ("shulin-" + std::string(c.name) + "-" + std::to_string(static_cast<int>(x)) + ".png"))
                          .string());
    }
    rt_.Destroy(map_->gameObject());
    rt_.Destroy(view_->gameObject());
    for (Object* f : std::exchange(fighters_, {})) rt_.Destroy(f);
    rt_.Frame(1.0 / 60);
  }
}

TEST_F(ShuLinLook, ArenaHoldsTheStartsAndTheWavesSpawnAreaAndBringsItsSounds) {
  Build(1280);
  EXPECT_EQ(map_->mapData()->id, "ShuLin");
  EXPECT_LE(map_->Map_LeftBottom, 5);
  EXPECT_GE(map_->Map_RightBottom, 19);
  EXPECT_GE(map_->MapZ_Max, 0);
  EXPECT_LE(map_->MapZ_Min, -5);
  for (float x : {map_->Player1InitPos, map_->Player2InitPos}) {
    EXPECT_GT(x, map_->Map_LeftBottom);
    EXPECT_LT(x, map_->Map_RightBottom);
  }
  EXPECT_LT(map_->Player1InitPos, map_->Player2InitPos);
  EXPECT_TRUE(map_->ambientSoundClip);
  EXPECT_TRUE(map_->BGMClip);
}

}  // namespace
}  // namespace rift
