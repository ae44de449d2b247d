// A tab of a list screen (fighters, skill assists, character assists...): a label and a background that show
// whether it is the current tab. The select screen and the galleries derive their tabs from it.
#pragma once
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Image;
class KeyTipUI;
class Sprite;
class Text;

class ShiftListUI : public Component {
 public:
  static void Register(Type<ShiftListUI>& type);
  void Awake() override;

  virtual void SetText(const std::string& txt);
  virtual void SetShift(bool isEnable);
  virtual void EnableUI();
  virtual void DisableUI();

  std::string type;  // the key the owner compares, e.g. "Fighter"
  Ref<Image> backImage;
  std::shared_ptr<Sprite> EnableSprite;
  std::shared_ptr<Sprite> DisableSprite;
  Ref<Text> Txt;
  Ref<KeyTipUI> keyTip;  // set by the owning screen
};

}  // namespace rift
