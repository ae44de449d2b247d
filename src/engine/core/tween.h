// Tweens: values, transforms and colours eased over time, with delays, loops and sequences.
//
//   Tween::Scale(panel, glm::vec3(1), 0.3f).SetEase(Ease::OutBack).OnComplete([this] { ... });
//   Tween seq = Tween::NewSequence(this);
//   seq.Append(Tween::Fade(image, 1, 0.2f)).AppendInterval(1).Append(Tween::Fade(image, 0, 0.2f));
//
// Every tween belongs to an owner (the object it moves, the colour target, or the owner handed in) and ends,
// without completing, when that owner is destroyed. Tweens advance in the runtime's tween phase on scaled time,
// or on real time after SetUpdate(true), so that menus still animate while the game is paused.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/ref.h"

namespace rift {

class Object;

// Anything whose opacity a fade can drive: images, texts, sprite renderers, canvas groups.
class Fadable {
 public:
  virtual ~Fadable() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

// Anything with a tint colour (straight alpha); its alpha is what a fade drives.
class Colorable : public Fadable {
 public:
  virtual glm::vec4 GetColor() const = 0;
  virtual void SetColor(const glm::vec4& color) = 0;
  float GetAlpha() const override { return GetColor().a; }
  void SetAlpha(float alpha) override {
    glm::vec4 c = GetColor();
    c.a = alpha;
    SetColor(c);
  }
};

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased fraction for t in [0, 1]; every curve gives 0 at 0 and 1 at 1 (back and elastic overshoot between).
float Evaluate(Ease ease, float t);

enum class LoopType {
  Restart,  // every loop runs from the start values again
  Yoyo,     // every other loop runs backwards
};

struct TweenCore;

// A handle to a running tween or sequence. Copies refer to the same tween; a default handle refers to none.
class Tween {
 public:
  static constexpr int kInfinite = -1;

  Tween() = default;

  // Values handed to a setter. The owner (a component or object, or null for none) ends the tween with it.
  static Tween Value(const Tracked* owner, float from, float to, float duration, std::function<void(float)> setter);
  static Tween Value(const Tracked* owner, glm::vec2 from, glm::vec2 to, float duration,
                     std::function<void(glm::vec2)> setter);
  static Tween Value(const Tracked* owner, glm::vec3 from, glm::vec3 to, float duration,
                     std::function<void(glm::vec3)> setter);
  static Tween Value(const Tracked* owner, glm::vec4 from, glm::vec4 to, float duration,
                     std::function<void(glm::vec4)> setter);

  // Transforms, from the values they have when the tween starts (after its delay).
  static Tween Move(Object* object, glm::vec3 worldTarget, float duration);
  static Tween LocalMove(Object* object, glm::vec3 target, float duration);
  static Tween Scale(Object* object, glm::vec3 target, float duration);
  static Tween Scale(Object* object, float target, float duration);
  static Tween Rotate(Object* object, float degrees, float duration);
  // Colour and fade of a component that implements Colorable or Fadable; it owns the tween.
  static Tween Color(Colorable* target, glm::vec4 color, float duration);
  static Tween Fade(Fadable* target, float alpha, float duration);

  // A timeline of other tweens and callbacks; the tweens put in it stop running on their own.
  static Tween NewSequence(const Tracked* owner = nullptr);
  Tween& Append(Tween tween);
  Tween& Join(Tween tween);  // starts with the tween appended last
  Tween& Insert(float at, Tween tween);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(std::function<void()> callback);
  Tween& InsertCallback(float at, std::function<void()> callback);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // kInfinite runs until killed
  Tween& SetUpdate(bool unscaledTime);
  Tween& SetOwner(const Tracked* owner);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);

  // Stops the tween; with `complete` it first jumps to its end and runs OnComplete.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  bool IsActive() const;  // neither finished nor killed
  bool IsPlaying() const;
  float Duration() const;  // one loop, without the delay
  float Elapsed() const;   // since the start, delay included

  // Kills every tween whose owner is `owner`.
  static int KillAll(const Tracked* owner, bool complete = false);
  static int ActiveCount();

 private:
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
  static Tween Make(std::shared_ptr<TweenCore> core);
  std::shared_ptr<TweenCore> core_;
};

}  // namespace rift
