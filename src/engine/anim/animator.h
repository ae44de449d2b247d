// Plays the animation states of an object by label: frames, curves, events, loops and transitions.
//
// The animator advances in the runtime's animation phase on scaled frame time times `speed` (or on real time
// with `unscaledTime`, for menus), unless its owner drives it (`ownerDriven`) and calls `Tick` itself. Every event
// between the last position and the new one is called, in order, whatever the frame length: a long frame fires all it
// passed, a frame of no time fires none. Events call the registered methods of that name on the components of the
// animator's object and of its receiver child.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/frame_provider.h"
#include "engine/core/type.h"

namespace rift {

class Sprite;

class Animator : public Component {
 public:
  static void Register(Type<Animator>& type);

  // Content
  std::string clips;         // resource path of the clip file
  std::string defaultState;  // played at start; the first state of the file when empty
  float speed = 1;           // fighters set 0 while paused
  bool unscaledTime = false;
  std::string receiver;  // a child whose components also receive the events
  // Starting values of parameters, such as a bool that is true until code says otherwise (1 for true).
  std::map<std::string, float> parameters;

  // States
  void SetClips(std::shared_ptr<const ClipLibrary> library);
  const ClipLibrary* library() const { return library_.get(); }
  const std::shared_ptr<const ClipLibrary>& sharedLibrary() const { return library_; }
  bool HasState(std::string_view label) const;
  // Length in seconds of a state's clip, or 0 when there is none.
  float ClipLength(std::string_view label) const;

  // Restarts a state from a normalised time. With `updateNow` its first events (those at the start time) are called
  // at once, before Play returns; otherwise in the next advance. Returns false when there is no such state.
  bool Play(std::string_view label, float normalizedTime = 0, bool updateNow = false);
  // Switches to a state unless it is the running one; then it does nothing.
  bool CrossFade(std::string_view label);
  // Switches to a state and jumps to one of its frames; without a frame it does what CrossFade does.
  bool GoFrame(std::string_view label, int frame = -1);
  // Advances by `seconds` of clip time now (0 shows and fires what Play has set up).
  void Advance(float seconds);
  // Advances by `seconds` of the owner's time, as the animation phase does: times `speed` and the clip's speed
  // parameter; no time passing shows the pose and calls no event.
  void Tick(float seconds);
  // Set by code: the animation phase leaves this animator alone and its owner calls `Tick` (a networked fighter
  // advances once for every host step, so that its events fall on the same step on every device).
  bool ownerDriven = false;

  bool IsPlaying(std::string_view label) const;
  const AnimationClip* currentClip() const { return clip_; }
  const std::string& currentLabel() const;
  float time() const { return static_cast<float>(time_); }  // since the state started
  // Time over the clip's length: loops count up past 1, a clip played once runs past 1, a held one rests at 1.
  float normalizedTime() const;
  bool IsFinished() const;  // a clip that does not loop has reached its end

  // Parameters for transitions. A parameter never set reads false or 0.
  void SetBool(const std::string& name, bool value) { parameters_[name] = value ? 1.0f : 0.0f; }
  void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
  void SetInteger(const std::string& name, int value) { parameters_[name] = static_cast<float>(value); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

  // The picture of the current frame, for the sprite renderer; null before a frame resolved.
  const std::shared_ptr<Sprite>& currentSprite() const { return sprite_; }
  const AnimationFrame* currentFrame() const;
  // Pose names resolve through this animator's provider, or the default one when it has none.
  void SetFrameProvider(std::shared_ptr<FrameProvider> provider);
  static void SetDefaultFrameProvider(std::shared_ptr<FrameProvider> provider);
  static FrameProvider* DefaultFrameProvider();

  // Reports events that no receiver has, and arguments they cannot take, as content mistakes.
  int CheckEvents() const;

  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  friend class AnimatorSystem;
  void Switch(const AnimationClip* clip, double time);
  double Step(double seconds);
  bool FireEvent(const AnimationEvent& event, double at);
  void TakeTransitions(bool atEnd);
  void ShowPose();
  void ApplyCurves(float clipTime);
  double ClipTime() const;
  void Receivers(std::vector<Component*>& out) const;

  std::shared_ptr<const ClipLibrary> library_;
  std::shared_ptr<FrameProvider> provider_;
  const AnimationClip* clip_ = nullptr;
  double time_ = 0;
  bool startPending_ = false;  // the events at time_ itself are still to be called
  unsigned long generation_ = 0;
  int depth_ = 0;
  int shownFrame_ = -1;
  const AnimationClip* shownClip_ = nullptr;
  std::shared_ptr<Sprite> sprite_;
  std::map<std::string, float, std::less<>> parameters_;
  bool checked_ = false;
};

}  // namespace rift
