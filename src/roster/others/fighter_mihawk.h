// 鹰眼: a tall swordsman with one huge black cross of a blade. His chain survives a short return to idle and takes
// up again where it stopped; a heavy blow that lands (or is only blocked) strengthens him until he is knocked into
// the air, which quickens his cooldowns, changes his first skill and lets the clips of his second add a flash of
// invulnerability and after-images; his special move executes a foe at low health. Against his rival swordsman
// his ultimate shows a cut-in of its own.
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/tween.h"
#include "fighter/display/fighter_display.h"

namespace rift {

class Object;

class Fighter_Mihawk : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Mihawk>& type);

  // The roster id against whom his ultimate shows its special cut-in.
  static constexpr const char* kRivalId = "Zoro";
  // The attack object the strengthened third cut of skill 2 throws.
  static constexpr int kZh22WaveEntry = 11;
  // The sound of the first strengthening.
  static constexpr int kStrengthenSound = 15;
  // How long a broken chain waits at idle for the next press.
  static constexpr float kChainWait = 1;
  // The execution's power, the usual one, and the share of hp at which a foe is executed.
  static constexpr int kExecutePower = 3500;
  static constexpr int kStrikePower = 2200;
  static constexpr float kExecuteShare = 0.2f;

  int attackNumber = 0;  // the chain goes on with "砍" + number; 0 starts it again
  bool isStrengthen = false;
  Ref<Object> strengthenEffect;  // his aura while strengthened and visible
  glm::vec4 ghostColor{1, 1, 1, 1};
  Ref<Object> shineTransform;  // a glow faded in while strengthened

  bool chainTimerRunning() const { return attackCoroutine.running(); }

  void Start() override;
  void FixedUpdate() override;

  // ---- Hooks ----
  void OnUseSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnUsedSkill(FighterSkill* skill, const std::string& currentAction) override;
  void OnEnterIdle() override;
  void OnVisible(bool visible) override;
  const AoyiPictureData* OnAoyiPicture(FighterMain* fighter) override;

  // ---- Called by clips and by the hooks ----
  void CheckAttackNumber(std::string currentAction);
  void ClearAttack();
  void StopAttackCoroutine();
  void RemoveCD(float num);
  void EndStrengthen();
  void CheckExecute();
  void CheckZh3Hit();
  void SetStrengAllAction();
  void SetBishaStrengthen();
  void Zh20Strengthen();
  void Zh21Strengthen();
  void Zh22StrengthenMove();
  void Zh22Strengthen();
  void SetZh2Two();
  void SetZh2Three();
  void Skill10Move();
  void Skill11Move();
  void Zh3Move();
  void Skill23Move();

  // Unhittable for `time` seconds of his own unpaused time. The window takes an entry of its own on his stack and
  // gives back only that one, so it never ends another window that still runs.
  Sequence GodTime(float time);
  // Strengthens him: the sound and the bigger cut the first time, the smaller one after.
  void Strengthen(float firstCut, float againCut);
  // Shows the aura and the glow as his state and visibility say.
  void RefreshStrengthen();

 private:
  void DefineRecords();
  Sequence AttackChainTimer();
  Sequence HideShineLater();
  void StrengthenFlash(float ghostTime, float ghostInterval);

  SequenceHandle attackCoroutine;
  SequenceHandle hideShine;
  Tween shineFade;
};

}  // namespace rift
