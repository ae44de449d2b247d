// The entrance and exit of a panel: it grows from nothing or slides in from a side of the screen, and on Exit leaves
// the same way and removes itself (or `exitDestroyObj`).
#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class Button;
class RectTransform;

class TransitionalUI : public Component {
 public:
  // The side a panel comes from and leaves toward; other values do not move it.
  enum Side { kScale = 0, kTop = 1, kBottom = 2, kRight = 3, kLeft = 4 };

  static void Register(Type<TransitionalUI>& type);
  void Awake() override;

  virtual void Exit();
  void DOEnter();
  void DOExit();

  Ref<RectTransform> rect;
  int enterType = kScale;
  int exitType = kScale;
  float transitionTime = 0.5f;
  Ref<Button> exitButton;
  Ref<Object> exitDestroyObj;
  std::function<void()> OnExit;

 protected:
  Sequence RenderExit();

 private:
  // The panel's place away from its layout for a side: a whole screen width or height off.
  glm::vec2 Offset(int side) const;
  glm::vec2 home_{0, 0};
  glm::vec3 homeScale_{1};
  bool exiting_ = false;
};

}  // namespace rift
