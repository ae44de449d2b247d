#include "roster/special/special_skill_double.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/runtime.h"
#include "engine/media/audio.h"
#include "engine/media/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "match/sound/sound_ctrl.h"

namespace rift {

void SpecialSkill_Double::Register(Type<SpecialSkill_Double>& type) {
  type.Field("sound", &SpecialSkill_Double::sound).Event("Remove", &SpecialSkill_Double::Remove);
}
RIFT_REGISTER(SpecialSkill_Double, FighterAttackerDisplay);

void SpecialSkill_Double::Start() {
  SR = GetComponent<SpriteRenderer>();
  Random& random = Runtime::Get().random;
  RotateSpeed = random.Range(-3, 2);
  if (FighterAttacker* body = Attacker_Data.get()) {
    // One unit nearer the viewer than the fighter it stands in for, then up and away.
    body->SetZ(body->z() - 1);
    const glm::vec3 v = body->Velocity();
    body->SetVelocity(v.x, kRiseSpeed, v.z);
    body->SetAirDownVelocity(0);
    const glm::vec3 d = body->Damping();
    body->SetDamping(d.x, kRiseDamping, d.z);
  }
  if (FighterAttackerCtrler* ctrler = Attacker_Ctrler.get()) {
    if (FighterAttacker* left = ctrler->AddAttacker(0)) left->layerLevel = 5;
  }
  object().localRotation += static_cast<float>(random.Range(0, 360));
  Invoke("Remove", kLifetime);
  if (sound) {
    if (SoundCtrl* sounds = SoundCtrl::I()) {
      sounds->PlayOnce(sound);
    } else {
      Audio::PlayOneShot(sound);
    }
  }
}

void SpecialSkill_Double::FixedUpdate() {
  FighterAttacker* body = Attacker_Data.get();
  if (!body) return;
  // Fading starts once the rise has been damped away; alpha may go below 0 and simply stays unseen.
  if (SR && body->Velocity().y <= 0) SR->color = {1, 1, 1, SR->color.a - kFadePerStep};
  // The turn per step is the z of the rotation's quaternion less the spin rate, so even a spin rate of 0 turns.
  const float half = object().localRotation * glm::pi<float>() / 360;
  object().localRotation += std::sin(half) - static_cast<float>(RotateSpeed);
}

void SpecialSkill_Double::Remove() {
  if (FighterAttackerCtrler* ctrler = Attacker_Ctrler.get()) ctrler->RemoveSelf();
}

}  // namespace rift
