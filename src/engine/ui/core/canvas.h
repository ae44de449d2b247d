// A screen-space surface for interface objects: its children draw in sibling order, canvases by sort order.
//
// A root canvas (one with no canvas above it) covers the window. Its size in canvas units comes from the
// CanvasScaler on the same object; positions inside are canvas units with y up. A nested canvas with
// overrideSorting draws as a canvas of its own, in its own sort order.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Camera;
class RectTransform;

class Canvas : public Component {
 public:
  static void Register(Type<Canvas>& type);

  // Where a root canvas draws: over the whole frame once every camera has drawn, or through a camera, right after
  // that camera's own picture, so that what the cameras drawn later show (the screen's effects) lies over it.
  // A camera that is missing, switched off or drawing into a texture leaves the canvas an overlay.
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  int sortingOrder = 0;
  bool overrideSorting = false;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;

  bool isRootCanvas() const;
  // Draws as a canvas of its own: a root canvas or a nested one with overrideSorting.
  bool drawsSeparately() const { return isRootCanvas() || overrideSorting; }
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The size in canvas units (the design size grown in the window's long direction).
  glm::vec2 size() const;
  RectTransform* rectTransform() const;
  // The camera that draws the canvas, or none when it is drawn over the frame.
  const Camera* drawingCamera() const;

  // Places a root canvas on the screen: size, centre and scale. Done each frame, and whenever asked.
  void UpdateRootTransform();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The window's drawable size in pixels. The window code sets it; the default is the design size.
  static glm::ivec2 screenSize();
  static void SetScreenSize(glm::ivec2 size);
  // Every enabled canvas that draws separately, in drawing order (sort order, then age).
  static std::vector<Canvas*> DrawOrder();

 private:
  long enableSerial_ = 0;
};

// How a root canvas fits the window. With Expand (the default) the design size fits whole and the canvas grows
// in the window's long direction: 1920x1080 stays 1920x1080 at 16:9, becomes 1920x1440 at 4:3, 2340x1080 at 19.5:9.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
  static void Register(Type<CanvasScaler>& type);

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  // With MatchWidthOrHeight: 0 keeps the reference width, 1 the reference height, between them a blend.
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // with ConstantPixelSize

  float ScaleFactorFor(glm::vec2 screen) const;
};

}  // namespace rift
