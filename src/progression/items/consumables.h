// The plain item kinds: the currencies and counters (ids 0-5) and the consumables of the bag (ids 20-25). Using a
// consumable acts on the run's carried attributes, so it shows in the next fight.
#pragma once
#include "progression/items/item.h"

namespace rift {

#define RIFT_PLAIN_ITEM(Name)                                                   \
  class Name : public Item {                                                    \
   public:                                                                      \
    void UpdateData() override;                                                 \
    void OnUse() override;                                                      \
    static void Describe(RecordSchema<Name>& r) { r.template Inherit<Item>(); } \
  };

RIFT_PLAIN_ITEM(Item_Copper)
RIFT_PLAIN_ITEM(Item_Silver)
RIFT_PLAIN_ITEM(Item_Coin)
RIFT_PLAIN_ITEM(Item_SilverFragment)
RIFT_PLAIN_ITEM(Item_ArtifactFragment)
RIFT_PLAIN_ITEM(Item_Experience)
RIFT_PLAIN_ITEM(Item_Rice)
RIFT_PLAIN_ITEM(Item_Potion)
RIFT_PLAIN_ITEM(Item_Noodles)
RIFT_PLAIN_ITEM(Item_WatermelonSlices)
RIFT_PLAIN_ITEM(Item_Herb)
RIFT_PLAIN_ITEM(Item_BundleCoins)

#undef RIFT_PLAIN_ITEM

}  // namespace rift
