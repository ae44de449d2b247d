// The sage form's attack objects: the sensing display, the rasengan objects and their clone pair, the dashing
// clones of his clone punch, the clone that lends him qi, the great shuriken and the two clone strikes.
#pragma once
#include <glm/glm.hpp>

#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class FighterEffectCtrl;
class FighterMain;
class HitModel;

// What sage mode senses: a strip at the back of the stage with his marker and the opponent's. The markers' height
// in the strip is each fighter's depth across the stage; the opponent's sits by how far away he stands in x, and is
// shown only while he is inside the strip.
class Attacker_Naruto_Sennin_Perception : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Naruto_Sennin_Perception>& type);

  Ref<Object> effectObject;
  Ref<Object> mainTrans;
  Ref<Object> targetTrans;
  glm::vec2 moveTransRange{6, 1};
  // The stage's depth; 0 on a stage without any.
  float mapZ = 0;

  void Start() override;
  void Update() override;
  // A marker's height in the strip for a depth; the bottom of the strip on a stage without depth.
  float DepthToStrip(float depth) const;

  void SetEffectVisible(bool isEnable);
  // The clip's form of it: 1 shows, 0 hides.
  void ShowEffect(int isEnable);
  void RemoveSelf();

 private:
  float mapZMin_ = 0;
};

// One of the two rasengan clones of the sage rasengan: when either one's touch lands, both drive their spheres in.
class Attacker_NrtSenninModoSkill1Lxw : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_NrtSenninModoSkill1Lxw>& type);
  // The partner clone's body.
  Ref<FighterAttacker> O;
  void Start() override;
  void Anim();
};

// One dashing clone of the sage clone punch; `num` is its place in the series (1 the first, 2 a second whose first
// missed, 3 the finisher).
class Attacker_NrtSenninModoSkill2CloneDash1 : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_NrtSenninModoSkill2CloneDash1>& type);
  float num = 0;
  float moveSpeed = 40;
  void Start() override;
  void AddHitEvent();
  void XMove();
  void ControlMove();
  void StopZMove();
};

// The rasengan of his special move, carried by a clone.
class Attacker_NrtSenninSkill1Lxw : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_NrtSenninSkill1Lxw>& type);
  void Start() override;
};

// The clone of his clone punch: a low touch turns into a kick, a touch in the air into an uppercut, then a punch.
class Attacker_NrtSenninSkill2CloneDash : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_NrtSenninSkill2CloneDash>& type);
  void Start() override;
  void ControlMove();
  void StopZMove();
};

// A clone that sits and gathers nature's chakra for him.
class Attacker_NrtSenninBishaClone : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_NrtSenninBishaClone>& type);
  void AddQi(int n);
};

// The great wind shuriken of the sage ultimate: it grinds, pulls in and bursts.
class Attacker_NarutoSenninLxslj : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_NarutoSenninLxslj>& type);
  void Start() override;
};

// A clone that strikes a few steps ahead of him, facing as he faced before he last turned.
class Attacker_NarutoSenninCloneStrike : public FighterAttackerDisplay {
 public:
  void Place(float ahead);
};

class Attacker_NarutoSenninClone1A : public Attacker_NarutoSenninCloneStrike {
 public:
  static void Register(Type<Attacker_NarutoSenninClone1A>& type);
  static constexpr float kAhead = 3;
  void Start() override;
};

class Attacker_NarutoSenninClone2A : public Attacker_NarutoSenninCloneStrike {
 public:
  static void Register(Type<Attacker_NarutoSenninClone2A>& type);
  static constexpr float kAhead = 4;
  void Start() override;
};

}  // namespace rift
