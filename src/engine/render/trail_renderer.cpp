#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/render/gpu.h"
#include "engine/render/texture.h"

namespace rift {
namespace {

// The glow's picture: opaque along its middle and fading to nothing at both edges, premultiplied.
const std::shared_ptr<Texture>& SoftBand() {
  static std::shared_ptr<Texture> band;
  static int generation = -1;
  if (!band || generation != Gpu::Generation()) {
    constexpr int kAcross = 32, kAlong = 4;
    std::vector<uint8_t> pixels(kAcross * kAlong * 4);
    for (int y = 0; y < kAcross; ++y) {
      float d = std::abs((y + 0.5f) / (kAcross * 0.5f) - 1.0f);
      float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      auto v = static_cast<uint8_t>(std::lround(a * a * 255));
      for (int x = 0; x < kAlong; ++x) std::fill_n(pixels.begin() + (y * kAlong + x) * 4, 4, v);
    }
    band = Texture::FromPixels(kAlong, kAcross, pixels.data());
    generation = Gpu::Generation();
  }
  return band;
}

}  // namespace

void TrailRenderer::Register(Type<TrailRenderer>& type) {
  type.Field("time", &TrailRenderer::time)
      .Field("minDistance", &TrailRenderer::minDistance)
      .Field("maxPoints", &TrailRenderer::maxPoints)
      .Field("width", &TrailRenderer::width)
      .Field("widthOverTrail", &TrailRenderer::widthOverTrail)
      .Field("bands", &TrailRenderer::bands)
      .Field("colorOverTrail", &TrailRenderer::colorOverTrail)
      .Field("glowWidth", &TrailRenderer::glowWidth)
      .Field("glowColor", &TrailRenderer::glowColor)
      .Field("arc", &TrailRenderer::arc)
      .Field("emitting", &TrailRenderer::emitting)
      .Event("Clear", &TrailRenderer::Clear)
      .Event("LetGo", &TrailRenderer::LetGo);
}
RIFT_REGISTER(TrailRenderer, RendererComponent);

void TrailRenderer::Update() {
  Simulate(Runtime::Get().time.deltaTime);
  if (lettingGo_ && points_.empty()) Runtime::Get().Destroy(gameObject());
}

void TrailRenderer::LetGo() {
  emitting = false;
  lettingGo_ = true;
}

void TrailRenderer::Simulate(float dt) {
  if (dt < 0) return;
  for (Point& p : points_) p.age += dt;
  std::erase_if(points_, [this](const Point& p) { return p.age >= time; });
  if (!emitting) return;
  glm::vec2 here(object().WorldPosition());
  // The head rides on the object; once it is `minDistance` past the last place kept, it is kept there too and a
  // new head goes on from it.
  if (points_.size() < 2) {
    points_.assign(2, {here, 0});
  } else {
    points_.back() = {here, 0};
    if (glm::distance(points_[points_.size() - 2].position, here) >= minDistance) points_.push_back({here, 0});
  }
  if (maxPoints > 1 && static_cast<int>(points_.size()) > maxPoints)
    points_.erase(points_.begin(), points_.end() - maxPoints);
}

void TrailRenderer::AddBand(std::vector<DrawCommand>& out, float share, glm::vec4 colour, bool glow) const {
  DrawCommand command;
  Stamp(command);
  if (glow) {
    command.blend = BlendMode::Additive;
    command.texture = SoftBand().get();
    command.sortingOrder -= 1;
  }
  const size_t n = points_.size();
  // A template scaled up for a bigger wave widens its trail too.
  const float scale = std::abs(object().WorldScale2().y);
  // Straight across, a place needs only its two edges; bowed, a few more between them trace the arc.
  const int across = arc != 0 ? 5 : 2;
  // Bowed bands nest along the trail: each reaches back `share` of it, a little narrower the shorter it is. The
  // glow lies under the whole of it.
  const bool nested = arc != 0 && !glow;
  const float reach = nested ? share : 1.0f;
  const float acrossShare = nested ? std::pow(share, 0.35f) : share;
  std::vector<Vertex> rows;  // `across` a place, left to right
  rows.reserve(n * across);
  auto addRow = [&](glm::vec2 position, float t, float along, glm::vec2 forward) {
    const float full = scale * width * 0.5f * (widthOverTrail.keys.empty() ? 1.0f - t : widthOverTrail.Evaluate(t));
    const float w = full * acrossShare;
    glm::vec4 c = colour * (colorOverTrail.keys.empty() ? glm::vec4(1, 1, 1, 1.0f - t) : colorOverTrail.Evaluate(t));
    glm::vec4 pm(glm::vec3(c) * c.a, c.a);
    glm::vec2 normal(-forward.y, forward.x);
    for (int j = 0; j < across; ++j) {
      float s = 1.0f - 2.0f * static_cast<float>(j) / static_cast<float>(across - 1);  // 1 left .. -1 right
      // Every band bows along the same curve of the whole width, so the bands read as arcs one behind another.
      float off = s * w, back = full > 1e-6f ? arc * off * off / full : 0.0f;
      rows.push_back({position + normal * off - forward * back, {along, (1.0f - s) * 0.5f}, pm});
    }
  };
  glm::vec2 lastPosition{}, lastForward{};
  float lastT = 0;
  for (size_t i = 0; i < n; ++i) {
    // Head 0 .. tail 1, by age, so a trail that stops shrinks away from its tail.
    const Point& p = points_[n - 1 - i];
    float t = time > 0 ? std::clamp(p.age / time, 0.0f, 1.0f) : 1.0f;
    float along = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    t = std::max(t, along * 0.35f);  // a short, young trail still tapers
    size_t k = n - 1 - i;
    glm::vec2 ahead = points_[std::min(k + 1, n - 1)].position, behind = points_[k == 0 ? 0 : k - 1].position;
    glm::vec2 d = ahead - behind;
    // A place just kept lies on the head: look one further back for the way it goes.
    if (glm::length(d) < 1e-4f && k >= 2) d = p.position - points_[k - 2].position;
    float len = glm::length(d);
    glm::vec2 forward = len > 1e-5f ? d / len : glm::vec2(1, 0);
    if (t > reach && i > 0) {
      // The band ends between this place and the one before.
      float f = t > lastT ? (reach - lastT) / (t - lastT) : 0.0f;
      glm::vec2 dir = glm::mix(lastForward, forward, f);
      addRow(glm::mix(lastPosition, p.position, f), reach, along,
             glm::length(dir) > 1e-5f ? glm::normalize(dir) : forward);
      break;
    }
    addRow(p.position, t, along, forward);
    lastPosition = p.position, lastForward = forward, lastT = t;
  }
  const size_t kept = rows.size() / across;
  if (kept < 2) return;
  command.vertices.reserve((kept - 1) * (across - 1) * 6);
  for (size_t i = 0; i + 1 < kept; ++i)
    for (int j = 0; j + 1 < across; ++j) {
      const Vertex &a = rows[i * across + j], &b = rows[i * across + j + 1], &c = rows[(i + 1) * across + j + 1],
                   &d = rows[(i + 1) * across + j];
      command.vertices.insert(command.vertices.end(), {a, b, c, a, c, d});
    }
  out.push_back(std::move(command));
}

void TrailRenderer::Collect(std::vector<DrawCommand>& out) {
  if (points_.size() < 2 || width <= 0) return;
  // An object standing still leaves no ribbon to draw.
  if (std::all_of(points_.begin(), points_.end(),
                  [&](const Point& p) { return glm::distance(p.position, points_.front().position) < 1e-4f; }))
    return;
  if (glowWidth > 0 && glowColor.a > 0) AddBand(out, glowWidth, glowColor, true);
  if (bands.keys.empty()) {
    AddBand(out, 1, glm::vec4(1), false);
    return;
  }
  for (auto band = bands.keys.rbegin(); band != bands.keys.rend(); ++band) AddBand(out, band->time, band->color, false);
}

}  // namespace rift
