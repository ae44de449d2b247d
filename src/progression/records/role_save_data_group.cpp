/*
 * Keeps a lock record per role in three lists and fills them up from the catalogue. GetList turns
 * a kind into its list, and both lookup and update go through it, so an id is searched only among
 * its own kind.
 */
#include "progression/records/role_save_data_group.h"

#include "engine/core/log.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/ui_utils_ctrler.h"

namespace rift {

std::vector<RoleSaveData>& RoleSaveDataGroup::GetList(const std::string& type) {
  if (type == "AssSkill") return assSkillSaveDatas;
  if (type == "AssChar") return assCharSaveDatas;
  return fighterSaveDatas;
}

RoleSaveData* RoleSaveDataGroup::GetData(const std::string& type, const std::string& id) {
  for (auto& record : GetList(type))
    if (record.id == id) return &record;
  return nullptr;
}

void RoleSaveDataGroup::UpdateList(const std::string& type) {
  FighterPackage* catalogue = FighterPackage::I();
  if (!catalogue) return;
  // Looking first keeps ids from being added twice and leaves the lock state of known roles as it
  // is, so the update can be repeated at every load and save.
  for (const std::string& id : catalogue->GetDisplayListToString(type, false, false))
    if (!GetData(type, id)) GetList(type).push_back(RoleSaveData{id, true});
}

void RoleSaveDataGroup::UpdateData() {
  for (const char* kind : {"Fighter", "AssSkill", "AssChar"}) UpdateList(kind);
}

void RoleSaveDataGroup::Clear() {
  fighterSaveDatas.clear();
  assSkillSaveDatas.clear();
  assCharSaveDatas.clear();
}

bool RoleSaveDataGroup::UnlockFighter(const std::string& id) {
  RoleSaveData* record = GetData("Fighter", id);
  if (!record) {
    Log::Info("没有id为{}的人物", id);
    return false;
  }
  record->isLocked = false;
  FighterPackage* catalogue = FighterPackage::I();
  FighterData* data = catalogue ? catalogue->GetFighterData(id) : nullptr;
  // The unlocking stands without an interface or a catalogue entry; only the panel is left out.
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I(); ui && data) ui->CreatGetNewRoleUI(data);
  return true;
}

}  // namespace rift
