// The body of everything that fights: a sprite body that belongs to a side, carries the combat stats, holds the
// character template that draws and animates it, owns its attack-box and hurt-box models, and plays animation
// states by label.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "fighter/body/base_game_sprite.h"

namespace rift {

class BeHitModel;
class FighterEffectGroup;
class FighterEffecter;
class FighterBuffDisplay;
class FighterControl;
class FighterMain;
class HitModel;
class HitVO;
class TeamVO;

class BaseFighter : public BaseGameSprite {
  friend class FighterSync;

 public:
  static void Register(Type<BaseFighter>& type);

  // The landing action that means none.
  static constexpr const char* kFree = "free";

  Ref<TeamVO> team;
  float power = 100;
  float defense = 0;
  float lastHitTime = 0;  // seconds since this object last landed a hit
  Ref<Object> FighterObject;
  Ref<HitModel> hitModel;
  Ref<BeHitModel> behitModel;
  bool isAllowTeammateCross = false;
  SequenceHandle controlingMoveCoroutine;

  // Synchronised stats.
  float speed() const { return speed_; }
  void SetSpeed(float v) { SetSyncVar(speed_, v, kSyncSpeed); }
  float powerMultiplier() const { return powerMultiplier_; }
  void SetPowerMultiplier(float v) { SetSyncVar(powerMultiplier_, v, kSyncPowerMultiplier); }
  float defenseMultiplier() const { return defenseMultiplier_; }
  void SetDefenseMultiplier(float v) { SetSyncVar(defenseMultiplier_, v, kSyncDefenseMultiplier); }
  float critRate() const { return critRate_; }
  void SetCritRate(float v) { SetSyncVar(critRate_, v, kSyncCritRate); }
  float critMultiplier() const { return critMultiplier_; }
  void SetCritMultiplier(float v) { SetSyncVar(critMultiplier_, v, kSyncCritMultiplier); }

  const std::string& currentAction() const { return currentAction_; }
  const std::string& lastAction() const { return lastAction_; }
  const std::string& touchAction() const { return touchAction_; }

  // Set-up: stats, the character template instantiated inside this object, the box models.
  void Initialize(const Object& templ, TeamVO* side);
  FighterMain* GetTargetMain() const;
  bool IsHasLabelAction(const std::string& label, bool isDebug = false) const;

  // ---- Hooks for the match and subclasses ----
  virtual void OnInstantiatedFighterObject() {}
  virtual void GameTimeUpdate() {}
  virtual void OnStartRound() {}
  virtual void OnEndRound() {}
  virtual void SetVisible(bool isAble);
  virtual Collider* SetObstacle(bool allowTeammateCross);
  Collider* SetObstacle() override { return SetObstacle(isAllowTeammateCross); }

  // ---- Animation by label ----
  virtual void GoToAndPlay(const std::string& label, float time = 0, bool isUpdateNow = false);
  virtual void GoFrame(const std::string& label);
  // Plays `fallAction` now (unless empty or "null") and `touchAction` on the next landing.
  virtual void Fall(const std::string& fallAction, const std::string& touchAction);
  void ClearTouchAction() { touchAction_ = kFree; }

  // ---- Motion in the fighter's terms ----
  void Move(float speedX, float speedY, float speedZ);
  void MovePercent(float speedX, float speedY, float speedZ);
  void SetDampingPercent(float speedX, float speedY, float speedZ);
  void StopMove();
  // One steering step from the held arrow keys of an input source.
  void ControledMove(const FighterControl* control, float speedX, float speedZ);
  void StopControlingMove();

  // ---- Grabs ----
  // This object grabs `fighter`: the victim remembers its holder, is put into the grab, and this object's pull
  // box `attractVOID` is bound to it (an id that names no pull box binds nothing). With `isStopGrabInHurt` the
  // grab breaks after `stopGrabTimeInHurt` seconds in which the holder is hurt.
  void SetFighterGrab(FighterMain* fighter, float time, int type, const std::string& attractVOID, float endVecY,
                      float endDampYTime, bool isTriggerGrabAction, bool isStopGrabInHurt = false,
                      float stopGrabTimeInHurt = 0);

  // ---- Pause ----
  // A forced pause that does not allow hits also switches the main hurt box off until Resume.
  void Pause(bool isForcePause, bool isAllowBeHit);
  void Pause(bool isForcePause) override { Pause(isForcePause, true); }
  void Resume() override;

  // ---- Hits this object lands ----
  void AddHitEvent(std::function<void()> call, bool isOnce);
  void ClearHitEvent(bool isOnce);
  virtual void Hit(HitVO* hitVO);

  // ---- Attached effects ----
  FighterEffectGroup* EffectGroup() const;
  FighterEffecter* AddEffecter(const Object& effObj);

  // ---- Walls ----
  void AddTouchWallXAction(std::function<void(int)> call);
  void ClearTouchWallXAction() { touchWallXAction_.clear(); }
  virtual void TouchWallX(int direct);

  // ---- Buffs acting on this object; a buff joins when it starts and leaves when it ends ----
  const std::vector<Ref<FighterBuffDisplay>>& buffs() const { return buffs_; }
  void AddBuff(FighterBuffDisplay* buff);
  void RemoveBuff(FighterBuffDisplay* buff);
  // Ends every buff that is harmful (true) or helpful (false).
  virtual void ClearPositiveBuff(bool isNegative);
  void ClearAllBuff();

  // ---- Removal ----
  void Destroy() override;
  virtual Sequence RenderDestroy();

  void SetRenderer(Object* transform) override;
  void OnDepthContactEnter(Collider* other) override;
  void OnGround() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  float speed_ = 15;
  float powerMultiplier_ = 1;
  float defenseMultiplier_ = 1;
  float critRate_ = 0.1f;
  float critMultiplier_ = 1.5f;
  std::string currentAction_;
  std::string lastAction_;
  std::string touchAction_ = kFree;
  std::vector<std::function<void()>> hitOnceEvent_;
  std::vector<std::function<void()>> hitLoopEvent_;
  std::vector<std::function<void(int)>> touchWallXAction_;
  std::vector<Ref<FighterBuffDisplay>> buffs_;
  Ref<FighterEffectGroup> effectGroup_;
};

}  // namespace rift
