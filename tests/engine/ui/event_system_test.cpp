/*
 * Sends presses, moves and releases through the EventSystem and checks which control is hit and
 * which events it gets, in which order. Recorder writes down the events it receives, and buttons
 * count their clicks into the test's own variables. A press picks a control, and movement past a
 * threshold turns it into a drag, which then ends without a click. The helpers take canvas units
 * while the event system works in window pixels, so the canvas scale factor converts between the
 * two.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/graphics/mask.h"
#include "ui_fixture.h"

namespace rift::test {
namespace {

// Records what a control receives, in order.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(PointerEventData& e) override {
    log.push_back("drag");
    // The sum of the deltas, in window pixels, lets a test check that no part of the movement was
    // lost or sent twice.
    dragged += e.delta;
  }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
  std::vector<std::string> log;
  glm::vec2 dragged{0.0f};
};
RIFT_REGISTER(Recorder, Component);

// A control that drags from the first movement on, as a stick does.
struct NoThreshold : Recorder, IInitializePotentialDragHandler {
  // Called before the drag begins, so the choice is already made when the first movement is
  // judged.
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
};
RIFT_REGISTER(NoThreshold, Recorder);

class Events : public UiFixture {
 protected:
  Button* MakeButton(const std::string& name, glm::vec2 position, glm::vec2 size, int* clicks,
                     Object* parent = nullptr) {
    Image* image = MakeImage(name, position, size, parent);
    auto* b = image->gameObject()->AddComponent<Button>();
    // The listener keeps the pointer, so the caller's counter must live as long as the button can
    // be clicked.
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // Turns canvas units into the window pixels that Raycast expects. The result is null where
  // nothing is hit.
  Object* HitAt(glm::vec2 p) { return EventSystem::Raycast(p * canvas->scaleFactor()).object.get(); }
};

TEST_F(Events, TopmostVisibleGraphicTakesThePointer) {
  Image* below = MakeImage("below", {0, 0}, {300, 300});
  Image* above = MakeImage("above", {50, 0}, {300, 300});
  EXPECT_EQ(HitAt(Centre()), above->gameObject());           // later sibling draws on top
  // The lower image spans -150 to 150 and the upper one -100 to 200, so -140 lies on the lower one
  // alone.
  EXPECT_EQ(HitAt(Centre({-140, 0})), below->gameObject());  // only the lower one reaches here

  above->gameObject()->SetAsFirstSibling();
  EXPECT_EQ(HitAt(Centre()), below->gameObject());

  // A second canvas sorted above covers the first one entirely.
  Object* overlay = rt.CreateObject("Overlay");
  overlay->AddComponent<CanvasScaler>();
  auto* overlayCanvas = overlay->AddComponent<Canvas>();
  // The order between canvases outweighs the order of siblings within one.
  overlayCanvas->sortingOrder = 10;
  auto* cover = MakeRect("cover", overlay, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Image* coverImage = cover->gameObject()->AddComponent<Image>();
  EXPECT_EQ(HitAt(Centre()), cover->gameObject());

  // What lets pointers through: raycastTarget off, a group that does not block, an inactive object.
  coverImage->raycastTarget = false;
  EXPECT_EQ(HitAt(Centre()), below->gameObject());
  // Switched back on, so that the group alone accounts for the next miss.
  coverImage->raycastTarget = true;
  overlay->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(HitAt(Centre()), below->gameObject());
  below->gameObject()->SetActive(false);
  EXPECT_EQ(HitAt(Centre()), above->gameObject());
}

TEST_F(Events, FlatZScaleStillHitsAndMasksCutHits) {
  Image* flat = MakeImage("flat", {0, 0}, {200, 200});
  // A scale of zero in z leaves the transform without an inverse, so the hit test must not depend
  // on inverting the full matrix.
  flat->gameObject()->localScale = {1, 1, 0};
  EXPECT_EQ(HitAt(Centre()), flat->gameObject());

  // A list inside a 100-high window: the part scrolled out of the window cannot be hit.
  auto* window = MakeRect("window", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 0}, {200, 100});
  window->gameObject()->AddComponent<RectMask2D>();
  Image* row = MakeImage("row", {0, 100}, {200, 100}, window->gameObject());
  // The window covers 50 units above and below its middle and the row covers 50 to 150. The point
  // at 100 is inside the row but outside the window, and the window has no graphic of its own to
  // hit.
  EXPECT_EQ(HitAt(Centre({600, 100})), nullptr);
  row->rectTransform()->anchoredPosition = {0, 0};
  EXPECT_EQ(HitAt(Centre({600, 0})), row->gameObject());
}

TEST_F(Events, ClickIsPressAndReleaseOnTheSameControl) {
  int clicksA = 0, clicksB = 0;
  MakeButton("A", {-200, 0}, {150, 80}, &clicksA);
  MakeButton("B", {200, 0}, {150, 80}, &clicksB);
  Tap(0, Centre({-200, 0}));
  EXPECT_EQ(clicksA, 1);
  // Pressed on A, released on B: neither clicks.
  Down(0, Centre({-200, 0}));
  // A ends at -125, so the finger has already left it here.
  Move(0, Centre({-100, 0}));
  Up(0, Centre({200, 0}));
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);
  // Pressed on A, wandered off and back: still a click.
  Down(0, Centre({-200, 0}));
  // Off both buttons. What counts is where the finger is when it lifts, not the way it took.
  Move(0, Centre({0, 300}));
  Move(0, Centre({-190, 0}));
  Up(0, Centre({-190, 0}));
  EXPECT_EQ(clicksA, 2);
}

TEST_F(Events, DragStartsOnlyPastTheThresholdAndIsNoClick) {
  Image* handle = MakeImage("handle", {0, 0}, {400, 400});
  auto* rec = handle->gameObject()->AddComponent<Recorder>();
  // The threshold is in window pixels. Dividing by the scale factor gives the canvas units that
  // Centre takes.
  float threshold = EventSystem::current().dragThreshold / canvas->scaleFactor();

  Down(0, Centre());
  Move(0, Centre({threshold * 0.5f, 0}));
  Up(0, Centre({threshold * 0.5f, 0}));
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up", "click"}));

  rec->log.clear();
  Down(0, Centre());
  Move(0, Centre({threshold * 2, 0}));
  Move(0, Centre({threshold * 2 + 30, 0}));
  Move(0, Centre({1000, 0}));  // leaving the control keeps the drag
  Up(0, Centre({1000, 0}));
  // The move that passes the threshold brings both begin and drag, so three moves give three
  // drags. The release comes before the end of the drag, and there is no click.
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "up", "end"}));
  // The full 1000 units arrive, including the stretch before the threshold was passed.
  EXPECT_NEAR(rec->dragged.x, 1000 * canvas->scaleFactor(), 0.01f);
}

TEST_F(Events, AControlMayDragFromTheFirstMovementOn) {
  auto* rec = MakeImage("stick", {0, 0}, {400, 400})->gameObject()->AddComponent<NoThreshold>();
  Down(0, Centre());
  Move(0, Centre({1, 0}));
  Up(0, Centre({1, 0}));
  // One unit is enough to start the drag, and so the release is no click either.
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
  // The next press of any control has the threshold again.
  Image* other = MakeImage("other", {0, 300}, {100, 100});
  auto* plain = other->gameObject()->AddComponent<Recorder>();
  Down(0, Centre({0, 300}));
  Move(0, Centre({0, 301}));
  Up(0, Centre({0, 301}));
  // The same movement of one unit on an ordinary control remains a click, so the setting did not
  // stick to the finger.
  EXPECT_EQ(plain->log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(Events, TwoFingersPressTwoButtonsAtOnce) {
  int clicksA = 0, clicksB = 0;
  Button* a = MakeButton("A", {-300, 0}, {200, 200}, &clicksA);
  Button* b = MakeButton("B", {300, 0}, {200, 200}, &clicksB);
  Down(1, Centre({-300, 0}));
  Down(2, Centre({300, 0}));
  EXPECT_EQ(a->currentState(), SelectionState::Pressed);
  EXPECT_EQ(b->currentState(), SelectionState::Pressed);
  // Each finger has its own pressed control: lifting the second clicks B and must not release A.
  Up(2, Centre({300, 0}));
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(a->currentState(), SelectionState::Pressed);  // the other finger still holds A
  EXPECT_EQ(clicksA, 0);
  Up(1, Centre({-300, 0}));
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(a->currentState(), SelectionState::Normal);  // a lifted finger hovers nothing
}

TEST_F(Events, ButtonListenersEndWithTheirOwnerAndHooksHearEveryClick) {
  int clicks = 0;
  Button* button = MakeButton("ok", {0, 0}, {200, 100}, &clicks);
  Object* owner = rt.CreateObject("owner");
  int owned = 0;
  // Tied to the owner, this listener stops when the owner is destroyed, while the button and its
  // other listener live on.
  button->onClick.AddListener([&owned] { ++owned; }, owner);
  std::vector<UiFeedback> heard;
  // The hook hears all selectables and refers to a local variable here, so it has to be removed
  // before the test returns.
  int hook = Selectable::AddFeedbackHook([&](Selectable&, UiFeedback f) { heard.push_back(f); });

  Move(PointerEventData::kMouseId, Centre());
  Tap(PointerEventData::kMouseId, Centre());
  EXPECT_EQ(owned, 1);
  rt.Destroy(owner);
  Tap(PointerEventData::kMouseId, Centre());
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(clicks, 2);
  // One hover for entering the button. The taps stay on the same spot and add only their clicks.
  EXPECT_EQ(heard, (std::vector<UiFeedback>{UiFeedback::Hover, UiFeedback::Click, UiFeedback::Click}));

  // Not interactable (directly or through a group): no click, and code cannot press it either.
  canvasObject->AddComponent<CanvasGroup>()->interactable = false;
  Tap(PointerEventData::kMouseId, Centre());
  button->Press();
  EXPECT_EQ(clicks, 2);
  Selectable::RemoveFeedbackHook(hook);
}

}  // namespace
}  // namespace rift::test
