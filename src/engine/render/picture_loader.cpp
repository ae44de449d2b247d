// Reads ".png" pictures for the resource cache, as textures and as whole-picture sprites. A load learns only what
// the picture is (its size and painted part, from the picture cache once the file has been decoded in some run);
// the pixels are read when the picture is first drawn, so pictures that a run never shows cost nothing. A sprite's
// pivot, scale and nine-slice border come from an optional "NAME.sprite.yaml" beside the picture.
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/picture_cache.h"
#include "engine/render/texture.h"

namespace rift {
namespace {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // premultiplied, top row first
  YAML::Node sidecar;
  glm::vec4 visible{0, 0, 1, 1};  // as Sprite::visible, for the whole picture
  bool opaque = false;
  glm::vec4 core{0, 0, 0, 0};  // as Sprite::core
};

// The opaque core of a picture that is not opaque to its edges (see Sprite::core), in pixels from the top left:
// the visible rectangle shrunk, one edge line at a time, by the line with the largest share of pixels that are not
// opaque, until every pixel inside is opaque; then by one more pixel a side, which the filtering mixes with what
// lies outside. Empty when that is under a quarter of the visible part or under kLeastCore pixels a side.
glm::ivec4 OpaqueCore(const DecodedPicture& picture, int left, int top, int right, int bottom) {
  constexpr int kLeastCore = 32;
  const int w = picture.width;
  auto alpha = [&](int x, int y) { return picture.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; };
  auto rowShare = [&](int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += alpha(x, y) != 255;
    return float(n) / float(x1 - x0 + 1);
  };
  auto columnShare = [&](int x, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) n += alpha(x, y) != 255;
    return float(n) / float(y1 - y0 + 1);
  };
  const int visibleArea = (right - left + 1) * (bottom - top + 1);
  int l = left, t = top, r = right, b = bottom;
  while (l <= r && t <= b) {
    const std::array<float, 4> share{rowShare(t, l, r), rowShare(b, l, r), columnShare(l, t, b), columnShare(r, t, b)};
    const auto worst = std::max_element(share.begin(), share.end());
    if (*worst == 0) break;
    switch (worst - share.begin()) {
      case 0:
        ++t;
        break;
      case 1:
        --b;
        break;
      case 2:
        ++l;
        break;
      default:
        --r;
        break;
    }
  }
  ++l, ++t, --r, --b;
  if (r - l + 1 < kLeastCore || b - t + 1 < kLeastCore || 4 * (r - l + 1) * (b - t + 1) < visibleArea) return {};
  // The edges are opaque; a clear hole inside leaves the picture without a core.
  for (int y = t; y <= b; ++y)
    if (rowShare(y, l, r) > 0) return {};
  return {l, t, r, b};
}

// The smallest rectangle that holds every pixel that is not clear, and whether the whole picture is opaque.
void MeasureCoverage(DecodedPicture& picture) {
  const int w = picture.width, h = picture.height;
  int left = w, right = -1, top = h, bottom = -1;
  bool opaque = true;
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = picture.rgba.data() + static_cast<size_t>(y) * w * 4;
    for (int x = 0; x < w; ++x) {
      uint8_t a = row[x * 4 + 3];
      if (a == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) {
    picture.visible = {0, 0, 0, 0};
    return;
  }
  for (int y = top; y <= bottom && opaque; ++y) {
    const uint8_t* row = picture.rgba.data() + static_cast<size_t>(y) * w * 4;
    for (int x = left; x <= right; ++x)
      if (row[x * 4 + 3] != 255) {
        opaque = false;
        break;
      }
  }
  // Rows run top first; the fractions count from the bottom, like texture coordinates.
  picture.visible = {float(left) / float(w), 1.0f - float(bottom + 1) / float(h), float(right + 1) / float(w),
                     1.0f - float(top) / float(h)};
  // Only a picture opaque to its edges: inside clear margins, filtering mixes clear texels into the edge pixels.
  picture.opaque = opaque && picture.visible == glm::vec4(0, 0, 1, 1);
  if (picture.opaque) return;
  if (glm::ivec4 c = OpaqueCore(picture, left, top, right, bottom); c != glm::ivec4(0))
    picture.core = {float(c.x) / float(w), 1.0f - float(c.w + 1) / float(h), float(c.z + 1) / float(w),
                    1.0f - float(c.y) / float(h)};
}

// The pixels of the file, premultiplied, with the painted part measured.
bool Inflate(const std::string& file, DecodedPicture& picture) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    Log::Error("无法读取图片 {}: {}", file, IMG_GetError());
    return false;
  }
  // A picture with an alpha channel is read in the wanted layout already: no second copy of its pixels.
  SDL_Surface* surface = loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  if (!surface) {
    Log::Error("无法转换图片 {}: {}", file, SDL_GetError());
    return false;
  }
  picture.width = surface->w;
  picture.height = surface->h;
  picture.rgba.resize(static_cast<size_t>(surface->w) * surface->h * 4);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    uint8_t* out = picture.rgba.data() + static_cast<size_t>(y) * surface->w * 4;
    for (int x = 0; x < surface->w * 4; x += 4) {
      const unsigned a = row[x + 3];
      // Most texels of a painted picture are opaque or clear; only the edges need the product.
      if (a == 255) {
        std::copy_n(row + x, 4, out + x);
      } else if (a == 0) {
        std::fill_n(out + x, 4, uint8_t{0});
      } else {
        for (int c = 0; c < 3; ++c) out[x + c] = static_cast<uint8_t>((row[x + c] * a + 127) / 255);
        out[x + 3] = static_cast<uint8_t>(a);
      }
    }
  }
  SDL_FreeSurface(surface);
  MeasureCoverage(picture);
  return true;
}

PictureInfo InfoOf(const DecodedPicture& picture) {
  return {.width = picture.width,
          .height = picture.height,
          .visible = picture.visible,
          .opaque = picture.opaque,
          .core = picture.core};
}

// What the picture is; its pixels only when the picture cache could not keep them for the first draw.
std::shared_ptr<void> Decode(const std::string& file, bool withSidecar) {
  auto picture = std::make_shared<DecodedPicture>();
  if (PictureInfo info; PictureCache::ReadInfo(file, info)) {
    picture->width = info.width;
    picture->height = info.height;
    picture->visible = info.visible;
    picture->opaque = info.opaque;
    picture->core = info.core;
  } else {
    if (!Inflate(file, *picture)) return nullptr;
    if (PictureCache::Write(file, InfoOf(*picture), picture->rgba)) std::vector<uint8_t>().swap(picture->rgba);
  }
  if (withSidecar) {
    std::string sidecar = std::filesystem::path(file).replace_extension(".sprite.yaml").string();
    if (std::filesystem::exists(sidecar)) {
      try {
        picture->sidecar = YAML::LoadFile(sidecar);
      } catch (const YAML::Exception& e) {
        Log::Error("{}:{}: {}", sidecar, e.mark.line + 1, e.msg);
      }
    }
  }
  return picture;
}

// The texture and the sprite of one file share one texture, whose pixels come at its first draw.
std::shared_ptr<Texture> Upload(DecodedPicture& picture, const std::string& file) {
  static std::map<std::string, std::weak_ptr<Texture>> uploaded;
  if (auto existing = uploaded[file].lock()) return existing;
  if (!picture.rgba.empty()) {
    auto texture = Texture::Deferred(
        picture.width, picture.height,
        [kept = std::make_shared<std::vector<uint8_t>>(std::move(picture.rgba))] { return std::move(*kept); });
    uploaded[file] = texture;
    return texture;
  }
  // Read from the picture cache, again after a while unshown: a screen's picture held by a template that stays
  // loaded while its screen is not shown (the fight loader's sides) keeps no copy on the device meanwhile.
  auto texture =
      Texture::Renewable(picture.width, picture.height,
                         [file, width = picture.width, height = picture.height](const Texture::BandSink& band) {
                           // A band at a time, so that a large picture never lies whole in memory beside its texture.
                           constexpr int kBandRows = 64;
                           if (PictureCache::ReadBands(file, kBandRows, band)) return true;
                           // The entry went away, or was cut short, since the load: the file itself is read again.
                           DecodedPicture again;
                           if (!Inflate(file, again) || again.width != width || again.height != height) return false;
                           band(0, height, again.rgba.data());
                           return true;
                         });
  uploaded[file] = texture;
  return texture;
}

void ReadSidecar(Sprite& sprite, const YAML::Node& root, const std::string& file) {
  if (!root || !root.IsMap()) return;
  LoadContext ctx(std::filesystem::path(file).replace_extension(".sprite.yaml").string(), nullptr);
  if (root["pivot"]) FieldTraits<glm::vec2>::Load(sprite.pivot, root["pivot"], ctx);
  if (root["pixelsPerUnit"]) FieldTraits<float>::Load(sprite.pixelsPerUnit, root["pixelsPerUnit"], ctx);
  if (root["border"]) FieldTraits<glm::vec4>::Load(sprite.border, root["border"], ctx);
  if (root["rect"]) FieldTraits<glm::vec4>::Load(sprite.rect, root["rect"], ctx);
  if (sprite.pixelsPerUnit <= 0) {
    ctx.Error(root["pixelsPerUnit"], "pixelsPerUnit 必须大于 0");
    sprite.pixelsPerUnit = 100;
  }
}

const bool registered [[maybe_unused]] = [] {
  Resources::RegisterLoader(Resources::Loader{
      .type = typeid(Texture),
      .extensions = {".png"},
      .decode = [](const std::string& file) { return Decode(file, false); },
      .finish = [](std::shared_ptr<void> decoded, const std::string& file) -> std::shared_ptr<Resource> {
        if (!decoded) return nullptr;
        return Upload(*std::static_pointer_cast<DecodedPicture>(decoded), file);
      },
      .releaseWithScene = true});
  Resources::RegisterLoader(Resources::Loader{
      .type = typeid(Sprite),
      .extensions = {".png"},
      .decode = [](const std::string& file) { return Decode(file, true); },
      .finish = [](std::shared_ptr<void> decoded, const std::string& file) -> std::shared_ptr<Resource> {
        if (!decoded) return nullptr;
        auto& picture = *std::static_pointer_cast<DecodedPicture>(decoded);
        auto sprite = Sprite::Whole(Upload(picture, file));
        ReadSidecar(*sprite, picture.sidecar, file);
        // A sprite cut out of a sheet keeps its whole rectangle.
        if (sprite->rect == glm::vec4(0, 0, picture.width, picture.height)) {
          sprite->visible = picture.visible;
          sprite->opaque = picture.opaque;
          sprite->core = picture.core;
        }
        return sprite;
      },
      .releaseWithScene = true});
  RegisterMaterialLoader();
  return true;
}();

}  // namespace
}  // namespace rift
