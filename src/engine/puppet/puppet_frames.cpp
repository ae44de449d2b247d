/*
 * Turns the pose name and tags of a clip frame into a sprite request for the picture cache.
 * Resolve parses the frame and passes it to Frame, which looks up one or two poses, blends them
 * and sends the result to the cache under a text key. Preload takes the same path for whole clips,
 * while Portrait builds its own cropped request. Finished pictures reach their sprites only when
 * the cache is pumped.
 */
#include "engine/puppet/puppet_frames.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/app/window.h"
#include "engine/core/runtime_service.h"
#include "engine/render/texture.h"

namespace rift::puppet {

namespace {

// Hands finished pictures to their sprites once a frame, before the animators pick frames.
class PuppetPump {
 public:
  // The hook's lambda holds its own copy of `self`, so the pump lives at least as long as the
  // stored hook.
  void Install(Runtime& runtime, const std::shared_ptr<PuppetPump>& self) {
    runtime.AddPhaseHook(
        Phase::Input, [self] { PuppetCache::Shared().Pump(); }, self.get());
  }
};

// Accepts a number only if it uses up the whole text and lies in 0 to 1: ".5" is read as "0.5",
// while "0.5x" and "1.2" fail. `out` may already be overwritten on failure.
bool ReadFraction(const std::string& text, double& out) {
  std::string s = text.starts_with(".") ? "0" + text : text;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0 && out <= 1;
}

}  // namespace

bool ParseFrame(std::string_view pose, const std::vector<std::string>& tags, PoseFrame& out) {
  // Filled in locally, so `out` stays untouched when a tag is rejected.
  PoseFrame want;
  want.pose = std::string(pose);
  for (size_t i = 0; i < tags.size(); ++i) {
    if (tags[i] == "smear") {
      want.smear = true;
    } else if (tags[i] == "blend") {
      // The tags "blend", "run.pass", "0.5" are read together; the extra step of two below, with
      // the loop's own, moves past all three.
      if (i + 2 >= tags.size() || !ReadFraction(tags[i + 2], want.blend)) return false;
      want.blendTo = tags[i + 1];
      i += 2;
    } else {
      return false;
    }
  }
  out = want;
  return true;
}

// cache_ reads settings_, so settings_ must stay declared before it in the class.
PuppetFrames::PuppetFrames(Settings settings)
    : settings_(std::move(settings)), cache_(settings_.cache ? settings_.cache : &PuppetCache::Shared()) {
  if (settings_.drawing) {
    drawing_ = *settings_.drawing;
  } else {
    Window* window = Window::Current();
    drawing_ = window && !window->headless();
  }
}

// Rounding makes near-equal requests share a picture: blends of 0.5 and 0.5004 both give "0.500".
// Anything new that changes how a frame looks must join the key. Needs a look, which Frame checks
// first.
std::string PuppetFrames::KeyOf(const PoseFrame& want) const {
  return fmt::format("{}|{}|{}|{:.3f}|{:.4f}|{}", settings_.look->id, want.pose, want.blendTo, want.blend,
                     settings_.scale, want.smear ? "smear" : "");
}

std::shared_ptr<Sprite> PuppetFrames::Frame(const PoseFrame& want, const std::shared_ptr<Sprite>& standIn) {
  if (!drawing_ || !settings_.look || !settings_.poses) return nullptr;
  const std::optional<Pose> a = ResolvePose(*settings_.look, *settings_.poses, want.pose);
  if (!a) return nullptr;
  const std::optional<Pose> b = want.blendTo.empty() ? a : ResolvePose(*settings_.look, *settings_.poses, want.blendTo);
  if (!b) return nullptr;
  Pose pose = Blend(*a, *b, want.blend);
  // A frame tagged as a strike takes the trail of whichever key names one, or a slash, the commonest strike.
  if (want.smear && pose.smear.empty())
    pose.smear = !a->smear.empty() ? a->smear : !b->smear.empty() ? b->smear : "slash";
  FrameRequest request{.key = KeyOf(want),
                       .look = settings_.look,
                       .pose = pose,
                       .paint = {.scale = settings_.scale, .smear = !pose.smear.empty()}};
  return cache_->Request(request, standIn);
}

std::shared_ptr<Sprite> PuppetFrames::Resolve(const AnimationFrame& frame, const Animator& animator) {
  if (!drawing_ || frame.IsPicture()) return nullptr;
  if (Runtime::Exists()) RuntimeService<PuppetPump>();
  // The frame hook pumps only the shared cache, so a cache given in the settings gets its pictures
  // here.
  cache_->Pump();
  PoseFrame want;
  if (!ParseFrame(frame.sprite, frame.tags, want)) return nullptr;
  // What the animator shows now stands in until the new picture is painted, so nothing blinks.
  std::shared_ptr<Sprite> standIn = animator.currentSprite();
  // A sprite still waiting for its own picture has nothing to lend.
  if (standIn && !cache_->IsReady(standIn)) standIn = nullptr;
  std::shared_ptr<Sprite> sprite = Frame(want, standIn);
  // Ask for the rest of the clip now: by the time it is shown it has been painted.
  if (const AnimationClip* clip = animator.currentClip()) {
    for (const AnimationFrame& f : clip->frames) {
      PoseFrame next;
      if (!f.IsPicture() && ParseFrame(f.sprite, f.tags, next)) Frame(next, sprite);
    }
  }
  return sprite;
}

std::shared_ptr<Sprite> PuppetFrames::Portrait(double scale, const Crop& crop, std::string_view pose) {
  if (!drawing_ || !settings_.look || !settings_.poses) return nullptr;
  const std::optional<Pose> p = ResolvePose(*settings_.look, *settings_.poses, pose);
  if (!p) return nullptr;
  // The crop part keeps this key apart from those KeyOf makes for whole figures.
  std::string key = fmt::format("{}|{}|crop {:g} {:g} {:g} {:g}|{:.4f}", settings_.look->id, pose, crop.halfWidth,
                                crop.halfHeight, crop.offsetX, crop.offsetY, scale);
  return cache_->Request(
      {.key = key, .look = settings_.look, .pose = *p, .paint = {.scale = scale, .crop = crop}, .kept = false});
}

void PuppetFrames::Preload(const ClipLibrary& clips) {
  if (!drawing_) return;
  for (const auto& clip : clips.clips()) {
    for (const AnimationFrame& f : clip->frames) {
      PoseFrame want;
      if (!f.IsPicture() && ParseFrame(f.sprite, f.tags, want)) Frame(want);
    }
  }
}

}  // namespace rift::puppet
