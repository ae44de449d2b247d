// The lines the loading screen shows, one at random; one of them names the game's version.
#pragma once
#include <string>
#include <vector>

namespace rift {

std::vector<std::string> LoadingTips(const std::string& version);

}  // namespace rift
