// The body under every combat object of a fight: its place on the 2.5D stage (x, height above the floor, depth),
// the motion step with velocity, damping and gravity, landing, the depth push of obstacles, hit-stop, pause and
// tint. The object stands in the world at (x, height + depth): depth is drawn as a vertical offset.
#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class ShadowCtrler;

class Animator;
class Collider;
class Rigidbody2D;
class SpriteRenderer;
class SpriteBoxCollisionZCtrler;

// The synchronised fields of a fighter in change-bit order, across the sprite, the fighter body and the fighter.
enum SyncBit : uint64_t {
  kSyncPlayer = 1u << 0,
  kSyncY = 1u << 1,
  kSyncZ = 1u << 2,
  kSyncDirect = 1u << 3,
  kSyncVelocity = 1u << 4,
  kSyncDamping = 1u << 5,
  kSyncSpeed = 1u << 6,
  kSyncPowerMultiplier = 1u << 7,
  kSyncDefenseMultiplier = 1u << 8,
  kSyncCritRate = 1u << 9,
  kSyncCritMultiplier = 1u << 10,
  kSyncHp = 1u << 11,
  kSyncHpMax = 1u << 12,
  kSyncShield = 1u << 13,
  kSyncQi = 1u << 14,
  kSyncQiMax = 1u << 15,
  kSyncEnergy = 1u << 16,
  kSyncEnergyMax = 1u << 17,
  kSyncFighterArmor = 1u << 18,
  kSyncActionState = 1u << 19,
  kSyncGrabTime = 1u << 20,
  kSyncGrabType = 1u << 21,
  kSyncBallTime = 1u << 22,
  kSyncHurtProtection = 1u << 23,
  kSyncProtectTime = 1u << 24,
};

class BaseGameSprite : public Component {
  friend class FighterSync;

 public:
  static void Register(Type<BaseGameSprite>& type);

  static constexpr float kGravityPerStep = 1.175f;
  static constexpr const char* kShadowTemplate = "Prefabs/ShadowObject";

  // ---- Fields ----
  Ref<Component> player;  // the networked player whose fighter this is (network matches only)
  bool isRenderVelocity = true;
  bool isPauseFighter = false;
  bool isAffectedByPause = true;
  bool isAllowSwitchTeam = true;
  glm::vec4 displayColor{1, 1, 1, 1};  // the running tint; white means none
  SequenceHandle spriteColorCoroutine;
  Ref<SpriteRenderer> spriteRenderer;
  int layerLevel = 0;  // added to the draw order by the depth sort
  float stopFrameTime = 0;
  std::string shadowID;
  Ref<ShadowCtrler> shadowCtrler;
  Ref<SpriteBoxCollisionZCtrler> collisionZCtrler;
  int uniqueID = -1;
  // Where the object stood when it was set up (a fighter: its place at the round's start).
  glm::vec3 awakePos{0};
  // Changed synchronised fields since the network layer last sent them.
  uint64_t syncDirtyBits = 0;

  // ---- Position and facing ----
  float x() const;
  float y() const { return y_; }
  float z() const { return z_; }
  void SetY(float value) { SetSyncVar(y_, value, kSyncY); }
  virtual void SetZ(float num) { SetSyncVar(z_, num, kSyncZ); }
  int direct() const { return direct_; }
  // Stores the facing (-1 for a negative argument, else +1) without flipping the drawing.
  virtual void SetDirect(int num) { SetSyncVar(direct_, num < 0 ? -1 : 1, kSyncDirect); }
  // Turns the object: stores the facing and flips the drawing.
  void FaceTo(int num);
  void SetPos(float px, float py, float pz);
  glm::vec3 GetPos() const { return {x(), y_, z_}; }
  void ToGround() { SetPos(x(), 0, z_); }
  void MoveToFloor(float offset) { SetPos(x(), offset, z_); }
  void MoveOnce(float distanceX, float distanceY, float distanceZ, bool isEffectByDirect);

  // ---- Velocity, damping, gravity ----
  virtual glm::vec3 Velocity() const { return velocity_; }
  virtual void SetVelocityVec(glm::vec3 v) { SetSyncVar(velocity_, v, kSyncVelocity); }
  virtual glm::vec3 Damping() const { return damping_; }
  virtual void SetDampingVec(glm::vec3 d) { SetSyncVar(damping_, d, kSyncDamping); }
  void SetVelocity(float speedX, float speedY, float speedZ);
  void SetVelX(float speed);
  void SetVelY(float speed);
  void SetVelZ(float speed);
  void AddVelocity(float speedX, float speedY, float speedZ);
  void SetDamping(float speedX, float speedY, float speedZ) { SetDampingVec({speedX, speedY, speedZ}); }
  void SetDampX(float speed);
  void SetDampY(float speed);
  void SetDampZ(float speed);
  void AddDamping(float speedX, float speedY, float speedZ);
  // Damping that brings each axis with a positive time to rest after about that many seconds.
  glm::vec3 SetDampTime(float damTimeX, float damTimeY);
  float airDownVelocity() const { return airDownVelocity_; }
  // Only while gravity applies, the object is airborne and velocity is rendered.
  void SetAirDownVelocity(float value);
  bool isApplyG() const { return isApplyG_; }
  void SetApplyG(bool enable) { isApplyG_ = enable; }
  bool isInAir() const { return isInAir_; }
  bool isAllowCrossMap() const { return isAllowCrossMap_; }
  void SetAllowCrossMap(bool enable) { isAllowCrossMap_ = enable; }
  void SetRenderVelocity(bool isEnable);

  // ---- Landing and walls ----
  void AddTouchFloorActionEvent(std::function<void()> call) { touchFloorActionEvent_.push_back(std::move(call)); }
  void AddTouchFloorGeneralEvent(std::function<void()> call) { touchFloorGeneralEvent_.push_back(std::move(call)); }
  void ClearTouchFloorActionEvent() { touchFloorActionEvent_.clear(); }
  void ClearTouchFloorGeneralEvent() { touchFloorGeneralEvent_.clear(); }
  // Whether the shown arena says this object is at a side wall or a depth bound; false without an arena.
  bool IsTouchWallX() const;
  bool IsTouchWallZ() const;

  // ---- Pause and hit-stop ----
  virtual void Pause(bool isForcePause);
  virtual void Resume();
  virtual void StopFrame(float time);
  virtual void EndStopFrame();
  virtual void EnableRendering(bool enable);
  bool IsPauseFighter() const { return isPauseFighter || stopFrameTime > 0; }
  // Waits `time` seconds of this object's own time: physics steps in which it is neither paused nor in hit-stop.
  Sequence WaitFighterForSecond(float time);
  // Set by a network match: the object's animation and hit-stop advance only through StepPaced, once for every
  // host step, instead of on frame time, so that its clip-driven moves fall on the same steps on every device.
  bool stepPaced() const { return stepPaced_; }
  void SetStepPaced(bool paced);
  // One host step of a paced object: hit-stop, then the timers of PacedUpdate, then the animation.
  void StepPaced(float seconds);
  // A paced copy that applies no host step in the coming physics step stands still in it: no move, no gravity, no
  // landing, as the host did nothing yet that it could follow.
  void SetHoldStep(bool hold) { holdStep_ = hold; }
  bool isHoldingStep() const { return holdStep_; }

  // ---- Colour ----
  glm::vec4 mainColor() const { return mainColor_; }
  virtual void SetMainColor(glm::vec4 color);
  void SetSpriteColor(float time, glm::vec4 color);
  virtual void RenderColor();

  // ---- Body and depth box ----
  Rigidbody2D* RigidBody() const;
  Collider* DepthBox() const;
  bool isEnableZRigidbodyBox() const;
  void SetEnableZRigidbodyBox(bool enable);
  virtual Collider* SetObstacle();
  virtual void SetNormalSprite();

  // ---- Scripted moves ----
  void MoveToPos(glm::vec3 pos, float time);
  void MoveToTarget(BaseGameSprite* target, std::optional<float> offsetX, std::optional<float> offsetY,
                    std::optional<float> offsetZ, bool isEffectDirect, float speed,
                    std::function<void()> endAction = nullptr);
  void StopMoveCoroutine() { moveCoroutine_.Stop(); }

  // ---- Identity and network ----
  void SetUniqueID(int id);
  int GetUniqueID() const { return uniqueID; }
  bool IsLocalMode() const;
  // Removes the object at once; combat objects fade out first.
  virtual void Destroy();

  // ---- Set-up ----
  void InitialSprite();
  void CreatZBox();
  virtual void SetRenderer(Object* transform);
  Object* fighterTransform() const { return fighterTransform_.get(); }
  Animator* animator() const;

  // ---- Hooks of the motion step ----
  virtual void OnTouchFloor();
  virtual void OnGround();
  virtual bool IsAllowTouchFloor() { return isInAir_; }
  virtual void RenderBox(Collider* other);
  virtual void RenderDirect();
  virtual void RenderVelocity();
  // The depth box's contacts: the first step of a contact and every later one.
  virtual void OnDepthContactEnter(Collider* other) { RenderBox(other); }
  virtual void OnDepthContactStay(Collider* other) { RenderBox(other); }

  void FixedUpdate() override;
  void Update() override;
  // The ground shadow: made from the template under the round's root object and bound to this sprite.
  void InitialShadow(const std::string& link, const std::string& id);
  // Plays shadow look `id` ("Default" when empty); a negative scale hides it, otherwise its scale is multiplied.
  void SetRenderShadow(const std::string& id, float scale);
  void OnDestroy() override;

 protected:
  template <typename T>
  void SetSyncVar(T& field, const T& value, uint64_t bit) {
    if (field == value) return;
    field = value;
    syncDirtyBits |= bit;
  }
  void MotionStep();
  void HitStopCountdown(float seconds);
  // What a paced object counts in host steps instead of in its per-frame update.
  virtual void PacedUpdate(float /*seconds*/) {}

  float y_ = 0;
  float z_ = 0;
  int direct_ = 1;
  glm::vec3 velocity_{0};
  glm::vec3 damping_{0};
  glm::vec4 mainColor_{1, 1, 1, 1};
  bool isAllowCrossMap_ = false;
  bool isApplyG_ = true;
  bool isInAir_ = false;
  bool stepPaced_ = false;
  bool holdStep_ = false;
  float airDownVelocity_ = 0;
  Ref<Object> fighterTransform_;
  Ref<Animator> animator_;
  std::vector<std::function<void()>> touchFloorActionEvent_;
  std::vector<std::function<void()>> touchFloorGeneralEvent_;
  SequenceHandle moveCoroutine_;
};

// The depth box: a child box that meets other depth boxes in (x, depth) whatever the heights, and tells its owner.
class SpriteBoxCollisionZCtrler : public Component {
 public:
  static void Register(Type<SpriteBoxCollisionZCtrler>& type);

  Ref<BaseGameSprite> baseGameSprite;
  Collider* boxCollider() const;

  void Awake() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerStay(Collider* other) override;
};

}  // namespace rift
