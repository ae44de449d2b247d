/*
 * Draws weighted prizes and grants them. Recruit picks through Draw, hands the prize to GetPrize
 * and then advances both counters, while Draw itself empties the bar or restarts the pity count
 * when one of them pays. A fighter prize unlocks a record in the configuration's role group; a
 * progress prize fills the pool's own bar.
 */
#include "progression/records/recruit_pool_data_group.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/global_data.h"
#include "progression/records/role_save_data_group.h"

namespace rift {
namespace {

RoleSaveDataGroup* Roles() {
  GlobalData* hub = GlobalData::I();
  return hub && hub->config ? hub->config->roleSaveDataGroup.get() : nullptr;
}

// Whether granting the prize would give the player something.
bool CanGrant(const RecruitVO& prize) {
  if (!prize.IsFighter()) return true;
  RoleSaveDataGroup* roles = Roles();
  return roles && roles->GetData("Fighter", prize.id);
}

std::shared_ptr<const RecruitVO> Prize(const char* id, int count, int quality, int weight, const char* type) {
  return std::make_shared<const RecruitVO>(RecruitVO{id, type, count, quality, weight});
}

}  // namespace

Random& RecruitPoolData::Generator() {
  static Random generator;
  return generator;
}

std::shared_ptr<const RecruitVO> RecruitPoolData::Recruit() {
  auto prize = Draw(recruits);
  if (prize) GetPrize(*prize);
  // Counted after the draw, even an empty one. The pity count starts at 1, so the tenth draw sees
  // 10 and pays; Draw sets it to 0 and this step makes it 1 again.
  ++recruitTime;
  ++protectionProgressTime;
  return prize;
}

std::shared_ptr<const RecruitVO> RecruitPoolData::Draw(const std::vector<std::shared_ptr<const RecruitVO>>& list) {
  if (list.empty()) {
    Log::Warning("奖池为空！");
    return nullptr;
  }
  // Comes before the pity and leaves its count alone: when both are due, the fighter is paid now
  // and the pity prize on the next draw.
  if (progress >= mustProgress && progressPrize && CanGrant(*progressPrize)) {
    progress = 0;
    return progressPrize;
  }
  if (protectionProgressTime > 9) {
    protectionProgressTime = 0;
    if (protectRecruit) return protectRecruit;
  }
  int total = 0;
  for (const auto& entry : list) total += entry ? entry->prizeValue : 0;
  if (total <= 0) return nullptr;
  int r = Generator().Range(0, total);
  // With weights 60, 20, 15, 5 and 5, a roll of 83 leaves 23, then 3, which is below 15 and picks
  // the third entry.
  for (const auto& entry : list) {
    if (!entry) continue;
    if (r < entry->prizeValue) return entry;
    r -= entry->prizeValue;
  }
  return list.back();
}

bool RecruitPoolData::GetPrize(const RecruitVO& prize) {
  if (prize.IsFighter()) {
    RoleSaveDataGroup* roles = Roles();
    return roles && roles->UnlockFighter(prize.id);
  }
  if (prize.IsProgress()) {
    AddProcess(prize.count);
    return true;
  }
  return false;
}

// Points above 100 are lost: 98 and 5 more give 100.
void RecruitPoolData::AddProcess(int num) { progress = std::min(progress + num, 100); }

void RecruitPoolDataGroup::Initial() {
  recruitPoolDatas.clear();
  // One pity prize, shared by both pools and closing both prize lists.
  auto pity = Prize("progress", 5, 3, 5, "null");
  const struct {
    const char* id;
    int quality;
  } pools[] = {{"Naruto_SenninModo", 2}, {"Vergil", 3}};
  for (const auto& p : pools) {
    RecruitPoolData pool{.id = p.id};
    pool.progressPrize = Prize(p.id, 1, p.quality, 1, "Fighter");
    pool.protectRecruit = pity;
    pool.recruits = {Prize("progress", 1, 0, 60, "null"), Prize("progress", 2, 0, 20, "null"),
                     Prize("progress", 3, 1, 15, "null"), Prize("Naruto_xx", 1, 1, 5, "Fighter"), pity};
    recruitPoolDatas.push_back(std::move(pool));
  }
}

// The pointer goes into the vector, so it must not be kept across a call of Initial.
RecruitPoolData* RecruitPoolDataGroup::GetPoolData(const std::string& id) {
  for (auto& pool : recruitPoolDatas)
    if (pool.id == id) return &pool;
  return nullptr;
}

}  // namespace rift
