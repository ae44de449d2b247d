// The clip events that reach a template's effect and sound controllers.
#pragma once
#include <string>

#include "engine/core/type.h"

namespace rift {

class FighterAudioCtrl;
class FighterEffectCtrl;

class FightEffectAnimationEvent : public Component {
 public:
  static void Register(Type<FightEffectAnimationEvent>& type);
  Ref<FighterEffectCtrl> effectCtrl;

  void AddEffecter(int index);
  void AddEffecterByName(std::string name);
  void RemoveEffecter(int index);
  void RemoveEffecterByName(std::string name);
  void PauseGameTime();
  void ResumeGameTime();
  void Walk();
  void Dash();
  // duration, magnitudeX, magnitudeY; defaults 1, 0.1, 0.1.
  void ScreenShake(std::string params);
  void Perform();
  void EndPerform();
  void PauseScene();
  void ResumeScene();
  // activeTime, appearTime, DecayTime; defaults 3, 1, 1.
  void GhostShadowLoop(std::string params);
  // Scale, Time; defaults 0.5, 1.
  void SlowTime(std::string params);
  // zoomDuration, zoomAmount; defaults 0, 0 (two more values are accepted and ignored).
  void ScreenZoom(std::string params);
  // zoomDuration, zoomAmount, time; defaults 0, 0, 1.
  void ScreenZoomLoop(std::string params);
  void SetCameraDefaultFocus();
  // 1 follows with lead ahead; any other value without.
  void SetCameraFocus(int isDirect);
  // zoomAmount, zoomDuration, displayTimeMax; defaults 0, 0, 2.
  void SetCameraZoom(std::string params);
  void RestoreCamera(float time);
};

class FightAudioAnimationEvent : public Component {
 public:
  static void Register(Type<FightAudioAnimationEvent>& type);
  Ref<FighterAudioCtrl> audioCtrl;

  void PlaySound(int index);
  void PlayVoice(int index);
  // Any number of indices split at ","; one is drawn uniformly.
  void PlayRandomSound(std::string indices);
  void PlayRandomVoice(std::string indices);
};

}  // namespace rift
