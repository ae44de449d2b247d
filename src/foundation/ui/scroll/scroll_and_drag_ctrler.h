// A scrolling page: the drag handle of the page, the mouse wheel and a scrollbar, all moving the same content
// inside a mask. Tabbed screens hand it the page of the selected tab.
#pragma once
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class DragCtrler;
class RectTransform;
class Scrollbar;
class ScrollStateCtrler;
class ScrollAndDragPanel;

class ScrollAndDragCtrler final : public Component {
 public:
  static void Register(Type<ScrollAndDragCtrler>& type);
  void Start() override;
  void FixedUpdate() override;

  // Sets the range from the page and its mask and puts the bar back to the top.
  void Initial();
  void SetPanel(ScrollAndDragPanel* panel);

  // How far a whole unit of the wheel axis scrolls, in design pixels.
  static constexpr float kWheelStep = 1000;
  static constexpr float kWheelAxisPerNotch = 0.1f;

  Ref<RectTransform> maskRect;
  Ref<Scrollbar> scrollbar;
  Ref<DragCtrler> dragCtrler;
  Ref<ScrollStateCtrler> scrollState;
  bool isAllowUseScrollWheel = true;
};

// What a page template tells the scroller: its window and its drag handle.
class ScrollAndDragPanel final : public Component {
 public:
  static void Register(Type<ScrollAndDragPanel>& type);
  RectTransform* mask() const;

  Ref<RectTransform> maskRect;
  Ref<DragCtrler> dragCtrler;
};

}  // namespace rift
