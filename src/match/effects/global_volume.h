// The fight's post-processing volume: short pulses of colour fringes, grain, lift and gamma that character
// scripts and the effect service ask for, and bloom and motion blur as the settings say.
//
// Every pulse is skipped at the lowest effect level (`effectVisibleLevel` 0) and in compatibility mode, which
// also keeps bloom and motion blur off: on a weak device the fight is drawn straight to the screen, with no
// post-processing pass at all (the screen overlays of the effect service still show).
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "foundation/singleton.h"

namespace rift {

class PostVolume;
struct PostEffect;
struct ChromaticAberration;
struct FilmGrain;
struct LiftGammaGain;
struct Bloom;

class GlobalVolume : public Singleton<GlobalVolume> {
 public:
  static void Register(Type<GlobalVolume>& type);

  // The profile's effects; null when it lacks one.
  ChromaticAberration* chromatic = nullptr;
  FilmGrain* film = nullptr;
  LiftGammaGain* liftGammaGain = nullptr;
  Bloom* bloom = nullptr;
  // The effects found, which DisableAllVolume switches off.
  std::vector<PostEffect*> volumeComponents;

  // The volume on the same object, whose profile holds the effects.
  PostVolume* volume() const;

  // Stops every running pulse and switches every found effect off.
  void DisableAllVolume();
  // Bloom and motion blur as the settings say (both off in compatibility mode); pulses are left alone.
  void ApplySettings();
  // The profile's motion blur on or off; never on in compatibility mode.
  void EnableMotionBlue(bool enable);

  // Pulses: the value rises from rest over `fadeDuration`, holds `displayDuration`, falls back over
  // `fadeDuration`, and the effect goes off.
  void SetChromaticAberration(float displayDuration, float fadeDuration);
  void SetFilm(float displayDuration, float fadeDuration);
  // Lift and gamma share one effect: the end of either pulse switches both off.
  void SetLift(glm::vec4 value, float displayDuration, float fadeDuration);
  void SetGamma(glm::vec4 value, float displayDuration, float fadeDuration);
  // Bloom on for `duration` seconds, then off, whatever the setting.
  void SetBloom(float duration);

  // Whether pulses may start now (effect level above 0, not in compatibility mode).
  static bool PulsesAllowed();

  void Awake() override;

 private:
  template <typename V>
  Sequence RenderPulse(PostEffect* effect, V* value, V peak, float displayDuration, float fadeDuration,
                       SequenceHandle* handle);
  Sequence RenderBloom(float duration);

  SequenceHandle chromaticPulse_, filmPulse_, liftPulse_, gammaPulse_, bloomPulse_;
};

}  // namespace rift
