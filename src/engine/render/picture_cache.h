// Decoded pictures kept between runs, so a picture file is inflated once and not at every start: its size, its
// painted part and its premultiplied pixels, in the user's cache folder, keyed by the file's real path and checked
// against its size and change time. A run reads only the small head of an entry while it loads, and the pixels
// when the picture is first drawn.
//
// The folder is kept bounded: entries whose picture file is gone or changed are dropped, and then the ones used
// least recently until the rest fit in a total size. A read refreshes its entry's time at most once a day, and the
// tidying runs at most once a day, on a thread of its own, so that no start waits for it.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <functional>
#include <string>
#include <vector>

namespace rift {

// What a picture is, apart from its pixels.
struct PictureInfo {
  int width = 0;
  int height = 0;
  glm::vec4 visible{0, 0, 1, 1};  // as Sprite::visible
  bool opaque = false;
  glm::vec4 core{0, 0, 0, 0};  // as Sprite::core
};

class PictureCache {
 public:
  PictureCache() = delete;

  // The folder the entries live in: $XDG_CACHE_HOME/rift-fighters/pictures, or ~/.cache/...; "" when there is none.
  static const std::string& Folder();
  // Points the cache elsewhere ("" turns it off); for tests.
  static void SetFolder(std::string folder);

  // The head of the entry of `file`, when there is one for the file as it is now.
  static bool ReadInfo(const std::string& file, PictureInfo& info);
  // The pixels of the entry, premultiplied and top row first; false when the entry is missing or stale.
  static bool ReadPixels(const std::string& file, std::vector<uint8_t>& rgba);
  // The same pixels a band of up to `bandRows` rows at a time, from the top, each handed to `band(top, rows,
  // data)`: a large picture is read with no more than a band of it in memory.
  static bool ReadBands(const std::string& file, int bandRows,
                        const std::function<void(int top, int rows, uint8_t* data)>& band);
  // Keeps a decoded picture; false when it could not be written (the run goes on without).
  static bool Write(const std::string& file, const PictureInfo& info, const std::vector<uint8_t>& rgba);

  // What the game keeps at most: a few times what its own pictures take.
  static constexpr uint64_t kMaxBytes = uint64_t{1} << 30;
  struct Tidied {
    int dropped = 0;
    uint64_t keptBytes = 0;
  };
  // Drops the entries whose picture file is gone or is no longer what was decoded, writes left half done, and the
  // least recently used entries beyond `maxBytes`.
  static Tidied Tidy(uint64_t maxBytes = kMaxBytes);
  // Tidies on a thread of its own when the folder has not been tidied for a day; the thread is stopped and
  // waited for at exit.
  static void TidyNowAndThen();
};

}  // namespace rift
