// The fight's screens on their shipped templates: a fight arena with two fighters, the built content as the
// resource root, a root canvas carrying the fight HUD, and the global hub with a mode.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/window.h"
#include "engine/input/input.h"
#include "fighter/fighter_fixture.h"
#include "fixtures/save_folder.h"
#include "fixtures/shipped_screens.h"
#include "foundation/global_data.h"
#include "match/hud/fighter_ui_ctrler.h"

namespace rift::test {

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pictures load into the drawing context when there is one.
    if (!Window::Current()) window_ = Window::Open({.width = 1920, .height = 1080, .resizable = false}, &windowError_);
    input.Attach(arena.rt);
    Object* hubObject = arena.rt.CreateObject("GlobalData");
    hub = hubObject->AddComponent<GlobalData>();
    hub->GameMode = 11;
    canvas = testing::ShippedScreens::MakeCanvas(arena.rt);
    hud = Make("Prefabs/UI/Fight/FighterUI")->GetComponent<FighterUICtrler>();
    ASSERT_NE(hud, nullptr);
    p1 = arena.AddFighter("P1", -4);
    p2 = arena.AddFighter("P2", 4);
  }
  // A copy of a shipped template under `parent` (the canvas when none is given).
  Object* Make(const std::string& path, Object* parent = nullptr) {
    return testing::ShippedScreens::Make(path, parent ? parent : canvas);
  }
  // One frame with a key pressed in it.
  void Press(KeyCode key) {
    input.InjectKey(key, true);
    arena.Frames(1);
    input.InjectKey(key, false);
    arena.Frames(1);
  }

  testing::ShippedScreens content;
  testing::SaveFolder saves;  // whatever the hub writes stays out of the checkout
  Arena arena;
  Input input;
  GlobalData* hub = nullptr;
  Object* canvas = nullptr;
  FighterUICtrler* hud = nullptr;
  FighterMain* p1 = nullptr;
  FighterMain* p2 = nullptr;

 private:
  std::unique_ptr<Window> window_;
  std::string windowError_;
};

}  // namespace rift::test
