#include "engine/render/post_pipeline.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/post_overlay.h"
#include "engine/render/post_volume.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/row_team.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace rift {
namespace {

// The passes of the chain, each a program of its own of PostBloom.
enum ChainPass {
  kPrefilter = 0,
  kPrefilterView = 1,
  kDown = 2,
  kUp = 3,
  kBlurRing = 4,
  kComposite = 5,
  kChainPasses = 6
};
constexpr std::array<const char*, kChainPasses> kChainShaders{"PostBloom:PREFILTER", "PostBloom:PREFILTER,FROM_VIEW",
                                                              "PostBloom:DOWN",      "PostBloom:UP",
                                                              "PostBloom:BLUR_RING", "PostBloom:COMPOSITE"};

// The effects of the final pass, each compiled into its program only when it shows.
enum FinalEffect { kMotion, kChromatic, kBlur, kBloomAdded, kGrade, kGrain, kFinalEffects };
constexpr std::array<const char*, kFinalEffects> kFinalDefines{"MOTION", "CHROMATIC", "BLUR",
                                                               "BLOOM",  "GRADE",     "GRAIN"};

constexpr int kMaxLevels = 8;
// The smallest level of a chain, in pixels of its shorter side.
constexpr int kMinLevelSide = 4;
// Below this smear (target pixels) the camera counts as still; above this share of the view height, as cut.
constexpr float kStillPixels = 0.5f;
constexpr float kCutShare = 0.25f;
constexpr int kMaxMotionTaps = 8;
// The glow is laid over the view in cells of this many texels of its first level a side, only where it adds light.
constexpr int kGlowCell = 8;
// Beyond this share of lit cells, one quad over the whole view is cheaper than the cells.
constexpr float kGlowCellsMost = 0.8f;

// The filter values at rest.
constexpr float kRestGray = 1;

struct Filters {
  float blur = 0;
  float gray = kRestGray;
  float invert = 0;
};

Filters ReadFilters() {
  static const int blurId = PropertyId("_BlurAmount");
  static const int grayId = PropertyId("_Gray_Amount");
  static const int invertId = PropertyId("_Invert_Amount");
  Filters f;
  for (PostOverlay* overlay : PostOverlay::Enabled()) {
    const Material* m = overlay->layer ? nullptr : overlay->material();
    if (!m) continue;
    if (m->HasProperty(blurId)) f.blur = std::max(f.blur, m->GetFloat(blurId));
    if (m->HasProperty(grayId)) f.gray = std::min(f.gray, std::clamp(m->GetFloat(grayId), 0.0f, 1.0f));
    if (m->HasProperty(invertId)) f.invert = std::max(f.invert, std::clamp(m->GetFloat(invertId), 0.0f, 1.0f));
  }
  return f;
}

// A render texture of `size`, made again when the size changes.
void Ensure(std::shared_ptr<RenderTexture>& texture, glm::ivec2 size) {
  size = glm::max(size, glm::ivec2(1));
  if (texture && texture->isCreated() && texture->width() == size.x && texture->height() == size.y) return;
  texture = RenderTexture::Create(size.x, size.y, PixelFormat::RGBA8);
}

void Blit(unsigned from, glm::ivec4 rect, const RenderTexture& to, GLenum filter) {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer());
  glBlitFramebuffer(rect.x, rect.y, rect.x + rect.z, rect.y + rect.w, 0, 0, to.width(), to.height(),
                    GL_COLOR_BUFFER_BIT, filter);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Red, green, blue and a lane left unused, summed four at a time.
using Texel4 = float __attribute__((vector_size(16)));

// A level of the glow's chain held in memory, rows from the bottom as the target reads back. Most of the view has no
// glow: a row that is not lit reads as black, whatever its texels hold.
struct Plane {
  int width = 0, height = 0;
  std::vector<Texel4> texels;
  std::vector<uint8_t> litRows;
  Texel4* row(size_t y) { return &texels[y * static_cast<size_t>(width)]; }
  const Texel4* row(size_t y) const { return &texels[y * static_cast<size_t>(width)]; }
};

// One axis of a separable pass from `from` texels to `to`: for each texel drawn, the texels read and their weights.
// The pass reads the texels with linear filtering and clamped edges, at `taps` (texels of the picture read, from the
// drawn texel's centre, each with its factor), as the GPU's pass does.
struct Axis {
  static constexpr int kMostTexels = 8;
  struct Texel {
    int count = 0;
    std::array<int, kMostTexels> index{};  // clamped to the edge, each once
    std::array<float, kMostTexels> weight{};
  };
  std::vector<Texel> texels;

  Axis(int from, int to, std::initializer_list<std::pair<float, float>> taps) : texels(static_cast<size_t>(to)) {
    for (int j = 0; j < to; ++j) {
      const float centre = (static_cast<float>(j) + 0.5f) * static_cast<float>(from) / static_cast<float>(to);
      Texel& t = texels[static_cast<size_t>(j)];
      for (auto [offset, factor] : taps) {
        const float at = centre + offset - 0.5f;
        const int left = static_cast<int>(std::floor(at));
        const float right = at - static_cast<float>(left);
        for (auto [index, w] : {std::pair{left, 1.0f - right}, std::pair{left + 1, right}}) {
          if (w == 0) continue;
          index = std::clamp(index, 0, from - 1);
          int k = 0;
          while (k < t.count && t.index[static_cast<size_t>(k)] != index) ++k;
          if (k == t.count) {
            if (t.count == kMostTexels) continue;  // never with the chain's taps
            t.index[static_cast<size_t>(t.count++)] = index;
          }
          t.weight[static_cast<size_t>(k)] += w * factor;
        }
      }
    }
  }
};

// One filter of a separable pass: its two axes and its gain, and the pass between its axes (`from`'s rows filtered
// along x).
struct Filter {
  Axis xs, ys;
  float gain = 1;
  Plane rows;
};

// The first axis of `filter` over the row `y` of `from`.
void FilterRow(const Plane& from, size_t y, Filter& filter) {
  Plane& rows = filter.rows;
  rows.litRows[y] = from.litRows[y];
  if (!from.litRows[y]) return;
  const Texel4* in = from.row(y);
  Texel4* out = rows.row(y);
  for (size_t x = 0; x < static_cast<size_t>(rows.width); ++x) {
    const Axis::Texel& t = filter.xs.texels[x];
    Texel4 total{};
    for (int k = 0; k < t.count; ++k) total += t.weight[static_cast<size_t>(k)] * in[t.index[static_cast<size_t>(k)]];
    out[x] = total;
  }
}

// The second axis of `filter` for the row `y` of `into`: `gain` times the filtered rows it reads, added to what the
// row holds and kept within 0..1, as an 8-bit target's blending does. `sum` holds a row.
void AddFilteredRow(const Filter& filter, size_t y, Plane& into, Texel4* sum) {
  const size_t w = static_cast<size_t>(into.width);
  const Axis::Texel& t = filter.ys.texels[y];
  bool lit = false;
  for (int k = 0; k < t.count; ++k) {
    const size_t row = static_cast<size_t>(t.index[static_cast<size_t>(k)]);
    if (!filter.rows.litRows[row]) continue;
    const float weight = filter.gain * t.weight[static_cast<size_t>(k)];
    const Texel4* in = filter.rows.row(row);
    if (lit)
      for (size_t x = 0; x < w; ++x) sum[x] += weight * in[x];
    else
      for (size_t x = 0; x < w; ++x) sum[x] = weight * in[x];
    lit = true;
  }
  if (!lit) return;
  const Texel4 one{1, 1, 1, 1};
  Texel4* out = into.row(y);
  if (into.litRows[y])
    for (size_t x = 0; x < w; ++x) {
      const Texel4 v = out[x] + sum[x];
      out[x] = v < one ? v : one;
    }
  else
    for (size_t x = 0; x < w; ++x) out[x] = sum[x] < one ? sum[x] : one;
  into.litRows[y] = 1;
}

// Rows a band of the chain's loops takes at a time, and the smallest pass shared out: the team's threads take some
// microseconds to start, which a pass of a few thousand texels does not repay.
constexpr size_t kBandRows = 8;
constexpr size_t kLeastSharedTexels = 2000;

// Adds the separable passes `filters` of `from` into `into`, one after another, over the rows of the team.
// `before(y)` readies the row `y` of `from` before it is read, `after(y)` takes the row `y` of `into` once it is
// done; either may be null.
void AddPasses(RowTeam& team, Plane& from, std::span<Filter> filters, Plane& into,
               const std::function<void(size_t)>& before = nullptr,
               const std::function<void(size_t)>& after = nullptr) {
  for (Filter& f : filters) {
    f.rows.width = into.width;
    f.rows.height = from.height;
    f.rows.texels.resize(static_cast<size_t>(into.width) * static_cast<size_t>(from.height));
    f.rows.litRows.resize(static_cast<size_t>(from.height));
  }
  const auto forRows = [&team](size_t rows, size_t texels, const std::function<void(size_t, size_t)>& body) {
    if (texels >= kLeastSharedTexels)
      team.ForRows(rows, kBandRows, body);
    else
      body(0, rows);
  };
  const size_t w = static_cast<size_t>(into.width);
  forRows(static_cast<size_t>(from.height), w * static_cast<size_t>(from.height), [&](size_t begin, size_t end) {
    for (size_t y = begin; y < end; ++y) {
      if (before) before(y);
      for (Filter& f : filters) FilterRow(from, y, f);
    }
  });
  forRows(static_cast<size_t>(into.height), w * static_cast<size_t>(into.height), [&](size_t begin, size_t end) {
    thread_local std::vector<Texel4> sum;
    sum.resize(static_cast<size_t>(into.width));
    for (size_t y = begin; y < end; ++y) {
      for (const Filter& f : filters) AddFilteredRow(f, y, into, sum.data());
      if (after) after(y);
    }
  });
}

// Where the camera saw the world last frame, per camera.
struct CameraHistory {
  Ref<Camera> camera;
  glm::mat4 viewProjection{1.0f};
  long frame = -1;
};

}  // namespace

struct PostPipeline::Impl {
  Renderer& renderer;
  std::array<std::shared_ptr<Material>, kChainPasses> chain;
  // The final pass's programs by the effects they hold (FinalEffect bits), made when first needed.
  std::map<unsigned, std::shared_ptr<Material>> finals;
  std::shared_ptr<RenderTexture> source, half, blurred, grab;
  std::array<std::shared_ptr<RenderTexture>, kMaxLevels> levels;
  std::vector<CameraHistory> history;
  // The first level read back, and its lit cells, kept between frames.
  std::vector<uint8_t> texels, lit;
  std::vector<uint8_t> litRows;  // the rows of texels that may hold light
  bool texelsCurrent = false;    // texels hold the finished glow of the camera being processed
  // The chain's levels when it is built in memory, and a pass's rows between its two axes.
  std::vector<Plane> planes;
  // The texels read back keep the order of red and blue that the level stores (the glow treats the three alike),
  // so nothing is reordered on the way back and forth; `swapRedBlue` when the level's order cannot be read.
  bool swapRedBlue = false;
  std::array<Plane, 2> filterRows;  // the passes between their two axes, kept between frames
  std::vector<uint8_t> rowCells;    // for each row of the first level, the columns of cells it lights
  long frame = 0;
  Report* report = nullptr;

  explicit Impl(Renderer& r) : renderer(r) {}

  bool Ready() {
    auto current = [](const std::shared_ptr<Material>& m) { return m && m->shader() && m->shader()->isCurrent(); };
    bool ready = true;
    if (!finals.empty() && !current(finals.begin()->second)) finals.clear();
    for (int i = 0; i < kChainPasses; ++i) {
      if (!current(chain[i])) chain[i] = Material::Create(kChainShaders[i]);
      ready = ready && chain[i];
    }
    return ready;
  }

  // The final pass's material for the effects `effects` holds; null when its program does not build.
  Material* Final(unsigned effects) {
    auto it = finals.find(effects);
    if (it == finals.end()) {
      std::string name = "PostFinal:";
      for (int bit = 0; bit < kFinalEffects; ++bit)
        if (effects & (1u << bit)) name += std::string(kFinalDefines[bit]) + ",";
      it = finals.emplace(effects, Material::Create(name)).first;
    }
    return it->second.get();
  }

  // The quad over the part (lo..hi, fractions of the target) of a full-target pass.
  static void AddQuad(std::vector<Vertex>& out, glm::vec2 lo, glm::vec2 hi) {
    const glm::vec4 white(1.0f);
    Vertex a{lo * 2.0f - 1.0f, lo, white}, b{glm::vec2(hi.x, lo.y) * 2.0f - 1.0f, {hi.x, lo.y}, white},
        c{hi * 2.0f - 1.0f, hi, white}, d{glm::vec2(lo.x, hi.y) * 2.0f - 1.0f, {lo.x, hi.y}, white};
    out.insert(out.end(), {a, b, c, a, c, d});
  }

  // One full-target quad with `material` into `framebuffer` at `viewport`, reading `texture`; or only the parts
  // that `quads` covers, when given.
  void Pass(const Material& material, const Texture* texture, unsigned framebuffer, glm::ivec4 viewport,
            BlendMode blend = BlendMode::Alpha, const MaterialPropertyBlock* properties = nullptr,
            const std::vector<Vertex>* quads = nullptr) {
    DrawCommand command;
    command.texture = texture;
    command.material = &material;
    command.properties = properties;
    command.blend = blend;
    if (quads)
      command.vertices = *quads;
    else
      AddQuad(command.vertices, {0, 0}, {1, 1});
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    renderer.DrawCommands({&command}, glm::mat4(1.0f), viewport, glm::vec2(1.0f));
    ++report->passes;
  }
  void PassInto(const Material& material, const Texture* texture, const RenderTexture& target,
                BlendMode blend = BlendMode::Alpha) {
    Pass(material, texture, target.framebuffer(), {0, 0, target.width(), target.height()}, blend);
  }

  Material& SetChain(ChainPass pass, const Texture& from) {
    Material& m = *chain[pass];
    m.SetVector("_TexelSize", {1.0f / from.width(), 1.0f / from.height(), from.width(), from.height()});
    return m;
  }

  // The glow: a thresholded quarter (or half) size copy, a chain of halvings and the way back up, each level
  // adding the one below it. Leaves the result in levels[0]. `inMemory`: everything after the first level is worked
  // out here rather than drawn. `from`: the view's own texture and where the view lies in it (uv offset and size),
  // read in place of the half-size copy.
  bool BuildBloom(const Bloom& bloom, glm::ivec2 view, bool inMemory, const Texture* from, glm::vec4 fromRect) {
    glm::ivec2 size = view / (bloom.downscale == BloomDownscale::Quarter ? 4 : 2);
    int count = 0;
    for (glm::ivec2 s = size;
         count < std::clamp(bloom.maxIterations, 1, kMaxLevels) && std::min(s.x, s.y) >= kMinLevelSide; s /= 2)
      Ensure(levels[count++], s);
    if (count == 0 || !levels[0]) return false;
    float knee = 0.1f * std::max(bloom.threshold, 1e-2f);
    Material& prefilter = from ? *chain[kPrefilterView] : SetChain(kPrefilter, *half);
    prefilter.SetVector("_Threshold", {bloom.threshold, knee, 0.25f / knee, 0});
    if (from) {
      // At a quarter size, four linear taps a quarter of a level texel out from its centre, each the average of 2x2
      // pixels of the view: the 4x4 average that the half copy's one tap gives. At half size the four are one, at
      // the centre: the 2x2 average that the half copy holds.
      const float out = bloom.downscale == BloomDownscale::Quarter ? 0.25f : 0.0f;
      const glm::vec2 step = glm::vec2(fromRect.z, fromRect.w) / glm::vec2(levels[0]->width(), levels[0]->height());
      prefilter.SetVector("_TexelSize", {step.x * out, step.y * out, 0, 0});
      prefilter.SetVector("_ViewRect", fromRect);
    }
    // The half copy is read with one linear tap at each quarter texel's centre: a 4x4 average of the view.
    PassInto(prefilter, from ? from : half.get(), *levels[0]);
    const float weight = std::clamp(bloom.scatter, 0.0f, 1.0f);
    if (inMemory) {
      ChainInMemory(count, weight);
      return true;
    }
    for (int i = 1; i < count; ++i) PassInto(SetChain(kDown, *levels[i - 1]), levels[i - 1].get(), *levels[i]);
    chain[kUp]->SetFloat("_Weight", weight);
    for (int i = count - 1; i > 0; --i)
      PassInto(SetChain(kUp, *levels[i]), levels[i].get(), *levels[i - 1], BlendMode::Additive);
    return true;
  }

  // Reads the finished first level into `texels`.
  void ReadFirstLevel() {
    const RenderTexture& level = *levels[0];
    const bool bgra = level.format() == PixelFormat::RGBA8 && Texture::StoredAsBgra();
    static int known = 0;
    static bool canReadBgra = false;
    if (bgra && known != Gpu::Generation()) {
      known = Gpu::Generation();
      canReadBgra = epoxy_has_gl_extension("GL_EXT_read_format_bgra");
    }
    swapRedBlue = bgra && !canReadBgra;
    texels.resize(static_cast<size_t>(level.width()) * level.height() * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, level.framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, level.width(), level.height(), bgra && !swapRedBlue ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    litRows.assign(static_cast<size_t>(level.height()), 1);
    texelsCurrent = true;
  }

  // The chain's halvings and way back up, as the DOWN and UP passes of PostBloom work them out, from the first level
  // read back; the result goes back into the first level. On a processor rasteriser each pass into a level waits for
  // every one of its threads, and a thread the system has put aside holds up the frame: six such waits for levels
  // of a few thousand texels cost more than the sums. The rasteriser's threads are idle meanwhile, so the rows are
  // shared out among a team of threads on its cores.
  void ChainInMemory(int count, float weight) {
    ReadFirstLevel();
    planes.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      Plane& p = planes[static_cast<size_t>(i)];
      p.width = levels[i]->width();
      p.height = levels[i]->height();
      p.texels.resize(static_cast<size_t>(p.width) * p.height);
      p.litRows.assign(static_cast<size_t>(p.height), 0);
    }
    Plane& first = planes[0];
    const size_t w = static_cast<size_t>(first.width);
    // The bytes read back into the first level, a row as it is first read. Two texels at once: most of it is black.
    const std::function<void(size_t)> unpack = [&](size_t y) {
      constexpr uint64_t kColour = 0x00ffffff00ffffffull;
      const uint8_t* row = &texels[y * w * 4];
      Texel4* out = first.row(y);
      bool lit = false;
      for (size_t x = 0; x < w; ++x) {
        if (x + 1 < w && x % 2 == 0) {
          uint64_t pair;
          std::memcpy(&pair, row + x * 4, sizeof pair);
          if (!(pair & kColour)) {
            out[x] = out[x + 1] = Texel4{};
            ++x;
            continue;
          }
        }
        const uint8_t* t = row + x * 4;
        out[x] = Texel4{float(t[0]), float(t[1]), float(t[2]), 0} * (1.0f / 255.0f);
        lit = lit || t[0] || t[1] || t[2];
      }
      first.litRows[y] = lit;
    };
    RowTeam& team = RowTeam::Shared();
    if (count == 1) {  // the texels read back are the glow
      team.ForRows(first.litRows.size(), kBandRows, [&](size_t begin, size_t end) {
        for (size_t y = begin; y < end; ++y) unpack(y);
      });
      litRows = first.litRows;
      return;
    }
    // DOWN: four times the centre tap and the four diagonal taps a texel out, over eight; both are separable.
    for (int i = 1; i < count; ++i) {
      Plane& from = planes[static_cast<size_t>(i - 1)];
      Plane& to = planes[static_cast<size_t>(i)];
      std::array<Filter, 2> down{
          Filter{Axis(from.width, to.width, {{0.0f, 1.0f}}), Axis(from.height, to.height, {{0.0f, 1.0f}}), 0.5f, {}},
          Filter{Axis(from.width, to.width, {{-1.0f, 1.0f}, {1.0f, 1.0f}}),
                 Axis(from.height, to.height, {{-1.0f, 1.0f}, {1.0f, 1.0f}}),
                 0.125f,
                 {}}};
      std::swap(down[0].rows, filterRows[0]);
      std::swap(down[1].rows, filterRows[1]);
      AddPasses(team, from, down, to, i == 1 ? unpack : nullptr);
      std::swap(down[0].rows, filterRows[0]);
      std::swap(down[1].rows, filterRows[1]);
    }
    // UP: the four taps half a texel out, a quarter each, times the weight, added to the level above; into the
    // first level, each row goes into bytes as it is done, as the level's 8-bit target rounds them (a row left unlit
    // is black).
    const std::function<void(size_t)> pack = [&](size_t y) {
      uint8_t* row = &texels[y * w * 4];
      if (!first.litRows[y]) {
        std::fill(row, row + w * 4, uint8_t{0});
        return;
      }
      const Texel4* in = first.row(y);
      for (size_t x = 0; x < w; ++x) {
        const Texel4 bytes = in[x] * 255.0f + 0.5f;  // within 0..1 already
        for (int c = 0; c < 3; ++c)
          row[x * 4 + static_cast<size_t>(swapRedBlue ? 2 - c : c)] = static_cast<uint8_t>(bytes[c]);
        row[x * 4 + 3] = 255;
      }
    };
    for (int i = count - 1; i > 0; --i) {
      Plane& from = planes[static_cast<size_t>(i)];
      Plane& to = planes[static_cast<size_t>(i - 1)];
      std::array<Filter, 1> up{Filter{Axis(from.width, to.width, {{-0.5f, 1.0f}, {0.5f, 1.0f}}),
                                      Axis(from.height, to.height, {{-0.5f, 1.0f}, {0.5f, 1.0f}}),
                                      0.25f * weight,
                                      {}}};
      std::swap(up[0].rows, filterRows[0]);
      AddPasses(team, from, up, to, nullptr, i == 1 ? pack : nullptr);
      std::swap(up[0].rows, filterRows[0]);
    }
    litRows = first.litRows;
    const bool bgra = levels[0]->format() == PixelFormat::RGBA8 && Texture::StoredAsBgra();
    glBindTexture(GL_TEXTURE_2D, levels[0]->glId());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, first.width, first.height, bgra ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE,
                    texels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  }

  // The parts of the view where the finished glow adds light to an 8-bit target once multiplied by `gain`: runs of
  // cells of the first level that hold such a texel, or of whose neighbouring texel the filtering reads. Empty
  // when nothing shows; one quad over everything when most cells show.
  std::vector<Vertex> GlowCells(float gain) {
    std::vector<Vertex> quads;
    if (!texelsCurrent) ReadFirstLevel();
    const int w = levels[0]->width(), h = levels[0]->height();
    // The smallest byte that still rounds to a step of the target.
    const int least = static_cast<int>(std::ceil(0.5f / std::max(gain, 1e-6f)));
    const int columns = (w + kGlowCell - 1) / kGlowCell, rows = (h + kGlowCell - 1) / kGlowCell;
    // First the columns of cells that each row lights, a band of rows at a time; a texel lights its own cell and
    // the cells whose edge pixels filter it in.
    rowCells.assign(static_cast<size_t>(columns) * h, 0);
    RowTeam::Shared().ForRows(static_cast<size_t>(h), 32, [&](size_t begin, size_t end) {
      for (size_t y = begin; y < end; ++y) {
        if (!litRows[y]) continue;
        const uint8_t* row = texels.data() + y * w * 4;
        uint8_t* cells = &rowCells[y * columns];
        for (int x = 0; x < w; ++x) {
          if (std::max({row[x * 4], row[x * 4 + 1], row[x * 4 + 2]}) < least) continue;
          for (int cx = std::max(0, (x - 1) / kGlowCell); cx <= std::min(columns - 1, (x + 1) / kGlowCell); ++cx)
            cells[cx] = 1;
        }
      }
    });
    lit.assign(static_cast<size_t>(columns) * rows, 0);
    for (int y = 0; y < h; ++y) {
      const uint8_t* cells = &rowCells[static_cast<size_t>(y) * columns];
      if (std::find(cells, cells + columns, 1) == cells + columns) continue;
      for (int cy = std::max(0, (y - 1) / kGlowCell); cy <= std::min(rows - 1, (y + 1) / kGlowCell); ++cy)
        for (int cx = 0; cx < columns; ++cx) lit[static_cast<size_t>(cy) * columns + cx] |= cells[cx];
    }
    const auto count = std::count(lit.begin(), lit.end(), 1);
    if (count == 0) return quads;
    if (static_cast<float>(count) > kGlowCellsMost * static_cast<float>(lit.size())) {
      AddQuad(quads, {0, 0}, {1, 1});
      return quads;
    }
    const glm::vec2 cell(float(kGlowCell) / float(w), float(kGlowCell) / float(h));
    for (int cy = 0; cy < rows; ++cy)
      for (int cx = 0; cx < columns;) {
        if (!lit[static_cast<size_t>(cy) * columns + cx]) {
          ++cx;
          continue;
        }
        int end = cx;
        while (end < columns && lit[static_cast<size_t>(cy) * columns + end]) ++end;
        AddQuad(quads, glm::vec2(cx, cy) * cell, glm::min(glm::vec2(end, cy + 1) * cell, glm::vec2(1.0f)));
        cx = end;
      }
    return quads;
  }

  // The screen blur: rings of taps `radius` (share of the view height) around each pixel of a quarter size copy.
  void BuildBlur(float radius, glm::ivec2 view) {
    Ensure(blurred, glm::max(view / 4, glm::ivec2(1)));
    Material& ring = SetChain(kBlurRing, *half);
    ring.SetVector("_BlurRadius", {radius * view.y / view.x, radius, 0, 0});
    PassInto(ring, half.get(), *blurred);
  }

  // The camera's movement since last frame as a map from this frame's clip space to last frame's; false when it
  // was still, cut or not seen last frame.
  bool Motion(const Camera& camera, glm::ivec4 viewport, float intensity, glm::mat4& reproject, float& taps) {
    glm::mat4 now = camera.ViewProjection();
    auto it =
        std::find_if(history.begin(), history.end(), [&](const CameraHistory& h) { return h.camera.get() == &camera; });
    if (it == history.end()) {
      std::erase_if(history, [](const CameraHistory& h) { return !h.camera; });
      history.push_back({Ref<Camera>(const_cast<Camera*>(&camera)), now, frame});
      return false;
    }
    glm::mat4 before = it->viewProjection;
    bool seen = it->frame == frame - 1;
    it->viewProjection = now;
    it->frame = frame;
    if (!seen || intensity <= 0) return false;
    reproject = before * glm::inverse(now);
    float most = 0;
    for (glm::vec2 p : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(0, 0)}) {
      glm::vec4 q = reproject * glm::vec4(p, 0, 1);
      most = std::max(most, glm::length((p - glm::vec2(q)) * 0.5f * glm::vec2(viewport.z, viewport.w)));
    }
    if (most * intensity < kStillPixels || most > kCutShare * viewport.w) return false;
    taps = static_cast<float>(std::clamp(static_cast<int>(std::ceil(most * intensity / 1.5f)) + 1, 2, kMaxMotionTaps));
    return true;
  }
};

PostPipeline::PostPipeline(Renderer& renderer) : impl_(std::make_unique<Impl>(renderer)) { impl_->report = &report; }
PostPipeline::~PostPipeline() = default;

void PostPipeline::BeginFrame() {
  report = {};
  ++impl_->frame;
}

void PostPipeline::Apply(const Camera& camera, unsigned framebuffer, glm::ivec4 viewport, const Texture* view) {
  Impl& m = *impl_;
  const PostVolume* volume = PostVolume::Current();
  const PostProfile* profile = volume ? &volume->profile : nullptr;
  auto on = [](const auto& effect) { return effect && effect->active; };

  const Bloom* bloom = profile && on(profile->bloom) && profile->bloom->intensity > 0 ? &*profile->bloom : nullptr;
  float chromatic = profile && on(profile->chromaticAberration) ? profile->chromaticAberration->intensity : 0.0f;
  float grain = profile && on(profile->filmGrain) ? profile->filmGrain->intensity : 0.0f;
  const LiftGammaGain* lgg =
      profile && on(profile->liftGammaGain) && !profile->liftGammaGain->neutral() ? &*profile->liftGammaGain : nullptr;
  glm::mat4 reproject(1.0f);
  float motionTaps = 0;
  // The camera's history is kept every frame, so motion blur switched on has a last frame to compare with.
  bool motion = m.Motion(camera, viewport, profile && on(profile->motionBlur) ? profile->motionBlur->intensity : 0.0f,
                         reproject, motionTaps);
  Filters filters = ReadFilters();
  bool blur = filters.blur > 1e-4f;
  bool finalPass =
      motion || blur || chromatic > 1e-3f || grain > 1e-3f || lgg || filters.gray < 0.999f || filters.invert > 1e-3f;
  std::vector<PostOverlay*> layers;
  for (PostOverlay* overlay : PostOverlay::Enabled())
    if (overlay->showsLayer()) layers.push_back(overlay);
  if (!bloom && !finalPass && layers.empty()) return;
  if (!Gpu::Available() || !m.Ready()) return;

  const glm::ivec2 size(viewport.z, viewport.w);
  // The glow reads the view itself unless the blur needs the half copy anyway.
  const bool fromView = bloom && view && glowFromView && !blur && view->width() > 0 && view->height() > 0;
  if ((bloom && !fromView) || blur) {
    Ensure(m.half, glm::max(size / 2, glm::ivec2(1)));
    Blit(framebuffer, viewport, *m.half, GL_LINEAR);
    ++report.passes;
  }
  m.texelsCurrent = false;
  const glm::vec4 viewRect = fromView ? glm::vec4(glm::vec2(viewport.x, viewport.y), glm::vec2(size)) /
                                            glm::vec4(view->width(), view->height(), view->width(), view->height())
                                      : glm::vec4(0, 0, 1, 1);
  bool bloomBuilt =
      bloom && m.BuildBloom(*bloom, size, chainInMemory && Gpu::Software(), fromView ? view : nullptr, viewRect);
  if (blur) m.BuildBlur(filters.blur, size);

  Material* final = nullptr;
  if (finalPass) {
    unsigned effects = 0;
    for (auto [on, bit] : {std::pair{motion, kMotion},
                           {chromatic > 1e-3f, kChromatic},
                           {blur, kBlur},
                           {bloomBuilt, kBloomAdded},
                           {lgg != nullptr, kGrade},
                           {grain > 1e-3f, kGrain}})
      if (on) effects |= 1u << bit;
    final = m.Final(effects);
  }
  if (final) {
    Ensure(m.source, size);
    Blit(framebuffer, viewport, *m.source, GL_NEAREST);
    ++report.passes;
    Material& f = *final;
    // Only the values of the effects this program holds; the others stay as they were and are not read.
    if (bloomBuilt) {
      f.SetFloat("_BloomIntensity", bloom->intensity);
      f.SetVector("_BloomTint", bloom->tint);
      f.SetTexture("_BloomTex", m.levels[0]);
    }
    f.SetFloat("_Chromatic", chromatic);
    f.SetVector("_Grain", {grain, profile && profile->filmGrain ? profile->filmGrain->response : 0.0f, 0, 0});
    if (lgg) {
      f.SetVector("_Lift", lgg->lift);
      f.SetVector("_Gamma", lgg->gamma);
      f.SetVector("_Gain", lgg->gain);
    }
    if (motion) {
      f.SetFloat("_MotionTaps", motionTaps);
      f.SetVector("_MotionRow0", {reproject[0][0], reproject[1][0], reproject[3][0], profile->motionBlur->intensity});
      f.SetVector("_MotionRow1", {reproject[0][1], reproject[1][1], reproject[3][1], 0});
    }
    if (blur) {
      f.SetFloat("_BlurAmount", filters.blur);
      f.SetTexture("_BlurTex", m.blurred);
    }
    f.SetFloat("_Gray_Amount", filters.gray);
    f.SetFloat("_Invert_Amount", filters.invert);
    f.SetVector("_ViewSize", {size.x, size.y, 0, 0});
    m.Pass(f, m.source.get(), framebuffer, viewport);
  } else if (bloomBuilt) {
    Material& composite = *m.chain[kComposite];
    const glm::vec4 tint = bloom->tint * bloom->intensity;
    composite.SetVector("_BloomTint", tint);
    // A processor rasteriser pays for every pixel of the pass, and most of the view gets no glow.
    if (glowByCells && Gpu::Software()) {
      const std::vector<Vertex> cells = m.GlowCells(std::max({tint.r, tint.g, tint.b}));
      if (!cells.empty())
        m.Pass(composite, m.levels[0].get(), framebuffer, viewport, BlendMode::Additive, nullptr, &cells);
      float area = 0;
      for (size_t i = 0; i + 2 < cells.size(); i += 6)
        area += (cells[i + 2].uv.x - cells[i].uv.x) * (cells[i + 2].uv.y - cells[i].uv.y);
      report.glowShare = std::max(report.glowShare, area);
    } else {
      m.Pass(composite, m.levels[0].get(), framebuffer, viewport, BlendMode::Additive);
      report.glowShare = 1;
    }
  }
  MaterialPropertyBlock layerValues;
  layerValues.SetVector("_ViewSize", {size.x, size.y, 0, 0});
  for (PostOverlay* overlay : layers)
    m.Pass(*overlay->material(), nullptr, framebuffer, viewport, BlendMode::Alpha, &layerValues);
  report.bloom = report.bloom || bloomBuilt;
  report.finalPass = report.finalPass || final;
  report.motionBlur = report.motionBlur || motion;
  report.blur = report.blur || blur;
  report.layers += static_cast<int>(layers.size());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

const Texture* PostPipeline::Grab(unsigned framebuffer, glm::ivec4 viewport) {
  if (!Gpu::Available()) return nullptr;
  Ensure(impl_->grab, {viewport.z, viewport.w});
  if (!impl_->grab) return nullptr;
  Blit(framebuffer, viewport, *impl_->grab, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  ++report.passes;
  return impl_->grab.get();
}

}  // namespace rift
