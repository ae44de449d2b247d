/*
 * Moves values from a start to a target over time and plays timelines built from such moves. The
 * factory functions fill a shared TweenCore with lambdas and pass it to Make, which hands it to
 * the current runtime's runner. In the tween phase the runner adds the frame's time to running
 * cores and calls Goto, which turns that time into a loop and a position, then applies an eased
 * value or steps a timeline's items. Handles share the core with the runner, so setters also
 * affect a running tween. Set delay and loops before inserting a tween in a sequence, because
 * Insert measures its length.
 */
#include "engine/core/tween.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/runtime_service.h"

namespace rift {

namespace {

// Joins four pieces of one parabola. Since n is d squared, neighbouring pieces meet at exactly 1,
// and the added constant is the lowest point of each bounce. The comma operator shifts t to the
// centre of its piece before squaring: t = 0.5 becomes about -0.045, which gives 0.0156 + 0.75,
// about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are exact whatever rounding the curves do, so a finished tween lands on its target.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float pi = std::numbers::pi_v<float>;
  constexpr float back = 1.70158f, backInOut = back * 1.525f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      // The InOut curves run the In shape at double speed and half height, then its mirror image,
      // and meet at 0.5. Here t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
      return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InExpo:
      // Near 0 this tends to 2^-10, about 0.001, and not to 0, so the early return for t <= 0 is
      // what makes the start exact. OutExpo has the same gap at its end.
      return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
      return std::sin(t * pi / 2);
    case Ease::InOutSine:
      return -(std::cos(pi * t) - 1) / 2;
    case Ease::InBack:
      // Dips below 0 before rising: t = 0.5 gives about -0.088. Results are not clamped, so
      // setters must accept values outside the range between start and target.
      return (back + 1) * t * t * t - back * t * t;
    case Ease::OutBack:
      return 1 + (back + 1) * std::pow(t - 1, 3.0f) + back * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((backInOut + 1) * 2 * t - backInOut)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((backInOut + 1) * (t * 2 - 2) + backInOut) + 2) / 2;
    case Ease::InElastic:
      // The offset 10.75 brings the sine to -1 at t = 1, where the power is 1, so the negated
      // product arrives at 1. Changing either number alone breaks the landing.
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * pi / 3));
    case Ease::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
    case Ease::InOutElastic:
      // With 11.125 and the 4.5 period the sine is -1 at t = 0.5, so both halves give 0.5 there
      // and join without a jump.
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * (2 * pi / 4.5f))) / 2
                      : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * (2 * pi / 4.5f))) / 2 + 1;
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by an Ease value outside the enumerators, which then behaves as Linear.
  return t;
}

// The state behind a handle. A plain tween eases one value; a sequence drives the tweens put in it.
struct TweenCore {
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool paused = false;
  bool started = false;
  bool finished = false;
  bool killed = false;
  // Set by Insert and never cleared: from then on the sequence moves this tween, and the runner
  // drops it from its list.
  bool inSequence = false;
  // Includes the delay. A double keeps small frame steps from being rounded away when an endless
  // tween runs for long.
  double elapsed = 0;
  long createdFrame = 0;
  // Tells a tween made without an owner, which no destruction ends, from one whose owner has gone.
  bool hasOwner = false;
  std::shared_ptr<Tracked::Life> owner;

  std::function<void()> begin;       // takes the start values
  std::function<void(float)> apply;  // sets the value at an eased fraction
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  // One entry of a timeline, holding either a tween or a callback, at a time in seconds from the
  // start of a loop.
  struct Item {
    double at = 0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
  };
  bool isSequence = false;
  std::vector<Item> items;
  double sequenceEnd = 0;
  double lastAppendAt = 0;
  double lastPosition = -1;  // of the running loop, for callbacks; -1 before the first
  int lastLoop = 0;

  bool active() const { return !finished && !killed; }
  bool infinite() const { return loops < 0; }
  double LoopLength() const { return isSequence ? sequenceEnd : duration; }
  // The delay counts once, not per loop: delay 1, length 2 and 3 loops give 7. The infinite result
  // keeps the runner's completion test from ever passing for endless tweens.
  double TotalLength() const {
    return infinite() ? std::numeric_limits<double>::infinity() : delay + LoopLength() * loops;
  }
  bool OwnerGone() const { return hasOwner && (!owner || !owner->target || owner->target->IsDestroyed()); }

  void SetOwner(const Tracked* t) {
    hasOwner = t != nullptr;
    owner = t ? t->life() : nullptr;
  }

  // Shows the tween as it is `t` seconds after its start, delay included.
  void Goto(double t) {
    // Must come before begin and apply, since the lambdas made by Color and Fade call through a
    // bare pointer to their target.
    if (OwnerGone()) return;
    double local = t - delay;
    if (local < 0) {
      // During the delay an unstarted tween neither reads nor writes anything. One already started
      // can get here when its sequence steps back, and then shows its start values.
      if (!started) return;
      local = 0;
    }
    // Start values are taken once, so later loops and rewinds reuse them instead of reading a
    // property the tween has already changed.
    if (!started) {
      started = true;
      if (begin) begin();
    }
    double length = LoopLength();
    int loop = 0;
    double fraction = 1;
    if (length > 0) {
      double cycles = local / length;
      // At or past the end the last loop is held at fraction 1. Taking the floor instead would
      // start one loop too many: 2 loops of 1 second at time 2 would give loop 2, fraction 0.
      if (!infinite() && cycles >= loops) {
        loop = loops - 1;
      } else {
        // With length 2 and delay 1, t = 3.5 gives 2.5 / 2 = 1.25 cycles: loop 1, fraction 0.25.
        // Under Yoyo that loop runs backwards, so the position becomes 0.75.
        loop = static_cast<int>(std::floor(cycles));
        fraction = cycles - loop;
      }
    } else {
      // A zero length would divide by zero, so the tween goes straight to the end of its last
      // loop. With Yoyo and an even loop count that end is the start values.
      loop = infinite() ? 0 : loops - 1;
    }
    bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    double position = backwards ? 1 - fraction : fraction;
    if (isSequence) {
      GotoSequence(position * length, loop, backwards);
    } else if (apply) {
      apply(Evaluate(ease, static_cast<float>(position)));
    }
  }

  void GotoSequence(double at, int loop, bool backwards) {
    if (loop != lastLoop) {
      // Finish the loop that just ended before starting the next one.
      bool wasBackwards = loopType == LoopType::Yoyo && lastLoop % 2 == 1;
      // Callbacks near the loop's end would be skipped otherwise. With an end of 2, a frame from
      // 1.9 to 2.1 first steps to 2, then the reset to -1 lets the new loop fire callbacks from 0
      // up to 0.1.
      if (!wasBackwards) SequenceTo(sequenceEnd, false);
      lastLoop = loop;
      lastPosition = -1;
    }
    SequenceTo(at, backwards);
  }

  void SequenceTo(double at, bool backwards) {
    // The size is read on every pass, so items added by a callback are visited in the same step.
    for (size_t i = 0; i < items.size(); ++i) {
      Item& item = items[i];
      if (item.tween) {
        double local = at - item.at;
        // Leaving an unstarted tween alone delays its begin until its time comes, so it reads the
        // values that earlier tweens in the timeline have produced.
        if (local < 0 && !item.tween->started) continue;
        // The clamp holds a tween that is over at its final values and rewinds a started one when
        // the timeline is before it. The child's own elapsed time is not used.
        item.tween->Goto(std::clamp(local, 0.0, item.tween->TotalLength()));
      } else if (!backwards && item.at <= at && (item.at > lastPosition || (lastPosition < 0 && item.at == 0))) {
        // Adding an item can reallocate the vector and leave `item` dangling, so the function is
        // copied out before it runs.
        auto callback = item.callback;  // it may add to this sequence
        if (callback) callback();
      }
    }
    // Written after the loop, so every callback is compared with the position of the previous
    // step. A callback at 1 fires on the step from 0.9 to 1.1 and not on the next one.
    lastPosition = at;
  }
};

namespace {

// Drives the top-level tweens of one runtime.
class TweenRunner {
 public:
  // The lambda's copy of self keeps the runner alive for as long as the hook is held.
  void Install(Runtime& rt, const std::shared_ptr<TweenRunner>& self) {
    rt.AddPhaseHook(
        Phase::Tweens, [self] { self->Advance(); }, self.get());
  }

  void Add(std::shared_ptr<TweenCore> core) { tweens_.push_back(std::move(core)); }

  void Advance() {
    const TimeState& time = Runtime::Get().time;
    // Callbacks may start or kill tweens: walk by index and sweep afterwards.
    for (size_t i = 0; i < tweens_.size(); ++i) {
      // Copying the pointer keeps the core valid if a callback adds a tween and the list
      // reallocates.
      std::shared_ptr<TweenCore> core = tweens_[i];
      if (!core->active() || core->inSequence) continue;
      if (core->OwnerGone()) {
        core->killed = true;
        continue;
      }
      // A tween made during this frame shows its start values until the next one.
      if (core->paused || core->createdFrame == time.frameCount) continue;
      core->elapsed += core->unscaled ? time.unscaledDeltaTime : time.deltaTime;
      core->Goto(core->elapsed);
      if (core->onUpdate) core->onUpdate();
      // Goto has already applied the final values, even when the frame overshot the end. The
      // active check is repeated because OnUpdate or a setter may have killed the tween.
      if (!core->infinite() && core->elapsed >= core->TotalLength() && core->active()) {
        // Set before the callback, so a Kill from inside OnComplete does nothing and cannot run it
        // twice.
        core->finished = true;
        if (core->onComplete && !core->OwnerGone()) core->onComplete();
      }
    }
    // Only the runner's reference goes; handles still held elsewhere keep the core and can go on
    // asking about it.
    std::erase_if(tweens_, [](const auto& c) { return !c->active() || c->inSequence; });
  }

  template <typename F>
  void ForEach(F&& f) {
    for (size_t i = 0; i < tweens_.size(); ++i) f(tweens_[i]);
  }

 private:
  std::vector<std::shared_ptr<TweenCore>> tweens_;
};

std::shared_ptr<TweenCore> NewCore(const Tracked* owner, float duration) {
  auto core = std::make_shared<TweenCore>();
  // A negative duration becomes 0, which Goto treats as an instant jump to the end.
  core->duration = std::max(duration, 0.0f);
  core->SetOwner(owner);
  return core;
}

template <typename V>
std::shared_ptr<TweenCore> ValueTween(const Tracked* owner, V from, V to, float duration,
                                      std::function<void(V)> setter) {
  auto core = NewCore(owner, duration);
  core->apply = [from, to, setter = std::move(setter)](float e) {
    // Plain interpolation: from 2 to 6 at e = 0.25 gives 3, and an overshooting e = 1.1 gives 6.4.
    if (setter) setter(from + (to - from) * e);
  };
  return core;
}

}  // namespace

Tween Tween::Make(std::shared_ptr<TweenCore> core) {
  // Without a runtime the handle still works, but no runner holds the core, so time never advances
  // it.
  if (Runtime::Exists()) {
    core->createdFrame = Runtime::Get().time.frameCount;
    RuntimeService<TweenRunner>().Add(core);
  }
  return Tween(std::move(core));
}

Tween Tween::Value(const Tracked* owner, float from, float to, float duration, std::function<void(float)> setter) {
  return Make(ValueTween(owner, from, to, duration, std::move(setter)));
}
Tween Tween::Value(const Tracked* owner, glm::vec2 from, glm::vec2 to, float duration,
                   std::function<void(glm::vec2)> setter) {
  return Make(ValueTween(owner, from, to, duration, std::move(setter)));
}
Tween Tween::Value(const Tracked* owner, glm::vec3 from, glm::vec3 to, float duration,
                   std::function<void(glm::vec3)> setter) {
  return Make(ValueTween(owner, from, to, duration, std::move(setter)));
}
Tween Tween::Value(const Tracked* owner, glm::vec4 from, glm::vec4 to, float duration,
                   std::function<void(glm::vec4)> setter) {
  return Make(ValueTween(owner, from, to, duration, std::move(setter)));
}

namespace {

// A tween of one property of an object, read when the tween starts.
template <typename V, typename Get, typename Set>
std::shared_ptr<TweenCore> PropertyTween(Object* object, V target, float duration, Get get, Set set) {
  auto core = NewCore(object, duration);
  // Shared by both lambdas: begin writes the start value and apply reads it on every step.
  auto from = std::make_shared<V>();
  Ref<Object> ref(object);
  core->begin = [ref, from, get] {
    if (Object* o = ref.get()) *from = get(*o);
  };
  core->apply = [ref, from, target, set](float e) {
    if (Object* o = ref.get()) set(*o, *from + (target - *from) * e);
  };
  return core;
}

}  // namespace

Tween Tween::Move(Object* object, glm::vec3 worldTarget, float duration) {
  return Make(PropertyTween(
      object, worldTarget, duration, [](Object& o) { return o.WorldPosition(); },
      [](Object& o, glm::vec3 v) { o.SetWorldPosition(v); }));
}

Tween Tween::LocalMove(Object* object, glm::vec3 target, float duration) {
  return Make(PropertyTween(
      object, target, duration, [](Object& o) { return o.localPosition; },
      [](Object& o, glm::vec3 v) { o.localPosition = v; }));
}

Tween Tween::Scale(Object* object, glm::vec3 target, float duration) {
  return Make(PropertyTween(
      object, target, duration, [](Object& o) { return o.localScale; },
      [](Object& o, glm::vec3 v) { o.localScale = v; }));
}

Tween Tween::Scale(Object* object, float target, float duration) { return Scale(object, glm::vec3(target), duration); }

// Interpolates the plain number and does not look for the shortest turn: from 350 to 10 it passes
// through 180.
Tween Tween::Rotate(Object* object, float degrees, float duration) {
  return Make(PropertyTween(
      object, degrees, duration, [](Object& o) { return o.localRotation; },
      [](Object& o, float v) { o.localRotation = v; }));
}

Tween Tween::Color(Colorable* target, glm::vec4 color, float duration) {
  // The cast goes from the interface to the Tracked part of the same object; it yields null, and
  // so no owner, if there is none.
  auto core = NewCore(dynamic_cast<const Tracked*>(target), duration);
  auto from = std::make_shared<glm::vec4>();
  core->begin = [target, from] { *from = target->GetColor(); };
  core->apply = [target, from, color](float e) { target->SetColor(*from + (color - *from) * e); };
  return Make(core);
}

Tween Tween::Fade(Fadable* target, float alpha, float duration) {
  auto core = NewCore(dynamic_cast<const Tracked*>(target), duration);
  auto from = std::make_shared<float>();
  core->begin = [target, from] { *from = target->GetAlpha(); };
  core->apply = [target, from, alpha](float e) { target->SetAlpha(*from + (alpha - *from) * e); };
  return Make(core);
}

Tween Tween::NewSequence(const Tracked* owner) {
  // The duration stays 0 because LoopLength uses sequenceEnd for a sequence, which grows as items
  // are put in.
  auto core = NewCore(owner, 0);
  core->isSequence = true;
  core->ease = Ease::Linear;  // the tweens inside carry their own easing
  return Make(core);
}

Tween& Tween::Insert(float at, Tween tween) {
  // Putting a sequence into itself is refused, since stepping it would recurse without end.
  if (!core_ || !core_->isSequence || !tween.core_ || tween.core_ == core_) return *this;
  TweenCore& child = *tween.core_;
  child.inSequence = true;
  if (child.infinite()) child.loops = 1;  // a timeline needs an end
  core_->items.push_back({at, tween.core_, nullptr});
  core_->lastAppendAt = at;
  // Measured once, here. A child at 1 with delay 0.5 and length 2 moves the end to 3.5, while a
  // shorter overlapping one leaves it as it is.
  core_->sequenceEnd = std::max(core_->sequenceEnd, at + child.TotalLength());
  return *this;
}

Tween& Tween::Append(Tween tween) {
  if (!core_) return *this;
  return Insert(static_cast<float>(core_->sequenceEnd), std::move(tween));
}

Tween& Tween::Join(Tween tween) {
  if (!core_) return *this;
  // Insert also sets lastAppendAt, so this follows the latest inserted tween too. After an append
  // of 2 seconds at 0, joining 3 seconds starts at 0 and the next append starts at 3.
  return Insert(static_cast<float>(core_->lastAppendAt), std::move(tween));
}

Tween& Tween::AppendInterval(float seconds) {
  // Only the end moves, so a Join after an interval still starts with the earlier tween, and a
  // trailing interval holds the last values before the loop ends.
  if (core_ && core_->isSequence) core_->sequenceEnd += std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
  if (!core_) return *this;
  return InsertCallback(static_cast<float>(core_->sequenceEnd), std::move(callback));
}

Tween& Tween::InsertCallback(float at, std::function<void()> callback) {
  if (!core_ || !core_->isSequence) return *this;
  core_->items.push_back({at, nullptr, std::move(callback)});
  // Extending the end keeps a late callback within reach, since positions never go beyond
  // sequenceEnd.
  core_->sequenceEnd = std::max<double>(core_->sequenceEnd, at);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = std::max(seconds, 0.0f);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    // Any negative count means endless, and 0 is raised to 1 so that Goto's loops - 1 never
    // becomes negative.
    core_->loops = loops < 0 ? kInfinite : std::max(loops, 1);
    core_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
  if (core_) core_->unscaled = unscaledTime;
  return *this;
}
Tween& Tween::SetOwner(const Tracked* owner) {
  if (core_) core_->SetOwner(owner);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (core_) core_->onUpdate = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!core_ || !core_->active()) return;
  if (complete && !core_->OwnerGone()) {
    // An endless tween completes where its first loop ends, on its target values.
    double end = core_->infinite() ? core_->delay + core_->LoopLength() : core_->TotalLength();
    core_->Goto(end);
    // Marked before the callback runs, so a nested Kill returns at once.
    core_->killed = true;
    if (core_->onComplete) core_->onComplete();
    return;
  }
  core_->killed = true;
}

void Tween::Pause() {
  if (core_) core_->paused = true;
}
void Tween::Play() {
  if (core_) core_->paused = false;
}
// The owner is checked too, because the runner marks the tween as killed only when it next
// advances.
bool Tween::IsActive() const { return core_ && core_->active() && !core_->OwnerGone(); }
bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }
float Tween::Duration() const { return core_ ? static_cast<float>(core_->LoopLength()) : 0.0f; }
// Stays at its last value for a tween inside a sequence, because the runner no longer adds time to
// it.
float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->elapsed) : 0.0f; }

int Tween::KillAll(const Tracked* owner, bool complete) {
  if (!owner || !Runtime::Exists()) return 0;
  std::vector<Tween> matches;
  RuntimeService<TweenRunner>().ForEach([&](const std::shared_ptr<TweenCore>& c) {
    if (c->active() && !c->inSequence && c->hasOwner && c->owner == owner->life()) matches.push_back(Tween(c));
  });
  // Killing after collecting spares tweens that an OnComplete starts for the same owner, and keeps
  // callbacks out of the walk over the list.
  for (Tween& t : matches) t.Kill(complete);
  return static_cast<int>(matches.size());
}

int Tween::ActiveCount() {
  if (!Runtime::Exists()) return 0;
  int count = 0;
  RuntimeService<TweenRunner>().ForEach([&](const std::shared_ptr<TweenCore>& c) {
    // A sequence counts as one, whatever it contains.
    if (c->active() && !c->inSequence && !c->OwnerGone()) ++count;
  });
  return count;
}

}  // namespace rift
