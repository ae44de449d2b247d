#include "roster/assists/melee_assists.h"

#include "fighter/body/base_fighter.h"
#include "roster/assists/assist_common.h"

namespace rift {

using assists::kLevel;
using assists::Row;

RIFT_REGISTER(Assister_Maodie, FighterAssisterDisplay);

// ---- 耄耋 ----

void Assister_Maodie::Register(Type<Assister_Maodie>&) {}

void Assister_Maodie::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  //                    id    power lv fx  break  sweep  ignore x  y  dampY airY reach hurt
  model->DefineHitVO(Row("k1", 150, 1, 1, kLevel, false, 0.3f, 6, 0, 1, 8, 1.6f, 0.55f));
  model->DefineHitVO(Row("k2", 200, 1, 1, kLevel, false, 0.3f, 6, 0, 1, 12, 1.6f, 0.55f));
  model->EnableAllBoxCollider(false);
}

}  // namespace rift
