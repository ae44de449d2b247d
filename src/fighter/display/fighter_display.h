// The base of every character script: the hooks the fighter core calls at fixed points, each with its base
// behaviour. A boolean hook that answers false vetoes the step that asked it.
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class Collider;
class FighterAttackBoxVO;
class FighterCtrler;
class FighterData;
class FighterEffectCtrl;
class FighterMain;
class FighterMainCtrler;
class FighterSkill;
class HitModel;
class HitVO;
struct AoyiPictureData;

class FighterDisplay : public Component {
 public:
  static void Register(Type<FighterDisplay>& type);

  Ref<FighterMain> Main_Data;
  Ref<FighterCtrler> Fighter_Ctrler;
  glm::vec4 animationColor{1, 1, 1, 1};
  bool isVisible = true;

  FighterMainCtrler* Main_Ctrler() const;
  FighterData* Fighter_Data() const;
  // The fighter's hit model, where the script defines its records when it starts.
  HitModel& hits() const;
  // The fighter's own effect controller, or null before the script is linked.
  FighterEffectCtrl* FighterEffects() const;

  // Links the script to its fighter; its round hooks then fire once, at the next round start and end.
  void Initialize(FighterCtrler* fighterCtrler);
  FighterMain* GetTargetMain() const;
  FighterDisplay* GetTargetDisplay() const;
  Sequence WaitFighterForSecond(float time) const;

  // ---- Hooks, in the order the core knows them ----
  virtual void FighterUpdate() {}
  virtual void GameTimeUpdate() {}
  virtual void GameTimeInFightingUpdate() {}
  virtual void OnCollideRigidbody(Collider*) {}
  virtual bool OnAboutToCollide(FighterAttackBoxVO*, FighterMain*) { return true; }
  virtual bool OnBeCollide(FighterAttackBoxVO*) { return true; }
  virtual void OnHit(HitVO*, FighterMain*) {}
  virtual bool OnDeath() { return true; }
  virtual bool OnBeHit(HitVO*) { return true; }
  virtual void OnBeHited(HitVO*) {}
  virtual void OnHurted(HitVO*) {}
  // Shows the guard effect on the fighter.
  virtual void OnBlocked(HitVO*);
  virtual void OnUseSkill(FighterSkill*, const std::string& currentAction) { (void)currentAction; }
  virtual void OnUsedSkill(FighterSkill*, const std::string& currentAction) { (void)currentAction; }
  virtual bool IsCanUseSkill1() { return true; }
  virtual bool IsCanUseSkill2() { return true; }
  virtual bool IsCanUseSkill3() { return true; }
  virtual bool IsCanUseSkill4() { return true; }
  virtual bool IsCanUseSubSkill1() { return true; }
  virtual bool IsCanUseSubSkill2() { return true; }
  virtual void OnEnterIdle() {}
  virtual void OnVisible(bool) {}
  virtual void OnAppearAction() {}
  virtual void OnLeaveAction() {}
  virtual const AoyiPictureData* OnAoyiPicture(FighterMain*) { return nullptr; }
  virtual void OnStartRound() {}
  virtual void OnEndRound() {}
};

}  // namespace rift
