// A live preview of a fighter's show animation on a UI screen: an animator plays the clip on a hidden sprite
// renderer, and a UI image shows its frames at their own size, scaled and placed by the fighter's data. A drawn
// fighter brings its look and its own states: the show animation plays once, then the fighter breathes in its
// stance until another one is shown.
#pragma once
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Animator;
class FighterData;
class Image;
class RectTransform;
class Sprite;
class SpriteRenderer;

class ShowFighterAnimation final : public Component {
 public:
  static void Register(Type<ShowFighterAnimation>& type);
  void LateUpdate() override;

  // None hides the preview.
  void SetFighterData(FighterData* data);
  // Plays `clip` in the state "idle" from its start, in place of the placeholder; none shows `nullSprite`.
  void SetAnimation(std::shared_ptr<const AnimationClip> clip);

  static constexpr const char* kState = "idle";
  // The state the show animation hands over to, when the fighter's states have it.
  static constexpr const char* kRestState = "站立";

  // Pixels per puppet unit that a drawn fighter is painted at.
  float puppetScale = 1.4f;
  // A view the fighter must stay inside: the widest frames of its show animation and of the stance after it are
  // centred in it, and made smaller when they would not fit, so that a long or raised weapon does not stick out at
  // its edge. A drawn fighter's animation starts once all of its frames are painted, so that the size is settled
  // before the first one shows. Unset, the fighter stands where its data places it.
  Ref<RectTransform> fitInto;

  Ref<Animator> animator;
  Ref<Image> image;
  Ref<SpriteRenderer> Spr;
  std::shared_ptr<Sprite> nullSprite;

 private:
  // Takes the look and the states of the fighter's own template, when it is a drawn fighter.
  void UseFighterTemplate(const FighterData& data);
  void KeepInsideView(Image& picture, RectTransform& rect);
  // Widens the extents seen by every painted frame of the shown clip and of the stance after it; true once there
  // is none left to paint.
  bool MeasureAhead();
  void Widen(const Sprite& frame);
  // The share of the view's width left free at either side of a fitted fighter.
  static constexpr float kFitMargin = 0.04f;
  // What the fighter's data asks for, and the widest frame seen since, in the picture's own units about its pivot.
  float placedX_ = 0, placedScale_ = 1;
  float seenLeft_ = 0, seenRight_ = 0, seenTop_ = 0;
  float fit_ = 1, shift_ = 0;
  bool measured_ = true;  // every frame of the clip has been measured, or there is none to wait for
  std::string look_;
  std::shared_ptr<const ClipLibrary> fighterClips_;
  // The animator's own states, with the placeholder still in "idle"; every clip replaces it in a copy of these.
  // Taken again whenever the animator has been given other states than the copy made here.
  std::shared_ptr<const ClipLibrary> baseClips_;
  std::shared_ptr<const ClipLibrary> overridden_;
  std::shared_ptr<const AnimationClip> clip_;
};

}  // namespace rift
