/*
 * Stores shader values under small integer ids and builds materials from code or from YAML. Names
 * are turned into ids by one process-wide table; each property set then scans its own short list
 * by id. The loader works in two steps: decode only parses the text, and finish looks up the
 * shader and textures and fills the material through the same setters that code uses.
 */
#include "engine/render/material.h"

#include <yaml-cpp/yaml.h>

#include <mutex>

#include "engine/core/field_traits.h"
#include "engine/core/log.h"
#include "engine/render/gpu.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace rift {
namespace {

// An id is the index of its name in `names`, and `ids` is the reverse map. Entries are never
// removed, so an id keeps its meaning for the whole run, but it depends on the order of first use
// and must not be saved.
struct PropertyNames {
  std::mutex mutex;
  std::vector<std::string> names;
  std::unordered_map<std::string, int> ids;
};

PropertyNames& Names() {
  // Built on first use, so it is ready even for a PropertyId call made while other statics are
  // being initialised.
  static PropertyNames names;
  return names;
}

}  // namespace

int PropertyId(std::string_view name) {
  auto& n = Names();
  std::lock_guard lock(n.mutex);
  std::string key(name);
  if (auto it = n.ids.find(key); it != n.ids.end()) return it->second;
  int id = static_cast<int>(n.names.size());
  n.names.push_back(key);
  n.ids.emplace(std::move(key), id);
  return id;
}

const std::string& PropertyName(int id) {
  auto& n = Names();
  std::lock_guard lock(n.mutex);
  static const std::string none;
  return id >= 0 && id < static_cast<int>(n.names.size()) ? n.names[id] : none;
}

const MaterialProperties::Value* MaterialProperties::FindValue(int id) const {
  for (auto& v : values_)
    if (v.id == id) return &v;
  return nullptr;
}

// Finds or appends the value for this id. An existing entry keeps its place and takes the new
// kind, while the setter replaces only the part it uses. The reference lasts only until the next
// append, which may move the list.
MaterialProperties::Value& MaterialProperties::Slot(int id, Kind kind) {
  for (auto& v : values_)
    if (v.id == id) {
      v.kind = kind;
      return v;
    }
  values_.push_back(Value{id, kind, glm::vec4(0.0f), nullptr});
  return values_.back();
}

void MaterialProperties::SetFloat(int id, float value) { Slot(id, Kind::Float).vector = glm::vec4(value, 0, 0, 0); }
void MaterialProperties::SetVector(int id, glm::vec4 value) { Slot(id, Kind::Vector).vector = value; }
void MaterialProperties::SetTexture(int id, std::shared_ptr<Texture> texture) {
  Slot(id, Kind::Texture).texture = std::move(texture);
}

// The kind is not checked: reading a vector as a float gives its x, and a float read as a vector
// is (value, 0, 0, 0).
float MaterialProperties::GetFloat(int id) const {
  const Value* v = FindValue(id);
  return v ? v->vector.x : 0.0f;
}

glm::vec4 MaterialProperties::GetVector(int id) const {
  const Value* v = FindValue(id);
  return v ? v->vector : glm::vec4(0.0f);
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(int id) const {
  const Value* v = FindValue(id);
  return v ? v->texture : nullptr;
}

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader) {
  auto material = std::make_shared<Material>();
  material->shader_ = std::move(shader);
  return material;
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
  auto shader = Shader::Find(shaderName);
  return shader ? Create(std::move(shader)) : nullptr;
}

const std::shared_ptr<Material>& Material::Default() {
  static std::shared_ptr<Material> material;
  // A default whose shader belongs to an earlier context is made anew. The check is skipped
  // without a GPU, and a failed creation is tried again on the next call.
  if (!material || !material->shader() || (Gpu::Available() && !material->shader()->isCurrent()))
    material = Create("Sprite");
  return material;
}

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>();
  copy->shader_ = shader_;
  // Assigns through the base class so that only the values are copied, not the Resource part.
  // Textures are shared with the source.
  static_cast<MaterialProperties&>(*copy) = *this;
  return copy;
}

void RegisterMaterialLoader() {
  Resources::RegisterLoader(Resources::Loader{
      .type = typeid(Material),
      .extensions = {".mat"},
      .decode = [](const std::string& file) -> std::shared_ptr<void> {
        try {
          return std::make_shared<YAML::Node>(YAML::LoadFile(file));
        } catch (const YAML::Exception& e) {
          // The parser counts lines from 0.
          Log::Error("{}:{}: {}", file, e.mark.line + 1, e.msg);
          return nullptr;
        }
      },
      .finish = [](std::shared_ptr<void> decoded, const std::string& file) -> std::shared_ptr<Resource> {
        if (!decoded) return nullptr;
        const YAML::Node& root = *std::static_pointer_cast<YAML::Node>(decoded);
        LoadContext ctx(file, nullptr);
        std::string shaderName = root["shader"] ? root["shader"].as<std::string>() : "Sprite";
        auto material = Material::Create(shaderName);
        if (!material) {
          ctx.Error(root["shader"] ? root["shader"] : root, "找不到着色器 " + shaderName);
          return nullptr;
        }
        for (auto it : root["floats"]) {
          float v = 0;
          FieldTraits<float>::Load(v, it.second, ctx);
          material->SetFloat(it.first.Scalar(), v);
        }
        // Both groups land in the same storage, so a name given in both ends up with the value
        // from `vectors`.
        for (const char* group : {"colors", "vectors"})
          for (auto it : root[group]) {
            glm::vec4 v(0.0f);
            FieldTraits<glm::vec4>::Load(v, it.second, ctx);
            material->SetVector(it.first.Scalar(), v);
          }
        for (auto it : root["textures"]) {
          auto texture = Resources::Load<Texture>(it.second.Scalar());
          if (!texture) ctx.Error(it.second, "找不到图片 " + it.second.Scalar());
          // A missing picture is reported but still set, so HasProperty is true while GetTexture
          // gives null.
          material->SetTexture(it.first.Scalar(), texture);
        }
        return material;
      }});
}

}  // namespace rift
