// The start-up hook of the game: before the objects of the first scene wake, every template of
// "Prefabs/0_Initialize" is created once; they carry the services that live for the whole run.
#pragma once
#include <string>

namespace rift {

class GameStartup {
 public:
  GameStartup() = delete;

  static constexpr const char* kInitializeFolder = "Prefabs/0_Initialize";
  // Creates the start-up templates unless `firstScene` is the effect-recording scene. Returns how many it made.
  static int BeforeFirstScene(const std::string& firstScene);
  // The whole start of a run: the start-up templates, then the first scene of the project.
  static void Boot();
};

}  // namespace rift
