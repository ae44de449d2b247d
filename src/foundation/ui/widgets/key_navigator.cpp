#include "foundation/ui/widgets/key_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "foundation/global_data.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/choose_column_ui.h"

namespace rift {

void KeyNavigator::Register(Type<KeyNavigator>& type) {
  type.Field("ignore", &KeyNavigator::ignore)
      .Field("include", &KeyNavigator::include)
      .Field("focusOnOpen", &KeyNavigator::focusOnOpen)
      .Field("first", &KeyNavigator::first);
}
RIFT_REGISTER(KeyNavigator, Component);

namespace {

// Enabled navigators, oldest first.
std::vector<Ref<KeyNavigator>>& Stack() {
  static std::vector<Ref<KeyNavigator>> stack;
  return stack;
}

// The frame (of which runtime) in which a navigator opened or closed. That frame's key presses were meant for the
// screen that was on top when they were made: the Enter that closes a tip box must not also press the focused
// button of the lobby beneath it.
struct StackChange {
  const Runtime* runtime = nullptr;
  long frame = -1;
  bool IsNow() const {
    return Runtime::Exists() && runtime == &Runtime::Get() && frame == Runtime::Get().time.frameCount;
  }
  void Mark() {
    if (Runtime::Exists()) runtime = &Runtime::Get(), frame = Runtime::Get().time.frameCount;
  }
} g_stackChange;

bool Under(const Object* object, const Object* root) {
  for (const Object* o = object; o; o = o->parent())
    if (o == root) return true;
  return false;
}

// The chooser whose arrow `control` is, or null.
ChooseColumnUI* ChooserOf(const Selectable* control) {
  if (!control) return nullptr;
  for (Object* o = control->object().parent(); o; o = o->parent())
    if (ChooseColumnUI* chooser = o->GetComponent<ChooseColumnUI>()) {
      const Object* left = chooser->leftButton ? &chooser->leftButton->object() : nullptr;
      const Object* right = chooser->rightButton ? &chooser->rightButton->object() : nullptr;
      return (&control->object() == left || &control->object() == right) ? chooser : nullptr;
    }
  return nullptr;
}

// Where a control is on screen; a chooser's arrows count as the chooser, so that up and down go row by row.
Rect PlaceOf(const Selectable* control) {
  if (ChooseColumnUI* chooser = ChooserOf(control))
    if (RectTransform* rect = chooser->object().GetComponent<RectTransform>()) return rect->ScreenRect();
  RectTransform* rect = control->object().GetComponent<RectTransform>();
  return rect ? rect->ScreenRect() : Rect{};
}

// How far one press of left or right moves a slider: a tenth of its range, at least one step of a whole-number one.
void StepSlider(Slider& slider, int direction) {
  const float span = slider.maxValue - slider.minValue;
  const float step = slider.wholeNumbers ? std::max(1.0f, std::round(span / 10)) : span / 10;
  slider.SetValue(std::clamp(slider.value + step * static_cast<float>(direction), slider.minValue, slider.maxValue));
}

constexpr float kScrollMargin = 16;  // in the page's own units: the focus mark around a control shows whole

// A control inside a scrolling page is scrolled into the page's view when the keys bring the focus to it.
void ScrollIntoView(const Selectable& control, const Object& navigator) {
  const RectTransform* rect = control.object().GetComponent<RectTransform>();
  if (!rect) return;
  for (Object* o = control.object().parent(); o && o != &navigator; o = o->parent()) {
    DragCtrler* drag = o->GetComponent<DragCtrler>();
    RectTransform* content = drag ? drag->rectTransform() : nullptr;
    RectTransform* view = content ? content->parentRect() : nullptr;
    if (!view || !drag->isDragY || drag->_isDraging) continue;
    const Rect v = view->ScreenRect();
    const float unitsPerPixel = v.height > 0 ? view->rect().height / v.height : 0;
    if (unitsPerPixel <= 0) continue;
    const float margin = kScrollMargin / unitsPerPixel;
    const Rect r = rect->ScreenRect();
    float shift = 0;  // in screen pixels, upwards
    if (r.y - margin < v.y)
      shift = v.y - (r.y - margin);
    else if (r.y + r.height + margin > v.y + v.height)
      shift = (v.y + v.height) - (r.y + r.height + margin);
    if (shift == 0) continue;
    float y = content->anchoredPosition.y + shift * unitsPerPixel;
    if (drag->isLimitMoveRange)
      y = std::clamp(y, drag->limitRangeY.x, std::max(drag->limitRangeY.x, drag->limitRangeY.y));
    content->anchoredPosition.y = y;
    drag->UpdateValue();
    return;
  }
}

void PressButton(ButtonCtrler* arrow) {
  if (arrow && arrow->button) arrow->button->Press();
}

bool KeyDown(const std::vector<KeyCode>& keys) {
  const Input& input = Input::Get();
  for (KeyCode key : keys)
    if (key != KeyCode::None && input.GetKeyDown(key)) return true;
  return false;
}

}  // namespace

KeyNavigator* KeyNavigator::Top() {
  auto& stack = Stack();
  std::erase_if(stack, [](const Ref<KeyNavigator>& n) { return !n; });
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if (KeyNavigator* n = it->get(); n && n->object().activeInHierarchy()) return n;
  return nullptr;
}

void KeyNavigator::OnEnable() {
  Stack().emplace_back(this);
  if (Input::Exists()) hoverPointer_ = Input::Get().mousePosition();
  g_stackChange.Mark();
  // A control of the screen below must not take Enter while this one is up.
  if (Runtime::Exists()) EventSystem::current().SetSelectedGameObject(nullptr);
}

void KeyNavigator::OnDisable() {
  auto& stack = Stack();
  std::erase_if(stack, [this](const Ref<KeyNavigator>& n) { return !n || n.get() == this; });
  if (!Runtime::Exists()) return;
  g_stackChange.Mark();
  if (KeyNavigator* below = Top(); below && below->focused_)
    EventSystem::current().SetSelectedGameObject(&below->focused_->object());
  else
    EventSystem::current().SetSelectedGameObject(nullptr);
}

std::vector<Selectable*> KeyNavigator::Controls() const {
  std::vector<Selectable*> buttons;
  std::vector<KeyNavigator*> nested;
  for (const Object* root : Roots()) {
    root->GetComponentsInChildren<Selectable>(buttons);
    root->GetComponentsInChildren<KeyNavigator>(nested);
  }
  // A control that covers the whole window is its backdrop, there for the pointer only.
  const RectTransform* own = object().GetComponent<RectTransform>();
  const Rect window = own ? own->ScreenRect() : Rect{};
  auto covers = [&window](const Selectable* b) {
    const RectTransform* rect = b->object().GetComponent<RectTransform>();
    if (!rect || window.width <= 0) return false;
    const Rect r = rect->ScreenRect();
    return r.x <= window.x && r.y <= window.y && r.x + r.width >= window.x + window.width &&
           r.y + r.height >= window.y + window.height;
  };
  std::vector<Selectable*> out;
  for (Selectable* b : buttons) {
    if (!dynamic_cast<Button*>(b) && !dynamic_cast<Slider*>(b) && !dynamic_cast<InputField*>(b)) continue;
    if (!b->enabled() || !b->object().activeInHierarchy() || !b->IsInteractable() || covers(b)) continue;
    bool skip = false;
    for (auto& o : ignore) skip = skip || (o && Under(&b->object(), o.get()));
    for (KeyNavigator* n : nested) skip = skip || (n != this && Under(&b->object(), &n->object()));
    if (!skip) out.push_back(b);
  }
  return out;
}

std::vector<const Object*> KeyNavigator::Roots() const {
  std::vector<const Object*> roots{&object()};
  for (const Ref<Object>& o : include)
    if (o && !Under(o.get(), &object())) roots.push_back(o.get());
  return roots;
}

Selectable* KeyNavigator::FirstControl(const std::vector<Selectable*>& controls) const {
  if (controls.empty()) return nullptr;
  for (Selectable* c : controls)
    if (&c->object() == first.get()) return c;
  return controls.front();
}

void KeyNavigator::Focus(Selectable* control) {
  focused_ = control;
  if (!control || Top() != this) return;
  // A text field only shows the focus: typing starts when it is pressed, so that the arrows can pass over it.
  if (auto* field = dynamic_cast<InputField*>(control)) {
    if (!field->isFocused()) EventSystem::current().SetSelectedGameObject(nullptr);
  } else {
    control->Select();
  }
  ScrollIntoView(*control, object());
}

bool KeyNavigator::Move(Direction direction) {
  std::vector<Selectable*> controls = Controls();
  if (controls.empty()) return false;
  Selectable* from = focused_.get();
  if (!from || std::find(controls.begin(), controls.end(), from) == controls.end()) {
    Focus(FirstControl(controls));
    return true;
  }
  // A slider moves on left and right; a chooser turns.
  if (auto* slider = dynamic_cast<Slider*>(from);
      slider && (direction == Direction::Left || direction == Direction::Right)) {
    StepSlider(*slider, direction == Direction::Left ? -1 : 1);
    return true;
  }
  if (ChooseColumnUI* chooser = ChooserOf(from)) {
    if (direction == Direction::Left) return PressButton(chooser->leftButton.get()), true;
    if (direction == Direction::Right) return PressButton(chooser->rightButton.get()), true;
  }
  const glm::vec2 dir = direction == Direction::Up     ? glm::vec2{0, 1}
                        : direction == Direction::Down ? glm::vec2{0, -1}
                        : direction == Direction::Left ? glm::vec2{-1, 0}
                                                       : glm::vec2{1, 0};
  const Rect here = PlaceOf(from);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* c : controls) {
    if (c == from) continue;
    const Rect there = PlaceOf(c);
    if (there == here) continue;  // the other arrow of the same chooser
    const glm::vec2 d = there.center() - here.center();
    const float along = glm::dot(d, dir);
    if (along <= 1) continue;
    const float across = std::abs(glm::dot(d, glm::vec2{-dir.y, dir.x}));
    // Straight ahead first: a control off to the side counts as further away.
    const float score = along + 2.5f * across;
    if (score < bestScore) bestScore = score, best = c;
  }
  if (!best) return false;
  Focus(best);
  return true;
}

void KeyNavigator::Press() {
  Selectable* control = focused_.get();
  if (!control) return;
  if (auto* button = dynamic_cast<Button*>(control)) button->Press();
  if (auto* field = dynamic_cast<InputField*>(control)) field->ActivateInputField();
}

void KeyNavigator::Update() {
  if (Top() != this) {
    // Only the window that takes the keys marks its focus; this one keeps its focus unmarked until it is on top again.
    if (marksShown_) ShowFocusMarks(false);
    return;
  }
  if (focusOnOpen && !focused_)
    if (auto controls = Controls(); !controls.empty()) Focus(FirstControl(controls));
  // A control the pointer comes onto takes the focus, so keys go on from where the mouse was; a pointer that
  // stays where it is does not take the focus back from the keys, nor does a control that opens under it (the
  // card of a window beneath the icon that opened it).
  Selectable* hovered = nullptr;
  for (Selectable* c : Controls())
    if (c->currentState() == SelectionState::Highlighted || c->currentState() == SelectionState::Pressed) hovered = c;
  // Nor while a field takes typing: passing over a button must not end it.
  const bool typing = Input::Exists() && Input::Get().isTextInputActive();
  if (hovered != hovered_.get()) {
    const glm::vec2 pointer = Input::Exists() ? Input::Get().mousePosition() : glm::vec2(0);
    if (hovered && hovered != focused_.get() && pointer != hoverPointer_ && !typing) Focus(hovered);
    hoverPointer_ = pointer;
  }
  hovered_ = hovered;
  // The Enter that ends typing in a field must not start it again.
  const bool typed = wasTyping_;
  wasTyping_ = typing;
  if (Input::Exists() && !typing && !typed && !g_stackChange.IsNow()) {
    std::vector<KeyCode> up{KeyCode::UpArrow}, down{KeyCode::DownArrow}, left{KeyCode::LeftArrow},
        right{KeyCode::RightArrow}, press{KeyCode::Space};
    // Enter reaches a button through the event system; a field that only shows the focus takes it here.
    if (dynamic_cast<InputField*>(focused_.get())) press.insert(press.end(), {KeyCode::Return, KeyCode::KeypadEnter});
    GlobalData* hub = GlobalData::I();
    if (hub && hub->config && hub->config->p1Keys().size() > 4) {
      const auto& keys = hub->config->p1Keys();
      up.push_back(keys[0]), down.push_back(keys[1]), left.push_back(keys[2]), right.push_back(keys[3]);
      press.push_back(keys[4]);
    }
    // Every key taken is logged with the control it leaves focused, so that a player's report (or a test that
    // drives the real window) can tell which keys a slow frame took together and what each did.
    auto took = [this](const char* key) {
      Selectable* now = focused_.get();
      Log::Info("按键导航：{} {}", key, now ? now->object().name() : std::string());
    };
    const struct {
      const std::vector<KeyCode>& keys;
      Direction direction;
      const char* name;
    } moves[] = {{up, Direction::Up, "上"},
                 {down, Direction::Down, "下"},
                 {left, Direction::Left, "左"},
                 {right, Direction::Right, "右"}};
    for (const auto& move : moves)
      if (KeyDown(move.keys)) {
        Move(move.direction);
        took(move.name);
      }
    if (KeyDown(press)) {
      if (!focused_.get()) {
        Move(Direction::Down);
        took("下");
      } else {
        took("按");
        Press();
      }
    }
  }
  ShowFocusMarks(true);
}

void KeyNavigator::ShowFocusMarks(bool shown) {
  marksShown_ = shown;
  for (Selectable* c : Controls()) {
    Object* mark = c->object().Find("Focus");
    if (!mark) continue;
    const bool on = shown && c == focused_.get();
    if (mark->activeSelf() != on) mark->SetActive(on);
  }
}

}  // namespace rift
