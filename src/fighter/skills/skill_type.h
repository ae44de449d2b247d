// The names of a fighter's skill slots: as bits for sets of skills, and as slot numbers whose names are the ids.
#pragma once
#include <string_view>

namespace rift {

enum class FighterSkills : int {
  skill1 = 256,
  skill2 = 128,
  skill3 = 64,
  skill4 = 32,
  subSkill1 = 16,
  subSkill2 = 8,
  assistSkill = 4,
  assistChar = 2,
  specialSkill = 1,
};

enum class SkillType : int {
  skill1 = 1,
  skill2 = 2,
  skill3 = 3,
  skill4 = 4,
  assistSkill = 5,
  assistChar = 6,
  specialSkill = 7,
  attack = 8,
  subSkill1 = 9,
  subSkill2 = 10,
};

// The slot id of a slot number: "skill1", "attack", ...
std::string_view SkillTypeName(SkillType type);

}  // namespace rift
