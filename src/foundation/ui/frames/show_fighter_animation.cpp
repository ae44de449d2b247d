#include "foundation/ui/frames/show_fighter_animation.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/render_fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "foundation/roles/base_role_data.h"

namespace rift {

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
  if (Animator* a = animator.get(); renderer && a && clip_ && a->currentSprite()) renderer->sprite = a->currentSprite();
  Image* picture = image.get();
  if (!picture || !renderer) return;
  picture->sprite = renderer->sprite;
  if (picture->sprite) picture->SetNativeSize();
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
  overridden_ = ClipLibrary::WithState(baseClips_, kState, *clip_);
  a->SetClips(overridden_);
  a->Play(kState, 0, true);
}

}  // namespace rift
