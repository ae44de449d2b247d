// Animation clips as content: the states an Animator plays, read from YAML in the short style
//
//   砍1:
//     frames: [slash_windup 0.08, slash_strike 0.06 smear, slash_follow 0.22]
//     events:
//       0.06: [MoveX 10, DampX 1, PlaySound 0]
//     loop: false          # once (the default), hold or loop
//     speed: spinSpeed     # plays at the animator float of that name times the animator's speed
//     next: 站立
//     curves:
//       "Weapon:rotation": {interp: smooth, keys: [0 0, 0.1 90]}
//     transitions:
//       - {to: 站起, when: [IsStandUp]}
//
// A file may start with `extends: <clip path>` to take every state of another file and add or replace its own.
#pragma once
#include <yaml-cpp/yaml.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type.h"
#include "engine/scene/resources.h"

namespace rift {

class LoadContext;

// One picture of a clip: a picture resource path (it holds a '/') or a pose name, shown for `duration` seconds.
// Tags after the duration ("smear") are hints for whoever draws the pose.
struct AnimationFrame {
  std::string sprite;
  float duration = 0;
  std::vector<std::string> tags;
  bool IsPicture() const { return sprite.find('/') != std::string::npos; }
};

// A method called by name at a time of the clip, with the argument as written ("MoveX 10", "Move 8,0,0").
struct AnimationEvent {
  float time = 0;
  std::string name;
  std::string text;  // the argument as written; empty for none
  EventArg value;    // the same, read as an int or a float where it is one
  YAML::Node where;  // for content messages
};

enum class CurveInterp { Linear, Step, Smooth };

// What a curve drives on its target object.
enum class CurveChannel {
  PositionX,
  PositionY,
  PositionZ,
  Rotation,
  ScaleX,
  ScaleY,
  ScaleZ,
  Scale,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  Field
};

struct CurveKey {
  float time = 0;
  float value = 0;
};

struct AnimationCurve {
  std::string path;  // child below the animator's object; empty for the object itself
  CurveChannel channel = CurveChannel::PositionX;
  std::string typeName;   // for a field: the component class
  std::string fieldName;  // and its registered float field
  CurveInterp interp = CurveInterp::Linear;
  std::vector<CurveKey> keys;  // sorted by time
  YAML::Node where;
  float Evaluate(float time) const;
};

enum class LoopMode {
  Once,  // plays to the end, then takes `next`; without one it rests on its last frame as time runs on
  Hold,  // rests on its last frame at the end, normalised time 1
  Loop,
};

// A condition on a parameter: "IsStandUp", "!IsStandUp", "speed > 0.1", "combo == 2".
struct ParameterCondition {
  enum class Op { True, False, Greater, Less, GreaterEqual, LessEqual, Equal, NotEqual };
  std::string parameter;
  Op op = Op::True;
  float value = 0;
};

struct AnimationTransition {
  std::string to;
  std::vector<ParameterCondition> conditions;  // all must hold
  bool atEnd = false;                          // only once the clip has played to its end
};

struct AnimationClip {
  std::string label;
  std::vector<AnimationFrame> frames;
  std::vector<AnimationEvent> events;  // sorted by time; equal times keep the written order
  std::vector<AnimationCurve> curves;
  std::vector<AnimationTransition> transitions;
  LoopMode loop = LoopMode::Once;
  std::string next;
  std::string speedParameter;  // an animator float that scales this state's playback; none when empty
  float length = 0;            // the frames, or the last event or key when they reach further
  std::string file;
  YAML::Node where;

  // The frame shown at a clip time (clamped to the clip), or -1 for a clip without frames.
  int FrameAt(float time) const;
  float FrameStart(int frame) const;
};

// The states of one clip file, by label, in the order written (inherited ones first).
class ClipLibrary : public Resource {
 public:
  // Reads a whole file; mistakes are reported through ctx and the faulty entries skipped.
  // `base` is the library named by `extends`, already loaded, or null.
  static std::shared_ptr<ClipLibrary> Parse(const YAML::Node& root, LoadContext& ctx,
                                            std::shared_ptr<const ClipLibrary> base = nullptr);
  static std::shared_ptr<ClipLibrary> Parse(std::string_view yaml, const std::string& file);
  // Loads a clip file by resource path ("Roles/ember/clips"), following `extends`.
  static std::shared_ptr<const ClipLibrary> Load(std::string_view path);
  // The states of `base` (none when null) with the state `label` playing `clip` instead, or added when missing:
  // how a preview swaps a placeholder state for the clip it is asked to show.
  static std::shared_ptr<ClipLibrary> WithState(const std::shared_ptr<const ClipLibrary>& base, std::string_view label,
                                                const AnimationClip& clip);

  const AnimationClip* Find(std::string_view label) const;
  const std::string& file() const { return file_; }
  const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }

 private:
  std::string file_;
  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::map<std::string, size_t, std::less<>> byLabel_;
};

// Content names one clip by its file and state, e.g. `ShowAnimation: Roles/ember/clips#胜利`.
template <>
struct FieldTraits<std::shared_ptr<const AnimationClip>> {
  static void Load(std::shared_ptr<const AnimationClip>& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const std::shared_ptr<const AnimationClip>& src, std::shared_ptr<const AnimationClip>& dst,
                   CopyContext&) {
    dst = src;
  }
};

// A clip named by content ("file#state") that is read when first asked for: a list of roles names the clip each one
// shows without reading every role's clip file.
class ClipRef {
 public:
  ClipRef() = default;
  ClipRef(std::shared_ptr<const AnimationClip> clip) : clip_(std::move(clip)), resolved_(true) {}
  // The clip, read on the first call; null when it names none.
  std::shared_ptr<const AnimationClip> get() const;
  const std::string& text() const { return text_; }

 private:
  friend struct FieldTraits<ClipRef>;
  std::string text_;
  mutable std::shared_ptr<const AnimationClip> clip_;
  mutable bool resolved_ = false;
};

// Checked at load for its form and its file; the state is looked up at the first use, or at once by the check.
template <>
struct FieldTraits<ClipRef> {
  static void Load(ClipRef& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const ClipRef& src, ClipRef& dst, CopyContext&) { dst = src; }
};

}  // namespace rift
