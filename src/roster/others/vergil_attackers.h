// 维吉尔's attack objects: the dimension slashes that jump onto the foe and cut the air round him (one on the
// ground, one from the air), the spinning blade of sub-skill 1, the flying sword wave, the summoned blades of
// sub-skill 2 and the ultimate's storm of cuts.
#pragma once
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class HitModel;

// A dimension slash: its locator "jc" jumps it onto the foe at every touch, then its cuts land where he stands.
class Attacker_VergilSkill1Cyz : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_VergilSkill1Cyz>& type);

  void Start() override;
  // The colour fringes of the cut.
  void Effect();

 protected:
  // The knock-up of its cuts.
  virtual float CutHitY() const { return 7; }
};

// The air twin: its cuts throw the foe higher.
class Attacker_Vergilcyzair : public Attacker_VergilSkill1Cyz {
 public:
  static void Register(Type<Attacker_Vergilcyzair>& type);

 protected:
  float CutHitY() const override { return 16; }
};

class Attacker_VgilSubskill1Dgb : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_VgilSubskill1Dgb>& type);
  void Start() override;
};

class Attacker_VergilJianqi : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_VergilJianqi>& type);
  void Start() override;
};

class Attacker_Vergilhyj : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Vergilhyj>& type);
  void Start() override;
};

class Attacker_VergilBsdg : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_VergilBsdg>& type);
  void Start() override;
  // The long colour fringes of the storm's last cut.
  void RGBOffset();
};

}  // namespace rift
