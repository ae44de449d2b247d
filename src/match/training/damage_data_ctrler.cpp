/*
 * Adds up the damage and hits reported through RenderDamage and writes them to the texts, while
 * each fixed step clears them once the owner's side has been quiet for too long. RenderDamage does
 * not ask IsCounted itself, so filtering is left to the caller.
 */
#include "match/training/damage_data_ctrler.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/ui/graphics/text.h"
#include "fighter/fighter_main.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/team_vo.h"

namespace rift {

RIFT_REGISTER(DamageDataCtrler, Component);

void DamageDataCtrler::Register(Type<DamageDataCtrler>& type) {
  type.Field("DamText", &DamageDataCtrler::DamText)
      .Field("DamNumber", &DamageDataCtrler::DamNumber)
      .Field("HitNumber", &DamageDataCtrler::HitNumber)
      .Event("ClearData", &DamageDataCtrler::ClearData);
}

FighterMain* DamageDataCtrler::GetOwner() {
  if (!Owner)
    if (FighterUICtrler* hud = FighterUICtrler::I()) Owner = hud->fighters[0].get();
  return Owner.get();
}

bool DamageDataCtrler::IsCounted(const BaseFighter* attacker) {
  FighterMain* owner = GetOwner();
  return owner && attacker && owner->team && attacker->team.get() == owner->team.get();
}

void DamageDataCtrler::Start() {
  GetOwner();
  if (Text* label = DamText.get()) label->text = "总伤害:";
}

void DamageDataCtrler::RenderDamage(int Damage) {
  TotalDamage += Damage;
  TotalHitNumber += 1;
  // A hit of 20 on a total of 100 shows "120 (+20)".
  if (Text* number = DamNumber.get()) number->text = fmt::format("{} (+{})", TotalDamage, Damage);
  if (Text* hits = HitNumber.get()) hits->text = fmt::format("{} ", TotalHitNumber);
}

void DamageDataCtrler::ClearData() {
  TotalDamage = 0;
  // RenderDamage(0) adds one hit, so starting from -1 leaves the count at 0.
  TotalHitNumber = -1;
  RenderDamage(0);
}

void DamageDataCtrler::FixedUpdate() {
  FighterMain* owner = GetOwner();
  TeamVO* side = owner ? owner->team.get() : nullptr;
  // The total is tested first so that an idle counter does not rewrite its texts on every step.
  if (TotalDamage != 0 && side && side->lastHitTime > kResetTime) ClearData();
}

}  // namespace rift
