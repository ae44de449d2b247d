// 一护's last hollow form: the same man under a full horned mask, long hair, bare chest and a black blade, who
// fights bare of tricks and reads his foe. A parry window that the clips open lets a blow land on him but turns
// him into a counter; parries fill a one-unit gauge that turns his two skills into their counter forms. His second
// skill has two charges. His flash steps put him at fixed places about his foe.
#pragma once
#include "fighter/display/fighter_display.h"

namespace rift {

class FighterAttacker;

class Fighter_Ichigo_xb1 : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Ichigo_xb1>& type);

  // His attack objects, by their place in the template's list.
  enum Piece : int {
    kTandi = 0,         // the floor bounce under a foe he slammed down
    kYishan = 1,        // the one cut that follows the last blow of the chain
    kTieLianYueYa = 2,  // the crescent of the pinning cut
    kTq = 3,            // the black burst of the special move's strike
    kAntiXuShan = 4,    // the counter's cutting flash
    kPunch = 5,         // the two blows that burst on a foe
    kFf2atkFX = 6,      // the slashes that flicker round a foe
    kYueya1 = 7,        // the rising cut's crescent
    kYueya2 = 8,        // the crescent that rises from the floor bounce
    kTcyy = 9,          // the ultimate's last crescent
    kAntiSkill2f = 10,  // the counter skill 1's grab
    kAoyidayueya = 11,  // the ultimate's great crescent
    kZangetsu = 12,     // the thrown blade that pins
    kFfyy1 = 13,        // the counter's first crescent
    kFfyy2 = 14,        // the counter's second crescent
    kFfskill2atk = 15,  // the counter skill 2's eight-way flash step
    kAntouZhua = 16,    // the counter skill 2's throw
    kAoyi1 = 17,        // the ultimate's camera
  };
  // His sounds and effects, by their place in the template's lists.
  static constexpr int kYishanSound = 6;
  static constexpr int kParrySounds[] = {14, 15, 16};
  static constexpr int kGaugeFullSound = 17;
  static constexpr int kGaugeFullEffect = 5;
  static constexpr float kParryEnergy = 0.2f;
  static constexpr float kParriesForBonus = 5;
  static constexpr int kSkill2Charges = 2;
  static constexpr float kSkill2ChargeTime = 5;
  static constexpr float kSkill2EmptyCD = 8;

  void Start() override;

  // ---- Hooks ----
  bool OnBeHit(HitVO* hitvo) override;
  void OnUsedSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnEnterIdle() override;

  // ---- Clip events ----
  void SetDefence(int on);
  void Bati();
  void SetSkill2Move();
  void DownATK2();
  void BetterSkillOne();
  void BetterSkillTwo();
  void AddYishan();
  void Feian();
  void TielianyueyaPOS();
  void ShunYi();
  void ShunYiOnlyX();
  void ShunYiShang();
  void ShunYiFront();
  void ShunYiBack();
  void FangFanShunYi();
  void FangFanShunYiFront();
  void FangFanShunYiOnlyX();
  void AnTouShunYiFront();
  void AoyiShunYiOnlyX();

  // ---- What the tests read ----
  float gedangTimes() const { return GedangTimes; }
  bool isDefence() const { return is_defence; }
  bool aoyiYishan() const { return AoyiYishan; }

 private:
  void DefineRecords();
  void Teleport(float x, float y, float z);
  bool Held(bool (*key)(const class FighterControl&)) const;
  FighterAttacker* Spawn(int piece);
  // Spends a full gauge on a counter skill's stronger form.
  void Better(const char* label);

  float GedangTimes = kParriesForBonus;
  bool is_defence = false;
  bool AoyiYishan = false;
  bool feianDefined_ = false;
};

}  // namespace rift
