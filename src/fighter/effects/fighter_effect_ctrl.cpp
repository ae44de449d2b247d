/*
 * Carries out the effect, camera and sound commands of a fighter or attack object. Effect
 * templates are looked up in EffectObjectList by index or name, and the owner creates the live
 * copies, which are later found again by name in its effect group. Scene-wide commands go to the
 * shared effect and camera services and do nothing when the service is absent. Initial has to run
 * first, because it sets the owner and finds the sound component on the same object.
 */
#include "fighter/effects/fighter_effect_ctrl.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/audio.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "fighter/body/base_fighter.h"
#include "fighter/effects/fighter_effecter.h"
#include "foundation/utils.h"
#include "match/fight_run_data.h"
#include "fighter/fighter_main.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/effect_ctrl.h"
#include "match/game_ctrl.h"
#include "match/sound/sound_ctrl.h"

namespace rift {

RIFT_REGISTER(FighterEffectCtrl, Component);
RIFT_REGISTER(FighterAudioCtrl, Component);

void FighterEffectCtrl::Register(Type<FighterEffectCtrl>& type) {
  // The event name has to stay equal to the string that RestoreCamera passes to Invoke.
  type.Field("EffectObjectList", &FighterEffectCtrl::EffectObjectList)
      .Event("EndPerform", &FighterEffectCtrl::EndPerform);
}

void FighterEffectCtrl::Initial(BaseFighter* owner) {
  fighter = owner;
  AudioCtrler = GetComponent<FighterAudioCtrl>();
}

Object* FighterEffectCtrl::GetEffectObjectByList(int num) const {
  // With 3 entries, indexes 0 to 2 pass. An entry inside the range can still be null, which gets
  // its own warning, so callers have to test the result either way.
  if (num < 0 || num >= static_cast<int>(EffectObjectList.size())) {
    Log::Warning("超出索引！");
    return nullptr;
  }
  Object* t = EffectObjectList[static_cast<size_t>(num)].get();
  if (!t) Log::Warning("当前索引为null");
  return t;
}

Object* FighterEffectCtrl::GetEffectObjectByName(const std::string& name) const {
  // Empty entries are skipped and the first exact match wins, so a later template with the same
  // name can't be reached this way.
  for (auto& t : EffectObjectList)
    if (t && t->name() == name) return t.get();
  Log::Warning("未查找到指定名字元件！");
  return nullptr;
}

FighterEffecter* FighterEffectCtrl::Create(Object* templ) {
  BaseFighter* owner = fighter.get();
  // A failed lookup arrives here as a null template, which lets the Add methods pass their lookup
  // result straight on.
  if (!templ || !owner) return nullptr;
  return owner->AddEffecter(*templ);
}

FighterEffecter* FighterEffectCtrl::AddEffecter(int num) { return Create(GetEffectObjectByList(num)); }

FighterEffecter* FighterEffectCtrl::AddEffecterByName(const std::string& name) {
  return Create(GetEffectObjectByName(name));
}

FighterEffecter* FighterEffectCtrl::GetEffecterByList(int num) const {
  // Repeats the range test instead of calling GetEffectObjectByList, so asking for an effect that
  // isn't there logs no warning.
  Object* t = num >= 0 && num < static_cast<int>(EffectObjectList.size())
                  ? EffectObjectList[static_cast<size_t>(num)].get()
                  : nullptr;
  // The template only supplies the name; the result is the live effect in the owner's group.
  // Templates that share a name are therefore not told apart.
  return t ? GetEffecterByName(t->name()) : nullptr;
}

FighterEffecter* FighterEffectCtrl::GetEffecterByName(const std::string& name) const {
  BaseFighter* owner = fighter.get();
  FighterEffectGroup* group = owner ? owner->EffectGroup() : nullptr;
  return group ? group->GetEffecterByName(name) : nullptr;
}

void FighterEffectCtrl::RemoveEffecter(int num) {
  // The index serves only to get a name, so the removal is not limited to effects made from this
  // one entry.
  if (Object* t = GetEffectObjectByList(num)) RemoveEffecterByName(t->name());
}

void FighterEffectCtrl::RemoveEffecterByName(const std::string& name) {
  BaseFighter* owner = fighter.get();
  if (FighterEffectGroup* group = owner ? owner->EffectGroup() : nullptr) group->RemoveAllSameNameEffecter(name);
}

void FighterEffectCtrl::StopFrame(float time) {
  if (BaseFighter* owner = fighter.get()) owner->StopFrame(time);
}

void FighterEffectCtrl::SetSpriteColor(float time, glm::vec4 color) {
  if (BaseFighter* owner = fighter.get()) owner->SetSpriteColor(time, color);
}

void FighterEffectCtrl::PauseGameTime() {
  GameCtrl* game = GameCtrl::I();
  // The clock flag changes only while a fight is on; a call outside one leaves it as it was, and
  // the same holds for ResumeGameTime.
  if (game && game->runData && game->runData->IsFighting()) game->runData->isRenderTime = false;
}

void FighterEffectCtrl::ResumeGameTime() {
  GameCtrl* game = GameCtrl::I();
  if (game && game->runData && game->runData->IsFighting()) game->runData->isRenderTime = true;
}

void FighterEffectCtrl::Walk() {
  SoundCtrl* sound = SoundCtrl::I();
  if (sound && AudioCtrler) AudioCtrler->PlayRandomAudio(sound->stepClips);
}

void FighterEffectCtrl::Dash() {
  // The dash effect takes a FighterMain. The cast gives null for an attack object's body or a
  // missing owner, and then nothing is shown.
  auto* main = dynamic_cast<FighterMain*>(fighter.get());
  if (EffectCtrl* effects = EffectCtrl::I(); effects && main) effects->AddDashEffect(main);
}

void FighterEffectCtrl::PauseScene() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->PauseAllBut(fighter.get(), false, true);
}

void FighterEffectCtrl::ResumeScene() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->ResumeAll();
}

void FighterEffectCtrl::ScreenShake(float duration, float magnitudeX, float magnitudeY) {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->StartScreenShake(duration, magnitudeX, magnitudeY);
}

void FighterEffectCtrl::Perform() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->Perform(fighter.get());
}

void FighterEffectCtrl::EndPerform() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->EndPerform();
}

GhostShadowCtrler* FighterEffectCtrl::GhostShadowLoop(float activeTime, float appearTime, float DecayTime) {
  EffectCtrl* effects = EffectCtrl::I();
  // Null when there is no effect service, so a caller that wants to adjust the ghost trail has to
  // test the result.
  return effects ? effects->StartGhostShadow(fighter.get(), activeTime, appearTime, DecayTime) : nullptr;
}

void FighterEffectCtrl::EndGhostShadow() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->EndGhostShadow(fighter.get());
}

GhostShadowObject* FighterEffectCtrl::GhostShadow(float DecayTime) {
  EffectCtrl* effects = EffectCtrl::I();
  return effects ? effects->GhostShadow(fighter.get(), DecayTime) : nullptr;
}

void FighterEffectCtrl::SlowTime(float Scale, float Time) {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SlowTime(Scale, Time);
}

void FighterEffectCtrl::ScreenZoom(float zoomDuration, float zoomAmount) {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->ScreenZoom(zoomDuration, zoomAmount);
}

void FighterEffectCtrl::ScreenZoomLoop(float zoomDuration, float zoomAmount, int time) {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->ScreenZoomLoop(zoomDuration, zoomAmount, time);
}

void FighterEffectCtrl::SetCameraFocus(bool isDirect) {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetFocusFighter(fighter.get(), isDirect);
}

void FighterEffectCtrl::SetCameraZoom(float zoomAmount, float zoomDuration, float displayTimeMax) {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetCameraZoom(zoomAmount, zoomDuration, displayTimeMax);
}

void FighterEffectCtrl::SetCameraDefaultFocus() {
  // The two services are tested separately, so a missing camera does not keep the performing
  // fighter from being cleared.
  if (CameraCtrl* camera = CameraCtrl::I()) camera->SetDefaultFocus();
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetCurrentPerformFighter(nullptr);
}

void FighterEffectCtrl::RestoreCamera(float time) {
  if (CameraCtrl* camera = CameraCtrl::I()) camera->RestoreZoom(time);
  // The performance ends a little after the zoom time: with time 0.5, EndPerform is due after 0.6.
  // It is scheduled even when there is no camera.
  Invoke("EndPerform", time + 0.1f);
}

// ---- Sound ----

void FighterAudioCtrl::Register(Type<FighterAudioCtrl>& type) {
  type.Field("SoundClipList", &FighterAudioCtrl::SoundClipList)
      .Field("VoiceClipList", &FighterAudioCtrl::VoiceClipList);
}

void FighterAudioCtrl::PlayAudio(const std::shared_ptr<AudioClip>& audio) {
  if (!audio) return;
  // Playback goes through the sound service when there is one, and otherwise straight to the
  // engine's audio.
  if (SoundCtrl* sound = SoundCtrl::I()) {
    sound->PlayOnce(audio);
  } else {
    Audio::PlayOneShot(audio);
  }
}

void FighterAudioCtrl::PlaySound(int num) {
  // -1 stands for no sound and returns silently, while other bad indexes, such as -2 or the list's
  // size, log a warning. PlayVoice keeps the same rule.
  if (num == -1) return;
  if (num < 0 || num >= static_cast<int>(SoundClipList.size())) {
    Log::Warning("Sound列表所引用元素超出索引：{}", num);
    return;
  }
  PlayAudio(SoundClipList[static_cast<size_t>(num)]);
}

void FighterAudioCtrl::PlayVoice(int num) {
  if (num == -1) return;
  if (num < 0 || num >= static_cast<int>(VoiceClipList.size())) {
    Log::Warning("Voice列表所引用元素超出索引：{}", num);
    return;
  }
  PlayAudio(VoiceClipList[static_cast<size_t>(num)]);
}

void FighterAudioCtrl::PlayRandomAudio(const std::vector<std::shared_ptr<AudioClip>>& clips) {
  // An empty list is stopped here, as there would be nothing to pick from.
  if (!clips.empty()) PlayAudio(Utils::RandomVoice(clips));
}

void FighterAudioCtrl::PlayRandomSound(const std::vector<int>& nums) {
  // The numbers in nums are indexes into SoundClipList, so a -1 among them gives a chance of
  // silence. With 3 numbers Range is asked for 0 to 3, and its upper bound has to be exclusive for
  // the pick to stay inside nums.
  if (!nums.empty())
    PlaySound(nums[static_cast<size_t>(Runtime::Get().random.Range(0, static_cast<int>(nums.size())))]);
}

void FighterAudioCtrl::PlayRandomVoice(const std::vector<int>& nums) {
  if (!nums.empty())
    PlayVoice(nums[static_cast<size_t>(Runtime::Get().random.Range(0, static_cast<int>(nums.size())))]);
}

// Reuses the first source that isn't playing and adds a new one to the object only when all are
// busy, so the pool grows with the number of overlapping sounds. Start the returned source before
// asking again, or the next call can hand out the same one.
AudioSource* FighterAudioCtrl::GetIdleSource() {
  for (auto& s : sources_)
    if (s && !s->isPlaying()) return s.get();
  auto* source = object().AddComponent<AudioSource>();
  sources_.emplace_back(source);
  return source;
}

}  // namespace rift
