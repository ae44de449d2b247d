/*
 * Keeps three parallel lists in step, where one index is one place, by resizing, appending and
 * clearing them together.
 */
#include "foundation/config/select_fighter_config.h"

#include "foundation/utils.h"

namespace rift {

void SelectFighterConfig::SetCount(int num) {
  Utils::SetListCount(fighters, num, std::string());
  Utils::SetListCount(skillAssisters, num, std::string());
  Utils::SetListCount(charAssisters, num, std::string());
}

// The pointer leads to the member itself, so edits through it change this selection; adding or
// removing entries there alters only that one list.
std::vector<std::string>* SelectFighterConfig::GetListByType(std::string_view type) {
  if (type == "Fighter") return &fighters;
  if (type == "AssSkill") return &skillAssisters;
  if (type == "AssChar") return &charAssisters;
  return nullptr;
}

void SelectFighterConfig::AddData(std::string fighter, std::string assSkill, std::string assChar) {
  fighters.push_back(std::move(fighter));
  skillAssisters.push_back(std::move(assSkill));
  charAssisters.push_back(std::move(assChar));
}

void SelectFighterConfig::ClearData() {
  fighters.clear();
  skillAssisters.clear();
  charAssisters.clear();
}

}  // namespace rift
