#include "foundation/ui/frames/show_fighter_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/puppet/puppet_sprite.h"
#include "engine/scene/template.h"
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
      .Field("nullSprite", &ShowFighterAnimation::nullSprite)
      .Field("puppetScale", &ShowFighterAnimation::puppetScale)
      .Field("fitInto", &ShowFighterAnimation::fitInto);
}
RIFT_REGISTER(ShowFighterAnimation, Component);

void ShowFighterAnimation::LateUpdate() {
  SpriteRenderer* renderer = Spr.get();
  Animator* a = animator.get();
  // A fighter kept inside a view waits, on the placeholder, for the frames of its whole show animation, and then
  // plays it from the start.
  if (!measured_ && fitInto) {
    measured_ = MeasureAhead();
    if (!measured_) {
      if (Image* picture = image.get()) picture->sprite = nullSprite;
      return;
    }
    if (a) a->Play(kState, 0, true);
  }
  // The animation phase has run: the renderer takes the frame the animator resolved, the image copies it.
  // A frame still being painted has no texture yet and is not shown.
  if (renderer && a && clip_ && a->currentSprite() && a->currentSprite()->texture)
    renderer->sprite = a->currentSprite();
  Image* picture = image.get();
  if (!picture || !renderer) return;
  picture->sprite = renderer->sprite ? renderer->sprite : nullSprite;
  if (!picture->sprite) return;
  picture->SetNativeSize();
  // The picture turns about the sprite's own pivot (a fighter's feet), so frames of other sizes stand still.
  if (RectTransform* rect = picture->rectTransform()) {
    rect->pivot = picture->sprite->pivot;
    KeepInsideView(*picture, *rect);
  }
}

bool ShowFighterAnimation::MeasureAhead() {
  auto* painter = Spr ? Spr->object().GetComponent<PuppetSprite>() : nullptr;
  if (painter && !painter->started()) return false;  // it reads its look when it starts
  puppet::PuppetFrames* frames = painter ? painter->frames() : nullptr;
  if (!frames || !frames->drawing()) return true;
  bool painted = true;
  auto measure = [&](const AnimationClip* clip) {
    if (!clip) return;
    for (const AnimationFrame& f : clip->frames) {
      puppet::PoseFrame want;
      if (f.IsPicture() || !puppet::ParseFrame(f.sprite, f.tags, want)) continue;
      std::shared_ptr<Sprite> sprite = frames->Frame(want);
      if (!sprite) continue;
      if (frames->cache().IsReady(sprite) && sprite->texture)
        Widen(*sprite);
      else
        painted = false;
    }
  };
  measure(clip_.get());
  measure(fighterClips_ ? fighterClips_->Find(kRestState) : nullptr);
  return painted;
}

void ShowFighterAnimation::Widen(const Sprite& frame) {
  // In the picture's own units about its pivot, as the picture shows the frame; only its painted part counts.
  const glm::vec2 size = Image::NativeSizeOf(frame);
  const float left = (frame.visible.x - frame.pivot.x) * size.x, right = (frame.visible.z - frame.pivot.x) * size.x;
  seenLeft_ = std::min(seenLeft_, left);
  seenRight_ = std::max(seenRight_, right);
  seenTop_ = std::max(seenTop_, (frame.visible.w - frame.pivot.y) * size.y);
}

void ShowFighterAnimation::KeepInsideView(Image& picture, RectTransform& rect) {
  RectTransform* view = fitInto.get();
  RectTransform* parent = rect.parentRect();
  const Rect frame = rect.rect();
  if (!view || !parent || frame.width <= 0 || placedScale_ == 0) return;
  // Only ever larger: the fighter settles once its widest frames have been measured or shown, instead of breathing
  // in size.
  if (picture.sprite) Widen(*picture.sprite);
  const Affine2 toScreen = rect.LocalToScreen(), parentToScreen = parent->LocalToScreen();
  const glm::vec2 pivot = Apply(toScreen, {0, 0});
  // Screen pixels per unit of the picture as its data places it; signed, so a mirrored picture counts right to left.
  const float perUnitX = (Apply(toScreen, {1, 0}).x - pivot.x) / fit_;
  const float perUnitY = (Apply(toScreen, {0, 1}).y - pivot.y) / fit_;
  const float parentPerUnit = Apply(parentToScreen, {1, 0}).x - Apply(parentToScreen, {0, 0}).x;
  if (perUnitX == 0 || perUnitY <= 0 || parentPerUnit == 0) return;
  const float left = seenLeft_ * perUnitX, right = seenRight_ * perUnitX;
  const Rect shown = view->ScreenRect();
  // The feet stay where they stand: the picture shrinks about them to fit the width and the room above them.
  const float roomWide = shown.width * (1 - 2 * kFitMargin);
  const float roomAbove = shown.y + shown.height * (1 - kFitMargin) - pivot.y;
  fit_ = std::min(
      {1.0f, roomWide / std::max(std::abs(right - left), 1e-3f), roomAbove / std::max(seenTop_ * perUnitY, 1e-3f)});
  const float placedPivotX = pivot.x - shift_ * parentPerUnit;
  shift_ = (shown.center().x - (left + right) * 0.5f * fit_ - placedPivotX) / parentPerUnit;
  picture.object().localScale = {placedScale_ * fit_, placedScale_ * fit_, 0};
  rect.anchoredPosition.x = placedX_ + shift_;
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
    // Drawn fighters are painted at the size they are shown: their role data's scale is the picture's own.
    const float s = data->GetSpriteScale();
    picture->object().localScale = {s, s, 0};
    if (RectTransform* rect = picture->rectTransform()) rect->anchoredPosition = {data->HeadPos.x, data->showTouchPos};
    placedX_ = data->HeadPos.x;
    placedScale_ = s;
    seenLeft_ = seenRight_ = seenTop_ = 0;
    fit_ = 1;
    shift_ = 0;
  }
  UseFighterTemplate(*data);
  measured_ = false;
  SetAnimation(data->ShowAnimation.get());
}

void ShowFighterAnimation::UseFighterTemplate(const FighterData& data) {
  fighterClips_ = nullptr;
  auto role = data.prefabUrl.empty() ? nullptr : Resources::Load<Template>(data.prefabUrl);
  Object* body = role && role->root ? role->root->Find("Sprite") : nullptr;
  auto* drawn = body ? body->GetComponent<PuppetSprite>() : nullptr;
  SpriteRenderer* renderer = Spr.get();
  if (!drawn || drawn->look.empty() || !renderer) return;
  if (auto* states = body->GetComponent<Animator>()) fighterClips_ = states->sharedLibrary();
  if (drawn->look == look_) return;
  // A look is read when its component starts: another look takes a new one. The last fighter's picture would
  // show until the new look is painted.
  look_ = drawn->look;
  renderer->sprite = nullptr;
  Object& target = renderer->object();
  if (auto* old = target.GetComponent<PuppetSprite>()) Runtime::Get().Destroy(old);
  auto* painter = target.AddComponent<PuppetSprite>();
  painter->look = look_;
  painter->scale = puppetScale;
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
  // A preview makes no sound and calls nothing of the fight: it takes only the clip it shows and, for a drawn
  // fighter, the stance it rests in afterwards, both without their events.
  auto quiet = [](const AnimationClip& clip) {
    AnimationClip copy = clip;
    copy.events.clear();
    copy.transitions.clear();
    return copy;
  };
  AnimationClip shown = quiet(*clip_);
  const AnimationClip* rest = fighterClips_ ? fighterClips_->Find(kRestState) : nullptr;
  if (rest && shown.loop != LoopMode::Loop) {
    shown.loop = LoopMode::Once;
    shown.next = kRestState;
  }
  overridden_ = ClipLibrary::WithState(baseClips_, kState, shown);
  if (rest) overridden_ = ClipLibrary::WithState(overridden_, kRestState, quiet(*rest));
  a->SetClips(overridden_);
  a->Play(kState, 0, true);
}

}  // namespace rift
