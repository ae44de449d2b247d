// Entry point of the game: no arguments, no environment. Prints one clear message and exits non-zero when the
// game cannot start (no display, no game data).
#include <cstdio>

#include "frontend/game_host.h"

int main() {
  rift::GameHost game({});
  if (std::string error = game.Open(); !error.empty()) {
    std::fprintf(stderr, "rift-fighters: %s\n", error.c_str());
    return 1;
  }
  return game.Run();
}
