// The scene tree: named objects with a transform and components, and the component base class.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"

namespace rift {

class Component;
class Collider;
class Scene;
class Sequence;
struct TypeInfo;
struct SequenceHandle;

class Object final : public Tracked {
 public:
  explicit Object(std::string name);
  ~Object() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Three flags in all: an object is active, a component enabled, a collider enabled.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // A template is an inactive tree: readable and callable, but never updated.
  bool isTemplate() const { return isTemplate_; }

  Object* parent() const { return parent_; }
  // Moves this object under another (null: to the root of its scene). Keeps the local transform.
  void SetParent(Object* parent);
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  // Hands every child over as a parentless tree; loaders build a scene's roots under one holder this way.
  std::vector<std::unique_ptr<Object>> ReleaseChildren();
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  Object* Find(std::string_view path) const;  // "a/b/c" below this object
  Object* FindChildRecursive(std::string_view name) const;
  std::string Path() const;  // from the scene root, for messages
  Scene* scene() const;

  // Transform. y is up; the rotation is in degrees about the view axis.
  glm::vec3 localPosition{0.0f};
  float localRotation = 0.0f;
  glm::vec3 localScale{1.0f};
  glm::mat4 LocalMatrix() const;
  // Kept between calls: valid while this object's transform holds the same bits and its parent's matrix is the one
  // it was made from, so a tree that stands still costs a few comparisons per level instead of matrix products.
  glm::mat4 WorldMatrix() const { return World(); }
  glm::vec3 WorldPosition() const;
  void SetWorldPosition(glm::vec3 p);
  glm::vec2 WorldScale2() const;  // signed, so a mirrored parent shows as a negative x
  int layer = 0;

  // Components
  // The first live component that is a T. Fighters ask for their parts many times a step, so the first component
  // of each kind asked for is remembered until the list of components changes.
  template <typename T>
  T* GetComponent() const {
    const void* key = &typeid(T);
    for (const KindLookup& l : lookups_)
      if (l.key == key) return !l.first ? nullptr : Alive(l.first) ? static_cast<T*>(l.cast) : ScanComponent<T>();
    KindLookup found{key, nullptr, nullptr};
    for (auto& c : components_)
      if (T* t = dynamic_cast<T*>(c.get())) {
        found = {key, c.get(), const_cast<void*>(static_cast<const void*>(t))};
        break;
      }
    lookups_.push_back(found);
    return !found.first ? nullptr : Alive(found.first) ? static_cast<T*>(found.cast) : ScanComponent<T>();
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <typename T>
  T* AddComponent();
  Component* AddComponent(const TypeInfo& type);
  Component* GetComponent(const TypeInfo& type) const;
  static bool Alive(const Component* c);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Runtime;
  friend class Component;
  void AttachComponent(std::unique_ptr<Component> c);
  void PropagateActive(bool wasActive);
  // The first of a kind is destroyed but still in the list: a later one may stand in.
  template <typename T>
  T* ScanComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && Alive(c.get())) return t;
    return nullptr;
  }
  // What GetComponent found of a kind: the first component that is one, live or not, with its pointer as that kind.
  struct KindLookup {
    const void* key;
    Component* first;
    void* cast;
  };
  void ForgetLookups() { lookups_.clear(); }
  const glm::mat4& World() const;
  // The last world matrix made, what it was made from, and a number that changes each time it is made anew.
  struct WorldCache {
    glm::vec3 position{0.0f};
    float rotation = 0.0f;
    glm::vec3 scale{0.0f};
    const Object* parent = nullptr;
    unsigned long parentVersion = 0;
    unsigned long version = 0;
    glm::mat4 world{1.0f};
  };

  std::string name_;
  bool activeSelf_ = true;
  bool isTemplate_ = false;
  bool destroyQueued_ = false;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<KindLookup> lookups_;
  mutable WorldCache world_;
};

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;

  Object& object() const { return *object_; }
  Object* gameObject() const { return object_; }
  const TypeInfo& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  bool started() const { return started_; }
  void SetEnabled(bool enabled);
  // Enabled and on an active object of a live scene (templates are never active).
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const {
    return object_->GetComponent<T>();
  }

  // Lifecycle. Awake runs inside instantiation (or at first activation); Start before the first update.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics contacts, called on every component of the collider's object.
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}

  // Timed sequences owned by this component; they end with it.
  SequenceHandle StartSequence(Sequence sequence);
  void StopAllSequences();
  // Calls a registered event of this component by name after `delay` seconds of scaled time.
  void Invoke(std::string_view method, float delay);
  void CancelInvoke(std::string_view method = {});
  bool IsInvoking(std::string_view method = {}) const;

 private:
  friend class Object;
  friend class Runtime;
  Object* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
  bool destroyed_ = false;
};

template <typename T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy() && !isTemplate_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (auto& child : children_) {
    if (!includeInactive && !child->activeSelf_) continue;
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <typename T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && Alive(c.get())) out.push_back(t);
  for (auto& child : children_) {
    if (!includeInactive && !child->activeSelf_) continue;
    child->GetComponentsInChildren<T>(out, includeInactive);
  }
}

}  // namespace rift
