/*
 * Opens a panel from a template on one call of GenerateObject and closes it on the next.
 * `DyShowObject` is the switch between the two: while it is set, the panel counts as open.
 */
#include "foundation/ui/widgets/utils_icon_button.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/template.h"
#include "foundation/ui/widgets/key_navigator.h"

namespace rift {

void UtilsIconButton::Register(Type<UtilsIconButton>& type) {
  type.Field("instantiateTransform", &UtilsIconButton::instantiateTransform)
      .Field("clickShowObject", &UtilsIconButton::clickShowObject)
      .Event("GenerateObject", &UtilsIconButton::GenerateObject)
      .Event("DestroyShowObject", &UtilsIconButton::DestroyShowObject);
}
RIFT_REGISTER(UtilsIconButton, Component);

void UtilsIconButton::GenerateObject() {
  // The parent found here is stored, so later openings use it even if the button has moved to
  // another parent.
  if (!instantiateTransform) instantiateTransform = object().parent();
  if (DyShowObject) {
    DestroyShowObject();
    return;
  }
  // `DyShowObject` stays null here, so the next click tries to open again.
  if (!clickShowObject) {
    Log::Warning("{}: 当前组件未设置显示元件。", object().name());
    return;
  }
  DyShowObject = Runtime::Get().Instantiate(*clickShowObject->root, instantiateTransform.get());
  // The window takes the keys from the screen under it, with a navigator of its own if it brings none.
  if (Object* shown = DyShowObject.get(); shown && !shown->GetComponent<KeyNavigator>())
    shown->AddComponent<KeyNavigator>();
}

void UtilsIconButton::DestroyShowObject() {
  if (Object* shown = DyShowObject.get()) Runtime::Get().Destroy(shown);
  // Cleared so that the next GenerateObject opens a new panel.
  DyShowObject = nullptr;
}

}  // namespace rift
