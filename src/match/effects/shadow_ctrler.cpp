#include "match/effects/shadow_ctrler.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/body/base_game_sprite.h"
#include "match/game_ctrl.h"

namespace rift {

RIFT_REGISTER(ShadowCtrler, Component);

void ShadowCtrler::Register(Type<ShadowCtrler>& type) {
  type.Field("spriteMainRenderer", &ShadowCtrler::spriteMainRenderer).Field("animator", &ShadowCtrler::animator);
}

void ShadowCtrler::Inital(const std::string& shadowId, BaseGameSprite* gameSprite) {
  if (!spriteMainRenderer) {
    Log::Warning("spriteMainRenderer未连接，无法初始化！");
    return;
  }
  id = shadowId;
  owner = gameSprite;
  if (!animator) animator = GetComponent<Animator>();
  std::vector<SpriteRenderer*> found;
  object().GetComponentsInChildren<SpriteRenderer>(found, true);
  renderers.assign(found.begin(), found.end());
  renderers.emplace_back(spriteMainRenderer.get());
  RenderANtor(id);
  RenderPos();
}

void ShadowCtrler::RenderANtor(const std::string& shadowId) {
  if (Animator* a = animator.get()) a->Play(shadowId.empty() ? "Default" : shadowId);
}

void ShadowCtrler::RenderPos() {
  BaseGameSprite* o = owner.get();
  if (!o) return;
  GameCtrl* game = GameCtrl::I();
  float floorY = game ? game->touchFloorY : 0.1f;
  // The shadow sits 2.4 below the drawn picture's pivot, in the picture's own units. Our characters carry their
  // picture above their feet (the object stands on the floor), so the lift of the drawn child comes back in; a
  // child drawn larger (a giant) has its pivot that much higher above its feet.
  const Object* drawn = o->fighterTransform();
  const bool carried = drawn && drawn != o->gameObject();
  float lift = carried ? drawn->localPosition.y : 0.0f;
  float drop = 2.4f * (carried ? drawn->localScale.y : 1.0f);
  object().SetWorldPosition({o->x(), floorY + o->z() - drop + lift, 0});
}

void ShadowCtrler::LateUpdate() {
  if (Animator* a = animator.get()) animator_State = a->currentLabel();
  BaseGameSprite* o = owner.get();
  if (!o) return;
  // A hidden shadow (scale 0: an effect that has none) draws nothing and need not follow.
  bool hidden = object().localScale.x == 0;
  if (SpriteRenderer* main = spriteMainRenderer.get(); main && main->enabled() == hidden) main->SetEnabled(!hidden);
  if (hidden) return;
  SpriteRenderer* source = o->spriteRenderer.get();
  bool visible = source && source->enabled();
  for (auto& ref : renderers)
    if (SpriteRenderer* r = ref.get()) r->color.a = visible ? 1.0f : 0.0f;
  if (visible && spriteMainRenderer) spriteMainRenderer->color.a = source->color.a;
  RenderPos();
}

}  // namespace rift
