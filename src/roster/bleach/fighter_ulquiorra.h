// 乌尔奇奥拉: a cold, unhurried espada who fights with his bare hands, his sword and green cero. The chain branches
// on the held direction and on his probes, which teleport him onto whoever they touch; each of his three skills
// opens a guard of its own that takes a hit or two without flinching and arms a counter of that skill; right
// after a skill a short window lets the attack key play a defend move whose guard frame takes up to ten hits and
// arms a pursuit. A four-unit meter, filled only by his clips, unlocks sub-skill 1, which powers him for the rest
// of the round: one more guarded hit per skill, and the defend window without meter.
#pragma once
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "fighter/display/fighter_display.h"

namespace rift {

class SpriteRenderer;

class Fighter_Ulquiorra : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Ulquiorra>& type);

  enum class BlockState : int { None = 0, Normal = 1, DefendFrame = 2 };

  static constexpr int InfiniteBlockCount = 10;  // the guard frame's count
  static constexpr float defenceValue = 0.75f;   // the damage share the timed guard takes away
  static constexpr int kEnergyMax = 4;
  static constexpr int kGuardSparkEntry = 14;  // the attack object an absorbed hit throws off
  static constexpr int kCeroBurstEntry = 20;   // the burst under a foe kicked down by "kzh14"

  BlockState blockState = BlockState::None;
  float blockSlowMotionScale = 0.3f;
  float blockSlowMotionDuration = 0.2f;
  int baseBlockCount = 2;
  std::string blockSkillid;  // empty: no skill guard running
  bool isPower = false;
  bool isSkillWindowOpen = false;
  float skillWindowDuration = 1;
  float skillWindowStartTime = 0;
  Ref<SpriteRenderer> normalSpriteRenderer;
  Ref<SpriteRenderer> specialSpriteRenderer;

  bool isSpecialSprite() const;
  bool defenceRunning() const { return defenceCor.running(); }

  void Start() override;
  void FixedUpdate() override;
  void OnBeHited(HitVO* hitVO) override;
  void OnHurted(HitVO* hitVO) override;
  void OnBlocked(HitVO* hitVO) override;
  void OnUsedSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnEnterIdle() override;
  void OnVisible(bool visible) override;

  // ---- The guard ----
  int CalcBlockCount(const std::string& skillId) const;
  static std::string GetDefendActionName(const std::string& skillId);
  static std::string GetCounterLabel(const std::string& skillId, bool isZhuiJi);
  void EnableBlock(std::string skillId);
  void DisableBlock();
  void SetDefence(int enable);
  void EndSkillBlock();
  void SetBishaOnBlock();
  void PlayBlockCounterEffect();
  void SetShineScreen(float time);
  void StartDefenseTime();
  void EndDefenseTime();
  void AddEnergy(float value);
  void UpdateSubSkill1();
  void ActivateSubSkill1Effect();
  void PlayActionIfEnergyFull(std::string actionName);

  // ---- Clip events ----
  void SwitchAtk3();
  void SwitchAtk6();
  void SwitchDownAtk5();
  void SwitchUpAtk6();
  void SetDirectByHurting();
  void MoveToTargetIfHurting(std::string offsets);
  void CaptureTechnique();
  void OnlymovetargetXaxis();
  void OnlymovetargetYaxis();
  void OnlymovetargetXZaxis();
  void Zh1ZhuijiMove();
  void Zh4Move();
  void FallMove();
  void StopFallMove();
  void Zhao2Move();
  void SmallMove();
  void Bati(int level);
  void StopFrame(float time);
  void StopFrameEnemy(float time);
  void StopFrameBoth(float unused);
  void SetZh1FangCD();
  void SetZh2FangCD();
  void AddSkill2CD();
  void AddBishaCD();
  void UpdateZh1Sprite(int isDefault);
  void isAyHit();
  void GoTouchAction();
  void SetShadowActive(std::string active);
  void ResetShadowColor();
  void BishaShadowEffect();
  void Zhao2ZhuijiEffect();
  void BlurEffect();
  void ShowScreenText(std::string text);
  void TestAoyiPicture();

 private:
  void DefineRecords();
  void DefineCancelHitVO(const char* id, const char* gotoAction);
  void DefineMoveHitVO(const char* id, std::optional<float> x, std::optional<float> y, std::optional<float> z,
                       bool onlyHurting);
  void OpenSkillWindow(const std::string& skillId);
  void CloseSkillWindow();
  void PlayBlockEffect();
  void TriggerBlockSkillTwo(const std::string& skillId, bool isZhuiJi);
  void ShowBlockCount() const;
  Sequence DefenseTime();
  Sequence ShineScreen(float time);
  bool Held(bool (*pressed)(const class FighterControl&)) const;
  bool OpponentHurting() const;
  void Steer(float speedX, float speedZFactor, float time, bool stopOnLanding);

  std::string touchSkilllabel;
  SequenceHandle defenceCor;
};

}  // namespace rift
