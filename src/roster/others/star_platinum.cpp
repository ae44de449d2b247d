/*
 * Moves a Stand beside its master and lets it strike for him. Start defines the hit, pull and push
 * records, hangs listeners on them and closes the boxes; Update then follows the master's action,
 * while clip events check which blows landed and send both bodies on to their next clips.
 * Listeners leave actions on a victim that fire when he meets the floor or a wall, and those spawn
 * the bounce, burst and wall objects, which set up their own blows. The flag isAyHit and the
 * references to ground, wall and time stop carry results from one event to a later one.
 */
#include "roster/others/star_platinum.h"

#include <algorithm>
#include <utility>

#include "control/input/fighter_control.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/effect_ctrl.h"
#include "roster/common/roster_hits.h"
#include "roster/others/fighter_jotaro.h"

namespace rift {

RIFT_REGISTER(Attacker_Star_platinum_part3, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_StarPlatinumTouchFloor, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_StarPlatinumSmashGround, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_StarPlatinumHitWall, FighterAttackerDisplay);

namespace {

// Values the move table gives per frame hold at sixty frames a second; other frame rates scale them.
constexpr float kFramesPerSecond = 60.0f;
// At sixty frames a second this adds up to 1.2 units for each second a key is held.
constexpr float kDepthSteerPerFrame = 0.02f;
constexpr float kDepthSteerLimit = 1.2f;
// With kSpinTime this makes 30 x 60 x 0.6 = 1080 degrees, about three full turns.
constexpr float kSpinDegreesPerFrame = -30.0f;
constexpr float kSpinTime = 0.6f;
constexpr float kFollowSpeed = 8.0f;
// How long the blur overlay stays up once a heavy blow shows it.
constexpr float kBlurShown = 0.25f;

// Gives 1 at sixty frames a second and 2 at thirty, so a per-frame step covers the same distance
// in the same time.
float FrameScale() { return Runtime::Get().time.deltaTime * kFramesPerSecond; }

EffectCtrl* Effects() { return EffectCtrl::I(); }

void Shake(float time, float x, float y) {
  if (EffectCtrl* fx = Effects()) fx->StartScreenShake(time, x, y);
}

// Picks a skill through a pointer to member, so one helper serves any slot of FighterAction. The
// result is borrowed, as the unique_ptr keeps ownership, and is null without a fighter, a
// controller or a skill in that slot.
FighterSkill* SkillOf(FighterMain* fighter, std::unique_ptr<FighterSkill> FighterAction::*slot) {
  FighterMainCtrler* ctrl = fighter ? fighter->Main_Ctrler() : nullptr;
  return ctrl ? (ctrl->Action.*slot).get() : nullptr;
}

// Grabs every fighter a box has just hit: the holder keeps them for `time` in pose `type`, then lets them go with
// the given rise; a second grab fires the first one's pending end.
void GrabEach(BaseFighter* holder, HitModel& model, const std::string& id, float time, int type, float endVecY,
              bool isEffective) {
  // The listener holds a Ref to the holder, so a hit reported after the holder is gone grabs
  // nobody.
  Ref<BaseFighter> by(holder);
  model.AddHitFightersAction(
      id,
      [by, time, type, endVecY](FighterMain* f) {
        if (BaseFighter* h = by.get()) h->SetFighterGrab(f, time, type, "null", endVecY, 1.25f, true);
      },
      isEffective);
}

}  // namespace

// ---- The Stand ----

void Attacker_Star_platinum_part3::Register(Type<Attacker_Star_platinum_part3>& type) {
  // Handlers are bound under these strings, so a changed string must be changed wherever that name
  // is used too.
  type.Field("jotaro", &Attacker_Star_platinum_part3::jotaro)
      .Field("isRender", &Attacker_Star_platinum_part3::isRender)
      .Field("isAyHit", &Attacker_Star_platinum_part3::isAyHit)
      .Field("blurEffect", &Attacker_Star_platinum_part3::blurEffect)
      .Event("Idle", &Attacker_Star_platinum_part3::Idle)
      .Event("SyncOrientation", &Attacker_Star_platinum_part3::SyncOrientation)
      .Event("BishaMove", &Attacker_Star_platinum_part3::BishaMove)
      .Event("Camera", &Attacker_Star_platinum_part3::Camera)
      .Event("TheWorld", &Attacker_Star_platinum_part3::TheWorld)
      .Event("AyHit", &Attacker_Star_platinum_part3::AyHit)
      .Event("AYTheWorld", &Attacker_Star_platinum_part3::AYTheWorld)
      .Event("AyDontHit", &Attacker_Star_platinum_part3::AyDontHit)
      .Event("ChongciHit", &Attacker_Star_platinum_part3::ChongciHit)
      .Event("ChangeZh1Grab", &Attacker_Star_platinum_part3::ChangeZh1Grab)
      .Event("LoopZh1Grab", &Attacker_Star_platinum_part3::LoopZh1Grab)
      .Event("EndZh1Grab", &Attacker_Star_platinum_part3::EndZh1Grab)
      .Event("Wall", &Attacker_Star_platinum_part3::Wall)
      .Event("K3DownGround", &Attacker_Star_platinum_part3::K3DownGround)
      .Event("K3DownHit", &Attacker_Star_platinum_part3::K3DownHit)
      .Event("K3Two", &Attacker_Star_platinum_part3::K3Two)
      .Event("OulaTouchTheWall", &Attacker_Star_platinum_part3::OulaTouchTheWall)
      .Event("Zhao2ND", &Attacker_Star_platinum_part3::Zhao2ND)
      .Event("Zhao2AddCD", &Attacker_Star_platinum_part3::Zhao2AddCD)
      .Event("Zhao2NDend", &Attacker_Star_platinum_part3::Zhao2NDend);
}

std::string Attacker_Star_platinum_part3::CurrentLabel() const {
  return Attacker_Data ? Attacker_Data->currentAction() : std::string();
}

// The wall's Zjol reads this to learn which clip the Stand has just left.
std::string Attacker_Star_platinum_part3::PreviousLabel() const {
  return Attacker_Data ? Attacker_Data->lastAction() : std::string();
}

// Goes through jotaro, so it is null until that reference is set, and again once he is gone;
// callers have to check.
FighterMain* Attacker_Star_platinum_part3::Master() const {
  Fighter_Kujo_Jotaro_Part3* j = jotaro.get();
  return j ? j->Main_Data.get() : nullptr;
}

// An empty answer equals none of the labels the events compare with, so without a master those
// checks simply fail.
std::string Attacker_Star_platinum_part3::MasterLabel() const {
  FighterMain* m = Master();
  return m ? m->currentAction() : std::string();
}

HitModel* Attacker_Star_platinum_part3::Hits() const { return roster::AttackerHits(*this); }

void Attacker_Star_platinum_part3::Play(const std::string& label) {
  if (Attacker_Ctrler) Attacker_Ctrler->GoToAndPlay(label);
}

void Attacker_Star_platinum_part3::OnInitialized() {
  FighterAttackerDisplay::OnInitialized();
  // A failed cast leaves jotaro as it was. Start repeats the lookup, which covers an owner display
  // that is not there yet at this point.
  if (auto* j = dynamic_cast<Fighter_Kujo_Jotaro_Part3*>(Owner_Display())) jotaro = j;
}

void Attacker_Star_platinum_part3::Start() {
  FighterMain* owner = Attacker_Data ? Attacker_Data->Owner.get() : nullptr;
  // SteerDepth reads the keys through this reference; without an owner it stays unset and steering
  // does nothing.
  if (owner) control = owner->GetFighterControl();
  DefineRecords();
  if (auto* j = dynamic_cast<Fighter_Kujo_Jotaro_Part3*>(Owner_Display())) jotaro = j;
}

// Runs in a fixed order: take over owner and team, hide if not rendered, copy the master's
// standing or moving, then follow, steer or fall back according to the label that results.
void Attacker_Star_platinum_part3::Update() {
  FighterAttacker* self = Attacker_Data.get();
  FighterMain* master = Master();
  if (!self || !master) return;
  // Set anew each frame, so a change of the master's team reaches the Stand by its next update.
  self->Owner = master;
  self->team = master->team;

  if (!isRender) {
    // The label check keeps the vanishing clip from being restarted on every frame while the Stand
    // is hidden.
    if (CurrentLabel() != "消失") Play("消失");
    return;
  }

  // Only the pair of standing and moving is mirrored. In any other clip, such as an attack,
  // neither branch applies and the Stand plays on by itself.
  const std::string mine = CurrentLabel();
  const std::string his = master->currentAction();
  if (his == "站立" && mine == "移动") {
    Play("站立");
    self->StopMove();
  } else if (his == "移动" && mine == "站立") {
    Play("移动");
    self->StopMove();
  }

  // Read again because the branches above may just have switched the clip.
  const std::string now = CurrentLabel();
  if (now == "站立" || now == "移动") {
    // Hovering one unit behind him and two up, on his side of the depth.
    self->FaceTo(master->direct());
    // The offset is built from the Stand's own facing, so FaceTo has to come first: when both face
    // 1 the offset is -1, which is behind him.
    self->MoveToTarget(master, -static_cast<float>(self->direct()), 2.0f, 0.0f, false, kFollowSpeed);
  }
  if (now == "欧拉" || now == "欧拉2") SteerDepth();
  // The Stand may stay in this clip only while the master is still in his special move; if he
  // leaves it for whatever reason, the Stand goes back to standing.
  if (now == "世界" && his != "必杀1") Idle();
}

// Lets the player shift the Stand in depth during the two rushes, within a band around the master.
// It needs the Stand, the master and a control with keys; if one is missing the depth stays as it
// is.
void Attacker_Star_platinum_part3::SteerDepth() {
  FighterAttacker* self = Attacker_Data.get();
  FighterMain* master = Master();
  FighterControl* keys = control.get();
  if (!self || !master || !keys || !keys->Key) return;
  const bool up = keys->Key->up.isPressing;
  const bool down = keys->Key->down.isPressing;
  const float d = self->z() - master->z();
  // Two hundredths at sixty frames a second, four at thirty.
  const float step = kDepthSteerPerFrame * FrameScale();
  float dz = 0;
  // The limit is tested before the step, so the last step may pass it slightly: from -1.19 a step
  // of 0.02 ends at -1.21, and the next is refused. Moving back toward the master stays possible
  // from either side, and both keys together cancel out inside the band.
  if (down && d >= -kDepthSteerLimit) dz -= step;
  if (up && d <= kDepthSteerLimit) dz += step;
  if (dz != 0) self->SetZ(self->z() + dz);
}

void Attacker_Star_platinum_part3::OnDestroy() {
  // Gone in the middle of a spin: the foe gets back his keys and his upright drawing at once.
  EndSpin();
  FighterAttackerDisplay::OnDestroy();
}

// ---- Records and their listeners ----

void Attacker_Star_platinum_part3::DefineRecords() {
  using roster::DefineHit;
  using roster::DefinePull;
  using roster::DefinePush;
  // Everything below hangs on the hit model; without one the Stand has neither records nor
  // listeners.
  HitModel* model = Hits();
  if (!model) return;
  HitModel& m = *model;

  // The id is what ties a record to the rest: listeners, JustHit checks and EnableBoxVO find it by
  // this string, so it must be renamed in all of those places together.
  DefineHit(m, "k1", 150, 1, 1, [](HitVODef& r) { r.hitX = 6, r.hitAirY = 8, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(m, "k2", 100, 1, 1, [](HitVODef& r) { r.hitX = 10, r.hitAirY = 15, r.hurtTime = 0.55f; });
  DefineHit(m, "k3", 200, 1, 1, [](HitVODef& r) { r.hitX = 5, r.hitY = 20, r.isSweep = false; });
  DefineHit(m, "k3cx", 100, 1, 0, [](HitVODef& r) { r.hitX = 10, r.hitAirY = 10; });
  DefineHit(m, "k3mid", 45, 1, 3,
            [](HitVODef& r) { r.ignoreHitTime = 0.13f, r.hitX = 10, r.hitY = 4, r.hurtTime = 0.55f; });
  // A finisher at x 150, like zj, zj2 and aymid2. All four throw the victim far enough to pair
  // with LeaveOnWall, which zj reaches through EndZh1Grab and the others through their listeners.
  DefineHit(m, "k3mid2", 175, 1, 13, [](HitVODef& r) {
    r.hitX = 150, r.hitY = 30, r.screenZoomTime = 0.15f, r.screenZoomScale = 0.5f, r.pauseTime = 0.2f;
  });
  DefineHit(m, "k3up", 50, 1, 3, [](HitVODef& r) {
    r.ignoreHitTime = 0.1f, r.hitX = 10, r.hitAirY = 4, r.hurtTime = 0.55f, r.isSweep = false;
  });
  DefineHit(m, "k3up2", 350, 1, 13, [](HitVODef& r) {
    r.hitX = 15, r.hitY = 40, r.screenZoomTime = 0.15f, r.screenZoomScale = 0.5f, r.isSweep = false, r.pauseTime = 0.2f;
  });
  DefineHit(m, "k3down", 250, 1, 3,
            [](HitVODef& r) { r.hitY = -60, r.screenZoomTime = 0.15f, r.screenZoomScale = 0.2f; });
  DefineHit(m, "k3down2", 500, 1, 13,
            [](HitVODef& r) { r.hitY = -40, r.screenZoomTime = 0.15f, r.screenZoomScale = 0.5f, r.pauseTime = 0.2f; });
  DefineHit(m, "lxzc", 900, 2, 11, [](HitVODef& r) {
    r.hitX = 10, r.hitY = 25, r.getQiGroup = "skill1", r.screenZoomTime = 0.15f, r.screenZoomScale = 0.3f,
    r.isSweep = false, r.stopFrame = 0.5f;
  });
  // The dash grab's blow. ChongciHit, ChangeZh1Grab, LoopZh1Grab and EndZh1Grab all look up its
  // victims by this id.
  DefineHit(m, "cj", 400, 2, 0, [](HitVODef& r) { r.ignoreHitTime = 0.5f, r.getQiGroup = "skill1", r.breakArmor = 4; });
  DefineHit(m, "diu", 100, 2, 0, [](HitVODef& r) {
    r.hitX = -5, r.hitY = 15, r.hitDamTimeY = 1.5f, r.getQiGroup = "skill1", r.breakArmor = 4;
  });
  DefineHit(m, "zj", 600, 2, 13, [](HitVODef& r) {
    r.hitX = 150, r.hitY = 15, r.getQiGroup = "skill1", r.breakArmor = 4, r.pauseTime = 0.2f;
  });
  DefineHit(m, "zj2", 500, 2, 3, [](HitVODef& r) {
    r.hitX = 150, r.hitY = 15, r.getQiGroup = "skill2", r.breakArmor = 4, r.pauseTime = 0.2f;
  });
  DefineHit(m, "zj3", 200, 2, 3, [](HitVODef& r) { r.breakArmor = 4, r.pauseTime = 0.2f; });
  DefineHit(m, "ol", 70, 2, 3,
            [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitX = 10, r.hitY = 4, r.getQiGroup = "skill2"; });
  DefineHit(m, "olend", 30, 2, 3,
            [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitX = 10, r.hitY = 20, r.getQiGroup = "skill2"; });
  DefineHit(m, "ol2", 45, 2, 3,
            [](HitVODef& r) { r.ignoreHitTime = 0.05f, r.hitX = 10, r.hitY = 4, r.getQiGroup = "skill2"; });
  DefineHit(m, "ol3", 40, 2, 3, [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.getQiGroup = "skill2"; });
  // The follow-up rushes also pay into his skill-2 group, re-armed whenever that skill comes off cooldown.
  m.AddHitQiLabel("ol2", "skill21");
  m.AddHitQiLabel("ol3", "skill21");
  DefineHit(m, "zqol", 100, 2, 3, [](HitVODef& r) {
    r.ignoreHitTime = 0.11f, r.getQiGroup = "skill2", r.screenZoomScale = 0.1f, r.isSweep = false;
  });
  DefineHit(m, "ayxcq", 150, 3, 0,
            [](HitVODef& r) { r.ignoreHitTime = 0.11f, r.hitY = 10, r.hitZRange = 3, r.screenZoomScale = 0.1f; });
  DefineHit(m, "aya1", 150, 3, 3, [](HitVODef& r) {
    r.hitX = 15, r.hitAirY = 10, r.hitZRange = 3, r.screenZoomScale = 0.1f, r.isSweep = false;
  });
  DefineHit(m, "aya2", 150, 3, 3, [](HitVODef& r) {
    r.hitX = 10, r.hitY = 10, r.hitZRange = 3, r.screenZoomScale = 0.1f, r.isSweep = false;
  });
  // The speed of -60 drives the victim down to the floor, where the action left by this blow's
  // listener is waiting.
  DefineHit(m, "aya3", 150, 3, 13,
            [](HitVODef& r) { r.hitX = 10, r.hitY = -60, r.hitZRange = 3, r.screenZoomScale = 0.1f; });
  DefineHit(m, "aymid1", 60, 3, 3,
            [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitX = 10, r.hitY = 4, r.hitZRange = 3, r.hurtTime = 0.55f; });
  DefineHit(m, "aymid2", 250, 3, 13, [](HitVODef& r) {
    r.hitX = 150, r.hitY = 10, r.hitZRange = 3, r.screenZoomTime = 0.15f, r.screenZoomScale = 0.5f;
  });
  DefineHit(m, "ayup1", 60, 3, 3, [](HitVODef& r) {
    r.ignoreHitTime = 0.1f, r.hitX = 10, r.hitAirY = 4, r.hitZRange = 3, r.hurtTime = 0.55f, r.isSweep = false;
  });
  DefineHit(m, "ayup2", 250, 3, 13, [](HitVODef& r) {
    r.hitX = 25, r.hitY = 40, r.hitZRange = 3, r.screenZoomTime = 0.15f, r.screenZoomScale = 0.5f, r.isSweep = false,
    r.pauseTime = 0.2f;
  });
  DefineHit(m, "bsdown", 300, 3, 3,
            [](HitVODef& r) { r.hitY = -60, r.screenZoomTime = 0.15f, r.screenZoomScale = 0.5f; });
  DefineHit(m, "superSkill1", 300, 3, 13, [](HitVODef& r) {
    r.hitX = 30, r.hitY = -60, r.screenZoomTime = 0.15f, r.screenZoomScale = 0.5f, r.pauseTime = 0.3f;
  });

  DefinePull(m, "k3midxi", [](AttractVODef& r) { r.attackLevel = 1, r.breakArmor = -1; });
  DefinePull(m, "aymidxi", [](AttractVODef& r) { r.attackLevel = 3, r.hitZRange = 3, r.breakArmor = -1; });
  DefinePull(m, "ayupxi", [](AttractVODef& r) { r.attackLevel = 3, r.hitZRange = 3, r.breakArmor = -1; });
  DefinePull(m, "olxi", [](AttractVODef& r) { r.breakArmor = -1; });
  DefinePull(m, "k3upxi", [](AttractVODef& r) { r.attackLevel = 1, r.breakArmor = -1, r.isSweep = false; });
  // The dash grab names this pull when it takes hold and opens its box in the same step.
  DefinePull(m, "cjxi", [](AttractVODef& r) { r.isSweep = false; });
  DefinePull(m, "ayxcqxi", [](AttractVODef& r) {
    r.attackLevel = 3, r.hitZRange = 3, r.speedX = 1, r.speedY = 0.6f, r.speedZ = 0.2f, r.breakArmor = -1,
    r.isJustHitHurting = false;
  });

  DefinePush(m, "k3downjt", [](RepelVODef& r) { r.speedX = 0.6f, r.isSweep = true; });
  DefinePush(m, "k1jt", [](RepelVODef& r) { r.speedX = 0.3f; });
  DefinePush(m, "k2jt", [](RepelVODef& r) { r.speedX = 0.3f, r.isSweep = true; });
  DefinePush(m, "k3jt", [](RepelVODef& r) { r.speedX = 0.3f; });
  DefinePush(m, "lxzcjt", [](RepelVODef& r) { r.attackLevel = 2, r.speedX = 0.6f; });

  // Comes after the records because two of the listeners are attached to the HitVO found by its
  // id.
  AddListeners(m);
  m.EnableAllBoxCollider(false);  // the clips open them
}

// Hangs the Stand's reactions on its own blows. A reaction acts at once, by grabbing, turning or
// blurring, or leaves an action on the victim for when he lands or strikes a wall.
void Attacker_Star_platinum_part3::AddListeners(HitModel& m) {
  Ref<Attacker_Star_platinum_part3> self(this);
  // Wraps a reaction so that it runs only while both the Stand and the victim exist. Reactions get
  // the Stand as an argument and capture nothing, so none of them can hold on to a dead one.
  auto each = [&](const char* id, bool effective, std::function<void(Attacker_Star_platinum_part3&, FighterMain*)> f) {
    m.AddHitFightersAction(
        id,
        [self, f = std::move(f)](FighterMain* victim) {
          if (self && victim) f(*self, victim);
        },
        effective);
  };

  // 1. The dash grab: the victim is put down before him and drawn into his hands.
  each("cj", true, [](Attacker_Star_platinum_part3& s, FighterMain* f) {
    if (FighterAttacker* body = s.Attacker_Data.get()) body->SetFighterGrab(f, 1, 2, "cjxi", 0, 1.25f, true);
    if (s.Attacker_Ctrler) s.Attacker_Ctrler->EnableBoxVO("cjxi");
  });
  // 2. The ultimate's last blow: a bounce off the floor, unless time already stands still.
  each("aya3", true, [](Attacker_Star_platinum_part3& s, FighterMain* f) {
    if (!Runtime::Get().FindObjectOfType<Attacker_TheWorld>())
      s.LeaveOnLanding(f, &Attacker_Star_platinum_part3::BounceHit);
    // Set at the hit itself; AYTheWorld and AyDontHit read it later. The timer clears it after 8,
    // and another hit starts that time afresh.
    s.isAyHit = true;
    s.CloseBool(8, "isAyHit");
  });
  // 3. The smash after the time stop: a burst under the foe where he lands.
  each("superSkill1", true, [](Attacker_Star_platinum_part3& s, FighterMain* f) {
    // A Ref of its own is needed, as the reference s is good only during this call while the
    // landing comes later.
    Ref<Attacker_Star_platinum_part3> stand(&s);
    f->AddTouchFloorActionEvent([stand] {
      Attacker_Star_platinum_part3* st = stand.get();
      FighterMain* foe = st && st->Attacker_Data ? st->Attacker_Data->GetTargetMain() : nullptr;
      // A foe who is no longer hurting when he lands gets no burst.
      if (!foe || !foe->IsHurting() || !st->Attacker_Ctrler) return;
      if (FighterAttacker* burst = st->Attacker_Ctrler->AddAttacker(kLandingEntry)) {
        // Turned against the foe: if he faces 1, the burst faces -1.
        burst->FaceTo(-foe->direct());
        burst->MoveToTarget(foe, 0.0f, 0.0f, 0.0f, false, 0);
      }
    });
  });
  // 4. The fist driven down.
  if (HitVO* k3down = m.GetHitVO("k3down"))
    k3down->AddHitEvent(
        [self] {
          if (self) Shake(0.2f, 0, 0.2f);
        },
        true, false);
  // 5. The special move's slam bounces the foe off the floor.
  each("bsdown", true, [](Attacker_Star_platinum_part3& s, FighterMain* f) {
    s.LeaveOnLanding(f, &Attacker_Star_platinum_part3::BounceHit2);
  });
  // 6.-7. Blows that send the foe into the wall.
  each("aymid2", false, [](Attacker_Star_platinum_part3& s, FighterMain* f) { s.LeaveOnWall(f, false); });
  each("zj2", false, [](Attacker_Star_platinum_part3& s, FighterMain* f) { s.LeaveOnWall(f, true); });
  // 8.-9. The flurries turn their victim to face the fists.
  auto face = [](Attacker_Star_platinum_part3& s, FighterMain* f) {
    // With the Stand at x 0 and the victim at x 3 he is turned to -1, back toward the Stand. Equal
    // positions give 1.
    if (FighterAttacker* body = s.Attacker_Data.get()) f->FaceTo(body->x() < f->x() ? -1 : 1);
  };
  each("k3mid", true, face);
  each("k3up", true, face);
  // 10.-11. The chain's finishers slam into the wall.
  each("k3mid2", true, [](Attacker_Star_platinum_part3& s, FighterMain* f) { s.LeaveOnWall(f, true); });
  each("k3up2", true, [](Attacker_Star_platinum_part3& s, FighterMain* f) { s.LeaveOnWall(f, true); });
  // 12. The slam of the grab blurs the screen.
  if (HitVO* zj = m.GetHitVO("zj"))
    zj->AddHitEvent(
        [self] {
          if (self) self->ShowBlur();
        },
        true, false);
  // 13. The second fist down breaks the ground open and throws the foe up out of it.
  each("k3down2", false, [](Attacker_Star_platinum_part3& s, FighterMain* f) {
    // The ground was made earlier by K3DownGround or K3DownHit. If neither made one, or it is
    // gone, the blow still throws the foe up.
    if (FighterAttacker* g = s.ground.get()) g->GoToAndPlay("炸开");
    // A hold of only 0.1 that ends with a rise of 30: the grab is there for the throw.
    if (FighterAttacker* body = s.Attacker_Data.get()) body->SetFighterGrab(f, 0.1f, 0, "null", 30, 1.25f, true);
    if (EffectCtrl* fx = Effects()) fx->ScreenZoomLoop(0.1f, 0.08f, 3);
    s.ShowBlur();
  });
}

// The method is called without the victim, so it has to find its foe itself when he lands, as
// Bounce does through GetTargetMain.
void Attacker_Star_platinum_part3::LeaveOnLanding(FighterMain* f, void (Attacker_Star_platinum_part3::*then)()) {
  Ref<Attacker_Star_platinum_part3> self(this);
  // Only while the Stand is still out: a bounce it left on a foe does nothing once it has gone.
  f->AddTouchFloorActionEvent([self, then] {
    if (Attacker_Star_platinum_part3* s = self.get()) (s->*then)();
  });
}

// Leaves an action on the victim that embeds a wall object where he strikes. The list wallBound_
// remembers who already carries one; with keep set, the wall is also stored for the Wall event.
void Attacker_Star_platinum_part3::LeaveOnWall(FighterMain* f, bool keep) {
  // One wall for one flight: a blow that strikes again before he lands adds none.
  auto bound =
      std::find_if(wallBound_.begin(), wallBound_.end(), [f](const Ref<FighterMain>& r) { return r.get() == f; });
  // Being listed is not enough: if his pending actions were cleared without firing, the entry is
  // stale, and he is given a new action under the same entry.
  if (bound != wallBound_.end() && !f->touchWallXHurtAction.empty()) return;
  if (bound == wallBound_.end()) wallBound_.emplace_back(f);
  Ref<Attacker_Star_platinum_part3> self(this);
  Ref<FighterMain> victim(f);
  f->AddTouchWallXHurtAction([self, victim, keep](int side) {
    Attacker_Star_platinum_part3* s = self.get();
    FighterMain* v = victim.get();
    // Takes him off the list as the action fires, so that a later flight can leave a new wall, and
    // drops entries of fighters who are gone. It comes before the checks below, so it happens even
    // when no wall can be made.
    if (s) std::erase_if(s->wallBound_, [v](const Ref<FighterMain>& r) { return !r || r.get() == v; });
    if (!s || !v || !s->Attacker_Ctrler) return;
    FighterAttacker* w = s->Attacker_Ctrler->AddAttacker(kWallEntry);
    if (!w) return;
    w->SetPos(v->x(), v->y(), v->z());
    // The side handed over by the wall contact decides which way the wall object looks.
    w->FaceTo(side);
    w->GoToAndPlay("嵌入");
    // A later wall replaces this reference, so the Wall event acts on the latest one kept.
    if (keep) s->wall = w;
  });
}

// Shows the first overlay for kBlurShown and does nothing when none is set. A second call restarts
// the time: shown at 0 and again at 0.1, it goes off at 0.35.
void Attacker_Star_platinum_part3::ShowBlur() {
  if (blurEffect.empty() || !blurEffect[0]) return;
  blurEffect[0]->SetActive(true);
  // Without this the earlier sequence would switch the overlay off in the middle of the new
  // showing.
  blurCor.Stop();
  // The Ref is passed as a parameter and not captured: a coroutine keeps its parameters in its
  // frame, while captures would die with the temporary lambda at the first wait.
  blurCor = StartSequence([](Ref<Attacker_Star_platinum_part3> self) -> Sequence {
    co_await WaitSeconds{kBlurShown};
    if (self && !self->blurEffect.empty() && self->blurEffect[0]) self->blurEffect[0]->SetActive(false);
  }(Ref<Attacker_Star_platinum_part3>(this)));
}

// Clears the named flag after a time. Only isAyHit is known; other names are ignored.
void Attacker_Star_platinum_part3::CloseBool(float time, std::string name) {
  if (name != "isAyHit") return;
  // Drops the timer of an earlier hit, which would otherwise clear the flag too soon for this one.
  closeAyHitCor.Stop();
  closeAyHitCor = StartSequence([](Ref<Attacker_Star_platinum_part3> self, float t) -> Sequence {
    if (!self) co_return;
    co_await self->WaitFighterForSecond(t);
    if (self) self->isAyHit = false;
  }(Ref<Attacker_Star_platinum_part3>(this), time));
}

// ---- Floor bounces and the spin ----

void Attacker_Star_platinum_part3::Bounce(bool spin) {
  // The foe is looked up at the moment of landing, not remembered from the blow. If there is none,
  // or he is no longer hurting, no bounce is made and no spin starts.
  FighterMain* foe = Attacker_Data ? Attacker_Data->GetTargetMain() : nullptr;
  if (!foe || !foe->IsHurting() || !Attacker_Ctrler) return;
  if (EffectCtrl* fx = Effects()) fx->ScreenZoom(0.1f, 0.07f);
  Shake(0.2f, 0, 0.3f);
  if (FighterAttacker* bounce = Attacker_Ctrler->AddAttacker(kBounceEntry))
    bounce->MoveToTarget(foe, 0.0f, 0.0f, 0.0f, false, 0);
  // Only BounceHit, left by the ultimate's aya3, goes on to the spin and slow motion; the special
  // move's BounceHit2 stops here.
  if (!spin) return;
  StartSpin(foe);
  if (EffectCtrl* fx = Effects()) fx->SlowTime(0.5f, 1);
}

void Attacker_Star_platinum_part3::BounceHit() { Bounce(true); }

void Attacker_Star_platinum_part3::BounceHit2() { Bounce(false); }

// Turns the foe's drawing round while his keys are off, for at most kSpinTime or until he stops
// hurting, then hands over to a short grab. What it changes on him is kept in spinFoe,
// spinSavedRotation and spinKeys for EndSpin to undo.
void Attacker_Star_platinum_part3::StartSpin(FighterMain* foe) {
  // Must come before the new values are saved: it gives the previous foe his rotation and keys
  // back, and if he is the same foe it keeps a half-turned drawing from being saved as upright.
  EndSpin();
  Object* body = foe->fighterTransform();
  if (!body) return;
  spinFoe = foe;
  spinSavedRotation = body->localRotation;
  // Only keys switched off here are remembered, so EndSpin has nothing to switch on for a foe
  // without a control.
  if (FighterControl* keys = foe->GetFighterControl()) {
    keys->SetEnabled(false);
    spinKeys = keys;
  }
  Object* mine = Attacker_Data ? Attacker_Data->fighterTransform() : nullptr;
  // The spin starts from the Stand's own rotation, or from 0 if it has no body, and not from the
  // foe's.
  spinCor = StartSequence([](Ref<Attacker_Star_platinum_part3> self, float angle) -> Sequence {
    float spun = 0;
    while (self && spun < kSpinTime) {
      FighterMain* f = self->spinFoe.get();
      // A foe who is gone or has recovered ends the spin early, yet the clean-up after the loop
      // still runs.
      if (!f || !f->IsHurting()) break;
      // The facing sets the sense of the turn: at 1 the angle falls, at -1 it grows.
      angle += kSpinDegreesPerFrame * static_cast<float>(f->direct()) * FrameScale();
      if (Object* b = f->fighterTransform()) b->localRotation = angle;
      spun += Runtime::Get().time.deltaTime;
      co_await WaitFrame{};
    }
    if (!self) co_return;
    // Fetched before EndSpin, which clears spinFoe; afterwards there would be nobody left to grab.
    FighterMain* f = self->spinFoe.get();
    self->EndSpin();
    if (f) f->SetGrab(0.4f, 0, 0, 1.25f, true);
  }(Ref<Attacker_Star_platinum_part3>(this), mine ? mine->localRotation : 0.0f));
}

// Undoes whatever StartSpin changed and forgets the foe. It may be called at any time, even with
// no spin running: the references are then empty, and clearing them at the end makes a second call
// do nothing.
void Attacker_Star_platinum_part3::EndSpin() {
  spinCor.Stop();
  if (FighterMain* f = spinFoe.get())
    if (Object* b = f->fighterTransform()) b->localRotation = spinSavedRotation;
  if (FighterControl* keys = spinKeys.get()) keys->SetEnabled(true);
  spinFoe = nullptr;
  spinKeys = nullptr;
}

// ---- Clip events ----

void Attacker_Star_platinum_part3::Idle() {
  Play("站立");
  if (Attacker_Data) Attacker_Data->StopMove();
  if (HitModel* m = Hits()) m->ClearHit();
}

// Takes over the master's facing at a moment the clip picks, since Update turns the Stand only
// while it stands or moves.
void Attacker_Star_platinum_part3::SyncOrientation() {
  FighterMain* master = Master();
  if (!Attacker_Data || !master) return;
  Attacker_Data->FaceTo(master->direct());
  Attacker_Data->StopMove();
}

void Attacker_Star_platinum_part3::BishaMove(int a) {
  FighterAttacker* self = Attacker_Data.get();
  if (!self) return;
  FighterMain* foe = self->GetTargetMain();
  FighterMain* master = Master();
  // Cases 1, 2 and 6 place the Stand by the foe and cases 3 to 5 by the master. If that fighter is
  // missing, or the number is another one, the Stand stays where it is.
  switch (a) {
    case 1:
    case 6:
      // For a foe at x 10 facing 1 this is x 11, one unit before his face and one above him.
      if (foe) self->SetPos(foe->x() + static_cast<float>(foe->direct()), foe->y() + 1, foe->z());
      break;
    case 2:
      // Five units behind his back: a foe at x 10 facing 1 puts the Stand at x 5.
      if (foe) self->SetPos(foe->x() - 5.0f * static_cast<float>(foe->direct()), foe->y(), foe->z());
      break;
    case 3:
      if (master) self->SetPos(master->x() - 5.0f * static_cast<float>(master->direct()), master->y(), master->z());
      break;
    case 4:
    case 5:
      // toward his side: the Stand's own facing in x, as it stands
      if (master) self->MoveToTarget(master, static_cast<float>(self->direct()), 2.0f, 0.0f, false, a == 4 ? 15 : 30);
      break;
    default:
      break;
  }
}

// Turns the camera's focus to the Stand with one of two zooms; other numbers do nothing. The
// second also sets isAllowIgnoreBottomX on the camera, which nothing here sets back.
void Attacker_Star_platinum_part3::Camera(int a) {
  if (a != 1 && a != 2) return;
  EffectCtrl* fx = Effects();
  if (!fx || !Attacker_Data) return;
  fx->SetFocusFighter(Attacker_Data.get(), false);
  if (a == 1) {
    fx->SetCameraZoom(5, 0.2f, 3);
  } else {
    fx->SetCameraZoom(5, 0.3f, 2.2f);
    if (CameraCtrl* cam = CameraCtrl::I()) cam->isAllowIgnoreBottomX = true;
  }
}

// Makes sure there is a single time stop and gives it its length. It tries the one remembered,
// then one found in the running game, and only then makes a new one.
void Attacker_Star_platinum_part3::TheWorld(float time) {
  Attacker_TheWorld* stop = theWorld.get();
  if (!stop) stop = Runtime::Get().FindObjectOfType<Attacker_TheWorld>();
  if (stop) {
    // One that exists already is started over from its first clip, not doubled.
    if (stop->Attacker_Ctrler) stop->Attacker_Ctrler->GoToAndPlay("Attacker_Animation");
  } else if (Attacker_Ctrler) {
    FighterAttacker* made = Attacker_Ctrler->AddAttacker(kTheWorldEntry);
    FighterAttackerCtrler* ctrl = made ? made->GetCtrler() : nullptr;
    // The new object is reached through its controller's display; if a link is missing or the type
    // differs, stop stays null and no time is set.
    stop = ctrl ? dynamic_cast<Attacker_TheWorld*>(ctrl->GetFighterAttackerDisplay()) : nullptr;
  }
  // Also stores null after a failure, so the next call searches again.
  theWorld = stop;
  if (stop) stop->time = time;
}

void Attacker_Star_platinum_part3::AyHit() {
  HitModel* m = Hits();
  // Overwrites what the aya3 listener set: after this event the flag says whether the hit model
  // counts aya3 as just landed.
  isAyHit = m && m->JustHit("aya3");
}

void Attacker_Star_platinum_part3::AYTheWorld() {
  // A landed aya3 makes the stop last 11, a miss only 4, so isAyHit has to be settled before this
  // event comes.
  TheWorld(isAyHit ? 11.0f : 4.0f);
  Shake(1, 0.3f, 0.3f);
}

void Attacker_Star_platinum_part3::AyDontHit() {
  // After a miss the ultimate goes to its closing rush; after a hit the clip simply runs on.
  if (!isAyHit) Play("奥义终结欧拉");
}

// Branches the dash once its grab has caught someone. On a miss nothing is changed and the clips
// run on.
void Attacker_Star_platinum_part3::ChongciHit() {
  HitModel* m = Hits();
  if (!m || !m->JustHit("cj")) return;
  FighterMain* master = Master();
  const std::string his = MasterLabel();
  // He is moved on only from the dash or from standing; if something else took him out of it, his
  // own clip is left alone while the Stand still plays its grab.
  if (master && (his == "招11" || his == "站立")) master->GoToAndPlay("招12");
  Play("抓取命中");
}

void Attacker_Star_platinum_part3::ChangeZh1Grab(int type) {
  // The pose changes during the hold, for the victims of the dash grab.
  if (HitModel* m = Hits()) m->JustHitFightersAction("cj", [type](FighterMain* f) { f->ChangeGrabType(type); });
}

void Attacker_Star_platinum_part3::LoopZh1Grab(float time) {
  // Sets a new hold time for the same victims, so the clip can keep them for as long as its blows
  // need.
  if (HitModel* m = Hits()) m->JustHitFightersAction("cj", [time](FighterMain* f) { f->SetGrabTime(time); });
}

// Lets go of those the dash caught, then, if the slam zj landed, leaves a kept wall on the victims
// still hurting. This is where zj gets its wall, as its listener only blurs the screen.
void Attacker_Star_platinum_part3::EndZh1Grab() {
  HitModel* m = Hits();
  if (!m) return;
  m->JustHitFightersAction("cj", [](FighterMain* f) { f->EndGrab(); });
  if (!m->JustHit("zj")) return;
  m->JustHitFightersAction("zj", [this](FighterMain* f) {
    if (f->IsHurting()) LeaveOnWall(f, true);
  });
}

void Attacker_Star_platinum_part3::Wall() {
  // Acts on the wall last stored with keep. Before the foe has struck one there is nothing to play
  // it on.
  if (FighterAttacker* w = wall.get()) w->GoToAndPlay("延长");
}

void Attacker_Star_platinum_part3::K3DownGround() {
  // Remembered so that the k3down2 listener can burst this same ground later.
  if (Attacker_Ctrler) ground = Attacker_Ctrler->AddAttacker(kGroundEntry);
}

// Makes the cracked ground under the foe, not at the Stand's own spot, and only while he is
// hurting. It replaces any ground remembered before.
void Attacker_Star_platinum_part3::K3DownHit() {
  FighterMain* foe = Attacker_Data ? Attacker_Data->GetTargetMain() : nullptr;
  if (!foe || !foe->IsHurting() || !Attacker_Ctrler) return;
  Shake(0.2f, 0, 0.2f);
  FighterAttacker* g = Attacker_Ctrler->AddAttacker(kGroundEntry);
  ground = g;
  if (!g) return;
  g->MoveToTarget(foe, 0.0f, 0.0f, 0.0f, false, 0);
  // Lowers it after the move, since the foe it was placed on may still be in the air.
  g->ToGround();
}

// Decides whether the chain goes on. If k3down has just hit, the clips continue; if not, the Stand
// returns to standing and takes the master with it, but only while he is still in the matching
// clip.
void Attacker_Star_platinum_part3::K3Two() {
  HitModel* m = Hits();
  if (m && m->JustHit("k3down")) return;
  FighterMain* master = Master();
  const bool heDown = MasterLabel() == "砍4down";
  Idle();
  if (master && heDown && jotaro && jotaro->Fighter_Ctrler) jotaro->Fighter_Ctrler->Idle();
}

void Attacker_Star_platinum_part3::OulaTouchTheWall() {
  FighterMain* master = Master();
  // The label check makes a late event harmless to whatever he is doing by then.
  if (master && MasterLabel() == "招2撞墙") master->GoToAndPlay("招2撞墙恢复");
}

void Attacker_Star_platinum_part3::Zhao2ND() {
  const std::string his = MasterLabel();
  // The follow-up label is set only while he is still in one of the two clips of the rush, so a
  // late event cannot change the skill once he has left them.
  if (his != "招2撞墙" && his != "招20") return;
  if (FighterSkill* skill2 = SkillOf(Master(), &FighterAction::skill2)) skill2->SetLabel("招21");
}

void Attacker_Star_platinum_part3::Zhao2AddCD() {
  if (FighterSkill* skill2 = SkillOf(Master(), &FighterAction::skill2)) skill2->AddCD(6);
}

// Closes his move, not his rest: once he stands idle again (his clip ended first, or a hit and getting up came in
// between) closing the action would take every action from him until something else put him back to idle.
void Attacker_Star_platinum_part3::Zhao2NDend() {
  FighterMain* master = Master();
  if (!master || master->IsIdle()) return;
  // Reached only while he is still busy with a move.
  if (jotaro && jotaro->Fighter_Ctrler) jotaro->Fighter_Ctrler->EndAct();
}

// ---- The floor bounce ----

void Attacker_StarPlatinumTouchFloor::Register(Type<Attacker_StarPlatinumTouchFloor>&) {}

// Defines the one blow of the bounce, which lifts the foe off the floor again at a speed of 25.
void Attacker_StarPlatinumTouchFloor::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "tan", 200, 2, 0, [](HitVODef& r) { r.hitY = 25, r.hitDamTimeY = 1.5f, r.hitZRange = 2; });
  m->EnableAllBoxCollider(false);
}

// ---- The ground smash ----

void Attacker_StarPlatinumSmashGround::Register(Type<Attacker_StarPlatinumSmashGround>&) {}

void Attacker_StarPlatinumSmashGround::Start() {
  // Comes before the hit model check, so the object is grounded even if it has no blows.
  if (Attacker_Data) Attacker_Data->ToGround();
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  // A touch without damage that holds whoever stands on the cracked floor until it bursts.
  roster::DefineHit(*m, "k1", 0, 1, 0, [](HitVODef& r) { r.hurtTime = 0; });
  // Holds each victim for 1.5 and lets him go with a rise of 20.
  GrabEach(Attacker_Data.get(), *m, "k1", 1.5f, 0, 20, true);
  roster::DefinePull(*m, "k2");
  m->EnableAllBoxCollider(false);
}

// ---- The wall ----

void Attacker_StarPlatinumHitWall::Register(Type<Attacker_StarPlatinumHitWall>& type) {
  type.Event("Zjol", &Attacker_StarPlatinumHitWall::Zjol);
}

// Sets up the blows the embedded wall deals. k1 throws its victim off at x -30, y 30, while k2, k3
// and k2end hold him and pass him from one grab to the next.
void Attacker_StarPlatinumHitWall::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  roster::DefineHit(*m, "k1", 200, 2, 0,
                    [](HitVODef& r) { r.hitX = -30, r.hitY = 30, r.screenShakeXY = 0.2f, r.breakArmor = 4; });
  roster::DefineHit(*m, "k2", 200, 2, 0,
                    [](HitVODef& r) { r.ignoreHitTime = 5, r.screenShakeXY = 0.2f, r.breakArmor = 4; });
  roster::DefineHit(*m, "k3", 200, 2, 0,
                    [](HitVODef& r) { r.ignoreHitTime = 5, r.screenShakeXY = 0.2f, r.breakArmor = 4; });
  roster::DefineHit(*m, "k2end", 200, 2, 0, [](HitVODef& r) { r.breakArmor = 4; });
  roster::DefinePull(*m, "k2xi", [](AttractVODef& r) { r.isJustHitHurting = false; });
  // Pinned in the wall: every hit holds, the last lets go with a rise.
  GrabEach(Attacker_Data.get(), *m, "k2", 3, 1, 0, false);
  // A hold of 3 from k2, then 4 from k3; each new grab takes over from the one before.
  GrabEach(Attacker_Data.get(), *m, "k3", 4, 1, 0, false);
  // The short hold of 0.1 makes this the release, and it alone of the three gives a rise, of 30.
  GrabEach(Attacker_Data.get(), *m, "k2end", 0.1f, 1, 30, false);
  Ref<FighterAttackerCtrler> ctrl(Attacker_Ctrler.get());
  // Needs k2 to be defined above, since the result of the lookup is used directly. The pull is
  // opened by the hit, so it does not draw anyone before k2 has landed.
  m->GetHitVO("k2")->AddHitEvent(
      [ctrl] {
        if (ctrl) ctrl->EnableBoxVO("k2xi");
      },
      true, false);
  m->EnableAllBoxCollider(false);
}

// Offers the master a follow-up on his second skill from the wall's own clip. The way there leads
// from the owner's display to his Stand, and a break in it means no offer.
void Attacker_StarPlatinumHitWall::Zjol() {
  auto* j = dynamic_cast<Fighter_Kujo_Jotaro_Part3*>(Owner_Display());
  Attacker_Star_platinum_part3* stand = j ? j->theStand.get() : nullptr;
  // The offer is made only if the clip the Stand played before its present one was the grab's
  // rush, so walls left by other blows do not open it.
  if (!stand || stand->PreviousLabel() != "抓取欧拉") return;
  if (FighterSkill* skill2 = SkillOf(j->Main_Data.get(), &FighterAction::skill2))
    skill2->SetLimitedTimeSkill(1, "二技能追加", -1, false, true, false);
}

}  // namespace rift
