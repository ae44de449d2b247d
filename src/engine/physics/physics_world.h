// The contacts of one runtime: finds the overlapping collider pairs in every physics step and reports enter,
// stay and exit. Sweep and prune along x keeps a few hundred boxes cheap; every order is insertion order.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace rift {

class Runtime;

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  void Install(Runtime& rt, const std::shared_ptr<PhysicsWorld>& self);

  void Add(Collider* collider);
  // Reports the exits of every contact the collider has, at once, and forgets them.
  void Remove(Collider* collider);
  void Step();

  void Ignore(const Collider* a, const Collider* b, bool ignore);
  bool Ignoring(const Collider* a, const Collider* b) const;
  // Whether two colliders may touch at all (not their boxes): layers, ignored pairs, same object.
  bool MayTouch(const Collider& a, const Collider& b) const;
  template <typename F>
  void ForEachTouchable(F&& f) const {
    for (auto& ref : colliders_)
      if (Collider* c = ref.get(); c && c->Touchable()) f(c);
  }

 private:
  using Key = std::pair<unsigned long, unsigned long>;  // serials, lower first
  struct Contact {
    Key key;
    Ref<Collider> a, b;
  };
  struct Entry {
    Collider* collider;
    Bounds2 box;
  };
  static Key KeyOf(const Collider& a, const Collider& b);
  static bool Holds(const std::vector<Contact>& sorted, const Key& key);
  enum class Report { Enter, Stay, Exit };
  static void Deliver(Report report, Collider* a, Collider* b);

  std::vector<Ref<Collider>> colliders_;
  // The pairs touching since the last step, in key order, which is the order they are reported in.
  std::vector<Contact> contacts_;
  std::vector<Key> ignored_;  // sorted
  std::vector<unsigned long> removedThisStep_;
  // A step's working lists, kept so that a step allocates nothing once they have grown.
  std::vector<Entry> entries_;
  std::vector<Contact> touching_, previous_, ended_;
  bool stepping_ = false;
  unsigned long nextSerial_ = 1;
};

}  // namespace rift
