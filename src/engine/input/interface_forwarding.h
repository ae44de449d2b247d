// Hands each frame's pointers, wheel, editing keys and typed text to the interface's event system.
#pragma once

namespace rift {

class Input;
class Runtime;

// Forwards in the input phase, right after the devices were read; also gives the event system the input's
// clipboard and text-input switches. Call after Input::Attach. The hook goes with the input.
void ForwardInputToInterface(Input& input, Runtime& runtime);

}  // namespace rift
