// The on-screen stick of the touch controls. A finger (or the mouse) that presses the stick's area drags the knob
// inside the base; the deflection, as a share of the knob's travel, presses the four arrow keys of the bound
// fighter. The horizontal axis acts as a switch from 15 % of the travel on, the depth axis needs about 42 %, so a
// sideways walk never drifts up or down by accident.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/type.h"
#include "engine/ui/events/event_handlers.h"

namespace rift {

class InputCtrl;
class RectTransform;

class JoystickController final : public Component,
                                 public IPointerDownHandler,
                                 public IInitializePotentialDragHandler,
                                 public IDragHandler,
                                 public IPointerUpHandler {
 public:
  static void Register(Type<JoystickController>& type);

  Ref<RectTransform> knob;
  float maxDistance = 50;  // the knob's travel, in canvas units
  bool isDragging = false;
  glm::vec2 normalizedDirection{0.0f};
  glm::vec2 controlRatio{0.0f};  // the deflection over the travel, per axis; beyond the base it passes 1

  // The arrows from a stick position: a component of 0.5 or more presses its key. All four are written.
  static void StickToKey(float x, float y, InputCtrl& key);
  // The four arrows of `key` from the deflection.
  void JoystickToKey(InputCtrl& key) const;

  glm::vec2 GetDirection() const { return normalizedDirection; }
  glm::vec2 GetControlRatio() const { return controlRatio; }
  bool IsDragging() const { return isDragging; }
  // The anchored position of the base.
  glm::vec2 mainPos() const;
  void SetMainPos(glm::vec2 pos);

  // The knob at `p`, in the base's own units from its pivot; it stays on the rim beyond the travel.
  void RenderLimitStick(glm::vec2 p);
  void ResetJoystick();

  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override { ResetJoystick(); }

 private:
  RectTransform* Base() const;
  void Follow(const PointerEventData& e);
  // The pointer that holds the stick; a second finger on it changes nothing.
  int holder_ = 0;
  bool held_ = false;
};

}  // namespace rift
