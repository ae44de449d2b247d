// A per-runtime service (tweens, animation, contacts): made on first use, kept alive by the phase hooks it
// installs, and gone with the runtime that runs them, so tests that make a fresh runtime start clean.
#pragma once
#include <memory>

#include "engine/core/runtime.h"

namespace rift {

// T needs a default constructor and `void Install(Runtime&, const std::shared_ptr<T>& self)`, which adds
// hooks that capture `self`.
template <typename T>
T& RuntimeService() {
  static std::weak_ptr<T> current;
  static const Runtime* runtime = nullptr;
  Runtime& rt = Runtime::Get();
  std::shared_ptr<T> live = current.lock();
  if (!live || runtime != &rt) {
    live = std::make_shared<T>();
    live->Install(rt, live);
    current = live;
    runtime = &rt;
  }
  return *live;
}

}  // namespace rift
