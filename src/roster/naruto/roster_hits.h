// The hit records of our ninja roster start from one usual record; a move's table only says where it differs.
// The usual damaging hit is a level 2 sweep that knocks nothing back and takes the ground values in the air.
#pragma once
#include <functional>
#include <string>

#include "fighter/hits/hit_model.h"

namespace rift::roster {

// The usual damaging record, before a move's own values.
HitVODef UsualHit(std::string id, int power, int attackLevel = 2, int beHitEffectID = 1);

// Defines one damaging record on `model`: the usual one, with `tune` changing what the move's table gives.
HitVO* DefineHit(HitModel& model, std::string id, int power, int attackLevel, int beHitEffectID,
                 const std::function<void(HitVODef&)>& tune = nullptr);

}  // namespace rift::roster
