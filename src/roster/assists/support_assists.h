// The assists that strengthen or restore the fighter who calls them: a heal with its lingering aura, qi, shorter
// cooldowns, armour, defence and attack buffs, a dispel, a shield and a protective crystal. Most act on their
// owner the moment their body is linked or starts; their clips only show it.
#pragma once
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

// Heals at once and leaves the healing aura (entry 0 of its list) on its owner.
class Assister_Heal : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_Heal>& type);
  static constexpr int kHeal = 1750;

  bool OnUseAssister(FighterMain* owner) override;
  void OnInitialized() override;
};

// The aura: heals its owner every second, more while the owner stands or walks, until the owner is hurt.
class Attacker_Heal1 : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Heal1>& type);
  static constexpr int kHealIdle = 150;
  static constexpr int kHealBusy = 50;

  void OnInitialized() override;
  void Update() override;

 private:
  Sequence HealLoop();
  // Leaves once its owner is gone or hurt; true when it went.
  bool LeaveIfHurt();
};

class Assister_RecoverQi : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_RecoverQi>& type);
  static constexpr float kQi = 200;
  void Start() override;
};

// Takes 60 % of each of skills 1-3's full cooldown off what still runs.
class Assister_RecoverCD : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_RecoverCD>& type);
  static constexpr float kShare = 0.6f;
  void Start() override;
};

// Armour 4 on its owner for 5 s, as a buff that a dispel ends early.
class Assister_Armor : public FighterBuffDisplay {
 public:
  static void Register(Type<Assister_Armor>& type);
  static constexpr int kArmor = 4;
  static constexpr float kTime = 5;

  void OnInitialized() override;
  void EndBuff() override;
  void OnDestroy() override;

 private:
  Sequence Guard();
  void TakeArmourBack();
  // Kept from the start: the body may be gone before this script at its removal.
  Ref<FighterMain> armed_;
};

class Assister_Defense : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_Defense>& type);
  void OnInitialized() override;
};

// Attack up for 15 s, more when its owner is nearly beaten.
class Assister_Power : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_Power>& type);
  // The buff's power for an owner with this share of its hp left.
  static float PowerFor(float hpPercent) { return hpPercent >= 0.2f ? 0.25f : 0.4f; }
  void OnInitialized() override;
};

// Ends its owner's harmful buffs when it comes; its blows end the helpful buffs of whoever they hit.
class Assister_San : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_San>& type);
  void OnInitialized() override;
  void Start() override;
};

// A shield of 2000 and armour for 7 s, which pays half of what is left of it back as hp; broken after its first
// 2 s, it ends at once without the heal.
class Attacker_YinYvShangMie : public FighterBuffDisplay {
 public:
  static void Register(Type<Attacker_YinYvShangMie>& type);
  static constexpr int kShield = 2000;
  static constexpr int kArmor = 4;

  bool isAllowBreak = false;

  void OnInitialized() override;
  void Start() override;
  void Update() override;
  void EndBuff() override;
  void OnDestroy() override;

 private:
  Sequence Hold();
  void TakeShieldBack();
  void TakeArmourBack();
  // Kept from the start: the body may be gone before this script at its removal.
  Ref<FighterMain> armed_, shielded_;
};

// A crystal round its owner: nothing hits the owner until it does anything but stand, and then it bursts.
class Assister_Suishoha : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_Suishoha>& type);

  Ref<FighterMain> owner;
  float checker = 0.1f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void SetAllowBeHit();

 private:
  bool sealed_ = false;
};

}  // namespace rift
