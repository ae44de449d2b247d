// A fight on a small arena: the fighter tests' match with an arena of walls at -10 and 10, a depth band of -5 to 0
// and three background layers, and a fight camera on a 1920x1080 screen.
#pragma once
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/fighter_fixture.h"
#include "foundation/global_data.h"
#include "match/camera/camera_ctrl.h"
#include "match/stage/map_main.h"

namespace rift::test {

struct Stage : Arena {
  MapMain* map = nullptr;
  Camera* camera = nullptr;
  CameraCtrl* view = nullptr;
  std::vector<Object*> layers;

  explicit Stage(float left = -10, float right = 10) {
    Object* root = rt.CreateObject("Arena");
    rt.CreateObject(MapMain::kLeftBottom, root)->localPosition = {left, 0, 0};
    rt.CreateObject(MapMain::kRightBottom, root)->localPosition = {right, 0, 0};
    for (const char* name : {"Floor", "Trees", "Hills"}) {
      Object* layer = rt.CreateObject(name, root);
      layer->localPosition = {0, 2, 0};
      layer->AddComponent<SpriteRenderer>();
      layers.push_back(layer);
    }
    map = root->AddComponent<MapMain>();
    for (Object* layer : layers) map->Lays.emplace_back(layer);
    Object* eye = rt.CreateObject("FightCamera");
    camera = eye->AddComponent<Camera>();
    view = eye->AddComponent<CameraCtrl>();
  }

  // The global hub with a mode and a shake strength.
  GlobalData* Hub(int mode, float shake = 1) {
    if (!hub) hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    hub->GameMode = mode;
    hub->config->fightShakeValue = shake;
    return hub;
  }
  float cameraX() const { return view->object().WorldPosition().x; }
  void PlaceCamera(float x, float y = 0) { view->object().localPosition = {x, y, 0}; }

  GlobalData* hub = nullptr;
};

}  // namespace rift::test
