// A runtime with one root canvas at a chosen window size, and helpers to build rectangles and press pointers.
#pragma once
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"

namespace rift::test {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override { UseScreen({1920, 1080}); }

  void UseScreen(glm::ivec2 size) {
    Canvas::SetScreenSize(size);
    if (!canvas) {
      canvasObject = rt.CreateObject("Canvas");
      canvasObject->AddComponent<RectTransform>();
      canvasObject->AddComponent<CanvasScaler>();
      canvas = canvasObject->AddComponent<Canvas>();
    }
    canvas->UpdateRootTransform();
  }

  RectTransform* MakeRect(const std::string& name, Object* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                          glm::vec2 position, glm::vec2 size) {
    Object* o = rt.CreateObject(name, parent ? parent : canvasObject);
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return r;
  }
  // A centred picture of `size` at `position` from the canvas centre.
  Image* MakeImage(const std::string& name, glm::vec2 position, glm::vec2 size, Object* parent = nullptr) {
    auto* r = MakeRect(name, parent, glm::vec2(0.5f), glm::vec2(0.5f), position, size);
    return r->gameObject()->AddComponent<Image>();
  }

  // Pointers in canvas units from the bottom-left, as the window would report them.
  glm::vec2 ToWindow(glm::vec2 canvasPoint) const {
    return EventSystem::ScreenToWindow(canvasPoint * canvas->scaleFactor());
  }
  glm::vec2 Centre(glm::vec2 offset = glm::vec2(0.0f)) const { return canvas->size() * 0.5f + offset; }
  void Down(int id, glm::vec2 p) { EventSystem::PointerDown(id, ToWindow(p)); }
  void Move(int id, glm::vec2 p) { EventSystem::PointerMove(id, ToWindow(p)); }
  void Up(int id, glm::vec2 p) { EventSystem::PointerUp(id, ToWindow(p)); }
  void Tap(int id, glm::vec2 p) { Down(id, p), Up(id, p); }

  Runtime rt;
  Object* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace rift::test
