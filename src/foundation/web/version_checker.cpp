/*
 * Fetches the published version file, keeps it in serverVersionConfig and offers an update when
 * its version text differs from the local one. CheckGameVersion only starts the Check sequence;
 * the notice, the update button and the offer all draw on the stored file afterwards. Until a file
 * has been received and parsed, the notice is empty and the button does nothing.
 */
#include "foundation/web/version_checker.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/app/app_info.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "foundation/web/services_config.h"

namespace rift {

RIFT_REGISTER(VersionChecker, Component);

void VersionChecker::Register(Type<VersionChecker>& type) {
  type.Event("CheckGameVersion", &VersionChecker::CheckGameVersion)
      .Event("OnClickUpdate", &VersionChecker::OnClickUpdate);
}

// Matches the whole text exactly: a listed "1.2" does not cover "1.2.0".
bool VersionChecker::VersionConfig::IsBugVersion(const std::string& localVersion) const {
  return std::find(bugVersions.begin(), bugVersions.end(), localVersion) != bugVersions.end();
}

std::optional<VersionChecker::VersionConfig> VersionChecker::VersionConfig::Parse(const std::string& json,
                                                                                  std::string* error) {
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) {
    // A discarded document was not JSON at all; otherwise the text was valid JSON of another kind,
    // such as an array. The caller may pass no error string.
    if (error) *error = doc.is_discarded() ? "不是有效的JSON" : "不是JSON对象";
    return std::nullopt;
  }
  VersionConfig config;
  config.latestVersion = StringField(doc, "latestVersion");
  config.updateUrl = StringField(doc, "updateUrl");
  config.updateLog = StringField(doc, "updateLog");
  config.temporaryNotice = StringField(doc, "temporaryNotice");
  // Entries that are not strings are skipped and the others are kept.
  if (auto list = doc.find("bugVersions"); list != doc.end() && list->is_array())
    for (auto& v : *list)
      if (v.is_string()) config.bugVersions.push_back(v.get<std::string>());
  return config;
}

std::string VersionChecker::VERSION_URL() { return ServicesConfig::Current().versionFile; }

void VersionChecker::CheckGameVersion() { StartSequence(Check()); }

std::string VersionChecker::GetTemporaryNotice() const {
  return serverVersionConfig ? serverVersionConfig->temporaryNotice : std::string();
}

void VersionChecker::OnClickUpdate() {
  if (serverVersionConfig) AppInfo::OpenURL(serverVersionConfig->updateUrl);
}

// Builds rich text for the box. The red warning is added only when the local version is on the bug
// list, and stands after the closing size tag because it sets a size of its own.
std::string VersionChecker::UpdateBoxText(const VersionConfig& config, const std::string& localVersion) {
  std::string text = "当前有新版本可更新！\n<size=35>最新版本:<color=yellow>" + config.latestVersion + "</color>\n\n" +
                     config.updateLog + "</size>";
  if (config.IsBugVersion(localVersion))
    text += "\n<size=30><color=red>目前你所处于的版本被检测拥有会影响实际游玩的bug版本，建议立刻更新！</color></size>";
  return text;
}

Sequence VersionChecker::Check() {
  Log::Info("开始检查游戏版本...");
  std::string local(AppInfo::version());
  Log::Info("本地游戏版本：{}", local);
  // Taken once before the wait, so one check uses a single address throughout.
  std::string url = VERSION_URL();
  if (url.empty()) co_return;  // no version file in this build

  auto request = HttpClient::Current().Get(url, {.timeoutSeconds = kServiceTimeoutSeconds});
  co_await request->Wait();
  if (!request->succeeded()) {
    Log::Warning("版本检查失败：{}", request->error());
    co_return;
  }
  std::string error;
  auto config = VersionConfig::Parse(request->text(), &error);
  if (!config) {
    Log::Warning("版本检查失败：版本文件无法解析（{}）", error);
    co_return;
  }
  // Stored only after a successful parse, so a failed check leaves an earlier file in place. It
  // must be set before the offer opens, since OnClickUpdate reads the address from here.
  serverVersionConfig = std::move(config);
  Log::Info("服务器最新版本：{}", serverVersionConfig->latestVersion);
  if (serverVersionConfig->IsNewVersion(local)) {
    Log::Info("当前版本可更新！");
    // The hook may be unset; the check then ends with the log line above.
    if (openUpdateBox) openUpdateBox(*this, UpdateBoxText(*serverVersionConfig, local));
  } else {
    Log::Info("当前已是最新版本。");
  }
}

}  // namespace rift
