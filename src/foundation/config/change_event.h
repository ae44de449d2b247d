// A list of listeners raised on a change. A listener added with an owner goes when its owner is destroyed.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace rift {

template <typename... Args>
class ChangeEvent {
 public:
  void Add(std::function<void(Args...)> listener, const Tracked* owner = nullptr) {
    listeners_.push_back(Listener{std::move(listener), owner ? owner->life() : nullptr, owner != nullptr});
  }
  void RemoveOwnedBy(const Tracked* owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.owned && l.owner == owner->life(); });
  }
  // Listeners may add or remove listeners while it runs.
  void Raise(Args... args) {
    std::erase_if(listeners_, [](const Listener& l) { return l.owned && !l.owner->target; });
    auto listeners = listeners_;
    for (auto& l : listeners)
      if (!l.owned || l.owner->target) l.fn(args...);
  }
  size_t size() const { return listeners_.size(); }

 private:
  struct Listener {
    std::function<void(Args...)> fn;
    std::shared_ptr<Tracked::Life> owner;
    bool owned = false;
  };
  std::vector<Listener> listeners_;
};

}  // namespace rift
