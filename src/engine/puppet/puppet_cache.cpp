#include "engine/puppet/puppet_cache.h"

#include <chrono>
#include <thread>

#include "engine/puppet/figure.h"
#include "engine/puppet/packed_pixels.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/worker_pool.h"

namespace rift::puppet {

PuppetCache::PuppetCache(int threads) : pool_(std::make_unique<WorkerPool>(threads)) {}

PuppetCache::~PuppetCache() { pool_.reset(); }

PuppetCache& PuppetCache::Shared() {
  static PuppetCache cache;
  // After the resource cache let the last scene's pictures go, the frames only they or that scene held go too.
  [[maybe_unused]] static const bool trimmed = [] {
    Resources::AddSceneReleaseHook([] { cache.Trim(); });
    return true;
  }();
  return cache;
}

std::shared_ptr<Sprite> PuppetCache::Request(const FrameRequest& request, const std::shared_ptr<Sprite>& standIn) {
  if (auto it = sprites_.find(request.key); it != sprites_.end()) {
    if (auto sprite = it->second.Get()) return sprite;
    // Let go by its holder: painted again. A result of the earlier painting still on its way is taken too.
  }
  auto sprite = std::make_shared<Sprite>();
  if (standIn) *sprite = *standIn;
  sprites_[request.key] = {.sprite = request.kept ? sprite : nullptr, .held = sprite, .ready = false};
  ++pending_;
  // The worker gets copies and owns nothing of the game: a look, a pose and a box to put the result in.
  pool_->Submit([look = request.look, pose = request.pose, paint = request.paint, key = request.key, inbox = inbox_] {
    Figure figure(*look, pose);
    Done done{key, Paint(figure, *look, paint), nullptr};
    if (!done.image.empty()) {
      done.packed = std::make_shared<const std::vector<uint8_t>>(PackPixels(done.image.rgba));
      done.image.rgba = {};
    }
    std::lock_guard lock(inbox->mutex);
    inbox->done.push_back(std::move(done));
  });
  return sprite;
}

bool PuppetCache::IsReady(const std::shared_ptr<Sprite>& sprite) const {
  for (const auto& [key, entry] : sprites_)
    if (!entry.held.owner_before(sprite) && !sprite.owner_before(entry.held)) return entry.ready;
  return false;
}

void PuppetCache::Pump() {
  std::vector<Done> done;
  {
    std::lock_guard lock(inbox_->mutex);
    done.swap(inbox_->done);
  }
  for (Done& d : done) {
    --pending_;
    auto it = sprites_.find(d.key);
    if (it == sprites_.end()) continue;  // trimmed while it was painted
    std::shared_ptr<Sprite> held = it->second.Get();
    if (!held) {
      sprites_.erase(it);  // its holder let it go while it was painted
      continue;
    }
    Sprite& sprite = *held;
    it->second.ready = true;
    if (d.image.empty()) {
      sprite.texture = nullptr;
      sprite.rect = {0, 0, 0, 0};
      continue;
    }
    // The texture is made when the frame is first drawn, and let go again while the frame is not shown; the
    // packed pixels stay for the next time.
    const size_t pixels = size_t(d.image.width) * d.image.height;
    sprite.texture = Texture::Renewable(d.image.width, d.image.height, [packed = std::move(d.packed), pixels] {
      return UnpackPixels(*packed, pixels);
    });
    sprite.rect = {0, 0, float(d.image.width), float(d.image.height)};
    sprite.pivot = {float(d.image.pivotX), float(d.image.pivotY)};
    sprite.pixelsPerUnit = float(d.image.pixelsPerUnit);
  }
}

bool PuppetCache::Finish(double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  Pump();
  while (pending_ > 0 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Pump();
  }
  return pending_ == 0;
}

int PuppetCache::pending() const { return pending_; }

void PuppetCache::Trim() {
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    // Keep pictures still being painted: their results come back by key.
    const Entry& entry = it->second;
    if (entry.sprite ? entry.ready && entry.sprite.use_count() == 1 : entry.held.expired())
      it = sprites_.erase(it);
    else
      ++it;
  }
}

}  // namespace rift::puppet
