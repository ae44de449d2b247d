/*
 * Turns 一护's clip events into moves, loops and effects, and guards teammates his defence box
 * touches. Start defines the records, closes the boxes and attaches two callbacks: one starts a
 * timed guard on an ally, the other turns a thrust into a hold. Two counters steer repeating
 * states: an event sets loopTime or zh20LoopTime, and each call of Loop or Zh20Loop either plays
 * the state again or leaves it. Guarding an ally also adds to loopTime, so the two parts are
 * linked. Against one rival role he has an entrance and a cut-in picture of their own.
 */
#include "roster/bleach/fighter_ichigo.h"

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/tween.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/ghost_shadow.h"
#include "match/game_mode.h"
#include "roster/common/hit_records.h"

namespace rift {

RIFT_REGISTER(Fighter_Ichigo, FighterDisplay);

void Fighter_Ichigo::Register(Type<Fighter_Ichigo>& type) {
  type.Field("loopTime", &Fighter_Ichigo::loopTime)
      .Field("isShield", &Fighter_Ichigo::isShield)
      .Field("zh20LoopTime", &Fighter_Ichigo::zh20LoopTime)
      .Event("SetShield", &Fighter_Ichigo::SetShield)
      .Event("ResetTime", &Fighter_Ichigo::ResetTime)
      .Event("Loop", &Fighter_Ichigo::Loop)
      .Event("SetZh20Time", &Fighter_Ichigo::SetZh20Time)
      .Event("Zh20Move", &Fighter_Ichigo::Zh20Move)
      .Event("Zh20Loop", &Fighter_Ichigo::Zh20Loop)
      .Event("SetSkill1Hit", &Fighter_Ichigo::SetSkill1Hit)
      .Event("SetSkill1Two", &Fighter_Ichigo::SetSkill1Two)
      .Event("SetSkill2Two", &Fighter_Ichigo::SetSkill2Two)
      .Event("K3Effect", &Fighter_Ichigo::K3Effect)
      .Event("K4Effect", &Fighter_Ichigo::K4Effect)
      .Event("XiaoBoEffect", &Fighter_Ichigo::XiaoBoEffect)
      .Event("Aoyi1Effect", &Fighter_Ichigo::Aoyi1Effect)
      .Event("SetAppearFocus", &Fighter_Ichigo::SetAppearFocus)
      .Event("Test", &Fighter_Ichigo::Test);
}

namespace {

// Returns a reference, so the fallback is static: a local string would be gone by the time the
// caller compared it.
const std::string& RoleId(const FighterMain* fighter) {
  static const std::string none;
  const FighterData* data = fighter ? fighter->GetFighterData() : nullptr;
  return data ? data->id : none;
}

}  // namespace

void Fighter_Ichigo::Start() {
  if (!Main_Data) return;
  // Must come first, as the lookups of "defense" and "assk10" below need those records to exist.
  DefineRecords();
  HitModel& model = hits();
  // Every box waits for the clip that opens it.
  model.EnableAllBoxCollider(false);
  if (FighterAttackBoxVO* defense = model.GetBoxVO("defense")) {
    Ref<Fighter_Ichigo> self(this);
    defense->AddHitTeammateAction([self](FighterMain* ally) {
      if (!self || !ally) return;
      // Lengthens the guarding loop a little for each touch on a teammate; Loop shows what that
      // comes to.
      self->loopTime += 0.15f;
      // Run as a sequence, so this callback returns at once while the guard's half second passes.
      self->StartSequence(self->GuardAlly(ally));
    });
  }
  if (HitVO* grab = model.GetHitVO("assk10")) {
    Ref<Fighter_Ichigo> self(this);
    grab->AddHitEvent(
        [self] {
          if (!self || !self->Fighter_Ctrler) return;
          // The pull opens first, then the thrust's victims are held, and the thrust's own box
          // closes last, after they have been read from it.
          self->Fighter_Ctrler->EnableBoxVO("assk11");
          self->hits().JustHitFightersAction(
              "assk10", [](FighterMain* f) { f->SetGrab(1, 2, 10, 1.25f, true); }, true);
          self->Fighter_Ctrler->DisableBoxVO("assk10");
        },
        true, false);
  }
}

// Only defines the boxes and opens none. The ids are shared with Start, SetSkill1Hit and the
// clips, so a rename has to reach them all.
void Fighter_Ichigo::DefineRecords() {
  using records::Hit;
  using records::Zoomed;
  HitModel& m = hits();
  // The basic chain: two cuts, a rising cut, a spinning low sweep and its last turn.
  HitVODef k1 = Zoomed(Hit("k1", 150, 1, 20, 0.3f, 3, 0), 0.05f);
  k1.hitAirY = 10;
  k1.hurtTime = 0.6f;
  m.DefineHitVO(k1);
  HitVODef k2 = Zoomed(Hit("k2", 200, 1, 20, 0.8f, 6, 0), 0.05f);
  k2.hitAirY = 10;
  k2.hurtTime = 0.6f;
  k2.pauseTime = 0.05f;
  m.DefineHitVO(k2);
  HitVODef k3 = Zoomed(Hit("k3", 200, 1, 20, 0.3f, 5, 18), 0.05f);
  k3.hitDamTimeY = 1.5f;
  m.DefineHitVO(k3);
  HitVODef k4 = Hit("k4", 60, 1, 1, 0.125f, 0, 3);
  k4.isSweep = true;
  m.DefineHitVO(k4);
  HitVODef k40 = Hit("k40", 200, 1, 1, 0.5f, 3, 18);
  k40.isSweep = true;
  m.DefineHitVO(k40);

  // Skill 1: the probe of the dash, then the cut it turns into.
  HitVODef sk10 = Hit("sk10", 0, 2, 1, 0.3f, 0, 0);
  sk10.getQiGroup = "skill1";
  sk10.isSweep = true;
  m.DefineHitVO(sk10);
  HitVODef sk11 = Hit("sk11", 600, 2, 20, 0.5f, 8, 23);
  sk11.getQiGroup = "skill1";
  sk11.isSweep = true;
  sk11.pauseTime = 0.12f;
  m.DefineHitVO(sk11);
  RepelVODef zh1R;
  zh1R.id = "zh1R";
  zh1R.attackLevel = 2;
  zh1R.speedX = 1;
  zh1R.isJustHitHurting = true;
  m.DefineRepelVO(zh1R);

  // Skill 2: the rising spin, the upper cut, the slam, the looping drill and its three-cut finish.
  HitVODef sk20 = Hit("sk20", 100, 2, 20, 0.125f, 0, 8);
  sk20.hitZRange = 2;
  sk20.getQiGroup = "skill2";
  sk20.isSweep = true;
  sk20.pauseTime = 0.05f;
  m.DefineHitVO(sk20);
  HitVODef sk21 = Hit("sk21", 200, 2, 20, 0.2f, 0, 20);
  sk21.hitZRange = 2.25f;
  sk21.getQiGroup = "skill2";
  sk21.isSweep = true;
  sk21.hitDamTimeY = 1.25f;
  sk21.pauseTime = 0.05f;
  m.DefineHitVO(sk21);
  HitVODef sk22 = Hit("sk22", 300, 2, 20, 0.3f, 5, 20);
  sk22.getQiGroup = "skill2";
  sk22.hitDamTimeY = 1.5f;
  m.DefineHitVO(sk22);
  HitVODef zh20 = Zoomed(Hit("zh20", 240, 2, 20, 0.125f, 10, 8), 0.05f);
  zh20.getQiGroup = "skill2";
  m.DefineHitVO(zh20);
  // The drill's pull shares the id "zh20" with its hit, so the two have to be renamed together.
  // Its depth speed is half that of the other axes.
  AttractVODef zh20Pull;
  zh20Pull.id = "zh20";
  zh20Pull.attackLevel = 2;
  zh20Pull.speedX = 0.5f;
  zh20Pull.speedY = 0.5f;
  zh20Pull.speedZ = 0.25f;
  m.DefineAttractVO(zh20Pull);
  HitVODef zh2010 = Zoomed(Hit("zh2010", 80, 2, 20, 0.15f, 0, -20), 0.05f);
  zh2010.getQiGroup = "skill2";
  m.DefineHitVO(zh2010);
  HitVODef zh2011 = Hit("zh2011", 120, 2, 20, 0.1f, 0, 5);
  zh2011.getQiGroup = "skill2";
  zh2011.isSweep = true;
  m.DefineHitVO(zh2011);
  HitVODef zh2012 = Hit("zh2012", 200, 2, 20, 0.5f, 5, 20);
  zh2012.getQiGroup = "skill2";
  zh2012.isSweep = true;
  m.DefineHitVO(zh2012);

  // The special move: a flurry and the cut that ends it, then the defence box of the guard.
  HitVODef sk30 = Hit("sk30", 150, 3, 1, 0.1f, 6, 5);
  sk30.hitZRange = 2.25f;
  sk30.isSweep = true;
  sk30.pauseTime = 0.05f;
  m.DefineHitVO(sk30);
  HitVODef sk31 = Hit("sk31", 200, 3, 1, 0.5f, 10, 20);
  sk31.hitZRange = 2.25f;
  sk31.isSweep = true;
  sk31.pauseTime = 0.05f;
  m.DefineHitVO(sk31);
  FighterBoxVODef defense;
  defense.id = "defense";
  defense.attackLevel = 3;
  // Just under the 0.5 s that GuardAlly lasts; look at both numbers when changing either.
  defense.ignoreHitTime = 0.49f;
  m.DefineFighterBoxVO(defense);

  // The move of his own assist card: a pinning thrust that holds its victim, then two cuts.
  HitVODef assk10 = Hit("assk10", 750, 2, 1, 0.3f, 0, 0);
  assk10.hitAirY = 0;
  assk10.hitZRange = 1.8f;
  assk10.hurtTime = 0.55f;
  assk10.breakArmor = 4;
  assk10.isSweep = true;
  m.DefineHitVO(assk10);
  // Level, depth range, armour value and sweep are the same as the thrust's, so the pull is set up
  // for the same victims.
  AttractVODef assk11;
  assk11.id = "assk11";
  assk11.attackLevel = 2;
  assk11.hitZRange = 1.8f;
  assk11.breakArmor = 4;
  assk11.isSweep = true;
  m.DefineAttractVO(assk11);
  HitVODef assk120 = Hit("assk120", 270, 2, 20, 0.12f, 0, 4);
  assk120.hitZRange = 1.8f;
  assk120.hurtTime = 0.55f;
  assk120.isSweep = true;
  m.DefineHitVO(assk120);
  HitVODef assk121 = Zoomed(Hit("assk121", 500, 2, 20, 0.5f, 10, 25), 0.1f, 0.25f);
  assk121.hitZRange = 1.8f;
  assk121.hurtTime = 0.55f;
  assk121.isSweep = true;
  m.DefineHitVO(assk121);
}

// ---- Hooks ----

bool Fighter_Ichigo::IsFacingRival() const {
  // The opposing leader may not be on the field yet.
  return RoleId(GetTargetMain()) == kRivalId;
}

void Fighter_Ichigo::OnAppearAction() {
  FighterDisplay::OnAppearAction();
  // The base entrance has already run, so this only replaces its state. A match that is not one
  // against one keeps the usual entrance, even with the rival there.
  if (!GameMode::Is1V1() || !IsFacingRival()) return;
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText("你...是谁？", 1, 0.25f, 0.25f);
  if (Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("登场1");
}

bool Fighter_Ichigo::OnBeHit(HitVO* hitVO) {
  // The shield adds only a sound and a flash. Either of them may be missing, and the result still
  // comes from the base call at the end.
  if (isShield && Fighter_Ctrler) {
    if (FighterAudioCtrl* audio = Fighter_Ctrler->Audio_Ctrl.get()) audio->PlaySound(15);
    // One after-image that swells away from him above his own picture: the guard's flash. The hit goes on.
    FighterEffectCtrl* effects = Fighter_Ctrler->Effect_Ctrl.get();
    if (GhostShadowObject* flash = effects ? effects->GhostShadow(0.5f) : nullptr) {
      flash->FollowSortingOrder(5);
      Ref<GhostShadowObject> target(flash);
      // Read once before the tween, so the growth is measured from the starting size: a scale of 2
      // ends at 2.5.
      float from = flash->scale();
      // The tween lasts as long as the shadow was asked for, 0.5 s, so the callback holds a Ref in
      // case the shadow goes first.
      Tween::Value(flash, from, from * 1.25f, 0.5f, [target](float v) {
        if (target) target->SetScale(v);
      });
    }
  }
  return FighterDisplay::OnBeHit(hitVO);
}

const AoyiPictureData* Fighter_Ichigo::OnAoyiPicture(FighterMain* fighter) {
  // The opponent's role decides: picture 0 of the special ones for the rival, null for anyone else
  // or without a controller.
  if (!Fighter_Ctrler || RoleId(fighter) != kRivalId) return nullptr;
  return Fighter_Ctrler->SpecialAoyiPicture(0);
}

// ---- The guard of teammates ----

namespace {
// Takes the guard off again however the wait ends, so a teammate is never left guarded.
struct AllyGuardScope {
  Ref<FighterMain> ally;
  // Uses the ally without a test, so GuardAlly has to rule out null before making one.
  explicit AllyGuardScope(Ref<FighterMain> a) : ally(std::move(a)) {
    ally->AddArmor(4);
    // Changed relative to the present value, so 1 goes to 0.5 and back to 1. Guards that overlap
    // each give back just their own half, which writing fixed values would not do.
    ally->SetDefenseMultiplier(ally->defenseMultiplier() - 0.5f);
  }
  ~AllyGuardScope() {
    // The ally may have left during the wait; then there is nothing to give back.
    if (!ally) return;
    ally->RemoveArmor(4);
    ally->SetDefenseMultiplier(ally->defenseMultiplier() + 0.5f);
  }
  // Not copyable, because each copy would take the same guard off once more.
  AllyGuardScope(const AllyGuardScope&) = delete;
  AllyGuardScope& operator=(const AllyGuardScope&) = delete;
};
}  // namespace

// The ally is taken by value so that the coroutine keeps its own Ref across the wait; a reference
// to the caller's could dangle by then.
Sequence Fighter_Ichigo::GuardAlly(Ref<FighterMain> ally) {
  if (!ally) co_return;
  // Lives in the coroutine's frame, so its destructor runs at the normal end and also if the
  // sequence is destroyed while it waits.
  AllyGuardScope guard(ally);
  co_await WaitFighterForSecond(0.5f);
}

// ---- Clip events ----

void Fighter_Ichigo::SetShield(int enable) { isShield = enable == 1; }

// The starting budget of the guarding loop; without any touch on a teammate, Loop replays three
// times from here.
void Fighter_Ichigo::ResetTime() { loopTime = 4; }

// From 4, calls leave 3, 2 and 1, and the fourth goes on to 辅助10. One guarded touch makes it 4.15,
// which leaves 0.15 after four replays, so even a single touch buys a whole extra round.
void Fighter_Ichigo::Loop() {
  if (!Fighter_Ctrler) return;
  if (loopTime > 1) {
    loopTime -= 1;
    Fighter_Ctrler->GoToAndPlay("辅助loop");
  } else {
    Fighter_Ctrler->GoToAndPlay("辅助10");
  }
}

void Fighter_Ichigo::SetZh20Time(int num) { zh20LoopTime = num; }

void Fighter_Ichigo::Zh20Move(float num) {
  if (Main_Data) Main_Data->ControledMove(0, num);
}

// A count of 3 sends him back to 招20 twice, and the third call ends the drill. A count of 1, 0 or
// less ends it on the first call.
void Fighter_Ichigo::Zh20Loop() {
  if (!Main_Data || !Fighter_Ctrler) return;
  if (zh20LoopTime > 1) {
    --zh20LoopTime;
    Fighter_Ctrler->GoToAndPlay("招20");
    return;
  }
  Main_Data->SetApplyG(true);
  // Leaves the drill moving 10 ahead and 5 down; the sign of the x speed follows his facing.
  Main_Data->SetVelocity(10.0f * static_cast<float>(Main_Data->direct()), -5, 0);
  Main_Data->SetDamping(0, -1, 0);
  Fighter_Ctrler->GoToAndPlay("招20End");
}

void Fighter_Ichigo::SetSkill1Hit() {
  // A touch of the probe sk10 plays skill10, which is how the dash turns into the cut. "sk10" is
  // the record's id and "skill10" the state's name.
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("sk10", "skill10");
}

// Opens skill11 as the second stage of skill 1; SetSkill2Two does the same for skill 2 with 招21.
void Fighter_Ichigo::SetSkill1Two() {
  if (FighterMainCtrler* ctrl = Main_Ctrler())
    ctrl->Action.skill1->SetLimitedTimeSkill(4, "skill11", -1, false, true, false);
}

void Fighter_Ichigo::SetSkill2Two() {
  if (FighterMainCtrler* ctrl = Main_Ctrler())
    ctrl->Action.skill2->SetLimitedTimeSkill(4, "招21", -1, false, true, false);
}

// ---- Effects placed by the clips ----
// Offsets are in the fighter's own space with +x ahead of him; the effect pictures are drawn facing back, so a
// negative x scale turns them forward.

FighterEffecter* Fighter_Ichigo::PlaceEffect(int index, glm::vec3 position, glm::vec2 scale, float rotation) {
  FighterEffectCtrl* effects = FighterEffects();
  FighterEffecter* effect = effects ? effects->AddEffecter(index) : nullptr;
  // Null when there is no effect controller or the effect could not be added, so callers that
  // change the result test it first.
  if (!effect) return nullptr;
  Object& o = effect->object();
  o.localPosition = position;
  // A scale of {-10, 5} mirrors the picture to face ahead, ten times as wide and five times as
  // high; z stays 1.
  o.localScale = {scale.x, scale.y, 1};
  o.localRotation = rotation;
  return effect;
}

// Leaves position, scale and rotation as AddEffecter gives them, unlike PlaceEffect.
FighterEffecter* Fighter_Ichigo::AddEffect(int index) {
  FighterEffectCtrl* effects = FighterEffects();
  return effects ? effects->AddEffecter(index) : nullptr;
}

void Fighter_Ichigo::K3Effect() { PlaceEffect(1, {2, 1.5f, 0}, {-10, 5}); }

// Effect 2 is added twice on purpose of two places: once as it comes, and once 5 ahead of him,
// mirrored and seven times the size.
void Fighter_Ichigo::K4Effect() {
  AddEffect(2);
  PlaceEffect(2, {5, 1, 0}, {-7, 7});
  if (FighterEffectCtrl* effects = FighterEffects()) effects->ScreenShake(0.5f, 0.05f, 0.05f);
}

void Fighter_Ichigo::XiaoBoEffect() {
  // The x scale is positive here, so the picture is not mirrored; it is turned by 90 and set
  // slightly behind and below his origin.
  if (FighterEffecter* effect = PlaceEffect(1, {-0.3f, -0.2f, 0}, {5, 5.5f}, 90)) {
    // One layer under where the effect would be drawn.
    effect->layerOffset -= 1;
  }
}

// Built like K4Effect but larger: a scale of 8 in place of 7, and a shake of 0.75 and 0.1 in place
// of 0.5 and 0.05.
void Fighter_Ichigo::Aoyi1Effect() {
  AddEffect(2);
  PlaceEffect(2, {5, 1, 0}, {-8, 8});
  if (FighterEffectCtrl* effects = FighterEffects()) effects->ScreenShake(0.75f, 0.1f, 0.1f);
}

void Fighter_Ichigo::SetAppearFocus() {
  // The camera lets go of any one fighter and shows the two of them.
  if (CameraCtrl* camera = CameraCtrl::I()) camera->SetFocusTarget(nullptr, false);
}

void Fighter_Ichigo::Test() {
  // Any of his cut-ins, or the special one his double calls out.
  if (Fighter_Ctrler) Fighter_Ctrler->AoyiPicture(-1);
}

}  // namespace rift
