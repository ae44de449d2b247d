// The eight general buffs, each a timed change of its bearer (the owner of the buff's attack object) that it
// applies in StartBuff and takes back, by exactly the amount it stored, in EndBuff. The effect service lists their
// templates in this order: 0 speed, 1 slow, 2 vertigo, 3 seal, 4 power, 5 defence, 6 weak, 7 fragile.
#pragma once
#include <string>

#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class FighterMain;
class SortingGroup;

// What every general buff shares: its caption at the start, and its aura, which rides on the bearer, faces the
// way it faces and is drawn just behind it (`back`) and just in front of it (`front`).
class BuffAuraDisplay : public FighterBuffDisplay {
 public:
  static void Register(Type<BuffAuraDisplay>& type);

  Ref<SortingGroup> back, front;
  // The sign over the bearer's head; several buffs' signs stand side by side.
  Ref<Object> mark;

  FighterMain* bearer() const;
  void StartBuff(float power, float duration = 5, float p1 = 0, float p2 = 0, float p3 = 0, float p4 = 0) final;
  void EndBuff() final;
  void LateUpdate() override;

  // The caption's text, with {0} standing for power x 100.
  static std::string Caption(const std::string& text, float power);

 protected:
  virtual std::string CaptionText() const = 0;
  // Applies the change with `sign` 1 and undoes it with -1, both with the stored power.
  virtual void Change(FighterMain& bearer, float sign) = 0;
};

// A buff on one combat stat: the stat moves by `direction` x power.
class StatBuffDisplay : public BuffAuraDisplay {
 protected:
  enum class Stat { Speed, Power, Defense };
  StatBuffDisplay(Stat stat, float direction, const char* caption)
      : stat_(stat), direction_(direction), caption_(caption) {}
  std::string CaptionText() const override { return caption_; }
  void Change(FighterMain& bearer, float sign) override;

 private:
  Stat stat_;
  float direction_;
  const char* caption_;
};

class Attacker_Buff_Speed : public StatBuffDisplay {
 public:
  Attacker_Buff_Speed() : StatBuffDisplay(Stat::Speed, 1, "移动速度提升") {}
};

class Attacker_Buff_Slow : public StatBuffDisplay {
 public:
  Attacker_Buff_Slow() : StatBuffDisplay(Stat::Speed, -1, "移动速度降低") {}
};

class Attacker_Buff_Power : public StatBuffDisplay {
 public:
  Attacker_Buff_Power() : StatBuffDisplay(Stat::Power, 1, "攻击提升{0}%") {}
};

// The damage the bearer takes is multiplied by its defence factor, so a defence buff lowers it.
class Attacker_Buff_Defense : public StatBuffDisplay {
 public:
  Attacker_Buff_Defense() : StatBuffDisplay(Stat::Defense, -1, "防御增加{0}%") {}
};

class Attacker_Buff_Weak : public StatBuffDisplay {
 public:
  Attacker_Buff_Weak() : StatBuffDisplay(Stat::Power, -1, "攻击降低{0}%") {}
};

class Attacker_Buff_Fragile : public StatBuffDisplay {
 public:
  Attacker_Buff_Fragile() : StatBuffDisplay(Stat::Defense, 1, "防御减少{0}%") {}
};

// Walking input reversed on both axes. The first vertigo to end restores the controls, even while another runs.
class Attacker_Buff_Vertigo : public BuffAuraDisplay {
 protected:
  std::string CaptionText() const override { return "眩晕"; }
  void Change(FighterMain& bearer, float sign) override;
};

// The seal: the power is a mask of skill slots (256 skill 1, 128 skill 2, 64 skill 3, 32 skill 4, 16 and 8 the sub
// skills, 4 the skill assist, 2 the character assist, 1 the counter), each sealed by one disabling entry on its
// enable stack for as long as the buff lasts.
class Attacker_Buff_DisableSkills : public BuffAuraDisplay {
 public:
  // The slot ids a mask seals, most significant digit first.
  static std::vector<std::string> SealedSlots(int mask);

 protected:
  std::string CaptionText() const override { return "封印"; }
  void Change(FighterMain& bearer, float sign) override;
};

}  // namespace rift
