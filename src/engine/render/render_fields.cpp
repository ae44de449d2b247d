/*
 * Reads drawing types from YAML and says how they are copied when a template is. Mistakes go to
 * the load context rather than being thrown, and loading goes on with what could be read. Resource
 * references are reset to null before reading, so a failed load leaves no earlier resource behind,
 * whereas enums and numbers keep the value they had. The enum readers share one lookup and differ
 * in their name table.
 */
#include "engine/render/render_fields.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace rift {
namespace {

// One row of a name table. LoadEnum takes the number of rows as the limit for values written as
// numbers and casts those straight to the enum, so a table has to cover its enumerators from 0 up
// without gaps. An enumerator added without a row cannot be loaded by name.
template <typename E>
struct EnumName {
  const char* name;
  E value;
};

constexpr EnumName<BlendMode> kBlendModes[] = {{"Alpha", BlendMode::Alpha},
                                               {"Additive", BlendMode::Additive},
                                               {"Multiply", BlendMode::Multiply},
                                               {"Screen", BlendMode::Screen}};
constexpr EnumName<PixelFormat> kPixelFormats[] = {{"RGBA8", PixelFormat::RGBA8},
                                                   {"RGB8", PixelFormat::RGB8},
                                                   {"R8", PixelFormat::R8},
                                                   {"RGBA16F", PixelFormat::RGBA16F}};
constexpr EnumName<CameraClear> kCameraClears[] = {{"Color", CameraClear::Color}, {"Nothing", CameraClear::Nothing}};
constexpr EnumName<SpriteDrawMode> kDrawModes[] = {{"Simple", SpriteDrawMode::Simple},
                                                   {"Sliced", SpriteDrawMode::Sliced}};
constexpr EnumName<EmitShape> kShapes[] = {
    {"Point", EmitShape::Point}, {"Circle", EmitShape::Circle}, {"Box", EmitShape::Box}, {"Cone", EmitShape::Cone}};
constexpr EnumName<SimulationSpace> kSpaces[] = {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}};

// Names are tried first, then numbers from 0 to N - 1: with the two rows of kCameraClears, 0 and 1
// pass and 2 is reported. On an error `value` stays as it was.
template <typename E, size_t N>
void LoadEnum(E& value, const YAML::Node& node, LoadContext& ctx, const EnumName<E> (&names)[N]) {
  if (!node.IsScalar()) {
    ctx.Error(node, "需要一个名称");
    return;
  }
  for (auto& n : names)
    if (node.Scalar() == n.name) {
      value = n.value;
      return;
    }
  // A misspelt name is no integer either, so the conversion throws; that is swallowed here to
  // reach the one error message below.
  try {
    int number = node.as<int>();
    if (number >= 0 && number < static_cast<int>(N)) {
      value = static_cast<E>(number);
      return;
    }
  } catch (const YAML::Exception&) {
  }
  ctx.Error(node, "未知的取值 " + node.Scalar());
}

// On failure `value` is untouched, because the conversion throws before the assignment. Callers
// use the result to skip whatever depends on the number.
bool LoadFloat(float& value, const YAML::Node& node, LoadContext& ctx) {
  try {
    value = node.as<float>();
    return true;
  } catch (const YAML::Exception&) {
    ctx.Error(node, "需要一个数");
    return false;
  }
}

// Covers both `texture:` with nothing after it and `texture: ""`; the resource readers take these
// as a wish for null, not as a mistake.
bool IsEmpty(const YAML::Node& node) { return node.IsNull() || (node.IsScalar() && node.Scalar().empty()); }

}  // namespace

void FieldTraits<std::shared_ptr<Texture>>::Load(std::shared_ptr<Texture>& value, const YAML::Node& node,
                                                 LoadContext& ctx) {
  value = nullptr;
  if (IsEmpty(node)) return;
  if (!node.IsScalar()) return ctx.Error(node, "需要一个图片路径");
  value = Resources::Load<Texture>(node.Scalar());
  if (!value) ctx.Error(node, "找不到图片 " + node.Scalar());
}
// Copies point to the same picture; nothing is loaded again.
void FieldTraits<std::shared_ptr<Texture>>::Copy(const std::shared_ptr<Texture>& src, std::shared_ptr<Texture>& dst,
                                                 CopyContext&) {
  dst = src;
}

void FieldTraits<std::shared_ptr<Sprite>>::Load(std::shared_ptr<Sprite>& value, const YAML::Node& node,
                                                LoadContext& ctx) {
  value = nullptr;
  if (IsEmpty(node)) return;
  if (!node.IsScalar()) return ctx.Error(node, "需要一个图片路径");
  value = Resources::Load<Sprite>(node.Scalar());
  if (!value) ctx.Error(node, "找不到图片 " + node.Scalar());
}
void FieldTraits<std::shared_ptr<Sprite>>::Copy(const std::shared_ptr<Sprite>& src, std::shared_ptr<Sprite>& dst,
                                                CopyContext&) {
  dst = src;
}

void FieldTraits<std::shared_ptr<Material>>::Load(std::shared_ptr<Material>& value, const YAML::Node& node,
                                                  LoadContext& ctx) {
  value = nullptr;
  if (IsEmpty(node)) return;
  if (node.IsScalar()) {
    value = Resources::Load<Material>(node.Scalar());
    if (!value) ctx.Error(node, "找不到材质 " + node.Scalar());
    return;
  }
  // The inline form creates a material at each load, so two fields naming the same shader do not
  // get one object between them.
  if (node.IsMap() && node["shader"]) {
    value = Material::Create(node["shader"].Scalar());
    if (!value) ctx.Error(node["shader"], "找不到着色器 " + node["shader"].Scalar());
    return;
  }
  ctx.Error(node, "需要材质路径或 shader");
}
// Shares the material, the inline kind too: a change made through one copy shows in the others.
void FieldTraits<std::shared_ptr<Material>>::Copy(const std::shared_ptr<Material>& src, std::shared_ptr<Material>& dst,
                                                  CopyContext&) {
  dst = src;
}

void FieldTraits<std::shared_ptr<RenderTexture>>::Load(std::shared_ptr<RenderTexture>& value, const YAML::Node& node,
                                                       LoadContext& ctx) {
  value = nullptr;
  if (IsEmpty(node)) return;
  if (!node.IsMap() || !node["width"] || !node["height"]) return ctx.Error(node, "需要 width 和 height");
  float w = 0, h = 0;
  // A bad width ends the load with null before the height is looked at, so one error is reported
  // at a time.
  if (!LoadFloat(w, node["width"], ctx) || !LoadFloat(h, node["height"], ctx)) return;
  PixelFormat format = PixelFormat::RGBA8;
  // An unknown format is reported but leaves RGBA8 in place, and the texture is still made.
  if (node["format"]) FieldTraits<PixelFormat>::Load(format, node["format"], ctx);
  // Fractions are cut off: 512.7 gives 512.
  value = RenderTexture::Create(static_cast<int>(w), static_cast<int>(h), format);
  if (!value) ctx.Error(node, "无法创建渲染贴图");
}
void FieldTraits<std::shared_ptr<RenderTexture>>::Copy(const std::shared_ptr<RenderTexture>& src,
                                                       std::shared_ptr<RenderTexture>& dst, CopyContext&) {
  // Sharing would let two copies draw over each other's picture. The new one takes size and
  // format, not the pixels.
  dst = src ? RenderTexture::Create(src->width(), src->height(), src->format()) : nullptr;
}

template <>
void ValueFieldTraits<RandomRange>::Load(RandomRange& value, const YAML::Node& node, LoadContext& ctx) {
  if (node.IsSequence() && node.size() == 2) {
    // `[2, 5]` gives min 2, max 5 and random on. If either number fails, random is off; if the
    // first fails, the second is not read.
    value.random = LoadFloat(value.min, node[0], ctx) && LoadFloat(value.max, node[1], ctx);
    return;
  }
  // A single `3` becomes min 3, max 3 with random off. A list of one or three entries also lands
  // here and is reported as not being a number.
  if (LoadFloat(value.min, node, ctx)) value.max = value.min, value.random = false;
}

template <>
void ValueFieldTraits<RandomColor>::Load(RandomColor& value, const YAML::Node& node, LoadContext& ctx) {
  // Both ends are needed for a random colour; anything else is read whole as one plain colour.
  if (node.IsMap() && node["min"] && node["max"]) {
    FieldTraits<glm::vec4>::Load(value.min, node["min"], ctx);
    FieldTraits<glm::vec4>::Load(value.max, node["max"], ctx);
    value.random = true;
    return;
  }
  FieldTraits<glm::vec4>::Load(value.min, node, ctx);
  value.max = value.min;
  value.random = false;
}

template <>
void ValueFieldTraits<Curve>::Load(Curve& value, const YAML::Node& node, LoadContext& ctx) {
  value.keys.clear();
  if (!node.IsSequence()) return ctx.Error(node, "需要 [[时间, 值], ...]");
  for (const auto& key : node) {
    glm::vec2 k(0.0f);
    FieldTraits<glm::vec2>::Load(k, key, ctx);
    value.keys.push_back(k);
  }
  // Content may list keys in any order. The stable sort keeps keys of equal time as written: [[1,
  // 5], [0, 2], [1, 7]] becomes (0, 2), (1, 5), (1, 7).
  std::stable_sort(value.keys.begin(), value.keys.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
}

template <>
void ValueFieldTraits<Gradient>::Load(Gradient& value, const YAML::Node& node, LoadContext& ctx) {
  value.keys.clear();
  if (!node.IsSequence()) return ctx.Error(node, "需要 [[时间, 颜色], ...]");
  for (const auto& key : node) {
    // A malformed entry is reported and dropped while the others are kept.
    if (!key.IsSequence() || key.size() != 2) {
      ctx.Error(key, "需要 [时间, 颜色]");
      continue;
    }
    // An unreadable time leaves the key at 0 rather than dropping it.
    Gradient::Key k{0, glm::vec4(1.0f)};
    LoadFloat(k.time, key[0], ctx);
    FieldTraits<glm::vec4>::Load(k.color, key[1], ctx);
    value.keys.push_back(k);
  }
  std::stable_sort(value.keys.begin(), value.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

template <>
void ValueFieldTraits<Burst>::Load(Burst& value, const YAML::Node& node, LoadContext& ctx) {
  // [time, count] or {time: t, count: n}
  const YAML::Node time = node.IsSequence() ? node[0] : node["time"];
  const YAML::Node count = node.IsSequence() ? node[1] : node["count"];
  // A list with one entry fails here too, since its second element is undefined.
  if (!time || !count) return ctx.Error(node, "需要 [时间, 数量]");
  LoadFloat(value.time, time, ctx);
  // Read as a float so that `10.0` is accepted as well as `10`; 2.7 becomes 2.
  float n = 0;
  if (LoadFloat(n, count, ctx)) value.count = static_cast<int>(n);
}

// A further enum needs a table above, its declarations in the header and a definition like these.
// The general Load has no body, so a forgotten definition shows up when linking.
template <>
void ValueFieldTraits<BlendMode>::Load(BlendMode& v, const YAML::Node& n, LoadContext& c) {
  LoadEnum(v, n, c, kBlendModes);
}
// Also called by the render texture reader above for its `format` entry.
template <>
void ValueFieldTraits<PixelFormat>::Load(PixelFormat& v, const YAML::Node& n, LoadContext& c) {
  LoadEnum(v, n, c, kPixelFormats);
}
template <>
void ValueFieldTraits<CameraClear>::Load(CameraClear& v, const YAML::Node& n, LoadContext& c) {
  LoadEnum(v, n, c, kCameraClears);
}
template <>
void ValueFieldTraits<SpriteDrawMode>::Load(SpriteDrawMode& v, const YAML::Node& n, LoadContext& c) {
  LoadEnum(v, n, c, kDrawModes);
}
template <>
void ValueFieldTraits<EmitShape>::Load(EmitShape& v, const YAML::Node& n, LoadContext& c) {
  LoadEnum(v, n, c, kShapes);
}
template <>
void ValueFieldTraits<SimulationSpace>::Load(SimulationSpace& v, const YAML::Node& n, LoadContext& c) {
  LoadEnum(v, n, c, kSpaces);
}

}  // namespace rift
