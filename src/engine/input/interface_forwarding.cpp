/*
 * Replays each frame's published input as calls on the interface's event system. A Forwarder, run
 * by a hook in the input phase, sends pointers first, then the wheel, then text, and last the
 * composition if it changed. Order is kept within each kind but not between kinds. In the other
 * direction, callbacks installed on the event system let it reach the clipboard and switch text
 * input on and off.
 */
#include "engine/input/interface_forwarding.h"

#include <map>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"

namespace rift {

namespace {

// Return and KeypadEnter merge into one Enter. Codes without a counterpart give None, which Frame
// does not forward.
UiKey ToUiKey(KeyCode code) {
  switch (code) {
    case KeyCode::Backspace:
      return UiKey::Backspace;
    case KeyCode::Delete:
      return UiKey::Delete;
    case KeyCode::LeftArrow:
      return UiKey::Left;
    case KeyCode::RightArrow:
      return UiKey::Right;
    case KeyCode::UpArrow:
      return UiKey::Up;
    case KeyCode::DownArrow:
      return UiKey::Down;
    case KeyCode::Home:
      return UiKey::Home;
    case KeyCode::End:
      return UiKey::End;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      return UiKey::Enter;
    case KeyCode::Escape:
      return UiKey::Escape;
    case KeyCode::Tab:
      return UiKey::Tab;
    case KeyCode::A:
      return UiKey::A;
    case KeyCode::C:
      return UiKey::C;
    case KeyCode::V:
      return UiKey::V;
    case KeyCode::X:
      return UiKey::X;
    case KeyCode::Z:
      return UiKey::Z;
    default:
      return UiKey::None;
  }
}

// Finger events keep the default button 0, so touches arrive as Left.
PointerButton ToButton(int button) {
  return button == 1 ? PointerButton::Right : button == 2 ? PointerButton::Middle : PointerButton::Left;
}

// The interface numbers fingers from 0; the device's ids are large and arbitrary.
class FingerSlots {
 public:
  // Returns the slot a finger already has, or gives it the lowest free one. Fingers 900 and 901
  // get 0 and 1; once 900 is released, a new finger 777 gets 0 while 901 keeps 1.
  int Acquire(int64_t finger) {
    if (auto it = slots_.find(finger); it != slots_.end()) return it->second;
    int slot = 0;
    for (bool taken = true; taken; ++slot) {
      taken = false;
      for (auto& [id, s] : slots_) taken = taken || s == slot;
      if (!taken) break;
    }
    slots_[finger] = slot;
    return slot;
  }
  void Release(int64_t finger) { slots_.erase(finger); }

 private:
  std::map<int64_t, int> slots_;
};

// State that must outlast a single frame. The Input is not owned; the hook that runs this is
// registered under that Input and removed with it.
struct Forwarder {
  Input* input;
  FingerSlots fingers;
  Ref<EventSystem> wired;
  Composition lastComposition;

  // Installs the callbacks once per event system. It is called every frame because the current
  // event system can change, and a new one would otherwise have no clipboard or text input.
  void Wire(EventSystem& es) {
    if (wired.get() == &es) return;
    wired = &es;
    Input* in = input;
    es.getClipboard = [in] { return in->GetClipboardText(); };
    es.setClipboard = [in](const std::string& text) { in->SetClipboardText(text); };
    es.textInputFocus = [in](bool active, Rect screen) {
      if (!active) {
        in->StopTextInput();
        return;
      }
      // The screen rectangle has y pointing up, so its top edge is y + height: with y 100 and
      // height 40 that is 140. StartTextInput expects the top-left corner in window pixels.
      glm::vec2 topLeft = EventSystem::ScreenToWindow({screen.x, screen.y + screen.height});
      in->StartTextInput({topLeft.x, topLeft.y, screen.width, screen.height});
    };
  }

  void Frame() {
    EventSystem& es = EventSystem::current();
    // Wiring precedes the events, since handling them may already call for the clipboard or text
    // focus.
    Wire(es);
    for (const PointerEvent& e : input->pointerEvents()) {
      bool mouse = e.pointerId == kMousePointer;
      int id = mouse ? PointerEventData::kMouseId : fingers.Acquire(e.pointerId);
      switch (e.phase) {
        case PointerPhase::Down:
          EventSystem::PointerDown(id, e.position, ToButton(e.button));
          break;
        case PointerPhase::Move:
          EventSystem::PointerMove(id, e.position);
          break;
        case PointerPhase::Up:
          EventSystem::PointerUp(id, e.position, ToButton(e.button));
          // Released only after PointerUp has used the slot. A finger that lands later in the same
          // list can then take it over.
          if (!mouse) fingers.Release(e.pointerId);
          break;
      }
    }
    if (glm::vec2 wheel = input->mouseScrollDelta(); wheel != glm::vec2(0.0f))
      EventSystem::Scroll(input->mousePosition(), wheel);
    for (const TextEvent& t : input->textEvents()) {
      switch (t.kind) {
        case TextEvent::Kind::Commit:
          EventSystem::TextInput(t.text);
          break;
        case TextEvent::Kind::Paste:
          // The field pastes from the clipboard itself, as for the shortcut.
          EventSystem::Key(UiKey::V, t.shift, true);
          break;
        case TextEvent::Kind::Key:
          if (UiKey key = ToUiKey(t.key); key != UiKey::None) EventSystem::Key(key, t.shift, t.control);
          break;
      }
    }
    const Composition& c = input->composition();
    // Sent only on a change of text or cursor, so an idle field gets no calls. When composing
    // ends, the empty text counts as a change and clears the preview once.
    if (c.text != lastComposition.text || c.cursor != lastComposition.cursor) {
      EventSystem::TextEditing(c.text, c.cursor);
      lastComposition = c;
    }
  }
};

}  // namespace

void ForwardInputToInterface(Input& input, Runtime& runtime) {
  // The hook's copy keeps the Forwarder alive after this function returns, so finger slots and the
  // last composition persist between frames.
  auto forwarder = std::make_shared<Forwarder>();
  forwarder->input = &input;
  runtime.AddPhaseHook(
      Phase::Input, [forwarder] { forwarder->Frame(); }, &input);
}

}  // namespace rift
