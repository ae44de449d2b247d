// A value between a minimum and a maximum, set by dragging a handle or pressing along the track.
// Slider shows the value with a fill and a handle; Scrollbar is the same idea for scrolling, with a handle
// whose size is the visible share.
#pragma once
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/ui_event.h"

namespace rift {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  static void Register(Type<Slider>& type);

  Ref<RectTransform> fillRect;    // stretched from the start to the value
  Ref<RectTransform> handleRect;  // placed at the value
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  float value = 0;  // read freely; set through SetValue so the look and listeners follow
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as a fraction from the minimum (0) to the maximum (1).
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void Start() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void FollowPointer(const PointerEventData& e);
};

class Scrollbar : public Selectable,
                  public IDragHandler,
                  public IBeginDragHandler,
                  public IInitializePotentialDragHandler {
 public:
  static void Register(Type<Scrollbar>& type);

  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::BottomToTop;
  float size = 0.2f;  // the handle's share of the track, 0 to 1
  int numberOfSteps = 0;
  UiEvent<float> onValueChanged;

  float value = 0;  // 0 to 1; read freely, set through SetValue
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void SetSize(float s);

  void Start() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  bool FollowPointer(const PointerEventData& e, bool jump);
  glm::vec2 grabOffset_{0.0f};
};

}  // namespace rift
