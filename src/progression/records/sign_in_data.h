// The daily sign-in state inside the configuration document. Today's date comes from the network clock
// and is never saved, so a changed device clock cannot grant a reward.
#pragma once
#include <cstdint>
#include <string>

#include "foundation/save/json_record.h"

namespace rift {

struct SignInData {
  std::string todayDate;  // "yyyy-MM-dd", empty until the network time has answered
  std::string lastSignInDate;
  int32_t signInCount = 0;
  int32_t signInCountInWeek = 0;
  std::string lastGetRewardDate;

  bool IsCanGetReward() const { return !todayDate.empty() && todayDate != lastGetRewardDate; }

  static void Describe(RecordSchema<SignInData>& r) {
    r.Field("todayDate", &SignInData::todayDate, kInField)
        .Field("lastSignInDate", &SignInData::lastSignInDate)
        .Count("signInCount", &SignInData::signInCount)
        .Count("signInCountInWeek", &SignInData::signInCountInWeek)
        .Field("lastGetRewardDate", &SignInData::lastGetRewardDate);
  }
};

}  // namespace rift
