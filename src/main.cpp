// Entry point of the game: no arguments, no environment.
#include "engine/core/log.h"

int main() {
  rift::Log::Info("裂界斗士 {}", RIFT_VERSION);
  return 0;
}
