// The adventure hub's shop and bag panels. The shop shows the run's eight offers, sells them, re-rolls them and
// keeps its lock box; the bag shows the 20 bag slots, the worn equipment and a bulk sale of equipment by quality.
// Prices, stock and stacking are the run's (`AdvStore`, `Inventory`); the panels take the player's orders and tell
// the hub through `onChanged`.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "frontend/shop/sell_item_frame_ui.h"

namespace rift {

class AdvGoods;
class AdvStore;
class AdvStoreUI;
class ButtonCtrler;
class EnableBoxCtrler;
class Item;
class ItemFrameUI;
class RectTransform;
class ShowFighterUI;
class Template;
class Text;

// One offer slot of the shop.
class AdventureSellItemFrameUI final : public SellItemFrameUI {
 public:
  static void Register(Type<AdventureSellItemFrameUI>& type);

  void Sell() override;
  void Selling() override;
  void SellOut() override;
  void Empty() override;
  void SetData(int offer);
  void UpdateData();

  // The offer shown, or null.
  AdvGoods* goods() const;
  // The discounted price.
  int cost() const;

  int index = -1;
  float currencyScale = 0.3f;
  Ref<AdvStoreUI> storeUI;  // redrawn after a purchase

 private:
  // The ware in its slot, its name in its quality colour and the currency's picture.
  void ShowWare();
};

class AdvStoreUI final : public Component {
 public:
  static constexpr int everyRowObjNum = 4;
  static void Register(Type<AdvStoreUI>& type);
  void Start() override;

  void UpdateUI();
  // The re-roll button.
  void UpdateGoods();
  // Keeps the lock box's state for the run and leaves.
  void Exit();

  std::shared_ptr<Template> itemFramePrefab;
  Ref<RectTransform> itemFrameParent;
  Ref<ButtonCtrler> button;
  Ref<EnableBoxCtrler> lockBox;
  Ref<Text> silverText;
  Ref<Text> discountText;
  std::vector<Ref<AdventureSellItemFrameUI>> itemFrames;
  std::function<void()> onChanged;

  // The run's shop, or null.
  static AdvStore* Store();

 private:
  void OnLockClicked();
  void Changed();
};

class InventoryUI final : public Component {
 public:
  static constexpr int everyRowObjNum = 5;
  static void Register(Type<InventoryUI>& type);
  void Start() override;

  void CreatUI();
  void UpdateUI();
  // Sells every bag piece of equipment whose quality's box is ticked (qualities 0 to 2 only).
  void SellItem();
  void Select(const std::shared_ptr<Item>& item);
  void Exit();

  Ref<ShowFighterUI> fighterUI;  // the run's fighter and assists in use
  std::shared_ptr<Template> itemFramePrefab;
  Ref<RectTransform> itemFrameParent;
  Ref<RectTransform> equipmentRect;
  Ref<ButtonCtrler> sellAllButton;
  Ref<Text> silverText;
  Ref<Text> countText;
  std::vector<Ref<EnableBoxCtrler>> enableBoxes;  // one per equipment quality, from quality 0
  std::vector<Ref<ItemFrameUI>> itemFrames;
  std::vector<Ref<ItemFrameUI>> equipmentFrames;
  std::shared_ptr<Item> _currentItemData;
  std::function<void()> onChanged;

 private:
  ItemFrameUI* MakeSlot(RectTransform* parent, glm::vec2 at, const std::string& name);
};

}  // namespace rift
