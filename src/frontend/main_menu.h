// The main menu scene's controller: ends the loading screen when the scene wakes, and is the one place where the
// game can be quit (Escape, or its exit button, then "确认").
#pragma once
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class MainMenu final : public Component {
 public:
  static void Register(Type<MainMenu>& type);
  static MainMenu* I();

  void Awake() override;
  void FixedUpdate() override;

  // A new box for every press.
  void CreatExitTip();
  void ExitGame();
};

}  // namespace rift
