// The contact rules and queries of the physics world: which layers meet, which pairs ignore each other, and
// what overlaps a box. Contacts themselves are reported to every component of both objects in each physics step.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rift {

class Collider;

namespace Physics {

constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// Layer names are project settings: "Fighter", "Obstacle", ... Unknown names give -1.
void SetLayerName(int layer, std::string name);
int NameToLayer(std::string_view name);
uint32_t LayerMask(std::initializer_list<std::string_view> names);
// The collision matrix; every pair of layers meets until told otherwise.
void SetLayerCollision(int a, int b, bool collide);
bool LayersCollide(int a, int b);

// A pair that never reports contacts (an owner and its own attack boxes). A touching pair reports its exit at
// the next step.
void IgnoreCollision(const Collider* a, const Collider* b, bool ignore = true);
bool IsIgnoring(const Collider* a, const Collider* b);

// Touchable colliders whose box overlaps the given world box, in the order they were first enabled.
std::vector<Collider*> OverlapBox(glm::vec2 center, glm::vec2 size, uint32_t layerMask = kAllLayers,
                                  bool includeTriggers = true);
// Those touching a collider now, by the same rules as contacts.
std::vector<Collider*> Overlapping(const Collider* collider);

}  // namespace Physics

}  // namespace rift
