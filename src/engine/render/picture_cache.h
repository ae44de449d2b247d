// Decoded pictures kept between runs, so a picture file is inflated once and not at every start: its size, its
// painted part and its premultiplied pixels, in the user's cache folder, keyed by the file's real path and checked
// against its size and change time. A run reads only the small head of an entry while it loads, and the pixels
// when the picture is first drawn.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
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
  // Keeps a decoded picture; false when it could not be written (the run goes on without).
  static bool Write(const std::string& file, const PictureInfo& info, const std::vector<uint8_t>& rgba);
};

}  // namespace rift
