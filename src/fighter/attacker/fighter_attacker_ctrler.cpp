/*
 * Applies an attack template's settings to its live object and turns calls from clips and scripts
 * into operations on that object. FighterAttacker creates the rules object, whose Initialize
 * passes itself to the component; the component then stores the attack object in Attacker_Data,
 * which nearly all later calls go through. With no object linked, the calls that test it do
 * nothing. Speeds and offsets given along x are relative to the facing, so one clip serves both
 * directions, while y and z are used as given.
 */
#include "fighter/attacker/fighter_attacker_ctrler.h"

#include "control/ai/fighter_ai_rect.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "fighter/body/clip_motion.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/events/fight_effect_animation_event.h"
#include "fighter/events/fighter_animation_event.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "foundation/roles/base_role_data.h"
#include "match/game_ctrl.h"

namespace rift {

RIFT_REGISTER(FighterAttackerCtrler, Component);

void FighterAttackerCtrler::Register(Type<FighterAttackerCtrler>& type) {
  // The strings are separate from the members they bind, as "assisterData" for assisterData_
  // shows, so renaming a member does not rename its field. Attacker_Data, Effect_Ctrl and
  // Audio_Ctrl are left out because Initialize fills them.
  type.Field("AttackerObjectList", &FighterAttackerCtrler::AttackerObjectList)
      .Field("fighterTransform", &FighterAttackerCtrler::fighterTransform)
      .Field("initPos", &FighterAttackerCtrler::initPos)
      .Field("isApplyG", &FighterAttackerCtrler::isApplyG)
      .Field("isAllowCrossMap", &FighterAttackerCtrler::isAllowCrossMap)
      .Field("isAffectedByPause", &FighterAttackerCtrler::isAffectedByPause)
      .Field("isEnableZRigidbodyBox", &FighterAttackerCtrler::isEnableZRigidbodyBox)
      .Field("isAllowSwitchTeam", &FighterAttackerCtrler::isAllowSwitchTeam)
      .Field("shadowID", &FighterAttackerCtrler::shadowID)
      .Field("shadowScale", &FighterAttackerCtrler::shadowScale)
      .Field("layerOffset", &FighterAttackerCtrler::layerOffset)
      .Field("assisterData", &FighterAttackerCtrler::assisterData_);
}

FighterAttackerMainCtrler* FighterAttackerCtrler::Main_Ctrler() const {
  return Attacker_Data ? Attacker_Data->Main_Ctrler() : nullptr;
}

AssisterData* FighterAttackerCtrler::GetAssisterData() const { return assisterData_.get(); }

void FighterAttackerCtrler::SetAssisterData(AssisterData* data) { assisterData_ = data; }

// Null when either child is missing, with a warning that tells which one, so callers must test the
// result.
FighterAIRect* FighterAttackerCtrler::GetAIRect() const {
  Object* rect = object().Find("AIRect");
  if (!rect) {
    Log::Warning("未获取到rect对象");
    return nullptr;
  }
  Object* range = rect->Find("Range");
  if (!range) {
    Log::Warning("未获取到range对象");
    return nullptr;
  }
  return range->GetComponent<FighterAIRect>();
}

void FighterAttackerCtrler::Initialize(FighterAttackerMainCtrler* mainCtrler) {
  FighterAttacker* a = mainCtrler ? mainCtrler->main() : nullptr;
  // Linked before anything else, since the script started further down reaches the attack object
  // through this reference.
  Attacker_Data = a;
  if (!a) return;
  Effect_Ctrl = GetComponent<FighterEffectCtrl>();
  if (Effect_Ctrl) Effect_Ctrl->Initial(a);
  Audio_Ctrl = GetComponent<FighterAudioCtrl>();
  if (shadowScale == 0) shadowScale = 1;
  if (!shadowID.empty()) a->shadowID = shadowID;
  a->SetRenderShadow(shadowID, shadowScale);
  a->layerLevel = layerOffset;
  // Placed before the script is linked, so the script starts from the offset position. The facing
  // at this moment decides which way the x offset goes.
  mainCtrler->InitPos(initPos.x, initPos.y, initPos.z);
  a->SetApplyG(isApplyG);
  a->SetAllowCrossMap(isAllowCrossMap);
  a->isAffectedByPause = isAffectedByPause;
  a->SetEnableZRigidbodyBox(isEnableZRigidbodyBox);
  a->isAllowSwitchTeam = isAllowSwitchTeam;
  // Remembered because the next line fills the field. A root used as fallback must carry a display
  // script, or the reference is cleared again and set-up stops before activation; a transform set
  // by the template may go without one.
  bool wasUnset = !fighterTransform;
  if (wasUnset) fighterTransform = &object();
  if (auto* script = fighterTransform->GetComponent<FighterAttackerDisplay>()) {
    script->Initialize(this);
  } else if (wasUnset) {
    fighterTransform.reset();
    Log::Error("{}的fighterTransform未设置或有误！", object().name());
    return;
  }
  // A script may remove its object while it is being linked (a spawner whose work is done at once).
  if (!fighterTransform) return;
  if (auto* receiver = fighterTransform->GetComponent<AttackerAnimationEvent>()) receiver->attackerCtrler = this;
  if (auto* receiver = fighterTransform->GetComponent<FightEffectAnimationEvent>()) receiver->effectCtrl = Effect_Ctrl;
  if (auto* receiver = fighterTransform->GetComponent<FightAudioAnimationEvent>()) receiver->audioCtrl = Audio_Ctrl;
  // Comes last, so that the script and the event receivers already have their links when
  // activation sets them going.
  fighterTransform->SetActive(true);
}

Object* FighterAttackerCtrler::GetFighterTransform() const {
  return fighterTransform ? fighterTransform.get() : &object();
}

FighterAttackerDisplay* FighterAttackerCtrler::GetFighterAttackerDisplay() const {
  Object* drawn = GetFighterTransform();
  return drawn ? drawn->GetComponent<FighterAttackerDisplay>() : nullptr;
}

// The range is tested while the index is still signed; a negative number cast to size_t would
// become huge. With three entries, 0 to 2 pass, and an empty entry still gives null.
Template* FighterAttackerCtrler::GetAttackerObjectByList(int num) const {
  if (num < 0 || num >= static_cast<int>(AttackerObjectList.size())) {
    Log::Warning("超出索引！");
    return nullptr;
  }
  Template* t = AttackerObjectList[static_cast<size_t>(num)].get();
  if (!t) Log::Warning("当前索引为null");
  return t;
}

FighterAttacker* FighterAttackerCtrler::AddAttacker(int num) {
  Template* t = GetAttackerObjectByList(num);
  GameCtrl* game = GameCtrl::I();
  if (!t || !t->root || !game) return nullptr;
  // Passes this object along as the spawner; the result is null when the template, its root or the
  // game is absent.
  return game->AddAttackerByAttacker(*t->root, Attacker_Data.get());
}

// ---- The object's vocabulary ----

namespace {
// The factor that turns "forward" into a world direction: 1 looks towards greater x, -1 towards
// smaller.
float Facing(const FighterAttacker* a) { return static_cast<float>(a->direct()); }
}  // namespace

void FighterAttackerCtrler::SetDirect() {
  if (FighterAttacker* a = Attacker_Data.get()) {
    // Turns the object round and sends it back the way it came: facing 1 with x velocity 4 becomes
    // facing -1 with -4. The y and z velocities are not set here.
    a->FaceTo(-a->direct());
    a->SetVelX(-a->Velocity().x);
  }
}

void FighterAttackerCtrler::SetDirectToTarget() {
  if (FighterAttackerMainCtrler* c = Main_Ctrler()) c->SetDirectToTarget();
}

void FighterAttackerCtrler::EnableBoxVO(const std::string& id) {
  FighterAttacker* a = Attacker_Data.get();
  if (HitModel* model = a ? a->hitModel.get() : nullptr) model->SetBoxColliderEnabled(id, true);
}

void FighterAttackerCtrler::DisableBoxVO(const std::string& id) {
  FighterAttacker* a = Attacker_Data.get();
  if (HitModel* model = a ? a->hitModel.get() : nullptr) model->SetBoxColliderEnabled(id, false);
}

// The single-axis calls keep no arithmetic here and pass the pointer on untested, so ClipMotion
// gets null when no object is linked.
void FighterAttackerCtrler::MoveX(float num) { ClipMotion::MoveX(Attacker_Data.get(), num); }
void FighterAttackerCtrler::MoveY(float num) { ClipMotion::MoveY(Attacker_Data.get(), num); }
void FighterAttackerCtrler::MovePercentX(float num) { ClipMotion::MovePercentX(Attacker_Data.get(), num); }
void FighterAttackerCtrler::MovePercentY(float num) { ClipMotion::MovePercentY(Attacker_Data.get(), num); }
void FighterAttackerCtrler::DampX(float num) { ClipMotion::DampX(Attacker_Data.get(), num); }
void FighterAttackerCtrler::DampY(float num) { ClipMotion::DampY(Attacker_Data.get(), num); }
void FighterAttackerCtrler::DampPercentX(float num) { ClipMotion::DampPercentX(Attacker_Data.get(), num); }
void FighterAttackerCtrler::DampPercentY(float num) { ClipMotion::DampPercentY(Attacker_Data.get(), num); }

void FighterAttackerCtrler::Move(float x, float y, float z) {
  // Sets the velocity outright: Move(5, 2, 0) while facing -1 gives (-5, 2, 0).
  if (FighterAttacker* a = Attacker_Data.get()) a->SetVelocity(x * Facing(a), y, z);
}

void FighterAttackerCtrler::MovePercent(float x, float y, float z) {
  if (FighterAttacker* a = Attacker_Data.get()) {
    float s = a->speed();
    // The arguments are fractions of the object's speed, not hundredths: at speed 8 and facing -1,
    // an x of 0.5 gives -4.
    a->SetVelocityVec(s * glm::vec3(x * Facing(a), y, z));
  }
}

void FighterAttackerCtrler::Damping(float x, float y, float z) {
  // Unlike a velocity, damping is passed on without the facing factor.
  if (FighterAttacker* a = Attacker_Data.get()) a->SetDamping(x, y, z);
}

void FighterAttackerCtrler::DampingPercent(float x, float y, float z) {
  if (FighterAttacker* a = Attacker_Data.get()) a->SetDampingPercent(x, y, z);
}

void FighterAttackerCtrler::StopMove() {
  if (FighterAttacker* a = Attacker_Data.get()) a->StopMove();
}

void FighterAttackerCtrler::MoveOnce(float dx, float dy, float dz) {
  if (FighterAttacker* a = Attacker_Data.get()) a->MoveOnce(dx, dy, dz, true);
}

void FighterAttackerCtrler::GoToAndPlay(const std::string& label) {
  if (FighterAttacker* a = Attacker_Data.get()) a->GoToAndPlay(label, 0, true);
}

void FighterAttackerCtrler::Fall(const std::string& fallAction, const std::string& touchAction) {
  if (FighterAttacker* a = Attacker_Data.get()) a->Fall(fallAction, touchAction);
}

void FighterAttackerCtrler::SetTargetGrab(float time, int type) {
  FighterAttacker* a = Attacker_Data.get();
  // The target is looked up afresh here and in EndTargetGrab, so both calls reach the same fighter
  // only while the target stays the same.
  if (FighterMain* target = a ? a->GetTargetMain() : nullptr) target->SetGrab(time, type, 0.11f, 1.25f, true);
}

void FighterAttackerCtrler::EndTargetGrab() {
  FighterAttacker* a = Attacker_Data.get();
  if (FighterMain* target = a ? a->GetTargetMain() : nullptr) target->EndGrab();
}

void FighterAttackerCtrler::RemoveSelf() {
  // A script may call this while Initialize is still linking it, which is why Initialize tests
  // fighterTransform again afterwards.
  if (FighterAttacker* a = Attacker_Data.get()) a->RemoveSelf();
}

void FighterAttackerCtrler::SetApplyG(bool enable) {
  if (FighterAttacker* a = Attacker_Data.get()) a->SetApplyG(enable);
}

// ---- The attack object's rules ----

FighterAttackerMainCtrler::FighterAttackerMainCtrler(FighterAttacker* main, FighterAttackerCtrler* attackerCtrler)
    : main_(main), attackerCtrler_(attackerCtrler) {}

FighterAttacker* FighterAttackerMainCtrler::main() const { return main_.get(); }

FighterAttackerCtrler* FighterAttackerMainCtrler::attackerCtrler() const {
  if (!attackerCtrler_) Log::Warning("attackerCtrler未初始化");
  return attackerCtrler_.get();
}

void FighterAttackerMainCtrler::Initialize() {
  if (FighterAttackerCtrler* c = attackerCtrler()) c->Initialize(this);
}

FighterAttackerDisplay* FighterAttackerMainCtrler::GetFighterAttackerDisplay() const {
  // Reads the reference directly to avoid the accessor's warning, since the frame tick comes
  // through here.
  FighterAttackerCtrler* c = attackerCtrler_.get();
  return c ? c->GetFighterAttackerDisplay() : nullptr;
}

void FighterAttackerMainCtrler::InitPos(float x, float y, float z) {
  FighterAttacker* a = main();
  if (!a) return;
  glm::vec3 p = a->spawnPoint();
  // Counts from the stored spawn point, not the present position, so repeated calls do not add up.
  // Spawned at x 10 with offset 2 and facing -1, the object starts at 8.
  a->SetPos(p.x + x * Facing(a), p.y + y, p.z + z);
}

void FighterAttackerMainCtrler::SetDirectToTarget() {
  FighterAttacker* a = main();
  FighterMain* target = a ? a->GetTargetMain() : nullptr;
  // At equal x the object faces -1; without a target it keeps its facing.
  if (target) a->FaceTo(a->x() < target->x() ? 1 : -1);
}

void FighterAttackerMainCtrler::Move(float x, float y, float z) {
  if (FighterAttacker* a = main()) a->SetVelocityVec({x * Facing(a), y, z});
}

void FighterAttackerMainCtrler::MovePercent(float x, float y, float z) {
  if (FighterAttacker* a = main()) a->SetVelocityVec(a->speed() * glm::vec3(x * Facing(a), y, z));
}

void FighterAttackerMainCtrler::Damping(float x, float y, float z) {
  if (FighterAttacker* a = main()) a->SetDamping(x, y, z);
}

void FighterAttackerMainCtrler::DampingPercent(float x, float y, float z) {
  if (FighterAttacker* a = main()) a->SetDampingPercent(x, y, z);
}

void FighterAttackerMainCtrler::SetHitTarget(const std::string& hitid, const std::string& action) {
  FighterAttacker* a = main();
  HitModel* model = a ? a->hitModel.get() : nullptr;
  HitVO* box = model ? model->GetHitVO(hitid) : nullptr;
  if (!box) return;
  // Switches the box on and stores the action on it. An unknown id changes nothing, while a box
  // without a collider still receives the action.
  if (BoxCollider* c = box->Box()) c->SetColliderEnabled(true);
  box->hitPlayAction = action;
}

void FighterAttackerMainCtrler::MoveToTarget(std::optional<float> x, std::optional<float> y, std::optional<float> z,
                                             bool isEffectTargetDirect) {
  // An offset left empty is passed on as empty, which differs from 0: 0 asks for the target's own
  // coordinate.
  if (FighterAttacker* a = main()) a->MoveToTarget(a->GetTargetMain(), x, y, z, isEffectTargetDirect, 0);
}

void FighterAttackerMainCtrler::BeHit(HitVO* hitvo) {
  // The reaction belongs wholly to the script; an object without one ignores the hit here.
  if (FighterAttackerDisplay* script = GetFighterAttackerDisplay()) script->BeHit(hitvo);
}

}  // namespace rift
