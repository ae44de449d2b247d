#include "engine/render/sorting_layer.h"

#include <set>

#include "engine/core/log.h"

namespace rift::SortingLayer {
namespace {

// Back to front. Stages sit in Background, fighters in Fighter, their sparks and trails in Effect, and whatever
// must cover the fight (weather, foreground props) in Foreground.
const std::vector<std::string> kLayers = {"Background", "Default", "Fighter", "Effect", "Foreground"};

}  // namespace

int Find(std::string_view name) {
  for (size_t i = 0; i < kLayers.size(); ++i)
    if (kLayers[i] == name) return static_cast<int>(i);
  return -1;
}

int FindOrDefault(std::string_view name) {
  int layer = Find(name);
  if (layer >= 0) return layer;
  static std::set<std::string, std::less<>> warned;
  if (warned.emplace(name).second) Log::Warning("未知的排序层 {}", name);
  return Default();
}

int Default() { return 1; }

const std::vector<std::string>& Names() { return kLayers; }

}  // namespace rift::SortingLayer
