// 阿飞: the masked man who fools about. His special move is no attack but a short intangibility: blows pass through
// him and his body's own blows pass through the foe, while his attack objects still strike; half a second in, the
// special move becomes his palm strike, and his skills turn into phasing variants that end the intangibility. His
// swirl swallows the foe and carries him; while it holds him, the chain and both skills become follow-ups.
#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "fighter/display/fighter_display.h"

namespace rift {

class Attacker_Tobi_Shenwei;
class FighterAudioCtrl;
class FighterEffectCtrl;
class SpriteRenderer;

class Fighter_Tobi : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Tobi>& type);

  static constexpr const char* kRivalId = "Minato";
  static constexpr const char* kPalmLabel = "必杀1";
  static constexpr float kIntangibleTime = 2;
  static constexpr float kPalmDelay = 0.5f;
  static constexpr float kPalmWindow = 3;

  Ref<Object> EyeObj;
  Ref<SpriteRenderer> xvhuaEffect;
  // The swirl that last made an effective hit; it sets itself here.
  Ref<Attacker_Tobi_Shenwei> shenwei;
  bool isAllowBeHit = true;
  bool isDisableSkill3 = false;

  void Start() override { StartScript(); }
  virtual void StartScript();
  void FighterUpdate() override;

  bool OnAboutToCollide(FighterAttackBoxVO* boxVO, FighterMain* fighter) override;
  bool OnBeCollide(FighterAttackBoxVO* boxVO) override;
  bool IsCanUseSkill3() override { return !isDisableSkill3; }
  void OnUseSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnUsedSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnAppearAction() override;
  const AoyiPictureData* OnAoyiPicture(FighterMain* fighter) override;

  // Skill 3 would start the intangibility: he is not hurting, none runs, its label plays nothing and he is not in
  // his special move or his ultimate.
  bool IsAllowUseSkill3Shenwei() const;
  bool IsIntangible() const { return !isAllowBeHit; }
  // The swirl holds someone and has not let him go.
  bool IsShenweiHolding() const;

  // ---- Clip events ----
  void ShenWeiLoop();
  void ShenWeiEnd(float offsetY);
  void EndSkill3();
  void Zh2Move();
  void Skill3Effect();
  void SetBishaHit();
  void Egg();
  void GoTargetAwakePos();
  void AppearMove();

 protected:
  SequenceHandle xvhuaHandle;
  void StartXvhua();
  Sequence Xvhua();
  Sequence ShowEye();

 private:
  void DefineHits();
  FighterSkill* Skill(const char* id) const;
  FighterAudioCtrl* Audio() const;
  bool IsFacingRival() const;
};

// The same man, quicker on his feet and back to his counter sooner.
class Fighter_Tobi_bz : public Fighter_Tobi {
 public:
  static void Register(Type<Fighter_Tobi_bz>& type);
  static constexpr float kExtraSpeed = 0.5f;
  static constexpr float kCounterSooner = 2;

  void StartScript() override;
  void OnUsedSkill(FighterSkill* skill, const std::string& currentAction) override;
};

}  // namespace rift
