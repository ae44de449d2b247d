// The fight HUD on its shipped template under a canvas of 1920x1080, with two fixture fighters.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixtures/test_paths.h"
#include "engine/app/window.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "fighter/fighter_fixture.h"
#include "match/hud/fighter_ui_ctrler.h"

namespace rift::test {

class FightHud : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Resources::Root();
    Resources::SetRoot(rift::testing::kBuildAssets);
    // Pictures need the drawing context when they load; without a display the drawing test is skipped.
    if (!Window::Current()) window = Window::Open({.width = 1920, .height = 1080, .resizable = false}, &windowError);
    Canvas::SetScreenSize({1920, 1080});
    Object* canvasObject = arena.rt.CreateObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<CanvasScaler>()->referenceResolution = {1920, 1080};
    canvasObject->AddComponent<Canvas>()->UpdateRootTransform();
    auto templ = Resources::Load<Template>("Prefabs/UI/Fight/FighterUI");
    ASSERT_TRUE(templ);
    hud = templ->Instantiate(canvasObject)->GetComponent<FighterUICtrler>();
    ASSERT_NE(hud, nullptr);
    canvas = canvasObject;
    arena.run().gameTimeMax = 60;
    arena.run().gameTime = 60;
    p1 = arena.AddFighter("P1", -4);
    p2 = arena.AddFighter("P2", 4);
  }
  void TearDown() override { Resources::SetRoot(previousRoot_); }

  std::unique_ptr<Window> window;
  std::string windowError;
  test::Arena arena;
  FighterUICtrler* hud = nullptr;
  Object* canvas = nullptr;
  FighterMain* p1 = nullptr;
  FighterMain* p2 = nullptr;
  std::string previousRoot_;
};

}  // namespace rift::test
