#include "fighter/events/fight_effect_animation_event.h"

#include "fighter/effects/fighter_effect_ctrl.h"
#include "foundation/utils.h"

namespace rift {

RIFT_REGISTER(FightEffectAnimationEvent, Component);
RIFT_REGISTER(FightAudioAnimationEvent, Component);

void FightEffectAnimationEvent::Register(Type<FightEffectAnimationEvent>& type) {
  type.Field("effectCtrl", &FightEffectAnimationEvent::effectCtrl)
      .Event("AddEffecter", &FightEffectAnimationEvent::AddEffecter)
      .Event("AddEffecterByName", &FightEffectAnimationEvent::AddEffecterByName)
      .Event("RemoveEffecter", &FightEffectAnimationEvent::RemoveEffecter)
      .Event("RemoveEffecterByName", &FightEffectAnimationEvent::RemoveEffecterByName)
      .Event("PauseGameTime", &FightEffectAnimationEvent::PauseGameTime)
      .Event("ResumeGameTime", &FightEffectAnimationEvent::ResumeGameTime);
}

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
void FightEffectAnimationEvent::PauseGameTime() {
  if (effectCtrl) effectCtrl->PauseGameTime();
}
void FightEffectAnimationEvent::ResumeGameTime() {
  if (effectCtrl) effectCtrl->ResumeGameTime();
}

void FightAudioAnimationEvent::Register(Type<FightAudioAnimationEvent>& type) {
  type.Field("audioCtrl", &FightAudioAnimationEvent::audioCtrl)
      .Event("PlaySound", &FightAudioAnimationEvent::PlaySound)
      .Event("PlayVoice", &FightAudioAnimationEvent::PlayVoice)
      .Event("PlayRandomSound", &FightAudioAnimationEvent::PlayRandomSound)
      .Event("PlayRandomVoice", &FightAudioAnimationEvent::PlayRandomVoice);
}

void FightAudioAnimationEvent::PlaySound(int index) {
  if (audioCtrl) audioCtrl->PlaySound(index);
}
void FightAudioAnimationEvent::PlayVoice(int index) {
  if (audioCtrl) audioCtrl->PlayVoice(index);
}
void FightAudioAnimationEvent::PlayRandomSound(std::string indices) {
  auto parts = Utils::SplitParamsToInt(indices, ',', std::nullopt);
  if (parts && audioCtrl) audioCtrl->PlayRandomSound(*parts);
}
void FightAudioAnimationEvent::PlayRandomVoice(std::string indices) {
  auto parts = Utils::SplitParamsToInt(indices, ',', std::nullopt);
  if (parts && audioCtrl) audioCtrl->PlayRandomVoice(*parts);
}

}  // namespace rift
