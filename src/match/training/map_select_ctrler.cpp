/*
 * Builds the map choice: the panel's Awake walks the catalogue and creates a column for each entry
 * with map data, and SetMap fills it with name and picture. Confirming a column writes its id to
 * the run data, starts the duel reload and closes the panel through the column's owner reference.
 */
#include "match/training/map_select_ctrler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/template.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"

namespace rift {

RIFT_REGISTER(MapSelectColumn, Component);
RIFT_REGISTER(MapSelectCtrler, Component);

void MapSelectColumn::Register(Type<MapSelectColumn>& type) {
  type.Field("id", &MapSelectColumn::id)
      .Field("mainText", &MapSelectColumn::mainText)
      .Field("showImage", &MapSelectColumn::showImage)
      .Field("button", &MapSelectColumn::button)
      .Event("ConfirmMap", &MapSelectColumn::ConfirmMap);
}

void MapSelectColumn::Awake() {
  // Serves a column whose id is already set when it wakes; one without an id waits for the panel
  // to call SetMap.
  if (!id.empty()) SetMap(id);
}

void MapSelectColumn::Start() {
  if (ButtonCtrler* confirm = button.get()) confirm->Initial("确定", -1, [this] { ConfirmMap(); });
}

void MapSelectColumn::SetMap(const std::string& mapId) {
  FighterPackage* catalogue = FighterPackage::I();
  Object* entry = catalogue ? catalogue->GetMapByID(mapId) : nullptr;
  MapData* data = entry ? entry->GetComponent<MapData>() : nullptr;
  // An unknown id, or an entry without MapData, leaves the column as it was.
  if (!data) return;
  id = data->id;
  Name = data->GetName(".");
  if (Image* picture = showImage.get()) picture->sprite = data->faceIcon;
  Render();
}

void MapSelectColumn::Render() {
  if (Text* label = mainText.get()) label->text = Name;
  Image* picture = showImage.get();
  if (!picture || !picture->sprite) return;
  // Puts the rect back to the sprite's own size, which gives the scaling below the true
  // proportions: 1600 x 800 becomes 1000 x 500. The height check there prevents a division by
  // zero.
  picture->SetNativeSize();
  if (auto* rect = picture->object().GetComponent<RectTransform>(); rect && rect->sizeDelta.y > 0)
    rect->sizeDelta = {rect->sizeDelta.x * kPictureHeight / rect->sizeDelta.y, kPictureHeight};
}

void MapSelectColumn::ConfirmMap() {
  GameCtrl* game = GameCtrl::I();
  if (!game) {
    Log::Info("未加载游戏！");
    return;
  }
  // Stored before the reload starts, so the chosen arena is in place when the fight is rebuilt.
  if (FightRunData* run = game->runData.get()) run->defaultMapid = id;
  game->StartReloadDuel();
  // Comes last because it destroys the panel's object.
  if (MapSelectCtrler* panel = owner.get()) panel->Close();
}

void MapSelectCtrler::Register(Type<MapSelectCtrler>& type) {
  type.Field("mapSelectObj", &MapSelectCtrler::mapSelectObj)
      .Field("destroyButton", &MapSelectCtrler::destroyButton)
      .Field("columnDrag", &MapSelectCtrler::columnDrag)
      .Event("Close", &MapSelectCtrler::Close);
}

void MapSelectCtrler::Awake() {
  if (FighterPackage* catalogue = FighterPackage::I())
    for (auto& entry : catalogue->Map)
      if (MapData* data = entry ? entry->GetComponent<MapData>() : nullptr) CreatMapSelectColumn(data->id);
}

void MapSelectCtrler::Start() {
  if (ButtonCtrler* close = destroyButton.get()) close->SetAction([this] { Close(); });
}

MapSelectColumn* MapSelectCtrler::CreatMapSelectColumn(const std::string& mapId) {
  DragCtrler* drag = columnDrag.get();
  if (!mapSelectObj || !mapSelectObj->root || !drag) return nullptr;
  Object* made = Runtime::Get().Instantiate(*mapSelectObj->root, &drag->object());
  // The new column is not in the list yet, so the size is its index: the first stands at -700, the
  // second at -300, the fourth at 500.
  if (auto* rect = made->GetComponent<RectTransform>())
    rect->anchoredPosition = {static_cast<float>(columns.size()) * kColumnSpacing + kFirstColumnX, 0};
  auto* column = made->GetComponent<MapSelectColumn>();
  if (!column) return nullptr;
  column->owner = this;
  column->SetMap(mapId);
  columns.emplace_back(column);
  // Up to four columns leave no travel. With seven, three lie beyond the view and the left limit
  // becomes -1200. It is worked out again after each column, so the last one added leaves the
  // right range.
  const int beyond = std::max(static_cast<int>(columns.size()) - kColumnsInView, 0);
  drag->limitRangeX.x = -kColumnSpacing * static_cast<float>(beyond);
  return column;
}

void MapSelectCtrler::Close() { Runtime::Get().Destroy(&object()); }

}  // namespace rift
