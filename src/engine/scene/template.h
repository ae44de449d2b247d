// An object template loaded from content: an inactive tree that can be read and called as it is, and copied
// into a scene with Runtime::Instantiate.
#pragma once
#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/scene/resources.h"

namespace rift {

class Template final : public Resource {
 public:
  // Never null for a loaded template; owned here, so the tree lives as long as the resource.
  std::unique_ptr<Object> root;

  template <typename T>
  T* GetComponent() const {
    return root->GetComponent<T>();
  }
  // A copy in the active scene (or under `parent`), awake.
  Object* Instantiate(Object* parent = nullptr) const;

  // The template at `path` is being built right now; loading it again from inside would never end.
  static bool IsBuilding(std::string_view path);
};

}  // namespace rift
