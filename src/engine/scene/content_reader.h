// Builds object trees from content YAML: objects with transforms, components with their fields, children,
// instances of other templates with overrides, and templates that extend a base. docs/content.md has the format.
#pragma once
#include <yaml-cpp/yaml.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_traits.h"
#include "engine/core/object.h"
#include "engine/scene/resources.h"

namespace rift {

// A content file read and parsed, ready to be built on the main thread. Reading needs no runtime state, so
// it runs on the loading workers.
struct ParsedContent {
  std::string file;  // as messages show it
  YAML::Node document;
  std::string error;  // a syntax error, with its line in `errorLine`
  int errorLine = 0;
  std::vector<Resources::Request> dependencies;
};
std::shared_ptr<ParsedContent> ParseContentFile(const std::string& file);

class ContentReader {
 public:
  explicit ContentReader(LoadContext& ctx) : ctx_(ctx) {}

  // The root of a template file: `extends` copies the base first, the rest of the keys apply over it.
  std::unique_ptr<Object> BuildRoot(const YAML::Node& node, std::string_view defaultName);
  // A new object under `parent` (which must be part of a template, so nothing wakes).
  Object* BuildObject(const YAML::Node& node, Object* parent);
  // The keys of `node` over an existing object. Components and children that were there before match by
  // class and by name and are overridden; the others are added.
  void Apply(const YAML::Node& node, Object& object);

 private:
  void ApplyComponent(const YAML::Node& entry, Object& object, size_t inherited);
  std::shared_ptr<class Template> LoadTemplate(const YAML::Node& at);

  LoadContext& ctx_;
};

}  // namespace rift
