// Fades and locks a whole branch of the interface at once: alpha, interactable and blocksRaycasts.
#pragma once
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class CanvasGroup : public Component {
 public:
  static void Register(Type<CanvasGroup>& type);

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Stops the groups above from counting (their alpha and flags), as a separate window would.
  bool ignoreParentGroups = false;

  // The product of the enabled groups' alpha on the object and above it.
  static float AlphaOf(const Object& object);
  // False when an enabled group on the object or above it turns interaction off.
  static bool AllowsInteraction(const Object& object);
  // False when a group on the object or above it lets pointers through.
  static bool BlocksRaycasts(const Object& object);
};

}  // namespace rift
