// A live preview of a fighter's show animation on a UI screen: an animator plays the clip on a hidden sprite
// renderer, and a UI image shows its frames at their own size, scaled and placed by the fighter's data.
#pragma once
#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Animator;
class FighterData;
class Image;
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

  Ref<Animator> animator;
  Ref<Image> image;
  Ref<SpriteRenderer> Spr;
  std::shared_ptr<Sprite> nullSprite;

 private:
  // The animator's own states, with the placeholder still in "idle"; every clip replaces it in a copy of these.
  // Taken again whenever the animator has been given other states than the copy made here.
  std::shared_ptr<const ClipLibrary> baseClips_;
  std::shared_ptr<const ClipLibrary> overridden_;
  std::shared_ptr<const AnimationClip> clip_;
};

}  // namespace rift
