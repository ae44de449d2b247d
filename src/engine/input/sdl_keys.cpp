/*
 * Turns SDL key events into the game's key codes and back, using one table of scancode pairs. On
 * the way in the keysym's character is tried first and its scancode second, so printable keys
 * follow the layout and the rest keep their place. On the way out the keysym is built so that the
 * same lookup returns the code it came from. Both directions share one test for what counts as a
 * character, and the round trip depends on that.
 */
#include "engine/input/sdl_keys.h"

#include <array>

namespace rift {

namespace {

// Events look a row up by `scancode`, outgoing keysyms by `code`. A code may repeat, as Menu does;
// the first row then decides the way back, so row order matters there.
struct ScancodePair {
  SDL_Scancode scancode;
  KeyCode code;
};

// Keys known by their position. Letters and digits are here too, for layouts whose characters the table lacks.
constexpr ScancodePair kByScancode[] = {
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_CLEAR, KeyCode::Clear},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_PAUSE, KeyCode::Pause},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_KP_1, KeyCode::Keypad1},
    {SDL_SCANCODE_KP_2, KeyCode::Keypad2},
    {SDL_SCANCODE_KP_3, KeyCode::Keypad3},
    {SDL_SCANCODE_KP_4, KeyCode::Keypad4},
    {SDL_SCANCODE_KP_5, KeyCode::Keypad5},
    {SDL_SCANCODE_KP_6, KeyCode::Keypad6},
    {SDL_SCANCODE_KP_7, KeyCode::Keypad7},
    {SDL_SCANCODE_KP_8, KeyCode::Keypad8},
    {SDL_SCANCODE_KP_9, KeyCode::Keypad9},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
    {SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus},
    {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
    {SDL_SCANCODE_KP_EQUALS, KeyCode::KeypadEquals},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_F1, KeyCode::F1},
    {SDL_SCANCODE_F2, KeyCode::F2},
    {SDL_SCANCODE_F3, KeyCode::F3},
    {SDL_SCANCODE_F4, KeyCode::F4},
    {SDL_SCANCODE_F5, KeyCode::F5},
    {SDL_SCANCODE_F6, KeyCode::F6},
    {SDL_SCANCODE_F7, KeyCode::F7},
    {SDL_SCANCODE_F8, KeyCode::F8},
    {SDL_SCANCODE_F9, KeyCode::F9},
    {SDL_SCANCODE_F10, KeyCode::F10},
    {SDL_SCANCODE_F11, KeyCode::F11},
    {SDL_SCANCODE_F12, KeyCode::F12},
    {SDL_SCANCODE_F13, KeyCode::F13},
    {SDL_SCANCODE_F14, KeyCode::F14},
    {SDL_SCANCODE_F15, KeyCode::F15},
    {SDL_SCANCODE_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
    {SDL_SCANCODE_SCROLLLOCK, KeyCode::ScrollLock},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
#ifdef __APPLE__
    {SDL_SCANCODE_RGUI, KeyCode::RightCommand},
    {SDL_SCANCODE_LGUI, KeyCode::LeftCommand},
#else
    {SDL_SCANCODE_RGUI, KeyCode::RightWindows},
    {SDL_SCANCODE_LGUI, KeyCode::LeftWindows},
#endif
    {SDL_SCANCODE_MODE, KeyCode::AltGr},
    {SDL_SCANCODE_HELP, KeyCode::Help},
    {SDL_SCANCODE_PRINTSCREEN, KeyCode::Print},
    {SDL_SCANCODE_SYSREQ, KeyCode::SysReq},
    {SDL_SCANCODE_APPLICATION, KeyCode::Menu},
    {SDL_SCANCODE_MENU, KeyCode::Menu},
    {SDL_SCANCODE_A, KeyCode::A},
    {SDL_SCANCODE_B, KeyCode::B},
    {SDL_SCANCODE_C, KeyCode::C},
    {SDL_SCANCODE_D, KeyCode::D},
    {SDL_SCANCODE_E, KeyCode::E},
    {SDL_SCANCODE_F, KeyCode::F},
    {SDL_SCANCODE_G, KeyCode::G},
    {SDL_SCANCODE_H, KeyCode::H},
    {SDL_SCANCODE_I, KeyCode::I},
    {SDL_SCANCODE_J, KeyCode::J},
    {SDL_SCANCODE_K, KeyCode::K},
    {SDL_SCANCODE_L, KeyCode::L},
    {SDL_SCANCODE_M, KeyCode::M},
    {SDL_SCANCODE_N, KeyCode::N},
    {SDL_SCANCODE_O, KeyCode::O},
    {SDL_SCANCODE_P, KeyCode::P},
    {SDL_SCANCODE_Q, KeyCode::Q},
    {SDL_SCANCODE_R, KeyCode::R},
    {SDL_SCANCODE_S, KeyCode::S},
    {SDL_SCANCODE_T, KeyCode::T},
    {SDL_SCANCODE_U, KeyCode::U},
    {SDL_SCANCODE_V, KeyCode::V},
    {SDL_SCANCODE_W, KeyCode::W},
    {SDL_SCANCODE_X, KeyCode::X},
    {SDL_SCANCODE_Y, KeyCode::Y},
    {SDL_SCANCODE_Z, KeyCode::Z},
    {SDL_SCANCODE_0, KeyCode::Alpha0},
    {SDL_SCANCODE_1, KeyCode::Alpha1},
    {SDL_SCANCODE_2, KeyCode::Alpha2},
    {SDL_SCANCODE_3, KeyCode::Alpha3},
    {SDL_SCANCODE_4, KeyCode::Alpha4},
    {SDL_SCANCODE_5, KeyCode::Alpha5},
    {SDL_SCANCODE_6, KeyCode::Alpha6},
    {SDL_SCANCODE_7, KeyCode::Alpha7},
    {SDL_SCANCODE_8, KeyCode::Alpha8},
    {SDL_SCANCODE_9, KeyCode::Alpha9},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},
    {SDL_SCANCODE_SLASH, KeyCode::Slash},
};

// The table's printable keys are named by character, and the window system reports those as their ASCII code.
bool IsTableCharacter(SDL_Keycode sym) {
  // The range 32 to 127 takes in Space and Delete but not Tab (9) or Return (13), which go by
  // scancode. Capitals are refused because SDL reports letters in lower case: 97 ('a') passes, 65
  // ('A') does not. Function and keypad keys have bit 30 set in their SDL keycode, which puts them
  // far above the range.
  return sym >= SDLK_SPACE && sym <= SDLK_DELETE && !(sym >= 'A' && sym <= 'Z');
}

}  // namespace

KeyCode KeyCodeFromSdl(const SDL_Keysym& keysym) {
  // The cast relies on printable key codes having their ASCII value. On a French layout the key at
  // SDL_SCANCODE_Q reports 'a' (97) and so gives code 97, not Q. A character without a key code
  // must not be cast; it goes on to the scancode lookup.
  if (IsTableCharacter(keysym.sym) && IsKnownKeyCode(keysym.sym)) return static_cast<KeyCode>(keysym.sym);
  // On a Russian layout the key at SDL_SCANCODE_A reports U+0444 (1092), which is no table
  // character, so its row here gives A.
  for (const ScancodePair& p : kByScancode)
    if (p.scancode == keysym.scancode) return p.code;
  return KeyCode::None;
}

bool SdlKeysymFor(KeyCode code, SDL_Keysym& keysym) {
  // Clears whatever the caller's keysym held, modifiers included; when the result is false it
  // stays zeroed.
  keysym = {};
  for (const ScancodePair& p : kByScancode)
    if (p.code == code) {
      keysym.scancode = p.scancode;
      int value = static_cast<int>(code);
      // KeyCodeFromSdl looks at the sym first, so it must not contradict the scancode. A printable
      // code gets its own character; F1 (scancode 58) gets 0x4000003A, which fails the character
      // test and is resolved by position.
      keysym.sym = IsTableCharacter(value) ? value : SDL_SCANCODE_TO_KEYCODE(p.scancode);
      return true;
    }
  // Only codes without a row get here, so a key with a position keeps its scancode.
  int value = static_cast<int>(code);
  if (IsTableCharacter(value) && IsKnownKeyCode(value)) {
    // A character without a key of its own on a US layout (shifted symbols): the character alone identifies it.
    keysym.scancode = SDL_SCANCODE_UNKNOWN;
    keysym.sym = value;
    return true;
  }
  return false;
}

}  // namespace rift
