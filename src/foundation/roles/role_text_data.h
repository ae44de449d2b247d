// The texts of the collection menus: skill names and descriptions and the story of each fighter, and the
// description of each assist. Read from the content's text tables with the configuration.
#pragma once
#include <string>
#include <vector>

#include "foundation/save/json_record.h"

namespace rift {

struct SkillTextData {
  std::string Name;
  int32_t type = 0;  // 0 normal skill, 1 super move, 2 ultimate
  std::string description;
  std::string postscript;

  static void Describe(RecordSchema<SkillTextData>& r) {
    r.Field("Name", &SkillTextData::Name)
        .Field("type", &SkillTextData::type)
        .Field("description", &SkillTextData::description)
        .Field("postscript", &SkillTextData::postscript);
  }
};

struct FighterTextData {
  std::string id;
  SkillTextData skill1, skill2, skill3{.type = 1}, skill4{.type = 2};
  std::string story;

  // The text of skill slot 1 to 4; null for every other slot.
  const SkillTextData* GetTypeData(int skillType) const;

  static void Describe(RecordSchema<FighterTextData>& r) {
    r.Field("id", &FighterTextData::id)
        .Field("skill1", &FighterTextData::skill1)
        .Field("skill2", &FighterTextData::skill2)
        .Field("skill3", &FighterTextData::skill3)
        .Field("skill4", &FighterTextData::skill4)
        .Field("story", &FighterTextData::story);
  }
};

struct FighterTextDataGroup {
  std::vector<FighterTextData> datas;
  const FighterTextData* GetData(const std::string& id) const;
  static void Describe(RecordSchema<FighterTextDataGroup>& r) { r.Field("datas", &FighterTextDataGroup::datas); }
};

struct AssisterTextData {
  std::string id;
  std::string description;
  static void Describe(RecordSchema<AssisterTextData>& r) {
    r.Field("id", &AssisterTextData::id).Field("description", &AssisterTextData::description);
  }
};

struct AssisterTextDataGroup {
  std::vector<AssisterTextData> skillDatas;
  std::vector<AssisterTextData> charDatas;
  const AssisterTextData* GetSkillData(const std::string& id) const;
  const AssisterTextData* GetCharData(const std::string& id) const;
  static void Describe(RecordSchema<AssisterTextDataGroup>& r) {
    r.Field("skillDatas", &AssisterTextDataGroup::skillDatas).Field("charDatas", &AssisterTextDataGroup::charDatas);
  }
};

}  // namespace rift
