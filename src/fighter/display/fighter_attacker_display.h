// The bases of the scripts of attack objects, assists and buffs: the hooks the core calls on them, and for a buff
// its strength, duration and countdown.
#pragma once
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class AssisterData;
class Collider;
class FighterAttacker;
class FighterAttackerCtrler;
class FighterAttackerMainCtrler;
class FighterDisplay;
class FighterMain;
class HitVO;

class FighterAttackerDisplay : public Component {
 public:
  static void Register(Type<FighterAttackerDisplay>& type);

  Ref<FighterAttacker> Attacker_Data;
  Ref<FighterAttackerCtrler> Attacker_Ctrler;

  FighterAttackerMainCtrler* Main_Ctrler() const;
  // The owning fighter's script; none once the attack object or its owner is gone.
  FighterDisplay* Owner_Display() const;

  void Initialize(FighterAttackerCtrler* attackerCtrler);
  Sequence WaitFighterForSecond(float time) const;

  virtual void OnInitialized() {}
  virtual void GameTimeUpdate() {}
  virtual void GameTimeInFightingUpdate() {}
  virtual void OnCollideRigidbody(Collider*) {}
  virtual void BeHit(HitVO*) {}
};

// An assist's script. Its round, call and long-press hooks run on the template's own script, which is never set
// up as an attack object: state it keeps for a side lives in that side's number store.
class FighterAssisterDisplay : public FighterAttackerDisplay {
 public:
  static void Register(Type<FighterAssisterDisplay>& type);

  AssisterData* GetAssisterData() const;

  virtual void OnStartRound(FighterMain*) {}
  virtual void OnEndRound(FighterMain*) {}
  virtual bool OnUseAssister(FighterMain*) { return true; }
  virtual void OnLongPressAssistSkill(FighterMain*) {}
};

// The buff interface of the effect service.
class IBuffCtrler {
 public:
  virtual ~IBuffCtrler() = default;
  virtual void StartBuff(float power, float duration = 5, float p1 = 0, float p2 = 0, float p3 = 0, float p4 = 0) = 0;
  virtual void EndBuff() = 0;
};

// A timed effect on a fighter, carried by an attack object that stays on it. Subclasses apply their effect in
// StartBuff and undo it in EndBuff, which runs exactly once.
class FighterBuffDisplay : public FighterAttackerDisplay, public IBuffCtrler {
 public:
  static void Register(Type<FighterBuffDisplay>& type);

  float buffPower = 0;
  float buffDuration = 0;
  bool isNegative = false;
  float buffPrame1 = 0, buffPrame2 = 0, buffPrame3 = 0, buffPrame4 = 0;
  bool isFollow = true;

  bool isEnded() const { return ended_; }
  void OnInitialized() override;
  void StartBuff(float power, float duration = 5, float p1 = 0, float p2 = 0, float p3 = 0, float p4 = 0) override;
  void EndBuff() override;
  // The countdown runs on physics steps; neither the round clock nor pauses stop it.
  void FixedUpdate() override;

 private:
  bool ended_ = false;
};

}  // namespace rift
