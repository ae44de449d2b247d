// 雨龙's arrows and his rain of light. The five arrows are one kind of object that differs only by a row of its
// table: how hard its burst strikes and throws, and whether it also bursts where it lands. Each arrow arms a
// probe "k1"; the first fighter it strikes effectively makes the arrow play "hit", where "k2" deals the blow.
#pragma once
#include <span>
#include <string_view>

#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class HitModel;

// One arrow's row.
struct SpiritArrowRow {
  const char* script;  // the arrow's script class
  int power;           // its burst's
  float x, y;          // the burst's knock-back on the ground: x times the arrow's facing, y
  float airY;          // and in the air
  bool burstsOnLanding;
};

// Every arrow's row, one per arrow script.
std::span<const SpiritArrowRow> SpiritArrowRows();
// The row of the arrow script `script`; the first row when there is none.
const SpiritArrowRow& SpiritArrowRowOf(std::string_view script);

class SpiritArrow : public FighterAttackerDisplay {
 public:
  static void Register(Type<SpiritArrow>& type);

  // The state its probe and its landing play.
  static constexpr const char* kBurst = "hit";

  void Start() override;
  const SpiritArrowRow& row() const { return *row_; }

 protected:
  explicit SpiritArrow(std::string_view script) : row_(&SpiritArrowRowOf(script)) {}

 private:
  const SpiritArrowRow* row_;
};

class Attacker_Spirit_Arrow : public SpiritArrow {
 public:
  static void Register(Type<Attacker_Spirit_Arrow>&) {}
  Attacker_Spirit_Arrow() : SpiritArrow("Attacker_Spirit_Arrow") {}
};

class Attacker_Big_Spirit_Arrow : public SpiritArrow {
 public:
  static void Register(Type<Attacker_Big_Spirit_Arrow>&) {}
  Attacker_Big_Spirit_Arrow() : SpiritArrow("Attacker_Big_Spirit_Arrow") {}
};

class Attacker_Attacker_KZSpirit_Arrow : public SpiritArrow {
 public:
  static void Register(Type<Attacker_Attacker_KZSpirit_Arrow>&) {}
  Attacker_Attacker_KZSpirit_Arrow() : SpiritArrow("Attacker_Attacker_KZSpirit_Arrow") {}
};

class Attacker_KSpirit_Arrow : public SpiritArrow {
 public:
  static void Register(Type<Attacker_KSpirit_Arrow>&) {}
  Attacker_KSpirit_Arrow() : SpiritArrow("Attacker_KSpirit_Arrow") {}
};

class Attacker_KXSpirit_Arrow : public SpiritArrow {
 public:
  static void Register(Type<Attacker_KXSpirit_Arrow>&) {}
  Attacker_KXSpirit_Arrow() : SpiritArrow("Attacker_KXSpirit_Arrow") {}
};

// The rain of light: a rain of blows over the stage ahead, and a last fall.
class Attacker_Rain_Light : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Rain_Light>&) {}
  void Start() override;
};

}  // namespace rift
