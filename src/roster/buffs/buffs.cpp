/*
 * Applies a buff to the fighter who bears it and draws its aura and sign. StartBuff shows a
 * caption and calls Change with +1, and EndBuff calls it with -1, so a subclass writes both
 * directions in one method. LateUpdate keeps the aura in line with the bearer's facing and drawing
 * order, and the signs spaced out. For stats and seals buffPower has to be the same at both calls,
 * or the end takes off something other than what the start put on.
 */
#include "roster/buffs/buffs.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"

namespace rift {

RIFT_REGISTER(BuffAuraDisplay, FighterBuffDisplay);
RIFT_REGISTER(StatBuffDisplay, BuffAuraDisplay);
RIFT_REGISTER(Attacker_Buff_Speed, StatBuffDisplay);
RIFT_REGISTER(Attacker_Buff_Slow, StatBuffDisplay);
RIFT_REGISTER(Attacker_Buff_Power, StatBuffDisplay);
RIFT_REGISTER(Attacker_Buff_Defense, StatBuffDisplay);
RIFT_REGISTER(Attacker_Buff_Weak, StatBuffDisplay);
RIFT_REGISTER(Attacker_Buff_Fragile, StatBuffDisplay);
RIFT_REGISTER(Attacker_Buff_Vertigo, BuffAuraDisplay);
RIFT_REGISTER(Attacker_Buff_DisableSkills, BuffAuraDisplay);

// ---- Shared ----

namespace {
constexpr float kMarkSpacing = 0.95f;  // units between the signs of two buffs
}  // namespace

void BuffAuraDisplay::Register(Type<BuffAuraDisplay>& type) {
  type.Field("back", &BuffAuraDisplay::back)
      .Field("front", &BuffAuraDisplay::front)
      .Field("mark", &BuffAuraDisplay::mark);
}

FighterMain* BuffAuraDisplay::bearer() const {
  FighterAttacker* attacker = Attacker_Data.get();
  return attacker ? attacker->Owner.get() : nullptr;
}

std::string BuffAuraDisplay::Caption(const std::string& text, float power) {
  // Single precision on purpose: 0.9 shows as 90, not as 90.00000238.
  float percent = power * 100.0f;
  std::string out = text;
  // Replaces the first "{0}" alone, so a power of 0.5 reads "50"; a text without it comes back
  // unchanged.
  if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, fmt::format("{}", percent));
  return out;
}

void BuffAuraDisplay::StartBuff(float power, float duration, float p1, float p2, float p3, float p4) {
  // Goes first because Change reads buffPower, which this method does not set itself.
  FighterBuffDisplay::StartBuff(power, duration, p1, p2, p3, p4);
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText(Caption(CaptionText(), power), 1, 0.25f, 0.25f);
  if (FighterMain* f = bearer()) Change(*f, 1);
  LateUpdate();  // the aura shows in place from the first frame
}

void BuffAuraDisplay::EndBuff() {
  // Without this test a second call would take the effect off twice and leave a stat changed for
  // good.
  if (isEnded()) return;
  if (FighterMain* f = bearer()) Change(*f, -1);
  FighterBuffDisplay::EndBuff();
}

void BuffAuraDisplay::LateUpdate() {
  FighterMain* f = bearer();
  FighterAttacker* attacker = Attacker_Data.get();
  if (!f || !attacker || isEnded()) return;
  if (attacker->direct() != f->direct()) attacker->SetDirect(f->direct());
  const SpriteRenderer* drawn = f->spriteRenderer.get();
  // With no picture to follow, the sign is not placed either.
  if (!drawn) return;
  auto follow = [drawn](SortingGroup* group, int offset) {
    if (!group) return;
    group->sortingLayerName = drawn->sortingLayerName;
    // A body drawn at order 10 puts the back part at 9 and the front part at 11.
    group->sortingOrder = drawn->sortingOrder + offset;
  };
  follow(back.get(), -1);
  follow(front.get(), 1);
  if (Object* sign = mark.get()) {
    int place = 0, count = 0;
    for (auto& ref : f->buffs())
      if (auto* other = dynamic_cast<BuffAuraDisplay*>(ref.get()); other && other->mark && !other->isEnded()) {
        if (other == this) place = count;
        ++count;
      }
    // Centres the row of signs on 0: three signs stand at -0.95, 0 and 0.95, two at -0.475 and
    // 0.475. A buff sets just its own place, and the places agree because they come from the same
    // list, so the row closes up when one ends.
    sign->localPosition.x = (static_cast<float>(place) - static_cast<float>(count - 1) / 2) * kMarkSpacing;
  }
}

// ---- Stats ----

void StatBuffDisplay::Change(FighterMain& f, float sign) {
  // Added and not assigned, so several buffs on one stat stack and can end in any order. With
  // direction_ -1 and power 0.3, a multiplier of 1 falls to 0.7, and the end adds the 0.3 back.
  float amount = sign * direction_ * buffPower;
  switch (stat_) {
    case Stat::Speed:
      f.SetSpeed(f.speed() + amount);
      break;
    case Stat::Power:
      f.SetPowerMultiplier(f.powerMultiplier() + amount);
      break;
    case Stat::Defense:
      f.SetDefenseMultiplier(f.defenseMultiplier() + amount);
      break;
  }
}

// ---- Controls ----

void Attacker_Buff_Vertigo::Change(FighterMain& f, float sign) {
  // The sign alone decides here; buffPower plays no part.
  if (FighterMainCtrler* ctrl = f.Main_Ctrler()) ctrl->isReverseControl = sign > 0;
}

// ---- Seal ----

std::vector<std::string> Attacker_Buff_DisableSkills::SealedSlots(int mask) {
  static const char* const kSlots[] = {"skill1",    "skill2",      "skill3",     "skill4",      "subSkill1",
                                       "subSkill2", "assistSkill", "assistChar", "specialSkill"};
  std::vector<std::string> out;
  // The highest of the nine bits is the first slot: 256 stands for skill1 and 1 for specialSkill.
  // A mask of 384 (256 + 128) gives skill1 and skill2, and 0 gives none.
  for (int digit = 0; digit < 9; ++digit)
    if (mask & (1 << (8 - digit))) out.emplace_back(kSlots[digit]);
  return out;
}

void Attacker_Buff_DisableSkills::Change(FighterMain& f, float sign) {
  if (sign < 0) Log::Info("恢复");
  FighterMainCtrler* ctrl = f.Main_Ctrler();
  if (!ctrl) return;
  // buffPower carries the slot mask as a float, which holds nine-bit whole numbers exactly. Slots
  // for which the fighter has no skill are skipped.
  for (const std::string& id : SealedSlots(static_cast<int>(buffPower)))
    if (FighterSkill* skill = ctrl->Action.GetSkillByID(id)) {
      if (sign > 0) {
        skill->AddEnable(false);
      } else {
        // Takes back the same false that the start added, rather than adding a true against it.
        skill->RemoveEnable(false);
      }
    }
}

}  // namespace rift
