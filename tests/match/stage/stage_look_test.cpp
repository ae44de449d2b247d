// Every arena of the catalogue as the fight camera shows it: wherever the camera may stand, at every screen shape,
// the arena's layers cover the whole view; each arena brings its icon, its ambience and its music, and its walls
// hold both starts. With RIFT_STAGE_SHOT_DIR set the views are also written there, with two fighters standing on
// the lane, for looking at the stages beside the reference art.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "fixtures/test_paths.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/app/window.h"
#include "engine/core/runtime.h"
#include "engine/media/audio_clip.h"
#include "engine/puppet/puppet_cache.h"
#include "engine/puppet/puppet_sprite.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/roles/fighter_package.h"
#include "match/camera/camera_ctrl.h"
#include "match/stage/map_extras.h"
#include "match/stage/map_main.h"

namespace rift {
namespace {

// A colour no stage picture uses: wherever it shows, no layer covers the view.
constexpr glm::vec4 kHole{1, 0, 1, 1};

// The catalogue's arenas in list order.
std::vector<MapData*> CatalogueMaps() {
  std::vector<MapData*> maps;
  auto pack = Resources::Load<Template>("Prefabs/FighterPack");
  auto* catalogue = pack ? pack->GetComponent<FighterPackage>() : nullptr;
  if (!catalogue) return maps;
  for (const Ref<Object>& entry : catalogue->Map)
    if (auto* data = entry ? entry->GetComponent<MapData>() : nullptr) maps.push_back(data);
  return maps;
}

class StageLook : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Resources::Root();
    Resources::SetRoot(rift::testing::kBuildAssets);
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
    maps_ = CatalogueMaps();
    ASSERT_FALSE(maps_.empty());
  }
  void TearDown() override {
    renderer_.reset();
    Resources::SetRoot(previousRoot_);
  }

  // The arena and a fight camera on a screen of `width` x 720 that shows 30 units across at 16:9.
  void Build(const MapData& data, int width) {
    window_->SetSize(width, 720);
    auto arena = Resources::Load<Template>(data.prefabUrl);
    ASSERT_TRUE(arena) << data.prefabUrl;
    map_ = arena->Instantiate(nullptr)->GetComponent<MapMain>();
    ASSERT_NE(map_, nullptr) << data.prefabUrl;
    Object* eye = rt_.CreateObject("FightCamera");
    camera_ = eye->AddComponent<Camera>();
    camera_->backgroundColor = kHole;
    view_ = eye->AddComponent<CameraCtrl>();
    view_->FOVWidth = 17.0f * 16 / 9;
    view_->transitionSpeed = -1;
    rt_.Frame(1.0 / 60);
    view_->ResetCameraBottomX();
  }
  void TakeDown() {
    if (map_) rt_.Destroy(map_->gameObject());
    if (view_) rt_.Destroy(view_->gameObject());
    for (Object* f : std::exchange(fighters_, {})) rt_.Destroy(f);
    map_ = nullptr;
    view_ = nullptr;
    rt_.Frame(1.0 / 60);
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
  std::vector<MapData*> maps_;
  MapMain* map_ = nullptr;
  std::vector<Object*> fighters_;
  Camera* camera_ = nullptr;
  CameraCtrl* view_ = nullptr;

 private:
  std::string previousRoot_;
};

TEST_F(StageLook, LayersCoverTheViewWhereverTheCameraMayStand) {
  const char* dir = std::getenv("RIFT_STAGE_SHOT_DIR");
  struct Shape {
    const char* name;
    int width;
  } shapes[] = {{"4x3", 960}, {"16x9", 1280}, {"21x9", 1680}};
  for (MapData* data : maps_)
    for (auto shape : shapes) {
      Build(*data, shape.width);
      if (HasFatalFailure()) return;
      if (dir) {
        AddFighter("Roles/Ichigo/look", map_->Player1InitPos, -2.5f, 1);
        AddFighter("Roles/Naruto/look", map_->Player2InitPos, -3.2f, -1);
      }
      glm::vec2 limits = view_->CameraBottomX();
      float middle = (limits.x + limits.y) / 2;
      for (float x : {limits.y, middle, limits.x}) {
        // Pictures for the eye wait until whatever drifts through the arena has come into the view.
        FrameImage image = ViewAt(x, dir ? 360 : 3);
        EXPECT_EQ(Holes(image), 0) << data->id << " at " << shape.name << " with the camera at " << x;
        if (dir)
          image.SavePng((std::filesystem::path(dir) / (data->id + "-" + shape.name + "-" +
                                                       std::to_string(static_cast<int>(std::lround(x))) + ".png"))
                            .string());
      }
      TakeDown();
    }
}

// The quietest second of a clip and its loudest sample, in dB of full scale.
struct Levels {
  double quietestSecond = 0, peak = -200;
};
Levels Measure(AudioClip& clip) {
  Levels out{0, -200};
  const std::vector<int16_t> s = clip.ReadAll();
  const size_t second = static_cast<size_t>(AudioClip::kRate) * AudioClip::kChannels;
  double quietest = 1e9;
  for (size_t start = 0; start + second <= s.size(); start += second) {
    double sum = 0;
    for (size_t i = start; i < start + second; ++i) {
      double v = s[i] / 32768.0;
      sum += v * v;
      out.peak = std::max(out.peak, 20 * std::log10(std::abs(v) + 1e-12));
    }
    quietest = std::min(quietest, std::sqrt(sum / second));
  }
  out.quietestSecond = 20 * std::log10(quietest + 1e-12);
  return out;
}

TEST_F(StageLook, EveryArenaHoldsItsStartsAndBringsItsIconAndSounds) {
  for (MapData* data : maps_) {
    SCOPED_TRACE(data->id);
    Build(*data, 1280);
    if (HasFatalFailure()) return;
    EXPECT_EQ(map_->mapData()->id, data->id);
    EXPECT_FALSE(map_->mapData()->Name.empty());
    ASSERT_TRUE(data->faceIcon);
    EXPECT_TRUE(data->faceIcon->texture);
    EXPECT_LT(map_->MapZ_Min, map_->MapZ_Max);
    EXPECT_LT(map_->Player1InitPos, map_->Player2InitPos);
    for (float x : {map_->Player1InitPos, map_->Player2InitPos}) {
      EXPECT_GT(x, map_->Map_LeftBottom);
      EXPECT_LT(x, map_->Map_RightBottom);
    }
    EXPECT_EQ(map_->LaysOffset.size(), map_->Lays.size());
    for (const Ref<Object>& layer : map_->Lays) EXPECT_TRUE(layer);
    // A cinematic darkens the arena and then brings it back: every layer sprite must look as it did before.
    std::vector<SpriteRenderer*> sprites;
    for (const Ref<Object>& layer : map_->Lays)
      if (layer) layer->GetComponentsInChildren<SpriteRenderer>(sprites, true);
    std::vector<glm::vec4> authored;
    for (SpriteRenderer* s : sprites) authored.push_back(s->color);
    map_->SetColor({0.5f, 0.5f, 0.5f, 1});
    map_->SetColor(glm::vec4(0));
    for (size_t i = 0; i < sprites.size(); ++i)
      EXPECT_EQ(sprites[i]->color, authored[i]) << sprites[i]->gameObject()->name();
    ASSERT_TRUE(map_->BGMClip);
    // The ambience loops under the whole fight: never silent for a second, never clipped.
    ASSERT_TRUE(map_->ambientSoundClip);
    Levels levels = Measure(*map_->ambientSoundClip);
    EXPECT_GT(levels.quietestSecond, -45);
    EXPECT_LT(levels.peak, -1);
    TakeDown();
  }
}

TEST_F(StageLook, TheWaveModesArenasHoldTheSpawnArea) {
  // Endless waves fight in the forest and the boss relay at the harbour: enemies drop in at x 5 to 19 and depth 0
  // to -5, so that whole area must lie inside the walls and the depth band.
  for (std::string id : {"ShuLin", "Marinford"}) {
    auto it = std::find_if(maps_.begin(), maps_.end(), [&](MapData* m) { return m->id == id; });
    ASSERT_NE(it, maps_.end()) << id;
    Build(**it, 1280);
    if (HasFatalFailure()) return;
    EXPECT_LE(map_->Map_LeftBottom, 5) << id;
    EXPECT_GE(map_->Map_RightBottom, 19) << id;
    EXPECT_GE(map_->MapZ_Max, 0) << id;
    EXPECT_LE(map_->MapZ_Min, -5) << id;
    TakeDown();
  }
}

TEST_F(StageLook, TheInnerWorldsCloudsRiseThroughItsSky) {
  auto it = std::find_if(maps_.begin(), maps_.end(), [](MapData* m) { return m->id == "InnerWorld"; });
  ASSERT_NE(it, maps_.end());
  Build(**it, 1280);
  auto* world = map_->GetComponent<Map_InnerWorld>();
  ASSERT_NE(world, nullptr);
  ASSERT_FALSE(world->moveObjects.empty());
  ASSERT_EQ(world->moveObjects.size(), world->speeds.size());
  std::vector<float> before;
  for (const Ref<Object>& o : world->moveObjects) {
    ASSERT_TRUE(o);
    EXPECT_NE(o->GetComponent<SpriteRenderer>(), nullptr) << o->name();
    before.push_back(o->WorldPosition().y);
  }
  rt_.Frame(1.0 / 60);
  for (size_t i = 0; i < before.size(); ++i) {
    float y = world->moveObjects[i]->WorldPosition().y;
    EXPECT_GT(world->speeds[i], 0);
    // Risen by its speed, or come round from the top of the sky to below the floor.
    EXPECT_TRUE(std::abs(y - before[i] - world->speeds[i]) < 1e-3f || y < before[i]) << i;
  }
}

}  // namespace
}  // namespace rift
