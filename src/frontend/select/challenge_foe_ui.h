// The other half of a select screen that has one side: a challenge has no second player to choose, so the half
// shows whom the challenge sends, what it asks of the player and, for the endless waves, the best wave held.
// One panel per challenge mode sits in the scene; each shows only on its own mode's screen.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Text;

class ChallengeFoeUI final : public Component {
 public:
  static void Register(Type<ChallengeFoeUI>& type);

  void Awake() override;

  int mode = 0;  // the game mode whose screen shows this panel
  // The best endless wave followed by `recordSuffix`, when the panel has a place for it.
  Ref<Text> recordText;
  std::string recordSuffix;
};

}  // namespace rift
