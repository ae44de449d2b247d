// The recruit pools: weighted prizes, a bond bar that pays the pool's featured fighter once it is full, and a
// pity counter that pays a fixed prize on every tenth draw. Only the player's counters are saved; the prizes are
// part of the game and always come from `Initial`.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/save/json_record.h"

namespace rift {

class Random;

// One prize of a pool: a fighter (`type` "Fighter", `id` the role id) or bond points (`id` "progress").
struct RecruitVO {
  std::string id;
  std::string type;
  int count = 0;
  int quality = 0;     // 0 common, 1 fine, 2 epic, 3 legendary
  int prizeValue = 0;  // draw weight

  bool IsFighter() const { return type == "Fighter"; }
  bool IsProgress() const { return id == "progress"; }
};

struct RecruitPoolData {
  std::string id;
  int progress = 0;
  int mustProgress = 100;
  int recruitTime = 0;
  int protectionProgressTime = 1;
  std::shared_ptr<const RecruitVO> progressPrize;
  std::vector<std::shared_ptr<const RecruitVO>> recruits;
  std::shared_ptr<const RecruitVO> protectRecruit;

  // One draw: picks a prize, grants it and counts the draw. Null when the pool has nothing to draw.
  std::shared_ptr<const RecruitVO> Recruit();
  // The prize of the next draw, without granting it: the featured fighter once the bar is full, the pity prize
  // when it is due, else a weighted pick. A featured fighter the game does not have yet is not paid out; the bar
  // stays full for the day it comes.
  std::shared_ptr<const RecruitVO> Draw(const std::vector<std::shared_ptr<const RecruitVO>>& list);
  // Grants a prize; false when it granted nothing (a fighter the game does not have).
  bool GetPrize(const RecruitVO& prize);
  void AddProcess(int num);

  // The generator every pool draws from, made once with its default seed.
  static Random& Generator();

  static void Describe(RecordSchema<RecruitPoolData>& r) {
    r.Field("id", &RecruitPoolData::id)
        .Count("progress", &RecruitPoolData::progress)
        .Field("mustProgress", &RecruitPoolData::mustProgress, kInField)
        .Count("recruitTime", &RecruitPoolData::recruitTime)
        .Count("protectionProgressTime", &RecruitPoolData::protectionProgressTime);
  }
};

struct RecruitPoolDataGroup {
  std::vector<RecruitPoolData> recruitPoolDatas;

  // Replaces the list by the built-in pools with their counters at the start values.
  void Initial();
  RecruitPoolData* GetPoolData(const std::string& id);

  static void Describe(RecordSchema<RecruitPoolDataGroup>& r) {
    r.Field("recruitPoolDatas", &RecruitPoolDataGroup::recruitPoolDatas);
  }
};

}  // namespace rift
