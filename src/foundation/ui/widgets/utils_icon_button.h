// An icon button that opens a panel, and closes it again on the next click.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Template;

class UtilsIconButton final : public Component {
 public:
  static void Register(Type<UtilsIconButton>& type);

  void GenerateObject();
  void DestroyShowObject();

  Ref<Object> instantiateTransform;  // the panel's parent; the button's parent when unset
  std::shared_ptr<Template> clickShowObject;
  Ref<Object> DyShowObject;
};

}  // namespace rift
