// 一护's crescent waves. The thrown wave flies until its probe box touches someone, then bursts; the super move's
// wave is a volley of cuts ending in one big one; the ultimate's wave is a wall of light that slows, stops and
// breaks.
#pragma once
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class HitModel;

// What every crescent wave can do: arm its probe, and fade out.
class CrescentWave : public FighterAttackerDisplay {
 public:
  static void Register(Type<CrescentWave>& type);

  // The probe box "jc": its next contact plays the object's state `HitState()` instead of dealing damage.
  void SetHitTarget();
  // The wave's picture to transparent white over `time` seconds, and the probe off.
  void Fade(float time);

 protected:
  HitModel* hits() const;
  // The state a touch of the probe plays.
  virtual const char* HitState() const { return "hit"; }
};

// The thrown wave; `isUp` makes it the rising one that lifts its victim straight up.
class Attacker_YueYaTianChong : public CrescentWave {
 public:
  static void Register(Type<Attacker_YueYaTianChong>& type);

  bool isUp = false;

  void Start() override;
  // The burst: the trail goes, the blast shows, the wave's own picture hides, the damaging box opens, it stops.
  void Hit();
};

class Attacker_YueYaTianChongBisha : public CrescentWave {
 public:
  static void Register(Type<Attacker_YueYaTianChongBisha>& type);
  void Start() override;
};

class Attacker_YueYaTianChongAoyi : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_YueYaTianChongAoyi>& type);

  void Start() override;
  void StartHit(float speed);
  void SlowHit(float speed);
  void EndHit(float speed);
  void AoyiShake();
  void AoyiShake1();
  void Fade(float time);

 private:
  void SetSpeedX(float speed);
  void SwitchBox(const char* off, const char* on);
  void Shake(float duration, float magnitude);
};

}  // namespace rift
