#include "progression/records/role_save_data_group.h"

#include "foundation/roles/fighter_package.h"

namespace rift {

std::vector<RoleSaveData>* RoleSaveDataGroup::GetList(const std::string& type) {
  if (type == "Fighter") return &fighterSaveDatas;
  if (type == "AssSkill") return &assSkillSaveDatas;
  if (type == "AssChar") return &assCharSaveDatas;
  return nullptr;
}

RoleSaveData* RoleSaveDataGroup::GetData(const std::string& type, const std::string& id) {
  auto* list = GetList(type);
  if (!list) return nullptr;
  for (auto& record : *list)
    if (record.id == id) return &record;
  return nullptr;
}

void RoleSaveDataGroup::AddMissingRoles() {
  FighterPackage* catalogue = FighterPackage::I();
  if (!catalogue) return;
  for (const char* kind : {"Fighter", "AssSkill", "AssChar"})
    for (const std::string& id : catalogue->GetDisplayListToString(kind, false, false))
      if (!GetData(kind, id)) GetList(kind)->push_back(RoleSaveData{id, true});
}

}  // namespace rift
