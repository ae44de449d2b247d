// Materials: a shader and its named values, shared by the drawers that use it; and property blocks, the values
// one drawer lays over its material without making a material of its own.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/resources.h"

#include "engine/render/render_fields.h"

namespace rift {

class Shader;
class Texture;

// A property name as a small number, so that per-frame code need not compare strings.
int PropertyId(std::string_view name);
const std::string& PropertyName(int id);

// Named float, vector (colour) and texture values in the order they were first set.
class MaterialProperties {
 public:
  enum class Kind { Float, Vector, Texture };
  struct Value {
    int id;
    Kind kind;
    glm::vec4 vector{0.0f};  // a float sits in x
    std::shared_ptr<Texture> texture;
  };

  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyId(name), value); }
  void SetVector(int id, glm::vec4 value);
  void SetVector(std::string_view name, glm::vec4 value) { SetVector(PropertyId(name), value); }
  // Colours are vectors; kept as given (straight alpha), the shader decides.
  void SetColor(int id, glm::vec4 value) { SetVector(id, value); }
  void SetColor(std::string_view name, glm::vec4 value) { SetVector(PropertyId(name), value); }
  void SetTexture(int id, std::shared_ptr<Texture> texture);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(PropertyId(name), std::move(texture));
  }

  // Unset values read as 0, a zero vector and null.
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(PropertyId(name)); }
  glm::vec4 GetVector(int id) const;
  glm::vec4 GetVector(std::string_view name) const { return GetVector(PropertyId(name)); }
  glm::vec4 GetColor(int id) const { return GetVector(id); }
  glm::vec4 GetColor(std::string_view name) const { return GetVector(PropertyId(name)); }
  std::shared_ptr<Texture> GetTexture(int id) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(PropertyId(name)); }
  bool HasProperty(int id) const { return FindValue(id) != nullptr; }
  bool HasProperty(std::string_view name) const { return HasProperty(PropertyId(name)); }

  const std::vector<Value>& values() const { return values_; }
  bool empty() const { return values_.empty(); }
  void Clear() { values_.clear(); }

 protected:
  const Value* FindValue(int id) const;
  Value& Slot(int id, Kind kind);

 private:
  std::vector<Value> values_;
};

class MaterialPropertyBlock : public MaterialProperties {};

// Loaded from a ".mat" file (YAML: `shader: Name`, then `floats`, `colors`, `vectors`, `textures` maps of values;
// textures by picture path) or created at run time.
class Material : public Resource, public MaterialProperties {
 public:
  static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader);
  // Null when there is no such shader.
  static std::shared_ptr<Material> Create(std::string_view shaderName);
  // The sprite material every drawer uses when it names none: texture times vertex colour.
  static const std::shared_ptr<Material>& Default();

  // A material of its own for one drawer: same shader, copied values.
  std::shared_ptr<Material> Clone() const;
  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

 private:
  std::shared_ptr<Shader> shader_;
};

// Registers the ".mat" loader with the resource cache.
void RegisterMaterialLoader();

}  // namespace rift
