// Which roles of the catalogue the player has unlocked, by kind.
#pragma once
#include <string>
#include <vector>

#include "foundation/save/json_record.h"

namespace rift {

struct RoleSaveData {
  std::string id;
  bool isLocked = true;

  static void Describe(RecordSchema<RoleSaveData>& r) {
    r.Field("id", &RoleSaveData::id).Field("isLocked", &RoleSaveData::isLocked);
  }
};

struct RoleSaveDataGroup {
  std::vector<RoleSaveData> fighterSaveDatas;
  std::vector<RoleSaveData> assSkillSaveDatas;
  std::vector<RoleSaveData> assCharSaveDatas;

  // Both add a locked record for every displayable catalogue role that has none yet.
  void Save() { AddMissingRoles(); }
  void Load() { AddMissingRoles(); }
  // The record of a roster kind ("Fighter", "AssSkill", "AssChar") and id, or null.
  RoleSaveData* GetData(const std::string& type, const std::string& id);
  std::vector<RoleSaveData>* GetList(const std::string& type);

  static void Describe(RecordSchema<RoleSaveDataGroup>& r) {
    r.Field("fighterSaveDatas", &RoleSaveDataGroup::fighterSaveDatas)
        .Field("assSkillSaveDatas", &RoleSaveDataGroup::assSkillSaveDatas)
        .Field("assCharSaveDatas", &RoleSaveDataGroup::assCharSaveDatas);
  }

 private:
  void AddMissingRoles();
};

}  // namespace rift
