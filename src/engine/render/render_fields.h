// How drawing types are written in content: pictures and materials by resource path, enums by name, particle
// ranges, curves and gradients as short lists. Included by the headers of those types, so no field of theirs can
// fall back to the generic readers.
#pragma once
#include <memory>

// Object first: the field readers of object references need it complete.
#include "engine/core/object.h"
#include "engine/core/field_traits.h"

namespace rift {

class Texture;
class Sprite;
class Material;
class RenderTexture;
struct RandomRange;
struct RandomColor;
struct Curve;
struct Gradient;
struct Burst;
enum class BlendMode;
enum class PixelFormat;
enum class CameraClear;
enum class SpriteDrawMode;
enum class EmitShape;
enum class SimulationSpace;

// A picture by resource path without extension ("Art/UI/start_bg"); an empty value is null.
template <>
struct FieldTraits<std::shared_ptr<Texture>> {
  static void Load(std::shared_ptr<Texture>& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const std::shared_ptr<Texture>& src, std::shared_ptr<Texture>& dst, CopyContext&);
};
template <>
struct FieldTraits<std::shared_ptr<Sprite>> {
  static void Load(std::shared_ptr<Sprite>& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const std::shared_ptr<Sprite>& src, std::shared_ptr<Sprite>& dst, CopyContext&);
};
// A material by resource path (a ".mat" file), or `shader: Name` for a fresh material of that shader.
template <>
struct FieldTraits<std::shared_ptr<Material>> {
  static void Load(std::shared_ptr<Material>& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const std::shared_ptr<Material>& src, std::shared_ptr<Material>& dst, CopyContext&);
};
// `{width: 512, height: 256, format: RGBA8}`; every copy of a template gets a render texture of its own.
template <>
struct FieldTraits<std::shared_ptr<RenderTexture>> {
  static void Load(std::shared_ptr<RenderTexture>& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const std::shared_ptr<RenderTexture>& src, std::shared_ptr<RenderTexture>& dst, CopyContext&);
};

template <typename T>
struct ValueFieldTraits {
  static void Load(T& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const T& src, T& dst, CopyContext&) { dst = src; }
};
template <>
struct FieldTraits<RandomRange> : ValueFieldTraits<RandomRange> {};
template <>
struct FieldTraits<RandomColor> : ValueFieldTraits<RandomColor> {};
template <>
struct FieldTraits<Curve> : ValueFieldTraits<Curve> {};
template <>
struct FieldTraits<Gradient> : ValueFieldTraits<Gradient> {};
template <>
struct FieldTraits<Burst> : ValueFieldTraits<Burst> {};
// Enums by their names as in the code ("Additive", "Cone"), or by number.
template <>
struct FieldTraits<BlendMode> : ValueFieldTraits<BlendMode> {};
template <>
struct FieldTraits<PixelFormat> : ValueFieldTraits<PixelFormat> {};
template <>
struct FieldTraits<CameraClear> : ValueFieldTraits<CameraClear> {};
template <>
struct FieldTraits<SpriteDrawMode> : ValueFieldTraits<SpriteDrawMode> {};
template <>
struct FieldTraits<EmitShape> : ValueFieldTraits<EmitShape> {};
template <>
struct FieldTraits<SimulationSpace> : ValueFieldTraits<SimulationSpace> {};

template <>
void ValueFieldTraits<RandomRange>::Load(RandomRange&, const YAML::Node&, LoadContext&);
template <>
void ValueFieldTraits<RandomColor>::Load(RandomColor&, const YAML::Node&, LoadContext&);
template <>
void ValueFieldTraits<Curve>::Load(Curve&, const YAML::Node&, LoadContext&);
template <>
void ValueFieldTraits<Gradient>::Load(Gradient&, const YAML::Node&, LoadContext&);
template <>
void ValueFieldTraits<Burst>::Load(Burst&, const YAML::Node&, LoadContext&);
template <>
void ValueFieldTraits<BlendMode>::Load(BlendMode&, const YAML::Node&, LoadContext&);
template <>
void ValueFieldTraits<PixelFormat>::Load(PixelFormat&, const YAML::Node&, LoadContext&);
template <>
void ValueFieldTraits<CameraClear>::Load(CameraClear&, const YAML::Node&, LoadContext&);
template <>
void ValueFieldTraits<SpriteDrawMode>::Load(SpriteDrawMode&, const YAML::Node&, LoadContext&);
template <>
void ValueFieldTraits<EmitShape>::Load(EmitShape&, const YAML::Node&, LoadContext&);
template <>
void ValueFieldTraits<SimulationSpace>::Load(SimulationSpace&, const YAML::Node&, LoadContext&);

}  // namespace rift
