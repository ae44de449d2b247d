// The hit records of the roster's fighters start from one usual record; a move's table only says where it differs.
// The usual damaging hit is a level 2 sweep that knocks nothing back and takes the ground values in the air.
// Attack objects find their records through AttackerHits.
#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"

namespace rift {
class FighterAttackerDisplay;
}

namespace rift::roster {

// The hit model of an attack-object script's object; none before it is set up.
HitModel* AttackerHits(const FighterAttackerDisplay& script);

// The usual damaging record, before a move's own values.
HitVODef UsualHit(std::string id, int power, int attackLevel = 2, int beHitEffectID = 1);

// Defines one damaging record on `model`: the usual one, with `tune` changing what the move's table gives.
HitVO* DefineHit(HitModel& model, std::string id, int power, int attackLevel, int beHitEffectID,
                 const std::function<void(HitVODef&)>& tune = nullptr);

// Defines one push record on `model`: the usual push moves a hurting foe along at its pusher's speed, level 1, no
// sweep; `tune` changes what the move's table gives.
RepelVO* DefinePush(HitModel& model, std::string id, const std::function<void(RepelVODef&)>& tune = nullptr);

// Defines one pull record on `model`: the usual pull snaps a hurting foe to the box on every axis, level 2, a sweep
// that breaks armour up to 4; `tune` changes what the move's table gives.
AttractVO* DefinePull(HitModel& model, std::string id, const std::function<void(AttractVODef&)>& tune = nullptr);

// Runs `action` on a fighter's script at every hit of `box` (only the effective ones when asked), while the script
// and its fighter are still there.
template <typename Script>
void OnHit(Script& script, HitVO* box, bool isEffective, std::type_identity_t<std::function<void(Script&)>> action) {
  if (!box) return;
  Ref<Script> self(&script);
  box->AddHitEvent(
      [self, action = std::move(action)] {
        if (self && self->Main_Data && self->Fighter_Ctrler) action(*self);
      },
      isEffective, false);
}

}  // namespace rift::roster
