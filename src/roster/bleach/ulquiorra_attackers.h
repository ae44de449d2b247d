// 乌尔奇奥拉's attack objects: the staging of his ultimate that catches the foe in a spinning grip, the staging
// that plays when the ultimate's rush misses, the finishing thrust, four cero blasts that burst on their first
// touch, and the close cero of skill 1.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class BaseFighter;
class FightRunData;
class HitModel;

// The ultimate's staging. "get" catches whoever it strikes: tilted, spun, held floating for the scene. Its clip
// turns the round clock, the music and the other fighters off for the scene and on again after; if the object
// goes before its clip has put them back it puts them back itself, the clock only while the match is fought.
class Attacker_Ulquiorra_AoyiScene1 : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Ulquiorra_AoyiScene1>& type);

  Ref<Object> cameraTra;
  Ref<FightRunData> runData;

  void Start() override;
  void OnDestroy() override;

  // ---- Clip events ----
  void UpdateCamera();
  void TimeCtrl(int on);
  // The music at `rate` of its level while the scene plays; 1 or more gives it back.
  void DimMusic(float rate);
  // Every fighter but the owner and those "get" holds stands still (1) or moves again (0).
  void PauseFighters(int on);
  void Small();
  void End();

  bool stoppedClock() const { return stoppedClock_; }
  bool dimmedMusic() const { return dimmedMusic_; }
  bool pausedFighters() const { return !paused_.empty(); }

 private:
  std::vector<FighterMain*> Caught() const;
  void ResumePaused();
  bool followed_ = false;
  bool stoppedClock_ = false;
  bool dimmedMusic_ = false;
  std::vector<Ref<BaseFighter>> paused_;
};

// The staging when the ultimate's rush finds nobody: the camera pulls in on a cero that the owner may steer.
class Attacker_UlqNoHitAy : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_UlqNoHitAy>& type);

  Ref<Object> cameraPos;

  void Start() override;
  void OnDestroy() override;
  void InitCamera();
  void SetCamera();
  void BlurEffect();
  void ControlMove();

 private:
  bool followed_ = false;
};

// The finishing thrust of skill 2's follow-up.
class Attacker_Finishing : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Finishing>&) {}
  void Start() override;
};

// A cero blast: "k1" is a touch of no power that makes the object play "baozha", where "k2" deals the blast.
// The four kinds differ only by their row and by how the touch is armed.
class CeroBlast : public FighterAttackerDisplay {
 public:
  static void Register(Type<CeroBlast>&) {}
  static constexpr const char* kBurst = "baozha";
  void Start() override;

 protected:
  struct Row {
    int probeLevel, probeBreak;
    float probeDepth, probeHurt;
    bool probeSweep;
    int probeEffect;
    int power, level, breakArmor;
    float y, depth, stop;
    bool sweep;
    bool armedByTarget;  // the box's own state change rather than a hit listener
  };
  explicit CeroBlast(const Row& row) : row_(row) {}

 private:
  Row row_;
};

class Attacker_UlquiorraKXudan : public CeroBlast {
 public:
  static void Register(Type<Attacker_UlquiorraKXudan>&) {}
  Attacker_UlquiorraKXudan();
};

class Attacker_UlquiorraKXudan1 : public CeroBlast {
 public:
  static void Register(Type<Attacker_UlquiorraKXudan1>&) {}
  Attacker_UlquiorraKXudan1();
};

class Attacker_UlquiorraXudan : public CeroBlast {
 public:
  static void Register(Type<Attacker_UlquiorraXudan>&) {}
  Attacker_UlquiorraXudan();
};

class Attacker_UlquiorraXudan1 : public CeroBlast {
 public:
  static void Register(Type<Attacker_UlquiorraXudan1>&) {}
  Attacker_UlquiorraXudan1();
};

// Skill 1's close cero: a rain of small blows and the blast that throws.
class Attacker_UlquiorraXuShan : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_UlquiorraXuShan>&) {}
  void Start() override;
};

}  // namespace rift
