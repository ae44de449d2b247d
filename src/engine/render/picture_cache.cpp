#include "engine/render/picture_cache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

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

// An entry whose time is older than this is given the time of its use, so that the least recently used go first.
constexpr auto kRefreshAfter = std::chrono::hours(24);
// The folder is tidied when its stamp is older than this.
constexpr auto kTidyEvery = std::chrono::hours(24);
// A write aside older than this was left by a run that ended during it.
constexpr auto kAbandonedAfter = std::chrono::hours(1);
constexpr char kStamp[] = "tidied";

// Reads an entry's head and the path of its picture; false when it is not a whole entry of this version.
bool ReadHead(std::ifstream& in, Head& head, std::string& path) {
  if (!in || !in.read(reinterpret_cast<char*>(&head), sizeof head)) return false;
  if (std::memcmp(head.magic, kMagic, sizeof kMagic) != 0 || head.version != kVersion || head.width <= 0 ||
      head.height <= 0 || head.pathLength > 4096)
    return false;
  path.assign(head.pathLength, '\0');
  return static_cast<bool>(in.read(path.data(), static_cast<std::streamsize>(path.size())));
}

void Refresh(const std::string& entry) {
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  if (auto time = fs::last_write_time(entry, ec); !ec && now - time > kRefreshAfter)
    fs::last_write_time(entry, now, ec);
}

// Opens the entry of `file` and reads its head, when it belongs to the file as it is now.
bool OpenEntry(const std::string& file, std::ifstream& in, Head& head, bool refresh) {
  const std::string folder = PictureCache::Folder();
  Source source;
  if (folder.empty() || !Identify(file, source)) return false;
  const std::string entry = EntryOf(folder, source);
  in.open(entry, std::ios::binary);
  std::string path;
  if (!ReadHead(in, head, path) || head.sourceSize != source.size || head.sourceTime != source.time ||
      path != source.path)
    return false;
  if (refresh) Refresh(entry);
  return true;
}

// Whether the entry at `entry` still stands for its picture file as it is now.
bool StillCurrent(const fs::path& entry) {
  std::ifstream in(entry, std::ios::binary);
  Head head{};
  std::string path;
  Source source;
  return ReadHead(in, head, path) && Identify(path, source) && source.path == path && head.sourceSize == source.size &&
         head.sourceTime == source.time;
}

// The one tidying thread of the process, stopped at exit.
struct Tidier {
  std::thread thread;
  std::atomic<bool> stop{false};
  ~Tidier() {
    stop = true;
    if (thread.joinable()) thread.join();
  }
};

Tidier& TheTidier() {
  static Tidier tidier;
  return tidier;
}

PictureCache::Tidied TidyFolder(const std::string& folder, uint64_t maxBytes, const std::atomic<bool>* stop) {
  PictureCache::Tidied out;
  struct Kept {
    fs::path path;
    uint64_t size;
    fs::file_time_type time;
  };
  std::vector<Kept> kept;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  auto drop = [&](const fs::path& path) {
    std::error_code removed;
    if (fs::remove(path, removed)) ++out.dropped;
  };
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (stop && stop->load()) return out;
    const fs::path& path = it->path();
    std::error_code statError;
    if (!it->is_regular_file(statError)) continue;
    const auto time = it->last_write_time(statError);
    const uint64_t size = it->file_size(statError);
    if (statError) continue;
    if (path.extension() == ".pic") {
      if (StillCurrent(path))
        kept.push_back({path, size, time});
      else
        drop(path);
    } else if (path.string().find(".pic.") != std::string::npos && now - time > kAbandonedAfter) {
      drop(path);
    }
  }
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.time > b.time; });
  for (const Kept& entry : kept) {
    if (out.keptBytes + entry.size <= maxBytes)
      out.keptBytes += entry.size;
    else
      drop(entry.path);
  }
  return out;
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
  if (!OpenEntry(file, in, head, true)) return false;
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
  if (!OpenEntry(file, in, head, false)) return false;
  rgba.resize(static_cast<size_t>(head.width) * static_cast<size_t>(head.height) * 4);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(rgba.data()), static_cast<std::streamsize>(rgba.size())));
}

bool PictureCache::ReadBands(const std::string& file, int bandRows,
                             const std::function<void(int top, int rows, uint8_t* data)>& band) {
  std::ifstream in;
  Head head{};
  if (!OpenEntry(file, in, head, false)) return false;
  const size_t row = static_cast<size_t>(head.width) * 4;
  bandRows = std::max(1, std::min(bandRows, static_cast<int>(head.height)));
  std::vector<uint8_t> rows(row * static_cast<size_t>(bandRows));
  for (int top = 0; top < static_cast<int>(head.height); top += bandRows) {
    const int n = std::min(bandRows, static_cast<int>(head.height) - top);
    if (!in.read(reinterpret_cast<char*>(rows.data()), static_cast<std::streamsize>(row * n))) return false;
    band(top, n, rows.data());
  }
  return true;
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

PictureCache::Tidied PictureCache::Tidy(uint64_t maxBytes) {
  const std::string folder = Folder();
  if (folder.empty()) return {};
  return TidyFolder(folder, maxBytes, nullptr);
}

void PictureCache::TidyNowAndThen() {
  const std::string folder = Folder();
  Tidier& tidier = TheTidier();
  if (folder.empty() || tidier.thread.joinable()) return;
  std::error_code ec;
  const fs::path stamp = fs::path(folder) / kStamp;
  const auto now = fs::file_time_type::clock::now();
  if (auto time = fs::last_write_time(stamp, ec); !ec && now - time < kTidyEvery) return;
  if (!fs::is_directory(folder, ec)) return;
  // The stamp first: another run starting meanwhile leaves the folder to this one.
  std::ofstream(stamp, std::ios::trunc).flush();
  tidier.thread = std::thread([folder, &tidier] { TidyFolder(folder, kMaxBytes, &tidier.stop); });
}

}  // namespace rift
