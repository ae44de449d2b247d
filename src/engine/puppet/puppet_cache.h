// Rasterises puppet frames on worker threads and keeps them, one sprite per (look, pose, blend, scale, smear).
//
// A request returns its sprite at once. Until the workers finish it shows what the caller offered as a stand-in
// (usually the frame shown before), and the finished picture is put into the same sprite on the main thread,
// so a frame of the fight never waits and whoever holds the sprite sees it change.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/puppet/look.h"
#include "engine/puppet/painter.h"
#include "engine/puppet/pose.h"

namespace rift {
class Sprite;
class WorkerPool;
}  // namespace rift

namespace rift::puppet {

struct FrameRequest {
  std::string key;  // names the picture; equal keys share one sprite
  std::shared_ptr<const Look> look;
  Pose pose;
  PaintOptions paint;
  // The cache keeps the picture until a trim finds nobody else holding it; when false it only finds the sprite
  // while its holder keeps it (a picture that content loads, and the resource cache lets go at a scene change).
  bool kept = true;
};

class PuppetCache {
 public:
  explicit PuppetCache(int threads = 2);
  ~PuppetCache();  // drops queued work and waits for the pictures being painted
  PuppetCache(const PuppetCache&) = delete;
  PuppetCache& operator=(const PuppetCache&) = delete;

  // The cache the game's animators share.
  static PuppetCache& Shared();

  // Main thread. `standIn` is shown until the picture is ready; it may be null.
  std::shared_ptr<Sprite> Request(const FrameRequest& request, const std::shared_ptr<Sprite>& standIn = nullptr);
  bool IsReady(const std::shared_ptr<Sprite>& sprite) const;
  // Main thread: hands finished pictures to their sprites. Runs once a frame in the runtime's animation phase.
  void Pump();
  // Blocks until nothing is queued or `seconds` passed, pumping as pictures arrive; for loading screens and
  // tools. Returns true when everything is done.
  bool Finish(double seconds);
  int pending() const;
  size_t size() const { return sprites_.size(); }
  // Forgets pictures nobody else holds. The shared cache trims itself after every scene change, so a scene's
  // pictures go with it and the next scene's are painted as it asks for them.
  void Trim();

 private:
  struct Done {
    std::string key;
    PuppetImage image;  // its pixels, once painted, go packed
    std::shared_ptr<const std::vector<uint8_t>> packed;
  };
  struct Inbox {
    std::mutex mutex;
    std::vector<Done> done;
  };
  struct Entry {
    std::shared_ptr<Sprite> sprite;  // null for a picture not kept
    std::weak_ptr<Sprite> held;
    bool ready = false;
    std::shared_ptr<Sprite> Get() const { return sprite ? sprite : held.lock(); }
  };
  std::map<std::string, Entry, std::less<>> sprites_;
  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
  int pending_ = 0;
  std::unique_ptr<WorkerPool> pool_;
};

}  // namespace rift::puppet
