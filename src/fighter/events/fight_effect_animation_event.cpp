/*
 * Receives named clip events and passes them to a template's effect or sound controller. Each
 * handler checks its controller reference first, so an event on an unbound component does nothing.
 * Events that need several numbers carry them as one comma-separated text, which is split against
 * a list of defaults before the values are forwarded. When the split gives no list the event is
 * dropped and the controller is not called.
 */
#include "fighter/events/fight_effect_animation_event.h"

#include "fighter/effects/fighter_effect_ctrl.h"
#include "foundation/utils.h"

namespace rift {

RIFT_REGISTER(FightEffectAnimationEvent, Component);
RIFT_REGISTER(FightAudioAnimationEvent, Component);

void FightEffectAnimationEvent::Register(Type<FightEffectAnimationEvent>& type) {
  // Each name is a string of its own, separate from the method it is bound to. Renaming a method
  // leaves the event name alone; changing the string cuts off the clips that use it.
  type.Field("effectCtrl", &FightEffectAnimationEvent::effectCtrl)
      .Event("AddEffecter", &FightEffectAnimationEvent::AddEffecter)
      .Event("AddEffecterByName", &FightEffectAnimationEvent::AddEffecterByName)
      .Event("RemoveEffecter", &FightEffectAnimationEvent::RemoveEffecter)
      .Event("RemoveEffecterByName", &FightEffectAnimationEvent::RemoveEffecterByName)
      .Event("PauseGameTime", &FightEffectAnimationEvent::PauseGameTime)
      .Event("ResumeGameTime", &FightEffectAnimationEvent::ResumeGameTime)
      .Event("Walk", &FightEffectAnimationEvent::Walk)
      .Event("Dash", &FightEffectAnimationEvent::Dash)
      .Event("ScreenShake", &FightEffectAnimationEvent::ScreenShake)
      .Event("Perform", &FightEffectAnimationEvent::Perform)
      .Event("EndPerform", &FightEffectAnimationEvent::EndPerform)
      .Event("PauseScene", &FightEffectAnimationEvent::PauseScene)
      .Event("ResumeScene", &FightEffectAnimationEvent::ResumeScene)
      .Event("GhostShadowLoop", &FightEffectAnimationEvent::GhostShadowLoop)
      .Event("SlowTime", &FightEffectAnimationEvent::SlowTime)
      .Event("ScreenZoom", &FightEffectAnimationEvent::ScreenZoom)
      .Event("ScreenZoomLoop", &FightEffectAnimationEvent::ScreenZoomLoop)
      .Event("SetCameraDefaultFocus", &FightEffectAnimationEvent::SetCameraDefaultFocus)
      .Event("SetCameraFocus", &FightEffectAnimationEvent::SetCameraFocus)
      .Event("SetCameraZoom", &FightEffectAnimationEvent::SetCameraZoom)
      .Event("RestoreCamera", &FightEffectAnimationEvent::RestoreCamera);
}

// The effect that was added is not kept, so a clip takes it away again by the same index or name.
void FightEffectAnimationEvent::AddEffecter(int index) {
  if (effectCtrl) effectCtrl->AddEffecter(index);
}
void FightEffectAnimationEvent::AddEffecterByName(std::string name) {
  if (effectCtrl) effectCtrl->AddEffecterByName(name);
}
void FightEffectAnimationEvent::RemoveEffecter(int index) {
  if (effectCtrl) effectCtrl->RemoveEffecter(index);
}
void FightEffectAnimationEvent::RemoveEffecterByName(std::string name) {
  if (effectCtrl) effectCtrl->RemoveEffecterByName(name);
}
// Nothing here restarts the clock by itself; a clip that pauses it relies on ResumeGameTime being
// called later.
void FightEffectAnimationEvent::PauseGameTime() {
  if (effectCtrl) effectCtrl->PauseGameTime();
}
void FightEffectAnimationEvent::ResumeGameTime() {
  if (effectCtrl) effectCtrl->ResumeGameTime();
}

void FightEffectAnimationEvent::Walk() {
  if (effectCtrl) effectCtrl->Walk();
}
void FightEffectAnimationEvent::Dash() {
  if (effectCtrl) effectCtrl->Dash();
}
// "0.5,0.3" shakes for 0.5 with magnitudes 0.3 and 0.1. Reading up to [2] relies on the split
// returning at least as many values as the default list holds, so shortening that list would break
// the indexing.
void FightEffectAnimationEvent::ScreenShake(std::string params) {
  auto p = Utils::SplitParamsToFloat(params, ',', std::vector<float>{1, 0.1f, 0.1f});
  if (p && effectCtrl) effectCtrl->ScreenShake((*p)[0], (*p)[1], (*p)[2]);
}
void FightEffectAnimationEvent::Perform() {
  if (effectCtrl) effectCtrl->Perform();
}
void FightEffectAnimationEvent::EndPerform() {
  if (effectCtrl) effectCtrl->EndPerform();
}
void FightEffectAnimationEvent::PauseScene() {
  if (effectCtrl) effectCtrl->PauseScene();
}
void FightEffectAnimationEvent::ResumeScene() {
  if (effectCtrl) effectCtrl->ResumeScene();
}
// The returned controller is dropped and EndGhostShadow has no event here, so a clip sets the
// length of the loop through activeTime.
void FightEffectAnimationEvent::GhostShadowLoop(std::string params) {
  auto p = Utils::SplitParamsToFloat(params, ',', std::vector<float>{3, 1, 1});
  if (p && effectCtrl) effectCtrl->GhostShadowLoop((*p)[0], (*p)[1], (*p)[2]);
}
// "0.25" alone gives Scale 0.25 and keeps Time at 1.
void FightEffectAnimationEvent::SlowTime(std::string params) {
  auto p = Utils::SplitParamsToFloat(params, ',', std::vector<float>{0.5f, 1});
  if (p && effectCtrl) effectCtrl->SlowTime((*p)[0], (*p)[1]);
}

void FightEffectAnimationEvent::ScreenZoom(std::string params) {
  auto p = Utils::SplitParamsToFloat(params, ',', std::vector<float>{0, 0, 0, 0});
  if (p && effectCtrl) effectCtrl->ScreenZoom((*p)[0], (*p)[1]);
}
// The count is parsed as a float like the others and loses its fraction in the cast: 2.9 becomes
// 2.
void FightEffectAnimationEvent::ScreenZoomLoop(std::string params) {
  auto p = Utils::SplitParamsToFloat(params, ',', std::vector<float>{0, 0, 1});
  if (p && effectCtrl) effectCtrl->ScreenZoomLoop((*p)[0], (*p)[1], static_cast<int>((*p)[2]));
}
void FightEffectAnimationEvent::SetCameraDefaultFocus() {
  if (effectCtrl) effectCtrl->SetCameraDefaultFocus();
}
void FightEffectAnimationEvent::SetCameraFocus(int isDirect) {
  if (effectCtrl) effectCtrl->SetCameraFocus(isDirect == 1);
}
// The amount comes first here, while ScreenZoom and ScreenZoomLoop take the duration first.
// "3,0.5" is amount 3 over 0.5 here, but duration 3 with amount 0.5 there.
void FightEffectAnimationEvent::SetCameraZoom(std::string params) {
  auto p = Utils::SplitParamsToFloat(params, ',', std::vector<float>{0, 0, 2, 0});
  if (p && effectCtrl) effectCtrl->SetCameraZoom((*p)[0], (*p)[1], (*p)[2]);
}
void FightEffectAnimationEvent::RestoreCamera(float time) {
  if (effectCtrl) effectCtrl->RestoreCamera(time);
}

void FightAudioAnimationEvent::Register(Type<FightAudioAnimationEvent>& type) {
  type.Field("audioCtrl", &FightAudioAnimationEvent::audioCtrl)
      .Event("PlaySound", &FightAudioAnimationEvent::PlaySound)
      .Event("PlayVoice", &FightAudioAnimationEvent::PlayVoice)
      .Event("PlayRandomSound", &FightAudioAnimationEvent::PlayRandomSound)
      .Event("PlayRandomVoice", &FightAudioAnimationEvent::PlayRandomVoice);
}

// The index goes on unchecked; no range test happens on this side.
void FightAudioAnimationEvent::PlaySound(int index) {
  if (audioCtrl) audioCtrl->PlaySound(index);
}
void FightAudioAnimationEvent::PlayVoice(int index) {
  if (audioCtrl) audioCtrl->PlayVoice(index);
}
// No default list is given, so the result is as long as the text. An index written twice counts
// twice in the draw: "0,2,2" favours 2 by two to one.
void FightAudioAnimationEvent::PlayRandomSound(std::string indices) {
  auto parts = Utils::SplitParamsToInt(indices, ',', std::nullopt);
  if (parts && audioCtrl) audioCtrl->PlayRandomSound(*parts);
}
// Same format as PlayRandomSound, but the numbers count into the voice list, so the two texts are
// not interchangeable.
void FightAudioAnimationEvent::PlayRandomVoice(std::string indices) {
  auto parts = Utils::SplitParamsToInt(indices, ',', std::nullopt);
  if (parts && audioCtrl) audioCtrl->PlayRandomVoice(*parts);
}

}  // namespace rift
