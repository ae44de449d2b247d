// 露琪亚's ice: the line of ice that runs out along the floor from her blade, and the column that rises under the
// foe, freezes him, holds him and breaks.
#pragma once

#include "fighter/display/fighter_attacker_display.h"

namespace rift {

// A running line of ice: piece after piece springs up along the floor ahead. It strikes nothing itself; the blow
// is her own box along the line.
class Attacker_IceFrog : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_IceFrog>& type);

  static constexpr int kPieces = 15;
  static constexpr float kPieceInterval = 0.025f;  // seconds of game time between two pieces
  static constexpr float kPieceStep = 2;           // in the piece's own units

  void Start() override;

 private:
  Sequence RunLine();
};

// The ice column: it freezes whoever stands in it, grinds, holds whoever its grip takes for 1.2 s drawn into its
// heart, and bursts.
class Attacker_Ice_Column : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Ice_Column>& type);

  void Start() override;
};

}  // namespace rift
