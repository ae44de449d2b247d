/*
 * Keeps the data folder's path and the device identifier in one process-wide record, and vets web
 * links before SDL opens them. UseDataFolder fills that record, so both getters return empty
 * strings until it has succeeded. The identifier is a small text file inside the folder, checked
 * on each read and rewritten when it does not pass.
 */
#include "engine/app/app_info.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace rift {

namespace {
namespace fs = std::filesystem;

struct Info {
  std::string dataPath;
  std::string deviceId;
};
Info& State() {
  static Info info;
  return info;
}

constexpr const char* kDeviceIdFile = "device_id";

std::string MakeDeviceId() {
  std::random_device entropy;
  std::string id;
  // Each draw is a 32-bit value padded to 8 hex digits, so four give the 32 lowercase characters
  // that IsHexId demands.
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", entropy());
  return id;
}

bool IsHexId(const std::string& s) {
  return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}
}  // namespace

std::string AppInfo::platformName() { return SDL_GetPlatform(); }

const std::string& AppInfo::dataPath() { return State().dataPath; }

const std::string& AppInfo::deviceUniqueIdentifier() { return State().deviceId; }

bool AppInfo::UseDataFolder(const std::string& folder, std::string* error) {
  std::string path = folder;
  if (path.empty()) {
    char* pref = SDL_GetPrefPath(nullptr, "rift-fighters");
    if (!pref) {
      if (error) *error = fmt::format("找不到用户数据文件夹：{}", SDL_GetError());
      return false;
    }
    path = pref;
    SDL_free(pref);
  }
  // File names are appended directly to this path: "/tmp/rift" must become "/tmp/rift/" or the
  // identifier would land in "/tmp/riftdevice_id".
  if (!path.ends_with('/')) path += '/';
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec || !fs::is_directory(path)) {
    if (error) *error = fmt::format("无法创建数据文件夹 {}：{}", path, ec.message());
    return false;
  }
  Info& info = State();
  info.dataPath = path;

  // The identifier is made once and read at every later launch; a damaged file is replaced.
  std::string id;
  // A missing file leaves `id` empty, which fails the check below just as a damaged one does.
  if (std::ifstream in(path + kDeviceIdFile); in) std::getline(in, id);
  if (!IsHexId(id)) {
    id = MakeDeviceId();
    std::ofstream out(path + kDeviceIdFile, std::ios::trunc);
    out << id << '\n';
    // A failed save is only logged: the new identifier serves this run, and the next launch finds
    // no valid file and makes another.
    if (!out) Log::Warning("无法保存设备标识：{}", path + kDeviceIdFile);
  }
  info.deviceId = id;
  return true;
}

bool AppInfo::IsWebLink(std::string_view url) {
  auto startsWithNoCase = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  if (!startsWithNoCase("http://") && !startsWithNoCase("https://")) return false;
  // Spaces, quotes and control characters have no place in a link and could split an argument list.
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
  }
  return true;
}

bool AppInfo::OpenURL(std::string_view url) {
  if (!IsWebLink(url)) {
    Log::Warning("拒绝打开非网页链接：{}", url);
    return false;
  }
  std::string link(url);
  if (!openLinks) {
    Log::Info("不打开链接：{}", link);
    // Reports success, so callers behave as if the page had opened.
    return true;
  }
  if (SDL_OpenURL(link.c_str()) != 0) {
    Log::Warning("无法打开链接 {}：{}", link, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace rift
