// Small helpers on layout rectangles used by the toolkit and the screens.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace rift {

class Object;
class RectTransform;

class UIUtils {
 public:
  UIUtils() = delete;

  // Anchors (0, 0)-(1, 1) and zero offsets: the rectangle covers its parent.
  static void SetRectToStretch(RectTransform* rect);
  // Anchored position and local scale, then anchors and offsets.
  static void CloneRectData(RectTransform* current, RectTransform* clone);
  static void CloneRectAnchorAndOffset(RectTransform* current, RectTransform* clone);
  // World x and y of the descendant at `id` under `parent`; (0, 0) when there is none.
  static glm::vec2 FindUIObjectPos(Object* parent, std::string_view id);
  static RectTransform* FindUIObjectRect(Object* parent, std::string_view id);
  // A new object with a layout rectangle at the parent's origin.
  static RectTransform* CreatRectObject(const std::string& name, Object* parent);
  // A new stretched object with an image.
  static Object* CreatImage(const std::string& name, Object* parent);
  // Enables or disables every image on `object` and its active descendants.
  static void EnableChildImage(Object* object, bool enable);
  // Resize keeping the aspect ratio: width := size (or height := size).
  static void CorrectSizeByX(RectTransform* rect, float size);
  static void CorrectSizeByY(RectTransform* rect, float size);
};

}  // namespace rift
