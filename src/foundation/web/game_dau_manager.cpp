/*
 * Sends the device's id and platform to the daily-active service and keeps the player counts it
 * answers with. Awake settles which copy lives on and fills the two fields of the report; Start
 * then launches the POST and the GET as separate sequences, neither waiting for the other's
 * outcome. An empty service address skips both. The counts stay zero until a reply with code 0 has
 * been read.
 */
#include "foundation/web/game_dau_manager.h"

#include <nlohmann/json.hpp>

#include "engine/app/app_info.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http.h"
#include "foundation/web/services_config.h"

namespace rift {

RIFT_REGISTER(GameDauManager, Component);

namespace {
// A missing key or a value of another type gives the fallback instead of an exception: with
// fallback 0, the number 12 reads as 12, but 12.5 or a quoted "12" reads as 0.
template <typename T>
T Read(const nlohmann::json& doc, const char* key, T fallback) {
  auto it = doc.find(key);
  if (it == doc.end()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->get<std::string>() : fallback;
  } else {
    return it->is_number_integer() ? it->get<T>() : fallback;
  }
}
}  // namespace

void GameDauManager::Register(Type<GameDauManager>&) {}

std::optional<GameDauManager::DauResponse> GameDauManager::DauResponse::Parse(const std::string& json) {
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  DauResponse r;
  // Falls back to the struct's own -1, so an object without a code does not pass for success in
  // GetCounts.
  r.code = Read<int32_t>(doc, "code", r.code);
  r.msg = Read<std::string>(doc, "msg", "");
  if (auto data = doc.find("data"); data != doc.end() && data->is_object()) {
    r.data.stat_date = Read<std::string>(*data, "stat_date", "");
    r.data.total_dau = Read<int32_t>(*data, "total_dau", 0);
    r.data.pc_dau = Read<int32_t>(*data, "pc_dau", 0);
    r.data.mobile_dau = Read<int32_t>(*data, "mobile_dau", 0);
  }
  return r;
}

std::string GameDauManager::DAU_REPORT_URL() { return ServicesConfig::Current().dailyActive; }

std::string GameDauManager::ReportBody() const {
  // The ordered type writes player_id before platform; the plain json type would sort the keys.
  return nlohmann::ordered_json{{"player_id", playerId}, {"platform", currentPlatform}}.dump();
}

void GameDauManager::Awake() {
  if (Instance && Instance.get() != this) {
    // Start tests this flag, so a copy marked for removal sends nothing even if its Start still
    // runs.
    isDuplicate_ = true;
    Runtime::Get().Destroy(gameObject());
    return;
  }
  Instance = this;
  Runtime::Get().DontDestroyOnLoad(gameObject());
  playerId = AppInfo::deviceUniqueIdentifier();
  currentPlatform = AppInfo::platformName();
  Log::Info("玩家ID：{}，当前平台：{}", playerId, currentPlatform);
}

void GameDauManager::Start() {
  if (isDuplicate_ || DAU_REPORT_URL().empty()) return;
  StartSequence(Report());
  StartSequence(GetCounts());
}

Sequence GameDauManager::Report() {
  Log::Info("开始上报日活数据...");
  auto request = HttpClient::Current().Post(
      DAU_REPORT_URL(), ReportBody(),
      {.timeoutSeconds = kServiceTimeoutSeconds, .headers = {{"Content-Type", "application/json"}}});
  co_await request->Wait();
  if (request->succeeded())
    Log::Info("云端：日活上报成功！");
  else
    Log::Error("云端：日活上报失败 - {}", request->error());
}

Sequence GameDauManager::GetCounts() {
  Log::Info("开始获取当日日活数据...");
  auto request = HttpClient::Current().Get(GET_DAU_URL(), {.timeoutSeconds = kServiceTimeoutSeconds});
  co_await request->Wait();
  if (!request->succeeded()) {
    Log::Error("云端：获取日活失败 - {}", request->error());
    co_return;
  }
  auto reply = DauResponse::Parse(request->text());
  if (!reply) {
    Log::Error("云端：获取日活失败 - 回复无法解析");
    co_return;
  }
  // Any other code leaves the counts as they were.
  if (reply->code != 0) co_return;
  todayTotalDau_ = reply->data.total_dau;
  todayPcDau_ = reply->data.pc_dau;
  todayMobileDau_ = reply->data.mobile_dau;
  Log::Info("当日日活：总{}人，电脑{}人，手机{}人", todayTotalDau_, todayPcDau_, todayMobileDau_);
}

}  // namespace rift
