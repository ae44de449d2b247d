/*
 * Decides whether the caller plays kSelfMove himself, returning false, or the assist's body comes
 * on, returning true.
 */
#include "roster/bleach/assister_byakuya.h"

#include "fighter/fighter_main.h"
#include "foundation/roles/base_role_data.h"
#include "roster/assists/assist_common.h"

namespace rift {

RIFT_REGISTER(Assister_Byakuya, FighterAssisterDisplay);

void Assister_Byakuya::Register(Type<Assister_Byakuya>&) {}

bool Assister_Byakuya::OnUseAssister(FighterMain* fighter) {
  if (assists::PlaySelfPair(*this, fighter, kSelfMove)) return false;
  const FighterData* data = fighter ? fighter->GetFighterData() : nullptr;
  // Reached when PlaySelfPair has not taken the call; a caller without data gets the ordinary
  // assist.
  if (!data || data->id != kSuperId) return true;
  fighter->GoToAndPlay(kSelfMove, 0, true);
  return false;
}

}  // namespace rift
