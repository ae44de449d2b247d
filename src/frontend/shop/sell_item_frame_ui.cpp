/*
 * Shows one sale frame in one of three states, on sale, sold out or empty, and passes a purchase
 * on to an action. The state methods only switch parts on and off, apart from the empty one, which
 * also clears the ware; filling in the name and item is left to the caller. A sale goes through
 * Sell, either straight from the button or after the confirmation box.
 */
#include "frontend/shop/sell_item_frame_ui.h"

#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/frames/item_frame_ui.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"

namespace rift {

void SellItemFrameUI::Register(Type<SellItemFrameUI>& type) {
  type.Field("itemFrameUI", &SellItemFrameUI::itemFrameUI)
      .Field("nameText", &SellItemFrameUI::nameText)
      .Field("sellButton", &SellItemFrameUI::sellButton)
      .Field("buyImage", &SellItemFrameUI::buyImage)
      .Field("sellOutSign", &SellItemFrameUI::sellOutSign)
      .Field("emptySign", &SellItemFrameUI::emptySign)
      .Event("Sell", &SellItemFrameUI::Sell)
      .Event("SellTip", &SellItemFrameUI::SellTip);
}
RIFT_REGISTER(SellItemFrameUI, Component);

void SellItemFrameUI::Start() {
  // The click sound comes first, then the frame's own sale.
  if (ButtonCtrler* button = sellButton.get()) button->SetAction([this] { Sell(); });
}

void SellItemFrameUI::Sell() {
  if (sellAction) sellAction();
}

void SellItemFrameUI::SellTip() {
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  TipBoxCtrler* box = ui ? ui->CreatTipBox("确认购买？") : nullptr;
  if (!box) return;
  // The box may still be open when this frame is gone, so the action holds a reference and checks
  // it on confirmation instead of capturing the bare pointer. Sell is virtual, so a derived
  // frame's own sale runs.
  Ref<SellItemFrameUI> self(this);
  box->InitialTipBoxButton([self] {
    if (SellItemFrameUI* frame = self.get()) frame->Sell();
  });
}

// Acts only when the state really differs, so repeating a state does not activate the slot again.
void SellItemFrameUI::ShowItemFrame(bool shown) {
  if (ItemFrameUI* frame = itemFrameUI.get(); frame && frame->object().activeSelf() != shown)
    frame->object().SetActive(shown);
}

// Like the other two states, this sets the slot, the button and both signs, so the states can
// follow each other in any order.
void SellItemFrameUI::Selling() {
  ShowItemFrame(true);
  if (ButtonCtrler* button = sellButton.get()) button->object().SetActive(true);
  if (Object* sign = sellOutSign.get()) sign->SetActive(false);
  if (Object* sign = emptySign.get()) sign->SetActive(false);
}

// The ware and its name stay visible; only the button gives way to the sign.
void SellItemFrameUI::SellOut() {
  ShowItemFrame(true);
  if (ButtonCtrler* button = sellButton.get()) button->object().SetActive(false);
  if (Object* sign = sellOutSign.get()) sign->SetActive(true);
  if (Object* sign = emptySign.get()) sign->SetActive(false);
}

// Clears the name and the item as well as hiding them, so a later Selling needs both filled in
// again.
void SellItemFrameUI::Empty() {
  if (Text* name = nameText.get()) name->text.clear();
  if (ItemFrameUI* frame = itemFrameUI.get()) frame->SetItem(nullptr);
  // The empty sign stands in its place: nothing under it takes a click or the keys' focus.
  ShowItemFrame(false);
  if (ButtonCtrler* button = sellButton.get()) button->object().SetActive(false);
  if (Object* sign = sellOutSign.get()) sign->SetActive(false);
  if (Object* sign = emptySign.get()) sign->SetActive(true);
}

void SellItemFrameUI::SetBuyImage(std::shared_ptr<Sprite> sprite, float scale) {
  Image* image = buyImage.get();
  if (!image) return;
  image->sprite = std::move(sprite);
  // The native size comes from the sprite, so the sprite must be assigned first. The scale
  // replaces the object's earlier one and does not build up: calling twice with 0.5 still shows
  // half size.
  image->SetNativeSize();
  image->object().localScale = glm::vec3(scale, scale, 1);
}

}  // namespace rift
