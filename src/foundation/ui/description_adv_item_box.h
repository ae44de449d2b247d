// The item box of an adventure run: besides the description it uses, equips, unequips and sells the item, and it
// closes by itself as soon as the item leaves the place it was shown in or runs out.
#pragma once
#include <memory>
#include <string>

#include "foundation/ui/description_item_box.h"

namespace rift {

class ButtonCtrler;

// Where the adventure run keeps its items: its equipment slots (area "equiped") and its bag (area "bag").
// The adventure hub installs it while its screen is up.
class AdventureItemStore {
 public:
  virtual ~AdventureItemStore() = default;
  // The item at `index` of `area`, or null past its end or for any other area.
  virtual std::shared_ptr<Item> GetItem(const std::string& area, int index) const = 0;
  // Pays the item's value times its stack and takes it out of the bag.
  virtual void SellItem(const std::shared_ptr<Item>& item) = 0;
  virtual void UnEquip(int index) = 0;
  // Redraws the adventure hub screen after a change.
  virtual void UpdateUI() = 0;
};

class DescriptionAdvItemBox final : public DescriptionItemBox {
 public:
  static void Register(Type<DescriptionAdvItemBox>& type);

  // The store of the running adventure; without one a box finds no live item and closes.
  static void SetStore(std::weak_ptr<AdventureItemStore> store);
  static std::shared_ptr<AdventureItemStore> Store();

  void SetItem(std::shared_ptr<Item> shown) override;
  void UpdateData() override;
  // Centres the use button and hides the sell button.
  void SetNoSelling();
  void UseItem();
  void SellItem();
  void UnEquip();

  Ref<Text> valueText;
  Ref<ButtonCtrler> usebutton;
  Ref<ButtonCtrler> sellbutton;
};

}  // namespace rift
