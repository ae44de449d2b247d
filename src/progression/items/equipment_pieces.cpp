// The pieces of equipment of the adventure run. Stats are a factor times the weight of their kind
// (FightAttributeWeightData) unless a value is given as it is.
#include <cmath>
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/sequence.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/equipment.h"

namespace rift {

namespace {

using W = FightAttributeWeightData;

// The upper bound itself is never drawn, so Draw(0, 10) gives 0 to 9 and a test such as Draw(0,
// 10) == 1 succeeds one time in ten.
int Draw(int minInclusive, int maxExclusive) { return Runtime::Get().random.Range(minInclusive, maxExclusive); }

// Something a piece's timed steps can test after a wait: it goes when the piece goes. Copies of a piece get a
// token of their own.
class LifeToken {
 public:
  LifeToken() = default;
  // Must not copy alive_. A copy holding the same pointer would keep the token alive after the
  // original piece was destroyed, and a waiting step would then write through a dangling pointer
  // to that original.
  LifeToken(const LifeToken&) {}
  // Assignment keeps this object's own token: the object itself lives on, and steps already
  // watching it must still find it alive.
  LifeToken& operator=(const LifeToken&) { return *this; }
  // The token is made on first use and this object is its owner, so the weak pointer handed out
  // expires once the piece is destroyed. Holding it does not prolong the piece's life.
  std::weak_ptr<int> Watch() {
    if (!alive_) alive_ = std::make_shared<int>(0);
    return alive_;
  }

 private:
  std::shared_ptr<int> alive_;
};

// The base of every piece: its texts, quality and stats.
template <typename Self>
class Piece : public Equipment {
 public:
  // Pieces with fields of their own hide this with a Describe that inherits Equipment and then
  // adds those fields.
  static void Describe(RecordSchema<Self>& r) { r.template Inherit<Equipment>(); }

 protected:
  // This and the stat lines of each UpdateData assign outright, because Item::GetIcon runs
  // UpdateData again on every call. A stat written with += would grow whenever an icon was asked
  // for. With stackMax at 1, Inventory::AddItem finds a new bag entry for each unit instead of
  // piling them up.
  void Set(const char* pieceName, int pieceQuality, const char* text) {
    stackMax = 1;
    name = pieceName;
    quality = pieceQuality;
    description = text;
  }
};

// Hands the class its own name as Self, so that Describe receives a schema of the right type. The
// class is final, so behaviour shared by several pieces belongs in a template between them and
// Piece, as with HealStone and QiStone.
#define RIFT_PIECE(Name) class Name final : public Piece<Name>

// ---- Quality 0 ----

RIFT_PIECE(Equipment_Kunai){public : void UpdateData() override{Set("苦无", 0, "一把普通的苦无,适合暗中刺杀。");
power = 16 * W::powerWeight;
speed = 4 * W::speedWeight;
}  // namespace
};  // namespace rift

RIFT_PIECE(Equipment_Scythe){public : void UpdateData() override{Set("镰刀", 0, "锈迹斑斑的镰刀，看起来不怎么锋利。");
power = 20 * W::powerWeight;
}
}
;

RIFT_PIECE(Equipment_NinjaForeheadProtector){public : void UpdateData()
                                                 override{Set("忍者护额", 0, "每个忍者必备的护额。");
hpMax = 15 * W::hpWeight;
defense = 5 * W::defenseWeight;
}
}
;

RIFT_PIECE(Equipment_CombatPants){public : void UpdateData() override{Set("战斗裤", 0, "战斗用格斗裤，非常实用。");
hpMax = 6 * W::hpWeight;
defense = 14 * W::defenseWeight;
}
}
;

// The red stones heal at the start of a fight, the blue ones fill qi.
template <typename Self>
class HealStone : public Piece<Self> {
 public:
  // The base hook runs even when there is no fighter. The heal is added to the current hp with no
  // upper limit applied here: 1200 hp and a heal_ of 500 call SetHp(1700).
  void OnStartRound(FighterMain* fighter) override {
    Equipment::OnStartRound(fighter);
    if (fighter) fighter->SetHp(fighter->hp() + heal_);
  }

 protected:
  // Stays 0 until the derived piece's UpdateData has run, so a stone whose data was never updated
  // heals nothing.
  int heal_ = 0;
};

// Built like HealStone, but the gift goes through AddQi. The derived piece again supplies the
// amount in UpdateData, which therefore has to run before the round starts.
template <typename Self>
class QiStone : public Piece<Self> {
 public:
  void OnStartRound(FighterMain* fighter) override {
    Equipment::OnStartRound(fighter);
    if (fighter) fighter->AddQi(qi_);
  }

 protected:
  float qi_ = 0;
};

class Equipment_RedGouyu final : public HealStone<Equipment_RedGouyu> {
 public:
  void UpdateData() override {
    Set("红勾玉", 0, "整体呈优美的月牙状，色泽如凝固的鲜血般艳丽夺目。\n战斗开始时，恢复500生命值");
    hpMax = 10 * W::hpWeight;
    heal_ = 500;
  }
};

class Equipment_BlueGouyu final : public QiStone<Equipment_BlueGouyu> {
 public:
  void UpdateData() override {
    Set("蓝勾玉", 0, "凝纳天地灵息，助魔力流转不息。\n战斗开始时，获得50点爆气");
    hpMax = 7 * W::hpWeight;
    CDRate = -13 * W::CDRateWeight;
    qi_ = 50;
  }
};

RIFT_PIECE(Equipment_WindSymbol){public : void UpdateData() override{Set("风之符", 0, "符文流转风息，踏影逐风步履轻。");
speed = 20 * W::speedWeight;
}
}
;

// ---- Quality 1 ----

RIFT_PIECE(Equipment_ClanSword){public : void UpdateData() override{
    Set("宗室长剑", 1,
        "生锈的精钢剑，剑柄缠绕褪色的皇室缎带。\n击杀敌人后，增加移速以及5%暴击率，该效果可以叠加，属性仅单回合内生效");
power = 28 * W::powerWeight;
defense = 12 * W::defenseWeight;
}
// Both bonuses are added to the fighter's current values, not to the piece, so they stack: three
// kills give +3 speed and +0.15 crit rate.
void OnKillEnemy(FighterMain* fighter, FighterMain*) override {
  if (!fighter) return;
  fighter->SetSpeed(fighter->speed() + 1);
  fighter->SetCritRate(fighter->critRate() + 0.05f);
}
}
;

RIFT_PIECE(Equipment_WhiteMask){public : void UpdateData() override{
    Set("白面具", 1, "白的面具（迫真）。\n放手一搏吧，别顾虑太多！\n在释放奥义后，恢复100点爆气");
hpMax = 30 * W::hpWeight;
defense = 10 * W::defenseWeight;
}
// After the ultimate has spent its qi, or the gift would be lost to the full bar it needs.
void OnUsedSkill(FighterMain* fighter, FighterSkill* skill) override {
  if (fighter && skill && skill->id == "skill4") fighter->AddQi(100);
}
}
;

class Equipment_RedGouyu_Refined final : public HealStone<Equipment_RedGouyu_Refined> {
 public:
  void UpdateData() override {
    Set("精制红勾玉", 1, "精雕细琢的红勾玉，红艳夺目。\n战斗开始时，恢复1000生命值");
    power = 8 * W::powerWeight;
    hpMax = 32 * W::hpWeight;
    heal_ = 1000;
  }
};

class Equipment_BlueGouyu_Refined final : public QiStone<Equipment_BlueGouyu_Refined> {
 public:
  void UpdateData() override {
    Set("精制蓝勾玉", 1, "精雕细琢的蓝勾玉，暗藏神秘力量。\n战斗开始时，获得100点爆气");
    hpMax = 10 * W::hpWeight;
    CDRate = -30 * W::CDRateWeight;
    qi_ = 100;
  }
};

RIFT_PIECE(Equipment_EnergyBelt){public : void UpdateData() override{
    Set("能量腰带", 1, "中间镶着奇异石头，能快速恢复体力，冒险赶路很实用。\n每秒恢复5点爆气，受到伤害时恢复5点爆气");
defense = 35 * W::defenseWeight;
}
// The gift is per call, so ten ticks add 50 qi. The base hook comes first and runs even without a
// fighter.
void OnEverySecond(FighterMain* fighter) override {
  Equipment::OnEverySecond(fighter);
  if (fighter) fighter->AddQi(5);
}
}
;

RIFT_PIECE(Equipment_PalmleafFan){public : void UpdateData() override{
    Set("芭蕉扇", 1,
        "扇面绘制有神秘的符文或图案，散发着古朴而强大的气息。\n攻击敌人造成的浮空会更高，自身受击会被击飞的更远");
power = 20 * W::powerWeight;
critMultiplier = 20 * W::critMultiplierWeight;
}
// Adds 15% of the hit's own upward push on top of it: a hitAirY of 10 gives the target 1.5 more
// vertical velocity.
void OnHitFighter(HitVO* hitvo, FighterMain* target) override {
  if (hitvo && target) target->AddVelocity(0, hitvo->hitAirY * 0.15f, 0);
}
// Pushes the wearer a further 20% of the hit's horizontal force, signed by the attacker's facing
// so that it points the way the attacker looks. A hit whose owner is gone counts as facing 1. With
// hitAirX 10 and facing -1 the extra velocity is -2.
void OnBeHit(FighterMain* fighter, HitVO* hitVO) override {
  if (!fighter || !hitVO) return;
  const BaseFighter* attacker = hitVO->owner.get();
  const float facing = attacker ? static_cast<float>(attacker->direct()) : 1.0f;
  fighter->AddVelocity(hitVO->hitAirX * 0.2f * facing, 0, 0);
}
}
;

RIFT_PIECE(Equipment_YanMoBelt){public : void UpdateData() override{
    Set("阎魔腰带", 1,
        "神秘的腰带，驯服其吸霸气增威之能。\n每秒增加自身攻击力，增加幅度取决于自身血量，血量越高幅度越高。");
// These two penalties are plain numbers, so retuning the weights leaves them alone while the
// defence below moves with its weight.
hpMax = -500;
power = -15;
defense = 28 * W::defenseWeight;
}
// The gain is worked out from the hp at each tick and stays on the fighter: 8000 hp adds 8000 /
// 4000 + 1 = 3 power. The + 1 keeps the gain at one or more even when hp is nearly gone.
void OnEverySecond(FighterMain* fighter) override {
  Equipment::OnEverySecond(fighter);
  if (fighter) fighter->power += static_cast<float>(fighter->hp() / 4000 + 1);
}
}
;

RIFT_PIECE(Equipment_NinjaCombatSuit){public : void UpdateData() override{
    Set("忍者战斗服", 1, "每个忍者必备的战斗服。\n每次受到伤害时，有30%概率减少一二技能冷却1s");
hpMax = 25 * W::hpWeight;
defense = 15 * W::defenseWeight;
}
// One roll decides for both skills: at 0.3 or below, each of skill1 and skill2 that exists has its
// cooldown changed by -1. The roll is skipped when the fighter has no controller.
void OnBeHit(FighterMain* fighter, HitVO*) override {
  FighterMainCtrler* ctrler = fighter ? fighter->Main_Ctrler() : nullptr;
  if (!ctrler || Runtime::Get().random.Value() > 0.3f) return;
  if (ctrler->Action.skill1) ctrler->Action.skill1->AddCD(-1);
  if (ctrler->Action.skill2) ctrler->Action.skill2->AddCD(-1);
}
}
;

// ---- Quality 2 ----

RIFT_PIECE(Equipment_UchihaTuanFan) {
 public:
  // True while Harden is waiting; OnBeHit reflects damage only then.
  bool isReverseInjury = false;

  static void Describe(RecordSchema<Equipment_UchihaTuanFan> & r) {
    r.Inherit<Equipment>().Field("isReverseInjury", &Equipment_UchihaTuanFan::isReverseInjury);
  }
  void UpdateData() override {
    Set("宇智波团扇", 2,
        "宇智波一家的传说忍具，可以将伤害反弹给敌人\n获得5秒的硬体效果，硬体期间会获得100%的反伤。CD：15s");
    power = 30 * W::powerWeight;
    defense = 30 * W::defenseWeight;
  }
  // Harden runs on the fighter and can vanish with it before its last line clears the flag.
  // Without this reset the piece could enter the next round reflecting from the first hit.
  void OnStartRound(FighterMain * fighter) override {
    Equipment::OnStartRound(fighter);
    isReverseInjury = false;
  }
  // Works on the `second` counter inherited from Equipment. The comparison is strict, so a count
  // of 15 still waits and 16 triggers; setting it back to 0 starts the next cooldown as the
  // hardening begins, not when it ends.
  void OnEverySecond(FighterMain * fighter) override {
    Equipment::OnEverySecond(fighter);
    if (!fighter || second <= 15) return;
    second = 0;
    fighter->StartSequence(Harden(fighter, this, life_.Watch()));
  }
  // Takes the full final power of the hit from the attacker's hp: a hit worth 300 costs the
  // attacker 300. A hit with no owning fighter reflects nothing.
  void OnBeHit(FighterMain * fighter, HitVO * hitVO) override {
    if (!isReverseInjury || !fighter || !hitVO) return;
    if (FighterMain* attacker = hitVO->ownFighter()) attacker->AddHp(-hitVO->GetFinPower(fighter));
  }

 private:
  // The armour given before the wait is taken back by the same amount after it, whether or not the
  // piece still exists, since it belongs to the fighter. Only the write through `self` needs the
  // token, because the piece may have been destroyed during the five seconds.
  static Sequence Harden(FighterMain * fighter, Equipment_UchihaTuanFan * self, std::weak_ptr<int> alive) {
    if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText("硬体", 1, 0.25f, 0.25f);
    fighter->AddArmor(2);
    self->isReverseInjury = true;
    co_await fighter->WaitFighterForSecond(5);
    fighter->RemoveArmor(2);
    if (!alive.expired()) self->isReverseInjury = false;
  }
  LifeToken life_;
};

RIFT_PIECE(Equipment_DemonHandSword) {
 public:
  bool isWorking = false;
  bool isReset = false;

  static void Describe(RecordSchema<Equipment_DemonHandSword> & r) {
    r.Inherit<Equipment>()
        .Field("isWorking", &Equipment_DemonHandSword::isWorking)
        .Field("isReset", &Equipment_DemonHandSword::isReset);
  }
  void UpdateData() override {
    Set("封魔手里剑", 2, "非常非常非常像手里剑的飞镖\n你的技能将会对敌人造成30%防御衰减，持续5s，该效果不可叠加");
    power = 35 * W::powerWeight;
    speed = 15 * W::speedWeight;
    critRate = 10 * W::critRateWeight;
  }
  void OnStartRound(FighterMain * fighter) override {
    Equipment::OnStartRound(fighter);
    isWorking = false;
    isReset = false;
  }
  // One weakening at a time: a hit while it lasts starts its 5 s again instead of adding to it. When the
  // weakened target is gone its steps went with it, and the next target can be weakened.
  void OnHitFighter(HitVO*, FighterMain * target) override {
    if (!target) return;
    if (isWorking && !weakened_) isWorking = false;
    // The state is kept per piece, not per target: while one fighter is weakened, a hit on another
    // one only prolongs the first one's weakening and leaves the second untouched.
    if (isWorking) {
      isReset = true;
      return;
    }
    weakened_ = target;
    target->StartSequence(Weaken(target, this, life_.Watch()));
  }

 private:
  // Static and given the token by value, so the coroutine keeps its own copy across the waits.
  // `self` may be touched after a wait only once `alive` has been tested.
  static Sequence Weaken(FighterMain * target, Equipment_DemonHandSword * self, std::weak_ptr<int> alive) {
    self->isWorking = true;
    self->isReset = false;
    // The amount is fixed here and handed back unchanged at the end, so other changes in between
    // survive. A defence of 100 drops to 70; if something else takes 15 meanwhile, the end gives
    // 55 + 30 = 85. Taking 30% afresh at the end would return the wrong amount.
    const float taken = target->defense * 0.3f;
    target->defense -= taken;
    // isReset is cleared before each wait and read after it, so only hits landing during that wait
    // count. A hit at second 3 is noticed at second 5, and the weakening then runs on to second
    // 10. If the piece has gone, the loop ends after the current wait.
    do {
      if (!alive.expired()) self->isReset = false;
      co_await target->WaitFighterForSecond(5);
    } while (!alive.expired() && self->isReset);
    target->defense += taken;
    if (!alive.expired()) self->isWorking = false;
  }
  Ref<FighterMain> weakened_;
  LifeToken life_;
};

RIFT_PIECE(Equipment_ThousandHandArmor) {
 public:
  void UpdateData() override {
    Set("千手板甲", 2, "千手一族的标志性护甲\n获得5%伤害减免，如果血量高于50%时转而获得10%伤害减免");
    defense = 40 * W::defenseWeight;
    hpMax = 20 * W::hpWeight;
  }
  // A new fight's fighter starts without the bonus; it is laid on afresh.
  void OnStartRound(FighterMain * fighter) override {
    Equipment::OnStartRound(fighter);
    appliedTo_ = nullptr;
    dataNum_ = 0;
    Check(fighter);
  }
  void OnBeHit(FighterMain * fighter, HitVO*) override { Check(fighter); }

 private:
  // Damage taken is multiplied by the defence multiplier, so the reduction is taken from it.
  void Check(FighterMain * fighter) {
    if (!fighter) return;
    float multiplier = fighter->defenseMultiplier();
    // Takes back the reduction this piece laid on earlier before applying the new one, so repeated
    // hits never pile it up. Starting at 1.0 above half hp gives 0.90; a later check at half or
    // below gives 0.90 + 0.10 - 0.05 = 0.95. For a fighter not yet marked in appliedTo_ there is
    // nothing to take back.
    if (appliedTo_.get() == fighter) multiplier += dataNum_;
    dataNum_ = fighter->hp_Percent() > 0.5f ? 0.10f : 0.05f;
    fighter->SetDefenseMultiplier(multiplier - dataNum_);
    appliedTo_ = fighter;
  }
  // The reduction currently contained in the multiplier of the fighter in appliedTo_. The two must
  // change together, or the next Check would undo an amount that was never applied.
  float dataNum_ = 0;
  Ref<FighterMain> appliedTo_;
};

RIFT_PIECE(Equipment_YingRobe){public : void UpdateData() override{
    Set("影之长袍", 2, "影们处理日常所穿着的长袍\n每回合开始时获得相当于20%最大生命值的护盾，持续10s");
defense = 15 * W::defenseWeight;
hpMax = 40 * W::hpWeight;
}
void OnStartRound(FighterMain* fighter) override {
  Equipment::OnStartRound(fighter);
  if (fighter) fighter->StartSequence(Shield(fighter));
}

private:
static Sequence Shield(FighterMain* fighter) {
  fighter->AddShield(static_cast<int>(static_cast<float>(fighter->hp()) * 0.2f));
  co_await fighter->WaitFighterForSecond(10);
  fighter->AddShield(-static_cast<int>(static_cast<float>(fighter->hp()) * 0.2f));
}
}
;

RIFT_PIECE(Equipment_BigBaoSword){public : void UpdateData() override{
    Set("大宝剑", 2,
        "千手柱间所使用的武器，设计粗犷且充满力量感\n每回合开始时：回复50点爆气，每次释放技能会获得50点爆气\n"
        "每当释放必杀后，会获得5%伤害增幅，持续20s，该效果可叠加\n每当释放奥义后，会获得20%"
        "伤害增幅，持续20s，该效果可叠加");
power = 46 * W::powerWeight;
critMultiplier = 14 * W::critMultiplierWeight;
}
// Each cast starts a Boost of its own, so boosts overlap freely: skill3 followed by skill4 stands
// at +0.25 until the first runs out.
void OnUseSkill(FighterMain* fighter, FighterSkill* skill) override {
  if (!fighter || !skill) return;
  if (skill->id == "skill3") fighter->StartSequence(Boost(fighter, 0.05f));
  if (skill->id == "skill4") fighter->StartSequence(Boost(fighter, 0.2f));
}
// The qi comes once the skill has paid its own.
void OnUsedSkill(FighterMain* fighter, FighterSkill* skill) override {
  if (fighter && skill && skill->id != "attack") fighter->AddQi(50);
}

private:
// Adds and later subtracts the same amount on the current multiplier instead of restoring a saved
// value. A saved value would wipe out other boosts that started or ended during the 20 seconds.
static Sequence Boost(FighterMain* fighter, float amount) {
  fighter->SetPowerMultiplier(fighter->powerMultiplier() + amount);
  co_await fighter->WaitFighterForSecond(20);
  fighter->SetPowerMultiplier(fighter->powerMultiplier() - amount);
}
}
;

RIFT_PIECE(Equipment_YanMoNecklace){public : void UpdateData() override{
    Set("阎魔项链", 3, "神秘的项链，驯服其吸霸气增威之能。\n每秒将自己的部分防御以150%的倍率转化为攻击，直到防御为0");
hpMax = -1000;
defense = 45 * W::defenseWeight;
}
// Each tick trades 15 defence for 22.5 power, which is 15 times 1.5. The guard keeps the trade
// from bringing defence to zero or below: 40 goes to 25, then to 10, and there it stops, with 45
// power gained.
void OnEverySecond(FighterMain* fighter) override {
  Equipment::OnEverySecond(fighter);
  if (!fighter || fighter->defense <= 15) return;
  fighter->defense -= 15;
  fighter->power += 22.5f;
}
}
;

// ---- Quality 3 ----

RIFT_PIECE(Equipment_WindSymbol_Refined){
  public : void UpdateData() override{Set("精炼风之符", 3,
                                          "风之符骤亮，裹挟乱流凝成刃，呼啸撕裂暗云。\n战斗开始时，增加1-"
                                          "3点速度\n每次战斗后，有概率永久增加1点速度，小概率获得一个神器碎片");
speed = 60 * W::speedWeight;
defenseMultiplier = 0.1f;
}
void OnStartRound(FighterMain* fighter) override {
  Equipment::OnStartRound(fighter);
  if (fighter) fighter->SetSpeed(fighter->speed() + static_cast<float>(Draw(1, 3)));
}
// A single draw of 0 to 9 decides both rewards. 0 to 4, half of the cases, raises the run's speed
// for good; 0 and 1, a fifth of the cases, also grant one unit of id 4. Two separate draws would
// break that link.
void OnEndRound(FighterMain*) override {
  const int n = Draw(0, 10);
  if (n > 4) return;
  if (AdventureData* run = Data()) run->fighterAttribute.speed += 1;
  if (n <= 1) Grant(4, 1);
}
}
;

class Equipment_RedGouyu_Prefeat final : public HealStone<Equipment_RedGouyu_Prefeat> {
 public:
  void UpdateData() override {
    Set("红玉之阵", 3,
        "红玉镶嵌成阵，纹理布下诡谲阵图。\n战斗开始时，恢复2500生命值\n每次战斗后，有概率获得一个神器碎片，概率随血量提"
        "升而提升");
    power = 20 * W::powerWeight;
    hpMax = 80 * W::hpWeight;
    heal_ = 2500;
  }
  // The chance grows by one in twenty for each 2000 hp left: 10000 hp gives 5, beaten by draws 0
  // to 4, so 25%. From 40000 hp on it is certain.
  void OnEndRound(FighterMain* fighter) override {
    if (fighter && Draw(0, 20) < fighter->hp() / 2000) Grant(4, 1);
  }
};

class Equipment_BlueGouyu_Prefeat final : public QiStone<Equipment_BlueGouyu_Prefeat> {
 public:
  void UpdateData() override {
    Set("蓝玉之阵", 3,
        "以蓝晶摆阵，聚天地精华。\n战斗开始时，获得250点爆气\n每次战斗后，有概率获得一个神器碎片，概率随爆气值提升而提"
        "升");
    hpMax = 20 * W::hpWeight;
    CDRate = -80 * W::CDRateWeight;
    qi_ = 250;
  }
  // Works like the red counterpart, with one in twenty for each 100 qi left: 300 qi wins on draws
  // 0, 1 and 2, so 15%. With no qi even a draw of 0 fails, because the comparison is strict.
  void OnEndRound(FighterMain* fighter) override {
    if (fighter && fighter->qi() / 100 > static_cast<float>(Draw(0, 20))) Grant(4, 1);
  }
};

RIFT_PIECE(Equipment_Jiaoji){
  public : void UpdateData() override{Set("鲛肌", 3,
                                          "雾隐忍刀七人众的七忍刀之一，具有生命的利刃。\n生命汲取 "
                                          "+10%\n在血量低于50%时，生命汲取提升至15%\n击杀敌人有小概率获得一个神器碎片");
power = 70 * W::powerWeight;
defense = 5 * W::defenseWeight;
}
// The hook passes only the fighter who was hit, so the wearer to be healed is found through the
// hit's owner. Hits without an owning fighter, or an owner without a controller, heal nothing.
void OnHitFighter(HitVO* hitvo, FighterMain* target) override {
  FighterMain* own = hitvo ? hitvo->ownFighter() : nullptr;
  FighterMainCtrler* ctrler = own ? own->Main_Ctrler() : nullptr;
  if (!ctrler || !target) return;
  // Exactly half hp already counts as low. A hit of 1000 heals 150 at 40% hp and 100 at 80%;
  // fractions are cut off, so 99.9 heals 99.
  const float rate = own->hp_Percent() <= 0.5f ? 0.15f : 0.10f;
  ctrler->HealHp(static_cast<int>(std::trunc(static_cast<float>(hitvo->GetFinPower(target)) * rate)));
}
void OnKillEnemy(FighterMain*, FighterMain*) override {
  if (Draw(0, 10) == 1) Grant(4, 1);
}
}
;

RIFT_PIECE(Equipment_Pingdie){public : void UpdateData() override{
    Set("鲆鲽", 3, "雾隐忍刀七人众的七忍刀之一，能够分开为双刀的奇特武器。\n造成伤害暴击时有小概率获得一个神器碎片");
power = 60 * W::powerWeight;
CDRate = -0.05f;
critRate = 15 * W::critRateWeight;
critMultiplier = 15 * W::critMultiplierWeight;
}
// The draw comes last in the condition, so it is made only for critical hits, of which one in
// thirty pays out.
void OnHitFighter(HitVO* hitvo, FighterMain*) override {
  if (hitvo && hitvo->isCrit() && Draw(0, 30) == 1) Grant(4, 1);
}
}
;

// ---- Quality 4 ----

class Equipment_RedGouyu_God final : public HealStone<Equipment_RedGouyu_God> {
 public:
  void UpdateData() override {
    Set("红莲之眼", 4,
        "“她在血色祭坛前睁开红莲之眼，瞳中火焰灼烧时空裂隙，古老诅咒随暗红光晕流转，搅动整个王国的命运暗潮。”\n战斗开始"
        "时，恢复5000生命值");
    hpMax = 250 * W::hpWeight;
    power = 50 * W::powerWeight;
    heal_ = 5000;
  }
};

class Equipment_BlueGouyu_God final : public QiStone<Equipment_BlueGouyu_God> {
 public:
  void UpdateData() override {
    Set("静谧之心", 4,
        "“他独坐魔法森林的水晶湖畔，指尖划过符文石，驱散喧嚣，让内心的平静与自然共鸣，成永恒结界。”\n战斗开始时，获得40"
        "0点爆气");
    hpMax = 50 * W::hpWeight;
    CDRate = -250 * W::CDRateWeight;
    qi_ = 400;
  }
};

RIFT_PIECE(Equipment_Feileishen){public : void UpdateData() override{
    Set("飞雷神", 4,
        "上面有着飞雷神术式的标记，应该能发挥什么作用。。。\n在处于受伤姿态时，将会瞬移至其他地方，并且获得短暂无敌。");
power = 150 * W::powerWeight;
speed = 50 * W::speedWeight;
critRate = 50 * W::critRateWeight;
}
// Hits that were not effective are ignored, so they cause neither the move nor the protection. The
// shift is 10 times the attacker's facing, or 10 in the positive direction when the attacker is
// gone, followed by DoCantBeHit for 0.5.
void OnBeHit(FighterMain* fighter, HitVO* hitVO) override {
  if (!fighter || !hitVO || !hitVO->isHitEffective()) return;
  const BaseFighter* attacker = hitVO->owner.get();
  const float facing = attacker ? static_cast<float>(attacker->direct()) : 1.0f;
  fighter->MoveOnce(facing * 10, 0, 0, false);
  fighter->DoCantBeHit(0.5f);
}
}
;

RIFT_PIECE(Equipment_LuckyCat) {
 public:
  int rewardTime = 0;

  static void Describe(RecordSchema<Equipment_LuckyCat> & r) {
    r.Inherit<Equipment>().Field("rewardTime", &Equipment_LuckyCat::rewardTime);
  }
  void UpdateData() override {
    Set("招财猫护符", 4, "喵喵喵喵喵喵喵喵喵喵喵喵喵喵喵喵喵\n每个回合都会获得神器碎片");
    powerMultiplier = 0.35f;
    defenseMultiplier = -0.35f;
  }
  // Pays 1 to 3 units of id 4 after every round, whatever the outcome.
  void OnEndRound(FighterMain*) override { Grant(4, Draw(1, 4)); }
};

RIFT_PIECE(Equipment_DiamondSword) {
 public:
  int rewardTime = 0;

  static void Describe(RecordSchema<Equipment_DiamondSword> & r) {
    r.Inherit<Equipment>().Field("rewardTime", &Equipment_DiamondSword::rewardTime);
  }
  void UpdateData() override {
    Set("钻石剑", 4,
        "锋利V\n抢夺III\n？？？？这是哪里来的？\n每次战斗后永久增加攻击10点，并且在击杀敌人时，会获得丰富的战利品！");
    power = 220 * W::powerWeight;
  }
  // Refills the number of rewarded kills; from the sixth kill of a round on, OnKillEnemy returns
  // at once.
  void OnStartRound(FighterMain * fighter) override {
    Equipment::OnStartRound(fighter);
    rewardTime = 5;
  }
  // Writes to the run's own attributes, not to the fighter, so the gain outlasts the fight.
  // Without a run there is nothing to raise and the call does nothing.
  void OnEndRound(FighterMain*) override {
    if (AdventureData* run = Data()) run->fighterAttribute.power += 10;
  }
  // Half of the rewarded kills give two separate draws from ids 120 to 126, which may turn out the
  // same; the other half give one from 160 to 164. On top come 1 to 4 units of id 3, which
  // Inventory::AddItem books on a counter, so they take no bag space.
  void OnKillEnemy(FighterMain*, FighterMain*) override {
    if (rewardTime <= 0) return;
    if (Draw(0, 2) == 0) {
      Grant(Draw(120, 127), 1);
      Grant(Draw(120, 127), 1);
    } else {
      Grant(Draw(160, 165), 1);
    }
    --rewardTime;
    Grant(3, Draw(1, 5));
  }
};

RIFT_PIECE(Equipment_DiamondPickaxe){
  public : void UpdateData() override{Set("钻石稿", 4, "时运III\n这是哪里来的？？？？？\n击杀敌人时，获得丰富的碎银！");
power = 120 * W::powerWeight;
}
void OnKillEnemy(FighterMain*, FighterMain*) override { Grant(3, Draw(20, 40)); }
}
;

RIFT_PIECE(Equipment_BeheadingKnife){public : void UpdateData() override{
    Set("斩首大刀", 4, "雾隐忍刀七人众的七忍刀之一，外形巨大。\n每秒增加5点攻击，击杀敌人则会增加20点攻击");
power = 100 * W::powerWeight;
}
// Raises the fighter's power, not the piece's own stat, so the gain builds up: ten ticks and three
// kills add 50 + 60 = 110.
void OnEverySecond(FighterMain* fighter) override {
  Equipment::OnEverySecond(fighter);
  if (fighter) fighter->power += 5;
}
void OnKillEnemy(FighterMain* fighter, FighterMain*) override {
  if (fighter) fighter->power += 20;
}
}
;

// The class name becomes the registered name that ItemKinds::Make looks up, so renaming a class
// also changes the name it is found by.
#define RIFT_ADD(Name) ItemKinds::Add<Name>(#Name)
// Runs during static initialisation, before anything asks for a piece by name or type. A new piece
// has to be added to this chain, or Item::Copy would reduce it to a plain Item. The && stops at
// the first Add that returns false, leaving the ones after it unregistered.
const bool equipmentRegistered [[maybe_unused]] =
    RIFT_ADD(Equipment_Kunai) && RIFT_ADD(Equipment_Scythe) && RIFT_ADD(Equipment_NinjaForeheadProtector) &&
    RIFT_ADD(Equipment_CombatPants) && RIFT_ADD(Equipment_RedGouyu) && RIFT_ADD(Equipment_BlueGouyu) &&
    RIFT_ADD(Equipment_WindSymbol) && RIFT_ADD(Equipment_ClanSword) && RIFT_ADD(Equipment_WhiteMask) &&
    RIFT_ADD(Equipment_RedGouyu_Refined) && RIFT_ADD(Equipment_BlueGouyu_Refined) && RIFT_ADD(Equipment_EnergyBelt) &&
    RIFT_ADD(Equipment_PalmleafFan) && RIFT_ADD(Equipment_YanMoBelt) && RIFT_ADD(Equipment_NinjaCombatSuit) &&
    RIFT_ADD(Equipment_UchihaTuanFan) && RIFT_ADD(Equipment_DemonHandSword) && RIFT_ADD(Equipment_ThousandHandArmor) &&
    RIFT_ADD(Equipment_YingRobe) && RIFT_ADD(Equipment_BigBaoSword) && RIFT_ADD(Equipment_YanMoNecklace) &&
    RIFT_ADD(Equipment_WindSymbol_Refined) && RIFT_ADD(Equipment_RedGouyu_Prefeat) &&
    RIFT_ADD(Equipment_BlueGouyu_Prefeat) && RIFT_ADD(Equipment_Jiaoji) && RIFT_ADD(Equipment_Pingdie) &&
    RIFT_ADD(Equipment_RedGouyu_God) && RIFT_ADD(Equipment_BlueGouyu_God) && RIFT_ADD(Equipment_Feileishen) &&
    RIFT_ADD(Equipment_LuckyCat) && RIFT_ADD(Equipment_DiamondSword) && RIFT_ADD(Equipment_DiamondPickaxe) &&
    RIFT_ADD(Equipment_BeheadingKnife);
#undef RIFT_ADD

}  // namespace

}  // namespace rift
