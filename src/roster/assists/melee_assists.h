// The assist characters that come on as a fighter or a creature and strike in melee range ahead of their caller.
// Their clips drive the moves; the scripts define the hit records and add what a clip cannot say alone.
#pragma once
#include "engine/core/sequence.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class FighterMain;

// 一护 comes to guard: he shields whoever of his side stands in his guard, pins the first enemy he reaches, cuts
// it and throws it up; hit while he guards, he answers with a heavier blow that launches instead.
class Assister_Ichigo : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_Ichigo>& type);

  float loopTime = 0;         // seconds of guard still to loop; each guard touch adds 0.15
  bool isStrengthen = false;  // hit while on the field: the heavier finish

  // His own character calls his own guard move instead.
  bool OnUseAssister(FighterMain* fighter) override;
  void OnInitialized() override;
  void Start() override;
  void BeHit(HitVO* hitVO) override;

  // ---- Clip events ----
  void Loop();
  void Attack2Hit();
  void RenderBox(float time);

  // Armour 4 and half the damage for `time` seconds of the body's own time; taken back when they are over, or
  // when the body goes first.
  Sequence Guard(Ref<FighterMain> fighter, float time);
  Sequence CloseGuardBox(float time);
};

// 大运, the runaway lorry: the first enemy it meets rides its bumper to the arena's edge, where it bursts.
class Assister_DaYunTruck : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_DaYunTruck>& type);
  void Start() override;

  // ---- Clip events ----
  // Watches every frame until the lorry touches a side wall of the arena, then it bursts there.
  void TouchWall();
  Sequence WaitForWall();
};

// The toad sage: one wide lash of his tongue.
class Assister_ToadImmortal : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_ToadImmortal>& type);
  void Start() override;
};

// 耄耋, the hissing cat: two swipes of its claws.
class Assister_Maodie : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_Maodie>& type);
  void Start() override;
};

}  // namespace rift
