// Weak references to runtime objects: a Ref reads as null once its target is destroyed.
#pragma once
#include <memory>
#include <type_traits>

namespace rift {

// Base of everything a Ref can point at. The life token outlives the object and is cleared when it dies.
class Tracked {
 public:
  struct Life {
    Tracked* target;
  };

  Tracked() : life_(std::make_shared<Life>(Life{this})) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { life_->target = nullptr; }

  const std::shared_ptr<Life>& life() const { return life_; }
  // Marked for destruction at the frame's end; refs already read null.
  bool IsDestroyed() const { return life_->target == nullptr || destroying_; }

 protected:
  void MarkDestroying() { destroying_ = true; }

 private:
  std::shared_ptr<Life> life_;
  bool destroying_ = false;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) life_ = static_cast<const Tracked*>(target)->life(), ptr_ = target;
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

  T* get() const {
    if (!life_ || !life_->target) return nullptr;
    if (static_cast<const Tracked*>(ptr_)->IsDestroyed()) return nullptr;
    return ptr_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { life_.reset(), ptr_ = nullptr; }

  // A ref that was set and whose target has died (not one that was never set).
  bool IsDangling() const { return life_ && !get(); }

 private:
  template <typename U>
  friend class Ref;
  std::shared_ptr<Tracked::Life> life_;
  T* ptr_ = nullptr;
};

template <typename T, typename U>
Ref<T> RefCast(const Ref<U>& r) {
  return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace rift
