/*
 * Keeps the scene tree: ownership through the child and component lists, activation, lookup, world
 * matrices and component attachment. SetActive and SetParent note whether the object was active in
 * the tree, make their change, and hand the old answer to PropagateActive, which runs lifecycle
 * calls over the subtree only if the answer flipped. World matrices are checked against their
 * inputs at every read rather than marked stale, so the public transform fields can be written
 * directly. Templates take part in the tree but get no lifecycle calls here.
 */
#include "engine/core/object.h"

#include <array>
#include <atomic>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/runtime.h"
#include "engine/core/type.h"

namespace rift {

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() {
  // Children first, then components, so a component's destructor may still look at its object.
  children_.clear();
  components_.clear();
}

bool Object::activeInHierarchy() const {
  if (isTemplate_) return false;
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Taken before the flag changes. Under an inactive parent the answer is false both before and
  // after, so PropagateActive does nothing.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  PropagateActive(was);
}

void Object::PropagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive || isTemplate_ || !Runtime::Exists()) return;
  auto& rt = Runtime::Get();
  // Walk the subtree from the object that changed, whatever its own flag; inactive children below do not change.
  std::function<void(Object*)> walk = [&](Object* o) {
    if ((o != this && !o->activeSelf_) || o->IsDestroyed()) return;
    // Indexed, with the size read again each round, because the lifecycle calls may add components
    // and reallocate the vector.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->IsDestroyed()) continue;
      if (now) {
        if (!c->awoken_) {
          // Set before the call, so a nested activation from inside Awake does not wake the
          // component twice.
          c->awoken_ = true;
          rt.OnComponentAwake(c);
          c->Awake();
        }
        // Awake may have disabled the component or deactivated its object, so both are read
        // afresh. enabledCalled_ keeps OnEnable and OnDisable in pairs.
        if (c->enabled_ && !c->enabledCalled_ && o->activeInHierarchy()) {
          c->enabledCalled_ = true;
          c->OnEnable();
          if (!c->started_) rt.QueueStart(c);
        }
      } else if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
    }
    for (size_t i = 0; i < o->children_.size(); ++i) walk(o->children_[i].get());
  };
  walk(this);
}

void Object::SetParent(Object* parent) {
  if (parent == parent_) return;
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return;  // never under itself
  bool was = activeInHierarchy();
  std::unique_ptr<Object> self;
  auto take = [&](std::vector<std::unique_ptr<Object>>& list) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == this) {
        // Ownership leaves the list before the erase; erasing a pointer that still owned this
        // object would delete it in the middle of its own method.
        self = std::move(*it);
        list.erase(it);
        return;
      }
  };
  if (parent_) {
    take(parent_->children_);
  } else if (scene_) {
    take(scene_->roots_);
  }
  if (!self) return;  // not placed in any tree: nothing to move
  parent_ = parent;
  if (parent) {
    scene_ = parent->scene_;
    isTemplate_ = parent->isTemplate_;
    parent->children_.push_back(std::move(self));
  } else {
    if (!scene_) scene_ = &Runtime::Get().activeScene();
    scene_->roots_.push_back(std::move(self));
  }
  // Scene and template flag are stored in every object, so the whole subtree must take the new
  // values before PropagateActive runs lifecycle calls that may read them.
  std::function<void(Object*)> fix = [&](Object* o) {
    for (auto& c : o->children_) {
      c->scene_ = o->scene_;
      c->isTemplate_ = o->isTemplate_;
      fix(c.get());
    }
  };
  fix(this);
  PropagateActive(was);
}

std::vector<std::unique_ptr<Object>> Object::ReleaseChildren() {
  auto released = std::move(children_);
  children_.clear();
  for (auto& c : released) c->parent_ = nullptr;
  return released;
}

int Object::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Object::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = siblingIndex();
  if (from < 0) return;
  // The index is the final position, counted after removal. In A B C D, moving B to 2 leaves A C D
  // and then gives A C B D.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

// The huge index is clamped to the last position.
void Object::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

// An empty path gives this object itself. Each part takes the first live child of that name
// without backtracking: with two children named a, "a/b" is null if only the second has a b.
Object* Object::Find(std::string_view path) const {
  const Object* o = this;
  while (!path.empty() && o) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : o->children_)
      if (c->name_ == part && !c->IsDestroyed()) {
        next = c.get();
        break;
      }
    o = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(o);
}

// Depth first: a match deep under the first child wins over a direct second child.
Object* Object::FindChildRecursive(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name && !c->IsDestroyed()) return c.get();
    if (Object* o = c->FindChildRecursive(name)) return o;
  }
  return nullptr;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }
Scene* Object::scene() const { return scene_; }

// Applied to a point from right to left: scale, then rotation, then translation.
glm::mat4 Object::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  if (localRotation != 0) m = glm::rotate(m, glm::radians(localRotation), glm::vec3(0, 0, 1));
  return glm::scale(m, localScale);
}

namespace {
// One counter serves all objects, so a remade matrix gets a number no other matrix had. Zero is
// left to mean never made.
std::atomic<unsigned long> g_worldVersions{0};

template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

const glm::mat4& Object::World() const {
  // Made as parent * local at every level, from the root down: the same products in the same order as ever.
  const glm::mat4* above = parent_ ? &parent_->World() : nullptr;
  // Read only after the parent's World() above, which may just have remade its matrix and changed
  // the version.
  const unsigned long aboveVersion = parent_ ? parent_->world_.version : 0;
  WorldCache& c = world_;
  // If the parent moves, its version goes from, say, 5 to 9; a child still holding 5 fails this
  // test and is remade, and its own new version does the same to its children. The parent pointer
  // is compared too, so reparenting also counts as a change.
  if (c.version != 0 && c.parent == parent_ && c.parentVersion == aboveVersion && SameBits(c.position, localPosition) &&
      SameBits(c.rotation, localRotation) && SameBits(c.scale, localScale))
    return c.world;
  c.position = localPosition;
  c.rotation = localRotation;
  c.scale = localScale;
  c.parent = parent_;
  c.parentVersion = aboveVersion;
  c.world = above ? *above * LocalMatrix() : LocalMatrix();
  c.version = g_worldVersions.fetch_add(1, std::memory_order_relaxed) + 1;
  return c.world;
}

glm::vec3 Object::WorldPosition() const { return glm::vec3(World()[3]); }

namespace {

// The inverse of a parent's world matrix. Bodies are placed under the same few parents, which rarely move, every
// step, so the last few inverses are kept, found by the matrix's exact bits: the result is the same as computing
// it again.
const glm::mat4& InverseOf(const glm::mat4& m) {
  struct Known {
    glm::mat4 matrix, inverse;
  };
  constexpr size_t kKept = 4;
  thread_local std::array<Known, kKept> known{};
  thread_local size_t count = 0, next = 0;
  for (size_t i = 0; i < count; ++i)
    if (std::memcmp(&known[i].matrix, &m, sizeof m) == 0) return known[i].inverse;
  Known& slot = known[next];
  // The slots form a ring: a fifth distinct matrix replaces the first one stored. A hit does not
  // renew its slot.
  next = (next + 1) % kKept;
  count = std::min(count + 1, kKept);
  slot.matrix = m;
  slot.inverse = glm::inverse(m);
  return slot.inverse;
}

}  // namespace

void Object::SetWorldPosition(glm::vec3 p) {
  if (!parent_) {
    localPosition = p;
    return;
  }
  // The w of 1 makes the parent's translation count, as a position needs.
  localPosition = glm::vec3(InverseOf(parent_->World()) * glm::vec4(p, 1.0f));
}

// Multiplies the scales up the chain and ignores rotation. A local x of 2 under a parent x of -1
// gives -2.
glm::vec2 Object::WorldScale2() const {
  glm::vec2 s(localScale);
  for (const Object* o = parent_; o; o = o->parent_) s *= glm::vec2(o->localScale);
  return s;
}

Component* Object::AddComponent(const TypeInfo& type) {
  if (!type.create) return nullptr;
  auto c = type.create();
  // Must be set before attaching, since waking a component reads its type to choose the update
  // lists it joins.
  c->type_ = &type;
  Component* raw = c.get();
  AttachComponent(std::move(c));
  return raw;
}

bool Object::Alive(const Component* c) { return !c->IsDestroyed(); }

Component* Object::GetComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (!c->IsDestroyed() && c->type_ && c->type_->IsA(type)) return c.get();
  return nullptr;
}

void Object::AttachComponent(std::unique_ptr<Component> c) {
  c->object_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // A lookup may have remembered that no component of this kind exists, which the new one can make
  // untrue.
  ForgetLookups();
  // Under a template or an inactive object the component is only stored; a later activation wakes
  // it.
  if (isTemplate_ || !Runtime::Exists() || !activeInHierarchy()) return;
  auto& rt = Runtime::Get();
  raw->awoken_ = true;
  rt.OnComponentAwake(raw);
  raw->Awake();
  // Awake may have destroyed or disabled this component, or deactivated the object.
  if (raw->enabled_ && !raw->IsDestroyed() && activeInHierarchy()) {
    raw->enabledCalled_ = true;
    raw->OnEnable();
    rt.QueueStart(raw);
  }
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake, or on an inactive object, only the flag is recorded; activation reads it later.
  if (!object_ || !object_->activeInHierarchy() || !awoken_) return;
  if (enabled && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
    // Start runs once in a component's life, so enabling it again after that queues nothing.
    if (!started_) Runtime::Get().QueueStart(this);
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && object_ && object_->activeInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  // The life token is passed as the owner, which ties the sequence to this component.
  return Runtime::Get().scheduler.Adopt(std::move(sequence), life());
}

void Component::StopAllSequences() {
  // Sequences hold this component's life token as their owner; a fresh token cancels them all.
  // The scheduler sweeps the cancelled frames at the frame's end.
  Runtime::Get().scheduler.StopOwnedBy(life());
}

}  // namespace rift
