/*
 * Runs an attack object's life: set-up, frame ticks, contacts, hits and removal, with the script
 * told of ticks and contacts. Initialize must come first, since the rules object and the qi helper
 * are null until it has made them. The controller is not stored: GetCtrler looks it up on
 * FighterObject at each call, and the assist queries read their data through it. Base-class work
 * precedes the script's part in each callback.
 */
#include "fighter/attacker/fighter_attacker.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_get_qi.h"
#include "fighter/hits/hit_vo.h"
#include "foundation/roles/base_role_data.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"

namespace rift {

RIFT_REGISTER(FighterAttacker, BaseFighter);
RIFT_REGISTER(FighterAssister, FighterAttacker);

void FighterAttacker::Register(Type<FighterAttacker>&) {}
void FighterAssister::Register(Type<FighterAssister>&) {}

FighterAttacker::FighterAttacker() = default;
FighterAttacker::~FighterAttacker() = default;

void FighterAttacker::Initialize(const Object& templ, TeamVO* side) {
  // Kept before any set-up moves the object: InitPos later adds the template's offset to this
  // point.
  spawnPoint_ = GetPos();
  BaseFighter::Initialize(templ, side);
  FighterAttackerCtrler* ctrler = GetCtrler();
  if (ctrler) {
    // Stored before its Initialize runs, because the script linked during that call can already
    // reach it through Main_Ctrler().
    mainCtrler_ = std::make_unique<FighterAttackerMainCtrler>(this, ctrler);
    mainCtrler_->Initialize();
  }
  // Created after the script's OnInitialized: scripts define their records when they first become active.
  hitGetQiCtrler_ = std::make_unique<HitGetQiAttackerCtrler>(this);
  if (ctrler) SetRenderer(ctrler->GetFighterTransform());
}

FighterAttackerMainCtrler* FighterAttacker::Main_Ctrler() const {
  if (!mainCtrler_) Log::Warning("mainCtrler未初始化");
  return mainCtrler_.get();
}

FighterAttackerCtrler* FighterAttacker::GetCtrler() const {
  return FighterObject ? FighterObject->GetComponent<FighterAttackerCtrler>() : nullptr;
}

AssisterData* FighterAttacker::GetAssisterData() const {
  FighterAttackerCtrler* ctrler = GetCtrler();
  return ctrler ? ctrler->GetAssisterData() : nullptr;
}

bool FighterAttacker::IsAssister() const {
  // A projectile spawned by an assist's clone is found on the third pass. The links must not form
  // a loop.
  for (const FighterAttacker* a = this; a; a = a->OwnedAttacker.get())
    if (a->GetAssisterData()) return true;
  return false;
}

bool FighterAttacker::IsSameAsOwnerID() const {
  // Only this object's own data counts here, unlike IsAssister, which climbs the chain.
  AssisterData* data = GetAssisterData();
  if (!data) {
    Log::Warning("该对象不为Assister");
    return false;
  }
  FighterMain* owner = Owner.get();
  if (!owner) {
    Log::Warning("Owner为null");
    return false;
  }
  return data->IsSameAsFighterID(owner->GetFighterData());
}

void FighterAttacker::GameTimeUpdate() {
  BaseFighter::GameTimeUpdate();
  // Reads the member directly, as Main_Ctrler() would log a warning every frame for an object
  // without a controller.
  FighterAttackerMainCtrler* c = mainCtrler_.get();
  FighterAttackerDisplay* script = c ? c->GetFighterAttackerDisplay() : nullptr;
  if (!script) return;
  script->GameTimeUpdate();
  GameCtrl* game = GameCtrl::I();
  if (game && game->runData && game->runData->IsFighting()) script->GameTimeInFightingUpdate();
}

void FighterAttacker::RenderBox(Collider* other) {
  BaseFighter::RenderBox(other);
  if (FighterAttackerDisplay* script = mainCtrler_ ? mainCtrler_->GetFighterAttackerDisplay() : nullptr)
    script->OnCollideRigidbody(other);
}

void FighterAttacker::Hit(HitVO* hitVO) {
  BaseFighter::Hit(hitVO);
  if (hitGetQiCtrler_ && hitVO) hitGetQiCtrler_->Hit(*hitVO);
}

FighterAIRect* FighterAssister::GetAIRect() const {
  FighterAttackerCtrler* ctrler = GetCtrler();
  return ctrler ? ctrler->GetAIRect() : nullptr;
}

void FighterAttacker::ControlingMove(float speedX, float speedZ, float time) {
  // Stops the earlier steering even when no owner is left to start another.
  StopControlingMove();
  if (FighterMain* owner = Owner.get())
    controlingMoveCoroutine = StartSequence(owner->RenderControlTargetToMove(this, speedX, speedZ, time));
}

void FighterAttacker::RemoveSelf() {
  if (GameCtrl* game = GameCtrl::I()) game->RemoveFromFighterList(this);
  BaseGameSprite::Destroy();
}

}  // namespace rift
