/*
 * Moves, collides and freezes a sprite that has both height and depth on top of flat 2D physics.
 * Height y_ and depth z_ are stored apart while the world's vertical coordinate is their sum, and
 * a child box, whose vertical size means depth, serves as the footprint. InitialSprite must run
 * first to link the renderer and build shadow and box. Each fixed step, MotionStep reads the
 * position back from the world, advances depth, places the box and passes the stored velocity to
 * the body. Pause and hit-stop freeze through the same call, and neither lifts the freeze while
 * the other holds.
 */
#include "fighter/body/base_game_sprite.h"

#include <cmath>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter/fighter_main.h"
#include "foundation/utils.h"
#include "match/effects/shadow_ctrler.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/stage/map_main.h"

namespace rift {

RIFT_REGISTER(BaseGameSprite, Component);
RIFT_REGISTER(SpriteBoxCollisionZCtrler, Component);

namespace {

constexpr float kStep = TimeState::kStep;

bool IsWhite(glm::vec4 c) {
  glm::vec4 d = c - glm::vec4(1);
  return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void BaseGameSprite::Register(Type<BaseGameSprite>& type) {
  type.Field("isAffectedByPause", &BaseGameSprite::isAffectedByPause)
      .Field("isAllowSwitchTeam", &BaseGameSprite::isAllowSwitchTeam)
      .Field("layerLevel", &BaseGameSprite::layerLevel)
      .Field("shadowID", &BaseGameSprite::shadowID);
}

// ---- Position and facing ----

float BaseGameSprite::x() const { return object().WorldPosition().x; }

void BaseGameSprite::FaceTo(int num) {
  SetDirect(num);
  RenderDirect();
}

// World y carries height plus depth: SetPos(2, 3, 1) puts the object at world (2, 4) with y_ 3 and
// z_ 1.
void BaseGameSprite::SetPos(float px, float py, float pz) {
  object().SetWorldPosition({px, py + pz, 0});
  SetY(py);
  SetZ(pz);
}

void BaseGameSprite::MoveOnce(float distanceX, float distanceY, float distanceZ, bool isEffectByDirect) {
  float dx = isEffectByDirect ? distanceX * static_cast<float>(direct_) : distanceX;
  float height = object().WorldPosition().y - z_;  // read from the world, not the stored height
  SetPos(x() + dx, height + distanceY, z_ + distanceZ);
}

// ---- Velocity, damping, gravity ----

void BaseGameSprite::SetVelocity(float speedX, float speedY, float speedZ) {
  SetVelocityVec({speedX, speedY, speedZ});
  // Gravity builds its fall speed here, apart from the velocity; without the reset the old fall
  // would be added to the new vertical speed. SetVelX, SetVelZ and AddVelocity leave it alone.
  airDownVelocity_ = 0;
}

void BaseGameSprite::SetVelX(float speed) {
  glm::vec3 v = Velocity();
  SetVelocityVec({speed, v.y, v.z});
}

void BaseGameSprite::SetVelY(float speed) {
  glm::vec3 v = Velocity();
  SetVelocityVec({v.x, speed, v.z});
  airDownVelocity_ = 0;
}

void BaseGameSprite::SetVelZ(float speed) {
  glm::vec3 v = Velocity();
  SetVelocityVec({v.x, v.y, speed});
}

void BaseGameSprite::AddVelocity(float speedX, float speedY, float speedZ) {
  SetVelocityVec(Velocity() + glm::vec3(speedX, speedY, speedZ));
}

void BaseGameSprite::SetDampX(float speed) {
  glm::vec3 d = Damping();
  SetDampingVec({speed, d.y, d.z});
}

void BaseGameSprite::SetDampY(float speed) {
  glm::vec3 d = Damping();
  SetDampingVec({d.x, speed, d.z});
}

void BaseGameSprite::SetDampZ(float speed) {
  glm::vec3 d = Damping();
  SetDampingVec({d.x, d.y, speed});
}

void BaseGameSprite::AddDamping(float speedX, float speedY, float speedZ) {
  SetDampingVec(Damping() + glm::vec3(speedX, speedY, speedZ));
}

glm::vec3 BaseGameSprite::SetDampTime(float damTimeX, float damTimeY) {
  glm::vec3 v = Velocity();
  glm::vec3 d = Damping();
  if (damTimeX > 0) d.x = std::abs(kStep * (v.x / damTimeX));
  if (damTimeY > 0) d.y = std::abs(kStep * (v.y / damTimeY));
  SetDampingVec(d);
  return Damping();
}

void BaseGameSprite::SetAirDownVelocity(float value) {
  if (isApplyG_ && isInAir_ && isRenderVelocity) airDownVelocity_ = value;
}

void BaseGameSprite::SetRenderVelocity(bool isEnable) {
  isRenderVelocity = isEnable;
  // RenderVelocity no longer writes to the body once this is off, so it would drift on at its last
  // velocity.
  if (!isEnable)
    if (Rigidbody2D* body = RigidBody()) body->velocity = glm::vec2(0);
}

// ---- Pause and hit-stop ----

void BaseGameSprite::Pause(bool isForcePause) {
  if (!isForcePause && (!isAffectedByPause || isPauseFighter)) return;
  isPauseFighter = true;
  if (stopFrameTime <= 0) EnableRendering(false);
}

void BaseGameSprite::Resume() {
  isPauseFighter = false;
  // A hit-stop still running keeps the freeze; HitStopCountdown lifts it later.
  if (stopFrameTime <= 0) EnableRendering(true);
}

// Overlapping hit-stops do not add up: with 0.1 left, a new 0.3 gives 0.3 and a new 0.05 changes
// nothing. A time of 0 must not freeze, since HitStopCountdown skips such values and would not end
// it.
void BaseGameSprite::StopFrame(float time) {
  if (stopFrameTime > 0) {
    stopFrameTime = std::max(stopFrameTime, time);
    return;
  }
  if (time <= 0) return;  // no hit-stop to start
  stopFrameTime = time;
  EnableRendering(false);
}

void BaseGameSprite::EndStopFrame() {
  if (!isPauseFighter) EnableRendering(true);
}

// Stops animation and motion, not drawing. Enabling does not bring the body's velocity back; the
// next RenderVelocity writes it from the stored one.
void BaseGameSprite::EnableRendering(bool enable) {
  if (Animator* a = animator()) a->speed = enable ? 1.0f : 0.0f;
  if (!enable)
    if (Rigidbody2D* body = RigidBody()) body->velocity = glm::vec2(0);
}

// Counts only unpaused steps. The elapsed time must exceed the limit, so 0 still takes one step,
// while a negative time returns at once. The Ref is checked after each wait because the sprite may
// be destroyed meanwhile.
Sequence BaseGameSprite::WaitFighterForSecond(float time) {
  Ref<BaseGameSprite> self(this);
  float elapsed = 0;
  while (!(elapsed > time)) {
    co_await WaitStep{};
    if (!self) co_return;
    if (!self->IsPauseFighter()) elapsed += kStep;
  }
}

// ---- Colour ----

void BaseGameSprite::SetMainColor(glm::vec4 color) {
  mainColor_ = color;
  if (SpriteRenderer* r = spriteRenderer.get()) r->color = glm::vec4(color.r, color.g, color.b, 1);
}

void BaseGameSprite::SetSpriteColor(float time, glm::vec4 color) {
  // The earlier timer has to stop, or it would reset the new tint to white too soon.
  spriteColorCoroutine.Stop();
  if (glm::dot(color, color) < 1e-10f) color = glm::vec4(1);
  displayColor = color;
  // The sprite and time are passed as parameters, which the coroutine frame keeps; captures would
  // die with the temporary lambda at the first suspension.
  spriteColorCoroutine = StartSequence([](BaseGameSprite* self, float t) -> Sequence {
    co_await self->WaitFighterForSecond(t);
    self->spriteColorCoroutine = {};
    self->displayColor = glm::vec4(1);
  }(this, time));
}

void BaseGameSprite::RenderColor() {
  if (IsWhite(displayColor)) return;
  if (SpriteRenderer* r = spriteRenderer.get()) r->color = displayColor;
}

// ---- Body and depth box ----

Rigidbody2D* BaseGameSprite::RigidBody() const { return GetComponent<Rigidbody2D>(); }

Collider* BaseGameSprite::DepthBox() const { return collisionZCtrler ? collisionZCtrler->boxCollider() : nullptr; }

bool BaseGameSprite::isEnableZRigidbodyBox() const {
  Collider* box = DepthBox();
  return box && box->colliderEnabled();
}

void BaseGameSprite::SetEnableZRigidbodyBox(bool enable) {
  if (Collider* box = DepthBox()) box->SetColliderEnabled(enable);
}

Collider* BaseGameSprite::SetObstacle() {
  Collider* box = DepthBox();
  if (box) {
    int layer = Physics::NameToLayer("Obstacle");
    if (layer >= 0) box->object().layer = layer;
  }
  // A static body is what RenderBox requires before it pushes others away, and RenderVelocity
  // gives it no velocity.
  if (Rigidbody2D* body = RigidBody()) body->bodyType = BodyType::Static;
  if (box) box->SetColliderEnabled(true);
  return box;
}

void BaseGameSprite::SetNormalSprite() {
  if (Collider* box = DepthBox()) {
    int layer = Physics::NameToLayer("Fighter");
    if (layer >= 0) box->object().layer = layer;
  }
  if (Rigidbody2D* body = RigidBody()) body->bodyType = BodyType::Dynamic;
}

void BaseGameSprite::RenderBox(Collider* other) {
  Rigidbody2D* body = RigidBody();
  Collider* own = DepthBox();
  if (!body || !body->isStatic() || !own || !other) return;
  auto* otherBox = other->GetComponent<SpriteBoxCollisionZCtrler>();
  BaseGameSprite* sprite = otherBox ? otherBox->baseGameSprite.get() : nullptr;
  if (!sprite) return;
  float dx = std::abs(x() - sprite->x());
  float dz = std::abs(z_ - sprite->z());
  Bounds2 mine = own->WorldBounds();
  float width = mine.size().x + other->WorldBounds().size().x;
  float depth = mine.size().y;
  // The reach in x widens with the distance in depth. With a summed width of 6 and depth 1, dz 0.1
  // caps k at 2 and needs dx below 3, while dz 0.5 gives k 1 and needs dx below 6. A dz of 0
  // divides to infinity, which the cap also turns into 2.
  float k = std::min(2.0f / (dz / (depth - 0.75f)), 2.0f);
  if (!(dx < width / k)) return;
  auto* main = dynamic_cast<FighterMain*>(sprite);
  float margin = main && main->IsHurting() ? 1.0f : 0.75f;
  // Without a map the depth range is open on both sides.
  float mapMin = -std::numeric_limits<float>::infinity();
  float mapMax = std::numeric_limits<float>::infinity();
  if (MapMain* map = MapMain::I()) {
    mapMin = map->MapZ_Min;
    mapMax = map->MapZ_Max;
  }
  float nearEdge = z_ - depth / 2;
  float farEdge = z_ + depth / 2;
  // Pushes the other sprite out on the side it already stands on. With z_ 0, depth 1 and margin
  // 0.75, the near edge is -0.5, so a sprite at -0.2 goes to -1.25. Equal depths push neither way,
  // and an edge at or beyond the map's limit is skipped.
  if (nearEdge > mapMin && sprite->z() > nearEdge - margin && z_ > sprite->z()) sprite->SetZ(nearEdge - margin);
  if (farEdge < mapMax && sprite->z() < farEdge + margin && z_ < sprite->z()) sprite->SetZ(farEdge + margin);
}

bool BaseGameSprite::IsTouchWallX() const {
  MapMain* map = MapMain::I();
  return map && map->IsTouchWallX(this);
}

bool BaseGameSprite::IsTouchWallZ() const {
  MapMain* map = MapMain::I();
  return map && map->IsTouchWallZ(this);
}

// ---- Scripted moves ----

void BaseGameSprite::MoveToPos(glm::vec3 pos, float time) {
  moveCoroutine_.Stop();
  if (time <= 0) {
    SetPos(pos.x, pos.y, pos.z);
    return;
  }
  moveCoroutine_ = StartSequence([](BaseGameSprite* self, glm::vec3 goal, float t) -> Sequence {
    // Each axis gets its own step, sized so that all cover their distance in the same time: 6
    // units in 2 seconds is kStep * 3 per step.
    glm::vec3 step = kStep * glm::abs(goal - self->GetPos()) / t;
    while (true) {
      co_await WaitStep{};
      glm::vec3 p = self->GetPos();
      if (std::abs(p.x - goal.x) < 0.5f && std::abs(p.y - goal.y) < 0.5f && std::abs(p.z - goal.z) < 0.25f) {
        self->SetPos(goal.x, goal.y, goal.z);
        co_return;
      }
      self->SetPos(Utils::Num_Attract(goal.x, p.x, step.x), Utils::Num_Attract(goal.y, p.y, step.y),
                   Utils::Num_Attract(goal.z, p.z, step.z));
    }
  }(this, pos, time));
}

void BaseGameSprite::MoveToTarget(BaseGameSprite* target, std::optional<float> offsetX, std::optional<float> offsetY,
                                  std::optional<float> offsetZ, bool isEffectDirect, float speed,
                                  std::function<void()> endAction) {
  // A null target leaves a move already under way running; any other call replaces it, and the
  // replaced move's endAction is not called.
  if (!target) return;
  moveCoroutine_.Stop();
  auto goalFrom = [=](BaseGameSprite* t, glm::vec3 keep) {
    glm::vec3 goal = keep;
    // With offset 2, a target at x 10 facing -1 gives 8 when facing counts. An axis without an
    // offset keeps the value passed in, which starts as this sprite's own position.
    if (offsetX) goal.x = t->x() + *offsetX * (isEffectDirect ? static_cast<float>(t->direct()) : 1.0f);
    if (offsetY) goal.y = t->y() + *offsetY;
    if (offsetZ) goal.z = t->z() + *offsetZ;
    return goal;
  };
  if (speed == 0) {
    glm::vec3 goal = goalFrom(target, GetPos());
    SetPos(goal.x, goal.y, goal.z);
    if (endAction) endAction();
    return;
  }
  moveCoroutine_ = StartSequence(
      [](BaseGameSprite* self, Ref<BaseGameSprite> t, float v, auto goalOf, std::function<void()> done) -> Sequence {
        // A negative speed ends here without moving or calling endAction; 0 was handled above as a
        // jump.
        if (!(v > 0)) co_return;
        glm::vec3 goal = self->GetPos();
        while (true) {
          // The goal follows a moving target; if the target disappears, the last goal is kept and
          // the move still finishes.
          if (BaseGameSprite* target = t.get()) goal = goalOf(target, goal);
          glm::vec3 p = self->GetPos();
          if (std::abs(p.x - goal.x) <= 0.5f && std::abs(p.y - goal.y) <= 0.5f && std::abs(p.z - goal.z) <= 0.25f) {
            self->SetPos(goal.x, goal.y, goal.z);
            if (done) done();
            co_return;
          }
          float step = v * kStep;
          self->SetPos(Utils::Num_Attract(goal.x, p.x, step), Utils::Num_Attract(goal.y, p.y, step),
                       Utils::Num_Attract(goal.z, p.z, step / 2));
          co_await WaitStep{};
        }
      }(this, Ref<BaseGameSprite>(target), speed, goalFrom, std::move(endAction)));
}

// ---- Identity ----

void BaseGameSprite::SetUniqueID(int id) {
  if (uniqueID != -1) {
    Log::Warning("当前对象已有唯一ID");
    return;
  }
  uniqueID = id;
}

bool BaseGameSprite::IsLocalMode() const { return !GameMode::IsNetworkMode() && !player; }

void BaseGameSprite::Destroy() {
  // Its trails and falling sparks stay behind to play out.
  LetEffectsPlayOut(object());
  Runtime::Get().Destroy(gameObject());
}

// ---- Set-up ----

void BaseGameSprite::InitialSprite() {
  awakePos = GetPos();
  displayColor = glm::vec4(1);
  if (shadowID.empty()) shadowID = "Default";
  InitialShadow(kShadowTemplate, shadowID);
  if (GameCtrl* game = GameCtrl::I()) SetUniqueID(game->DistributeObjectID());
  // Must precede SetMainColor, which writes through the renderer found here. The call is virtual,
  // so a subclass also links its own parts now.
  SetRenderer(&object());
  SetMainColor(glm::vec4(1));
  RenderDirect();
  CreatZBox();
}

void BaseGameSprite::CreatZBox() {
  Object* box = Runtime::Get().CreateObject("Z_Box", &object());
  int layer = Physics::NameToLayer("Fighter");
  if (layer >= 0) box->layer = layer;
  box->AddComponent<BoxCollider>();
  // The collider is added first, so the controller's Awake can find and size it instead of adding
  // one.
  auto* ctrler = box->AddComponent<SpriteBoxCollisionZCtrler>();
  ctrler->baseGameSprite = this;
  collisionZCtrler = ctrler;
}

Animator* BaseGameSprite::animator() const { return animator_.get(); }

void BaseGameSprite::SetRenderer(Object* transform) {
  fighterTransform_ = transform;
  // While step-paced, StepPaced ticks the animator, so the flag has to be taken off the old
  // animator and put on the new one.
  if (Animator* old = animator_.get(); old && stepPaced_) old->ownerDriven = false;
  animator_ = transform ? transform->GetComponent<Animator>() : nullptr;
  if (Animator* a = animator_.get(); a && stepPaced_) a->ownerDriven = true;
  spriteRenderer = transform ? transform->GetComponent<SpriteRenderer>() : nullptr;
}

// ---- Motion step ----

void BaseGameSprite::OnTouchFloor() {
  glm::vec3 v = Velocity();
  SetVelocityVec({v.x, 0, v.z});
  airDownVelocity_ = 0;
}

void BaseGameSprite::OnGround() {
  // Callbacks added while these run belong to this landing too, and are dropped with them.
  auto action = touchFloorActionEvent_;
  auto general = touchFloorGeneralEvent_;
  for (auto& call : action) call();
  for (auto& call : general) call();
  touchFloorActionEvent_.clear();
  touchFloorGeneralEvent_.clear();
}

void BaseGameSprite::RenderDirect() {
  glm::vec3& s = object().localScale;
  // The absolute value keeps repeated calls stable: a scale of -1 facing -1 stays -1, where plain
  // multiplication would flip it each step.
  s = {std::abs(s.x) * static_cast<float>(direct_), s.y, 1};
}

void BaseGameSprite::RenderVelocity() {
  if (!isRenderVelocity) return;
  Rigidbody2D* body = RigidBody();
  // Gravity and floor.
  if (isApplyG_ && isInAir_) {
    airDownVelocity_ -= kGravityPerStep;
  } else {
    airDownVelocity_ = 0;
  }
  GameCtrl* game = GameCtrl::I();
  float floorY = game ? game->touchFloorY : 0.1f;
  // A body still rising counts as airborne even below floorY. Otherwise the height snaps to 0, and
  // IsAllowTouchFloor decides whether that is a landing that also clears vertical speed.
  if (y_ > floorY || (body && body->velocity.y > 0)) {
    isInAir_ = true;
  } else {
    SetY(0);
    SetPos(x(), 0, z_);
    if (IsAllowTouchFloor()) {
      isInAir_ = false;
      OnTouchFloor();
    }
  }
  // Runs on each grounded step, not just on landing, so a callback added while standing fires at
  // the next one.
  if (!isInAir_) OnGround();
  // Velocity to body; this step moves with the values before damping.
  if (!body || body->isStatic()) return;
  glm::vec3 v = Velocity();
  // Depth speed joins only when v.y is not 0: v.y 3, v.z 2 and fall -1 give 4. On the ground the
  // floor snap already moves world y with z_; adding v.z there would make the body look as if it
  // were rising, and the next step would take a walk in depth for a jump.
  body->velocity = {v.x, (v.y != 0 ? v.y + v.z : 0.0f) + airDownVelocity_};
  glm::vec3 d = Damping();
  for (int axis = 0; axis < 3; ++axis)
    if (v[axis] != 0 && d[axis] != 0) v[axis] = Utils::Num_wake(v[axis], d[axis]);
  SetVelocityVec(v);
}

void BaseGameSprite::MotionStep() {
  if (IsPauseFighter()) return;
  // Pause and StopFrame zero the body when they begin; a held step has to do it here.
  if (holdStep_) {
    if (Rigidbody2D* body = RigidBody()) body->velocity = glm::vec2(0);
    return;
  }
  // Physics has moved the object since the last step, so height is recovered using the old z_,
  // before depth advances.
  SetY(object().WorldPosition().y - z_);
  SetZ(z_ + Velocity().z * kStep);
  if (Collider* box = DepthBox()) {
    Rigidbody2D* body = RigidBody();
    float p = object().WorldPosition().y;
    float v = body ? body->velocity.y : 0.0f;
    // Cancels the height so the box lies at world y equal to z_, allowing for the body's coming
    // movement. At world y 5, depth 2 and no velocity, local y is -3, and 5 - 3 = 2.
    box->object().localPosition = {0, -(p + v * kStep - z_), 0};
  }
  RenderDirect();
  RenderVelocity();
  RenderColor();
}

void BaseGameSprite::HitStopCountdown(float seconds) {
  if (isPauseFighter || stopFrameTime <= 0) return;
  // Clamped so that the test for exactly 0 catches an overshoot, such as 0.1 left minus 0.3.
  stopFrameTime = std::max(stopFrameTime - seconds, 0.0f);
  if (stopFrameTime == 0) EndStopFrame();
}

void BaseGameSprite::SetStepPaced(bool paced) {
  stepPaced_ = paced;
  // A hold left set would keep MotionStep from moving the sprite after pacing ends.
  if (!paced) holdStep_ = false;
  if (Animator* a = animator()) a->ownerDriven = paced;
}

void BaseGameSprite::StepPaced(float seconds) {
  if (!stepPaced_) return;
  // Comes before the animator tick, so a hit-stop ending now lets the animation advance within
  // this same call.
  HitStopCountdown(seconds);
  PacedUpdate(seconds);
  if (Animator* a = animator(); a && a->started() && a->isActiveAndEnabled()) a->Tick(seconds);
}

void BaseGameSprite::FixedUpdate() { MotionStep(); }

void BaseGameSprite::Update() {
  if (!stepPaced_) HitStopCountdown(Runtime::Get().time.deltaTime);
}

void BaseGameSprite::OnDestroy() {
  // The shadow hangs under the match's GameState object, not under this sprite, so it would
  // outlive it.
  if (ShadowCtrler* shadow = shadowCtrler.get()) Runtime::Get().Destroy(shadow->gameObject());
}

void BaseGameSprite::InitialShadow(const std::string& link, const std::string& id) {
  GameCtrl* game = GameCtrl::I();
  Object* root = game ? game->GameState.get() : nullptr;
  if (!root) return;
  Object* templ = Utils::LoadPrefab(link);
  if (!templ) return;
  Object* shadow = Runtime::Get().Instantiate(*templ, root);
  shadow->SetName(templ->name());
  shadowCtrler = shadow->GetComponent<ShadowCtrler>();
  if (ShadowCtrler* ctrler = shadowCtrler.get()) ctrler->Inital(id, this);
}

void BaseGameSprite::SetRenderShadow(const std::string& id, float scale) {
  ShadowCtrler* shadow = shadowCtrler.get();
  if (!shadow) return;
  shadow->RenderANtor(id.empty() ? "Default" : id);
  glm::vec3& s = shadow->object().localScale;
  // The factor applies to the current scale, so two calls with 0.5 leave a quarter; a negative one
  // shrinks the shadow to nothing.
  s = scale < 0 ? glm::vec3(0) : s * scale;
}

// ---- Depth box ----

void SpriteBoxCollisionZCtrler::Register(Type<SpriteBoxCollisionZCtrler>& type) {
  type.Field("baseGameSprite", &SpriteBoxCollisionZCtrler::baseGameSprite);
}

Collider* SpriteBoxCollisionZCtrler::boxCollider() const { return GetComponent<BoxCollider>(); }

void SpriteBoxCollisionZCtrler::Awake() {
  auto* box = GetComponent<BoxCollider>();
  if (!box) box = object().AddComponent<BoxCollider>();
  // These values replace whatever the collider had; the 1 is extent in depth, not height.
  box->offset = {0, -2.25f};
  box->size = {3, 1};
}

void SpriteBoxCollisionZCtrler::OnTriggerEnter(Collider* other) {
  if (BaseGameSprite* owner = baseGameSprite.get()) owner->OnDepthContactEnter(other);
}

void SpriteBoxCollisionZCtrler::OnTriggerStay(Collider* other) {
  if (BaseGameSprite* owner = baseGameSprite.get()) owner->OnDepthContactStay(other);
}

}  // namespace rift
