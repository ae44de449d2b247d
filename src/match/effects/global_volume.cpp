/*
 * Switches the fight's post-processing effects on and off and animates their strength. Awake finds
 * the effects the profile has and keeps pointers to them; the rest of the class works through
 * those pointers and does nothing for an effect that is null. A pulse is a sequence that turns its
 * effect on, starts tweens on one value and waits alongside them, then turns the effect off. Bloom
 * and motion blur also follow the game settings, which are read again on each call.
 */
#include "match/effects/global_volume.h"

#include "engine/core/tween.h"
#include "engine/render/post_volume.h"
#include "foundation/global_data.h"

namespace rift {

RIFT_REGISTER(GlobalVolume, Component);

void GlobalVolume::Register(Type<GlobalVolume>& type) {
  type.Event("DisableAllVolume", &GlobalVolume::DisableAllVolume)
      .Event("ApplySettings", &GlobalVolume::ApplySettings)
      .Event("SetBloom", &GlobalVolume::SetBloom);
}

namespace {

// Without a config this is false, so a bare fight counts as a normal device.
bool CompatibilityMode() {
  const GameConfig* config = GlobalData::Config();
  return config && config->isCompatibilityMode;
}

}  // namespace

PostVolume* GlobalVolume::volume() const { return GetComponent<PostVolume>(); }

bool GlobalVolume::PulsesAllowed() {
  const GameConfig* config = GlobalData::Config();
  // Without the hub (a bare fight) the settings are the defaults.
  return !config || (config->effectVisibleLevel > 0 && !config->isCompatibilityMode);
}

void GlobalVolume::Awake() {
  volumeComponents.clear();
  if (PostVolume* v = volume()) {
    PostProfile& profile = v->profile;
    // These pointers lead into the profile itself, so its effects must stay in place for as long
    // as the volume is used.
    if (profile.chromaticAberration) volumeComponents.push_back(chromatic = &*profile.chromaticAberration);
    if (profile.filmGrain) volumeComponents.push_back(film = &*profile.filmGrain);
    if (profile.liftGammaGain) volumeComponents.push_back(liftGammaGain = &*profile.liftGammaGain);
    if (profile.bloom) {
      volumeComponents.push_back(bloom = &*profile.bloom);
      bloom->downscale = BloomDownscale::Quarter;
      bloom->maxIterations = 4;
    }
  }
  // Has to run before the next step: bloom is in the list too, and would be left off if the order
  // were reversed.
  DisableAllVolume();
  const GameConfig* config = GlobalData::Config();
  if (bloom) bloom->active = (!config || config->isEnableBloom) && !CompatibilityMode();
}

void GlobalVolume::DisableAllVolume() {
  // Stopping the sequences is not enough, since the tweens run separately and would go on writing
  // values.
  StopAllSequences();
  Tween::KillAll(this);
  // A stopped sequence never reaches its own last lines, where it would clear its handle. The
  // values stay where they were, which does not show while the effects are off, and the next pulse
  // starts from zero again.
  chromaticPulse_ = filmPulse_ = liftPulse_ = gammaPulse_ = bloomPulse_ = {};
  for (PostEffect* effect : volumeComponents) effect->active = false;
}

void GlobalVolume::ApplySettings() {
  const GameConfig* config = GlobalData::Config();
  if (bloom) bloom->active = (!config || config->isEnableBloom) && !CompatibilityMode();
  // Without a config motion blur is off, while bloom above defaults to on.
  EnableMotionBlue(config && config->isEnableMotionBlur);
}

void GlobalVolume::EnableMotionBlue(bool enable) {
  PostVolume* v = volume();
  // Motion blur is not in `volumeComponents`, so DisableAllVolume leaves it as it is and it is
  // looked up here each time.
  if (v && v->profile.motionBlur) v->profile.motionBlur->active = enable && !CompatibilityMode();
}

// Drives one value, a float or a vector, from zero to the peak and back. The whole pulse takes
// twice the fade plus the hold: a fade of 0.2 and a display of 0.5 last 0.9 s. The effect must not
// be null; the callers check this first.
template <typename V>
Sequence GlobalVolume::RenderPulse(PostEffect* effect, V* value, V peak, float displayDuration, float fadeDuration,
                                   SequenceHandle* handle) {
  auto tweenTo = [this, value](V from, V to, float duration) {
    // Without a duration the value jumps straight to its end and no tween is made.
    if (duration <= 0) {
      *value = to;
      return;
    }
    Tween::Value(this, from, to, duration, [value](V v) { *value = v; });
  };
  effect->active = true;
  *value = V{};
  tweenTo(V{}, peak, fadeDuration);
  // The tween does not hold up the sequence, so this wait has to match its length before the hold
  // begins.
  co_await WaitSeconds{fadeDuration};
  co_await WaitSeconds{displayDuration};
  tweenTo(peak, V{}, fadeDuration);
  co_await WaitSeconds{fadeDuration};
  effect->active = false;
  *value = V{};
  *handle = {};
}

void GlobalVolume::SetChromaticAberration(float displayDuration, float fadeDuration) {
  if (!PulsesAllowed() || !chromatic) return;
  chromaticPulse_ = StartSequence(
      RenderPulse(chromatic, &chromatic->intensity, 1.0f, displayDuration, fadeDuration, &chromaticPulse_));
}

void GlobalVolume::SetFilm(float displayDuration, float fadeDuration) {
  if (!PulsesAllowed() || !film) return;
  filmPulse_ = StartSequence(RenderPulse(film, &film->intensity, 1.0f, displayDuration, fadeDuration, &filmPulse_));
}

void GlobalVolume::SetLift(glm::vec4 value, float displayDuration, float fadeDuration) {
  if (!PulsesAllowed() || !liftGammaGain) return;
  liftPulse_ = StartSequence(
      RenderPulse(liftGammaGain, &liftGammaGain->lift, value, displayDuration, fadeDuration, &liftPulse_));
}

void GlobalVolume::SetGamma(glm::vec4 value, float displayDuration, float fadeDuration) {
  if (!PulsesAllowed() || !liftGammaGain) return;
  gammaPulse_ = StartSequence(
      RenderPulse(liftGammaGain, &liftGammaGain->gamma, value, displayDuration, fadeDuration, &gammaPulse_));
}

Sequence GlobalVolume::RenderBloom(float duration) {
  bloom->active = true;
  co_await WaitSeconds{duration};
  bloom->active = false;
  bloomPulse_ = {};
}

void GlobalVolume::SetBloom(float duration) {
  // RenderBloom uses the pointer without a check, so a profile without bloom has to be turned away
  // here.
  if (!PulsesAllowed() || !bloom) return;
  bloomPulse_ = StartSequence(RenderBloom(duration));
}

}  // namespace rift
