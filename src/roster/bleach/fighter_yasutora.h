// 泰虎: a heavy brawler with an armoured right arm. Every dashing blow he throws builds his momentum, shown in
// his meter: his charge carries one or two block charges once it is high enough, his charge's uppercut lets his
// second skill go again at once, and the last blow of his ultimate hits harder the healthier he is.
#pragma once
#include "fighter/display/fighter_display.h"

namespace rift {

class Fighter_Yasutora : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Yasutora>& type);

  // The momentum: 1 when the fighter is made, raised by a step with every dash while below kMaxMoveLevel.
  static constexpr float kStartMoveLevel = 1.0f;
  static constexpr float kMaxMoveLevel = 1.5f;
  static constexpr float kMoveLevelStep = 0.1f;
  // The charge of skill 1 carries one block charge from this momentum, two from the top.
  static constexpr float kOneChargeLevel = 1.3f;
  // The power of the ultimate's last blow at no health; health adds up to 35 % to it.
  static constexpr int kAoyiBasePower = 3000;

  float moveLevel = kStartMoveLevel;

  void Start() override;
  // The meter shows the momentum every physics step.
  void FixedUpdate() override;
  void OnEnterIdle() override;

  // The ultimate's last blow for a fighter at `hpFraction` of his health (0..1).
  static int AoyiHitPower(float hpFraction);

  // ---- Clip events ----
  void AddMove();
  void AddMoveAir();
  void AddMoveDown();
  void Zh1Armor();
  void SetAoyiHit();
  void EnableAoyiHitPower();

 private:
  void DefineRecords();
  // Sets his velocity, then raises the momentum.
  void Dash(float x, float y);
  // One step up while below the top.
  void RaiseMoveLevel();
  static constexpr float kSlack = 1e-4f;
};

}  // namespace rift
