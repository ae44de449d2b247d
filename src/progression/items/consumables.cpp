/*
 * Defines the texts, prices and effects of the plain items and registers their kinds by name. The
 * healing items share Restore, which changes the run's carried attributes and then takes one unit;
 * the coin bundle and the artifact fragments trade units for other items in the bag. Without a
 * run, using any of them does nothing.
 */
#include "progression/items/consumables.h"

#include "engine/core/runtime.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/item_database.h"

namespace rift {

namespace {

// Overwrites all four values each time, so UpdateData can be repeated with the same result.
void Set(Item& item, const char* name, int quality, int value, const char* description) {
  item.name = name;
  item.quality = quality;
  item.value = value;
  item.SetDescription(description);
}

constexpr const char* kUsed = "使用成功";

// Raises the carried hp or qi, then takes one unit from the stack that was used.
void Restore(Item& item, int hp, float qi, AdventureData* run) {
  if (!run) return;
  FighterAttribute& carried = run->fighterAttribute;
  // A 0 means the item does not touch that value, so its setter is not called.
  if (hp != 0) carried.SetHp(carried.hp() + hp);
  if (qi != 0) carried.SetQi(carried.qi() + qi);
  // Consuming comes last because taking the final unit can remove the entry from the bag; nothing
  // reads the item afterwards.
  run->inventory.Consume(item, 1, kUsed);
}

}  // namespace

void Item_Copper::UpdateData() { Set(*this, "铜币", 0, 5, "常见货币，价值虽小但用途广泛！"); }
void Item_Silver::UpdateData() {
  Set(*this, "银币", 0, 5, "银灿灿的，似乎有什么大作用！");
  id = 1;
}
void Item_Coin::UpdateData() { Set(*this, "金币", 2, 5, "十分珍稀，具有极大价值的货币！"); }
void Item_SilverFragment::UpdateData() { Set(*this, "碎银", 0, 5, "细碎银块，市井交易常用货币。"); }
void Item_ArtifactFragment::UpdateData() { Set(*this, "神器碎片", 3, 5, "可以用来合成神器，9个神器碎片即可合成神器"); }
void Item_Experience::UpdateData() { Set(*this, "经验", 1, 5, "升级所需的道具"); }
// The amounts named in these descriptions are repeated as numbers in the OnUse methods below, so
// change both together.
void Item_Rice::UpdateData() { Set(*this, "饭团", 0, 15, "香香的饭团。\n使用后立刻恢复1000点生命值"); }
void Item_Potion::UpdateData() { Set(*this, "血瓶", 0, 35, "奇怪的红色液体。。。\n使用后立刻恢复2000点生命值"); }
void Item_Noodles::UpdateData() {
  Set(*this, "一乐拉面", 0, 70, "一乐拉面开始供应啦，鸣人可不等你咯。\n使用后立刻恢复4000点生命值");
}
void Item_WatermelonSlices::UpdateData() {
  Set(*this, "西瓜片", 0, 30, "刚切的新鲜西瓜片。\n使用后立刻恢复100点爆气。");
}
void Item_Herb::UpdateData() { Set(*this, "仙草", 0, 50, "十分珍贵的药草，富有灵气\n使用后立刻恢复200点爆气"); }
void Item_BundleCoins::UpdateData() {
  Set(*this, "一捆金币", 2, 300, "一捆被红带子缠绕的金币，这些金币会有什么用呢。。。\n使用后获得100金币。");
}

// Using a currency or experience has no effect and takes no unit from the stack.
void Item_Copper::OnUse() {}
void Item_Silver::OnUse() {}
void Item_Coin::OnUse() {}
void Item_SilverFragment::OnUse() {}
void Item_Experience::OnUse() {}
void Item_Rice::OnUse() { Restore(*this, 1000, 0, Data()); }
void Item_Potion::OnUse() { Restore(*this, 2000, 0, Data()); }
void Item_Noodles::OnUse() { Restore(*this, 4000, 0, Data()); }
void Item_WatermelonSlices::OnUse() { Restore(*this, 0, 100, Data()); }
void Item_Herb::OnUse() { Restore(*this, 0, 200, Data()); }

void Item_BundleCoins::OnUse() {
  AdventureData* run = Data();
  if (!run) return;
  // The 100 here is the amount the description promises.
  run->inventory.AddItem(2, 100);
  run->inventory.Consume(*this, 1, kUsed);
}

void Item_ArtifactFragment::OnUse() {
  AdventureData* run = Data();
  ItemDatabase* database = Database();
  if (!run || !database) return;
  // Too few fragments end the use with the stack untouched, whether or not there is a UI to show
  // the tip.
  if (stack < 9) {
    if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip("碎片不足");
    return;
  }
  // Nine fragments buy a piece only when it has a place: a stack of more than nine keeps its entry, and then a
  // full bag would have nowhere to put it.
  if (stack > 9 && !run->inventory.IsCanAdd(180, 1)) {
    if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip(Inventory::kFullTip);
    return;
  }
  // The piece is fetched before anything is paid, so a failed lookup costs no fragments.
  std::shared_ptr<Item> piece = database->GetItem(Runtime::Get().random.Range(180, 187), 1);
  if (!piece) return;
  // Keep this entry alive: consuming the last nine removes it from the bag.
  const std::string pieceName = piece->name;
  run->inventory.Consume(*this, 9, "合成神器成功！你所合成的神器为：" + pieceName);
  // Uses only local variables, since this item may already have left the bag.
  run->inventory.AddItem(*piece);
}

// Runs during static initialisation, without a call from elsewhere. The chain stops at the first
// Add that returns false, leaving the later kinds unregistered.
static const bool consumablesRegistered [[maybe_unused]] =
    ItemKinds::Add<Item_Copper>("Item_Copper") && ItemKinds::Add<Item_Silver>("Item_Silver") &&
    ItemKinds::Add<Item_Coin>("Item_Coin") && ItemKinds::Add<Item_SilverFragment>("Item_SilverFragment") &&
    ItemKinds::Add<Item_ArtifactFragment>("Item_ArtifactFragment") &&
    ItemKinds::Add<Item_Experience>("Item_Experience") && ItemKinds::Add<Item_Rice>("Item_Rice") &&
    ItemKinds::Add<Item_Potion>("Item_Potion") && ItemKinds::Add<Item_Noodles>("Item_Noodles") &&
    ItemKinds::Add<Item_WatermelonSlices>("Item_WatermelonSlices") && ItemKinds::Add<Item_Herb>("Item_Herb") &&
    ItemKinds::Add<Item_BundleCoins>("Item_BundleCoins");

}  // namespace rift
