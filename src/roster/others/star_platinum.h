// 承太郎's Stand: a second body that hovers one unit behind him and two up, copies his stance and walk, and
// strikes when his clips tell it to: rushes steered in depth by his keys, grabs, wall slams, floor bounces, and the
// time stop. Three small objects belong to it: a floor bounce, a ground smash that holds and launches, and a wall
// that pins and releases.
#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class Attacker_TheWorld;
class FighterAttacker;
class FighterControl;
class FighterMain;
class HitModel;
class Fighter_Kujo_Jotaro_Part3;
class Object;

class Attacker_Star_platinum_part3 : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Star_platinum_part3>& type);

  static constexpr int kGroundEntry = 0;  // "炸开"
  static constexpr int kWallEntry = 1;    // "嵌入", "延长"
  static constexpr int kTheWorldEntry = 2;
  static constexpr int kBounceEntry = 8;
  static constexpr int kLandingEntry = 9;

  Ref<Fighter_Kujo_Jotaro_Part3> jotaro;
  bool isRender = true;  // false once he has sent it away: it shows "消失" from then on
  Ref<FighterAttacker> ground;
  bool isAyHit = false;
  Ref<FighterControl> control;
  Ref<FighterAttacker> wall;
  Ref<Attacker_TheWorld> theWorld;
  std::vector<Ref<Object>> blurEffect;

  // The label the Stand shows now, and the one before it.
  std::string CurrentLabel() const;
  std::string PreviousLabel() const;

  void OnInitialized() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- Clip events ----
  void Idle();
  void SyncOrientation();
  void BishaMove(int a);
  void Camera(int a);
  void TheWorld(float time);
  void AyHit();
  void AYTheWorld();
  void AyDontHit();
  void ChongciHit();
  void ChangeZh1Grab(int type);
  void LoopZh1Grab(float time);
  void EndZh1Grab();
  void Wall();
  void K3DownGround();
  void K3DownHit();
  void K3Two();
  void OulaTouchTheWall();
  void Zhao2ND();
  void Zhao2AddCD();
  void Zhao2NDend();

  // ---- Called by its hit listeners ----
  void BounceHit();
  void BounceHit2();
  void CloseBool(float time, std::string name);

 private:
  FighterMain* Master() const;
  std::string MasterLabel() const;
  HitModel* Hits() const;
  void Play(const std::string& label);
  void DefineRecords();
  void AddListeners(HitModel& m);
  void SteerDepth();
  // One-shot actions left on a foe; they do nothing once the Stand has gone.
  void LeaveOnLanding(FighterMain* f, void (Attacker_Star_platinum_part3::*then)());
  void LeaveOnWall(FighterMain* f, bool keep);
  void ShowBlur();
  void Bounce(bool spin);
  void StartSpin(FighterMain* foe);
  // Ends a running spin: the foe's drawing turned back and his keys given back.
  void EndSpin();

  SequenceHandle spinCor, closeAyHitCor, blurCor;
  Ref<FighterMain> spinFoe;
  Ref<FighterControl> spinKeys;
  float spinSavedRotation = 0;
  std::vector<Ref<FighterMain>> wallBound_;  // foes flying with a wall action of this Stand still pending
};

class Attacker_StarPlatinumTouchFloor : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_StarPlatinumTouchFloor>& type);
  void Start() override;
};

class Attacker_StarPlatinumSmashGround : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_StarPlatinumSmashGround>& type);
  void Start() override;
};

class Attacker_StarPlatinumHitWall : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_StarPlatinumHitWall>& type);
  void Start() override;
  void Zjol();
};

}  // namespace rift
