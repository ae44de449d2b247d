// The enabled components of one kind, in the order they were enabled, for the post-processing to find each frame
// without walking the scenes.
#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace rift {

template <typename T>
class EnabledList {
 public:
  static void Add(T* item) {
    Remove(item);
    Items().emplace_back(item);
  }
  static void Remove(T* item) {
    std::erase_if(Items(), [item](const Ref<T>& r) { return !r || r.get() == item; });
  }
  // Those still active and enabled.
  static std::vector<T*> Live() {
    std::vector<T*> out;
    for (const Ref<T>& r : Items())
      if (r && r->isActiveAndEnabled()) out.push_back(r.get());
    return out;
  }

 private:
  static std::vector<Ref<T>>& Items() {
    static std::vector<Ref<T>> items;
    return items;
  }
};

}  // namespace rift
