// A zoom at start (grow from nothing, or shrink from twice the size) and, from `endTime` on, a zoom out of sight,
// optionally removing the object or its parent afterwards. The scale moves by a fixed amount each physics step so
// that both axes arrive together after `finishTime`.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class AN_ZoomOut final : public Component {
 public:
  enum class AnimationType { Null = 0, AddScale = 1, RemoveScale = 2 };

  static void Register(Type<AN_ZoomOut>& type);
  void Awake() override;
  void FixedUpdate() override;

  void Initial();
  void RenderStart();
  void RenderEnd();
  void ResetAnimation();
  void RenderStartAddScale();
  void RenderStartRemoveScale();
  void RenderEndAddScale();
  void RenderEndRemoveScale();

  glm::vec2 TargetScale{1, 1};
  glm::vec2 speed{0, 0};
  bool isStartFinish = false;
  bool isEndFinish = false;
  float LoopTime = 0;
  float finishTime = 1;
  float endTime = 0;  // 0 or less: never ends
  AnimationType startAnimationType = AnimationType::AddScale;
  AnimationType endAnimationType = AnimationType::AddScale;
  bool isEndDestroySelf = false;
  bool isEndDestroyParent = false;

 private:
  void SetScale(glm::vec2 s) { object().localScale = {s.x, s.y, 0}; }
  glm::vec2 Scale() const { return {object().localScale.x, object().localScale.y}; }
};

}  // namespace rift
