/*
 * Drops fading copies of a fighter's current sprite behind it. The emitter counts down its active
 * time and, at each interval, takes an image from the round's pool, hands it the fade time, lets
 * it copy the fighter's sprite, place, size and sorting, and then tints it. The image runs its own
 * fade as a sequence and gives itself back to the pool at the end. The pool stamps itself on each
 * item it creates, which is how an image finds its way back.
 */
#include "match/effects/ghost_shadow.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/body/base_fighter.h"
#include "foundation/utils.h"
#include "match/effects/hit_effects.h"
#include "match/game_ctrl.h"

namespace rift {

RIFT_REGISTER(GhostShadowCtrler, Component);
RIFT_REGISTER(GhostShadowObject, Component);
RIFT_REGISTER(GhostShadowPool, Component);

// ---- Emission ----

void GhostShadowCtrler::Register(Type<GhostShadowCtrler>& type) {
  type.Field("activeTime", &GhostShadowCtrler::activeTime)
      .Field("appearTime", &GhostShadowCtrler::appearTime)
      .Field("decayTime", &GhostShadowCtrler::decayTime)
      .Field("color", &GhostShadowCtrler::color);
}

BaseFighter* GhostShadowCtrler::fighter() const { return GetComponent<BaseFighter>(); }

void GhostShadowCtrler::Start() {
  // With an interval of zero, `elapsed_ > appearTime` would hold on every frame that takes time,
  // so zero is read as one second.
  if (appearTime == 0) appearTime = 1;
  if (decayTime == 0) decayTime = 1;
}

void GhostShadowCtrler::Update() {
  float dt = Runtime::Get().time.deltaTime;
  activeTime -= dt;
  // The rest of this update still runs after the switch-off, so a last image can appear in the
  // same frame.
  if (activeTime <= 0) SetEnabled(false);
  elapsed_ += dt;
  if (elapsed_ > appearTime) {
    // The overshoot is dropped and at most one image appears per frame. With `appearTime` 0.1 and
    // frames of 0.04 s, the count goes 0.04, 0.08, 0.12, so images come 0.12 s apart.
    elapsed_ = 0;
    CreatShadowObject();
  }
}

GhostShadowObject* GhostShadowCtrler::CreatShadowObject() {
  FightStatePools* pools = FightStatePools::OfRound();
  GhostShadowPool* pool = pools ? pools->ghostShadowPool.get() : nullptr;
  GhostShadowObject* shadow = pool ? pool->Get() : nullptr;
  if (!shadow) return nullptr;
  // Must come before Initial, which starts the fade with this value.
  shadow->decayTime = decayTime;
  shadow->Initial(fighter());
  // Must follow Initial, which paints the renderer with the colour left from the image's last use.
  shadow->SetColor(color);
  return shadow;
}

// ---- One after-image ----

void GhostShadowObject::Register(Type<GhostShadowObject>& type) {
  type.Field("decayTime", &GhostShadowObject::decayTime);
}

void GhostShadowObject::SetColor(glm::vec4 c) {
  color_ = c;
  if (SpriteRenderer* r = spriteRender.get()) r->color = {c.r, c.g, c.b, r->color.a};
}

// Read from y because x carries the facing as its sign.
float GhostShadowObject::scale() const { return object().localScale.y; }

void GhostShadowObject::SetScale(float v) {
  float facing = owner ? static_cast<float>(owner->direct()) : 1.0f;
  // Mirrors the image with its owner: for `direct()` -1 and v 1.5 the scale is (-1.5, 1.5, 1.5).
  object().localScale = {facing * v, v, v};
}

float GhostShadowObject::alpha() const { return spriteRender ? spriteRender->color.a : 0.0f; }

void GhostShadowObject::SetAlpha(float a) {
  if (SpriteRenderer* r = spriteRender.get()) r->color = {color_.r, color_.g, color_.b, a};
}

void GhostShadowObject::Initial(BaseFighter* fighter) {
  owner = fighter;
  spriteRender = GetComponent<SpriteRenderer>();
  targetSpriteRenderer = fighter ? fighter->spriteRenderer.get() : nullptr;
  SpriteRenderer* own = spriteRender.get();
  SpriteRenderer* source = targetSpriteRenderer.get();
  if (!own) return;
  if (source) own->sprite = source->sprite;
  own->color = color_;
  own->blend = BlendMode::Alpha;  // a pooled image may have been laid as light by its last user
  own->sortingLayerName = "Fighter";
  // One step behind the fighter: a source at order 20 puts the image at 19.
  own->sortingOrder = source ? source->sortingOrder - 1 : -1;
  if (source) {
    object().SetWorldPosition(source->object().WorldPosition());
    SetScale(std::abs(source->object().localScale.y));
  }
  // A fade still running from an earlier use would write the alpha too, and release the image in
  // the middle of this one.
  StopAllSequences();
  StartSequence(RenderDecay(decayTime));
}

void GhostShadowObject::FollowSortingOrder(int offset) {
  if (spriteRender && targetSpriteRenderer) spriteRender->sortingOrder = targetSpriteRenderer->sortingOrder + offset;
}

void GhostShadowObject::Release() {
  if (GhostShadowPool* p = pool.get()) {
    p->Release(this);
  } else {
    Runtime::Get().Destroy(gameObject());
  }
}

Sequence GhostShadowObject::RenderDecay(float time) {
  float start = alpha();
  float elapsed = 0;
  while (elapsed < time) {
    SetAlpha(start * (1 - std::clamp(elapsed / time, 0.0f, 1.0f)));
    co_await WaitFrame{};
    elapsed += Runtime::Get().time.deltaTime;
  }
  SetAlpha(0);
  // The image stays out of the pool, invisible, for one more second.
  co_await WaitSeconds{1};
  Release();
}

// ---- The pool ----

void GhostShadowPool::Awake() {
  // Images hang under the round's state object, or under the pool's own object when there is none.
  Object* root = GameCtrl::I() ? GameCtrl::I()->GameState.get() : nullptr;
  parentTransform = Utils::CreatObject(root ? root : &object(), "GhostShadows");
  Object* templ = Utils::LoadPrefab("Prefabs/GhostShadowObject");
  Initialize(templ ? templ->GetComponent<GhostShadowObject>() : nullptr, 5, 10);
}

GhostShadowObject* GhostShadowPool::OnCreatPoolItem() {
  GhostShadowObject* item = BasePool<GhostShadowObject>::OnCreatPoolItem();
  if (item) item->SetPool(this);
  return item;
}

}  // namespace rift
