// The game's key codes. The numbers are stored in the configuration's key maps, so they are a file format:
// never renumber an entry. The names are what key hints show and what lab scripts type.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace rift {

enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Clear = 12,
  Return = 13,
  Pause = 19,
  Escape = 27,
  Space = 32,
  Exclaim = 33,
  DoubleQuote = 34,
  Hash = 35,
  Dollar = 36,
  Percent = 37,
  Ampersand = 38,
  Quote = 39,
  LeftParen = 40,
  RightParen = 41,
  Asterisk = 42,
  Plus = 43,
  Comma = 44,
  Minus = 45,
  Period = 46,
  Slash = 47,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Colon = 58,
  Semicolon = 59,
  Less = 60,
  Equals = 61,
  Greater = 62,
  Question = 63,
  At = 64,
  LeftBracket = 91,
  Backslash = 92,
  RightBracket = 93,
  Caret = 94,
  Underscore = 95,
  BackQuote = 96,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  LeftCurlyBracket = 123,
  Pipe = 124,
  RightCurlyBracket = 125,
  Tilde = 126,
  Delete = 127,
  Keypad0 = 256,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  KeypadPeriod = 266,
  KeypadDivide = 267,
  KeypadMultiply = 268,
  KeypadMinus = 269,
  KeypadPlus = 270,
  KeypadEnter = 271,
  KeypadEquals = 272,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Insert = 277,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  F1 = 282,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  F13,
  F14,
  F15,
  Numlock = 300,
  CapsLock = 301,
  ScrollLock = 302,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  RightMeta = 309,
  RightCommand = 309,
  LeftMeta = 310,
  LeftCommand = 310,
  LeftWindows = 311,
  RightWindows = 312,
  AltGr = 313,
  Help = 315,
  Print = 316,
  SysReq = 317,
  Break = 318,
  Menu = 319,
  Mouse0 = 323,  // left button
  Mouse1,        // right button
  Mouse2,        // middle button
  Mouse3,
  Mouse4,
  Mouse5,
  Mouse6,
  JoystickButton0 = 330,   // any joystick; 20 buttons up to 349
  Joystick1Button0 = 350,  // then joysticks 1 to 8, 20 buttons each, up to 509
};

// One past the highest key code, for tables indexed by code.
inline constexpr int kKeyCodeCount = 510;
inline constexpr int kJoystickButtons = 20;

// Button `button` (0-19) of joystick `joystick` (0 = any joystick, 1-8 a particular one).
constexpr KeyCode JoystickButton(int joystick, int button) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + joystick * kJoystickButtons + button);
}

// Button 0 is the left, 1 the right, 2 the middle one.
constexpr KeyCode MouseButton(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

// The table name of a code ("J", "Keypad1", "Joystick3Button4"), or "" for a number the table lacks.
// Numbers with two names show the first (RightMeta, LeftMeta).
std::string_view KeyCodeName(KeyCode code);
// The code of a table name, matched exactly; also accepts the second names of shared numbers.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// Whether the number is one the table defines.
bool IsKnownKeyCode(int value);

}  // namespace rift
