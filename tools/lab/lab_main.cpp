// rift-lab: the developers' way into the game, off-screen on a virtual clock.
#include "engine/core/log.h"

int main() { return 0; }
