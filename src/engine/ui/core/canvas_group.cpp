/*
 * Combines the settings of the enabled CanvasGroups on an object and its ancestors. The three
 * queries share one upward walk, ForEachGroup, and each folds the groups it meets into a single
 * value, starting from the neutral 1 or true that an object without groups gets.
 */
#include "engine/ui/core/canvas_group.h"

namespace rift {

void CanvasGroup::Register(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}
RIFT_REGISTER(CanvasGroup, Component);

namespace {

// Walks the enabled groups from the object upwards until one ignores its parents.
template <typename F>
void ForEachGroup(const Object& object, F&& f) {
  for (const Object* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (auto& c : o->components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || !g->enabled() || !Object::Alive(g)) continue;
      f(*g);
      // Only noted here, so that other groups on the same object still count before the walk ends.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::AlphaOf(const Object& object) {
  float a = 1.0f;
  // A group at 0.5 inside another at 0.5 gives 0.25.
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

bool CanvasGroup::BlocksRaycasts(const Object& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

}  // namespace rift
