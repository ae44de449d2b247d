// A pool of short-lived scene objects made from one template (hit effects, damage numbers, after-images).
// Copies are made on demand, shown when handed out and hidden when they come back; at most `MaxNum` idle
// copies are kept and the rest are destroyed. Subclasses may change the four steps.
#pragma once
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"

namespace rift {

template <typename T>
class BasePool : public Component {
 public:
  Ref<Object> parentTransform;  // where new copies go; the pool's own object when unset
  Ref<T> prefab;

  void Initialize(T* prefabComponent, int defaultNum, int MaxNum) {
    prefab = prefabComponent;
    idle_.clear();
    idle_.reserve(static_cast<size_t>(std::max(defaultNum, 0)));
    maxNum_ = MaxNum;
    countAll_ = 0;
  }

  T* Get() {
    T* copy = nullptr;
    while (!idle_.empty() && !copy) {
      copy = idle_.back().get();  // a copy destroyed from outside is simply forgotten
      idle_.pop_back();
      if (!copy) --countAll_;
    }
    if (!copy) {
      copy = OnCreatPoolItem();
      if (!copy) return nullptr;
      ++countAll_;
    }
    OnGetPoolItem(copy);
    return copy;
  }

  void Release(T* Obj) {
    if (!Obj) return;
    for (auto& idle : idle_)
      if (idle.get() == Obj) {
        Log::Error("对象已在池中，无法重复回收：{}", Obj->object().name());
        return;
      }
    OnReleasePoolItem(Obj);
    if (static_cast<int>(idle_.size()) < maxNum_) {
      idle_.push_back(Obj);
    } else {
      OnDestroyPoolItem(Obj);
      --countAll_;
    }
  }

  // Destroys every idle copy; copies still out are no longer counted.
  void Clear() {
    for (auto& idle : idle_)
      if (T* copy = idle.get()) OnDestroyPoolItem(copy);
    idle_.clear();
    countAll_ = 0;
  }

  int ActiveCount() const { return countAll_ - InActiveCount(); }
  int InActiveCount() const { return static_cast<int>(idle_.size()); }
  int TotalCount() const { return countAll_; }

 protected:
  virtual T* OnCreatPoolItem() {
    if (!prefab) return nullptr;
    Object* parent = parentTransform ? parentTransform.get() : &object();
    Object* copy = Runtime::Get().Instantiate(prefab->object(), parent);
    return copy->GetComponent<T>();
  }
  virtual void OnGetPoolItem(T* Obj) { Obj->object().SetActive(true); }
  virtual void OnReleasePoolItem(T* Obj) { Obj->object().SetActive(false); }
  virtual void OnDestroyPoolItem(T* Obj) { Runtime::Get().Destroy(&Obj->object()); }

 private:
  std::vector<Ref<T>> idle_;
  int maxNum_ = 10;
  int countAll_ = 0;
};

}  // namespace rift
