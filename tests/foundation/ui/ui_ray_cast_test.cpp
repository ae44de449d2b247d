/*
 * Checks that a transparent layer over the whole canvas hands pointer events on to whatever lies
 * below it. A counting pad and a button serve as the controls underneath; the tests press, move
 * and release at canvas points, then compare the counts with what the layer still holds.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/button.h"
#include "foundation/ui/ui_ray_cast.h"
#include "engine/ui/ui_fixture.h"

namespace rift {
namespace {

// A control below the overlay that counts what reaches it.
struct Pad : Component,
             IPointerDownHandler,
             IPointerUpHandler,
             IPointerClickHandler,
             IBeginDragHandler,
             IDragHandler,
             IEndDragHandler {
  void OnPointerDown(PointerEventData&) override { ++downs; }
  void OnPointerUp(PointerEventData&) override { ++ups; }
  void OnPointerClick(PointerEventData&) override { ++clicks; }
  void OnBeginDrag(PointerEventData&) override { ++begins; }
  void OnDrag(PointerEventData&) override { ++drags; }
  void OnEndDrag(PointerEventData&) override { ++ends; }
  int downs = 0, ups = 0, clicks = 0, begins = 0, drags = 0, ends = 0;
};
RIFT_REGISTER(Pad, Component);

class PassThrough : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    pad = MakeImage("Pad", {-300, 0}, {200, 200})->object().AddComponent<Pad>();
    // The layer covers the whole canvas, above everything, as the last child.
    Image* cover = MakeImage("Overlay", {0, 0}, {1920, 1080});
    // Alpha 0 makes the cover invisible, yet it still lies on top, so the pad can be reached
    // through the layer alone.
    cover->color = {0, 0, 0, 0};
    layer = cover->object().AddComponent<UIRayCast>();
    rt.Frame(0.016);
  }
  Pad* pad = nullptr;
  UIRayCast* layer = nullptr;
};

TEST_F(PassThrough, APressOnTheSameSpotReachesTheControlBelow) {
  glm::vec2 on = Centre({-300, 0});
  Down(-1, on);
  Up(-1, on);
  EXPECT_EQ(pad->downs, 1);
  EXPECT_EQ(pad->ups, 2);  // once as the control under the release, once as the one that took the press
  EXPECT_EQ(pad->clicks, 1);
  // The release has to empty the list, or the pad would still be held as a target after the
  // gesture ended.
  EXPECT_TRUE(layer->selectObjs.empty());
}

TEST_F(PassThrough, ADragThatLeavesTheControlStaysWithItAndIsNoClick) {
  Down(-1, Centre({-300, 0}));
  // The pad is 200 wide around x -300, so x -250 is still on it while 300 is far outside.
  Move(-1, Centre({-250, 0}));
  Move(-1, Centre({300, 200}));  // far off the pad
  Up(-1, Centre({300, 200}));
  EXPECT_EQ(pad->begins, 1);
  EXPECT_GE(pad->drags, 2);
  EXPECT_EQ(pad->ends, 1);
  EXPECT_EQ(pad->clicks, 0);
  EXPECT_FALSE(layer->isDragging);
}

TEST_F(PassThrough, NothingBelowDropsTheEvent) {
  Down(-1, Centre({500, 300}));
  Up(-1, Centre({500, 300}));
  EXPECT_EQ(pad->downs + pad->ups + pad->clicks, 0);
  EXPECT_TRUE(layer->selectObjs.empty());
}

TEST_F(PassThrough, AButtonBelowIsClickedOnce) {
  Image* look = MakeImage("Button", {300, 0}, {200, 80});
  auto* button = look->object().AddComponent<Button>();
  // Made after the overlay, the button would otherwise lie on top and take the click directly,
  // without testing the layer.
  look->object().SetSiblingIndex(0);  // below the overlay
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  rt.Frame(0.016);
  Down(-1, Centre({300, 0}));
  Up(-1, Centre({300, 0}));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rift
