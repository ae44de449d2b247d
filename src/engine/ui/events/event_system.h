// Routes pointers, keys and typed text to interface components.
//
// The input layer calls the static entry points with window pixels from the top-left (drawable pixels, as the
// canvases are sized by Canvas::SetScreenSize). Every pointer has its own state, so several fingers press, drag
// and click different controls at once. A pointer hits the topmost visible graphic with raycastTarget: canvases
// by sort order, then sibling order; a covered control gets nothing.
//
// One event system exists per run; it is made on first use on an object kept across scenes.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/ui/core/ui_geometry.h"
#include "engine/ui/events/event_handlers.h"

namespace rift {

class EventSystem : public Component {
 public:
  static void Register(Type<EventSystem>& type);

  // The event system of this run, made when there is none yet.
  static EventSystem& current();

  // Input entry points, in window pixels from the top-left.
  static void PointerDown(int pointerId, glm::vec2 windowPosition, PointerButton button = PointerButton::Left);
  static void PointerMove(int pointerId, glm::vec2 windowPosition);
  static void PointerUp(int pointerId, glm::vec2 windowPosition, PointerButton button = PointerButton::Left);
  // A finger that the system took away (a call, a gesture): released without a click.
  static void PointerCancel(int pointerId);
  static void Scroll(glm::vec2 windowPosition, glm::vec2 notches);
  static void Key(UiKey key, bool shift = false, bool control = false);
  static void TextInput(const std::string& text);
  static void TextEditing(const std::string& composition, int cursor);

  static glm::vec2 WindowToScreen(glm::vec2 windowPosition);
  static glm::vec2 ScreenToWindow(glm::vec2 screenPosition);

  // Every graphic under a point in screen pixels (y up), nearest first.
  static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPosition);
  static RaycastResult Raycast(glm::vec2 screenPosition);

  // Selection: the control that keys, typed text and Submit go to.
  Object* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(Object* object);
  // Sends Submit to the selected control (a button clicks).
  void Submit();
  bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseId) const;
  // The state of a pointer, or null when it has never been seen.
  const PointerEventData* pointer(int pointerId) const;

  // How far a pressed pointer moves, in screen pixels, before it drags.
  float dragThreshold = 10;

  // The platform's clipboard and text-input switches. Tests and headless runs keep the built-in ones.
  std::function<std::string()> getClipboard;
  std::function<void(const std::string&)> setClipboard;
  // Called when a text field gains (true) or loses focus, with its screen rectangle for the input method's window.
  std::function<void(bool, Rect)> textInputFocus;

  void Awake() override;
  void Update() override;

  // Calls `f` on every enabled handler of type H on the object; true when there was one.
  template <typename H, typename F>
  static bool Execute(Object* object, F&& f);
  // The object or its nearest ancestor that has a handler of type H.
  template <typename H>
  static Object* GetEventHandler(Object* object);
  // Execute on GetEventHandler; returns the object that handled it.
  template <typename H, typename F>
  static Object* ExecuteHierarchy(Object* object, F&& f) {
    Object* target = GetEventHandler<H>(object);
    if (target) Execute<H>(target, f);
    return target;
  }

 private:
  PointerEventData& Pointer(int pointerId);
  void UpdateHover(PointerEventData& e, Object* target);
  void Down(PointerEventData& e);
  void Move(PointerEventData& e);
  void Up(PointerEventData& e, bool cancelled);
  void Hit(PointerEventData& e);

  std::map<int, PointerEventData> pointers_;
  std::map<int, std::vector<Ref<Object>>> hovered_;
  Ref<Object> selected_;
  std::string clipboard_;
};

template <typename H>
bool HasEnabledHandler(const Object& object) {
  for (auto& c : object.components())
    if (dynamic_cast<H*>(c.get()) && c->enabled() && Object::Alive(c.get())) return true;
  return false;
}

template <typename H, typename F>
bool EventSystem::Execute(Object* object, F&& f) {
  if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return false;
  // Collect first: a handler may add or remove components.
  std::vector<Ref<Component>> targets;
  for (auto& c : object->components())
    if (dynamic_cast<H*>(c.get()) && c->enabled() && Object::Alive(c.get())) targets.emplace_back(c.get());
  for (auto& t : targets)
    if (Component* c = t.get(); c && c->enabled()) f(*dynamic_cast<H*>(c));
  return !targets.empty();
}

template <typename H>
Object* EventSystem::GetEventHandler(Object* object) {
  for (Object* o = object; o; o = o->parent())
    if (o->activeInHierarchy() && HasEnabledHandler<H>(*o)) return o;
  return nullptr;
}

}  // namespace rift
