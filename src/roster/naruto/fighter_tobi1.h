// 带土·战争面具: the masked man of the war in his dark robe, fan on his back and chain at his wrist. His meter holds
// one charge at a time, filled by his clips in one of two kinds and drained away over three seconds: a fire charge
// turns his next fire into the great one, a space charge turns his next skill 2 into a short window in which he
// cannot be hit, moves faster and strikes through the foe. His Kamui swallows whoever it touches and carries them
// along with him while his attack and skill 1 turn into follow-ups; his chain steps teleport him behind the foe,
// except against a wall; his ultimate stops the round clock and rolls the camera.
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "fighter/display/fighter_display.h"

namespace rift {

class Attacker_Tobi1_Shenwei;
class FighterSkill;

class Fighter_Tobi_1 : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Tobi_1>& type);

  static constexpr float kChargeTime = 3;     // a charge drains to nothing over this long
  static constexpr float kChargeStep = 0.1f;  // in steps of this long
  static constexpr float kWindowTime = 2;     // the intangible window
  static constexpr float kWindowSpeed = 5;    // his speed rises by this much in it
  static constexpr int kZhjEffect = 13;       // the attack object the combo's flash is

  Ref<Attacker_Tobi1_Shenwei> shenwei;  // the Kamui that last swallowed someone
  SequenceHandle superSkill;            // the running drain of the charge
  SequenceHandle skill2Coroutine;       // the running intangible window
  Ref<Object> eyeEffect;                // shown while a charge is held
  Ref<Object> xuhuaEffect;              // shown through the intangible window
  Ref<Object> k3BlurEffect;             // switched on by a landed "k3"
  bool isCanUseSkill2 = false;          // while true, skill 2 goes back to its own clip every frame
  int powerType = 0;                    // the kind of the last charge: 1 fire, 2 space
  std::vector<glm::vec4> powerColors;   // the meter bar's colour by kind

  bool windowRunning() const { return skill2Coroutine.running(); }
  bool windowUnhittable() const { return unhittable_; }

  void Start() override;
  void FighterUpdate() override;
  void OnHurted(HitVO* hitVO) override;
  void OnUseSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnUsedSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnVisible(bool visible) override;
  void OnEndRound() override;

  void UpdateEye(bool enable);
  bool IsAllowUseSuperSkill2() const;
  // The Kamui that still stands, whatever became of the last one.
  Attacker_Tobi1_Shenwei* LiveShenwei() const;
  void EndSkill2();

  // ---- Clip events ----
  void SuperSkill(int type);
  void JustRenderFighter();
  void k4Move();
  void k5Move();
  void RemoveAllProtectTime(float time);
  void ShenWeiLoop();
  void ShenWeiEnd(float offsetY);
  void Skill2Ghost();
  void AddZhjEffect();
  void SetArmor(int a);
  void AddBishaArmor(int on);
  void K5Effect();
  void BishaFangfanMove();
  void BishaMove();
  void BishaFangfanShadow();
  void FangfanEffect();
  void AoyiFadeIn();

 private:
  void DefineHits();
  void SpendCharge(FighterSkill* skill);
  void RefreshEnergyBar(bool recolour) const;
  // A teleport step: `forward` ahead (and `up`), back inside the arena, then a step back at a wall or a turn.
  void TeleportStep(float forward, float up, float wallStepBack);
  Sequence Drain();
  Sequence Window();

  bool unhittable_ = false;  // the window's own entry on the hit stack is in
  bool speedRaised_ = false;
};

}  // namespace rift
