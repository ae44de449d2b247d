// The small collection window of the main menu: three labelled icon buttons that open the fighter gallery and the
// two assist galleries (a second click closes the one opened). It grows in when it opens and shrinks before it
// removes itself; a click beside it, its close button or Escape (its EscapeLayer) closes it; a gallery
// opened from it lies above it and takes Escape first.
#pragma once
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class RectTransform;

class CollectionMenu final : public Component {
 public:
  static void Register(Type<CollectionMenu>& type);
  void Awake() override;

  void Close();
  void Destroy();
  bool isClosing() const { return closing_; }

  static constexpr float kSeconds = 0.5f;

  Ref<RectTransform> rectBox;  // the window that grows and shrinks

 private:
  bool closing_ = false;
};

}  // namespace rift
