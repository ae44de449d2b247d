#include "fighter/attacker/fighter_attacker.h"

#include "fighter/fighter_main.h"
#include "foundation/roles/base_role_data.h"
#include "fighter/hits/hit_get_qi.h"
#include "fighter/hits/hit_vo.h"
#include "match/game_ctrl.h"

namespace rift {

RIFT_REGISTER(FighterAttacker, BaseFighter);

void FighterAttacker::Register(Type<FighterAttacker>&) {}

FighterAttacker::FighterAttacker() = default;
FighterAttacker::~FighterAttacker() = default;

bool FighterAttacker::IsAssister() const {
  for (const FighterAttacker* a = this; a; a = a->OwnedAttacker.get())
    if (a->assisterData) return true;
  return false;
}

void FighterAttacker::Awake() { hitGetQiCtrler_ = std::make_unique<HitGetQiAttackerCtrler>(this); }

void FighterAttacker::Hit(HitVO* hitVO) {
  BaseFighter::Hit(hitVO);
  if (hitGetQiCtrler_ && hitVO) hitGetQiCtrler_->Hit(*hitVO);
}

void FighterAttacker::RemoveSelf() {
  if (GameCtrl* game = GameCtrl::I()) game->RemoveFromFighterList(this);
  BaseGameSprite::Destroy();
}

}  // namespace rift
