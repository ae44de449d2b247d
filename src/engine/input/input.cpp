/*
 * Turns SDL events into the state that game code polls. HandleEvent sorts each event: key changes
 * and wheel notches go to both a frame window and a step window, while pointer and text events go
 * to incoming lists. BeginFrame and BeginStep then publish what has gathered. The mouse position,
 * the touches and the composition skip that wait and change as soon as an event is handled.
 * Injected input is built as SDL events, so it takes the same path as real devices.
 */
#include "engine/input/input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/runtime.h"
#include "engine/input/sdl_keys.h"

namespace rift {

namespace {
// Null while no Input exists. Get dereferences it unchecked, so callers that may run without an
// Input ask Exists first.
Input* g_input = nullptr;

// Without SDL's event subsystem there is no queue to poll or push to. The callers then skip SDL or
// handle events directly, which lets Input work without a window.
bool EventsRunning() { return SDL_WasInit(SDL_INIT_EVENTS) != 0; }

// Editing keys an input field acts on, with their repeats while held.
bool IsEditingKey(KeyCode code) {
  switch (code) {
    case KeyCode::Backspace:
    case KeyCode::Delete:
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
    case KeyCode::Tab:
    case KeyCode::Escape:
    case KeyCode::LeftArrow:
    case KeyCode::RightArrow:
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
    case KeyCode::Home:
    case KeyCode::End:
    case KeyCode::A:
    case KeyCode::C:
    case KeyCode::X:
    case KeyCode::Z:
      return true;
    default:
      return false;
  }
}

// Counts characters by skipping UTF-8 continuation bytes, whose top two bits are 10. "né" has
// three bytes but counts as 2.
int Utf8Length(const std::string& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

// Opens the next window by applying queued changes in order, at most one per key. If a key is
// pressed, released and pressed again before one call, this window shows the press, the next the
// release and the third the second press.
void Input::KeyWindow::Advance() {
  down.reset();
  up.reset();
  // Wheel movement is replaced rather than added to, so each notch is visible in one window only.
  wheel = pendingWheel;
  pendingWheel = {0.0f, 0.0f};
  std::bitset<kKeyCodeCount> changed;
  std::vector<std::pair<int, bool>> later;
  for (auto [code, isDown] : pending) {
    if (changed[code]) {
      later.emplace_back(code, isDown);  // one change per key and window: the rest shows in the next ones
      continue;
    }
    // A change to the state the key already has makes no edge. It is dropped before the key is
    // marked as changed, so a real change behind it can still show in this window.
    if (held[code] == isDown) continue;
    held[code] = isDown;
    (isDown ? down : up)[code] = true;
    changed[code] = true;
  }
  // The deferred changes keep their arrival order, which the alternation of press and release
  // depends on.
  pending = std::move(later);
}

// Remembers the Input it displaces, so that a nested one can hand the global back when it goes.
Input::Input() : previous_(g_input) { g_input = this; }

Input::~Input() {
  // The runtime may already be gone or replaced by another. Its hooks are removed only if the
  // current one is still the one attached to; otherwise runtime_ is not dereferenced.
  if (runtime_ && Runtime::Exists() && &Runtime::Get() == runtime_) runtime_->RemovePhaseHooks(this);
  if (textInputActive_ && EventsRunning()) SDL_StopTextInput();
  g_input = previous_;
}

Input& Input::Get() { return *g_input; }
bool Input::Exists() { return g_input != nullptr; }

void Input::Attach(Runtime& runtime) {
  runtime_ = &runtime;
  runtime.AddPhaseHook(
      Phase::Input,
      [this] {
        // Reading comes before BeginFrame, so events that arrived by now are visible in this very
        // frame instead of the next.
        ReadPendingDevices();
        BeginFrame();
      },
      this);
  // A step that read no key still closes its window, so an unread edge never turns up steps later.
  runtime.AddPhaseHook(
      Phase::StepLate, [this] { BeginStep(runtime_->time.stepCount); }, this);
}

// Drains the whole queue, since a frame may bring many events. Without the event subsystem nothing
// is polled, and injected events have already been handled.
void Input::ReadPendingDevices() {
  if (!EventsRunning()) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (systemEventHandler) systemEventHandler(event);
    HandleEvent(event);
  }
}

void Input::BeginFrame() {
  frameKeys_.Advance();
  framePointer_ = std::move(incomingPointer_);
  // A moved-from vector has no guaranteed content, so it is cleared explicitly before new events
  // are collected.
  incomingPointer_.clear();
  frameText_ = std::move(incomingText_);
  incomingText_.clear();
}

void Input::BeginStep(long step) {
  // Several readers and the StepLate hook may all ask for the same step. Only the first call
  // advances the window; a second advance would wipe the edges other readers have yet to see.
  if (step == openStep_) return;
  openStep_ = step;
  stepKeys_.Advance();
}

// Picks the window by whether a physics step is running. The step window is opened by its first
// reader, which is why a const method has to cast constness away.
const Input::KeyWindow& Input::ReaderWindow() const {
  if (runtime_ && runtime_->time.inFixedStep) {
    const_cast<Input*>(this)->BeginStep(runtime_->time.stepCount);
    return stepKeys_;
  }
  return frameKeys_;
}

bool Input::GetKey(KeyCode code) const {
  int i = static_cast<int>(code);
  // The bitset index is unchecked, so the range is tested first. Code 0, None, never reads as
  // held.
  return i > 0 && i < kKeyCodeCount && ReaderWindow().held[i];
}
bool Input::GetKeyDown(KeyCode code) const {
  int i = static_cast<int>(code);
  return i > 0 && i < kKeyCodeCount && ReaderWindow().down[i];
}
bool Input::GetKeyUp(KeyCode code) const {
  int i = static_cast<int>(code);
  return i > 0 && i < kKeyCodeCount && ReaderWindow().up[i];
}
bool Input::anyKeyDown() const { return ReaderWindow().down.any(); }
glm::vec2 Input::mouseScrollDelta() const { return ReaderWindow().wheel; }

// Both windows get the same change and use it up at their own pace. If a press and release span
// two frames without a physics step, the next step still sees the press and the one after it the
// release.
void Input::PushKey(KeyCode code, bool down) {
  int i = static_cast<int>(code);
  if (i <= 0 || i >= kKeyCodeCount) return;
  frameKeys_.Push(i, down);
  stepKeys_.Push(i, down);
}

// Takes the event by value to fill in the design position, using the window size at arrival. A
// later resize does not change events already queued.
void Input::PushPointer(PointerEvent event) {
  event.designPosition = ToDesign(event.position);
  incomingPointer_.push_back(event);
}

// Stretches each axis separately and flips y. In a 1280x720 window, (640, 180) becomes x = 640 *
// 1920 / 1280 = 960 and y = 1080 - 180 * 1080 / 720 = 810. The size is raised to at least 1 so
// that an empty window does not divide by zero.
glm::vec2 Input::ToDesign(glm::vec2 p) const {
  glm::vec2 size = glm::max(glm::vec2(windowSize_), glm::vec2(1.0f));
  return {p.x * kDesignSize.x / size.x, kDesignSize.y - p.y * kDesignSize.y / size.y};
}

// Inverse of ToDesign for windows of at least one pixel each way. It divides only by the constant
// design size, so it needs no lower bound.
glm::vec2 Input::FromDesign(glm::vec2 d) const {
  glm::vec2 size(windowSize_);
  return {d.x * size.x / kDesignSize.x, (kDesignSize.y - d.y) * size.y / kDesignSize.y};
}

void Input::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      KeyCode code = KeyCodeFromSdl(e.key.keysym);
      // Modifiers are tracked here rather than read from a key window, because text events are
      // stamped with them on arrival, before any window has opened. They are updated first, so the
      // code below sees the current state.
      if (e.key.keysym.scancode == SDL_SCANCODE_LSHIFT || e.key.keysym.scancode == SDL_SCANCODE_RSHIFT)
        shiftHeld_ = down;
      if (e.key.keysym.scancode == SDL_SCANCODE_LCTRL || e.key.keysym.scancode == SDL_SCANCODE_RCTRL)
        controlHeld_ = down;
      if (down) {
        bool letter = code >= KeyCode::A && code <= KeyCode::Z;
        // V and Insert are not editing keys, so this is the only way they reach the text events.
        bool paste = (controlHeld_ && code == KeyCode::V) || (shiftHeld_ && code == KeyCode::Insert);
        if (paste && textInputActive_) {
          incomingText_.push_back({.kind = TextEvent::Kind::Paste, .text = GetClipboardText()});
        } else if (IsEditingKey(code) && (!letter || (controlHeld_ && textInputActive_))) {
          // Letters only as shortcuts of a focused field; the other editing keys also steer menus.
          incomingText_.push_back(
              {.kind = TextEvent::Kind::Key, .key = code, .shift = shiftHeld_, .control = controlHeld_});
        }
      }
      // Repeats have already produced their text events above. The key windows leave them out, so
      // holding a key gives a single press edge.
      if (!e.key.repeat) PushKey(code, down);
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger already reported as a touch
      mousePosition_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
      PushPointer({.pointerId = kMousePointer, .phase = PointerPhase::Move, .position = mousePosition_});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // The window system counts buttons from 1 as left, middle, right; the game as left, right, middle.
      int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                   : e.button.button == SDL_BUTTON_RIGHT  ? 1
                   : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                          : e.button.button - 1;
      mousePosition_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      // Only seven mouse codes exist. Button 7 would give 323 + 7 = 330, which is JoystickButton0,
      // so higher buttons are reported as pointer events only.
      if (button < 7) PushKey(MouseButton(button), down);
      PushPointer({.pointerId = kMousePointer,
                   .phase = down ? PointerPhase::Down : PointerPhase::Up,
                   .button = button,
                   .position = mousePosition_});
      break;
    }
    case SDL_MOUSEWHEEL: {
      // Precise values keep fractions of a notch; the whole-number fields serve when both precise
      // ones are zero.
      glm::vec2 notches = e.wheel.preciseX != 0 || e.wheel.preciseY != 0
                              ? glm::vec2(e.wheel.preciseX, e.wheel.preciseY)
                              : glm::vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y));
      // A flipped device reports the opposite sign, so negating restores the common direction.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      // Notches add up until each window next advances, so several wheel events in one frame
      // arrive as their sum.
      frameKeys_.pendingWheel += notches;
      stepKeys_.pendingWheel += notches;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so they are scaled to pixels here.
      glm::vec2 position{e.tfinger.x * static_cast<float>(windowSize_.x),
                         e.tfinger.y * static_cast<float>(windowSize_.y)};
      int64_t id = static_cast<int64_t>(e.tfinger.fingerId);
      PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                    : PointerPhase::Move;
      auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; });
      // The list holds one entry per finger: a repeated Down or a Move updates it, and a Move from
      // an unknown finger adds it. An Up without an entry removes nothing, yet its pointer event
      // is still sent.
      if (phase == PointerPhase::Up) {
        if (it != touches_.end()) touches_.erase(it);
      } else if (it != touches_.end()) {
        it->position = position;
        it->designPosition = ToDesign(position);
      } else {
        touches_.push_back({.fingerId = id, .position = position, .designPosition = ToDesign(position)});
      }
      PushPointer({.pointerId = id, .phase = phase, .position = position});
      break;
    }
    case SDL_TEXTINPUT:
      if (!textInputActive_) break;
      // Committed text replaces what was being composed, so the preview is emptied.
      composition_ = {};
      // Pieces are joined only when nothing came between them. Text, Backspace, text stays three
      // events, which keeps the editing order.
      if (!incomingText_.empty() && incomingText_.back().kind == TextEvent::Kind::Commit)
        incomingText_.back().text += e.text.text;  // long text arrives in pieces
      else
        incomingText_.push_back({.kind = TextEvent::Kind::Commit, .text = e.text.text});
      break;
    case SDL_TEXTEDITING:
      composition_.text = e.edit.text;
      // The cursor counts characters, not bytes, so it is clamped to the character count.
      composition_.cursor = std::clamp(e.edit.start, 0, Utf8Length(composition_.text));
      composition_.selectionLength = std::max(0, e.edit.length);
      break;
    case SDL_TEXTEDITING_EXT:
      // This variant carries its text by pointer, which may be null, where the plain one has a
      // fixed array.
      composition_.text = e.editExt.text ? e.editExt.text : "";
      composition_.cursor = std::clamp(e.editExt.start, 0, Utf8Length(composition_.text));
      composition_.selectionLength = std::max(0, e.editExt.length);
      break;
    default:
      break;
  }
}

void Input::StartTextInput(glm::vec4 area) {
  // Set even without the event subsystem, since HandleEvent drops text while this is false and
  // injected text must still get through.
  textInputActive_ = true;
  composition_ = {};
  if (!EventsRunning()) return;
  // The default area has no size, in which case the rectangle SDL already holds is left alone.
  if (area.z > 0 && area.w > 0) {
    SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.z),
                  static_cast<int>(area.w)};
    SDL_SetTextInputRect(&rect);
  }
  SDL_StartTextInput();
}

void Input::StopTextInput() {
  textInputActive_ = false;
  composition_ = {};
  if (EventsRunning()) SDL_StopTextInput();
}

std::string Input::GetClipboardText() const {
  // SDL's clipboard needs the video subsystem. Without it, or when the system clipboard has no
  // text, the text last set through SetClipboardText is returned.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocates the returned string, so it is copied and then released with SDL_free.
    SDL_free(text);
    return out;
  }
  return localClipboard_;
}

void Input::SetClipboardText(const std::string& text) {
  localClipboard_ = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

// A queued event waits for the next ReadPendingDevices; without a queue it is handled at once and
// does not pass through systemEventHandler. Returns false if SDL did not queue it.
bool Input::PushSdl(SDL_Event& event) {
  if (EventsRunning()) return SDL_PushEvent(&event) == 1;
  HandleEvent(event);
  return true;
}

void Input::InjectKey(KeyCode code, bool down) {
  int i = static_cast<int>(code);
  // Mouse codes become button events at the last known position, so they produce a pointer event
  // as well as a key change.
  if (code >= KeyCode::Mouse0 && code <= KeyCode::Mouse6) {
    InjectMouseButton(i - static_cast<int>(KeyCode::Mouse0), down, mousePosition_);
    return;
  }
  SDL_Event e{};
  if (!SdlKeysymFor(code, e.key.keysym)) {
    PushKey(code, down);  // joystick buttons: no device event carries them
    return;
  }
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.timestamp = SDL_GetTicks();
  PushSdl(e);
}

// Dividing by the design size gives the window fractions SDL uses. (960, 270) becomes (0.5, 0.25),
// which HandleEvent turns into (640, 180) in a 1280x720 window.
void Input::InjectTouch(int64_t fingerId, PointerPhase phase, glm::vec2 designFromTopLeft) {
  SDL_Event e{};
  e.type = phase == PointerPhase::Down ? SDL_FINGERDOWN : phase == PointerPhase::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = fingerId;
  e.tfinger.x = designFromTopLeft.x / kDesignSize.x;
  e.tfinger.y = designFromTopLeft.y / kDesignSize.y;
  e.tfinger.pressure = phase == PointerPhase::Up ? 0.0f : 1.0f;
  PushSdl(e);
}

void Input::InjectMouseMove(glm::vec2 p) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<int>(p.x);
  e.motion.y = static_cast<int>(p.y);
  e.motion.xrel = static_cast<int>(p.x - mousePosition_.x);
  e.motion.yrel = static_cast<int>(p.y - mousePosition_.y);
  PushSdl(e);
}

void Input::InjectMouseButton(int button, bool down, glm::vec2 p) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  // Undoes the renumbering in HandleEvent: game button 1 goes out as SDL's right button and is
  // read back as 1, and 3 goes out as 4.
  e.button.button = button == 0   ? SDL_BUTTON_LEFT
                    : button == 1 ? SDL_BUTTON_RIGHT
                    : button == 2 ? SDL_BUTTON_MIDDLE
                                  : button + 1;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<int>(p.x);
  e.button.y = static_cast<int>(p.y);
  PushSdl(e);
}

void Input::InjectWheel(glm::vec2 notches) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.x = static_cast<int>(notches.x);
  e.wheel.y = static_cast<int>(notches.y);
  // HandleEvent prefers these, so half a notch survives although the whole-number field truncates
  // it to 0.
  e.wheel.preciseX = notches.x;
  e.wheel.preciseY = notches.y;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  PushSdl(e);
}

void Input::InjectText(const std::string& utf8) {
  // A text event holds a few bytes; split at character boundaries.
  constexpr size_t kMaxBytes = sizeof(SDL_TextInputEvent::text) - 1;
  size_t start = 0;
  while (start < utf8.size()) {
    // When the cut falls inside a character, the end moves back to that character's first byte. If
    // 31 bytes fit, 30 ASCII letters followed by "é" are sent as 30 bytes and then 2, and
    // HandleEvent joins them again.
    size_t end = std::min(utf8.size(), start + kMaxBytes);
    while (end < utf8.size() && end > start && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, utf8.data() + start, end - start);
    PushSdl(e);
    start = end;
  }
}

}  // namespace rift
