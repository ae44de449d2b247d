/*
 * Builds the one HostServices object on first use and serves its three content functions from the
 * resource cache. The folder, screen and window functions stay empty here, and calling an empty
 * std::function throws, so they must be set or tested before a call.
 */
#include "foundation/host_services.h"

#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace rift {

namespace {

// Content comes from the resource cache unless a test puts its own in.
HostServices MakeDefaults() {
  HostServices s;
  s.loadTemplate = [](std::string_view path) -> Object* {
    auto t = Resources::Load<Template>(path);
    // The handle ends with this call, so the caller gets a borrowed pointer that lives only as
    // long as the cache holds the template.
    return t ? t->root.get() : nullptr;
  };
  s.loadTemplates = [](std::string_view folder) {
    std::vector<Object*> out;
    for (auto& path : Resources::List(folder, typeid(Template)))
      if (auto t = Resources::Load<Template>(path)) out.push_back(t->root.get());
    return out;
  };
  s.loadText = [](std::string_view path) -> std::optional<std::string> {
    auto text = Resources::Load<TextAsset>(path);
    if (!text) return std::nullopt;
    return text->text;
  };
  return s;
}

}  // namespace

HostServices& HostServices::Get() {
  static HostServices services = MakeDefaults();
  return services;
}

}  // namespace rift
