// Reports this device to the daily-active service once per run and reads today's player counts.
// One lives per run, across scenes; later copies remove themselves.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class GameDauManager : public Component {
 public:
  // The counts reply.
  struct DauData {
    std::string stat_date;
    int32_t total_dau = 0;
    int32_t pc_dau = 0;
    int32_t mobile_dau = 0;
  };
  struct DauResponse {
    int32_t code = -1;  // 0 for success
    std::string msg;
    DauData data;
    // None when the text is not a JSON object.
    static std::optional<DauResponse> Parse(const std::string& json);
  };

  static void Register(Type<GameDauManager>& type);

  static inline Ref<GameDauManager> Instance;
  // The report and the counts share one address, from the service list.
  static std::string DAU_REPORT_URL();
  static std::string GET_DAU_URL() { return DAU_REPORT_URL(); }

  std::string playerId;
  std::string currentPlatform;

  int32_t TodayTotalDau() const { return todayTotalDau_; }
  int32_t TodayPcDau() const { return todayPcDau_; }
  int32_t TodayMobileDau() const { return todayMobileDau_; }

  // The report's body.
  std::string ReportBody() const;

  void Awake() override;
  void Start() override;

 private:
  Sequence Report();
  Sequence GetCounts();

  bool isDuplicate_ = false;
  int32_t todayTotalDau_ = 0;
  int32_t todayPcDau_ = 0;
  int32_t todayMobileDau_ = 0;
};

}  // namespace rift
