// The contacts of one runtime: finds the overlapping collider pairs in every physics step and reports enter,
// stay and exit. Sweep and prune along x keeps a few hundred boxes cheap; every order is insertion order.
#pragma once
#include <map>
#include <memory>
#include <set>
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
    Ref<Collider> a, b;
  };
  static Key KeyOf(const Collider& a, const Collider& b);
  enum class Report { Enter, Stay, Exit };
  static void Deliver(Report report, Collider* a, Collider* b);

  std::vector<Ref<Collider>> colliders_;
  std::map<Key, Contact> contacts_;
  std::set<Key> ignored_;
  std::set<unsigned long> removedThisStep_;
  bool stepping_ = false;
  unsigned long nextSerial_ = 1;
};

}  // namespace rift
