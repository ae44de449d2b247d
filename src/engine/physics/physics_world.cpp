#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/runtime_service.h"
#include "engine/physics/physics.h"

namespace rift {

PhysicsWorld& PhysicsWorld::Get() { return RuntimeService<PhysicsWorld>(); }

void PhysicsWorld::Install(Runtime& rt, const std::shared_ptr<PhysicsWorld>& self) {
  rt.AddPhaseHook(
      Phase::StepContacts, [self] { self->Step(); }, self.get());
}

void PhysicsWorld::Add(Collider* collider) {
  if (collider->serial_ == 0) collider->serial_ = nextSerial_++;
  for (auto& ref : colliders_)
    if (ref.get() == collider) return;
  colliders_.emplace_back(collider);
  // Keep the list in first-registration order, whatever order colliders come back in.
  std::stable_sort(colliders_.begin(), colliders_.end(), [](const Ref<Collider>& x, const Ref<Collider>& y) {
    return (x ? x->serial() : 0) < (y ? y->serial() : 0);
  });
}

PhysicsWorld::Key PhysicsWorld::KeyOf(const Collider& a, const Collider& b) {
  return a.serial() < b.serial() ? Key{a.serial(), b.serial()} : Key{b.serial(), a.serial()};
}

void PhysicsWorld::Deliver(Report report, Collider* self, Collider* other) {
  Object& object = self->object();
  // Components added by a callback hear from the next contact on.
  size_t count = object.components().size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = object.components()[i].get();
    if (!Object::Alive(c) || !c->enabled()) continue;
    switch (report) {
      case Report::Enter:
        c->OnTriggerEnter(other);
        break;
      case Report::Stay:
        c->OnTriggerStay(other);
        break;
      case Report::Exit:
        c->OnTriggerExit(other);
        break;
    }
  }
}

bool PhysicsWorld::Holds(const std::vector<Contact>& sorted, const Key& key) {
  auto it =
      std::lower_bound(sorted.begin(), sorted.end(), key, [](const Contact& c, const Key& k) { return c.key < k; });
  return it != sorted.end() && it->key == key;
}

void PhysicsWorld::Remove(Collider* collider) {
  const unsigned long serial = collider->serial_;
  if (serial == 0) return;
  if (stepping_) removedThisStep_.push_back(serial);
  std::vector<std::pair<Collider*, Collider*>> ended;
  std::erase_if(contacts_, [&](const Contact& c) {
    if (c.key.first != serial && c.key.second != serial) return false;
    // The collider going away may already read as null; the pointer stays valid until the frame ends.
    Collider* other = c.key.first == serial ? c.b.get() : c.a.get();
    if (other) ended.emplace_back(collider, other);
    return true;
  });
  for (auto [self, other] : ended) {
    Deliver(Report::Exit, self, other);
    Deliver(Report::Exit, other, self);
  }
}

bool PhysicsWorld::MayTouch(const Collider& a, const Collider& b) const {
  if (&a == &b || a.gameObject() == b.gameObject()) return false;
  if (!Physics::LayersCollide(a.object().layer, b.object().layer)) return false;
  return !std::binary_search(ignored_.begin(), ignored_.end(), KeyOf(a, b));
}

void PhysicsWorld::Ignore(const Collider* a, const Collider* b, bool ignore) {
  if (!a || !b) return;
  auto* ma = const_cast<Collider*>(a);
  auto* mb = const_cast<Collider*>(b);
  if (ma->serial_ == 0) ma->serial_ = nextSerial_++;
  if (mb->serial_ == 0) mb->serial_ = nextSerial_++;
  const Key key = KeyOf(*a, *b);
  auto it = std::lower_bound(ignored_.begin(), ignored_.end(), key);
  const bool known = it != ignored_.end() && *it == key;
  if (ignore && !known) {
    ignored_.insert(it, key);
  } else if (!ignore && known) {
    ignored_.erase(it);
  }
}

bool PhysicsWorld::Ignoring(const Collider* a, const Collider* b) const {
  return a && b && a->serial() && b->serial() && std::binary_search(ignored_.begin(), ignored_.end(), KeyOf(*a, *b));
}

void PhysicsWorld::Step() {
  entries_.clear();
  ForEachTouchable([&](Collider* c) { entries_.push_back({c, c->WorldBounds()}); });
  // Sweep and prune: sorted by left edge, each box only meets those that start before it ends.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& x, const Entry& y) { return x.box.min.x < y.box.min.x; });
  touching_.clear();
  for (size_t i = 0; i < entries_.size(); ++i)
    for (size_t j = i + 1; j < entries_.size() && entries_[j].box.min.x <= entries_[i].box.max.x; ++j) {
      const Entry& a = entries_[i];
      const Entry& b = entries_[j];
      if (!a.box.Overlaps(b.box) || !MayTouch(*a.collider, *b.collider)) continue;
      bool aFirst = a.collider->serial() < b.collider->serial();
      touching_.push_back(
          {KeyOf(*a.collider, *b.collider), aFirst ? a.collider : b.collider, aFirst ? b.collider : a.collider});
    }
  // Every pair is met once, so the keys are distinct and the order is the same whatever the sweep's.
  std::sort(touching_.begin(), touching_.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });

  // Callbacks may switch colliders off or destroy them: such a collider reports its exits when it goes, and
  // nothing further is said about it in this step.
  stepping_ = true;
  removedThisStep_.clear();
  auto gone = [&](const Key& key) {
    return std::find_if(removedThisStep_.begin(), removedThisStep_.end(), [&](unsigned long serial) {
             return serial == key.first || serial == key.second;
           }) != removedThisStep_.end();
  };
  ended_.clear();
  for (const Contact& contact : contacts_)
    if (!Holds(touching_, contact.key)) ended_.push_back(contact);
  previous_.swap(contacts_);
  // The callbacks' removals change the kept list; the step walks its own.
  contacts_ = touching_;
  for (const Contact& contact : touching_) {
    if (gone(contact.key)) continue;
    Collider* a = contact.a.get();
    Collider* b = contact.b.get();
    if (!a || !b) continue;
    Report report = Holds(previous_, contact.key) ? Report::Stay : Report::Enter;
    Deliver(report, a, b);
    if (!gone(contact.key)) Deliver(report, b, a);
  }
  for (const Contact& contact : ended_) {
    if (gone(contact.key)) continue;
    Collider* a = contact.a.get();
    Collider* b = contact.b.get();
    if (!a || !b) continue;
    Deliver(Report::Exit, a, b);
    Deliver(Report::Exit, b, a);
  }
  std::erase_if(contacts_, [&](const Contact& c) { return gone(c.key); });
  stepping_ = false;
  std::erase_if(colliders_, [](const Ref<Collider>& c) { return !c; });
}

}  // namespace rift
