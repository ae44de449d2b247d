// After-images: fading copies of a fighter's current frame, dropped one at a time or emitted at an interval for a
// while, pooled per round.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "foundation/base_pool.h"

namespace rift {

class BaseFighter;
class GhostShadowObject;
class GhostShadowPool;
class SpriteRenderer;

// On a fighter's object, added on demand: emits an after-image every `appearTime` while `activeTime` lasts.
class GhostShadowCtrler : public Component {
 public:
  static void Register(Type<GhostShadowCtrler>& type);

  float activeTime = 0;
  float appearTime = 0;
  float decayTime = 0;
  glm::vec4 color{1, 1, 1, 1};

  BaseFighter* fighter() const;
  GhostShadowObject* CreatShadowObject();
  void Start() override;
  void Update() override;

 private:
  float elapsed_ = 0;
};

class GhostShadowObject : public Component {
 public:
  static void Register(Type<GhostShadowObject>& type);

  Ref<GhostShadowPool> pool;
  Ref<BaseFighter> owner;
  Ref<SpriteRenderer> targetSpriteRenderer;
  Ref<SpriteRenderer> spriteRender;
  float decayTime = 1;

  glm::vec4 color() const { return color_; }
  // Red, green and blue; the renderer keeps its alpha.
  void SetColor(glm::vec4 c);
  float scale() const;
  void SetScale(float v);
  float alpha() const;
  void SetAlpha(float a);

  void Initial(BaseFighter* fighter);
  // Sorting order = the source renderer's + offset, once.
  void FollowSortingOrder(int offset);
  void SetPool(GhostShadowPool* p) { pool = p; }
  void Release();
  Sequence RenderDecay(float time);

 private:
  glm::vec4 color_{1, 1, 1, 1};
};

class GhostShadowPool : public BasePool<GhostShadowObject> {
 public:
  static void Register(Type<GhostShadowPool>&) {}
  void Awake() override;

 protected:
  GhostShadowObject* OnCreatPoolItem() override;
};

}  // namespace rift
