// The sailors of the navy who come at the player in waves, their giant and the giant's commander form. Each is a
// small script: it sets its walking speed, its armour and its hit records when it starts, and answers at most a
// couple of its clips' events. The waves scale them and hand them to the computer; none plays on its own.
#pragma once
#include "fighter/display/fighter_display.h"

namespace rift {

// A deck hand with a bayonet on his rifle: a jab and a lunge that pushes through.
class Fighter_Navy_Minion : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Navy_Minion>&) {}
  static constexpr float kSpeed = 12;
  void Start() override;
};

// A slow, broad sailor with a cutlass: a chop and a heavier slash.
class Fighter_Navy_Minion1 : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Navy_Minion1>&) {}
  static constexpr float kSpeed = 7;
  void Start() override;
};

// A boarding sailor with a hand axe: two chops, and a charging overhead cut he steers up and down the deck.
class Fighter_Navy_MinionAxe : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Navy_MinionAxe>& type);
  static constexpr float kSpeed = 11;
  static constexpr float kSteerZ = 3;
  void Start() override;
  // One steering step in depth by his own up and down keys; his run along the deck is left alone.
  void Zh1Move();
};

// A wide, heavy sailor who throws his belly into whoever stands before him.
class Fighter_Navy_FatMan : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Navy_FatMan>& type);
  static constexpr float kSpeed = 10;
  static constexpr int kStrikeArmor = 2;
  void Start() override;
  // His body slam cannot be broken by light blows.
  void Armor();
};

// The navy's giant: slow fists that shake the deck, and a grab-and-smash whose second half comes only when the
// first blow has landed.
class Fighter_Navy_Giant : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Navy_Giant>& type);
  static constexpr float kSpeed = 10;
  static constexpr int kExtraArmor = 2;
  static constexpr int kStrikeArmor = 4;
  void Start() override;
  // Raises his base armour while a heavy blow is thrown.
  virtual void Armor();
  // Goes on to the smash when the first blow of his skill has touched anyone, blocked or not.
  void Zh1Hit();
};

// The giant in his commander's coat, who closes the boss relay: his own hit points, double power, more armour.
class Fighter_Navy_Giant_Boss : public Fighter_Navy_Giant {
 public:
  static void Register(Type<Fighter_Navy_Giant_Boss>&) {}
  static constexpr int kBossArmor = 4;
  static constexpr int kBossStrikeArmor = 5;
  static constexpr int kBossHp = 30000;
  static constexpr float kBossPower = 2;
  static constexpr float kShadowScale = 2;
  void Start() override;
  void Armor() override;
  bool OnDeath() override;
};

}  // namespace rift
