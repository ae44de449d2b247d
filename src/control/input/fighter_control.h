// The input source on a fighter's object, as far as the fighter core asks it: whether a player drives the
// fighter, whether it may drive it now, which arrow keys are held, and its say on a hit about to land.
#pragma once
#include "engine/core/type.h"

namespace rift {

class HitVO;

class FighterControl : public Component {
 public:
  static void Register(Type<FighterControl>& type);

  bool isPlayer = false;
  bool isAllowControl = true;
  // The arrow keys held in this physics step, written by the device, relay or computer driving the fighter.
  struct Arrows {
    bool left = false, right = false, up = false, down = false;
  } held;

  bool IsLeft() const { return held.left; }
  bool IsRight() const { return held.right; }
  bool IsUp() const { return held.up; }
  bool IsDown() const { return held.down; }
  // The source never refuses a hit.
  bool OnBeHit(HitVO*) { return true; }
  void OnInstantiatedFighterObject() {}
};

}  // namespace rift
