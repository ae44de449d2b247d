// The decoy of a counter move: what is left where the fighter stood spins, flies up, fades and is gone after a
// second, while the fighter itself is already elsewhere.
#pragma once
#include <memory>

#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class AudioClip;
class SpriteRenderer;

class SpecialSkill_Double : public FighterAttackerDisplay {
 public:
  static void Register(Type<SpecialSkill_Double>& type);

  Ref<SpriteRenderer> SR;
  int RotateSpeed = 0;  // drawn at the start
  std::shared_ptr<AudioClip> sound;

  static constexpr float kRiseSpeed = 15;
  static constexpr float kRiseDamping = 0.2f;  // per physics step
  static constexpr float kFadePerStep = 0.04f;
  static constexpr float kLifetime = 1;

  void Start() override;
  // Spin and fade run every step, paused or not; the flight stops with the sprite's pause.
  void FixedUpdate() override;
  void Remove();
};

}  // namespace rift
