// A template's effect and sound controllers: the effect templates it can show in its combat object's effect
// group, the object's frame stop and tint, the round clock, and the sound and voice lists it plays.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type.h"

namespace rift {

class AudioClip;
class AudioSource;
class BaseFighter;
class FighterAudioCtrl;
class FighterEffecter;
class GhostShadowCtrler;
class GhostShadowObject;

class FighterEffectCtrl : public Component {
 public:
  static void Register(Type<FighterEffectCtrl>& type);

  Ref<BaseFighter> fighter;
  Ref<FighterAudioCtrl> AudioCtrler;
  std::vector<Ref<Object>> EffectObjectList;  // effect templates, children of the template kept switched off

  void Initial(BaseFighter* owner);
  Object* GetEffectObjectByList(int num) const;
  Object* GetEffectObjectByName(const std::string& name) const;
  FighterEffecter* AddEffecter(int num);
  FighterEffecter* AddEffecterByName(const std::string& name);
  FighterEffecter* GetEffecterByList(int num) const;
  FighterEffecter* GetEffecterByName(const std::string& name) const;
  void RemoveEffecter(int num);
  void RemoveEffecterByName(const std::string& name);
  void StopFrame(float time);
  void SetSpriteColor(float time, glm::vec4 color);
  // Only while fighting; in any other state the round clock is left alone.
  void PauseGameTime();
  void ResumeGameTime();
  // A random footstep of the fight's sound.
  void Walk();
  // The dash effect under a fighter.
  void Dash();
  // Every other fighter paused but hittable, or everybody resumed.
  void PauseScene();
  void ResumeScene();

  // ---- The fight's effect service, with this object where it needs one ----
  void ScreenShake(float duration = 1, float magnitudeX = 0.1f, float magnitudeY = 0.1f);
  void Perform();
  void EndPerform();
  GhostShadowCtrler* GhostShadowLoop(float activeTime = 3, float appearTime = 1, float DecayTime = 1);
  void EndGhostShadow();
  GhostShadowObject* GhostShadow(float DecayTime = 1);
  void SlowTime(float Scale, float Time);
  void ScreenZoom(float zoomDuration, float zoomAmount);
  void ScreenZoomLoop(float zoomDuration, float zoomAmount, int time = 1);
  void SetCameraFocus(bool isDirect);
  void SetCameraZoom(float zoomAmount, float zoomDuration, float displayTimeMax = 2);
  // The camera's default focus, and no performing fighter.
  void SetCameraDefaultFocus();
  // The zoom goes back over `time`; the performance ends 0.1 s after that.
  void RestoreCamera(float time);

 private:
  FighterEffecter* Create(Object* templ);
};

class FighterAudioCtrl : public Component {
 public:
  static void Register(Type<FighterAudioCtrl>& type);

  std::vector<std::shared_ptr<AudioClip>> SoundClipList;
  std::vector<std::shared_ptr<AudioClip>> VoiceClipList;

  void PlayAudio(const std::shared_ptr<AudioClip>& audio);
  void PlaySound(int num);
  void PlayVoice(int num);
  void PlayRandomAudio(const std::vector<std::shared_ptr<AudioClip>>& clips);
  void PlayRandomSound(const std::vector<int>& nums);
  void PlayRandomVoice(const std::vector<int>& nums);
  AudioSource* GetIdleSource();

 private:
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace rift
