// Whether a GL context is current: everything that would touch the GPU asks here first, so that a headless run
// keeps working without one.
#pragma once
#include <string_view>

namespace rift::Gpu {

bool Available();
void SetAvailable(bool available);
// Counts the contexts made so far; GL objects of an earlier context are dead in a later one.
int Generation();
// Whether the context rasterises on the processor: there fill costs the most, and reading a small target back
// costs little more than the wait the next pass that reads it has anyway.
bool Software();
// Logs any pending GL error with the place it was noticed; returns whether there was one.
bool CheckError(std::string_view where);

}  // namespace rift::Gpu
