// A drag handle: moves one or more rectangles with the pointer, on the axes allowed, and springs them back into a
// range when the drag ends. Scrolling pages and the touch-layout editor are built on it.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/ui/events/event_handlers.h"

namespace rift {

class Image;
class RectTransform;

class DragCtrler final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  static void Register(Type<DragCtrler>& type);
  void Awake() override;

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  // Where the first rectangle sits in its range, 0 to 1 on each axis; 0 for an empty range.
  void UpdateValue();
  // Eases every rectangle back into the range when the range is limited.
  void UpdateLimitRange();
  void EnableDragObject(bool enable);
  RectTransform* rectTransform() const;
  Image* image() const;
  bool isDraging() const { return _isDraging; }

  // The position as a fraction of a range; an empty range (both ends 0) gives 0 instead of a division by zero.
  static float RangeFraction(float position, glm::vec2 range);

  std::vector<Ref<RectTransform>> dragTransforms{Ref<RectTransform>()};
  bool _isDraging = false;
  bool isDragX = true;
  bool isDragY = true;
  bool isLimitMoveRange = false;
  glm::vec2 limitRangeX{0, 0};  // min, max
  glm::vec2 limitRangeY{0, 0};
  float elasticDuration = 0.3f;
  float dragXValue = 0;
  float dragYValue = 0;
  std::function<void()> dragingAction;
  std::function<void()> dragEndAction;
};

}  // namespace rift
