// Single instances found by type: the cached instance, or, once it is gone, the first one among the loaded
// scene objects. Nothing is created on demand and a second instance is not detected.
#pragma once
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"

namespace rift {

template <typename T>
T* FindSingleInstance(Ref<T>& cache) {
  if (T* cached = cache.get()) return cached;
  if (!Runtime::Exists()) return nullptr;
  cache = Runtime::Get().FindObjectOfType<T>();
  return cache.get();
}

// The base of single-instance screen components: `Derived::I()` finds the one of the current scene.
template <typename T>
class Singleton : public Component {
 public:
  static T* I() { return FindSingleInstance(instance_); }

 private:
  static inline Ref<T> instance_;
};

}  // namespace rift
