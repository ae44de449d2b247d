// A sale frame of a shop: the ware in an item slot, its name, the buy button whose caption is the price, the
// currency's picture, and the signs for a sold-out and an empty frame. Shops derive their own frame from it and
// give it `Sell`; the frame's button runs the most derived `Sell` once the frame starts.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class ButtonCtrler;
class Image;
class ItemFrameUI;
class Sprite;
class Text;

class SellItemFrameUI : public Component {
 public:
  static void Register(Type<SellItemFrameUI>& type);
  void Start() override;

  // The base runs `sellAction` when it is set.
  virtual void Sell();
  // Asks "确认购买？" first and sells on confirmation.
  virtual void SellTip();
  virtual void Selling();
  virtual void SellOut();
  virtual void Empty();
  // The currency's picture at its own size, scaled by `scale`.
  void SetBuyImage(std::shared_ptr<Sprite> sprite, float scale);

  Ref<ItemFrameUI> itemFrameUI;
  Ref<Text> nameText;
  Ref<ButtonCtrler> sellButton;
  Ref<Image> buyImage;
  Ref<Object> sellOutSign;
  Ref<Object> emptySign;
  std::function<void()> sellAction;  // run at every sale, when set

 private:
  void ShowItemFrame(bool shown);
};

}  // namespace rift
