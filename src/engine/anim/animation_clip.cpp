/*
 * Turns the YAML text of a clip file into a ClipLibrary and answers time queries on its clips. The
 * text form of Parse loads the file named by `extends`; the node form starts from that base's
 * table and adds what ParseClip builds for each label, one parser per section. Mistakes in the
 * content go to the LoadContext and parsing moves on to the next item, so one pass can report
 * several. Labels are checked only once all clips are in, since a clip may name a later one.
 * Libraries share clips by pointer, so a stored clip must not be changed in place.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <charconv>

#include "engine/core/field_traits.h"
#include "engine/core/log.h"

namespace rift {

namespace {

// Returns a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Numbers in content read the same whatever the locale.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
  text = Trim(text);
  // from_chars refuses a leading plus, so "+3" is read as "3".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up: as an int, "1.5" stops at the dot and fails. `out` may have
  // been written even so.
  return ec == std::errc() && end == text.data() + text.size();
}

// A run of spaces counts as one gap, but a tab stays inside a word. The words are views into `s`.
std::vector<std::string_view> SplitWords(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    size_t start = i;
    while (i < s.size() && s[i] != ' ') ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// A single item may be written without the brackets of a list.
std::vector<YAML::Node> Items(const YAML::Node& node) {
  // A key with nothing after it is a null node and gives no items, not an error.
  std::vector<YAML::Node> out;
  if (node.IsSequence()) {
    for (const auto& item : node) out.push_back(item);
  } else if (node.IsDefined() && !node.IsNull()) {
    out.push_back(node);
  }
  return out;
}

void ParseFrames(const YAML::Node& node, AnimationClip& clip, LoadContext& ctx) {
  for (const YAML::Node& item : Items(node)) {
    auto words = item.IsScalar() ? SplitWords(item.Scalar()) : std::vector<std::string_view>{};
    AnimationFrame frame;
    // "idle_0 0.1 step" is the picture idle_0 for 0.1, tagged step. A zero duration is refused
    // because FrameAt could never land on such a frame unless it came last.
    if (words.size() < 2 || !ParseNumber(words[1], frame.duration) || frame.duration <= 0) {
      ctx.Error(item, "帧要写成“画面 时长”，时长大于 0");
      continue;
    }
    frame.sprite = words[0];
    for (size_t i = 2; i < words.size(); ++i) frame.tags.emplace_back(words[i]);
    clip.frames.push_back(std::move(frame));
  }
}

void ParseEvents(const YAML::Node& node, AnimationClip& clip, LoadContext& ctx) {
  if (!node.IsMap()) {
    ctx.Error(node, "events 需要“时间: [事件 参数, ...]”的映射");
    return;
  }
  for (auto it = node.begin(); it != node.end(); ++it) {
    float time = 0;
    if (!ParseNumber(it->first.Scalar(), time) || time < 0) {
      ctx.Error(it->first, "事件时间需要一个不小于 0 的数");
      continue;
    }
    for (const YAML::Node& item : Items(it->second)) {
      std::string_view text = item.IsScalar() ? Trim(item.Scalar()) : std::string_view{};
      if (text.empty()) {
        ctx.Error(item, "空的事件");
        continue;
      }
      AnimationEvent event;
      event.time = time;
      event.where = item;
      size_t space = text.find(' ');
      // Only the first space separates: "play hit 3" has the name play and the text "hit 3".
      event.name = text.substr(0, space);
      if (space != std::string_view::npos) event.text = Trim(text.substr(space + 1));
      int i = 0;
      float f = 0;
      // The int is tried first because a float would also accept "2". So "2" is an int, "2.0" a
      // float and "2x" text; a whole number too large for an int falls through to float.
      if (event.text.empty())
        event.value = std::monostate{};
      else if (ParseNumber(event.text, i))
        event.value = i;
      else if (ParseNumber(event.text, f))
        event.value = f;
      else
        event.value = event.text;
      clip.events.push_back(std::move(event));
    }
  }
  // The file may list times in any order. Events of one time keep the order they were written in,
  // so `0.2: [a, b]` stays a, then b.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// Built-in names are matched first; "alpha" is a second name for "color.a".
bool ParseChannel(std::string_view property, AnimationCurve& curve) {
  static const std::pair<std::string_view, CurveChannel> kChannels[] = {
      {"position.x", CurveChannel::PositionX}, {"position.y", CurveChannel::PositionY},
      {"position.z", CurveChannel::PositionZ}, {"rotation", CurveChannel::Rotation},
      {"scale.x", CurveChannel::ScaleX},       {"scale.y", CurveChannel::ScaleY},
      {"scale.z", CurveChannel::ScaleZ},       {"scale", CurveChannel::Scale},
      {"color.r", CurveChannel::ColorR},       {"color.g", CurveChannel::ColorG},
      {"color.b", CurveChannel::ColorB},       {"color.a", CurveChannel::ColorA},
      {"alpha", CurveChannel::ColorA},
  };
  for (auto& [name, channel] : kChannels)
    if (property == name) {
      curve.channel = channel;
      return true;
    }
  // Otherwise "Class.field": a registered float field of a component.
  size_t dot = property.find('.');
  // "Mover.speed" gives the type Mover and the field speed. Nothing is looked up here: a misspelt
  // "position.w" also passes, as a field w of a type named position, and it is ParseCurves that
  // tests whether that exists.
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == property.size()) return false;
  curve.channel = CurveChannel::Field;
  curve.typeName = property.substr(0, dot);
  curve.fieldName = property.substr(dot + 1);
  return true;
}

void ParseCurves(const YAML::Node& node, AnimationClip& clip, LoadContext& ctx) {
  if (!node.IsMap()) {
    ctx.Error(node, "curves 需要“目标: 关键帧”的映射");
    return;
  }
  for (auto it = node.begin(); it != node.end(); ++it) {
    AnimationCurve curve;
    curve.where = it->first;
    std::string_view target = it->first.Scalar();
    // Cut at the last colon, so a path may contain colons itself: "Body:position.x" gives the path
    // Body and the property position.x. Without a colon the whole key is the property.
    size_t colon = target.rfind(':');
    if (colon != std::string_view::npos) curve.path = target.substr(0, colon);
    std::string_view property = colon == std::string_view::npos ? target : target.substr(colon + 1);
    if (!ParseChannel(property, curve)) {
      ctx.Error(it->first, fmt::format("未知的曲线属性 {}", property));
      continue;
    }
    if (curve.channel == CurveChannel::Field) {
      // Consults the type registry, so the classes must be registered before clips that animate
      // their fields are parsed. A wrong name is then reported at its place in the file.
      const TypeInfo* type = TypeRegistry::Get().Find(curve.typeName);
      const FieldInfo* field = type ? type->FindField(curve.fieldName) : nullptr;
      if (!field || !field->floatRef) {
        ctx.Error(it->first, fmt::format("{} 不是已登记的浮点字段", property));
        continue;
      }
    }
    // Two forms are accepted: the keys alone, or a map with `keys` and an optional `interp`. A map
    // without `keys` ends in the error for an empty curve below.
    YAML::Node keys = it->second.IsMap() ? it->second["keys"] : it->second;
    if (it->second.IsMap()) {
      std::string interp = it->second["interp"] ? it->second["interp"].Scalar() : "linear";
      if (interp == "linear") {
        curve.interp = CurveInterp::Linear;
      } else if (interp == "step") {
        curve.interp = CurveInterp::Step;
      } else if (interp == "smooth") {
        curve.interp = CurveInterp::Smooth;
      } else {
        // The curve is kept with the interpolation it started with.
        ctx.Error(it->second["interp"], "interp 只能是 linear、step 或 smooth");
      }
    }
    for (const YAML::Node& item : Items(keys)) {
      auto words = item.IsScalar() ? SplitWords(item.Scalar()) : std::vector<std::string_view>{};
      CurveKey key;
      if (words.size() != 2 || !ParseNumber(words[0], key.time) || !ParseNumber(words[1], key.value)) {
        ctx.Error(item, "关键帧要写成“时间 数值”");
        continue;
      }
      curve.keys.push_back(key);
    }
    // An empty curve must not be stored: ParseClip calls keys.back() on each one.
    if (curve.keys.empty()) {
      ctx.Error(it->second, "曲线没有关键帧");
      continue;
    }
    // Evaluate searches by halves and needs the keys in time order. Two keys of one time keep
    // their written order, which allows a sudden jump in value.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    clip.curves.push_back(std::move(curve));
  }
}

bool ParseCondition(std::string_view text, ParameterCondition& out) {
  text = Trim(text);
  if (text.empty()) return false;
  static const std::pair<std::string_view, ParameterCondition::Op> kOps[] = {
      {">=", ParameterCondition::Op::GreaterEqual}, {"<=", ParameterCondition::Op::LessEqual},
      {"==", ParameterCondition::Op::Equal},        {"!=", ParameterCondition::Op::NotEqual},
      {">", ParameterCondition::Op::Greater},       {"<", ParameterCondition::Op::Less},
  };
  // The two-character symbols come first in the table. If ">" were tried before ">=", "hp >= 3"
  // would be cut to "hp" and "= 3", which is not a number.
  for (auto& [symbol, op] : kOps) {
    size_t at = text.find(symbol);
    if (at == std::string_view::npos) continue;
    out.parameter = Trim(text.substr(0, at));
    out.op = op;
    return !out.parameter.empty() && ParseNumber(text.substr(at + symbol.size()), out.value);
  }
  // No comparison was found: "!grounded" asks for false and "grounded" for true.
  if (text.front() == '!') {
    out.op = ParameterCondition::Op::False;
    out.parameter = Trim(text.substr(1));
  } else {
    out.op = ParameterCondition::Op::True;
    out.parameter = text;
  }
  // A space inside the name means a malformed condition, such as "hp 3".
  return !out.parameter.empty() && out.parameter.find(' ') == std::string::npos;
}

void ParseTransitions(const YAML::Node& node, AnimationClip& clip, LoadContext& ctx) {
  for (const YAML::Node& item : Items(node)) {
    if (!item.IsMap() || !item["to"]) {
      ctx.Error(item, "转换需要 to");
      continue;
    }
    AnimationTransition transition;
    transition.to = item["to"].Scalar();
    if (item["atEnd"]) FieldTraits<bool>::Load(transition.atEnd, item["atEnd"], ctx);
    bool ok = true;
    for (const YAML::Node& cond : Items(item["when"])) {
      ParameterCondition c;
      if (!cond.IsScalar() || !ParseCondition(cond.Scalar(), c)) {
        ctx.Error(cond, "条件要写成“参数”“!参数”或“参数 > 数”");
        ok = false;
        continue;
      }
      transition.conditions.push_back(std::move(c));
    }
    // One bad condition drops the whole transition, so that none is stored with a condition
    // missing. The loop above still runs on to report the other bad ones.
    if (ok) clip.transitions.push_back(std::move(transition));
  }
}

// Null only when the node is not a map. Any other mistake is reported and leaves a clip with the
// parts that could be read.
std::shared_ptr<AnimationClip> ParseClip(const std::string& label, const YAML::Node& node, LoadContext& ctx) {
  auto clip = std::make_shared<AnimationClip>();
  clip->label = label;
  // Parse compares this with its own file to tell new clips from inherited ones.
  clip->file = ctx.file();
  clip->where = node;
  if (!node.IsMap()) {
    ctx.Error(node, fmt::format("动作 {} 需要一个映射", label));
    return nullptr;
  }
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string key = it->first.Scalar();
    const YAML::Node value = it->second;
    if (key == "frames") {
      ParseFrames(value, *clip, ctx);
    } else if (key == "events") {
      ParseEvents(value, *clip, ctx);
    } else if (key == "curves") {
      ParseCurves(value, *clip, ctx);
    } else if (key == "transitions") {
      ParseTransitions(value, *clip, ctx);
    } else if (key == "next") {
      clip->next = value.Scalar();
    } else if (key == "speed") {
      clip->speedParameter = value.Scalar();
    } else if (key == "loop") {
      const std::string& mode = value.Scalar();
      if (mode == "false" || mode == "once") {
        clip->loop = LoopMode::Once;
      } else if (mode == "hold") {
        clip->loop = LoopMode::Hold;
      } else if (mode == "loop" || mode == "true") {
        clip->loop = LoopMode::Loop;
      } else {
        ctx.Error(value, "loop 只能是 false、hold 或 loop");
      }
    } else {
      ctx.Error(it->first, fmt::format("动作 {} 里未知的键 {}", label, key));
    }
  }
  // Tested after the loop, because `next` and `loop` may be written in either order.
  if (clip->loop != LoopMode::Once && !clip->next.empty())
    ctx.Warning(node, fmt::format("动作 {} 不会结束，next 不起作用", label));
  // The longest of three: the sum of the frames, the last event and the last curve key. Frames of
  // 0.1 and 0.2 with an event at 0.5 give 0.5.
  float length = 0;
  for (auto& f : clip->frames) length += f.duration;
  for (auto& e : clip->events) length = std::max(length, e.time);
  for (auto& c : clip->curves) length = std::max(length, c.keys.back().time);
  clip->length = length;
  return clip;
}

}  // namespace

// Before the first key and after the last, the value of that key holds; a curve without keys gives
// 0.
float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The first key later than `time`. The returns above ensure that it exists and has a key before
  // it. Where several keys share `time`, `a` is the last of them.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& b = *next;
  const CurveKey& a = *(next - 1);
  if (interp == CurveInterp::Step || b.time <= a.time) return a.value;
  float f = (time - a.time) / (b.time - a.time);
  // Between value 10 at time 0 and 20 at time 1, time 0.25 gives 12.5 when linear; smooth turns f
  // into 0.15625 and gives 11.5625.
  if (interp == CurveInterp::Smooth) f = f * f * (3 - 2 * f);
  return a.value + (b.value - a.value) * f;
}

// Returns -1 without frames. A time on a boundary belongs to the frame that begins there: with
// durations 0.1 and 0.2, time 0.1 gives frame 1. Times past the end stay on the last frame.
int AnimationClip::FrameAt(float time) const {
  if (frames.empty()) return -1;
  float end = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    end += frames[i].duration;
    if (time < end) return static_cast<int>(i);
  }
  return static_cast<int>(frames.size()) - 1;
}

// Adds the durations in the same order as FrameAt, so both agree on the boundaries. Zero or a
// negative frame gives 0, and one past the end gives the total.
float AnimationClip::FrameStart(int frame) const {
  float start = 0;
  for (int i = 0; i < frame && i < static_cast<int>(frames.size()); ++i) start += frames[i].duration;
  return start;
}

// Leaves `base` as it is and returns a new library; a null base gives one holding this clip alone.
std::shared_ptr<ClipLibrary> ClipLibrary::WithState(const std::shared_ptr<const ClipLibrary>& base,
                                                    std::string_view label, const AnimationClip& clip) {
  auto library = std::make_shared<ClipLibrary>();
  if (base) {
    library->file_ = base->file_;
    library->clips_ = base->clips_;
    library->byLabel_ = base->byLabel_;
  }
  // The label is changed on a copy, since the caller's clip may belong to another library under
  // its own label.
  auto renamed = std::make_shared<AnimationClip>(clip);
  renamed->label = std::string(label);
  if (auto found = library->byLabel_.find(label); found != library->byLabel_.end()) {
    // Replacing in the same slot keeps the indices in byLabel_ valid.
    library->clips_[found->second] = std::move(renamed);
  } else {
    library->byLabel_.emplace(std::string(label), library->clips_.size());
    library->clips_.push_back(std::move(renamed));
  }
  return library;
}

std::shared_ptr<ClipLibrary> ClipLibrary::Parse(const YAML::Node& root, LoadContext& ctx,
                                                std::shared_ptr<const ClipLibrary> base) {
  auto library = std::make_shared<ClipLibrary>();
  library->file_ = ctx.file();
  if (base) {
    // Copies pointers, not clips. A replacement below swaps the pointer in this library only, and
    // the base keeps its own.
    library->clips_ = base->clips_;
    library->byLabel_ = base->byLabel_;
  }
  if (!root.IsMap()) {
    // An empty file is no error: the result holds the base's clips, or none.
    if (root.IsDefined() && !root.IsNull()) ctx.Error(root, "动作文件需要“标签: 动作”的映射");
    return library;
  }
  for (auto it = root.begin(); it != root.end(); ++it) {
    const std::string label = it->first.Scalar();
    // Already handled by the text form of Parse, so no clip can have this label.
    if (label == "extends") continue;
    auto clip = ParseClip(label, it->second, ctx);
    // If the base has a clip of this label, that one stays in force.
    if (!clip) continue;
    // A label written twice in one file also lands here, and the later clip wins.
    if (auto found = library->byLabel_.find(label); found != library->byLabel_.end()) {
      library->clips_[found->second] = std::move(clip);  // a role's own state replaces the common one
    } else {
      library->byLabel_.emplace(label, library->clips_.size());
      library->clips_.push_back(std::move(clip));
    }
  }
  // Labels named by `next` and transitions must exist, in this file or the one it extends.
  for (auto it = root.begin(); it != root.end(); ++it) {
    const AnimationClip* clip = library->Find(it->first.Scalar());
    // Find can return an inherited clip when this file's entry could not be parsed; that clip was
    // checked with its own file. A missing target is only reported: the clip stays, so a lookup of
    // its `next` can still give null.
    if (!clip || clip->file != ctx.file()) continue;
    if (!clip->next.empty() && !library->Find(clip->next))
      ctx.Error(it->second["next"], fmt::format("找不到动作 {}", clip->next));
    for (size_t i = 0; i < clip->transitions.size(); ++i)
      if (!library->Find(clip->transitions[i].to))
        ctx.Error(it->second["transitions"], fmt::format("找不到动作 {}", clip->transitions[i].to));
  }
  return library;
}

std::shared_ptr<ClipLibrary> ClipLibrary::Parse(std::string_view yaml, const std::string& file) {
  LoadContext ctx(file, nullptr);
  YAML::Node root;
  try {
    root = YAML::Load(std::string(yaml));
  } catch (const YAML::Exception& e) {
    // The mark counts lines from 0. Text that is not YAML gives an empty library, not null.
    Log::Error("{}:{}: {}", file, e.mark.line + 1, e.msg);
    return std::make_shared<ClipLibrary>();
  }
  std::shared_ptr<const ClipLibrary> base;
  if (root.IsMap() && root["extends"]) {
    // Load comes back to this function for the base file, so a base may extend another in turn. If
    // it cannot be loaded, the file is parsed on its own, and labels found only in the base are
    // then reported as well.
    base = Load(root["extends"].Scalar());
    if (!base) ctx.Error(root["extends"], fmt::format("找不到动作文件 {}", root["extends"].Scalar()));
  }
  return Parse(root, ctx, base);
}

// Null for an unknown label. The library owns the clip, so the pointer must not be kept longer
// than the library without sharing its ownership.
const AnimationClip* ClipLibrary::Find(std::string_view label) const {
  auto it = byLabel_.find(label);
  return it == byLabel_.end() ? nullptr : clips_[it->second].get();
}

}  // namespace rift
