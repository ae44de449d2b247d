// `rift-lab bench`: how fast the game runs. A level-5 duel without drawing (how many times real time it simulates,
// how long loading the fight takes), the same drawn at 1280x720 (or --size WxH) with the GPU finished every frame
// (frame times and the processor time of all threads per drawn frame, the frames that showed a stand-in for a pose
// not painted yet), the heaviest moment drawn the same way (an ultimate with both assists on the field: `heavy...`),
// the launch to the start screen, the draw calls per frame, and the peak memory, of the whole bench and of each
// half. Each half runs in a child process of its own, so one game's memory and caches do not colour the other.
// `--wave E,E,...` draws a wave fight instead: those enemies on the field at once against the player's fighter.
// `--glow off` and `--motion-blur on` draw with those settings; `--half sim|draw|heavy|matches` runs one half alone.
#pragma once
#include "lab_options.h"

namespace rift::lab {
int RunBench(const LabOptions& options);
}
