// The box that describes an item: its name in the colour of its quality, its count (for equipment its quality
// grade) and its text. The adventure's box derives from it and adds the actions.
#pragma once
#include <memory>
#include <string>

#include "foundation/ui/description_box.h"

namespace rift {

class Item;

class DescriptionItemBox : public DescriptionBox {
 public:
  static void Register(Type<DescriptionItemBox>& type);

  virtual void SetItem(std::shared_ptr<Item> shown);
  virtual void UpdateData();

  // Items have no pictures of their own; the icon slot takes the colour of the item's quality.
  Ref<Image> ico;
  Ref<Text> numText;
  std::shared_ptr<Item> item;
  std::string initArea;  // where the item was when the box opened
};

}  // namespace rift
