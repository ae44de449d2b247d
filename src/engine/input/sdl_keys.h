// Translation between the window system's keys and the game's key codes, both ways.
// Internal to the engine: the rest of the game sees only key codes.
#pragma once
#include <SDL2/SDL_keyboard.h>

#include "engine/input/key_code.h"

namespace rift {

// Printable keys follow the layout (the character the key types), the others its position.
// Keys the game's table lacks come back as None.
KeyCode KeyCodeFromSdl(const SDL_Keysym& keysym);
// A key event that KeyCodeFromSdl turns back into `code`; false for mouse and joystick codes.
bool SdlKeysymFor(KeyCode code, SDL_Keysym& keysym);

}  // namespace rift
