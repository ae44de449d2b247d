/*
 * Builds the ability catalogue from tables of class names and draws random picks from it. `Build`
 * makes each named class through `AblityKinds`, stores it under a running id, and files it by
 * quality into one of six lists. The tier pickers all end in `GetRandomAblityByList`, which asks
 * each drawn ability whether it may be chosen now. The kinds must therefore be registered before
 * `Build` runs, and what a list can offer changes with the state of the adventure run.
 */
#include "progression/abilities/ablity_database.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_fields.h"
#include "engine/render/texture.h"

namespace rift {

RIFT_REGISTER(AblityDatabase, Component);

void AblityDatabase::Register(Type<AblityDatabase>& type) {
  type.Field("qualityColors", &AblityDatabase::qualityColors).Field("emblems", &AblityDatabase::emblems);
}

AblityDatabase* AblityDatabase::I() { return Runtime::Get().FindObjectOfType<AblityDatabase>(); }

namespace {

// The catalogue in registration order: each block starts at its own id.
const char* const kLowAdv[] = {"Ablity_白银门票", "Ablity_D个痛快",  "Ablity_冷静是我的墓志铭", "Ablity_好战",
                               "Ablity_强攻",     "Ablity_征募",     "Ablity_斩敌财宝",         "Ablity_武器大师",
                               "Ablity_爆气续杯", "Ablity_玻璃大炮", "Ablity_附魔保护1",        "Ablity_附魔锋利1",
                               "Ablity_险象环生", "Ablity_急转直下"};
// These get ids from 100 in table order. Inserting a name in the middle shifts the id of each
// later entry in the block, so new names belong at the end.
const char* const kMediumAdv[] = {"Ablity_黄金门票",  "Ablity_天降碎银",  "Ablity_冷静是我的墓志铭1",
                                  "Ablity_假装害怕",  "Ablity_先发制人",  "Ablity_吸血生机",
                                  "Ablity_巨大化",    "Ablity_幸运顾客",  "Ablity_强攻1",
                                  "Ablity_忍者之印",  "Ablity_斩敌财宝1", "Ablity_暴走团",
                                  "Ablity_武器大师1", "Ablity_点石成金",  "Ablity_玻璃大炮1",
                                  "Ablity_真白面具",  "Ablity_碎银杠杆",  "Ablity_神迹",
                                  "Ablity_附魔保护2", "Ablity_附魔锋利2", "Ablity_购物卡",
                                  "Ablity_勤能补拙",  "Ablity_爆气永续",  "Ablity_无效化",
                                  "Ablity_急转直下1"};
const char* const kHighAdv[] = {
    "Ablity_棱彩门票",  "Ablity_冷静是我的墓志铭2", "Ablity_一主一辅",     "Ablity_幸运顾客1", "Ablity_强攻2",
    "Ablity_斩敌财宝2", "Ablity_明智消费",          "Ablity_武器大师2",    "Ablity_逐阶焕新",  "Ablity_附魔保护3",
    "Ablity_附魔锋利3", "Ablity_购物卡1",           "Ablity_蛋糕是个谎言", "Ablity_顿悟",      "Ablity_急转直下2"};
// Family names without a tier digit. `Build` walks them three times with the suffixes "", "1" and
// "2", so "Ablity_Defense" has id 301, "Ablity_Defense1" 401 and "Ablity_Defense2" 501.
const char* const kTrialFamilies[] = {"Ablity_Power",     "Ablity_Defense", "Ablity_IncreaseHp",
                                      "Ablity_RecoverQi", "Ablity_Speed",   "Ablity_Assist"};

}  // namespace

AblityDatabase::AblityDatabase() : nullAblity(AblityKinds::Make<Ablity_已获得全部>()) {}

void AblityDatabase::Build() {
  // Emptying the map and the lists first lets a second `Build` start over without doubling
  // entries. Picks handed out earlier stay alive through their shared pointers but are no longer
  // the catalogue's objects.
  ablitys.clear();
  for (auto* list : {&lowAdvAblities, &mediumAdvAblities, &highAdvAblities, &lowTrialAblities, &mediumTrialAblities,
                     &highTrialAblities})
    list->clear();
  // Registers one table from a given start id. The blocks lie 100 ids apart, so a table of more
  // than 100 names would overwrite the first ids of the next block.
  auto block = [&](int start, auto& names, bool trial, const char* suffix) {
    _currentIndex = start;
    for (const char* name : names) {
      const std::string kind = std::string(name) + suffix;
      std::shared_ptr<Ablity> made = AblityKinds::Make(kind);
      if (!made) {
        Log::Warning("未注册的能力类: {}", kind);
        // The id of a missing class is still used up, so the names after it keep theirs.
        ++_currentIndex;
        continue;
      }
      if (trial)
        AddTrialAblity(made);
      else
        AddAdvAblity(made);
    }
  };
  block(0, kLowAdv, false, "");
  block(mediumAdvAblityIndex, kMediumAdv, false, "");
  block(highAdvAblityIndex, kHighAdv, false, "");
  block(lowTrialAblityIndex, kTrialFamilies, true, "");
  block(mediumTrialAblityIndex, kTrialFamilies, true, "1");
  block(highTrialAblityIndex, kTrialFamilies, true, "2");
}

std::shared_ptr<Ablity> AblityDatabase::Add(std::shared_ptr<Ablity> ablity, bool trial) {
  if (!ablity) return nullptr;
  // The id comes from the running index alone, so `_currentIndex` must be set before a call from
  // outside `Build`.
  ablitys[_currentIndex++] = ablity;
  std::vector<std::shared_ptr<Ablity>>* lists[2][3] = {{&lowAdvAblities, &mediumAdvAblities, &highAdvAblities},
                                                       {&lowTrialAblities, &mediumTrialAblities, &highTrialAblities}};
  // The list follows the ability's own quality, not the table it was named in, so `UpdateData`
  // must have run by now. A quality outside 0 to 2 gets an id but joins no pick list.
  if (ablity->quality >= 0 && ablity->quality <= 2) lists[trial ? 1 : 0][ablity->quality]->push_back(ablity);
  return ablity;
}

std::shared_ptr<Ablity> AblityDatabase::AddAdvAblity(std::shared_ptr<Ablity> ablity) { return Add(ablity, false); }
std::shared_ptr<Ablity> AblityDatabase::AddTrialAblity(std::shared_ptr<Ablity> ablity) { return Add(ablity, true); }

Ablity* AblityDatabase::GetAblity(int id) const {
  auto it = ablitys.find(id);
  return it == ablitys.end() ? nullptr : it->second.get();
}

AblityDatabase::Pick AblityDatabase::GetRandomTrialAblity() {
  // The upper bound of `Range` is exclusive: the draw is 0, 1 or 2, and 1 falls to the default.
  switch (Runtime::Get().random.Range(0, 3)) {
    case 0:
      return GetRandomLowTrialAblity();
    case 2:
      return GetRandomHighTrialAblity();
    default:
      return GetRandomMediumTrialblity();
  }
}

AblityDatabase::Pick AblityDatabase::GetRandomAdvAblity(int tier) {
  switch (tier) {
    case 2:
      return GetRandomHighAdvAblity();
    case 1:
      return GetRandomMediumAdvblity();
    // Any tier other than 1 or 2 counts as low.
    default:
      return GetRandomLowAdvAblity();
  }
}

bool AblityDatabase::IsHasAllowSelectAblity(const std::vector<std::shared_ptr<Ablity>>& list) {
  for (auto& ablity : list)
    if (ablity && ablity->IsAllowSelect()) return true;
  return false;
}

AblityDatabase::Pick AblityDatabase::GetRandomAblityByList(const std::vector<std::shared_ptr<Ablity>>& list) {
  // This test also keeps the loop below finite and keeps an empty list away from the draw.
  if (!IsHasAllowSelectAblity(list)) return nullAblity;
  // Independent draws until one allows itself; one member at least does.
  for (;;) {
    // Refused draws are repeated, so the allowed members share the chance equally: with 4 allowed
    // out of 14, each comes up a quarter of the time.
    const Pick& drawn = list[static_cast<size_t>(Runtime::Get().random.Range(0, static_cast<int>(list.size())))];
    if (drawn && drawn->IsAllowSelect()) return drawn;
  }
}

std::shared_ptr<Sprite> AblityDatabase::GetEmblem(const Ablity& ablity) const {
  // For "Ablity_强攻2" the full name is tried first, then "Ablity_强攻" once the trailing digits are
  // stripped.
  std::string kind = ablity.ClassName();
  if (auto it = emblems.find(kind); it != emblems.end()) return it->second;
  while (!kind.empty() && kind.back() >= '0' && kind.back() <= '9') kind.pop_back();
  auto it = emblems.find(kind);
  return it == emblems.end() ? nullptr : it->second;
}

glm::vec4 AblityDatabase::QualityColor(int quality) const {
  if (quality < 0 || quality >= static_cast<int>(qualityColors.size())) return glm::vec4(1);
  return qualityColors[static_cast<size_t>(quality)];
}

}  // namespace rift
