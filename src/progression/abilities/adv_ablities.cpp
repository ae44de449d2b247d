// The abilities the player picks in the adventure run. Most come in tiers of one family, where a higher tier only
// changes the numbers, name and quality. Changes to the run's carried attributes last for the rest of the run;
// changes to the fighter passed to a hook last for the current fight, since every fight makes its fighter anew.
#include <cmath>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/sequence.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "progression/abilities/ablity.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/item_database.h"
#include "progression/shop/adv_store.h"

namespace rift {

namespace {

// Item ids in the run's bag. Money and experience are granted as items too, through the same
// `Grant` as any other item.
constexpr int kSilver = 3;
constexpr int kArtifactFragment = 4;
constexpr int kExperience = 5;

float Chance() { return Runtime::Get().random.Value(); }
// Both ends are included; the 1 is added because `Range` leaves its upper bound out. `Draw(0, 2)`
// gives 0, 1 or 2.
int Draw(int minInclusive, int maxInclusive) { return Runtime::Get().random.Range(minInclusive, maxInclusive + 1); }

}  // namespace

// The shared helpers of the adventure abilities.
template <typename Self, typename Base = Ablity>
class AdvAblity : public Base {
 public:
  // Serves a class that derives directly from this template and adds no saved field. A class with
  // fields of its own, or one derived from another kind, must declare its own `Describe`, because
  // the inherited one takes the schema of the parent class.
  static void Describe(RecordSchema<Self>& r) { r.template Inherit<Base>(); }

 protected:
  // Called from `UpdateData`, which overwrites texts and numbers and may run again on a live
  // ability. Counters that must survive, such as `currentTime` or `gettedRound`, are therefore
  // never reset there. The tier becomes the quality by which `AblityDatabase` sorts the ability.
  void Set(const char* title, int tier, std::string text) {
    this->name = title;
    this->quality = tier;
    this->description = std::move(text);
  }
  static AdventureData* Run() { return Ablity::Data(); }
  // Without a run, stage and level read as 0. Conditions such as `Stage() < 3` then hold, while
  // `Stage() > 2` fails.
  static int Stage() { return Run() ? Run()->stage : 0; }
  static int Level() { return Run() ? Run()->level : 0; }
  // Through the run's bag, so that during a fight it joins the round's rewards.
  static void Grant(int id, int num) {
    if (AdventureData* run = Run()) run->inventory.AddItem(id, num);
  }
  // A null item, for example from a failed catalogue draw, is dropped without a message, as is any
  // grant made while no run exists.
  static void GrantItem(const std::shared_ptr<Item>& item) {
    if (AdventureData* run = Run(); run && item) run->inventory.AddItem(*item);
  }
  static ItemDatabase* Items() { return Ablity::Database(); }
  // Qualities 0, 1 and 2 draw from the low, medium and high equipment; every other value, in
  // practice 3, draws a perfect piece.
  static void GrantEquipment(int quality) {
    ItemDatabase* items = Items();
    if (!items) return;
    switch (quality) {
      case 0:
        GrantItem(items->GetRandomLowEquipent());
        break;
      case 1:
        GrantItem(items->GetRandomMediumEquipent());
        break;
      case 2:
        GrantItem(items->GetRandomHighEquipent());
        break;
      default:
        GrantItem(items->GetRandomPrefectEquipent());
        break;
    }
  }
  // Points into the current run, so callers fetch it anew for each use and test it for null
  // instead of keeping it.
  static FighterAttribute* Carried() { return Run() ? &Run()->fighterAttribute : nullptr; }
  static AdvStore* Store() { return Run() ? &Run()->store : nullptr; }
};

// ---- The shop ----

// A chance of a free refresh at every refresh.
class Ablity_白银门票 : public AdvAblity<Ablity_白银门票> {
 public:
  float value = 0;
  void UpdateData() override { Tier("白银门票", 0, 0.2f); }
  void OnUpdateGoods() override {
    Log::Info("运行");
    // A chance of 0.2 adds one free refresh in about one refresh out of five. The roll happens
    // before the store is looked up.
    if (Chance() < value) {
      Log::Info("获得刷新");
      if (AdvStore* store = Store()) ++store->freeTime;
    }
  }
  static void Describe(RecordSchema<Ablity_白银门票>& r) {
    r.Inherit<Ablity>().Field("value", &Ablity_白银门票::value);
  }

 protected:
  // A higher tier calls this with other numbers from its own `UpdateData`, and the hook above
  // works unchanged on `value`. The card text is built from the same number, so the two cannot
  // drift apart.
  void Tier(const char* title, int tier, float chance) {
    value = chance;
    Set(title, tier, fmt::format("在刷新时有{}%概率获得一次免费刷新", WholePercent(value)));
  }
};

class Ablity_黄金门票 final : public Ablity_白银门票 {
 public:
  void UpdateData() override { Tier("白银门票", 1, 0.3f); }
  // Inheriting the parent's schema keeps `value` in the saved record of the higher tier.
  static void Describe(RecordSchema<Ablity_黄金门票>& r) { r.Inherit<Ablity_白银门票>(); }
};

class Ablity_棱彩门票 final : public AdvAblity<Ablity_棱彩门票> {
 public:
  void UpdateData() override { Set("棱彩门票", 2, "在刷新商店时，50%概率获得一次免费刷新"); }
  void OnUpdateGoods() override {
    // The store is tested first, so no random number is used up when there is no run.
    if (AdvStore* store = Store(); store && Chance() < 0.5f) ++store->freeTime;
  }
};

class Ablity_D个痛快 final : public AdvAblity<Ablity_D个痛快> {
 public:
  void UpdateData() override { Set("D个痛快！！！", 0, "获得12次免费商店刷新"); }
  void OnGetAblity() override {
    if (AdvStore* store = Store()) store->freeTime += 12;
  }
};

class Ablity_购物卡 : public AdvAblity<Ablity_购物卡> {
 public:
  void UpdateData() override {
    // The price factor sits in a field the base record already saves, so this class needs no
    // schema of its own. It is a factor, not a reduction: 0.9 means a tenth off.
    customFloatValue = 0.9f;
    Set("购物卡", 1, "每次刷新商店时，商品会打九折");
  }
  // Never raises a discount that is already lower.
  void OnUpdateGoods() override {
    if (AdvStore* store = Store(); store && store->discount > customFloatValue) store->discount = customFloatValue;
  }
};

class Ablity_购物卡1 final : public Ablity_购物卡 {
 public:
  void UpdateData() override {
    // An owner of both cards ends up at 0.7 in whichever order their hooks run, since each only
    // ever lowers the discount.
    customFloatValue = 0.7f;
    Set("高级购物卡", 2, "每次刷新商店时，商品会打七折");
  }
  static void Describe(RecordSchema<Ablity_购物卡1>& r) { r.Inherit<Ablity_购物卡>(); }
};

class Ablity_明智消费 final : public AdvAblity<Ablity_明智消费> {
 public:
  void UpdateData() override { Set("明智消费", 2, "在你刷新商店时，获得2个碎银，2经验值"); }
  void OnUpdateGoods() override {
    Grant(kSilver, 2);
    Grant(kExperience, 2);
  }
};

class Ablity_逐阶焕新 final : public AdvAblity<Ablity_逐阶焕新> {
 public:
  void UpdateData() override { Set("逐阶焕新", 2, "获得15碎银\n在每阶段开始时，获得等同于阶段数*4的商店刷新次数"); }
  // The card promises the 15 fragments, so the pick gives them.
  void OnGetAblity() override { Grant(kSilver, 15); }
  void OnEnterNextStage() override {
    // The refreshes are added to those still unused. With the stage at 3 this gives 12.
    if (AdvStore* store = Store()) store->freeTime += Stage() * 4;
  }
};

// Every so many refreshes a reward that grows with the stage.
class Ablity_幸运顾客 : public AdvAblity<Ablity_幸运顾客> {
 public:
  int updateTime = 0;
  // Refreshes since the last reward. It is saved, so progress towards the next reward survives a
  // reload.
  int currentTime = 0;
  void UpdateData() override {
    updateTime = 20;
    Set("幸运顾客", 1, fmt::format("每刷新{}次商店，会获得一份奖励，奖励会随阶段而提升", updateTime));
  }
  void OnUpdateGoods() override {
    // Counts before comparing, so the reward comes on the 20th refresh and the count then starts
    // again from 0; at the higher tier it is the 10th.
    if (++currentTime < updateTime) return;
    currentTime = 0;
    const int stage = Stage();
    switch (Draw(0, 2)) {
      case 0:
        // The amount scales with the stage: 10 to 19 at stage 1, 30 to 59 at stage 3.
        Grant(kSilver, Draw(stage * 10, stage * 20 - 1));
        break;
      case 1:
        // One low piece per stage, each drawn separately, so repeats are possible. The default
        // case below gives a single piece whatever the stage.
        for (int i = 0; i < stage; ++i) GrantEquipment(0);
        break;
      default:
        GrantEquipment(0);
        break;
    }
  }
  static void Describe(RecordSchema<Ablity_幸运顾客>& r) {
    r.Inherit<Ablity>()
        .Field("updateTime", &Ablity_幸运顾客::updateTime)
        .Field("currentTime", &Ablity_幸运顾客::currentTime);
  }
};

class Ablity_幸运顾客1 final : public Ablity_幸运顾客 {
 public:
  void UpdateData() override {
    updateTime = 10;
    Set("幸运顾客I", 2, fmt::format("每刷新{}次商店，会获得一份奖励，奖励会随阶段而提升，获得10个碎银", updateTime));
  }
  // Comes on top of the inherited refresh counter, which this tier only shortens.
  void OnStartRound(FighterMain*) override { Grant(kSilver, 10); }
  static void Describe(RecordSchema<Ablity_幸运顾客1>& r) { r.Inherit<Ablity_幸运顾客>(); }
};

// ---- Cooldowns ----

template <typename Self>
class CalmFamily : public AdvAblity<Self> {
 public:
  void OnGetAblity() override {
    if (FighterAttribute* carried = this->Carried()) carried->CDRate -= first_;
  }
  void OnEndRound(FighterMain* fighter) override {
    // The override replaces the base hook, so the base must be called by hand or `gettedRound`
    // stops counting. The other overrides of `OnEndRound` do the same for the same reason.
    Ablity::OnEndRound(fighter);
    if (FighterAttribute* carried = this->Carried()) carried->CDRate -= perRound_;
  }

 protected:
  // The two rates are not part of the saved record, so `UpdateData` has to run on a loaded ability
  // before its next round ends; otherwise it would subtract 0.
  void Tier(const char* title, int tier, const char* text, float first, float perRound) {
    first_ = first;
    perRound_ = perRound;
    this->Set(title, tier, text);
    // Shows only the growth, without the first lump: four rounds at 0.005 read as 2. The text is
    // as old as the last `UpdateData` call.
    this->progress = fmt::format("已经获得{}%冷却缩减", static_cast<float>(this->gettedRound) * perRound * 100);
  }

 private:
  float first_ = 0, perRound_ = 0;
};

class Ablity_冷静是我的墓志铭 final : public CalmFamily<Ablity_冷静是我的墓志铭> {
 public:
  void UpdateData() override {
    Tier("冷静是我的墓志铭I", 0, "获得6%冷却缩减，每个回合后获得0.25%冷却缩减", 0.06f, 0.0025f);
  }
};
class Ablity_冷静是我的墓志铭1 final : public CalmFamily<Ablity_冷静是我的墓志铭1> {
 public:
  void UpdateData() override {
    Tier("冷静是我的墓志铭II", 1, "获得10%冷却缩减，每个回合后获得0.5%冷却缩减", 0.1f, 0.005f);
  }
};
class Ablity_冷静是我的墓志铭2 final : public CalmFamily<Ablity_冷静是我的墓志铭2> {
 public:
  void UpdateData() override {
    Tier("冷静是我的墓志铭III", 2, "获得15%冷却缩减，每个回合后获得1%冷却缩减", 0.15f, 0.01f);
  }
};

class Ablity_急转直下 : public AdvAblity<Ablity_急转直下> {
 public:
  void UpdateData() override { Tier("急转直下I", 0, 3); }
  void OnUsedSkill(FighterMain*, FighterSkill* skill) override {
    // `customIntValue` is a float in spite of its name, so it can be negated and passed on as
    // seconds.
    if (skill && skill->id == "specialSkill") skill->AddCD(-customIntValue);  // never below 0
  }

 protected:
  void Tier(const char* title, int tier, int seconds) {
    // Stored in a field the base record saves, which is why the tiers below add nothing to the
    // schema.
    customIntValue = static_cast<float>(seconds);
    Set(title, tier, fmt::format("使用反制技时，反制技冷却减少{}s", seconds));
  }
};
class Ablity_急转直下1 : public Ablity_急转直下 {
 public:
  void UpdateData() override { Tier("急转直下II", 1, 5); }
  static void Describe(RecordSchema<Ablity_急转直下1>& r) { r.Inherit<Ablity_急转直下>(); }
};
class Ablity_急转直下2 final : public Ablity_急转直下1 {
 public:
  void UpdateData() override { Tier("急转直下III", 2, 7); }
  static void Describe(RecordSchema<Ablity_急转直下2>& r) { r.Inherit<Ablity_急转直下1>(); }
};

class Ablity_顿悟 final : public AdvAblity<Ablity_顿悟> {
 public:
  void UpdateData() override { Set("顿悟", 3, "在使用反制技后，刷新所有技能CD"); }
  bool IsAllowSelect() override { return !IsHasSameAblity() && Level() > 6; }
  void OnUseSkill(FighterMain* fighter, FighterSkill* skill) override {
    // Reacts to the "specialSkill" only. The controller is tested as well because the next line
    // reaches all cooldowns through it.
    if (!fighter || !skill || skill->id != "specialSkill" || !fighter->Main_Ctrler()) return;
    fighter->Main_Ctrler()->Action.ClearCD();
    // Comes after the general clearing and sets the cooldown of the skill being used separately.
    skill->SetCD(-1);
  }
};

// ---- Qi ----

class Ablity_好战 final : public AdvAblity<Ablity_好战> {
 public:
  void UpdateData() override { Set("好战", 0, "战斗时，在攻击时每秒恢复5点爆气"); }
  void OnEverySecond(FighterMain* fighter) override {
    // Looks at the fighter at the moment of the tick: a second that ends outside an attack brings
    // nothing, however much of it was spent attacking.
    if (fighter && fighter->IsAttacking()) fighter->AddQi(5);
  }
};

class Ablity_爆气续杯 final : public AdvAblity<Ablity_爆气续杯> {
 public:
  void UpdateData() override { Set("爆气续杯", 0, "释放必杀技时，回复100点爆气"); }
  void OnUsedSkill(FighterMain* fighter, FighterSkill* skill) override {
    if (!fighter || !skill) return;
    Log::Info("{}", skill->id);
    if (skill->id == "skill3") fighter->AddQi(100);
  }
};

class Ablity_爆气永续 final : public AdvAblity<Ablity_爆气永续> {
 public:
  void UpdateData() override { Set("爆气永续", 1, "释放必杀、奥义和反制技时，回复100点爆气"); }
  bool IsAllowSelect() override { return !IsHasSameAblity() && Level() > 6; }
  void OnUsedSkill(FighterMain* fighter, FighterSkill* skill) override {
    if (!fighter || !skill) return;
    // Covers "skill3" as 爆气续杯 does. The two are separate classes, so a run may own both, and each
    // then adds its own 100 for that skill.
    if (skill->id == "skill3" || skill->id == "skill4" || skill->id == "specialSkill") fighter->AddQi(100);
  }
};

// ---- Power and defence in the fight ----

template <typename Self>
class StrikeFamily : public AdvAblity<Self> {
 public:
  int stack = 0;
  // The fighter of a new fight starts without the earlier bonus, so the count has to start from 0
  // with it.
  void OnStartRound(FighterMain*) override { stack = 0; }
  void OnUseSkill(FighterMain* fighter, FighterSkill*) override {
    // The count rises on every use but pays only up to 10, so the eleventh skill adds nothing. At
    // 3 per stack the bonus ends at 30, at 10 per stack at 100.
    if (++stack <= 10 && fighter) fighter->power += per_;
  }
  static void Describe(RecordSchema<Self>& r) { r.template Inherit<Ablity>().Field("stack", &StrikeFamily::stack); }

 protected:
  void Tier(const char* title, int tier, int per) {
    per_ = static_cast<float>(per);
    this->Set(title, tier, fmt::format("在释放技能后，本回合内增加{}点攻击，该效果可叠加，最多10层", per));
  }

 private:
  float per_ = 0;
};

class Ablity_强攻 final : public StrikeFamily<Ablity_强攻> {
 public:
  void UpdateData() override { Tier("强攻I", 0, 3); }
};
class Ablity_强攻1 final : public StrikeFamily<Ablity_强攻1> {
 public:
  void UpdateData() override { Tier("强攻II", 1, 6); }
};
class Ablity_强攻2 final : public StrikeFamily<Ablity_强攻2> {
 public:
  void UpdateData() override { Tier("强攻III", 2, 10); }
};

// Power and hp for every piece of equipment in the bag.
class Ablity_武器大师 : public AdvAblity<Ablity_武器大师> {
 public:
  int value = 0;
  void UpdateData() override { Tier("武器大师I", 0, 1); }
  void OnStartRound(FighterMain* fighter) override {
    AdventureData* run = Run();
    if (!fighter || !run) return;
    // Pieces in the bag are counted at the start of the round; equipment gained during the fight
    // has no effect until the next one.
    const int pieces = run->inventory.GetEquipentNum();
    fighter->power += static_cast<float>(pieces * value);
    // Maximum and current hp rise by the same amount, so the bonus arrives filled and a hurt
    // fighter is missing as much as before. Four pieces at `value` 2 give 8 power and 2000 hp.
    fighter->SetHpMax(fighter->hpMax() + pieces * value * 250);
    fighter->SetHp(fighter->hp() + pieces * value * 250);
  }
  static void Describe(RecordSchema<Ablity_武器大师>& r) {
    r.Inherit<Ablity>().Field("value", &Ablity_武器大师::value);
  }

 protected:
  void Tier(const char* title, int tier, int points) {
    value = points;
    Set(title, tier, fmt::format("背包中每拥有一件装备，在战斗开始时攻击增加{}点，生命增加{}点", value, value * 250));
  }
};
class Ablity_武器大师1 final : public Ablity_武器大师 {
 public:
  void UpdateData() override { Tier("武器大师II", 1, 2); }
  static void Describe(RecordSchema<Ablity_武器大师1>& r) { r.Inherit<Ablity_武器大师>(); }
};
class Ablity_武器大师2 final : public Ablity_武器大师 {
 public:
  void UpdateData() override { Tier("武器大师III", 2, 4); }
  static void Describe(RecordSchema<Ablity_武器大师2>& r) { r.Inherit<Ablity_武器大师>(); }
};

class Ablity_玻璃大炮 : public AdvAblity<Ablity_玻璃大炮> {
 public:
  float value = 0;
  void UpdateData() override { Tier("玻璃大炮I", 0, 0.1f); }
  void OnStartRound(FighterMain* fighter) override {
    if (!fighter) return;
    // Cuts the maximum as it stands at this moment, so the order of the hooks matters beside 武器大师.
    // From 1000 hp with one piece at `value` 1, adding first gives 1250 and then 1000; cutting
    // first gives 800 and then 1050. Fractions are dropped: 1001 becomes 800.
    fighter->SetHpMax(static_cast<int>(std::trunc(static_cast<float>(fighter->hpMax()) * 0.8f)));
    // Added to the multiplier, not multiplied into it, so several such bonuses sum up: 0.1 and 0.2
    // together make 0.3.
    fighter->SetPowerMultiplier(fighter->powerMultiplier() + value);
  }
  static void Describe(RecordSchema<Ablity_玻璃大炮>& r) {
    r.Inherit<Ablity>().Field("value", &Ablity_玻璃大炮::value);
  }

 protected:
  void Tier(const char* title, int tier, float bonus) {
    value = bonus;
    Set(title, tier, fmt::format("在战斗开始时的最大生命为原来的80%，获得{}%的伤害增幅", WholePercent(value)));
  }
};
class Ablity_玻璃大炮1 final : public Ablity_玻璃大炮 {
 public:
  void UpdateData() override { Tier("玻璃大炮II", 1, 0.2f); }
  static void Describe(RecordSchema<Ablity_玻璃大炮1>& r) { r.Inherit<Ablity_玻璃大炮>(); }
};

// Defence (保护) or power (锋利) in the fight for every piece worn.
template <typename Self, float BaseFighter::*Stat>
class EnchantFamily : public AdvAblity<Self> {
 public:
  int value = 0;
  void OnStartRound(FighterMain* fighter) override {
    AdventureData* run = this->Run();
    // Counts worn pieces, unlike 武器大师, which counts those in the bag. Three worn pieces at `value`
    // 20 add 60 to the chosen stat.
    if (fighter && run) fighter->*Stat += static_cast<float>(run->equipmentCtrler.GetEquipedNum() * value);
  }
  static void Describe(RecordSchema<Self>& r) { r.template Inherit<Ablity>().Field("value", &EnchantFamily::value); }

 protected:
  // The stat's display name is passed apart from the member pointer, so the caller has to keep the
  // two in agreement.
  void Tier(const char* title, int tier, int points, const char* stat) {
    value = points;
    this->Set(title, tier, fmt::format("角色每携带一件装备，将会增加{}点{}", value, stat));
  }
};

class Ablity_附魔保护1 : public EnchantFamily<Ablity_附魔保护1, &BaseFighter::defense> {
 public:
  void UpdateData() override { Tier("附魔：保护I", 0, 10, "防御"); }
};
class Ablity_附魔保护2 final : public Ablity_附魔保护1 {
 public:
  void UpdateData() override { Tier("附魔：保护II", 1, 20, "防御"); }
  static void Describe(RecordSchema<Ablity_附魔保护2>& r) { r.Inherit<Ablity_附魔保护1>(); }
};
class Ablity_附魔保护3 final : public Ablity_附魔保护1 {
 public:
  void UpdateData() override { Tier("附魔：保护III", 2, 40, "防御"); }
  static void Describe(RecordSchema<Ablity_附魔保护3>& r) { r.Inherit<Ablity_附魔保护1>(); }
};

class Ablity_附魔锋利1 : public EnchantFamily<Ablity_附魔锋利1, &BaseFighter::power> {
 public:
  void UpdateData() override { Tier("附魔：锋利I", 0, 10, "攻击"); }
};
class Ablity_附魔锋利2 final : public Ablity_附魔锋利1 {
 public:
  void UpdateData() override { Tier("附魔：锋利II", 1, 20, "攻击"); }
  static void Describe(RecordSchema<Ablity_附魔锋利2>& r) { r.Inherit<Ablity_附魔锋利1>(); }
};
class Ablity_附魔锋利3 final : public Ablity_附魔锋利1 {
 public:
  void UpdateData() override { Tier("附魔：锋利III", 2, 40, "攻击"); }
  static void Describe(RecordSchema<Ablity_附魔锋利3>& r) { r.Inherit<Ablity_附魔锋利1>(); }
};

class Ablity_吸血生机 final : public AdvAblity<Ablity_吸血生机> {
 public:
  void UpdateData() override {
    Set("吸血生机", 1, "你的受到的伤害提升20%，获得15%生命汲取，生命汲取可以在造成伤害时为自己回复生命值");
  }
  void OnStartRound(FighterMain* fighter) override {
    if (!fighter) return;
    // The defence multiplier scales the damage taken, so raising it is the price here and lowering
    // it would be a protection.
    fighter->SetDefenseMultiplier(fighter->defenseMultiplier() + 0.2f);
    fighter->bloodSuckingRate += 0.15f;
  }
};

class Ablity_巨大化 final : public AdvAblity<Ablity_巨大化> {
 public:
  void UpdateData() override { Set("巨大化", 1, "你的体型变大，并且减免10%的伤害，但你的速度会变慢"); }
  void OnStartRound(FighterMain* fighter) override {
    if (!fighter) return;
    // The character grows about its feet, so it stays on the ground.
    if (FighterCtrler* body = fighter->GetCtrler()) body->object().localScale *= 1.5f;
    fighter->SetDefenseMultiplier(fighter->defenseMultiplier() - 0.1f);
    // A speed of 10 becomes 6.67 and is rounded to 7, so the speed stays a whole number.
    fighter->SetSpeed(std::nearbyint(fighter->speed() / 1.5f));  // halves to the even one
  }
};

class Ablity_神迹 final : public AdvAblity<Ablity_神迹> {
 public:
  void UpdateData() override { Set("神迹", 1, "你背包中的每个神器碎片会为你提供1%的伤害增幅。获得一个【神器碎片】"); }
  void OnGetAblity() override { Grant(kArtifactFragment, 1); }
  void OnStartRound(FighterMain* fighter) override {
    if (fighter && Run())
      fighter->SetPowerMultiplier(fighter->powerMultiplier() +
                                  static_cast<float>(Run()->inventory.GetItemNum(kArtifactFragment)) / 100);
  }
};

class Ablity_无效化 final : public AdvAblity<Ablity_无效化> {
 public:
  void UpdateData() override { Set("无效化", 1, "在受到僵直伤害时，有40%概率获得无敌0.5s"); }
  bool IsAllowSelect() override { return !IsHasSameAblity() && Level() > 6; }
  void OnBeHit(FighterMain* fighter, HitVO*) override {
    // The roll is kept in a field that the base record saves, so the record carries the last roll.
    // It is not a setting of the ability and is overwritten at the next hit.
    customFloatValue = Chance();
    if (fighter && customFloatValue <= 0.4f) fighter->DoCantBeHit(0.5f);
  }
};

// ---- Timed boosts on the fighter ----

namespace {

// Adds the amount, waits on the fighter's own clock and takes the same amount off again. Undoing
// by subtraction instead of restoring a remembered value lets boosts overlap and leaves alone what
// other abilities changed meanwhile. The raw pointer is used again after the wait, so the sequence
// is started on that same fighter.
Sequence BoostPower(FighterMain* fighter, float amount, float seconds) {
  fighter->SetPowerMultiplier(fighter->powerMultiplier() + amount);
  co_await fighter->WaitFighterForSecond(seconds);
  fighter->SetPowerMultiplier(fighter->powerMultiplier() - amount);
}

// Two overlapping boosts of 2 on a speed of 10 give 12, then 14, then 12 again when the first
// ends, and finally 10.
Sequence BoostSpeed(FighterMain* fighter, float amount, float seconds) {
  fighter->SetSpeed(fighter->speed() + amount);
  co_await fighter->WaitFighterForSecond(seconds);
  fighter->SetSpeed(fighter->speed() - amount);
}

}  // namespace

class Ablity_先发制人 final : public AdvAblity<Ablity_先发制人> {
 public:
  bool isUse = false;
  void UpdateData() override { Set("先发制人", 1, "战斗开始后，首次攻击敌人将会获得持续5s的200%伤害提升"); }
  void OnStartRound(FighterMain*) override { isUse = false; }
  void OnHitFighter(HitVO* hitvo, FighterMain*) override {
    // The hook names only the target, so the attacker has to be taken from the hit itself.
    FighterMain* owner = hitvo ? hitvo->ownFighter() : nullptr;
    if (isUse || !owner) return;
    // Set before the boost starts, so that further hits while it runs do not start another.
    // `OnStartRound` opens it again for the next fight.
    isUse = true;
    // An amount of 1 raises a multiplier of 1 to 2 for five seconds.
    owner->StartSequence(BoostPower(owner, 1, 5));
  }
  static void Describe(RecordSchema<Ablity_先发制人>& r) {
    r.Inherit<Ablity>().Field("isUse", &Ablity_先发制人::isUse);
  }
};

class Ablity_暴走团 final : public AdvAblity<Ablity_暴走团> {
 public:
  void UpdateData() override { Set("暴走团", 1, "获得10%暴击率，暴击时将短暂提升自身移速，该效果可叠加"); }
  // The card promises the critical chance as well as the speed.
  void OnStartRound(FighterMain* fighter) override {
    if (fighter) fighter->SetCritRate(fighter->critRate() + 0.1f);
  }
  void OnHitFighter(HitVO* hitvo, FighterMain*) override {
    FighterMain* owner = hitvo ? hitvo->ownFighter() : nullptr;
    // Every critical hit starts its own boost of 2 for 3 seconds with no limit on their number, so
    // quick criticals pile up and wear off one by one.
    if (owner && hitvo->isCrit()) owner->StartSequence(BoostSpeed(owner, 2, 3));
  }
};

// ---- Loot, money and experience ----

class Ablity_斩敌财宝 : public AdvAblity<Ablity_斩敌财宝> {
 public:
  float value = 0;
  void UpdateData() override { Tier("斩敌财宝I", 0, 0.2f); }
  void OnKillEnemy(FighterMain*, FighterMain*) override {
    // Leaves early when the roll fails. With a `value` of 0.2, about one kill in ten brings a low
    // piece of equipment and another one in ten brings 1 to 9 silver.
    if (Chance() >= value) return;
    if (Draw(0, 1) == 1)
      GrantEquipment(0);
    else
      Grant(kSilver, Draw(1, 9));
  }
  static void Describe(RecordSchema<Ablity_斩敌财宝>& r) {
    r.Inherit<Ablity>().Field("value", &Ablity_斩敌财宝::value);
  }

 protected:
  void Tier(const char* title, int tier, float chance) {
    value = chance;
    Set(title, tier, fmt::format("在击杀敌人时，{}%的概率获得战利品", WholePercent(value)));
  }
};
class Ablity_斩敌财宝1 final : public Ablity_斩敌财宝 {
 public:
  void UpdateData() override { Tier("斩敌财宝II", 1, 0.4f); }
  static void Describe(RecordSchema<Ablity_斩敌财宝1>& r) { r.Inherit<Ablity_斩敌财宝>(); }
};
class Ablity_斩敌财宝2 final : public Ablity_斩敌财宝 {
 public:
  void UpdateData() override { Tier("斩敌财宝III", 2, 0.6f); }
  static void Describe(RecordSchema<Ablity_斩敌财宝2>& r) { r.Inherit<Ablity_斩敌财宝>(); }
};

class Ablity_天降碎银 final : public AdvAblity<Ablity_天降碎银> {
 public:
  void UpdateData() override { Set("天降碎银", 1, "获得40个碎银，每回合开始时，获得5个碎银"); }
  // Paid once through `OnGetAblity`. That hook must not run again for an ability read from a save,
  // or the sum would be paid twice; the same goes for the other one-time grants and costs.
  void OnGetAblity() override { Grant(kSilver, 40); }
  void OnEndRound(FighterMain* fighter) override {
    Ablity::OnEndRound(fighter);
    Grant(kSilver, 5);
  }
};

class Ablity_点石成金 final : public AdvAblity<Ablity_点石成金> {
 public:
  // A count of finished rounds kept beside the inherited `gettedRound`; both rise together in
  // `OnEndRound`. It is a saved field of its own, so old and new records agree only if its name
  // stays.
  int round = 0;
  void UpdateData() override { Set("点石成金", 1, "获得25碎银，在接下来的三个回合，敌人死亡时会掉落8个碎银"); }
  void OnGetAblity() override { Grant(kSilver, 25); }
  void OnEndRound(FighterMain* fighter) override {
    Ablity::OnEndRound(fighter);
    ++round;
  }
  void OnKillEnemy(FighterMain*, FighterMain*) override {
    if (round <= 3) Grant(kSilver, 8);
  }
  static void Describe(RecordSchema<Ablity_点石成金>& r) {
    r.Inherit<Ablity>().Field("round", &Ablity_点石成金::round);
  }
};

class Ablity_勤能补拙 final : public AdvAblity<Ablity_勤能补拙> {
 public:
  void UpdateData() override { Set("勤能补拙", 1, "获得12经验值，在击杀敌人时有5%概率获得1经验值"); }
  void OnGetAblity() override { Grant(kExperience, 12); }
  void OnKillEnemy(FighterMain*, FighterMain*) override {
    if (Chance() <= 0.1f) Grant(kExperience, 1);
  }
};

class Ablity_险象环生 final : public AdvAblity<Ablity_险象环生> {
 public:
  void UpdateData() override { Set("险象环生", 0, "回合结束时，若血量低于10%，获得4经验值"); }
  bool IsAllowSelect() override { return !IsHasSameAblity() && Stage() > 2; }
  void OnEndRound(FighterMain* fighter) override {
    Ablity::OnEndRound(fighter);
    // `hp_Percent` is a share from 0 to 1, not a number up to 100: a fighter with a maximum of
    // 1000 earns the experience at 100 hp or less.
    if (fighter && fighter->hp_Percent() <= 0.1f) Grant(kExperience, 4);
  }
};

class Ablity_一主一辅 final : public AdvAblity<Ablity_一主一辅> {
 public:
  void UpdateData() override { Set("一主一辅", 2, "获得一个角色和一个支援"); }
  void OnGetAblity() override {
    // The two items are drawn independently, and a draw that yields nothing does not hold back the
    // other.
    if (ItemDatabase* items = Items()) {
      GrantItem(items->GetRandomFighter());
      GrantItem(items->GetRandomAssChar());
    }
  }
};

class Ablity_忍者之印 final : public AdvAblity<Ablity_忍者之印> {
 public:
  void UpdateData() override { Set("忍者之印", 1, "获得一个“苦无”和“忍者护额”，获得15点攻击和防御"); }
  // Offered in the first two stages only; from stage 3 on `GetRandomAblityByList` passes it over.
  bool IsAllowSelect() override { return !IsHasSameAblity() && Stage() < 3; }
  void OnGetAblity() override {
    Grant(100, 1);
    Grant(102, 1);
    // The bonus goes into the carried attributes and is not tied to the two items, so it stays
    // when they are taken off.
    if (FighterAttribute* carried = Carried()) {
      carried->power += 15;
      carried->defense += 15;
    }
  }
};

class Ablity_真白面具 final : public AdvAblity<Ablity_真白面具> {
 public:
  void UpdateData() override {
    Set("真.白面具", 1,
        "在装备“白面具”时：每回合开始时：获得100点爆气且每当使用奥义终结一个回合时，永久获得3点攻击以及3点防御\n"
        "获得一个白面具。");
  }
  void OnGetAblity() override { Grant(121, 1); }
  void OnStartRound(FighterMain* fighter) override {
    // Asks at the start of each round whether the mask is worn, so putting it on during a fight
    // has no effect on the qi of that fight.
    if (fighter && IsMaskWorn()) fighter->SetQi(fighter->qi() + 100);
  }
  void OnEndRound(FighterMain* fighter) override {
    Ablity::OnEndRound(fighter);
    // The finish is read from the running fight, so the controller and its data must still exist
    // when the round-end hooks run. If either is missing, only the round is counted.
    const GameCtrl* game = GameCtrl::I();
    const FightRunData* match = game ? game->runData.get() : nullptr;
    FighterAttribute* carried = Carried();
    if (carried && match && match->isAoyiFinality && IsMaskWorn()) {
      // Written to the carried attributes, so the gains add up: five such finishes leave 15 power
      // and 15 defence for the rest of the run.
      carried->power += 3;
      carried->defense += 3;
    }
  }

 private:
  // The mask is recognised by its display name, not by the id 121 used for the grant. Renaming the
  // item would silently switch off both effects.
  static bool IsMaskWorn() { return Run() && Run()->equipmentCtrler.IsEquiped(std::string("白面具")); }
};

// ---- Levels ----

class Ablity_蛋糕是个谎言 final : public AdvAblity<Ablity_蛋糕是个谎言> {
 public:
  void UpdateData() override { Set("蛋糕是个谎言！！！", 2, "你的等级+2，但是你的等级上限最高为7极"); }
  // Offered at levels 3 to 5 only. With the two levels the card promises, that leads to 5 to 7, so
  // the cap of 7 is reached but not passed.
  bool IsAllowSelect() override { return !IsHasSameAblity() && Level() > 2 && Level() <= 5; }
  void OnGetAblity() override {
    AdventureData* run = Run();
    if (!run) return;
    run->LevelUp();
    run->LevelUp();
    // Set after the level-ups, so they still run under the old cap.
    run->levelMax = 7;
  }
};

class Ablity_升级咯 final : public AdvAblity<Ablity_升级咯> {
 public:
  void UpdateData() override { Set("升级咯~", 2, "获得6经验值，每回合结束后，额外获得4经验值"); }
  void OnGetAblity() override { Grant(kExperience, 6); }
  void OnEndRound(FighterMain* fighter) override {
    Ablity::OnEndRound(fighter);
    Grant(kExperience, 4);
  }
};

// ---- Equipment slots ----

class Ablity_装备拓印 final : public AdvAblity<Ablity_装备拓印> {
 public:
  void UpdateData() override { Set("装备拓印", 1, "可以装备一件额外的装备。"); }
  void OnGetAblity() override {
    // Raises the number of slots in the run's equipment, which outlasts the fight, so nothing has
    // to be repeated per round.
    if (Run()) ++Run()->equipmentCtrler.equipmentMax;
  }
};

class Ablity_装备拓印1 final : public AdvAblity<Ablity_装备拓印1> {
 public:
  bool isGetted = false;
  void UpdateData() override {
    Set("装备拓印+", 0, "可以额外装备一个装备，在20个回合之后，再次可以额外装备一个装备");
    // Counts down from the inherited round counter: after 8 rounds the text shows 12 left, and
    // from 20 on it says that the slot has been gained.
    const int left = 20 - gettedRound;
    progress = left > 0 ? fmt::format("剩余{}回合。", left) : "已获得额外装备槽";
  }
  void OnGetAblity() override {
    if (Run()) ++Run()->equipmentCtrler.equipmentMax;
  }
  void OnEndRound(FighterMain* fighter) override {
    Ablity::OnEndRound(fighter);
    // Compared for equality after the base has counted, so the second slot comes exactly once, at
    // the end of the 20th round. A `>=` here would add a slot every round from then on.
    if (gettedRound == 20 && Run()) ++Run()->equipmentCtrler.equipmentMax;
  }
  static void Describe(RecordSchema<Ablity_装备拓印1>& r) {
    r.Inherit<Ablity>().Field("isGetted", &Ablity_装备拓印1::isGetted);
  }
};

class Ablity_装备收集器 final : public AdvAblity<Ablity_装备收集器> {
 public:
  void UpdateData() override { Set("装备收集器", 1, "每个阶段开始时，获得一件装备，装备品质随阶段而提升"); }
  void OnEnterNextStage() override {
    const int stage = Stage();
    // Stages up to 3 give a low piece, stages 4 and 5 a high one, and later stages a perfect one.
    GrantEquipment(stage <= 3 ? 0 : stage <= 5 ? 2 : 3);
  }
};

// ---- Timed bargains: a cost now, a reward after some won rounds ----

class Ablity_假装害怕 final : public AdvAblity<Ablity_假装害怕> {
 public:
  void UpdateData() override {
    Set("假装害怕", 1, "你在接下来的三个回合内，你造成的伤害减少25%，受到的伤害增加25%，随后获得一件完美装备");
  }
  bool IsAllowSelect() override { return !IsHasSameAblity() && Stage() > 3; }
  void OnGetAblity() override { Shift(-0.25f); }
  void OnEndRound(FighterMain* fighter) override {
    Ablity::OnEndRound(fighter);
    // The equality makes the reward a single event at the end of the third round. `gettedRound` is
    // saved, so a reload during the bargain continues the count.
    if (gettedRound != 3) return;
    // Must be the exact opposite of the shift made at the pick, since nothing remembers the
    // earlier values. If one number changes, the other has to follow.
    Shift(0.25f);
    GrantEquipment(3);
  }

 private:
  // Moves both multipliers against each other, because a higher defence multiplier means more
  // damage taken. With -0.25, a power multiplier of 1 falls to 0.75 and a defence multiplier of 1
  // rises to 1.25.
  void Shift(float power) {
    if (FighterAttribute* carried = Carried()) {
      carried->powerMultiplier += power;
      carried->defenseMultiplier -= power;
    }
  }
};

class Ablity_征募 final : public AdvAblity<Ablity_征募> {
 public:
  int round = 0;
  void UpdateData() override {
    Set("征募", 0, "降低自身少量属性，在3个回合后，获得两件精致装备，并且恢复降低的属性");
    progress = gettedRound < 3 ? fmt::format("剩余回合{}", 3 - gettedRound) : "征募完毕";
  }
  bool IsAllowSelect() override { return !IsHasSameAblity() && Stage() < 4; }
  void OnGetAblity() override { Shift(-0.1f); }
  void OnEndRound(FighterMain* fighter) override {
    Ablity::OnEndRound(fighter);
    // Its own counter decides the reward, while the progress text reads `gettedRound`. Both grow
    // once per round here, so they have to be kept in step.
    if (++round != 3) return;
    Shift(0.1f);
    // Two separate draws from the medium equipment, so the same piece may come twice.
    GrantEquipment(1);
    GrantEquipment(1);
  }
  static void Describe(RecordSchema<Ablity_征募>& r) { r.Inherit<Ablity>().Field("round", &Ablity_征募::round); }

 private:
  void Shift(float power) {
    // Changes the run's attributes, not the fighter, so the loss holds through all three rounds
    // and must be given back explicitly.
    if (FighterAttribute* carried = Carried()) {
      carried->powerMultiplier += power;
      carried->defenseMultiplier -= power;
    }
  }
};

class Ablity_碎银杠杆 final : public AdvAblity<Ablity_碎银杠杆> {
 public:
  // The sum taken at the pick. It is saved, because it is the only record of what has to be paid
  // back.
  int silver = 0;
  void UpdateData() override {
    Set("碎银杠杆", 1, "失去你所有的碎银，在5个回合后，收回你所有的碎银并附赠250个碎银");
    progress = gettedRound < 5 ? fmt::format("剩余回合{}", 5 - gettedRound) : "碎银已收回";
  }
  bool IsAllowSelect() override { return !IsHasSameAblity() && Stage() > 2; }
  void OnGetAblity() override {
    AdventureData* run = Run();
    if (!run) return;
    // Read before the purse is emptied on the next line; in the other order the stored sum would
    // be 0.
    silver = run->silverFragment();
    run->SetSilverFragment(0);
  }
  void OnEndRound(FighterMain* fighter) override {
    Ablity::OnEndRound(fighter);
    // Holding 120 silver at the pick brings back 370 after the fifth round. Silver earned in
    // between is untouched, since the payment is added to the bag.
    if (gettedRound == 5) Grant(kSilver, silver + 250);
  }
  static void Describe(RecordSchema<Ablity_碎银杠杆>& r) {
    r.Inherit<Ablity>().Field("silver", &Ablity_碎银杠杆::silver);
  }
};

// ---- The registry ----

namespace {

// Runs during static initialisation, before a catalogue can be built. `Add` returns true each
// time, so the chain of `&&` reaches the last entry; one false would leave the rest unregistered.
// Each string is both the name in saved lists and the key that `AblityDatabase` looks up, so it
// must match the tables there, and renaming one breaks existing records. Registering makes a kind
// available by name; being offered as a pick also takes an entry in those tables.
const bool advRegistered [[maybe_unused]] =
    AblityKinds::Add<Ablity_白银门票>("Ablity_白银门票") && AblityKinds::Add<Ablity_黄金门票>("Ablity_黄金门票") &&
    AblityKinds::Add<Ablity_棱彩门票>("Ablity_棱彩门票") && AblityKinds::Add<Ablity_D个痛快>("Ablity_D个痛快") &&
    AblityKinds::Add<Ablity_购物卡>("Ablity_购物卡") && AblityKinds::Add<Ablity_购物卡1>("Ablity_购物卡1") &&
    AblityKinds::Add<Ablity_明智消费>("Ablity_明智消费") && AblityKinds::Add<Ablity_逐阶焕新>("Ablity_逐阶焕新") &&
    AblityKinds::Add<Ablity_幸运顾客>("Ablity_幸运顾客") && AblityKinds::Add<Ablity_幸运顾客1>("Ablity_幸运顾客1") &&
    AblityKinds::Add<Ablity_冷静是我的墓志铭>("Ablity_冷静是我的墓志铭") &&
    AblityKinds::Add<Ablity_冷静是我的墓志铭1>("Ablity_冷静是我的墓志铭1") &&
    AblityKinds::Add<Ablity_冷静是我的墓志铭2>("Ablity_冷静是我的墓志铭2") &&
    AblityKinds::Add<Ablity_急转直下>("Ablity_急转直下") && AblityKinds::Add<Ablity_急转直下1>("Ablity_急转直下1") &&
    AblityKinds::Add<Ablity_急转直下2>("Ablity_急转直下2") && AblityKinds::Add<Ablity_顿悟>("Ablity_顿悟") &&
    AblityKinds::Add<Ablity_好战>("Ablity_好战") && AblityKinds::Add<Ablity_爆气续杯>("Ablity_爆气续杯") &&
    AblityKinds::Add<Ablity_爆气永续>("Ablity_爆气永续") && AblityKinds::Add<Ablity_强攻>("Ablity_强攻") &&
    AblityKinds::Add<Ablity_强攻1>("Ablity_强攻1") && AblityKinds::Add<Ablity_强攻2>("Ablity_强攻2") &&
    AblityKinds::Add<Ablity_武器大师>("Ablity_武器大师") && AblityKinds::Add<Ablity_武器大师1>("Ablity_武器大师1") &&
    AblityKinds::Add<Ablity_武器大师2>("Ablity_武器大师2") && AblityKinds::Add<Ablity_玻璃大炮>("Ablity_玻璃大炮") &&
    AblityKinds::Add<Ablity_玻璃大炮1>("Ablity_玻璃大炮1") && AblityKinds::Add<Ablity_附魔保护1>("Ablity_附魔保护1") &&
    AblityKinds::Add<Ablity_附魔保护2>("Ablity_附魔保护2") && AblityKinds::Add<Ablity_附魔保护3>("Ablity_附魔保护3") &&
    AblityKinds::Add<Ablity_附魔锋利1>("Ablity_附魔锋利1") && AblityKinds::Add<Ablity_附魔锋利2>("Ablity_附魔锋利2") &&
    AblityKinds::Add<Ablity_附魔锋利3>("Ablity_附魔锋利3") && AblityKinds::Add<Ablity_吸血生机>("Ablity_吸血生机") &&
    AblityKinds::Add<Ablity_巨大化>("Ablity_巨大化") && AblityKinds::Add<Ablity_神迹>("Ablity_神迹") &&
    AblityKinds::Add<Ablity_无效化>("Ablity_无效化") && AblityKinds::Add<Ablity_先发制人>("Ablity_先发制人") &&
    AblityKinds::Add<Ablity_暴走团>("Ablity_暴走团") && AblityKinds::Add<Ablity_斩敌财宝>("Ablity_斩敌财宝") &&
    AblityKinds::Add<Ablity_斩敌财宝1>("Ablity_斩敌财宝1") && AblityKinds::Add<Ablity_斩敌财宝2>("Ablity_斩敌财宝2") &&
    AblityKinds::Add<Ablity_天降碎银>("Ablity_天降碎银") && AblityKinds::Add<Ablity_点石成金>("Ablity_点石成金") &&
    AblityKinds::Add<Ablity_勤能补拙>("Ablity_勤能补拙") && AblityKinds::Add<Ablity_险象环生>("Ablity_险象环生") &&
    AblityKinds::Add<Ablity_一主一辅>("Ablity_一主一辅") && AblityKinds::Add<Ablity_忍者之印>("Ablity_忍者之印") &&
    AblityKinds::Add<Ablity_真白面具>("Ablity_真白面具") &&
    AblityKinds::Add<Ablity_蛋糕是个谎言>("Ablity_蛋糕是个谎言") && AblityKinds::Add<Ablity_升级咯>("Ablity_升级咯") &&
    AblityKinds::Add<Ablity_装备拓印>("Ablity_装备拓印") && AblityKinds::Add<Ablity_装备拓印1>("Ablity_装备拓印1") &&
    AblityKinds::Add<Ablity_装备收集器>("Ablity_装备收集器") && AblityKinds::Add<Ablity_假装害怕>("Ablity_假装害怕") &&
    AblityKinds::Add<Ablity_征募>("Ablity_征募") && AblityKinds::Add<Ablity_碎银杠杆>("Ablity_碎银杠杆");

}  // namespace

}  // namespace rift
