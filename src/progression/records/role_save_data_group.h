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

  // Both add a locked record for every displayable catalogue role that has none yet; records are never dropped,
  // so a role that left the catalogue keeps its record.
  void Save() { UpdateData(); }
  void Load() { UpdateData(); }
  void UpdateData();
  // Adds the missing locked records of one roster kind.
  void UpdateList(const std::string& type);
  void Clear();
  // The record of a roster kind ("Fighter", "AssSkill", "AssChar") and id, or null.
  RoleSaveData* GetData(const std::string& type, const std::string& id);
  // The records of a roster kind; any other kind gives the fighters'.
  std::vector<RoleSaveData>& GetList(const std::string& type);
  // Unlocks a fighter and shows the new-role panel, also when it was unlocked already. Without a record (a
  // fighter the game does not have) only a line is logged and false returned.
  bool UnlockFighter(const std::string& id);

  static void Describe(RecordSchema<RoleSaveDataGroup>& r) {
    r.Field("fighterSaveDatas", &RoleSaveDataGroup::fighterSaveDatas)
        .Field("assSkillSaveDatas", &RoleSaveDataGroup::assSkillSaveDatas)
        .Field("assCharSaveDatas", &RoleSaveDataGroup::assCharSaveDatas);
  }
};

}  // namespace rift
