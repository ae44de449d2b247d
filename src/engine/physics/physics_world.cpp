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

void PhysicsWorld::Remove(Collider* collider) {
  if (collider->serial_ == 0) return;
  if (stepping_) removedThisStep_.insert(collider->serial_);
  std::vector<std::pair<Collider*, Collider*>> ended;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->first.first == collider->serial_ || it->first.second == collider->serial_) {
      // The collider going away may already read as null; the pointer stays valid until the frame ends.
      Collider* other = it->first.first == collider->serial_ ? it->second.b.get() : it->second.a.get();
      if (other) ended.emplace_back(collider, other);
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto [self, other] : ended) {
    Deliver(Report::Exit, self, other);
    Deliver(Report::Exit, other, self);
  }
}

bool PhysicsWorld::MayTouch(const Collider& a, const Collider& b) const {
  if (&a == &b || a.gameObject() == b.gameObject()) return false;
  if (!Physics::LayersCollide(a.object().layer, b.object().layer)) return false;
  return !ignored_.contains(KeyOf(a, b));
}

void PhysicsWorld::Ignore(const Collider* a, const Collider* b, bool ignore) {
  if (!a || !b) return;
  auto* ma = const_cast<Collider*>(a);
  auto* mb = const_cast<Collider*>(b);
  if (ma->serial_ == 0) ma->serial_ = nextSerial_++;
  if (mb->serial_ == 0) mb->serial_ = nextSerial_++;
  if (ignore) {
    ignored_.insert(KeyOf(*a, *b));
  } else {
    ignored_.erase(KeyOf(*a, *b));
  }
}

bool PhysicsWorld::Ignoring(const Collider* a, const Collider* b) const {
  return a && b && a->serial() && b->serial() && ignored_.contains(KeyOf(*a, *b));
}

void PhysicsWorld::Step() {
  struct Entry {
    Collider* collider;
    Bounds2 box;
  };
  std::vector<Entry> entries;
  ForEachTouchable([&](Collider* c) { entries.push_back({c, c->WorldBounds()}); });
  // Sweep and prune: sorted by left edge, each box only meets those that start before it ends.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& x, const Entry& y) { return x.box.min.x < y.box.min.x; });
  std::map<Key, Contact> touching;
  for (size_t i = 0; i < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size() && entries[j].box.min.x <= entries[i].box.max.x; ++j) {
      const Entry& a = entries[i];
      const Entry& b = entries[j];
      if (!a.box.Overlaps(b.box) || !MayTouch(*a.collider, *b.collider)) continue;
      bool aFirst = a.collider->serial() < b.collider->serial();
      touching[KeyOf(*a.collider, *b.collider)] =
          aFirst ? Contact{a.collider, b.collider} : Contact{b.collider, a.collider};
    }

  // Callbacks may switch colliders off or destroy them: such a collider reports its exits when it goes, and
  // nothing further is said about it in this step.
  stepping_ = true;
  removedThisStep_.clear();
  auto gone = [&](const Key& key) {
    return removedThisStep_.contains(key.first) || removedThisStep_.contains(key.second);
  };
  std::vector<std::pair<Key, Contact>> ended;
  for (auto& [key, contact] : contacts_)
    if (!touching.contains(key)) ended.emplace_back(key, contact);
  std::map<Key, Contact> previous = contacts_;
  contacts_ = touching;
  for (auto& [key, contact] : touching) {
    if (gone(key)) continue;
    Collider* a = contact.a.get();
    Collider* b = contact.b.get();
    if (!a || !b) continue;
    Report report = previous.contains(key) ? Report::Stay : Report::Enter;
    Deliver(report, a, b);
    if (!gone(key)) Deliver(report, b, a);
  }
  for (auto& [key, contact] : ended) {
    if (gone(key)) continue;
    Collider* a = contact.a.get();
    Collider* b = contact.b.get();
    if (!a || !b) continue;
    Deliver(Report::Exit, a, b);
    Deliver(Report::Exit, b, a);
  }
  std::erase_if(contacts_, [&](const auto& entry) { return gone(entry.first); });
  stepping_ = false;
  std::erase_if(colliders_, [](const Ref<Collider>& c) { return !c; });
}

}  // namespace rift
