// The devices as the game reads them: keys, mouse, wheel, touches, text input and the clipboard.
//
// Edges are latched per kind of reader. Code in a physics step sees each press and release exactly once, in the
// first step after it happened, and per-frame code sees each once in the frame after it happened. A tap shorter than
// a step or a frame still reads as held for one window and released in the next, so it is never lost.
#pragma once
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/key_code.h"

union SDL_Event;

namespace rift {

class Runtime;

// The mouse is pointer -1; a finger is its own id from the device.
inline constexpr int64_t kMousePointer = -1;

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  int64_t pointerId = kMousePointer;
  PointerPhase phase = PointerPhase::Move;
  int button = 0;                  // mouse button for Down and Up (0 left, 1 right, 2 middle)
  glm::vec2 position{0.0f};        // window pixels from the top left
  glm::vec2 designPosition{0.0f};  // UI design pixels, y up from the bottom left
};

struct Touch {
  int64_t fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 designPosition{0.0f};
};

// Text for the focused input field, in arrival order.
struct TextEvent {
  enum class Kind { Commit, Paste, Key };
  Kind kind = Kind::Commit;
  std::string text;             // Commit and Paste
  KeyCode key = KeyCode::None;  // Key: an editing key, repeated while held
  bool shift = false;
  bool control = false;
};

// The text an input method is composing, shown in the field before it is committed.
struct Composition {
  std::string text;
  int cursor = 0;  // in characters
  int selectionLength = 0;
};

class Input {
 public:
  static constexpr glm::vec2 kDesignSize{1920.0f, 1080.0f};

  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  // The input of the running game; the latest Input made that still exists.
  static Input& Get();
  static bool Exists();

  // Plugs into the frame: the input phase reads the devices and opens the frame's window, each physics step opens
  // its own. Hooks are removed when this Input goes.
  void Attach(Runtime& runtime);
  // Sees every device event first, before the game reads it (quitting, window changes, full screen).
  std::function<void(const SDL_Event&)> systemEventHandler;

  // Keys, from the window of the reader: inside a physics step the step's, elsewhere the frame's.
  bool GetKey(KeyCode code) const;
  bool GetKeyDown(KeyCode code) const;
  bool GetKeyUp(KeyCode code) const;
  bool anyKeyDown() const;
  // Wheel notches moved in the reader's window; positive away from the user.
  glm::vec2 mouseScrollDelta() const;

  glm::vec2 mousePosition() const { return mousePosition_; }  // window pixels from the top left
  glm::vec2 mouseDesignPosition() const { return ToDesign(mousePosition_); }
  const std::vector<PointerEvent>& pointerEvents() const { return framePointer_; }  // this frame's
  const std::vector<Touch>& touches() const { return touches_; }                    // fingers down now

  // Text input: the window system shows its input method while started. `area` is where the field sits, in window
  // pixels, so the candidate list opens beside it.
  void StartTextInput(glm::vec4 area = {0, 0, 0, 0});
  void StopTextInput();
  bool isTextInputActive() const { return textInputActive_; }
  const std::vector<TextEvent>& textEvents() const { return frameText_; }  // this frame's
  const Composition& composition() const { return composition_; }
  std::string GetClipboardText() const;
  void SetClipboardText(const std::string& text);

  // The window in pixels; pointers are converted to design pixels by stretching it over the design size.
  void SetWindowSize(glm::ivec2 size) { windowSize_ = size; }
  glm::ivec2 windowSize() const { return windowSize_; }
  glm::vec2 ToDesign(glm::vec2 windowPixels) const;
  glm::vec2 FromDesign(glm::vec2 designPixels) const;

  // Synthetic input, entering where the window system's does: queued as device events when the window system runs,
  // read at once otherwise. Either way the game sees it in the next frame's window.
  void InjectKey(KeyCode code, bool down);
  // A finger at design pixels from the top left, as a script gives it.
  void InjectTouch(int64_t fingerId, PointerPhase phase, glm::vec2 designFromTopLeft);
  void InjectMouseMove(glm::vec2 windowPixels);
  void InjectMouseButton(int button, bool down, glm::vec2 windowPixels);
  void InjectWheel(glm::vec2 notches);
  void InjectText(const std::string& utf8);

  // One device event; the input phase calls this for every event it reads.
  void HandleEvent(const SDL_Event& event);
  // Opens the frame's window: what arrived since the last frame becomes visible to per-frame readers.
  void BeginFrame();
  // Opens the window of the physics step `step`; repeated calls for the same step do nothing.
  void BeginStep(long step);

 private:
  // What one kind of reader sees of the keys. Each key changes at most once per window; further changes wait.
  struct KeyWindow {
    std::bitset<kKeyCodeCount> held, down, up;
    std::vector<std::pair<int, bool>> pending;
    glm::vec2 pendingWheel{0.0f}, wheel{0.0f};
    void Push(int code, bool isDown) { pending.emplace_back(code, isDown); }
    void Advance();
  };
  const KeyWindow& ReaderWindow() const;
  void PushKey(KeyCode code, bool down);
  void PushPointer(PointerEvent event);
  bool PushSdl(SDL_Event& event);
  void ReadPendingDevices();

  KeyWindow frameKeys_, stepKeys_;
  long openStep_ = -1;
  Runtime* runtime_ = nullptr;
  glm::ivec2 windowSize_{1920, 1080};
  glm::vec2 mousePosition_{0.0f};
  std::vector<PointerEvent> incomingPointer_, framePointer_;
  std::vector<Touch> touches_;
  std::vector<TextEvent> incomingText_, frameText_;
  Composition composition_;
  bool textInputActive_ = false;
  std::string localClipboard_;  // without a window system
  bool shiftHeld_ = false, controlHeld_ = false;
  Input* previous_ = nullptr;
};

}  // namespace rift
