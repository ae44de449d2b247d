/*
 * Maps key codes to names and back. Both directions read one table, which is built on first use
 * from a list of single keys plus numbered runs, and is not changed afterwards. The table is an
 * array indexed by code for names and a map for lookups by name. Numbers that no entry covers keep
 * an empty name, and that is how IsKnownKeyCode tells them apart.
 */
#include "engine/input/key_code.h"

#include <array>
#include <map>

#include <fmt/format.h>

namespace rift {

namespace {

// The two directions are not exact mirrors: a number has one name here, but several names may lead
// to the same number.
struct KeyNames {
  std::array<std::string, kKeyCodeCount> byCode;
  // The transparent comparison lets find take a string_view without building a string for each
  // lookup.
  std::map<std::string, KeyCode, std::less<>> byName;

  // Registers one name. The code indexes the array unchecked, so it must lie between 0 and
  // kKeyCodeCount - 1. RightMeta and RightCommand are both 309: the array keeps RightMeta, while
  // the map finds 309 under either name.
  void Add(KeyCode code, std::string name) {
    auto& slot = byCode[static_cast<int>(code)];
    if (slot.empty()) slot = name;  // the first name of a shared number is the one hints show
    byName.emplace(std::move(name), code);
  }
  // Names consecutive codes, with the printed number starting at `from`. The run for F1 starts at
  // 282 with from 1, so 282 becomes "F1" and 296 becomes "F15".
  void AddRun(int first, std::string_view prefix, int count, int from = 0) {
    for (int i = 0; i < count; ++i) Add(static_cast<KeyCode>(first + i), fmt::format("{}{}", prefix, from + i));
  }
};

// A function-local static is initialized once, even if several threads make the first call
// together.
const KeyNames& Names() {
  static const KeyNames names = [] {
    KeyNames n;
    struct Named {
      KeyCode code;
      const char* name;
    };
    // Order matters for shared numbers. RightMeta and LeftMeta must stay ahead of RightCommand and
    // LeftCommand, or the shown names would change.
    static constexpr Named kSingles[] = {
        {KeyCode::None, "None"},
        {KeyCode::Backspace, "Backspace"},
        {KeyCode::Tab, "Tab"},
        {KeyCode::Clear, "Clear"},
        {KeyCode::Return, "Return"},
        {KeyCode::Pause, "Pause"},
        {KeyCode::Escape, "Escape"},
        {KeyCode::Space, "Space"},
        {KeyCode::Exclaim, "Exclaim"},
        {KeyCode::DoubleQuote, "DoubleQuote"},
        {KeyCode::Hash, "Hash"},
        {KeyCode::Dollar, "Dollar"},
        {KeyCode::Percent, "Percent"},
        {KeyCode::Ampersand, "Ampersand"},
        {KeyCode::Quote, "Quote"},
        {KeyCode::LeftParen, "LeftParen"},
        {KeyCode::RightParen, "RightParen"},
        {KeyCode::Asterisk, "Asterisk"},
        {KeyCode::Plus, "Plus"},
        {KeyCode::Comma, "Comma"},
        {KeyCode::Minus, "Minus"},
        {KeyCode::Period, "Period"},
        {KeyCode::Slash, "Slash"},
        {KeyCode::Colon, "Colon"},
        {KeyCode::Semicolon, "Semicolon"},
        {KeyCode::Less, "Less"},
        {KeyCode::Equals, "Equals"},
        {KeyCode::Greater, "Greater"},
        {KeyCode::Question, "Question"},
        {KeyCode::At, "At"},
        {KeyCode::LeftBracket, "LeftBracket"},
        {KeyCode::Backslash, "Backslash"},
        {KeyCode::RightBracket, "RightBracket"},
        {KeyCode::Caret, "Caret"},
        {KeyCode::Underscore, "Underscore"},
        {KeyCode::BackQuote, "BackQuote"},
        {KeyCode::LeftCurlyBracket, "LeftCurlyBracket"},
        {KeyCode::Pipe, "Pipe"},
        {KeyCode::RightCurlyBracket, "RightCurlyBracket"},
        {KeyCode::Tilde, "Tilde"},
        {KeyCode::Delete, "Delete"},
        {KeyCode::KeypadPeriod, "KeypadPeriod"},
        {KeyCode::KeypadDivide, "KeypadDivide"},
        {KeyCode::KeypadMultiply, "KeypadMultiply"},
        {KeyCode::KeypadMinus, "KeypadMinus"},
        {KeyCode::KeypadPlus, "KeypadPlus"},
        {KeyCode::KeypadEnter, "KeypadEnter"},
        {KeyCode::KeypadEquals, "KeypadEquals"},
        {KeyCode::UpArrow, "UpArrow"},
        {KeyCode::DownArrow, "DownArrow"},
        {KeyCode::RightArrow, "RightArrow"},
        {KeyCode::LeftArrow, "LeftArrow"},
        {KeyCode::Insert, "Insert"},
        {KeyCode::Home, "Home"},
        {KeyCode::End, "End"},
        {KeyCode::PageUp, "PageUp"},
        {KeyCode::PageDown, "PageDown"},
        {KeyCode::Numlock, "Numlock"},
        {KeyCode::CapsLock, "CapsLock"},
        {KeyCode::ScrollLock, "ScrollLock"},
        {KeyCode::RightShift, "RightShift"},
        {KeyCode::LeftShift, "LeftShift"},
        {KeyCode::RightControl, "RightControl"},
        {KeyCode::LeftControl, "LeftControl"},
        {KeyCode::RightAlt, "RightAlt"},
        {KeyCode::LeftAlt, "LeftAlt"},
        {KeyCode::RightMeta, "RightMeta"},
        {KeyCode::RightCommand, "RightCommand"},
        {KeyCode::LeftMeta, "LeftMeta"},
        {KeyCode::LeftCommand, "LeftCommand"},
        {KeyCode::LeftWindows, "LeftWindows"},
        {KeyCode::RightWindows, "RightWindows"},
        {KeyCode::AltGr, "AltGr"},
        {KeyCode::Help, "Help"},
        {KeyCode::Print, "Print"},
        {KeyCode::SysReq, "SysReq"},
        {KeyCode::Break, "Break"},
        {KeyCode::Menu, "Menu"},
    };
    for (const Named& s : kSingles) n.Add(s.code, s.name);
    // The runs rely on the enum numbering these keys without gaps. An entry inserted inside a run
    // would shift the names after it.
    n.AddRun(static_cast<int>(KeyCode::Alpha0), "Alpha", 10);
    // Letter codes start at 97 but are named in capitals, so code 106 is "J".
    for (char c = 'A'; c <= 'Z'; ++c) n.Add(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A')), {c});
    n.AddRun(static_cast<int>(KeyCode::Keypad0), "Keypad", 10);
    n.AddRun(static_cast<int>(KeyCode::F1), "F", 15, 1);
    n.AddRun(static_cast<int>(KeyCode::Mouse0), "Mouse", 7);
    n.AddRun(static_cast<int>(KeyCode::JoystickButton0), "JoystickButton", kJoystickButtons);
    // Each joystick has its own block of 20 codes after the shared one. Joystick 3, button 4 is
    // 330 + 3 * 20 + 4 = 394, and joystick 8, button 19 is 509, the last index of the table.
    for (int joystick = 1; joystick <= 8; ++joystick)
      n.AddRun(static_cast<int>(JoystickButton(joystick, 0)), fmt::format("Joystick{}Button", joystick),
               kJoystickButtons);
    return n;
  }();
  return names;
}

}  // namespace

// The view points into the static table, so it stays valid after the call. Numbers out of range
// and gaps such as 65 both give an empty view.
std::string_view KeyCodeName(KeyCode code) {
  int value = static_cast<int>(code);
  if (value < 0 || value >= kKeyCodeCount) return {};
  return Names().byCode[value];
}

// Case matters: "J" is found, "j" is not. "None" is a table name too and returns KeyCode::None,
// which differs from the nullopt given for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  const auto& byName = Names().byName;
  if (auto it = byName.find(name); it != byName.end()) return it->second;
  return std::nullopt;
}

// The range test must come first because it guards the array index. 0 counts as known through its
// name "None", while 314, a gap between AltGr and Help, does not.
bool IsKnownKeyCode(int value) { return value >= 0 && value < kKeyCodeCount && !Names().byCode[value].empty(); }

}  // namespace rift
