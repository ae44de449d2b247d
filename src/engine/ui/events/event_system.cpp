/*
 * Turns pointer, key and text input into handler calls on interface objects. The static pointer
 * entry points convert the window position, find the pointer's state and pass it to Down, Move or
 * Up, which find the object under the pointer, refresh the hovered chain and call handlers. What
 * Down stores in the PointerEventData, such as the press target, drag target and press position,
 * decides what later moves and the release do. Keys and text need no raycast and go to the
 * selected object. Update repeats the mouse's raycast each time it runs.
 */
#include "engine/ui/events/event_system.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_walk.h"
#include "engine/ui/core/graphic.h"

namespace rift {

void EventSystem::Register(Type<EventSystem>& type) { type.Field("dragThreshold", &EventSystem::dragThreshold); }
RIFT_REGISTER(EventSystem, Component);

namespace {

Ref<EventSystem>& Cached() {
  static Ref<EventSystem> cached;
  return cached;
}

// Adds hits in drawing order, so the shared list runs from farthest to nearest until RaycastAll
// reverses it.
class RaycastVisitor final : public CanvasVisitor {
 public:
  RaycastVisitor(glm::vec2 point, int order, std::vector<RaycastResult>& hits)
      : point_(point), order_(order), hits_(hits) {}
  void OnGraphic(Graphic& g, const Affine2& toScreen, const UiClipState& clip, const UiGroupState& group) override {
    Test(g, toScreen, clip, group);
  }
  // The show flag is ignored: a mask whose own graphic is not drawn can still be hit.
  void OnMaskBegin(Graphic& g, const Affine2& toScreen, const UiClipState& clip, const UiGroupState& group,
                   bool) override {
    Test(g, toScreen, clip, group);
  }
  // The mask was tested at its begin. Testing it here too would list it twice, and after the
  // reversal in front of its own children.
  void OnMaskEnd(Graphic&, const Affine2&, const UiClipState&) override {}

 private:
  void Test(Graphic& g, const Affine2& toScreen, const UiClipState& clip, const UiGroupState& group) {
    if (!g.raycastTarget || !group.blocksRaycasts) return;
    // The point is taken back into the graphic's local space for HitTest, so a rotated or scaled
    // graphic is tested in its own frame. The clip is tested with the untransformed screen point.
    Affine2 inverse;
    // Only a rectangle squashed to a line cannot be hit; a z scale of 0 changes nothing here.
    if (!Invert(toScreen, inverse) || !g.HitTest(Apply(inverse, point_)) || !clip.Contains(point_)) return;
    hits_.push_back(RaycastResult{Ref<Object>(g.gameObject()), Ref<Graphic>(&g), point_, order_});
  }
  glm::vec2 point_;
  int order_;
  std::vector<RaycastResult>& hits_;
};

std::string Utf8ClipboardFromSdl() {
  if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return {};
  // SDL gives the caller a buffer to release with SDL_free, so the text is copied out first.
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

}  // namespace

EventSystem& EventSystem::current() {
  Ref<EventSystem>& cached = Cached();
  // An existing system is looked for before one is made, so one that a scene brings along is used
  // rather than doubled.
  if (!cached) cached = Runtime::Get().FindObjectOfType<EventSystem>();
  if (!cached) {
    Object* o = Runtime::Get().CreateObject("EventSystem");
    Runtime::Get().DontDestroyOnLoad(o);
    cached = o->AddComponent<EventSystem>();
  }
  return *cached;
}

void EventSystem::Awake() {
  // With a window the system clipboard and input method are used; without one a clipboard of our own.
  getClipboard = [this] {
    // The check runs on each call and not once in Awake, so a video system started later is picked
    // up.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return Utf8ClipboardFromSdl();
    return clipboard_;
  };
  setClipboard = [this](const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO))
      SDL_SetClipboardText(text.c_str());
    else
      clipboard_ = text;
  };
  textInputFocus = [](bool active, Rect screen) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (active) {
      // The y axis flips, so the rectangle's upper edge gives the window's top: on a screen 1080
      // high, a field at y 100 with height 40 starts at window y 940.
      glm::vec2 topLeft = ScreenToWindow({screen.x, screen.y + screen.height});
      SDL_Rect r{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(screen.width),
                 static_cast<int>(screen.height)};
      SDL_SetTextInputRect(&r);
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  };
}

// Both directions are the same flip, height minus y, so each undoes the other as long as the
// screen size stays the same.
glm::vec2 EventSystem::WindowToScreen(glm::vec2 p) { return {p.x, static_cast<float>(Canvas::screenSize().y) - p.y}; }
glm::vec2 EventSystem::ScreenToWindow(glm::vec2 p) { return {p.x, static_cast<float>(Canvas::screenSize().y) - p.y}; }

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screen) {
  std::vector<RaycastResult> hits;
  for (Canvas* canvas : Canvas::DrawOrder()) {
    RaycastVisitor visitor(screen, canvas->sortingOrder, hits);
    WalkCanvas(*canvas, visitor);
  }
  std::reverse(hits.begin(), hits.end());  // drawn last is nearest
  return hits;
}

RaycastResult EventSystem::Raycast(glm::vec2 screen) {
  auto hits = RaycastAll(screen);
  return hits.empty() ? RaycastResult{} : hits.front();
}

// Makes the state the first time an id is seen. References into a std::map stay valid when other
// entries are added, so callers may hold this one while handlers run.
PointerEventData& EventSystem::Pointer(int id) {
  auto [it, added] = pointers_.try_emplace(id);
  if (added) it->second.pointerId = id;
  return it->second;
}

const PointerEventData* EventSystem::pointer(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int id) const {
  auto* e = pointer(id);
  return e && e->pointerEnter;
}

void EventSystem::Hit(PointerEventData& e) { e.pointerCurrentRaycast = Raycast(e.position); }

void EventSystem::UpdateHover(PointerEventData& e, Object* target) {
  // The hovered chain is the target and its ancestors: entering a child does not leave its parent.
  std::vector<Ref<Object>> chain;
  for (Object* o = target; o; o = o->parent()) chain.emplace_back(o);
  auto& old = hovered_[e.pointerId];
  auto contains = [](const std::vector<Ref<Object>>& list, Object* o) {
    return std::any_of(list.begin(), list.end(), [o](const Ref<Object>& r) { return r.get() == o; });
  };
  // Handlers run only after the new chain is stored, and they are chosen from copies, so a handler
  // that triggers another hover update does not disturb these loops. Moving from one child of a
  // panel to another exits the first and enters the second, while the panel hears nothing. Exits
  // run from the innermost object outwards, enters from the outermost inwards.
  std::vector<Ref<Object>> previous = old;
  old = chain;
  e.pointerEnter = target;
  for (auto& r : previous)
    if (Object* o = r.get(); o && !contains(chain, o))
      Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (Object* o = it->get(); o && !contains(previous, o))
      Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::Down(PointerEventData& e) {
  Hit(e);
  Object* hit = e.pointerCurrentRaycast.object.get();
  UpdateHover(e, hit);
  e.pressed = true;
  e.used = false;
  e.dragging = false;
  e.eligibleForClick = true;
  // Set afresh before the handlers below run, so a control that clears it while handling this
  // press does so for this press alone.
  e.useDragThreshold = true;
  e.delta = glm::vec2(0.0f);
  e.pressPosition = e.position;
  e.pointerPressRaycast = e.pointerCurrentRaycast;
  e.rawPointerPress = hit;

  // Pressing elsewhere drops the selection, pressing a control selects it.
  Object* selectable = GetEventHandler<ISelectHandler>(hit);
  if (selectable != selected_.get()) SetSelectedGameObject(selectable);

  Object* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // Without a down handler in the hierarchy, the nearest click handler takes the press, so a
  // control that handles only clicks can still be matched in Up.
  if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
  double now = Runtime::Get().time.unscaledTime;
  e.clickCount = press && press == e.pointerPress.get() && now - e.clickTime < 0.3 ? e.clickCount + 1 : 1;
  e.clickTime = now;
  e.pointerPress = press;
  // The drag target is fixed at the press; later moves go to it even when the pointer is over
  // something else.
  e.pointerDrag = GetEventHandler<IDragHandler>(hit);
  if (Object* drag = e.pointerDrag.get())
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Move(PointerEventData& e) {
  Hit(e);
  Object* hit = e.pointerCurrentRaycast.object.get();
  UpdateHover(e, hit);
  // A move goes to the hit object and to its ancestors, whereas a press stops at the nearest
  // object with a handler.
  for (Object* o = hit; o; o = o->parent())
    Execute<IPointerMoveHandler>(o, [&](IPointerMoveHandler& h) { h.OnPointerMove(e); });
  if (!e.pressed) return;
  Object* drag = e.pointerDrag.get();
  // With a threshold of 10, a press at (100, 100) begins to drag at (106, 108), exactly 10 away,
  // but not at (105, 105), about 7 away.
  if (drag && !e.dragging && (!e.useDragThreshold || glm::length(e.position - e.pressPosition) >= dragThreshold)) {
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    e.dragging = true;
    // A drag is no click: the control that took the press is released now (unless it is the one dragged).
    if (Object* press = e.pointerPress.get(); press && press != drag) {
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      e.pointerPress = nullptr;
    }
    // Stays off for the rest of the press, so dragging back onto the control and releasing there
    // does not click.
    e.eligibleForClick = false;
  }
  // The target is read again because the handlers above may have destroyed it. The move that
  // begins a drag also delivers its first OnDrag.
  if (e.dragging && (drag = e.pointerDrag.get())) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

// Ends a press in a fixed order: pointer up, then click or drop, then end of drag. A cancelled
// press has no hit object, so it gives neither click nor drop, but the pressed and dragged
// controls still hear that it is over.
void EventSystem::Up(PointerEventData& e, bool cancelled) {
  if (!e.pressed) return;
  if (!cancelled) Hit(e);
  Object* hit = cancelled ? nullptr : e.pointerCurrentRaycast.object.get();
  Object* press = e.pointerPress.get();
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // The release is resolved to its nearest click handler, so pressing a button's label and
  // releasing on its icon still clicks the button.
  Object* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
  if (press && press == clickHandler && e.eligibleForClick)
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  else if (e.dragging && hit)
    ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(e); });
  if (e.dragging)
    if (Object* drag = e.pointerDrag.get()) Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  // Cleared only after the handlers have run, since they may read the press and drag state from
  // the event.
  e.pressed = false;
  e.dragging = false;
  e.eligibleForClick = false;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  e.pointerDrag = nullptr;
  // A lifted finger no longer hovers anything; the mouse stays where it is.
  if (e.pointerId != PointerEventData::kMouseId || cancelled) UpdateHover(e, nullptr);
}

void EventSystem::PointerDown(int id, glm::vec2 windowPosition, PointerButton button) {
  EventSystem& es = current();
  PointerEventData& e = es.Pointer(id);
  glm::vec2 p = WindowToScreen(windowPosition);
  // The delta has to be taken before the position is overwritten.
  e.delta = p - e.position;
  e.position = p;
  e.button = button;
  // Only the main button presses controls; the others are read by the game itself.
  if (button != PointerButton::Left) return;
  // A second press with no release in between cancels the first, so its control is not left held
  // down and a running drag gets its end.
  if (e.pressed) es.Up(e, true);
  es.Down(e);
}

void EventSystem::PointerMove(int id, glm::vec2 windowPosition) {
  EventSystem& es = current();
  PointerEventData& e = es.Pointer(id);
  glm::vec2 p = WindowToScreen(windowPosition);
  e.delta = p - e.position;
  e.position = p;
  es.Move(e);
}

void EventSystem::PointerUp(int id, glm::vec2 windowPosition, PointerButton button) {
  // Leaves before touching the pointer's state, so releasing another button does not end a press
  // of the main one.
  if (button != PointerButton::Left) return;
  EventSystem& es = current();
  PointerEventData& e = es.Pointer(id);
  glm::vec2 p = WindowToScreen(windowPosition);
  e.delta = p - e.position;
  e.position = p;
  // The release point counts for the drag too.
  if (e.dragging && e.delta != glm::vec2(0.0f))
    if (Object* drag = e.pointerDrag.get()) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
  es.Up(e, false);
}

void EventSystem::PointerCancel(int id) {
  EventSystem& es = current();
  // Looks the id up without creating it: cancelling a pointer that was never seen does nothing.
  if (auto it = es.pointers_.find(id); it != es.pointers_.end()) es.Up(it->second, true);
}

void EventSystem::Scroll(glm::vec2 windowPosition, glm::vec2 notches) {
  EventSystem& es = current();
  PointerEventData& e = es.Pointer(PointerEventData::kMouseId);
  e.position = WindowToScreen(windowPosition);
  e.scrollDelta = notches;
  es.Hit(e);
  // The nearest ancestor with a scroll handler takes the wheel, so scrolling over an item reaches
  // the list around it.
  ExecuteHierarchy<IScrollHandler>(e.pointerCurrentRaycast.object.get(), [&](IScrollHandler& h) { h.OnScroll(e); });
  // Reset so that later events of the mouse do not carry an old scroll.
  e.scrollDelta = glm::vec2(0.0f);
}

void EventSystem::Key(UiKey key, bool shift, bool control) {
  EventSystem& es = current();
  KeyEventData e{key, shift, control};
  Object* target = es.selected_.get();
  Execute<IKeyHandler>(target, [&](IKeyHandler& h) { h.OnKey(e); });
  // Enter turns into a submit only if no key handler called Use(), which lets a control keep Enter
  // for itself.
  if (!e.used && key == UiKey::Enter) es.Submit();
}

void EventSystem::TextInput(const std::string& text) {
  EventSystem& es = current();
  // With nothing selected, Execute gets null and the text is dropped.
  Execute<ITextInputHandler>(es.selected_.get(), [&](ITextInputHandler& h) { h.OnTextInput(text); });
}

void EventSystem::TextEditing(const std::string& composition, int cursor) {
  EventSystem& es = current();
  Execute<ITextInputHandler>(es.selected_.get(), [&](ITextInputHandler& h) { h.OnTextEditing(composition, cursor); });
}

void EventSystem::SetSelectedGameObject(Object* object) {
  if (object == selected_.get()) return;
  Ref<Object> previous = selected_;
  // The new selection is in place before OnDeselect runs. If that handler selects something else,
  // the check below fails and the outdated object gets no OnSelect.
  selected_ = object;
  if (Object* p = previous.get()) Execute<IDeselectHandler>(p, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (object && selected_.get() == object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Submit() {
  Execute<ISubmitHandler>(selected_.get(), [](ISubmitHandler& h) { h.OnSubmit(); });
}

void EventSystem::Update() {
  // A still mouse over a moving interface: what is under it changes without any event.
  auto it = pointers_.find(PointerEventData::kMouseId);
  // The mouse has no state before its first event, so a run with touch alone does no raycast here.
  if (it == pointers_.end()) return;
  PointerEventData& e = it->second;
  Hit(e);
  if (e.pointerCurrentRaycast.object.get() != e.pointerEnter.get())
    UpdateHover(e, e.pointerCurrentRaycast.object.get());
  // A selected object that went away is no selection.
  if (selected_.IsDangling() || (selected_ && !selected_->activeInHierarchy())) SetSelectedGameObject(nullptr);
}

}  // namespace rift
