// The computer player's trigger boxes. A box covers the ground on which one of the character's moves would
// land; its object is named after the key that starts that move ("attack", "skill1", ...). While an opponent
// who can be hit stands inside, the box reads as occupied and the key rules may press its key.
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "fighter/skills/skill_type.h"

namespace rift {

class BoxCollider;
class FighterMain;

// Tags a designer puts on a box to tell the key rules what kind of move it starts.
enum class SkillAttackType : int {
  attackFrist = 1,  // opens an exchange: safe to throw first
  notBeHit = 2,     // the fighter cannot be hit during the move
  armor = 3,        // the move carries armour
  power = 4,
  XMove = 5,
  YMove = 6,
  ZMove = 7,
  attacker = 8,
  singleDamage = 9,  // lands as one heavy blow
  hurtAction = 10,   // may be started while being hit, through armour
  noDamage = 11,     // does no damage: never pressed outside training
  function = 12,
  recoverHp = 13,
  recoverQi = 14,
};

class FighterAIRect : public Component {
 public:
  static void Register(Type<FighterAIRect>& type);

  Ref<FighterMain> owner;
  float rectZ = 1.5f;    // how far apart in depth the opponent may stand
  bool isSweep = false;  // the move lands on a fighter who is down
  bool isGrab = false;   // the move is a grab
  std::vector<SkillAttackType> attackTypes;
  bool isStay = false;  // an opponent stands inside; written by the contacts only

  BoxCollider* box() const;

  // "skill1", "skill2", "subSkill1", "subSkill2".
  bool IsNormalSkill() const;
  // "assistChar", "assistSkill".
  bool IsAssist() const;
  // Whether the box carries at least one of the tags; false for none.
  bool IsHasAttackType(const std::vector<SkillAttackType>& types) const;
  bool IsHasAttackType(SkillAttackType type) const;

  // Whether `fighter` counts as an opponent inside the box: hittable, of another side, close enough in depth.
  virtual bool OnCheckIsFighter(FighterMain* fighter) const;

  void Awake() override;
  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* other) override;
};

// The AI tuning of one character, on its "AIRect" holder beside its boxes.
class FighterAIData : public Component {
 public:
  static void Register(Type<FighterAIData>& type);

  bool isAoyiCanUseSkill = false;  // a skill may follow the ultimate
  SkillType aoyiCanUseSkill = SkillType::skill1;
  float aoyiTime = 0;  // seconds: the timing constant of the ultimate rules
  float skillCDTime = 0;
};

}  // namespace rift
