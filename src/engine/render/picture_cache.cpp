#include "engine/render/picture_cache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

namespace rift {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'R', 'F', 'P', 'C'};
constexpr uint32_t kVersion = 1;

// The fixed head of an entry; the source's path follows it, then the pixels.
struct Head {
  char magic[4];
  uint32_t version;
  uint64_t sourceSize;
  int64_t sourceTime;
  uint32_t pathLength;
  int32_t width;
  int32_t height;
  float visible[4];
  uint32_t opaque;
  float core[4];
};

struct Source {
  std::string path;  // absolute
  uint64_t size = 0;
  int64_t time = 0;
};

// A picture reached through links (a test's folder of links to the built content, say) is the file they lead to,
// so every way to it shares one entry instead of leaving one behind for each folder that is gone.
bool Identify(const std::string& file, Source& source) {
  std::error_code ec;
  source.path = fs::canonical(file, ec).string();
  if (ec) return false;
  source.size = fs::file_size(file, ec);
  if (ec) return false;
  auto time = fs::last_write_time(file, ec);
  if (ec) return false;
  source.time = static_cast<int64_t>(time.time_since_epoch().count());
  return true;
}

std::string DefaultFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/rift-fighters/pictures";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.cache/rift-fighters/pictures";
  return "";
}

std::mutex folderMutex;
std::string& FolderSetting() {
  static std::string folder = DefaultFolder();
  return folder;
}

std::string EntryOf(const std::string& folder, const Source& source) {
  return fmt::format("{}/{:016x}.pic", folder, std::hash<std::string>{}(source.path));
}

// Opens the entry of `file` and reads its head, when it belongs to the file as it is now.
bool OpenEntry(const std::string& file, std::ifstream& in, Head& head) {
  const std::string folder = PictureCache::Folder();
  Source source;
  if (folder.empty() || !Identify(file, source)) return false;
  in.open(EntryOf(folder, source), std::ios::binary);
  if (!in || !in.read(reinterpret_cast<char*>(&head), sizeof head)) return false;
  if (std::memcmp(head.magic, kMagic, sizeof kMagic) != 0 || head.version != kVersion ||
      head.sourceSize != source.size || head.sourceTime != source.time || head.pathLength != source.path.size() ||
      head.width <= 0 || head.height <= 0)
    return false;
  std::string path(head.pathLength, '\0');
  return in.read(path.data(), static_cast<std::streamsize>(path.size())) && path == source.path;
}

}  // namespace

const std::string& PictureCache::Folder() {
  std::lock_guard lock(folderMutex);
  return FolderSetting();
}

void PictureCache::SetFolder(std::string folder) {
  std::lock_guard lock(folderMutex);
  FolderSetting() = std::move(folder);
}

bool PictureCache::ReadInfo(const std::string& file, PictureInfo& info) {
  std::ifstream in;
  Head head{};
  if (!OpenEntry(file, in, head)) return false;
  info.width = head.width;
  info.height = head.height;
  info.visible = {head.visible[0], head.visible[1], head.visible[2], head.visible[3]};
  info.opaque = head.opaque != 0;
  info.core = {head.core[0], head.core[1], head.core[2], head.core[3]};
  return true;
}

bool PictureCache::ReadPixels(const std::string& file, std::vector<uint8_t>& rgba) {
  std::ifstream in;
  Head head{};
  if (!OpenEntry(file, in, head)) return false;
  rgba.resize(static_cast<size_t>(head.width) * static_cast<size_t>(head.height) * 4);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(rgba.data()), static_cast<std::streamsize>(rgba.size())));
}

bool PictureCache::Write(const std::string& file, const PictureInfo& info, const std::vector<uint8_t>& rgba) {
  const std::string folder = Folder();
  Source source;
  if (folder.empty() || !Identify(file, source) || info.width <= 0 || info.height <= 0 ||
      rgba.size() != static_cast<size_t>(info.width) * static_cast<size_t>(info.height) * 4)
    return false;
  std::error_code ec;
  fs::create_directories(folder, ec);
  Head head{};
  std::memcpy(head.magic, kMagic, sizeof kMagic);
  head.version = kVersion;
  head.sourceSize = source.size;
  head.sourceTime = source.time;
  head.pathLength = static_cast<uint32_t>(source.path.size());
  head.width = info.width;
  head.height = info.height;
  for (int i = 0; i < 4; ++i) head.visible[i] = info.visible[i], head.core[i] = info.core[i];
  head.opaque = info.opaque ? 1 : 0;
  // Written aside and renamed over the entry, so a run (or a worker) reading it meanwhile sees all of it or none.
  const std::string entry = EntryOf(folder, source);
  const std::string aside =
      fmt::format("{}.{}.{:x}", entry, getpid(), std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&head), sizeof head);
    out.write(source.path.data(), static_cast<std::streamsize>(source.path.size()));
    out.write(reinterpret_cast<const char*>(rgba.data()), static_cast<std::streamsize>(rgba.size()));
    if (!out.flush()) {
      out.close();
      fs::remove(aside, ec);
      return false;
    }
  }
  fs::rename(aside, entry, ec);
  if (!ec) return true;
  fs::remove(aside, ec);
  return false;
}

}  // namespace rift
