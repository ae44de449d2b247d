// 承太郎: a fighter who fights beside his Stand, a second body that hovers behind him, copies his stance and
// strikes for him. The Stand's time is his energy gauge (0 to 8, drained 1 a second of his own time while the
// Stand is out); his ultimate waits for it. The Stand can stop time, greying and freezing everyone but him; once
// per match his team may stand up again from a death, by hammering the attack key with a full qi gauge.
#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/display/fighter_display.h"
#include "roster/common/quick_turn_taunt.h"

namespace rift {

class Attacker_Star_platinum_part3;
class BaseFighter;
class FighterMain;
class FightRunData;
class Object;
class ParticleSystem;
class SpriteRenderer;

class Fighter_Kujo_Jotaro_Part3 : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Kujo_Jotaro_Part3>& type);

  static constexpr int kEnergyMax = 8;
  static constexpr int kStandEntry = 0;    // attack object: the Stand
  static constexpr int kVanishEntry = 2;   // attack object: the Stand's vanishing puff
  static constexpr int kReviveEffect = 2;  // effect list entry shown when he stands up again
  // The scene marker that spends a team's revival; the team name ("P1", "P2") follows it.
  static constexpr const char* kReviveMarker = "承太郎复活判定";
  static constexpr const char* kStopSceneMarker = "JotaroStopScene";

  Ref<Attacker_Star_platinum_part3> theStand;  // empty while no Stand is out
  Ref<Object> energyEffect;
  Ref<Object> blurEffect;
  Ref<Object> aySpeedLine;
  Ref<FightRunData> runData;
  Ref<SpriteRenderer> energy;  // the aura that copies his sprite while Stand time is left

  // Stand time, his energy gauge.
  float StandTime() const;
  bool reviving() const { return reviveCor.running(); }
  // The quick-turn taunt: a turn registered less than 0.2 s ago, and the facing at the last one.
  bool isMovelr() const { return taunt_.isMovelr(); }
  int lastDirect() const { return taunt_.lastDirect(); }

  void Start() override;
  void Update() override;
  void FighterUpdate() override;
  void OnDestroy() override;
  bool OnDeath() override;

  // ---- Clip events ----
  void ControlTheStand(std::string labels);  // "a" or "a,b"
  void ControlTheStandOfEnergy(std::string label);
  void SetStandTime(float time);
  void Zhao2Continue();
  void BishaContinue();
  void BishaMove(int a);
  void Lxzc();
  void Zhao1Two();
  void zhj();
  void SetZh2CD();
  void TheWorld();
  void SetSkill1Power();
  void BSaddCD();
  void K4Control();
  void SetMovelr();
  void SetAllowControl();
  void StopScene();
  void PlayYaleiyalei();
  void AYVoice();
  void AyDontHit();
  void AyDontHitSetBgm();
  void ControlCamera1();
  void ControlCamera2();
  void ControlCamera3();
  void AoyiSpeedLine();
  void AoyiSpeedLineClose();
  void ScreenTxt(std::string text);
  void SetBgm(float rate);
  // Sends the Stand away: its vanishing puff where it stood, and the ultimate locked while no Stand time is left.
  void TheStandDisappear();
  void reviveEnd();

  // ---- Skill 4's two locks, each held at most once ----
  // No Stand time: taken at start and whenever the Stand vanishes, given back when Stand time is set.
  void LockUltimateNoStand(bool locked);
  // A time stop of his runs: taken when it starts, given back when its time runs out or it goes.
  void LockUltimateTimeStop(bool locked);
  bool ultimateLockedNoStand() const { return lockNoStand_; }
  bool ultimateLockedTimeStop() const { return lockTimeStop_; }

 private:
  void DefineRecords();
  // Takes or gives back one of skill 4's locks; `held` says whether it is held now.
  void HoldUltimateLock(bool& held, bool locked);
  // The Stand goes: its puff where it stood, and the ultimate locked until Stand time is set again.
  void Vanish();
  // Waits until `period` more seconds of his unpaused time have passed, counting from what the last wait left
  // over in `carry`, so that a run of waits keeps its period on average whatever the physics step.
  Sequence WaitTick(float period, float& carry);
  Sequence StandTimeLoop();
  void RefreshAura();
  void ResumeStopScene();
  // This fighter is his side's own, not a copy of him that an assist brought.
  bool IsSidesOwn() const;
  std::string ReviveMarkerName() const;
  void BeginRevival();
  Sequence Revive();
  // Gives back what the revival took; the clock and the keys only while the match is fought.
  void EndRevival(bool stoodUp);

  roster::QuickTurnTaunt taunt_;
  SequenceHandle reviveCor;
  bool lockNoStand_ = false;
  bool lockTimeStop_ = false;
  bool reviveHitLock_ = false;  // his own entry on the unhittable stack while the revival runs
  bool revivePaused_ = false;
  bool reviveSpecialLock_ = false;
  bool reviveSelfInputOff_ = false;
  Ref<FighterMain> reviveFoe_;
  Ref<Object> stopSceneMarker_;
  std::vector<Ref<BaseFighter>> stopScenePaused_;
};

// The time stop: every frame it greys and pauses every combat object but him, his Stand and itself, keeps the
// round clock still, locks his ultimate and keeps him unhittable; when its time runs out it plays "end" once, and
// when it goes everything resumes.
class Attacker_TheWorld : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_TheWorld>& type);

  bool isStopTime = true;
  float time = 3;  // seconds of stopped time left
  Ref<FightRunData> runData;
  bool isAyPic = false;  // the final-blow picture showed last frame: no re-pausing then

  bool ending() const { return ending_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Fighter_Kujo_Jotaro_Part3* Jotaro() const;
  void ReleaseHold();
  bool ending_ = false;
  bool hitLock_ = false;  // its entry on his unhittable stack
};

// The floor drag: the foe is dragged along the ground, shaking the screen, until he meets a wall or stops hurting.
class Attacker_JotaroTouchFloor : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_JotaroTouchFloor>& type);

  std::vector<Ref<ParticleSystem>> targetParticleSystem;

  void Start() override;

 private:
  Sequence Drag();
};

}  // namespace rift
