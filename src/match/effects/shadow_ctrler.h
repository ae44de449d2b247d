// The ground shadow of a sprite: it sits on the floor under its owner, at the owner's depth, and shows while the
// owner is drawn.
#pragma once
#include <string>
#include <vector>

#include "engine/core/type.h"

namespace rift {

class Animator;
class BaseGameSprite;
class SpriteRenderer;

class ShadowCtrler : public Component {
 public:
  static void Register(Type<ShadowCtrler>& type);

  std::string id;
  Ref<BaseGameSprite> owner;
  Ref<SpriteRenderer> spriteMainRenderer;  // follows the owner's alpha
  Ref<Animator> animator;
  std::string animator_State;  // the state the animator played at the end of the last frame
  std::vector<Ref<SpriteRenderer>> renderers;

  void Inital(const std::string& shadowId, BaseGameSprite* gameSprite);
  void RenderANtor(const std::string& shadowId);
  // Under the owner on the floor: depth becomes height on the screen.
  void RenderPos();
  void LateUpdate() override;
};

}  // namespace rift
