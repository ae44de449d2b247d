// A fighter of a player, of the computer or of an enemy wave: hit points, shield, qi, the character meter, the
// armour stack, the action state, grab, hurt and invincibility timers, its assists and its death. Every change of
// state goes through one of the two host gates: the broadcast gate for events, the state gate for steady values.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/body/base_fighter.h"

namespace rift {

class AttractVO;
class FighterControl;
class FighterCtrler;
class FighterData;
class FighterDisplay;
class FighterMainCtrler;
class HitGetQiFighterCtrler;
class Template;

// The action states of a fighter.
enum ActionState : int {
  kStateIdle = 0,
  kStateMove = 1,
  kStateAttack = 10,
  kStateSkill1 = 11,
  kStateSkill2 = 12,
  kStateSkill3 = 13,
  kStateSkill4 = 14,
  kStateSubSkill1 = 15,
  kStateSubSkill2 = 16,
  kStateAssistSkill = 18,
  kStateAssistChar = 19,
  kStateHurtStand = 21,
  kStateHurtFly = 22,
  kStateDown = 23,
  kStateBusy = 24,  // counter skill, entrance, getting up, exit: not hittable
  kStateLeft = 30,
  kStateShowPose = 31,
  kStateAfterPose = 32,
};

class FighterMain : public BaseFighter {
  friend class FighterSync;

 public:
  static void Register(Type<FighterMain>& type);

  static constexpr float kStandTime = 0.75f;
  static constexpr float kLaunchWindow = 0.25f;  // a launched fighter still rising does not land within it

  FighterMain();
  ~FighterMain() override;

  // ---- Plain fields ----
  int blockArmor = 4;
  float CDRate = 1;
  float bloodSuckingRate = 0;
  Ref<BaseFighter> grabSelfFighter;
  Ref<AttractVO> grabAttractVO;
  bool isStopGrabInHurt = false;
  float stopGrabTimeInHurt = 0;
  std::shared_ptr<Template> SkillAssister;
  std::vector<std::shared_ptr<Template>> CharAssister;
  float hurtTime = 0;
  float lastBeHitTime = 0;
  float lastHurtFlyTime = 0;
  float notBeHitTimeMax = 0;
  float notBeHitAndHitFlyTime = 0, notBeHitAndHitFlyTimeMax = 0;
  float hurtThrPhaseLoopTime = 0, hurtThrPhaseLoopTimeMax = 0, hurtThrPhaseTotalTime = 0;
  float standDyTime = kStandTime;
  float hurtSecPhaseRatio = 0.25f;
  float hurtThrPhaseRatio = 0.6f;
  bool isProtectInStand = true;
  bool isInDeadlock = false;
  std::vector<std::function<void(int)>> touchWallXHurtAction;
  std::vector<std::function<void()>> endGrabAction;
  std::function<void(FighterMain*)> deathAction;

  // ---- Host gates ----
  // Events: offline at once; on the host as a call that every device runs; on a client nothing.
  // `args` are the call's arguments as they travel (FighterNet::Args), for the devices that replay it.
  void ServerRpcAction(std::string_view call, std::function<void()> local, const std::string& args = {});
  // Steady values: offline and on the host at once (the synchronised field carries them); on a client nothing.
  void ServerSyncAction(const std::function<void()>& action);

  // ---- Set-up and links ----
  void Initialize(const Object& templ, TeamVO* side);
  FighterMainCtrler* Main_Ctrler() const;
  FighterCtrler* GetCtrler() const;
  FighterData* GetFighterData() const;
  FighterDisplay* GetFighterDisplay() const;
  FighterControl* GetFighterControl() const;
  HitGetQiFighterCtrler* hitGetQiCtrler() const { return hitGetQiCtrler_.get(); }
  // The hit model, made on a "HitVO" child of the drawn character when the template brought none.
  HitModel& EnsureHitModel();

  // ---- Values ----
  int hp() const { return hp_; }
  void SetHp(int value);
  int hpMax() const { return hpMax_; }
  void SetHpMax(int value);
  float hp_Percent() const { return hpMax_ > 0 ? static_cast<float>(hp_) / static_cast<float>(hpMax_) : 0.0f; }
  void InitHpRate();
  void AddHp(int num);
  void LocAddHp(int num);
  int shield() const { return shield_; }
  void AddShield(int num);
  float qi() const { return qi_; }
  float qiMax() const { return qiMax_; }
  void AddQi(float num);
  // The synchronised qi setter: offline and on the host at once, clamped to the gauge.
  void SetQi(float value);
  float energy() const { return energy_; }
  int energyMax() const { return energyMax_; }
  void SetEnergy(float value);
  void SetEnergyMax(int value) { SetSyncVar(energyMax_, value, kSyncEnergyMax); }
  int baseArmor() const { return fighterArmor_.front(); }
  void SetBaseArmor(int value);
  // The effective armour: the largest entry, or the block armour while block charges remain and it is larger.
  int armor() const;
  int fighterArmor() const;
  const std::vector<int>& armorStack() const { return fighterArmor_; }
  void AddArmor(int num);
  void RemoveArmor(int num);
  void LocRemoveArmor(int num);
  int blockTime() const { return blockTime_; }
  void SetBlockTime(int value);
  int actionState() const { return actionState_; }
  void SetActionState(int value);
  bool IsIdle() const { return actionState_ == kStateIdle || actionState_ == kStateMove; }
  bool IsAttacking() const { return actionState_ >= 10 && actionState_ <= 19; }
  bool IsHurting() const { return actionState_ >= kStateHurtStand && actionState_ <= kStateDown; }
  bool isAllowBeHit() const;
  void SetAllowBeHit(bool value);
  void PushAllowBeHit(bool value) { isAllowBeHit_.push_back(value); }
  void PopAllowBeHit(bool value);
  bool IsAllowBehit() const;
  float protectTime() const { return protectTime_; }
  void SetProtectTime(float value);
  bool IsProtect() const { return protectTime_ > 0; }
  void EndProtect();
  float grabTime() const { return grabTime_; }
  void SetGrabTime(float value);
  int grabType() const { return grabType_; }
  bool IsGrab() const { return grabTime_ > 0; }
  bool ballTime() const { return ballTime_; }
  void SetBallTime(bool value);
  float hurtProtection() const { return hurtProtection_; }
  void SetHurtProtection(float value);
  bool isRenderFighterSprite() const { return isRenderFighterSprite_; }
  void SetRenderFighterSprite(bool value) { isRenderFighterSprite_ = value; }
  bool isVisible() const { return isVisible_; }
  bool isDie() const { return isDie_; }
  bool IsTeamLeader() const;

  // ---- Motion overrides, gated ----
  void SetZ(float num) override;
  void SetDirect(int num) override;
  void SetVelocityVec(glm::vec3 v) override;
  void SetDampingVec(glm::vec3 d) override;

  // ---- Animation by label, broadcast ----
  void GoToAndPlay(const std::string& label, float time = 0, bool isUpdateNow = false) override;
  void GoFrame(const std::string& label) override;
  void Fall(const std::string& fallAction, const std::string& touchAction) override;

  // ---- Visibility, death, removal ----
  void SetVisible(bool isEnable, bool isDisappear);
  void RenderColor() override;
  virtual void OnDeath();
  void CheckDeath();
  void Die();
  void Hit(HitVO* hitVO) override;
  void ClearPositiveBuff(bool isNegative) override;
  Sequence RenderDestroy() override;
  void OnEndRound() override;
  void GameTimeUpdate() override;

  // ---- Hurt reactions ----
  void DoHurtFly(bool isUpdateNow);
  void DoHurtStand(bool isUpdateNow);
  void BounceGround();
  void LocBounceGround();
  void FallGround();
  void LocFallGround();
  void DoInjuredStand();
  void LocDoInjuredStand();
  void DoCantBeHit(float time);
  void LocDoCantBeHit(float time);
  void AddTouchWallXHurtAction(std::function<void(int)> call) { touchWallXHurtAction.push_back(std::move(call)); }
  void ClearTouchWallXHurtAction() { touchWallXHurtAction.clear(); }
  void TouchWallX(int direct) override;
  void AddNumberObjectHit(int num);
  void AddNumberObjectCrit(int num);

  // ---- Show actions and steered moves ----
  void DoAppearAction(bool isDoDefault);
  void DoLeaveAction() { StartSequence(RenderLeaveAction()); }
  Sequence RenderLeaveAction();
  void DoWinAction() { DoPose("胜利"); }
  void DoLoseAction() { DoPose("失败"); }
  void EndShowAction(const std::string& label);
  void Squat(float time);
  void Dash(float speed);
  void ControlingMove(float speedX, float speedZ, float time);
  // Moves `target` (this fighter or one of its attack objects) by this fighter's held arrow keys for `time`.
  Sequence RenderControlTargetToMove(Ref<BaseFighter> target, float speedX, float speedZ, float time);
  void ControledMove(float speedX, float speedZ);

  // ---- Grabs ----
  void SetGrab(float time, int type, float endVecY, float endDampYTime, bool isTriggerGrabAction);
  void LocSetGrab(float time, int type, float endVecY, float endDampYTime, bool isTriggerGrabAction);
  void SetGrabType(int type);
  void ChangeGrabType(int type);
  void EndGrab();
  void LocEndGrab();

  // ---- Assists: one skill assist, and a queue of character assists whose place 0 comes next ----
  void SetSkillAssister(std::shared_ptr<Template> templ);
  void SetCharAssister(std::shared_ptr<Template> a, std::shared_ptr<Template> b, std::shared_ptr<Template> c);
  // Into the first empty place; a full queue grows, so a fourth assist is kept.
  void AddCharAssister(std::shared_ptr<Template> templ);
  void UpdateCharAssisterState();
  int GetCharAssisterNum() const;
  bool IsHasCharAssist() const { return GetCharAssisterNum() > 0; }
  // The whole queue moves up by one place.
  void NextCharAssister();
  // Brings in another member of the side's relay, `offset` places on; only in the boss team relay.
  void RelayFighter(int offset, bool isIgnoreCD);
  // Puts a used character assist of the side's line-up back in front while fewer than three are queued.
  void RestoreCharAssister();
  void DoSkillAssister();
  void DoCharAssister();
  Sequence RenderSkillAssister();
  Sequence RenderCharAssister();
  void CreatSkillAssister();
  void CreatCharAssister();

  // ---- Landing and floor ----
  bool IsAllowTouchFloor() override;
  // Every landing raises dust; a hurt landing adds its own shake to it.
  void OnTouchFloor() override;
  void OnGround() override;
  void RenderBox(Collider* other) override;
  void OnInstantiatedFighterObject() override;

  void FixedUpdate() override;
  void Update() override;
  void PacedUpdate(float seconds) override;
  // The seconds of the timer step now running (a frame, or a host step in a network match): what a script's
  // FighterUpdate scales its per-frame amounts by.
  float frameTime() const { return frameTime_; }

 private:
  bool RisingFromLaunch() const { return lastHurtFlyTime < kLaunchWindow && Velocity().y > 0; }
  void RunEndGrabAction();
  void DoPose(const char* label);

  bool isRenderFighterSprite_ = true;
  bool isVisible_ = true;
  float frameTime_ = 0;
  int hp_ = 15000;
  int hpMax_ = 15000;
  int shield_ = 0;
  int blockTime_ = 0;
  float qi_ = 0;
  float qiMax_ = 400;
  float energy_ = 0;
  int energyMax_ = 1;
  std::vector<int> fighterArmor_{0};
  int actionState_ = kStateIdle;
  std::vector<bool> isAllowBeHit_{true};
  float grabTime_ = 0;
  int grabType_ = -1;
  float endGrabVecY_ = 0;
  float endGrabDampYTime_ = 0;
  bool ballTime_ = false;
  float hurtProtection_ = 0;
  float protectTime_ = 0;
  bool isDie_ = false;
  std::unique_ptr<FighterMainCtrler> mainCtrler_;
  std::unique_ptr<HitGetQiFighterCtrler> hitGetQiCtrler_;
};

}  // namespace rift
