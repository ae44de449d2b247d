/*
 * Finds collection texts by exact id; the first match wins, and a miss logs a warning and gives
 * null. Results point into the group's own vectors, so they must not be kept once those change.
 */
#include "foundation/roles/role_text_data.h"

#include "engine/core/log.h"

namespace rift {

namespace {
template <typename T>
const T* FindText(const std::vector<T>& list, const std::string& id) {
  for (auto& t : list)
    if (t.id == id) return &t;
  Log::Warning("未找到id为{}的文本数据。", id);
  return nullptr;
}
}  // namespace

// `skillType` is the slot, not SkillTextData::type: slot 3 holds a text whose type defaults to 1.
const SkillTextData* FighterTextData::GetTypeData(int skillType) const {
  switch (skillType) {
    case 1:
      return &skill1;
    case 2:
      return &skill2;
    case 3:
      return &skill3;
    case 4:
      return &skill4;
    default:
      return nullptr;
  }
}

const FighterTextData* FighterTextDataGroup::GetData(const std::string& id) const { return FindText(datas, id); }
const AssisterTextData* AssisterTextDataGroup::GetSkillData(const std::string& id) const {
  return FindText(skillDatas, id);
}
const AssisterTextData* AssisterTextDataGroup::GetCharData(const std::string& id) const {
  return FindText(charDatas, id);
}

}  // namespace rift
