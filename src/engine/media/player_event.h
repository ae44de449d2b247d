// An event of a media player with listeners that belong to an owner: a listener whose owner has been destroyed
// is dropped, and an owner can take all of its listeners off at once. Listeners may subscribe or unsubscribe
// while the event is being raised.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace rift {

template <typename Player>
class PlayerEvent {
 public:
  using Listener = std::function<void(Player&)>;

  void Add(const Tracked& owner, Listener listener) {
    listeners_.push_back({owner.life(), std::make_shared<Listener>(std::move(listener))});
  }
  void Remove(const Tracked& owner) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.owner.lock() == owner.life(); });
  }
  bool empty() const { return listeners_.empty(); }

  void Raise(Player& player) {
    std::erase_if(listeners_, [](const Entry& e) { return Dead(e); });
    std::vector<Entry> now = listeners_;
    for (const Entry& e : now) {
      // Skip a listener removed or an owner destroyed by an earlier listener of this same call.
      bool still = std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.fn == e.fn; });
      if (still && !Dead(e)) (*e.fn)(player);
    }
  }

 private:
  struct Entry {
    std::weak_ptr<Tracked::Life> owner;
    std::shared_ptr<Listener> fn;
  };
  static bool Dead(const Entry& e) {
    auto life = e.owner.lock();
    return !life || !life->target || life->target->IsDestroyed();
  }
  std::vector<Entry> listeners_;
};

}  // namespace rift
