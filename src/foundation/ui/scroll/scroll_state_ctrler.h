// Keeps a scrollbar and the rectangles it moves in step: the bar follows a drag, and moving the bar scrolls the
// content when nobody is dragging. The scroller adds it to the drag handle's object.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class DragCtrler;
class RectTransform;
class Scrollbar;

class ScrollStateCtrler final : public Component {
 public:
  static void Register(Type<ScrollStateCtrler>& type);
  void Start() override;
  void FixedUpdate() override;

  void SetBar(Scrollbar* bar);
  void SetBarValue(float value);
  // The bar's handle shows how much of the range the window holds.
  void RenderBar();
  void OnValueChanged(float value);

  std::vector<glm::vec2> topPos;
  std::vector<Ref<RectTransform>> moveTargets;
  Ref<RectTransform> maskRect;
  Ref<RectTransform> rangeRect;
  Ref<DragCtrler> dragCtrler;
  Ref<Scrollbar> scrollBar;

 private:
  bool listening_ = false;
  void Listen();
};

}  // namespace rift
