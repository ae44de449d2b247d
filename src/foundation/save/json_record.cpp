#include "foundation/save/json_record.h"

#include "engine/core/log.h"

namespace rift {

std::string JsonTypeName(std::string_view typeText) {
  std::string_view name = typeText.substr(0, typeText.find(','));
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return std::string(name);
}

Json JsonFloat(float value) {
  if (!std::isfinite(value)) return 0.0;  // JSON has no infinities; a broken value must not spoil the file
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  double d = 0;
  std::from_chars(buffer, end, d);
  return d;
}

void WarnSkippedJsonEntry(std::string_view typeText, std::string_view expected) {
  Log::Warning("存档中的类型 {} 不属于 {}，已跳过该条目", typeText, expected);
}

Json ParseJsonText(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    throw JsonError(e.what());
  }
}

}  // namespace rift
