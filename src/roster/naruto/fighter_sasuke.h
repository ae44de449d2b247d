// 佐助: lightning in one hand and fire in his breath. A kicking chain, the lion combo whose follow-ups run only
// while its blows land, the chidori that can finish the lion combo from above, the fire dragon and the kirin.
// One flag carries the lion combo from blow to blow: a landed blow sets it and the clip's next branch reads it.
#pragma once
#include <string>

#include "fighter/display/fighter_display.h"

namespace rift {

class FighterAudioCtrl;
class FighterEffectCtrl;

class Fighter_Sasuke : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Sasuke>& type);

  // The labels his script plays or compares.
  static constexpr const char* kLionHit = "狮子连弹_命中";
  static constexpr const char* kLionLand = "狮子连弹_命中_落地";
  static constexpr const char* kLionChidori = "狮子连弹_千鸟";
  static constexpr const char* kLionChidoriDive = "狮子连弹_千鸟_下落";
  static constexpr const char* kLionChidoriLand = "狮子连弹_千鸟_落地";
  static constexpr const char* kChidoriHit = "千鸟命中";

  void Start() override;
  void OnUseSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnUsedSkill(FighterSkill* skill, const std::string& currentAction) override;

  bool isHitTarget() const { return isHitT; }

  // ---- Clip events ----
  void Cha();
  void szld_sound();
  void OnHitTarget();
  void BounceHit();
  void LianDan();
  void beIdle();
  void SetEffect();
  void QianNiaoTouch();
  void AddQianNiao();
  void K4move();
  void fallDown(float downSpeed);
  void ld();

 private:
  void DefineHits();
  FighterAudioCtrl* Audio() const;

  bool isHitT = false;  // a lion-combo blow has landed and its follow-up is not yet taken
};

}  // namespace rift
