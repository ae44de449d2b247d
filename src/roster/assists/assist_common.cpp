#include "roster/assists/assist_common.h"

#include <string>

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/fighter_main.h"
#include "foundation/roles/base_role_data.h"
#include "match/team_vo.h"

namespace rift::assists {

HitVODef Row(const char* id, int power, int level, int effect, int breakArmor, bool sweep, float ignore, float hitX,
             float hitY, float dampY, float airY, float reach, float hurt) {
  HitVODef d;
  d.id = id;
  d.power = power;
  d.attackLevel = level;
  d.beHitEffectID = effect;
  d.breakArmor = breakArmor;
  d.isSweep = sweep;
  d.ignoreHitTime = ignore;
  d.hitX = hitX;
  d.hitY = hitY;
  d.hitDamTimeY = dampY;
  d.hitAirY = airY;
  d.hitZRange = reach;
  d.hurtTime = hurt;
  return d;
}

float TeamNumber(const TeamVO* team, std::string_view key) {
  if (!team) return 0;
  auto it = team->customDictionary.find(std::string(key));
  return it == team->customDictionary.end() ? 0 : it->second;
}

void SetTeamNumber(TeamVO* team, std::string_view key, float value) {
  if (team) team->customDictionary[std::string(key)] = value;
}

HitModel* ModelOf(const FighterAttackerDisplay& script) {
  return script.Attacker_Data ? script.Attacker_Data->hitModel.get() : nullptr;
}

FighterMain* OwnerOf(const FighterAttackerDisplay& script) {
  return script.Attacker_Data ? script.Attacker_Data->Owner.get() : nullptr;
}

void HoldFirstCatch(FighterAttackerDisplay& script, const std::string& hitId, const std::string& pullId,
                    float grabTime) {
  HitModel* model = ModelOf(script);
  HitVO* hit = model ? model->GetHitVO(hitId) : nullptr;
  if (!hit) return;
  Ref<FighterAttackerDisplay> self(&script);
  hit->AddHitEvent(
      [self, hitId, pullId, grabTime] {
        if (!self || !self->Attacker_Ctrler) return;
        self->Attacker_Ctrler->EnableBoxVO(pullId);
        if (HitModel* m = ModelOf(*self))
          m->JustHitFightersAction(
              hitId, [grabTime](FighterMain* f) { f->SetGrab(grabTime, 2, 10, 1.25f, true); }, true);
        self->Attacker_Ctrler->DisableBoxVO(hitId);
      },
      true, false);
}

bool PlaySelfPair(const FighterAssisterDisplay& script, FighterMain* fighter, const std::string& label) {
  AssisterData* data = script.GetAssisterData();
  if (!fighter || !data || !data->IsSameAsFighterID(fighter->GetFighterData())) return false;
  fighter->GoToAndPlay(label, 0, true);
  return true;
}

GuardScope::GuardScope(Ref<FighterMain> fighter) : fighter_(std::move(fighter)) {
  if (!fighter_) return;
  fighter_->AddArmor(4);
  fighter_->SetDefenseMultiplier(fighter_->defenseMultiplier() - 0.5f);
}

GuardScope::~GuardScope() {
  if (!fighter_) return;
  fighter_->RemoveArmor(4);
  fighter_->SetDefenseMultiplier(fighter_->defenseMultiplier() + 0.5f);
}

}  // namespace rift::assists
