// The trial tower's blessings: six families in three tiers, each acting once on the blessed fighter at the start
// of every duel. A higher tier only changes the family's numbers, name and quality.
#include <cmath>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/fighter_main.h"
#include "foundation/roles/fighter_package.h"
#include "match/fighter_run_group.h"
#include "progression/abilities/ablity.h"

namespace rift {

namespace {

// `Self` is the family's own class, needed to type the record schema. The template adds no fields,
// so a family may inherit the record of `Ablity` directly and lose nothing.
template <typename Self, typename Base = Ablity>
class TrialFamily : public Base {
 public:
  static void Describe(RecordSchema<Self>& r) { r.template Inherit<Base>(); }

 protected:
  // `this->` is required: the members live in a base that depends on a template parameter, where a
  // bare name would not be looked up.
  void Set(const char* title, int tier) {
    this->name = title;
    this->quality = tier;
  }
};

}  // namespace

// Makes a higher tier out of a family. `UpdateData` first applies the family's tier 0 and then
// `Body`, so the last `Tier` call wins, while the start hook is inherited unchanged. `Body` may
// hold commas only inside parentheses, since a bare one would split the macro's arguments.
#define RIFT_TRIAL_TIER(Name, Family, Body)                                       \
  class Name final : public Family {                                              \
   public:                                                                        \
    void UpdateData() override {                                                  \
      Family::UpdateData();                                                       \
      Body                                                                        \
    }                                                                             \
    static void Describe(RecordSchema<Name>& r) { r.template Inherit<Family>(); } \
  };

// ---- 力量: more damage dealt ----

class Ablity_Power : public TrialFamily<Ablity_Power> {
 public:
  // Zero until `UpdateData` has run; a start hook called before that would add nothing.
  float value = 0;
  void UpdateData() override { Tier("力量I", 0, 0.05f); }
  void OnStartRound(FighterMain* fighter) override {
    // Added, not multiplied: a fighter at 1.0 with tiers 0 and 2 gets 1.0 + 0.05 + 0.15 = 1.2.
    if (fighter) fighter->SetPowerMultiplier(fighter->powerMultiplier() + value);
  }
  static void Describe(RecordSchema<Ablity_Power>& r) { r.Inherit<Ablity>().Field("value", &Ablity_Power::value); }

 protected:
  void Tier(const char* title, int tier, float amount) {
    Set(title, tier);
    value = amount;
    // Built from `value`, so the text follows the number the hook applies.
    description = fmt::format("增加{}%的攻击伤害", WholePercent(value));
  }
};
// Its `UpdateData` sets 0.05 and quality 0 first, then ends on 0.1 and quality 1.
RIFT_TRIAL_TIER(Ablity_Power1, Ablity_Power, Tier("力量II", 1, 0.1f);)
RIFT_TRIAL_TIER(Ablity_Power2, Ablity_Power, Tier("力量III", 2, 0.15f);)

// ---- 坚守: less damage taken ----

class Ablity_Defense : public TrialFamily<Ablity_Defense> {
 public:
  float value = 0;
  void UpdateData() override { Tier("坚守I", 0, 0.05f); }
  void OnStartRound(FighterMain* fighter) override {
    // Subtracted, because a lower multiplier means less damage taken: 1.0 becomes 0.85 at tier 2.
    if (fighter) fighter->SetDefenseMultiplier(fighter->defenseMultiplier() - value);
  }
  static void Describe(RecordSchema<Ablity_Defense>& r) { r.Inherit<Ablity>().Field("value", &Ablity_Defense::value); }

 protected:
  void Tier(const char* title, int tier, float amount) {
    Set(title, tier);
    value = amount;
    description = fmt::format("减少{}%受到的伤害", WholePercent(value));
  }
};
RIFT_TRIAL_TIER(Ablity_Defense1, Ablity_Defense, Tier("坚守II", 1, 0.1f);)
RIFT_TRIAL_TIER(Ablity_Defense2, Ablity_Defense, Tier("坚守III", 2, 0.15f);)

// ---- 生命提升: a larger, fuller hp bar ----

class Ablity_IncreaseHp : public TrialFamily<Ablity_IncreaseHp> {
 public:
  float rate = 0;
  void UpdateData() override { Tier("生命提升I", 0, 0.05f); }
  void OnStartRound(FighterMain* fighter) override {
    if (!fighter) return;
    // Worked out once, from the maximum before the raise, so both setters below use the same
    // amount. The fraction is dropped: 5% of 1010 is 50.5 and adds 50, and a maximum of 19 adds
    // nothing.
    const int added = static_cast<int>(std::trunc(rate * static_cast<float>(fighter->hpMax())));
    // The maximum rises before the hp, so a full bar is not set above its own top: 1000/1000 goes
    // to a maximum of 1050, then to 1050 hp. A hurt fighter keeps the same gap, 800/1000 becoming
    // 850/1050.
    fighter->SetHpMax(fighter->hpMax() + added);
    fighter->SetHp(fighter->hp() + added);
  }
  static void Describe(RecordSchema<Ablity_IncreaseHp>& r) {
    r.Inherit<Ablity>().Field("rate", &Ablity_IncreaseHp::rate);
  }

 protected:
  void Tier(const char* title, int tier, float amount) {
    Set(title, tier);
    rate = amount;
    description = fmt::format("血量提升{}%", WholePercent(rate));
  }
};
RIFT_TRIAL_TIER(Ablity_IncreaseHp1, Ablity_IncreaseHp, Tier("生命提升II", 1, 0.1f);)
RIFT_TRIAL_TIER(Ablity_IncreaseHp2, Ablity_IncreaseHp, Tier("生命提升III", 2, 0.15f);)

// ---- 爆气回复: qi at the start, past the bar's top if need be ----

class Ablity_RecoverQi : public TrialFamily<Ablity_RecoverQi> {
 public:
  int value = 0;
  void UpdateData() override { Tier("爆气回复I", 0, 30); }
  void OnStartRound(FighterMain* fighter) override {
    if (!fighter) return;
    // The sum is passed on without a cap here; the log below reads qi back, so it shows what the
    // fighter really holds.
    fighter->SetQi(fighter->qi() + static_cast<float>(value));
    Log::Info("回气{}", fighter->qi());
  }
  static void Describe(RecordSchema<Ablity_RecoverQi>& r) {
    r.Inherit<Ablity>().Field("value", &Ablity_RecoverQi::value);
  }

 protected:
  void Tier(const char* title, int tier, int amount) {
    Set(title, tier);
    value = amount;
    description = fmt::format("开局获得{}点爆气", value);
  }
};
RIFT_TRIAL_TIER(Ablity_RecoverQi1, Ablity_RecoverQi, Tier("爆气回复II", 1, 50);)
RIFT_TRIAL_TIER(Ablity_RecoverQi2, Ablity_RecoverQi, Tier("爆气回复III", 2, 100);)

// ---- 急行: speed ----

class Ablity_Speed : public TrialFamily<Ablity_Speed> {
 public:
  float value = 0;
  void UpdateData() override { Tier("急行I", 0, 1, "开局获得1速度"); }
  void OnStartRound(FighterMain* fighter) override {
    if (fighter) fighter->SetSpeed(fighter->speed() + value);
  }
  static void Describe(RecordSchema<Ablity_Speed>& r) { r.Inherit<Ablity>().Field("value", &Ablity_Speed::value); }

 protected:
  // Unlike the other families, the text is handed in ready-made, so a changed `amount` needs its
  // text changed as well.
  void Tier(const char* title, int tier, float amount, const char* text) {
    Set(title, tier);
    value = amount;
    description = text;
  }
};
RIFT_TRIAL_TIER(Ablity_Speed1, Ablity_Speed, Tier("急行II", 1, 1.5f, "开局获得1.5速度");)
RIFT_TRIAL_TIER(Ablity_Speed2, Ablity_Speed, Tier("急行III", 2, 2, "开局获得2速度");)

// ---- 支援: extra character assists, any of the list, locked or not ----

class Ablity_Assist : public TrialFamily<Ablity_Assist> {
 public:
  float value = 0;
  void UpdateData() override { Tier("支援I", 0, 1); }
  void OnStartRound(FighterMain* fighter) override {
    FighterPackage* package = FighterPackage::I();
    // Without a package there is nothing to draw from, so the duel starts with no extra assists.
    if (!fighter || !package) return;
    // One separate draw per assist, three at tier 2; nothing here rejects a repeat.
    for (int i = 0; i < static_cast<int>(value); ++i)
      fighter->AddCharAssister(SharedTemplate(package->GetRandomFighterPrefab("AssChar", false, false)));
  }
  static void Describe(RecordSchema<Ablity_Assist>& r) { r.Inherit<Ablity>().Field("value", &Ablity_Assist::value); }

 protected:
  void Tier(const char* title, int tier, float amount) {
    Set(title, tier);
    value = amount;
    // The same cast as the loop's bound, so the promised number equals the number of draws.
    description = fmt::format("获得{}个支援", static_cast<int>(value));
  }
};
RIFT_TRIAL_TIER(Ablity_Assist1, Ablity_Assist, Tier("支援II", 1, 2);)
RIFT_TRIAL_TIER(Ablity_Assist2, Ablity_Assist, Tier("支援III", 2, 3);)

#undef RIFT_TRIAL_TIER

namespace {

// Registers a family's three classes under their own names: `Ablity_Power` gives the keys
// "Ablity_Power", "Ablity_Power1" and "Ablity_Power2". Renaming a class therefore changes its key,
// and a family needs both numbered classes to compile here.
#define RIFT_TRIAL_KINDS(Family)                                                   \
  AblityKinds::Add<Family>(#Family) && AblityKinds::Add<Family##1>(#Family "1") && \
      AblityKinds::Add<Family##2>(#Family "2")

// Nothing reads the value; its initialiser exists to run the registrations during static
// initialisation, without a call from elsewhere. The `&&` chain runs left to right, tier 0 to 2
// within a family, and goes on only while `Add` returns true. A new family has to be joined to
// this chain to be registered.
const bool trialRegistered [[maybe_unused]] =
    RIFT_TRIAL_KINDS(Ablity_Power) && RIFT_TRIAL_KINDS(Ablity_Defense) && RIFT_TRIAL_KINDS(Ablity_IncreaseHp) &&
    RIFT_TRIAL_KINDS(Ablity_RecoverQi) && RIFT_TRIAL_KINDS(Ablity_Speed) && RIFT_TRIAL_KINDS(Ablity_Assist);

#undef RIFT_TRIAL_KINDS

}  // namespace

}  // namespace rift
