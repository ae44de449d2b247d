/*
 * Builds the tile grids, runs the slide in and out, and turns key presses into choices.
 * CreatFrames makes the tiles and wires each button to a select callback; a derived screen answers
 * that callback and calls MarkFrame, which records the choice in marked_ and moves the marker.
 * Step starts from marked_ and presses a neighbour's button, so keys and clicks end in the same
 * callback. ShownFrames decides which grid both Step and MarkFrame search.
 */
#include "frontend/gallery/gallery_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/animation/an_button.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "foundation/ui/frames/role_frame_ui.h"

namespace rift {

namespace {

constexpr glm::vec4 kEmptyTile{1, 1, 1, 0.28f};

// The rectangle a scroll view shows its content through.
RectTransform* ViewOf(ScrollRect* scroll) {
  // Without a viewport of its own the scroll view's own rect is the window, so both the padding
  // and the key scrolling still have a height to work with.
  if (!scroll) return nullptr;
  return scroll->viewport ? scroll->viewport.get() : scroll->object().GetComponent<RectTransform>();
}

bool Pressed(KeyCode a, KeyCode b) { return Input::Get().GetKeyDown(a) || Input::Get().GetKeyDown(b); }

}  // namespace

void GalleryWindow::Register(Type<GalleryWindow>& type) {
  type.Field("scrollRect", &GalleryWindow::scrollRect)
      .Field("selectMark", &GalleryWindow::selectMark)
      .Event("Exit", &GalleryWindow::Exit)
      .Event("ExitAnimation", &GalleryWindow::ExitAnimation)
      .Event("Destroy", &GalleryWindow::Destroy);
}
RIFT_REGISTER(GalleryWindow, Component);

void GalleryWindow::Awake() {
  auto* rect = object().GetComponent<RectTransform>();
  if (!rect) return;
  // The authored x is the slide's end point, so it is saved before the rect is moved to the start
  // position.
  restX_ = rect->anchoredPosition.x;
  rect->anchoredPosition.x = kSlideX;
  // The tween keeps a Ref and tests it on each step, so a rect that disappears during the slide is
  // skipped.
  Ref<RectTransform> target(rect);
  slide_ = Tween::Value(this, kSlideX, restX_, kSlideSeconds, [target](float x) {
             if (target) target->anchoredPosition.x = x;
           }).SetEase(Ease::OutQuad);
}

bool GalleryWindow::TakesKeys() const {
  // The keys belong to the window on top: a description box opened from the gallery takes them.
  const EscapeLayer* layer = object().GetComponent<EscapeLayer>();
  // A screen without an EscapeLayer counts as the top one and takes the keys.
  return !exiting_ && Input::Exists() && (!layer || layer->isTop());
}

void GalleryWindow::Update() {
  if (!TakesKeys()) return;
  if (Pressed(KeyCode::LeftArrow, KeyCode::A)) Step(-1);
  if (Pressed(KeyCode::RightArrow, KeyCode::D)) Step(1);
  if (Pressed(KeyCode::UpArrow, KeyCode::W)) Step(-everyRowObjNum);
  if (Pressed(KeyCode::DownArrow, KeyCode::S)) Step(everyRowObjNum);
}

void GalleryWindow::Exit() {
  // A second call returns here, so Destroy is scheduled once. ExitAnimation sets the same flag:
  // after calling it alone, Exit does nothing and the caller has to call Destroy itself.
  if (exiting_) return;
  ExitAnimation();
  Invoke("Destroy", kSlideSeconds);
}

void GalleryWindow::ExitAnimation() {
  exiting_ = true;
  EscapeLayer::Release(object());
  auto* rect = object().GetComponent<RectTransform>();
  if (!rect) return;
  // The opening slide may still be running and would write the same x. The new slide starts from
  // the current x, so closing halfway in does not jump.
  slide_.Kill();
  Ref<RectTransform> target(rect);
  slide_ = Tween::Value(this, rect->anchoredPosition.x, kSlideX, kSlideSeconds, [target](float x) {
             if (target) target->anchoredPosition.x = x;
           }).SetEase(Ease::InQuad);
}

void GalleryWindow::Destroy() { Runtime::Get().Destroy(&object()); }

// The result can be shorter than entries: a tile without a RoleFrameUI is left out, while a null
// entry still gets a frame with null data. Positions in the list therefore need not equal
// positions in the grid. With no template or grid the result is empty.
std::vector<RoleFrameUI*> GalleryWindow::CreatFrames(const std::vector<Object*>& entries,
                                                     const std::shared_ptr<Template>& frame, RectTransform* grid,
                                                     std::function<void(BaseRoleData*)> select) {
  std::vector<RoleFrameUI*> frames;
  if (!frame || !frame->root || !grid) return frames;
  for (size_t i = 0; i < entries.size(); ++i) {
    Object* made = Runtime::Get().Instantiate(*frame->root, &grid->object());
    made->SetName(frame->root->name() + std::to_string(i));
    const int n = static_cast<int>(i);
    // Entry 7 lies in column 7 % 5 = 2 and row 7 / 5 = 1, at (240, -120); y is negative because
    // rows run downwards.
    if (auto* rect = made->GetComponent<RectTransform>())
      rect->anchoredPosition = {static_cast<float>(n % everyRowObjNum) * kCell,
                                -static_cast<float>(n / everyRowObjNum) * kCell};
    auto* slot = made->GetComponent<RoleFrameUI>();
    if (!slot) continue;
    Ref<BaseRoleData> data(entries[i] ? entries[i]->GetComponent<BaseRoleData>() : nullptr);
    slot->SetData(data.get());
    if (Button* b = slot->button.get()) b->onClick.AddListener([select, data] { select(data.get()); }, this);
    frames.push_back(slot);
  }
  // Rounds up: 11 entries give (11 + 4) / 5 = 3 rows and a height of 360, none give 0.
  const int rows = (static_cast<int>(entries.size()) + everyRowObjNum - 1) / everyRowObjNum;
  grid->sizeDelta.y = static_cast<float>(rows) * kCell;
  PadWithEmptyTiles(frame, grid, static_cast<int>(entries.size()));
  return frames;
}

// Fills indices from count to the end of the last needed row. With 7 entries and a view 500 high,
// ceil(500 / 120) = 5 rows, so tiles 7 to 24 are added; with 12 entries and a view 240 high the 3
// entry rows win and 12 to 14 are added. The grid's height stays as CreatFrames set it.
void GalleryWindow::PadWithEmptyTiles(const std::shared_ptr<Template>& frame, RectTransform* grid, int count) {
  ScrollRect* scroll = scrollRect.get();
  RectTransform* view = ViewOf(scroll);
  if (!view) return;
  const int shownRows = static_cast<int>(std::ceil(view->sizeDelta.y / kCell));
  const int rows = std::max(shownRows, (count + everyRowObjNum - 1) / everyRowObjNum);
  for (int i = count; i < rows * everyRowObjNum; ++i) {
    Object* made = Runtime::Get().Instantiate(*frame->root, &grid->object());
    made->SetName("Empty" + std::to_string(i));
    if (auto* rect = made->GetComponent<RectTransform>())
      rect->anchoredPosition = {static_cast<float>(i % everyRowObjNum) * kCell,
                                -static_cast<float>(i / everyRowObjNum) * kCell};
    if (auto* slot = made->GetComponent<RoleFrameUI>()) {
      slot->SetData(nullptr);
      if (Button* b = slot->button.get()) b->interactable = false;
    }
    if (auto* press = made->GetComponent<AN_Button>()) press->SetEnabled(false);
    if (auto* tile = made->GetComponent<Image>()) tile->color = kEmptyTile;
  }
}

void GalleryWindow::ScrollTo(RectTransform* grid) {
  ScrollRect* scroll = scrollRect.get();
  if (!scroll || !grid) return;
  scroll->content = grid;
  scroll->StopMovement();
  grid->anchoredPosition.y = 0;
}

// The choice is stored before the marker or frame is looked for, so it survives when the shown
// grid lacks it; the marker is then hidden. RolesMenu relies on this to mark the fighter again
// after a tab switch.
void GalleryWindow::MarkFrame(const BaseRoleData* data) {
  marked_ = const_cast<BaseRoleData*>(data);
  RectTransform* mark = selectMark.get();
  const RoleFrameUI* chosen = nullptr;
  for (const RoleFrameUI* slot : ShownFrames())
    if (data && slot->data() == data) chosen = slot;
  if (!mark) return;
  RectTransform* rect = chosen ? chosen->rectTransform() : nullptr;
  mark->object().SetActive(rect != nullptr);
  if (!rect) return;
  // anchoredPosition is relative to the parent, so the marker has to share the frame's parent
  // before the position is copied.
  if (mark->object().parent() != rect->object().parent()) mark->object().SetParent(rect->object().parent());
  mark->anchoredPosition = rect->anchoredPosition;
  mark->object().SetAsLastSibling();
  KeepInView(*rect);
}

// Scrolls by the least amount that shows the whole cell. Offsets count downwards from the grid's
// top: with a view 360 high at offset 0, a frame in row 4 has top 480, and 480 + 120 exceeds 360,
// so the offset becomes 240. For a grid of 5 rows that is also the limit, 600 - 360. A frame
// outside the current content is ignored.
void GalleryWindow::KeepInView(const RectTransform& frame) {
  ScrollRect* scroll = scrollRect.get();
  RectTransform* grid = scroll ? scroll->content.get() : nullptr;
  RectTransform* view = ViewOf(scroll);
  if (!grid || !view || frame.object().parent() != &grid->object()) return;
  const float top = -frame.anchoredPosition.y;
  const float viewHeight = view->size().y;
  const float limit = std::max(0.0f, grid->sizeDelta.y - viewHeight);
  float offset = grid->anchoredPosition.y;
  if (top < offset) offset = top;
  if (top + kCell > offset + viewHeight) offset = top + kCell - viewHeight;
  grid->anchoredPosition.y = std::clamp(offset, 0.0f, limit);
  scroll->StopMovement();
}

void GalleryWindow::Step(int delta) {
  const std::vector<RoleFrameUI*>& frames = ShownFrames();
  if (frames.empty()) return;
  int at = -1;
  for (size_t i = 0; i < frames.size(); ++i)
    if (marked_ && frames[i]->data() == marked_.get()) at = static_cast<int>(i);
  // Nothing chosen in this grid yet: the first key press chooses its first frame.
  const int next = at < 0 ? 0 : at + delta;
  // No wrapping: from frame 10 of 12, a step down gives 15 and the choice stays.
  if (next < 0 || next >= static_cast<int>(frames.size())) return;
  if (Button* b = frames[next]->button.get()) b->Press();
}

}  // namespace rift
