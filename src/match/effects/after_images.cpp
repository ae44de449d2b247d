/*
 * Awake and Update both take images from the round's pool through Drop, whose dropped_ tally is
 * what stops Update once a nonzero count is reached.
 */
#include "match/effects/after_images.h"

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/body/base_fighter.h"
#include "match/effects/ghost_shadow.h"
#include "match/effects/hit_effects.h"

namespace rift {

RIFT_REGISTER(AfterImages, Component);

void AfterImages::Register(Type<AfterImages>& type) {
  type.Field("interval", &AfterImages::interval)
      .Field("fade", &AfterImages::fade)
      .Field("color", &AfterImages::color)
      .Field("count", &AfterImages::count)
      .Field("blend", &AfterImages::blend);
}

BaseFighter* AfterImages::Owner() const { return object().GetComponentInParent<BaseFighter>(); }

void AfterImages::Awake() {
  // The first image is the picture of the moment the effect is called, before a teleport in the same event list.
  elapsed_ = 0;
  dropped_ = 0;
  Drop();
}

void AfterImages::Update() {
  if (count > 0 && dropped_ >= count) return;
  BaseFighter* owner = Owner();
  // The timer stands still while the owner is paused, so no images pile up on a frozen fighter.
  if (!owner || owner->IsPauseFighter()) return;
  elapsed_ += Runtime::Get().time.deltaTime;
  if (elapsed_ < interval) return;
  // Carrying the remainder keeps the average rate: with interval 0.04 and frames of 0.03 s, the
  // second frame reaches 0.06, drops one image and leaves 0.02.
  elapsed_ -= interval;
  Drop();
}

GhostShadowObject* AfterImages::Drop() {
  BaseFighter* owner = Owner();
  FightStatePools* pools = owner ? FightStatePools::OfRound() : nullptr;
  GhostShadowPool* pool = pools ? pools->ghostShadowPool.get() : nullptr;
  GhostShadowObject* image = pool ? pool->Get() : nullptr;
  // A drop that finds no owner, round pool or image is not tallied, so it uses up none of count.
  if (!image) return nullptr;
  ++dropped_;
  image->decayTime = fade > 0 ? fade : 0.01f;
  image->SetColor(color);
  image->SetAlpha(color.a);
  image->Initial(owner);
  if (SpriteRenderer* r = image->spriteRender.get()) r->blend = blend;
  return image;
}

}  // namespace rift
