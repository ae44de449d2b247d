// The training ground's map choice: one column per map of the catalogue, 400 apart, and a drag range that lets
// the columns beyond the first four be brought into view.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/scene/template.h"
#include "engine/ui/core/rect_transform.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "match/training/map_select_ctrler.h"

namespace rift {
namespace {

// Builds a catalogue and a panel template by hand, instantiates the panel and inspects the columns
// its controller made. The controller is given only the column template and the drag area, so it
// has to find the catalogue by itself, and the catalogue must be filled first. No frame runs in
// between: columns and drag limit are expected as soon as Instantiate returns.
TEST(MapChoice, ColumnsStand400ApartAndOnlyThoseBeyondFourScroll) {
  struct Case {
    int maps;
    // Six maps leave two columns beyond four, so 2 * 400 = 800 to the left; with four or fewer the
    // limit stays at 0 and never turns positive.
    float leftLimit;
  } cases[] = {{6, -800}, {4, 0}, {1, 0}};
  for (const Case& c : cases) {
    Runtime rt;
    Object* pack = rt.CreateObject("FighterPack");
    auto* catalogue = pack->AddComponent<FighterPackage>();
    for (int i = 0; i < c.maps; ++i) {
      Object* entry = rt.CreateObject("Map" + std::to_string(i), pack);
      auto* data = entry->AddComponent<MapData>();
      data->id = "Map" + std::to_string(i);
      data->Name = {"地图", std::to_string(i)};
      catalogue->Map.emplace_back(entry);
    }
    // An entry that carries no map data gets no column.
    catalogue->Map.emplace_back(rt.CreateObject("Broken", pack));

    auto column = std::make_shared<Template>();
    column->root = rt.CreateTemplate("Column");
    column->root->AddComponent<RectTransform>();
    column->root->AddComponent<MapSelectColumn>();
    auto panel = rt.CreateTemplate("MapSelectPanel");
    panel->AddComponent<RectTransform>();
    auto* ctrler = panel->AddComponent<MapSelectCtrler>();
    Object* columns = rt.CreateObject("Columns", panel.get());
    columns->AddComponent<RectTransform>();
    ctrler->columnDrag = columns->AddComponent<DragCtrler>();
    ctrler->mapSelectObj = column;

    auto* made = rt.Instantiate(*panel)->GetComponent<MapSelectCtrler>();
    ASSERT_EQ(made->columns.size(), static_cast<size_t>(c.maps)) << c.maps;
    EXPECT_FLOAT_EQ(made->columnDrag->limitRangeX.x, c.leftLimit) << c.maps;
    // The broken entry was added last, so a column made for it would turn up here.
    MapSelectColumn* last = made->columns.back().get();
    EXPECT_EQ(last->id, "Map" + std::to_string(c.maps - 1));
    // The parts of a name are joined with a dot.
    EXPECT_EQ(last->Name, "地图." + std::to_string(c.maps - 1));
    EXPECT_EQ(last->owner.get(), made);
    // The first column stands at -700, so the sixth is at 5 * 400 - 700 = 1300.
    EXPECT_FLOAT_EQ(last->object().GetComponent<RectTransform>()->anchoredPosition.x,
                    400.0f * static_cast<float>(c.maps - 1) - 700);
  }
}

}  // namespace
}  // namespace rift
