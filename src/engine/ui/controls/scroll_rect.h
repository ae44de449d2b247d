// A scrolling window: its content moves under a viewport by dragging or the wheel, springs back past its ends
// (elastic), glides on after a flick (inertia), and keeps its scrollbars in step.
#pragma once
#include "engine/ui/controls/ui_event.h"
#include "engine/ui/core/ui_geometry.h"
#include "engine/ui/events/event_handlers.h"

namespace rift {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  static void Register(Type<ScrollRect>& type);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // its own rectangle when unset
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  float scrollSensitivity = 60;     // canvas units per wheel notch
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  UiEvent<> onValueChanged;

  // 0 to 1 on each axis: x from the left end, y from the bottom end (1 shows the top).
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 value);
  void SetHorizontalNormalizedPosition(float value);
  void SetVerticalNormalizedPosition(float value);
  glm::vec2 velocity{0.0f};
  bool dragging() const { return dragging_; }
  void StopMovement() { velocity = glm::vec2(0.0f); }

  void Start() override;
  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 private:
  RectTransform* view() const;
  // The content's and the view's rectangles in the view's units.
  bool Bounds(Rect& contentRect, Rect& viewRect) const;
  // How far the content must move to be back within its limits.
  glm::vec2 Offset(glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 position);
  void UpdateScrollbars();

  bool dragging_ = false;
  int dragPointer_ = 0;
  glm::vec2 pointerStart_{0.0f};
  glm::vec2 contentStart_{0.0f};
  glm::vec2 previousPosition_{0.0f};
  glm::vec2 springVelocity_{0.0f};
  bool listening_ = false;
};

}  // namespace rift
