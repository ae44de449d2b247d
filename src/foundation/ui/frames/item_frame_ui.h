// An item slot of the bag, the shop, the rewards and the toasts: the item's picture, its stack count and name, the
// frame tinted by its quality, and a click that opens the item's description.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class AN_Button;
class Button;
class Image;
class Item;
class RectTransform;
class Sprite;
class Text;

class ItemFrameUI : public Component {
 public:
  enum SlotType { Display = 0, AdventureEquipment = 1 };
  static void Register(Type<ItemFrameUI>& type);
  void Awake() override;

  virtual void SetItem(std::shared_ptr<Item> item);
  void UpdateData();
  // Opens the description of the shown item; an empty slot or an empty stack opens nothing.
  void OnClick();
  const std::shared_ptr<Item>& item() const { return _item; }
  RectTransform* rectTransform() const;
  // The press animation on the slot's button, if it has one.
  AN_Button* anButton() const;

  Ref<Image> face;  // 必填项
  Ref<Image> superImage;
  std::shared_ptr<Sprite> nullSprite;
  Ref<Button> button;
  Ref<Text> numtext;
  int type = Display;  // 0为普通展示盒,1为冒险装备盒
  // The frame tinted with the item's quality colour, and the item's name; either may be left out.
  Ref<Image> qualityImage;
  Ref<Text> nameText;
  std::shared_ptr<Item> _item;
};

}  // namespace rift
