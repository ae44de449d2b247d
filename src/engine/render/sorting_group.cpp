/*
 * Finds the group an object sorts under by walking from it up through its parents to the first
 * enabled group, so an inner group hides the outer ones and a disabled group is passed over.
 */
#include "engine/render/sorting_group.h"

#include "engine/core/type.h"
#include "engine/render/sorting_layer.h"

namespace rift {

void SortingGroup::Register(Type<SortingGroup>& type) {
  type.Field("sortingLayerName", &SortingGroup::sortingLayerName).Field("sortingOrder", &SortingGroup::sortingOrder);
}
RIFT_REGISTER(SortingGroup, Component);

int SortingGroup::sortingLayer() const { return SortingLayer::FindOrDefault(sortingLayerName); }

const SortingGroup* SortingGroup::Of(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    for (auto& c : o->components())
      if (auto* group = dynamic_cast<const SortingGroup*>(c.get()); group && group->enabled()) return group;
  return nullptr;
}

}  // namespace rift
