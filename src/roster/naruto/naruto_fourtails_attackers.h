// The four-tailed form's attack objects: the claws of chakra that leap from him, the giant claw he steers, the
// tailed-beast balls and the ultimate ball.
#pragma once
#include "engine/core/ref.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class AudioSource;
class Fighter_Naruto_FourTails;
class HitModel;

// A claw that jumps onto the first fighter its probe touches, then strikes.
class Attacker_Naruto_FourTails_Claw : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Naruto_FourTails_Claw>& type);
  void Start() override;
};

// A claw that seizes: its hits hold the foe floating, and its clip throws him up.
class Attacker_Naruto_FourTails_TouchClaw : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Naruto_FourTails_TouchClaw>& type);
  void Start() override;
  void JustHit();
};

// The giant claw of the held second skill: the owner steers it while the key is down and it strikes when the key
// is let go or the owner is hit.
class Attacker_Naruto_FourTails_BigClaw : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Naruto_FourTails_BigClaw>& type);

  Ref<Fighter_Naruto_FourTails> fourTails;
  Ref<AudioSource> loopAudio;

  void OnInitialized() override;
  void Start() override;
  void GameTimeUpdate() override;
  // Plays the strike at once, unless it already struck or is ending.
  void Strike();
  // Plays the claw's end.
  void End();

  // ---- Clip events ----
  void Cmove();
  void StopCmove();
  void OnEnd();

 private:
  bool Striking() const;
};

// A tailed-beast ball: a push that carries the foe along, a probe that bursts it, a grinding hit and the burst.
class Attacker_Naruto_FourTails_WeiShouYv1 : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Naruto_FourTails_WeiShouYv1>& type);
  void Start() override;
  void SetHitTarget();

 protected:
  HitModel* Model() const;
};

// A ball whose burst lifts higher.
class Attacker_Naruto_FourTails_WeiShouYv2 : public Attacker_Naruto_FourTails_WeiShouYv1 {
 public:
  static void Register(Type<Attacker_Naruto_FourTails_WeiShouYv2>& type);
  void Start() override;
};

// The strong ball: a harder burst and a stronger push.
class Attacker_Naruto_FourTails_WeiShouYv3 : public Attacker_Naruto_FourTails_WeiShouYv1 {
 public:
  static void Register(Type<Attacker_Naruto_FourTails_WeiShouYv3>& type);
  void Start() override;
};

// The strong ball fired from the air: its push drives down.
class Attacker_Naruto_FourTails_WeiShouYvAir : public Attacker_Naruto_FourTails_WeiShouYv3 {
 public:
  static void Register(Type<Attacker_Naruto_FourTails_WeiShouYvAir>& type);
  void Start() override;
};

// The ultimate ball.
class Attacker_Naruto_FourTails_WeiShouYvAoyi : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Naruto_FourTails_WeiShouYvAoyi>& type);
  void Start() override;
};

}  // namespace rift
