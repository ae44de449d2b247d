/*
 * Runs the window's opening and closing scale tweens. Close schedules Destroy for the moment the
 * shrink ends, and closing_, which is never reset, turns later Close calls into no-ops.
 */
#include "frontend/gallery/collection_menu.h"

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/ui/core/rect_transform.h"
#include "foundation/ui/widgets/escape_layer.h"

namespace rift {

void CollectionMenu::Register(Type<CollectionMenu>& type) {
  type.Field("rectBox", &CollectionMenu::rectBox)
      .Event("Close", &CollectionMenu::Close)
      .Event("Destroy", &CollectionMenu::Destroy);
}
RIFT_REGISTER(CollectionMenu, Component);

void CollectionMenu::Awake() {
  if (RectTransform* box = rectBox.get()) {
    // The target size is read before the box is zeroed; read afterwards it would be zero and the
    // window would never grow.
    const glm::vec3 full = box->object().localScale;
    box->object().localScale = glm::vec3(0);
    Tween::Scale(&box->object(), full, kSeconds).SetEase(Ease::OutBack);
  }
}

void CollectionMenu::Close() {
  if (closing_) return;
  closing_ = true;
  EscapeLayer::Release(object());
  if (RectTransform* box = rectBox.get()) Tween::Scale(&box->object(), glm::vec3(0), kSeconds).SetEase(Ease::InBack);
  Invoke("Destroy", kSeconds);
}

void CollectionMenu::Destroy() { Runtime::Get().Destroy(&object()); }

}  // namespace rift
