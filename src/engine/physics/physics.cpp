/*
 * Keeps the layer names and the collision matrix, and answers overlap queries by testing the
 * physics world's touchable colliders one by one. Layer settings live apart from the runtime and
 * work without it; ignored pairs and overlap queries go to the world, and without a runtime they
 * do nothing or come back false or empty.
 */
#include "engine/physics/physics.h"

#include <array>

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace rift::Physics {

namespace {

struct LayerSettings {
  std::array<std::string, kLayerCount> names;
  std::array<uint32_t, kLayerCount> collides;
  LayerSettings() { collides.fill(kAllLayers); }
};

LayerSettings& Settings() {
  static LayerSettings settings;
  return settings;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

}  // namespace

void SetLayerName(int layer, std::string name) {
  if (ValidLayer(layer)) Settings().names[layer] = std::move(name);
}

int NameToLayer(std::string_view name) {
  // The lowest layer wins when two share a name. An empty name is refused, since it would match
  // the layers that were never named.
  for (int i = 0; i < kLayerCount; ++i)
    if (!name.empty() && Settings().names[i] == name) return i;
  return -1;
}

uint32_t LayerMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return mask;
}

void SetLayerCollision(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  auto& c = Settings().collides;
  if (collide) {
    // Both rows change together, so the matrix stays symmetric and LayersCollide needs to read
    // just one of them.
    c[a] |= 1u << b;
    c[b] |= 1u << a;
  } else {
    c[a] &= ~(1u << b);
    c[b] &= ~(1u << a);
  }
}

bool LayersCollide(int a, int b) {
  // An object whose layer is out of range meets everything.
  if (!ValidLayer(a) || !ValidLayer(b)) return true;
  return (Settings().collides[a] >> b) & 1u;
}

void IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
  if (Runtime::Exists()) PhysicsWorld::Get().Ignore(a, b, ignore);
}

bool IsIgnoring(const Collider* a, const Collider* b) {
  return Runtime::Exists() && PhysicsWorld::Get().Ignoring(a, b);
}

std::vector<Collider*> OverlapBox(glm::vec2 center, glm::vec2 size, uint32_t layerMask, bool includeTriggers) {
  std::vector<Collider*> out;
  if (!Runtime::Exists()) return out;
  // A negative size gives the same box: size (-2, 4) around (0, 0) spans (-1, -2) to (1, 2).
  Bounds2 query{center - glm::abs(size) * 0.5f, center + glm::abs(size) * 0.5f};
  PhysicsWorld::Get().ForEachTouchable([&](Collider* c) {
    int layer = c->object().layer;
    // Layers outside 0 to 31 have no mask bit and pass any mask; testing the range first also
    // avoids an invalid shift.
    bool inMask = layer < 0 || layer >= kLayerCount || ((layerMask >> layer) & 1u);
    if (inMask && (includeTriggers || !c->isTrigger) && c->WorldBounds().Overlaps(query)) out.push_back(c);
  });
  return out;
}

std::vector<Collider*> Overlapping(const Collider* collider) {
  std::vector<Collider*> out;
  if (!collider || !Runtime::Exists() || !collider->Touchable()) return out;
  PhysicsWorld& world = PhysicsWorld::Get();
  Bounds2 box = collider->WorldBounds();
  world.ForEachTouchable([&](Collider* c) {
    // MayTouch also rules out the collider itself and others on its object.
    if (world.MayTouch(*collider, *c) && c->WorldBounds().Overlaps(box)) out.push_back(c);
  });
  return out;
}

}  // namespace rift::Physics
