// A role slot of the galleries and select grids: the role's face and name, and a badge for super fighters.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class BaseRoleData;
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;

class RoleFrameUI : public Component {
 public:
  static void Register(Type<RoleFrameUI>& type);
  void Awake() override;

  virtual void SetData(BaseRoleData* data);
  void UpdateData();
  bool isDisplayName() const { return _isDisplayName; }
  void SetDisplayName(bool display);
  BaseRoleData* data() const;
  RectTransform* rectTransform() const;

  Ref<Image> face;
  Ref<Image> superImage;
  Ref<Button> button;
  std::shared_ptr<Sprite> nullSprite;
  Ref<Text> nameText;
  bool _isDisplayName = true;
  Ref<BaseRoleData> _data;
};

}  // namespace rift
