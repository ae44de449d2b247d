// 鸣人 (Naruto_xx)'s attack objects: the homing heart of his special move, the great sphere of his ultimate, the
// clones' own strikes, and the ultimate's flash that turns with its facing.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/sequence.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class Material;
class SpriteRenderer;

// Flies at the opposing leader and pops on arrival or at its first touch; a touch that lands holds the foe on the
// floor, tinted pink.
class Attacker_Nrt_xx_Love : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Nrt_xx_Love>& type);
  void Start() override;
  void Pop();

 private:
  Sequence PopAfterHits();
  bool popped_ = false;
};

// The ultimate's great sphere: a grinding storm of blows that holds the camera on its own focus point.
class Attacker_Naruto1Ay : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Naruto1Ay>& type);
  Ref<Object> cameraPos;
  void Start() override;
  void ISetCameraFocus();
};

// A clone's kick that pushes the foe along as it strikes.
class Attacker_NarutoClone_K2Fenshen : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_NarutoClone_K2Fenshen>& type);
  void Start() override;
};

// A clone's two blows: a drop from the air and a blow off the floor.
class Attacker_NarutoClone_K4Fenshen : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_NarutoClone_K4Fenshen>& type);
  void Start() override;
  void MoveToFloor();
};

// A flash whose picture is drawn for its facing; it can fringe the screen's colours.
class NarutoCloneAoyiEffectDirect : public FighterAttackerDisplay {
 public:
  static void Register(Type<NarutoCloneAoyiEffectDirect>& type);
  std::vector<std::shared_ptr<Material>> materials;
  Ref<SpriteRenderer> renderer;
  void Start() override;
  void RGBOffset();
};

}  // namespace rift
