// How a field of a registered class is read from content and copied when a template is instantiated.
// Other modules add FieldTraits specialisations for their own types (pictures, sounds, templates).
#pragma once
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace rift {

class Object;
class Component;
struct TypeInfo;

// Where content is being read from, for messages with file and line, and what to resolve afterwards.
class LoadContext {
 public:
  LoadContext(std::string file, Object* root) : file_(std::move(file)), root_(root) {}
  const std::string& file() const { return file_; }
  Object* root() const { return root_; }
  void SetRoot(Object* root) { root_ = root; }

  // Reports a content mistake: "file:line: message". Errors make `check` fail.
  void Error(const YAML::Node& at, const std::string& message);
  void Warning(const YAML::Node& at, const std::string& message);
  int errorCount() const { return errors_; }

  // While set (the content check), fields that a run resolves only when first used are resolved at load, so that
  // their mistakes are reported with file and line.
  static bool& ResolveEverything() {
    static bool on = false;
    return on;
  }

  // References by path are resolved once the whole tree exists.
  void Defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
  void RunFixups();

  // Resolves "a/b/c" (from the root) or "a/b/c:Type" to an object or component; reports what was not found.
  Object* ResolveObject(const YAML::Node& at, const std::string& path);
  Component* ResolveComponent(const YAML::Node& at, const std::string& path, const TypeInfo* expected);

 private:
  std::string file_;
  Object* root_;
  int errors_ = 0;
  std::vector<std::function<void()>> fixups_;
};

// Maps the objects and components of a template to those of its copy.
class CopyContext {
 public:
  void Map(const Tracked* from, Tracked* to) { map_[from] = to; }
  template <typename T>
  T* Remap(T* from) const {
    if (!from) return nullptr;
    auto it = map_.find(static_cast<const Tracked*>(from));
    return it == map_.end() ? from : static_cast<T*>(it->second);
  }

 private:
  std::map<const Tracked*, Tracked*> map_;
};

// A YAML string that names a colour: "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(const std::string& text, glm::vec4& out);

template <typename T, typename Enable = void>
struct FieldTraits {
  static void Load(T& value, const YAML::Node& node, LoadContext& ctx) {
    try {
      value = node.as<T>();
    } catch (const YAML::Exception&) {
      ctx.Error(node, "无法读取的值");
    }
  }
  static void Copy(const T& src, T& dst, CopyContext&) { dst = src; }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Load(T& value, const YAML::Node& node, LoadContext& ctx) {
    try {
      value = static_cast<T>(node.as<int>());
    } catch (const YAML::Exception&) {
      ctx.Error(node, "无法读取的枚举值");
    }
  }
  static void Copy(const T& src, T& dst, CopyContext&) { dst = src; }
};

template <int N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static void Load(V& value, const YAML::Node& node, LoadContext& ctx) {
    if (node.IsScalar()) {
      glm::vec4 c;
      if constexpr (N == 4) {
        if (ParseHexColor(node.Scalar(), c)) {
          value = c;
          return;
        }
      }
      ctx.Error(node, "需要一个列表");
      return;
    }
    if (!node.IsSequence() || static_cast<int>(node.size()) < (N == 4 ? 3 : N) || static_cast<int>(node.size()) > N) {
      ctx.Error(node, fmt::format("需要 {} 个数", N));
      return;
    }
    try {
      for (int i = 0; i < static_cast<int>(node.size()); ++i) value[i] = node[i].as<float>();
      if constexpr (N == 4) {
        if (node.size() == 3) value[3] = 1.0f;
      }
    } catch (const YAML::Exception&) {
      ctx.Error(node, "无法读取的数");
    }
  }
  static void Copy(const V& src, V& dst, CopyContext&) { dst = src; }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
  static void Load(std::vector<T>& value, const YAML::Node& node, LoadContext& ctx) {
    value.clear();
    if (!node.IsSequence()) {
      ctx.Error(node, "需要一个列表");
      return;
    }
    value.resize(node.size());
    for (size_t i = 0; i < node.size(); ++i) FieldTraits<T>::Load(value[i], node[i], ctx);
  }
  static void Copy(const std::vector<T>& src, std::vector<T>& dst, CopyContext& ctx) {
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) FieldTraits<T>::Copy(src[i], dst[i], ctx);
  }
};

template <typename T>
struct FieldTraits<std::map<std::string, T>> {
  static void Load(std::map<std::string, T>& value, const YAML::Node& node, LoadContext& ctx) {
    value.clear();
    if (!node.IsMap()) {
      ctx.Error(node, "需要一个映射");
      return;
    }
    for (auto it = node.begin(); it != node.end(); ++it)
      FieldTraits<T>::Load(value[it->first.Scalar()], it->second, ctx);
  }
  static void Copy(const std::map<std::string, T>& src, std::map<std::string, T>& dst, CopyContext& ctx) {
    dst.clear();
    for (auto& [k, v] : src) FieldTraits<T>::Copy(v, dst[k], ctx);
  }
};

// A reference to an object of the same tree, written as its path from the root.
template <>
struct FieldTraits<Ref<Object>> {
  static void Load(Ref<Object>& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const Ref<Object>& src, Ref<Object>& dst, CopyContext& ctx) { dst = ctx.Remap(src.get()); }
};

// A reference to a component, written as "path" (first component of that type there) or "path:Type".
template <typename T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void Load(Ref<T>& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const Ref<T>& src, Ref<T>& dst, CopyContext& ctx) { dst = ctx.Remap(src.get()); }
};

}  // namespace rift
