/*
 * Turns an item into the texts and colour of a description box. SetItem stores the item and the
 * area it was in, then calls the virtual UpdateData, so a derived box can do its own checks before
 * the texts are built. The quality colour tints both the icon slot and the title; without a
 * catalogue entry the slot keeps its colour and the title is plain.
 */
#include "foundation/ui/description_item_box.h"

#include <fmt/format.h>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "progression/items/equipment.h"
#include "progression/items/item_database.h"

namespace rift {

namespace {

// The colour of quality `quality` in the catalogue, or none when the catalogue is missing or has no such entry.
const glm::vec4* QualityColor(int quality) {
  GlobalData* data = GlobalData::I();
  auto* catalogue = data ? data->GetComponent<ItemDatabase>() : nullptr;
  if (!catalogue || quality < 0 || quality >= static_cast<int>(catalogue->qualityColors.size())) return nullptr;
  // Points into the catalogue's own vector, so use it at once and do not store it.
  return &catalogue->qualityColors[quality];
}

std::string HexColor(const glm::vec4& c) {
  // Adding 0.5 before the cast rounds to the nearest step, and the clamp keeps each channel to two
  // digits: {1, 0.5, 0} becomes #FF8000. Alpha is dropped.
  auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return fmt::format("#{:02X}{:02X}{:02X}", channel(c.r), channel(c.g), channel(c.b));
}

}  // namespace

void DescriptionItemBox::Register(Type<DescriptionItemBox>& type) {
  type.Field("ico", &DescriptionItemBox::ico).Field("numText", &DescriptionItemBox::numText);
}
RIFT_REGISTER(DescriptionItemBox, DescriptionBox);

void DescriptionItemBox::SetItem(std::shared_ptr<Item> shown) {
  item = std::move(shown);
  // Recorded here and not in UpdateData, so later refreshes can still compare against the first
  // area.
  initArea = item ? item->areaName : "";
  UpdateData();
}

void DescriptionItemBox::UpdateData() {
  if (!item) return;
  const glm::vec4* color = QualityColor(item->quality);
  if (Image* slot = ico.get(); slot && color) slot->color = *color;
  std::string title = color ? fmt::format("<color={}>{}</color>", HexColor(*color), item->name) : item->name;
  if (Text* count = numText.get()) {
    const Equipment* piece = item->equipment();
    count->text = piece ? piece->GetQualityDescription() : fmt::format("数量:{}", item->stack);
  }
  SetDescription(title, item->GetDescription());
}

}  // namespace rift
