// The post-processing volume: a profile of picture effects laid over what the cameras with `postProcessing` draw.
// A profile holds only the effects it names; each effect can be switched on and off and has its own values.
// Values at rest draw nothing, and an effect that is off or at rest costs nothing: the renderer runs only the
// passes of what shows (post_pipeline.h).
//
//   - type: PostVolume
//     profile:
//       bloom: {threshold: 0.75, intensity: 0.8}
//       chromaticAberration: {intensity: 0, active: false}
#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/field_traits.h"

namespace rift {

template <typename T>
class Type;

struct PostEffect {
  bool active = true;
};

// Colour fringes that grow toward the edges of the picture; 1 is strong.
struct ChromaticAberration : PostEffect {
  float intensity = 0;
};

// Moving grain, stronger in the dark parts; `response` 1 keeps the bright parts clean, 0 grains them alike.
struct FilmGrain : PostEffect {
  float intensity = 0;
  float response = 0.8f;
};

// Lift (shadows), gamma (midtones) and gain (highlights). Each is (r, g, b, w): how far the colour stands from
// its own gray tints that range, and w brightens (or, negative, darkens) it. The zero vector, and any gray with
// w 0, leaves the picture as it is.
struct LiftGammaGain : PostEffect {
  glm::vec4 lift{0.0f};
  glm::vec4 gamma{0.0f};
  glm::vec4 gain{0.0f};
  bool neutral() const;
};

enum class BloomDownscale { Half, Quarter };

// A glow around what is brighter than `threshold` (0..1 of the drawn picture), built on a chain of smaller and
// smaller copies; `scatter` spreads it wider, `tint` colours it.
struct Bloom : PostEffect {
  float threshold = 0.8f;
  float intensity = 1;
  float scatter = 0.7f;
  glm::vec4 tint{1.0f};
  BloomDownscale downscale = BloomDownscale::Half;
  int maxIterations = 6;
};

// A smear along the camera's movement since the last frame; `intensity` is the share of that movement smeared.
struct MotionBlur : PostEffect {
  float intensity = 0.5f;
};

struct PostProfile {
  std::optional<ChromaticAberration> chromaticAberration;
  std::optional<FilmGrain> filmGrain;
  std::optional<LiftGammaGain> liftGammaGain;
  std::optional<Bloom> bloom;
  std::optional<MotionBlur> motionBlur;
};

template <>
struct FieldTraits<PostProfile> {
  static void Load(PostProfile& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const PostProfile& src, PostProfile& dst, CopyContext&) { dst = src; }
};

class PostVolume : public Component {
 public:
  static void Register(Type<PostVolume>& type);

  PostProfile profile;

  // The volume that applies now: the first enabled one of the loaded scenes, or null.
  static PostVolume* Current();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace rift
