#include "foundation/ui/frames/show_fighter_animation.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/render_fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/puppet/puppet_sprite.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"

namespace rift {

namespace {

// The look the fighter's own template draws, for a preview drawn by a puppet.
std::string LookOf(const FighterData& data) {
  const Object* role = data.prefabUrl.empty() ? nullptr : FighterPackage::LoadObject(data.prefabUrl);
  const auto* puppet = role ? role->GetComponentInChildren<PuppetSprite>(true) : nullptr;
  return puppet ? puppet->look : "";
}

}  // namespace

void ShowFighterAnimation::Register(Type<ShowFighterAnimation>& type) {
  type.Field("animator", &ShowFighterAnimation::animator)
      .Field("image", &ShowFighterAnimation::image)
      .Field("Spr", &ShowFighterAnimation::Spr)
      .Field("nullSprite", &ShowFighterAnimation::nullSprite);
}
RIFT_REGISTER(ShowFighterAnimation, Component);

void ShowFighterAnimation::LateUpdate() {
  // The animation phase has run: the renderer takes the frame the animator resolved, the image copies it.
  SpriteRenderer* renderer = Spr.get();
  // A frame still being painted has no texture yet and is not shown.
  if (Animator* a = animator.get(); renderer && a && clip_ && a->currentSprite() && a->currentSprite()->texture)
    renderer->sprite = a->currentSprite();
  Image* picture = image.get();
  if (!picture || !renderer) return;
  picture->sprite = renderer->sprite ? renderer->sprite : nullSprite;
  if (!picture->sprite) return;
  picture->SetNativeSize();
  // The picture turns about the sprite's own pivot (a fighter's feet), so frames of other sizes stand still.
  if (RectTransform* rect = picture->rectTransform()) rect->pivot = picture->sprite->pivot;
}

void ShowFighterAnimation::SetFighterData(FighterData* data) {
  Image* picture = image.get();
  if (!data) {
    if (picture) picture->SetEnabled(false);
    SetAnimation(nullptr);
    return;
  }
  if (picture) {
    picture->SetEnabled(true);
    const float s = data->GetSpriteScale() / 10;
    picture->object().localScale = {s, s, 0};
    if (RectTransform* rect = picture->rectTransform()) rect->anchoredPosition = {data->HeadPos.x, data->showTouchPos};
  }
  if (SpriteRenderer* renderer = Spr.get())
    if (auto* puppet = renderer->object().GetComponent<PuppetSprite>()) {
      // The last fighter's picture would show until the new look is painted.
      renderer->sprite = nullptr;
      puppet->SetLook(LookOf(*data));
    }
  SetAnimation(data->ShowAnimation);
}

void ShowFighterAnimation::SetAnimation(std::shared_ptr<const AnimationClip> clip) {
  clip_ = std::move(clip);
  if (!clip_) {
    if (SpriteRenderer* renderer = Spr.get()) renderer->sprite = nullSprite;
    Log::Warning("动画为空！");
    return;
  }
  Animator* a = animator.get();
  if (!a) return;
  if (!overridden_ || a->sharedLibrary() != overridden_) baseClips_ = a->sharedLibrary();
  // Only the pictures play: the clip's events call a fighter's components, which a preview has none of.
  AnimationClip shown = *clip_;
  shown.events.clear();
  overridden_ = ClipLibrary::WithState(baseClips_, kState, shown);
  a->SetClips(overridden_);
  a->Play(kState, 0, true);
}

}  // namespace rift
