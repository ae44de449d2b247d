/*
 * Turns the YAML of a profile into optional effect structs and tells which volume applies. The
 * loader walks the keys of the map, makes the effect a known key names and passes its values
 * through a chained reader, which ends by reporting the keys that were not asked for. Volumes join
 * and leave a shared list as they are enabled and disabled, and the front of that list is the
 * current one.
 */
#include "engine/render/post_volume.h"

#include <algorithm>

#include "engine/core/type.h"
#include "engine/render/post_enabled.h"

namespace rift {
namespace {

// Reads the values a map names into `value`; unknown keys are content mistakes.
class EffectReader {
 public:
  EffectReader(const YAML::Node& node, LoadContext& ctx) : node_(node), ctx_(ctx) {
    // Null passes, so a bare `bloom:` gives the effect with its default values.
    if (!node.IsMap() && !node.IsNull()) ctx.Error(node, "需要一个映射");
  }
  template <typename V>
  EffectReader& Read(const char* key, V& value) {
    // Noted even when the map lacks the key, since Finish takes whatever is not in this list for a
    // mistake.
    known_.push_back(key);
    if (node_.IsMap() && node_[key]) FieldTraits<V>::Load(value, node_[key], ctx_);
    return *this;
  }
  // Ends the chain: a key read after this would already have been reported as unknown.
  void Finish(PostEffect& effect) {
    Read("active", effect.active);
    if (!node_.IsMap()) return;
    for (auto it = node_.begin(); it != node_.end(); ++it)
      if (std::find(known_.begin(), known_.end(), it->first.Scalar()) == known_.end())
        ctx_.Error(it->first, "未知的字段 " + it->first.Scalar());
  }

 private:
  YAML::Node node_;  // a copy: the iterator hands out temporaries
  LoadContext& ctx_;
  std::vector<std::string> known_;
};

}  // namespace

// Must stand ahead of the profile loader below, whose read of `downscale` uses this
// specialisation. Names alone are taken here: `downscale: 1` is an error and leaves the value as
// it was.
template <>
struct FieldTraits<BloomDownscale> {
  static void Load(BloomDownscale& value, const YAML::Node& node, LoadContext& ctx) {
    std::string name = node.IsScalar() ? node.Scalar() : "";
    if (name == "Half")
      value = BloomDownscale::Half;
    else if (name == "Quarter")
      value = BloomDownscale::Quarter;
    else
      ctx.Error(node, "未知的取值 " + name);
  }
  static void Copy(const BloomDownscale& src, BloomDownscale& dst, CopyContext&) { dst = src; }
};

bool LiftGammaGain::neutral() const {
  auto still = [](glm::vec4 v) {
    // The weights add up to 1, so (0.5, 0.5, 0.5, 0) has gray 0.5 and offset 0, while (0.1, 0, 0,
    // 0) has gray 0.02126 and a red offset of 0.07874, which is not neutral.
    float gray = glm::dot(glm::vec3(v), glm::vec3(0.2126f, 0.7152f, 0.0722f));
    glm::vec3 offset = glm::vec3(v) - gray + v.w;
    return glm::all(glm::lessThan(glm::abs(offset), glm::vec3(1e-4f)));
  };
  return still(lift) && still(gamma) && still(gain);
}

void FieldTraits<PostProfile>::Load(PostProfile& value, const YAML::Node& node, LoadContext& ctx) {
  value = PostProfile{};
  if (!node.IsMap()) return ctx.Error(node, "需要一个映射");
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string key = it->first.Scalar();
    EffectReader read(it->second, ctx);
    if (key == "chromaticAberration") {
      // A repeated key starts over from the defaults, here and in the branches below.
      auto& e = value.chromaticAberration.emplace();
      read.Read("intensity", e.intensity).Finish(e);
    } else if (key == "filmGrain") {
      auto& e = value.filmGrain.emplace();
      read.Read("intensity", e.intensity).Read("response", e.response).Finish(e);
    } else if (key == "liftGammaGain") {
      auto& e = value.liftGammaGain.emplace();
      read.Read("lift", e.lift).Read("gamma", e.gamma).Read("gain", e.gain).Finish(e);
    } else if (key == "bloom") {
      auto& e = value.bloom.emplace();
      read.Read("threshold", e.threshold)
          .Read("intensity", e.intensity)
          .Read("scatter", e.scatter)
          .Read("tint", e.tint)
          .Read("downscale", e.downscale)
          .Read("maxIterations", e.maxIterations)
          .Finish(e);
    } else if (key == "motionBlur") {
      auto& e = value.motionBlur.emplace();
      read.Read("intensity", e.intensity).Finish(e);
    } else {
      ctx.Error(it->first, "未知的后处理效果 " + key);
    }
  }
}

void PostVolume::Register(Type<PostVolume>& type) { type.Field("profile", &PostVolume::profile); }
RIFT_REGISTER(PostVolume, Component);

PostVolume* PostVolume::Current() {
  auto live = EnabledList<PostVolume>::Live();
  return live.empty() ? nullptr : live.front();
}

void PostVolume::OnEnable() { EnabledList<PostVolume>::Add(this); }
void PostVolume::OnDisable() { EnabledList<PostVolume>::Remove(this); }
// The list is given `this`, so the volume is taken out here as well before it goes.
void PostVolume::OnDestroy() { EnabledList<PostVolume>::Remove(this); }

}  // namespace rift
