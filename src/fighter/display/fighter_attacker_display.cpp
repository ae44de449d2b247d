/*
 * Links the script of an attack object to that object and, through it, to the owning fighter.
 * Initialize stores the links and then calls OnInitialized, where a buff enters itself in its
 * owner's list. From then on the buff counts down on physics steps until EndBuff takes it off the
 * owner and removes the attack object carrying it.
 */
#include "fighter/display/fighter_attacker_display.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_main.h"

namespace rift {

RIFT_REGISTER(FighterAttackerDisplay, Component);
RIFT_REGISTER(FighterAssisterDisplay, FighterAttackerDisplay);
RIFT_REGISTER(FighterBuffDisplay, FighterAttackerDisplay);

void FighterAttackerDisplay::Register(Type<FighterAttackerDisplay>&) {}

FighterAttackerMainCtrler* FighterAttackerDisplay::Main_Ctrler() const {
  return Attacker_Data ? Attacker_Data->Main_Ctrler() : nullptr;
}

FighterDisplay* FighterAttackerDisplay::Owner_Display() const {
  FighterAttacker* attacker = Attacker_Data.get();
  FighterMain* owner = attacker ? attacker->Owner.get() : nullptr;
  return owner ? owner->GetFighterDisplay() : nullptr;
}

void FighterAttackerDisplay::Initialize(FighterAttackerCtrler* attackerCtrler) {
  Attacker_Ctrler = attackerCtrler;
  Attacker_Data = attackerCtrler ? attackerCtrler->Attacker_Data.get() : nullptr;
  OnInitialized();
}

Sequence FighterAttackerDisplay::WaitFighterForSecond(float time) const {
  // The local Ref lives in the coroutine's frame, so the wait does not read this script's member
  // again after it starts.
  Ref<FighterAttacker> attacker = Attacker_Data;
  if (!attacker) co_return;
  co_await attacker->WaitFighterForSecond(time);
}

void FighterAssisterDisplay::Register(Type<FighterAssisterDisplay>&) {}

AssisterData* FighterAssisterDisplay::GetAssisterData() const {
  // Searches from the parent object because Attacker_Ctrler stays empty on a template's script, on
  // which Initialize never runs.
  Object* parent = object().parent();
  auto* ctrler = parent ? parent->GetComponent<FighterAttackerCtrler>() : nullptr;
  AssisterData* data = ctrler ? ctrler->GetAssisterData() : nullptr;
  if (!data) Log::Warning("未获取到AssisterData");
  return data;
}

void FighterBuffDisplay::Register(Type<FighterBuffDisplay>& type) {
  type.Field("isNegative", &FighterBuffDisplay::isNegative).Field("isFollow", &FighterBuffDisplay::isFollow);
}

void FighterBuffDisplay::OnInitialized() {
  FighterAttacker* attacker = Attacker_Data.get();
  if (FighterMain* owner = attacker ? attacker->Owner.get() : nullptr) owner->AddBuff(this);
}

void FighterBuffDisplay::StartBuff(float power, float duration, float p1, float p2, float p3, float p4) {
  buffPower = power;
  buffDuration = duration;
  buffPrame1 = p1;
  buffPrame2 = p2;
  buffPrame3 = p3;
  buffPrame4 = p4;
}

void FighterBuffDisplay::EndBuff() {
  if (ended_) return;
  // Set before the calls below, so a nested EndBuff returns at once. An override has to call this
  // base method: otherwise the flag stays false and FixedUpdate calls EndBuff again on every later
  // step.
  ended_ = true;
  FighterAttacker* attacker = Attacker_Data.get();
  if (FighterMain* owner = attacker ? attacker->Owner.get() : nullptr) owner->RemoveBuff(this);
  if (attacker) attacker->RemoveSelf();
}

void FighterBuffDisplay::FixedUpdate() {
  if (ended_) return;
  // buffDuration starts at 0, so a buff that has not had StartBuff by its first step ends in that
  // step.
  buffDuration -= TimeState::kStep;
  if (buffDuration <= 0) {
    Log::Info("buff时间结束");
    EndBuff();
    return;
  }
  FighterAttacker* attacker = Attacker_Data.get();
  FighterMain* owner = attacker ? attacker->Owner.get() : nullptr;
  // A non-null owner implies a non-null attacker, since owner was read through it.
  if (isFollow && owner) attacker->MoveToTarget(owner, 0.0f, 0.0f, 0.0f, false, 0);
}

}  // namespace rift
