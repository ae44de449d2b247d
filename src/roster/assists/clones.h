// The assists that put a copy of the caller's own character on the field: a shadow clone that fights for a moment
// under the computer, steered by its caller's arrows, and a look-alike that bursts when an enemy touches it while
// the caller slips away behind it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class FighterControl;
class FighterMain;

// 影分身: a real fighter of the caller's character, on the caller's side and out of reach of every blow. What it
// does is chosen by the caller's arrows at the moment it appears: down, skill 1; up, skill 2; neither, the attack
// chain, each of its blows once. It goes in a puff at its first return to idle, and only then does the assist
// start its cooldown.
class Assister_ShadowCloneSkill : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_ShadowCloneSkill>& type);

  // A clone that has not gone by itself by then is taken away all the same.
  static constexpr float kLongestStay = 10;

  int skillType = 0;  // 0 the attack chain, 1 skill 1, 2 skill 2
  Ref<FighterMain> cloneFighter;
  bool isAction = false;                // the caller steers the clone
  std::vector<std::string> usedLabels;  // the blows of the chain the clone has struck
  bool isHasNoLabel = false;            // the clone's character has no move for the chosen slot

  FighterControl* mainControl() const;
  FighterControl* cloneControl() const;

  // 鸣人 in his sage form makes his own clones instead.
  bool OnUseAssister(FighterMain* fighter) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Starts the end once: the idle listener and the check for a missing move may both ask.
  void End();
  bool isEnding() const { return ending_; }

 private:
  Sequence Act();
  Sequence Finish();
  Sequence Overstay();
  // The clone, no longer listened to or held by this body.
  Ref<FighterMain> TakeClone();
  // The clone goes now: a puff where it stands, and its object with it.
  void RemoveClone();

  bool ending_ = false;
};

// 分身爆破: a look-alike of the caller stands where it called, the caller leaps ten steps back and fades to a
// shadow for four seconds, and the first enemy to touch the look-alike sets it off.
class ShadowCloneBoom : public FighterAttackerDisplay {
 public:
  static void Register(Type<ShadowCloneBoom>& type);

  static constexpr float kLeap = 10;
  static constexpr float kHidden = 4;

  Ref<FighterMain> fighter;  // the caller while it hides
  SequenceHandle buffCoroutine;

  void Start() override;
  void OnDestroy() override;

  // ---- Clip events ----
  // The look-alike: the caller's own figure on this body, and the touch that sets it off.
  void AddFenshen();
  // The look-alike is gone: no shadow under the blast.
  void SetBlackShadow();
  // The caller shows again.
  void EndBuff();

 private:
  Sequence Hide();
};

}  // namespace rift
