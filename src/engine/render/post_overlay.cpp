/*
 * Lists the overlay from enable until disable or destroy, and looks up its renderer's material
 * anew on each query, caching nothing.
 */
#include "engine/render/post_overlay.h"

#include "engine/core/type.h"
#include "engine/render/material.h"
#include "engine/render/post_enabled.h"
#include "engine/render/renderer_component.h"

namespace rift {
void PostOverlay::Register(Type<PostOverlay>& type) { type.Field("layer", &PostOverlay::layer); }
RIFT_REGISTER(PostOverlay, Component);

const Material* PostOverlay::material() const {
  auto* renderer = GetComponent<RendererComponent>();
  // Switching off the renderer alone silences the overlay, though it stays listed.
  if (!renderer || !renderer->enabled()) return nullptr;
  return renderer->sharedMaterial().get();
}

bool PostOverlay::showsLayer() const {
  const Material* m = material();
  if (!layer || !m) return false;
  glm::vec4 range = m->GetVector("_Range");
  // Strict: (0, 0.5) shows, (0, 0) or a reversed (1, 0) does not.
  return range.y > range.x;
}

std::vector<PostOverlay*> PostOverlay::Enabled() { return EnabledList<PostOverlay>::Live(); }

void PostOverlay::OnEnable() { EnabledList<PostOverlay>::Add(this); }
void PostOverlay::OnDisable() { EnabledList<PostOverlay>::Remove(this); }
// After OnDisable this finds no entry of its own and changes nothing.
void PostOverlay::OnDestroy() { EnabledList<PostOverlay>::Remove(this); }

}  // namespace rift
