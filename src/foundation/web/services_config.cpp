/*
 * Loads the service list from the content and shares one copy with the whole program. Current
 * fills the slot on first use and Set overwrites it.
 */
#include "foundation/web/services_config.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/scene/resources.h"

namespace rift {

namespace {
// An empty optional means "not read yet", which differs from a list that was read and holds no
// addresses.
std::optional<ServicesConfig>& Slot() {
  static std::optional<ServicesConfig> config;
  return config;
}

}  // namespace

// A value of the wrong type counts as missing, so one bad member does not spoil the rest of the
// document.
std::string StringField(const nlohmann::json& doc, const char* key) {
  auto it = doc.find(key);
  return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

ServicesConfig ServicesConfig::Parse(const std::string& json) {
  ServicesConfig config;
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) {
    Log::Warning("服务地址列表无法解析，网络服务不可用");
    return config;
  }
  config.versionFile = StringField(doc, "versionFile");
  config.statistics = StringField(doc, "statistics");
  config.dailyActive = StringField(doc, "dailyActive");
  config.timeServer = StringField(doc, "timeServer");
  if (auto links = doc.find("links"); links != doc.end() && links->is_object())
    for (auto& [name, value] : links->items())
      if (value.is_string()) config.links[name] = value.get<std::string>();
  return config;
}

const ServicesConfig& ServicesConfig::Current() {
  auto& slot = Slot();
  if (!slot) {
    auto asset = Resources::Load<TextAsset>("Config/services");
    // A missing asset stores an empty list, so the load is not tried again on later calls.
    slot = asset ? Parse(asset->text) : ServicesConfig{};
  }
  return *slot;
}

void ServicesConfig::Set(ServicesConfig config) { Slot() = std::move(config); }

}  // namespace rift
