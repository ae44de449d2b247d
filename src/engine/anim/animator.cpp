/*
 * Plays clip states on an object. The per-runtime system calls Tick in the animation phase. Tick
 * scales the time, and Advance spends it by calling Step until a step ends in the state it began
 * in. Step fires the events that are due and follows `next` and transitions, and ShowPose then
 * sets the sprite and the curve values. State changes go through Switch, which raises generation_;
 * code that has just called events or transitions compares that counter to learn whether clip_ was
 * replaced meanwhile. Awake must have the library ready before Start plays the first state.
 */
#include "engine/anim/animator.h"

#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/runtime_service.h"
#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"

namespace rift {

RIFT_REGISTER(Animator, Component);

void Animator::Register(Type<Animator>& type) {
  type.Field("clips", &Animator::clips)
      .Field("defaultState", &Animator::defaultState)
      .Field("speed", &Animator::speed)
      .Field("unscaledTime", &Animator::unscaledTime)
      .Field("receiver", &Animator::receiver)
      .Field("parameters", &Animator::parameters);
}

// Advances the enabled animators of one runtime, in the order they were first enabled.
class AnimatorSystem {
 public:
  void Install(Runtime& rt, const std::shared_ptr<AnimatorSystem>& self) {
    rt.AddPhaseHook(
        Phase::Animation, [self] { self->Advance(); }, self.get());
  }

  // Called on enabling, so an animator enabled again is found here and keeps its place; a second
  // entry would tick it twice a frame.
  void Add(Animator* animator) {
    for (auto& a : animators_)
      if (a.get() == animator) return;
    animators_.emplace_back(animator);
  }

  void Advance() {
    const TimeState& time = Runtime::Get().time;
    // Events may enable new animators; they join at the end and run from the next frame.
    size_t count = animators_.size();
    // Indexed because an event may append to the vector while it is walked, which would invalidate
    // iterators.
    for (size_t i = 0; i < count; ++i) {
      Animator* a = animators_[i].get();
      if (!a || !a->started() || !a->isActiveAndEnabled() || a->ownerDriven) continue;
      a->Tick(a->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Dead entries go only after the walk, so the indexes above stay valid. Disabled animators
    // stay listed.
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
  }

 private:
  std::vector<Ref<Animator>> animators_;
};

namespace {

// An event that plays a state whose first event plays the first state again would never end.
constexpr int kMaxSwitchesPerAdvance = 32;
// An event method may call Play with updateNow, which runs Advance inside Advance; this bounds
// that recursion, while the limit above bounds the loop within one call.
constexpr int kMaxNesting = 16;

std::shared_ptr<FrameProvider>& DefaultProviderSlot() {
  static std::shared_ptr<FrameProvider> provider;
  return provider;
}

// Parameters are all floats, so a flag is true when it is not 0. An unset one reads 0, so
// "!IsStandUp" holds before anyone sets it. Equality is exact, which suits counters such as "combo
// == 2".
bool Holds(const ParameterCondition& c, float v) {
  switch (c.op) {
    case ParameterCondition::Op::True:
      return v != 0;
    case ParameterCondition::Op::False:
      return v == 0;
    case ParameterCondition::Op::Greater:
      return v > c.value;
    case ParameterCondition::Op::Less:
      return v < c.value;
    case ParameterCondition::Op::GreaterEqual:
      return v >= c.value;
    case ParameterCondition::Op::LessEqual:
      return v <= c.value;
    case ParameterCondition::Op::Equal:
      return v == c.value;
    case ParameterCondition::Op::NotEqual:
      return v != c.value;
  }
  return false;
}

}  // namespace

// clip_ and shownClip_ point into the old library, so they must be dropped together with it.
void Animator::SetClips(std::shared_ptr<const ClipLibrary> library) {
  library_ = std::move(library);
  clip_ = nullptr;
  shownClip_ = nullptr;
  checked_ = false;
}

bool Animator::HasState(std::string_view label) const { return library_ && library_->Find(label); }

float Animator::ClipLength(std::string_view label) const {
  const AnimationClip* clip = library_ ? library_->Find(label) : nullptr;
  return clip ? clip->length : 0.0f;
}

// Restarts the state even when it is already playing; an unknown label leaves the current one
// running. With updateNow, the events at the start time are called before this returns, otherwise
// they wait for the next tick in which time passes.
bool Animator::Play(std::string_view label, float normalizedTime, bool updateNow) {
  const AnimationClip* clip = library_ ? library_->Find(label) : nullptr;
  if (!clip) {
    Log::Warning("{} 没有动作 {}", gameObject() ? object().Path() : std::string(), label);
    return false;
  }
  Switch(clip, static_cast<double>(std::max(normalizedTime, 0.0f)) * clip->length);
  if (updateNow) Advance(0);
  return true;
}

bool Animator::CrossFade(std::string_view label) {
  if (clip_ && clip_->label == label) return true;
  return Play(label);
}

// A negative frame only makes sure the state is playing. Any other frame restarts it from that
// frame's start: events at exactly that time are called, earlier ones are not.
bool Animator::GoFrame(std::string_view label, int frame) {
  if (frame < 0) return CrossFade(label);
  const AnimationClip* clip = library_ ? library_->Find(label) : nullptr;
  if (!clip) return Play(label);  // reports the missing state
  Switch(clip, clip->FrameStart(frame));
  return true;
}

// startPending_ makes the next Step include events at exactly `time`. The counter rises even when
// the same clip is played again, which comparing clip pointers would miss.
void Animator::Switch(const AnimationClip* clip, double time) {
  clip_ = clip;
  time_ = time;
  startPending_ = true;
  ++generation_;
}

void Animator::Advance(float seconds) {
  if (!clip_) return;
  if (depth_ >= kMaxNesting) {
    Log::Error("{}: 动作事件嵌套太深（{}）", object().Path(), clip_->label);
    return;
  }
  ++depth_;
  // Parameters may have changed since the last call, so transitions are tried before any time is
  // spent; a state entered here gets all of it.
  TakeTransitions(IsFinished());
  double remaining = std::max(0.0, static_cast<double>(seconds));
  for (int switches = 0; clip_; ++switches) {
    unsigned long generation = generation_;
    double used = Step(remaining);
    if (generation_ == generation) break;
    // The state changed part-way: the rest of the time belongs to the new state, so the events called do not
    // depend on how the time was cut into frames.
    remaining = std::max(0.0, remaining - used);
    if (switches >= kMaxSwitchesPerAdvance) {
      Log::Error("{}: 动作 {} 在一次推进里切换太多次", object().Path(), clip_->label);
      break;
    }
  }
  // Shown once, after the time is spent, so states this loop merely passes through are not drawn
  // by it.
  ShowPose();
  --depth_;
}

void Animator::Tick(float seconds) {
  seconds *= speed;
  // A parameter nobody has set reads 0, so the state stands still until it gets a value.
  if (clip_ && !clip_->speedParameter.empty()) seconds *= GetFloat(clip_->speedParameter);
  // No time passing (a paused game or fighter) calls no event, not even the first of a state just played.
  if (seconds > 0) {
    Advance(seconds);
  } else {
    // A state just played while time stands still must still show its picture and curve values.
    ShowPose();
  }
}

double Animator::Step(double seconds) {
  const AnimationClip& clip = *clip_;
  const double from = time_, to = time_ + seconds, length = clip.length;
  const bool inclusive = startPending_;
  // Cleared before any event is called, because a method that plays a state sets it again for that
  // state.
  startPending_ = false;
  // The start of a step is normally excluded, since the step before already called events at its
  // end. Only the first step of a state includes it, so an event at 0 is called once.
  auto due = [&](double at) { return inclusive ? at >= from : at > from; };

  if (clip.loop == LoopMode::Loop && length > 0) {
    // Walks each cycle the step touches. With length 0.5, an event at 0.125 and a step from 0.25
    // to 1.25, cycle 0 gives 0.125, already past; cycles 1 and 2 call it at 0.625 and 1.125; cycle
    // 3 starts at 1.5 and ends the walk. A loop of zero length cannot be divided into cycles and
    // is handled below.
    for (auto cycle = static_cast<long>(std::floor(from / length));; ++cycle) {
      double base = cycle * length;
      if (base > to) break;
      for (const AnimationEvent& event : clip.events) {
        double at = base + event.time;
        if (at > to) break;
        if (due(at) && !FireEvent(event, at)) return at - from;
      }
    }
    // Loop time is not wrapped, so normalizedTime can count the cycles; ClipTime does the
    // wrapping.
    time_ = to;
    return seconds;
  }

  const double end = std::min(to, length);
  for (const AnimationEvent& event : clip.events) {
    if (event.time > end) break;
    if (due(event.time) && !FireEvent(event, event.time)) return event.time - from;
  }
  if (to >= length) {
    time_ = length;
    // `next` is taken only in the step that reaches the end, or in the first step of a state that
    // starts there, such as one of zero length.
    if (clip.loop == LoopMode::Once && !clip.next.empty() && (from < length || inclusive)) {
      if (const AnimationClip* next = library_->Find(clip.next)) {
        Switch(next, 0);
        return length - from;
      }
    }
    unsigned long generation = generation_;
    // Tried again here because the end was reached within this step, so atEnd transitions now
    // apply.
    TakeTransitions(true);
    if (generation_ != generation) return std::max(0.0, length - from);
  }
  // With length 0.5 and `to` at 0.75, Once moves on to normalised time 1.5 while Hold stays at 1.
  time_ = clip.loop == LoopMode::Hold ? std::min(to, length) : to;
  return seconds;
}

bool Animator::FireEvent(const AnimationEvent& event, double at) {
  // Methods called by the event see its own time, not the end of the step.
  time_ = at;
  unsigned long generation = generation_;
  std::vector<Component*> receivers;
  Receivers(receivers);
  // Every receiver hears the event, even when an earlier one switched the state.
  for (Component* c : receivers) {
    // The list was gathered before the calls, and an earlier receiver may have destroyed a later
    // one.
    if (!Object::Alive(c)) continue;
    const EventInfo* info = c->type().FindEvent(event.name);
    if (!info) continue;
    EventArg arg;
    // A method taking a string gets the argument as written, others the parsed value. A receiver
    // that cannot convert it is passed over silently here; CheckEvents is what reports it.
    if (!ConvertEventArg(info->arg == ArgKind::String ? EventArg(event.text) : event.value, info->arg, arg)) continue;
    info->call(*c, arg);
  }
  // Pausing from an event takes effect from the next frame, so no event at this time is left behind.
  return generation_ == generation;
}

// The first transition in written order whose conditions hold wins. One that leads to the current
// state or to an unknown label is passed over and the next is tried. Parameters are only read, so
// a condition stays true until code changes it.
void Animator::TakeTransitions(bool finished) {
  if (!clip_) return;
  for (const AnimationTransition& t : clip_->transitions) {
    if (t.atEnd && !finished) continue;
    bool all = true;
    for (const ParameterCondition& c : t.conditions) all = all && Holds(c, GetFloat(c.parameter));
    if (!all) continue;
    if (const AnimationClip* to = library_->Find(t.to); to && to != clip_) {
      Switch(to, 0);
      return;
    }
  }
}

bool Animator::IsPlaying(std::string_view label) const { return clip_ && clip_->label == label; }

const std::string& Animator::currentLabel() const {
  static const std::string none;
  return clip_ ? clip_->label : none;
}

// The position within the clip: time 1.25 in a loop of length 0.5 gives 0.25, while other modes
// stop at the length.
double Animator::ClipTime() const {
  if (!clip_ || clip_->length <= 0) return 0;
  if (clip_->loop == LoopMode::Loop) return std::fmod(time_, static_cast<double>(clip_->length));
  return std::min(time_, static_cast<double>(clip_->length));
}

// Not limited to 1 except for Hold: time 1.25 in a loop of length 0.5 gives 2.5. A clip without
// length counts as played.
float Animator::normalizedTime() const {
  if (!clip_) return 0;
  if (clip_->length <= 0) return 1;
  double n = time_ / clip_->length;
  return static_cast<float>(clip_->loop == LoopMode::Hold ? std::min(n, 1.0) : n);
}

bool Animator::IsFinished() const { return clip_ && clip_->loop != LoopMode::Loop && time_ >= clip_->length; }

float Animator::GetFloat(std::string_view name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? 0.0f : it->second;
}

const AnimationFrame* Animator::currentFrame() const {
  if (!clip_) return nullptr;
  int frame = clip_->FrameAt(static_cast<float>(ClipTime()));
  return frame < 0 ? nullptr : &clip_->frames[frame];
}

void Animator::SetFrameProvider(std::shared_ptr<FrameProvider> provider) {
  provider_ = std::move(provider);
  shownClip_ = nullptr;  // resolve the shown frame again
}

// Animators already showing a frame keep it until their frame or clip changes.
void Animator::SetDefaultFrameProvider(std::shared_ptr<FrameProvider> provider) {
  DefaultProviderSlot() = std::move(provider);
}

FrameProvider* Animator::DefaultFrameProvider() { return DefaultProviderSlot().get(); }

void Animator::ShowPose() {
  if (!clip_) return;
  float clipTime = static_cast<float>(ClipTime());
  int frame = clip_->FrameAt(clipTime);
  // The provider is asked only when the frame or clip changes; curves move continuously and are
  // applied on every call.
  if (frame != shownFrame_ || clip_ != shownClip_) {
    shownFrame_ = frame;
    shownClip_ = clip_;
    if (frame >= 0) {
      const AnimationFrame& f = clip_->frames[frame];
      // The animator's own provider replaces the default one. When it gives nothing, only names
      // that are picture paths can still be loaded.
      FrameProvider* provider = provider_ ? provider_.get() : DefaultFrameProvider();
      std::shared_ptr<Sprite> sprite = provider ? provider->Resolve(f, *this) : nullptr;
      if (!sprite && f.IsPicture()) sprite = LoadPictureFrame(f.sprite);
      sprite_ = std::move(sprite);
      // The object's own sprite renderer shows the frame; a picture still being painted is not shown yet.
      if (sprite_ && sprite_->texture)
        if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = sprite_;
    }
  }
  ApplyCurves(clipTime);
}

void Animator::ApplyCurves(float clipTime) {
  for (const AnimationCurve& curve : clip_->curves) {
    Object* target = curve.path.empty() ? gameObject() : object().Find(curve.path);
    if (!target) continue;
    float v = curve.Evaluate(clipTime);
    switch (curve.channel) {
      case CurveChannel::PositionX:
      case CurveChannel::PositionY:
      case CurveChannel::PositionZ:
        // Turns the channel into a vector index, so PositionY gives 1. The X, Y, Z and R, G, B, A
        // channels must stay adjacent and in that order in the enum.
        target->localPosition[static_cast<int>(curve.channel) - static_cast<int>(CurveChannel::PositionX)] = v;
        break;
      case CurveChannel::Rotation:
        target->localRotation = v;
        break;
      case CurveChannel::ScaleX:
      case CurveChannel::ScaleY:
      case CurveChannel::ScaleZ:
        target->localScale[static_cast<int>(curve.channel) - static_cast<int>(CurveChannel::ScaleX)] = v;
        break;
      case CurveChannel::Scale:
        // Uniform scale leaves z alone.
        target->localScale.x = target->localScale.y = v;
        break;
      case CurveChannel::ColorR:
      case CurveChannel::ColorG:
      case CurveChannel::ColorB:
      case CurveChannel::ColorA:
        for (auto& c : target->components())
          if (auto* colorable = dynamic_cast<Colorable*>(c.get()); colorable && Object::Alive(c.get())) {
            // The colour is read first so that the other three channels keep their values.
            glm::vec4 color = colorable->GetColor();
            color[static_cast<int>(curve.channel) - static_cast<int>(CurveChannel::ColorR)] = v;
            colorable->SetColor(color);
          }
        break;
      case CurveChannel::Field:
        if (const TypeInfo* type = TypeRegistry::Get().Find(curve.typeName)) {
          const FieldInfo* field = type->FindField(curve.fieldName);
          // Writes to every live component of the named class or one derived from it; fields not
          // registered as floats are skipped.
          for (auto& c : target->components())
            if (field && field->floatRef && c->type().IsA(*type) && Object::Alive(c.get())) *field->floatRef(*c) = v;
        }
        break;
    }
  }
}

void Animator::Receivers(std::vector<Component*>& out) const {
  for (auto& c : object().components()) out.push_back(c.get());
  if (receiver.empty()) return;
  // A receiver path that leads back to this object would make its components hear each event
  // twice.
  if (Object* r = object().Find(receiver); r && r != gameObject())
    for (auto& c : r->components()) out.push_back(c.get());
}

// Returns the number of events that would reach nobody. One receiver that knows the name and can
// convert the argument is enough, by the same conversion FireEvent uses.
int Animator::CheckEvents() const {
  if (!library_ || !gameObject()) return 0;
  std::vector<Component*> receivers;
  Receivers(receivers);
  int mistakes = 0;
  for (const auto& clip : library_->clips()) {
    LoadContext ctx(clip->file, gameObject());
    for (const AnimationEvent& event : clip->events) {
      bool known = false, takesArg = false;
      for (Component* c : receivers)
        if (const EventInfo* info = c->type().FindEvent(event.name)) {
          known = true;
          EventArg converted;
          takesArg = takesArg || ConvertEventArg(info->arg == ArgKind::String ? EventArg(event.text) : event.value,
                                                 info->arg, converted);
        }
      if (!known) {
        ctx.Error(event.where, fmt::format("{} 上没有动画事件 {}", object().Path(), event.name));
        ++mistakes;
      } else if (!takesArg) {
        ctx.Error(event.where, fmt::format("动画事件 {} 不能接受参数 {}", event.name, event.text));
        ++mistakes;
      }
    }
  }
  return mistakes;
}

void Animator::Awake() {
  // What code has set already stays.
  for (const auto& [name, value] : parameters) parameters_.emplace(name, value);
  // A library given through SetClips beforehand takes precedence over the path.
  if (!library_ && !clips.empty()) {
    library_ = ClipLibrary::Load(clips);
    if (!library_) Log::Error("{}: 找不到动作文件 {}", object().Path(), clips);
  }
}

void Animator::OnEnable() { RuntimeService<AnimatorSystem>().Add(this); }

void Animator::Start() {
  if (!library_) return;
  if (!checked_) {
    // Each clip file is checked once against the receivers of the first object that plays it.
    static std::set<std::string> checkedFiles;
    // The receiver is part of the key because another receiver path can bring in different
    // methods.
    if (checkedFiles.insert(library_->file() + "|" + receiver).second) CheckEvents();
    checked_ = true;
  }
  // A state played before Start is kept rather than replaced by the default.
  if (clip_) return;
  if (!defaultState.empty()) {
    Play(defaultState);
  } else if (!library_->clips().empty()) {
    Play(library_->clips().front()->label);
  }
}

}  // namespace rift
