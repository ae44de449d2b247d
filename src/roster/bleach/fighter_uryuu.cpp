#include "roster/bleach/fighter_uryuu.h"

#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "roster/common/hit_records.h"

namespace rift {

RIFT_REGISTER(Fighter_Uryuu, FighterDisplay);

void Fighter_Uryuu::Register(Type<Fighter_Uryuu>& type) { type.Event("SmallMove", &Fighter_Uryuu::SmallMove); }

void Fighter_Uryuu::Start() {
  if (!Main_Data) return;
  HitModel& m = hits();
  // The flash step's probe: no blow, only where it puts him.
  HitVODef probe = records::Zoomed(records::Hit("zh2pd", 0, 1, 0, 0.3f, 0, 0, true), 0, 0);
  probe.hitAirY = 0;
  probe.hurtTime = 0;
  if (HitVO* box = m.DefineHitVO(probe)) {
    Ref<Fighter_Uryuu> self(this);
    box->AddHitEvent(
        [self] {
          if (self) self->LandOnFoe();
        },
        false, false);
  }
  m.EnableAllBoxCollider(false);
}

void Fighter_Uryuu::LandOnFoe() {
  FighterMain* foe = GetTargetMain();
  if (!Main_Data || !foe) return;
  Main_Data->MoveToTarget(foe, 0.0f, -4.0f, 0.0f, false, 0);
  // He stops where he lands, so that what follows the step starts from the foe.
  Main_Data->StopMove();
}

void Fighter_Uryuu::SmallMove() {
  if (Main_Data) Main_Data->ControlingMove(1, 0.9f * Main_Data->speed(), 0.1f);
}

}  // namespace rift
