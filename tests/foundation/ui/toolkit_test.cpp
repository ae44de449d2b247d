/*
 * Exercises the shared UI toolkit: message boxes, the black bar wipe, the frame rate label and the
 * drag arithmetic. The fixture points the resource root at the test prefabs and builds a hub that
 * spawns message boxes. It advances simulated time in frames of 0.01 s, so an animation can be
 * checked just before and just after a moment that matters. The last two tests need no prefabs and
 * build their own runtime.
 */
#include <gtest/gtest.h>

#include "fixtures/test_paths.h"
#include "engine/core/runtime.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "foundation/ui/an_transition.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/fps_show.h"

namespace rift {
namespace {

class Toolkit : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resource root is static state shared by the whole test process, so the old value is kept
    // here and put back in TearDown. Without that, later tests would load from these fixtures.
    previousRoot_ = Resources::Root();
    Resources::SetRoot(std::string(rift::testing::kSourceAssets) + "/../tests/frontend/fixtures");
    Object* root = rt.CreateObject("UIRoot");
    root->AddComponent<RectTransform>();
    hub = root->AddComponent<UIUtilsCtrler>();
    hub->tipBox = Resources::Load<Template>("Prefabs/TipBox");
  }
  void TearDown() override { Resources::SetRoot(previousRoot_); }
  void Run(float seconds) {
    // The margin of 1e-4 absorbs the rounding that builds up when 0.01f is added many times.
    // Run(0.1f) gives ten frames, not an eleventh because the sum ended slightly below 0.1.
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) rt.Frame(0.01);
  }

  Runtime rt;
  UIUtilsCtrler* hub = nullptr;

 private:
  std::string previousRoot_;
};

TEST_F(Toolkit, TipBoxPaysOnceHoweverOftenItIsClicked) {
  int paid = 0;
  Ref<TipBoxCtrler> box = hub->CreatTipBox("确定消耗168金币进行一次招募？");
  ASSERT_TRUE(box);
  box->InitialTipBoxButton([&] { ++paid; });
  Button* confirm = box->confirmButton->button.get();
  confirm->Press();
  confirm->Press();
  confirm->onClick.Invoke();  // a click that reaches the button whatever its state
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(box->isClosing());
  // 0.45 s after the press the closing box still exists, and at 0.55 s it is gone. The Ref turns
  // false once the box is destroyed, so it can be tested where a raw pointer would dangle.
  Run(0.45f);
  EXPECT_TRUE(box);
  Run(0.1f);
  EXPECT_FALSE(box);
}

TEST_F(Toolkit, TipBoxButtonsAndTheClickOutside) {
  struct Case {
    bool allowCancel, allowAir;
    bool hasCancel;
    int paidByOutside;
    bool closedByOutside;
  };
  // Without a cancel button a click outside counts as confirming, so the third row pays once. With
  // one it counts as cancelling, so the first row closes unpaid.
  const Case cases[] = {
      {true, true, true, 0, true},
      {true, false, true, 0, false},
      {false, true, false, 1, true},
      {false, false, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "cancel " << c.allowCancel << ", outside " << c.allowAir);
    int paid = 0;
    Ref<TipBoxCtrler> box = hub->CreatTipBox("是否退出游戏？");
    box->InitialTipBoxButton([&] { ++paid; }, c.allowCancel, c.allowAir);
    EXPECT_EQ(static_cast<bool>(box->cancelButton), c.hasCancel);
    auto* confirmRect = box->confirmButton->rectTransform();
    // Confirm sits beside cancel at x 200, and in the middle at x 0 when it is alone.
    EXPECT_EQ(confirmRect->anchoredPosition, c.hasCancel ? glm::vec2(200, -150) : glm::vec2(0, -150));
    box->airButton->Press();
    EXPECT_EQ(paid, c.paidByOutside);
    EXPECT_EQ(box->isClosing(), c.closedByOutside);
    Run(0.6f);
    EXPECT_EQ(static_cast<bool>(box), !c.closedByOutside);
    // Boxes that the outside click left open are removed by hand, so the next case starts without
    // them.
    if (box) rt.Destroy(&box->object());
    rt.Frame(0.01);
  }
}

TEST_F(Toolkit, CancelClosesWithoutPaying) {
  int paid = 0;
  Ref<TipBoxCtrler> box = hub->CreatTipBox("是否退出游戏？");
  box->InitialTipBoxButton([&] { ++paid; });
  box->cancelButton->button->Press();
  box->confirmButton->button->Press();  // too late: the box is closing
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(box->confirmButton->object().localScale.x, 1.3f);
}

// Where the wipe's bars are: one entry per live bar, its x.
std::vector<float> Bars(Object& overlay) {
  std::vector<float> xs;
  // The flag is tested as well as the name, so a bar that is marked destroyed but still listed as
  // a child is not counted.
  for (auto& child : overlay.children())
    if (child->name() == "BlackBar" && !child->IsDestroyed())
      xs.push_back(child->GetComponent<RectTransform>()->anchoredPosition.x);
  return xs;
}

TEST_F(Toolkit, BlackBarCoversFromHalfASecondAndIsGoneAfterAnother) {
  Object* overlay = rt.CreateObject("Transition");
  overlay->AddComponent<RectTransform>()->sizeDelta = {1920, 1080};
  auto* transition = overlay->AddComponent<AN_Transition>();
  rt.Frame(0.01);  // its start: the opening white fade
  Run(1.2f);
  // The times below count from this call: the bar enters from the left, covers at x 0, and leaves
  // to the right.
  transition->FadeInBlackBar(0.5f, true);
  Run(0.25f);
  ASSERT_EQ(Bars(*overlay).size(), 1u);
  EXPECT_LT(Bars(*overlay)[0], -1000);  // on its way in
  Run(0.27f);
  EXPECT_EQ(Bars(*overlay), std::vector<float>{0});  // covering
  Run(0.05f);
  EXPECT_EQ(Bars(*overlay), std::vector<float>{0});
  Run(0.05f);  // 0.62 s: the covering bar handed over to the one that leaves
  ASSERT_EQ(Bars(*overlay).size(), 1u);
  EXPECT_GT(Bars(*overlay)[0], 0);
  Run(0.45f);
  // At 1.07 s the leaving bar is still there; it took over somewhere between 0.57 s and 0.62 s.
  EXPECT_EQ(Bars(*overlay).size(), 1u);
  Run(0.06f);  // 1.13 s
  EXPECT_TRUE(Bars(*overlay).empty());
}

TEST_F(Toolkit, ALaterTransitionRemovesItselfAndTheFirstStays) {
  Object* first = rt.CreateObject("Transition");
  first->AddComponent<RectTransform>();
  auto* kept = first->AddComponent<AN_Transition>();
  rt.Frame(0.01);
  Ref<Object> second = rt.CreateObject("Transition2");
  second->AddComponent<RectTransform>();
  second->AddComponent<AN_Transition>();
  rt.Frame(0.01);
  EXPECT_FALSE(second);
  EXPECT_EQ(AN_Transition::I(), kept);
}

TEST(FpsShow, RoundsTheSmoothedRateHalfToEven) {
  // 59.5 and 58.5 lie halfway between whole numbers. Going to the even neighbour gives 60 and 58,
  // where rounding half up would give 60 and 59.
  EXPECT_EQ(FpsShow::Format(1.0f / 60), "FPS: 60");
  EXPECT_EQ(FpsShow::Format(1.0f / 59.5f), "FPS: 60");
  EXPECT_EQ(FpsShow::Format(1.0f / 58.5f), "FPS: 58");
  Runtime rt;
  Object* o = rt.CreateObject("Fps");
  auto* fps = o->AddComponent<FpsShow>();
  // Starts the smoothed value at 10 frames per second, so the 200 frames have to pull it to 60.
  fps->deltaTime = 0.1f;
  for (int i = 0; i < 200; ++i) rt.Frame(1.0 / 60);
  EXPECT_EQ(FpsShow::Format(fps->deltaTime), "FPS: 60");
}

TEST(DragCtrler, AnEmptyRangeGivesZeroNotADivisionByZero) {
  EXPECT_FLOAT_EQ(DragCtrler::RangeFraction(300, {0, 600}), 0.5f);
  EXPECT_FLOAT_EQ(DragCtrler::RangeFraction(0, {0, 0}), 0);
  EXPECT_FLOAT_EQ(DragCtrler::RangeFraction(50, {0, 0}), 0);
  Runtime rt;
  Object* o = rt.CreateObject("Page");
  o->AddComponent<RectTransform>();
  auto* drag = o->AddComponent<DragCtrler>();
  PointerEventData e;
  e.delta = {0, 50};
  drag->OnBeginDrag(e);
  drag->OnDrag(e);
  // No range was set on this component: the page follows the drag by the full 50 units while both
  // fractions stay 0.
  EXPECT_EQ(o->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(0, 50));
  EXPECT_EQ(drag->dragYValue, 0);
  EXPECT_EQ(drag->dragXValue, 0);
}

}  // namespace
}  // namespace rift
