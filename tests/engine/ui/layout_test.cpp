#include "ui_fixture.h"

namespace rift::test {
namespace {

class RectLayout : public UiFixture {};

TEST_F(RectLayout, CanvasGrowsInTheLongDirectionAndAnchorsFollowTheEdges) {
  struct Case {
    glm::ivec2 screen;
    glm::vec2 canvasSize;
  };
  const Case cases[] = {
      {{1920, 1080}, {1920, 1080}},
      {{2340, 1080}, {2340, 1080}},
      {{1440, 1080}, {1920, 1440}},  // 4:3 keeps the design width
      {{1280, 720}, {1920, 1080}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    UseScreen(c.screen);
    EXPECT_NEAR(canvas->size().x, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(canvas->size().y, c.canvasSize.y, 0.01f);
    float s = canvas->scaleFactor();

    // Pinned to the top-right corner, 100 in and 50 down, 200 by 100, pivot in the middle.
    auto* corner = MakeRect("corner", nullptr, {1, 1}, {1, 1}, {-100, -50}, {200, 100});
    Rect r = corner->ScreenRect();
    EXPECT_NEAR(r.x / s, c.canvasSize.x - 200, 0.01f);
    EXPECT_NEAR(r.y / s, c.canvasSize.y - 100, 0.01f);
    EXPECT_NEAR(r.width / s, 200, 0.01f);

    // Stretched with 10 units of margin everywhere: always the whole canvas less the margin.
    auto* full = MakeRect("full", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    full->SetOffsetMin({10, 10});
    full->SetOffsetMax({-10, -10});
    EXPECT_NEAR(full->size().x, c.canvasSize.x - 20, 0.01f);
    EXPECT_NEAR(full->ScreenRect().y / s, 10, 0.01f);
    rt.Destroy(corner->gameObject());
    rt.Destroy(full->gameObject());
    rt.Frame(0.016);
  }
}

TEST_F(RectLayout, ChildPivotRotationAndScreenToLocalRoundTrip) {
  auto* parent = MakeRect("panel", nullptr, {0, 0}, {0, 0}, {400, 300}, {400, 200});
  parent->pivot = {0, 0};
  auto* child = MakeRect("child", parent->gameObject(), {1, 1}, {1, 1}, {0, 0}, {50, 50});
  child->pivot = {1, 1};
  // The child's top-right corner sits on the parent's top-right corner.
  Rect r = child->ScreenRect();
  EXPECT_NEAR(r.x + r.width, 800, 0.01f);
  EXPECT_NEAR(r.y + r.height, 500, 0.01f);

  parent->gameObject()->localRotation = 90;
  parent->gameObject()->localScale = {2, 2, 0};  // a z scale of 0 changes nothing in the plane
  glm::vec2 local;
  glm::vec2 screen = Apply(child->LocalToScreen(), {-10, -20});
  ASSERT_TRUE(child->ScreenToLocal(screen, local));
  EXPECT_NEAR(local.x, -10, 1e-3f);
  EXPECT_NEAR(local.y, -20, 1e-3f);

  parent->gameObject()->localScale = {0, 2, 1};
  EXPECT_FALSE(child->ScreenToLocal(screen, local));
}

TEST_F(RectLayout, WritingTheObjectPositionMovesTheAnchoredPosition) {
  auto* r = MakeRect("toast", nullptr, {0.5f, 0}, {0.5f, 0}, {0, 100}, {300, 80});
  r->SyncTransform();
  float layoutY = r->gameObject()->localPosition.y;
  r->gameObject()->localPosition.y -= 200;  // a slide-in tween starts below its place
  r->SyncTransform();
  EXPECT_FLOAT_EQ(r->anchoredPosition.y, -100);
  EXPECT_FLOAT_EQ(r->gameObject()->localPosition.y, layoutY - 200);
  // And the layout still wins when the parent changes size.
  UseScreen({1440, 1080});
  r->SyncTransform();
  EXPECT_FLOAT_EQ(r->gameObject()->localPosition.y, -720 - 100);
}

}  // namespace
}  // namespace rift::test
