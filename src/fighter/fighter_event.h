// A list of listeners that a fighter's records fire: skills, qi groups and hit boxes. Listeners may be removed by
// the id they were added with, and the list may change while it fires.
#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace rift {

template <typename... A>
class FighterEvent {
 public:
  using Id = int;

  Id Add(std::function<void(A...)> call) {
    listeners_.push_back({++nextId_, std::move(call)});
    return nextId_;
  }
  void Remove(Id id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
  }
  void Clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }

  // Runs the listeners present when it starts that are still there when their turn comes.
  void Invoke(A... args) {
    auto snapshot = listeners_;
    for (auto& l : snapshot) {
      bool present = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; });
      if (present) l.call(args...);
    }
  }

 private:
  struct Listener {
    Id id;
    std::function<void(A...)> call;
  };
  std::vector<Listener> listeners_;
  Id nextId_ = 0;
};

}  // namespace rift
