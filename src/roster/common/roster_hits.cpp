/*
 * Builds hit, push and pull records for a fighter's hit model. Each Define function fills a
 * definition with the usual values, lets the caller's `tune` overwrite what differs, and only then
 * hands it to the model, so a move's table stays short. Damaging hits take their usual values from
 * UsualHit; pushes and pulls set theirs in place.
 */
#include "roster/common/roster_hits.h"

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/body/base_fighter.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift::roster {

HitVODef UsualHit(std::string id, int power, int attackLevel, int beHitEffectID) {
  HitVODef def;
  def.id = std::move(id);
  def.power = power;
  def.attackLevel = attackLevel;
  def.beHitEffectID = beHitEffectID;
  def.ignoreHitTime = 0.3f;
  def.hitX = 0;
  def.hitY = 0;
  def.hitDamTimeX = 0.5f;
  def.hitDamTimeY = 1;
  // A row may set one air value and leave the other: with hitX 8 and hitAirY 8, hitAirX still
  // follows the ground, so an airborne foe gets 8 on both axes.
  def.hitAirX = HitModel::kAirSameAsGround;
  def.hitAirY = HitModel::kAirSameAsGround;
  def.hitZRange = 1.6f;
  def.hitZRangeOffset = 0;
  def.hurtTime = 1;
  def.getQiGroup.clear();
  def.screenShakeXY = -1;
  def.screenShakeX = 0;
  def.screenShakeY = 0;
  def.screenZoomTime = 0.1f;
  def.screenZoomScale = 0.025f;
  def.breakArmor = -1;
  def.isSweep = true;
  def.pauseTime = 0;
  def.stopFrame = 0;
  def.isUpdateNowAN = true;
  def.isHitEnemyIntoFriend = false;
  def.diffuse = false;
  return def;
}

HitVO* DefineHit(HitModel& model, std::string id, int power, int attackLevel, int beHitEffectID,
                 const std::function<void(HitVODef&)>& tune) {
  HitVODef def = UsualHit(std::move(id), power, attackLevel, beHitEffectID);
  // `tune` comes last, so it can replace even the values passed as arguments; an empty function is
  // skipped, as calling it would throw.
  if (tune) tune(def);
  return model.DefineHitVO(def);
}

RepelVO* DefinePush(HitModel& model, std::string id, const std::function<void(RepelVODef&)>& tune) {
  RepelVODef def;
  def.id = std::move(id);
  def.attackLevel = 1;
  def.hitZRange = 1.6f;
  def.hitZRangeOffset = 0;
  def.speedX = 1;
  def.speedY = 0;
  def.breakArmor = -1;
  def.isSweep = false;
  def.isJustHitHurting = true;
  if (tune) tune(def);
  return model.DefineRepelVO(def);
}

AttractVO* DefinePull(HitModel& model, std::string id, const std::function<void(AttractVODef&)>& tune) {
  AttractVODef def;
  def.id = std::move(id);
  def.attackLevel = 2;
  def.hitZRange = 1.6f;
  def.hitZRangeOffset = 0;
  def.speedX = def.speedY = def.speedZ = 0;
  def.breakArmor = 4;
  def.isSweep = true;
  def.isAttactX = def.isAttactY = def.isAttactZ = true;
  def.ZOffset = 0;
  def.isJustHitHurting = true;
  def.isJustAttractInAir = false;
  if (tune) tune(def);
  return model.DefineAttractVO(def);
}

HitModel* AttackerHits(const FighterAttackerDisplay& script) {
  return script.Attacker_Data ? script.Attacker_Data->hitModel.get() : nullptr;
}

}  // namespace rift::roster
