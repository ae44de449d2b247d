// Makes a subtree sort as one unit: its renderers sort among themselves, and the whole group sorts against
// everything else by the group's own layer and order (an effect that must stay with the fighter it belongs to).
#pragma once
#include <string>

#include "engine/core/object.h"

namespace rift {

template <typename T>
class Type;

class SortingGroup : public Component {
 public:
  static void Register(Type<SortingGroup>& type);

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  int sortingLayer() const;

  // The nearest enabled group at or above `object`, or null.
  static const SortingGroup* Of(const Object& object);
};

}  // namespace rift
