/*
 * Shows one item slot and opens a description box when it is clicked. SetItem stores the item and
 * redraws the picture, count, name and quality colour, with null giving the empty look. A click
 * asks the UI hub for the box that fits the slot's type and places it at the frame's position. The
 * box receives the same shared item, not a copy made here.
 */
#include "foundation/ui/frames/item_frame_ui.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/render/render_fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/animation/an_button.h"
#include "foundation/ui/description_adv_item_box.h"
#include "foundation/ui/description_item_box.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "progression/items/item.h"
#include "progression/items/item_database.h"

namespace rift {

void ItemFrameUI::Register(Type<ItemFrameUI>& type) {
  type.Field("face", &ItemFrameUI::face)
      .Field("superImage", &ItemFrameUI::superImage)
      .Field("nullSprite", &ItemFrameUI::nullSprite)
      .Field("button", &ItemFrameUI::button)
      .Field("numtext", &ItemFrameUI::numtext)
      .Field("type", &ItemFrameUI::type)
      .Field("qualityImage", &ItemFrameUI::qualityImage)
      .Field("nameText", &ItemFrameUI::nameText)
      .Event("OnClick", &ItemFrameUI::OnClick);
}
RIFT_REGISTER(ItemFrameUI, Component);

void ItemFrameUI::Awake() {
  if (Button* b = button.get()) b->onClick.AddListener([this] { OnClick(); }, this);
  // The badge starts hidden; UpdateData does not touch it.
  if (Image* badge = superImage.get()) badge->object().SetActive(false);
}

RectTransform* ItemFrameUI::rectTransform() const { return object().GetComponent<RectTransform>(); }

AN_Button* ItemFrameUI::anButton() const {
  Button* b = button.get();
  // The animation component is looked for on the button's object, which need not be the frame's
  // own; null when either is absent.
  return b ? b->object().GetComponent<AN_Button>() : nullptr;
}

void ItemFrameUI::SetItem(std::shared_ptr<Item> item) {
  // UpdateData runs at once because the frame does not poll: a later change to the item's stack or
  // name shows only after another call.
  _item = std::move(item);
  UpdateData();
}

namespace {

// The colour of a quality from the catalogue; plain white when there is no catalogue or no such quality.
glm::vec4 QualityColor(int quality) {
  const ItemDatabase* database = Runtime::Get().FindObjectOfType<ItemDatabase>();
  // The range test has to come before the index below, since an item's quality may have no entry
  // in the catalogue.
  if (!database || quality < 0 || quality >= static_cast<int>(database->qualityColors.size())) return glm::vec4(1);
  return database->qualityColors[static_cast<size_t>(quality)];
}

}  // namespace

void ItemFrameUI::UpdateData() {
  Item* shown = _item.get();
  if (Image* picture = face.get()) {
    // A filled slot shows the item's picture (none for a kind without one), an empty slot the empty picture.
    picture->sprite = shown ? shown->GetIcon() : nullSprite;
    // With no sprite to show, the picture is switched off; this also covers an empty slot that has
    // no nullSprite.
    picture->SetEnabled(picture->sprite != nullptr);
  }
  // A single item shows no number: a stack of 1 gives an empty text, 5 gives "5".
  if (Text* count = numtext.get()) count->text = shown && shown->stack != 1 ? std::to_string(shown->stack) : "";
  if (Text* name = nameText.get()) name->text = shown ? shown->name : "";
  if (Image* frame = qualityImage.get()) frame->color = shown ? QualityColor(shown->quality) : glm::vec4(1);
}

void ItemFrameUI::OnClick() {
  // Covers more than an empty pointer test written here would: what counts as no item is left to
  // Item::IsNull.
  if (Item::IsNull(_item.get())) return;
  UIUtilsCtrler* hub = UIUtilsCtrler::I();
  if (!hub) return;
  DescriptionBox* box = nullptr;
  if (type == Display)
    box = hub->CreatDescriptionItemBox(_item);
  else if (type == AdventureEquipment)
    box = hub->CreatDescriptionAdvItemBox(_item);
  // Slot types other than the two above leave box null, so clicking them opens nothing.
  if (!box) return;
  // The box takes over the frame's anchored position unchanged; a frame without a RectTransform
  // leaves it where the hub put it.
  if (RectTransform* rect = rectTransform()) box->SetBoxPos(rect->anchoredPosition);
}

}  // namespace rift
