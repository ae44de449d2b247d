/*
 * Drives a swordsman who guards, counters and powers up. Start builds his hit records from one
 * table and sets up the meter; after that the clips call the registered events, and the hooks
 * react to skills used and hits taken. OnUsedSkill redirects the action and arms a guard for the
 * skill, OnBeHited spends that guard and hands out a pursuit or a counter, and OnEnterIdle puts
 * the temporary states away. These steps share blockState, blockSkillid and the block count kept
 * on Main_Data, so they must change together. A full meter enables sub-skill 1, whose effect sets
 * isPower and thereby strengthens the guard and opens further moves.
 */
#include "roster/bleach/fighter_ulquiorra.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "control/input/fighter_control.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/utils.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/ghost_shadow.h"
#include "match/effects/global_volume.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/stage/map_main.h"
#include "match/team_vo.h"
#include "roster/common/roster_hits.h"
#include "roster/common/screen_shine.h"

namespace rift {

RIFT_REGISTER(Fighter_Ulquiorra, FighterDisplay);

// Clip events and template fields are matched to members by these strings, so a member can be
// renamed in the code while its string has to stay as it is.
void Fighter_Ulquiorra::Register(Type<Fighter_Ulquiorra>& type) {
  type.Field("blockSlowMotionScale", &Fighter_Ulquiorra::blockSlowMotionScale)
      .Field("blockSlowMotionDuration", &Fighter_Ulquiorra::blockSlowMotionDuration)
      .Field("baseBlockCount", &Fighter_Ulquiorra::baseBlockCount)
      .Field("skillWindowDuration", &Fighter_Ulquiorra::skillWindowDuration)
      .Field("normalSpriteRenderer", &Fighter_Ulquiorra::normalSpriteRenderer)
      .Field("specialSpriteRenderer", &Fighter_Ulquiorra::specialSpriteRenderer)
      // the guard
      .Event("EnableBlock", &Fighter_Ulquiorra::EnableBlock)
      .Event("DisableBlock", &Fighter_Ulquiorra::DisableBlock)
      .Event("SetDefence", &Fighter_Ulquiorra::SetDefence)
      .Event("EndSkillBlock", &Fighter_Ulquiorra::EndSkillBlock)
      .Event("SetBishaOnBlock", &Fighter_Ulquiorra::SetBishaOnBlock)
      .Event("PlayBlockCounterEffect", &Fighter_Ulquiorra::PlayBlockCounterEffect)
      .Event("SetShineScreen", &Fighter_Ulquiorra::SetShineScreen)
      .Event("StartDefenseTime", &Fighter_Ulquiorra::StartDefenseTime)
      .Event("AddEnergy", &Fighter_Ulquiorra::AddEnergy)
      .Event("UpdateSubSkill1", &Fighter_Ulquiorra::UpdateSubSkill1)
      .Event("ActivateSubSkill1Effect", &Fighter_Ulquiorra::ActivateSubSkill1Effect)
      .Event("PlayActionIfEnergyFull", &Fighter_Ulquiorra::PlayActionIfEnergyFull)
      // the moves
      .Event("SwitchAtk3", &Fighter_Ulquiorra::SwitchAtk3)
      .Event("SwitchAtk6", &Fighter_Ulquiorra::SwitchAtk6)
      .Event("SwitchDownAtk5", &Fighter_Ulquiorra::SwitchDownAtk5)
      .Event("SwitchUpAtk6", &Fighter_Ulquiorra::SwitchUpAtk6)
      .Event("SetDirectByHurting", &Fighter_Ulquiorra::SetDirectByHurting)
      .Event("MoveToTargetIfHurting", &Fighter_Ulquiorra::MoveToTargetIfHurting)
      .Event("CaptureTechnique", &Fighter_Ulquiorra::CaptureTechnique)
      .Event("OnlymovetargetXaxis", &Fighter_Ulquiorra::OnlymovetargetXaxis)
      .Event("OnlymovetargetYaxis", &Fighter_Ulquiorra::OnlymovetargetYaxis)
      .Event("OnlymovetargetXZaxis", &Fighter_Ulquiorra::OnlymovetargetXZaxis)
      .Event("Zh1ZhuijiMove", &Fighter_Ulquiorra::Zh1ZhuijiMove)
      .Event("Zh4Move", &Fighter_Ulquiorra::Zh4Move)
      .Event("FallMove", &Fighter_Ulquiorra::FallMove)
      .Event("StopFallMove", &Fighter_Ulquiorra::StopFallMove)
      .Event("Zhao2Move", &Fighter_Ulquiorra::Zhao2Move)
      .Event("SmallMove", &Fighter_Ulquiorra::SmallMove)
      .Event("Bati", &Fighter_Ulquiorra::Bati)
      .Event("StopFrame", &Fighter_Ulquiorra::StopFrame)
      .Event("StopFrameEnemy", &Fighter_Ulquiorra::StopFrameEnemy)
      .Event("StopFrameBoth", &Fighter_Ulquiorra::StopFrameBoth)
      .Event("SetZh1FangCD", &Fighter_Ulquiorra::SetZh1FangCD)
      .Event("SetZh2FangCD", &Fighter_Ulquiorra::SetZh2FangCD)
      .Event("AddSkill2CD", &Fighter_Ulquiorra::AddSkill2CD)
      .Event("AddBishaCD", &Fighter_Ulquiorra::AddBishaCD)
      .Event("UpdateZh1Sprite", &Fighter_Ulquiorra::UpdateZh1Sprite)
      .Event("isAyHit", &Fighter_Ulquiorra::isAyHit)
      .Event("GoTouchAction", &Fighter_Ulquiorra::GoTouchAction)
      .Event("SetShadowActive", &Fighter_Ulquiorra::SetShadowActive)
      .Event("ResetShadowColor", &Fighter_Ulquiorra::ResetShadowColor)
      .Event("BishaShadowEffect", &Fighter_Ulquiorra::BishaShadowEffect)
      .Event("Zhao2ZhuijiEffect", &Fighter_Ulquiorra::Zhao2ZhuijiEffect)
      .Event("BlurEffect", &Fighter_Ulquiorra::BlurEffect)
      .Event("ShowScreenText", &Fighter_Ulquiorra::ShowScreenText)
      .Event("TestAoyiPicture", &Fighter_Ulquiorra::TestAoyiPicture);
}

namespace {

// Substring test used on action labels: "招1-防御" counts as a "防御" action, and so does "防御成功". A new
// action whose label holds one of the tested words takes on that behaviour too.
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The same three states decide both whether a foe can be followed up and whether his own guard has
// been broken.
bool IsHurtState(int state) { return state == 21 || state == 22 || state == 23; }

// One damaging record of his table: the columns every row has, then the few only some rows change.
struct UlqRow {
  // Also the key RowOf searches by. DefineRecords must use the identical spelling, or that hit is
  // silently not defined.
  const char* id;
  int power, level, effect;
  // In order: the time before the same foe can be struck again, ground launch x and y, air launch
  // x and y, reach in z, and hurt time.
  float rehit, x, y, airX, airY, depth, hurt;
  const char* qi;
  float shakeY, zoomTime, zoomScale;
  bool sweep;
  float pause, stop;
  // Rows are filled by position and may stop early; columns left off take these defaults. A new
  // column therefore belongs at the end with a default, because one put in the middle would shift
  // the values of the rows below.
  float dampY = 1, zOffset = 0, shakeXY = -1, shakeX = 0;
  int breakArmor = -1;
  float dampX = 0.5f;
};

// Keeps the table narrow. FromRow passes the marker on unchanged, so "k1" has the marker for its
// air x but a plain 7 for its air y.
constexpr float G = HitModel::kAirSameAsGround;

// clang-format off
constexpr std::array kUlqRows{
    //  id            pow  lvl eff rehit  x    y    airX airY depth hurt  qi        shY  zoom         sweep  pause stop   dampY zOff shXY shX  brk  dampX
    UlqRow{"k1",         100, 1,  4,  0.3f, 10,  0,   G,   7,   1.6f, .65f, "",       0,   .05f, .05f,  false, 0,    0},
    UlqRow{"k2",         100, 1,  5,  0.3f, 15,  0,   G,   10,  1.6f, .8f,  "",       0,   .07f, .1f,   false, 0,    0},
    UlqRow{"k3",         200, 1,  24, 0.3f, 15,  0,   G,   10,  1.6f, .8f,  "",       0,   .07f, .15f,  true,  0,    0},
    UlqRow{"k31",        300, 1,  26, 0.3f, 10,  0,   G,   10,  1.6f, 1,    "",       0,   .1f,  .1f,   true,  0,    .2f},
    UlqRow{"k311",       400, 1,  26, 0.3f, 5,   0,   G,   5,   1.6f, .5f,  "",       0,   .1f,  .1f,   true,  0,    .1f,   1.25f, 0,  .1f},
    UlqRow{"k32",        100, 1,  26, 0.2f, 10,  10,  3,   3,   1.6f, .55f, "",       0,   .1f,  .025f, true,  0,    0},
    UlqRow{"k33",        300, 1,  26, 0.3f, 20,  15,  25,  G,   1.6f, 1,    "",       0,   .2f,  .2f,   false, 0,    .25f},
    UlqRow{"k4",         400, 1,  26, 0.3f, 10,  15,  G,   G,   1.8f, 1,    "",       0,   .2f,  .2f,   true,  0,    .25f},
    UlqRow{"k41",        200, 1,  5,  0.3f, 20,  0,   G,   10,  1.6f, .8f,  "",       0,   .07f, .1f,   true,  0,    0},
    UlqRow{"k5",         200, 1,  24, 0.3f, 25,  20,  G,   G,   1.6f, .55f, "",       0,   .07f, .05f,  true,  0,    0},
    UlqRow{"k51",        500, 1,  26, 0.4f, 10,  15,  G,   G,   1.6f, 1,    "",       0,   .15f, .3f,   true,  0,    .3f,   1.25f, 0,  .25f},
    UlqRow{"k51-zh1",    500, 1,  26, 0.4f, 10,  10,  G,   G,   1.6f, 1,    "skill1", 0,   .15f, .3f,   true,  0,    .4f,   1.25f, 0,  .25f},
    UlqRow{"k52",        200, 1,  24, 0.3f, 35,  25,  G,   G,   1.6f, .55f, "",       0,   .07f, .05f,  true,  0,    0},
    UlqRow{"k53",        400, 1,  26, 0.3f, 10,  15,  G,   G,   1.6f, 1,    "",       0,   .2f,  .2f,   true,  0,    .25f},
    UlqRow{"k6",         200, 1,  5,  0.3f, 20,  20,  G,   15,  1.6f, .7f,  "",       0,   .5f,  .02f,  false, 0,    .1f},
    UlqRow{"k61",        800, 1,  26, 0.3f, 20,  20,  G,   G,   2,    1,    "",       0,   .2f,  .2f,   true,  0,    .6f},
    UlqRow{"k63",        300, 1,  26, 0.3f, 25,  20,  G,   15,  1.6f, .55f, "",       0,   .1f,  .025f, true,  .1f,  .2f},
    UlqRow{"k7",         500, 1,  26, 0.3f, 10,  20,  G,   G,   1.6f, 1,    "",       0,   .1f,  .2f,   true,  0,    .55f},
    UlqRow{"k71",        200, 1,  26, 0.3f, 30,  5,   G,   G,   1.6f, 1,    "",       0,   .1f,  .1f,   true,  0,    .2f},
    UlqRow{"zh1",        500, 2,  10, 0.3f, 0,   0,   0,   0,   1.8f, 1,    "skill1", .8f, .5f,  .025f, true,  0,    0},
    UlqRow{"zh11",       150, 2,  1,  0.1f, 0,   3,   G,   G,   1.8f, 1,    "skill1", .2f, .1f,  .025f, true,  0,    0},
    UlqRow{"zh13",       600, 2,  10, 0.3f, 15,  20,  10,  25,  1.8f, .55f, "skill1", .8f, .1f,  .025f, true,  0,    .25f,  1,     0,  -1,  .8f},
    UlqRow{"zh14",       500, 2,  10, 0.3f, 20,  30,  10,  30,  1.8f, .55f, "skill1", .8f, .1f,  .025f, true,  0,    .25f,  1,     0,  -1,  .8f},
    UlqRow{"kzh14",      500, 2,  5,  0.3f, 20,  -30, 30,  -40, 1.6f, .55f, "skill1", 1,   .5f,  .025f, true,  .15f, 0},
    UlqRow{"zh20",       70,  2,  0,  0.3f, 0,   0,   G,   5,   1.6f, .55f, "skill2", 0,   .1f,  .025f, true,  0,    0},
    UlqRow{"zh21",       1500, 2, 26, 0.3f, 0,   15,  G,   G,   1.6f, 1,    "skill2", 0,   .1f,  .2f,   true,  0,    .25f,  1.5f,  0,  .1f},
    UlqRow{"qhzh20",     100, 2,  0,  0.3f, 0,   0,   G,   5,   1.6f, .55f, "skill2", 0,   .1f,  .025f, true,  0,    .3f,   1,     .1f},
    UlqRow{"qhzh21",     1650, 2, 26, 0.3f, 12,  15,  G,   G,   1.6f, 1,    "skill2", 0,   .1f,  .2f,   true,  0,    .7f,   1.5f,  .1f, .1f},
    UlqRow{"add-zh21",   600, 2,  26, 0.3f, 20,  25,  G,   G,   1.6f, 1,    "skill2", 0,   .2f,  .2f,   true,  0,    .6f,   1,     .1f},
    UlqRow{"add-qhzh21", 800, 4,  26, 0.3f, 20,  25,  G,   G,   1.6f, 1,    "skill2", 0,   .2f,  .2f,   true,  0,    .6f,   1,     .1f},
    UlqRow{"zh22",       500, 1,  24, 0.3f, 15,  0,   G,   10,  1.6f, .8f,  "skill2", 0,   .07f, .15f,  true,  0,    0},
    UlqRow{"bs1",        100, 3,  24, 0.3f, 50,  20,  G,   5,   1.6f, 1.2f, "",       0,   .1f,  .2f,   true,  0,    .1f,   1,     0,  .15f},
    UlqRow{"bs11",       100, 3,  24, 0.3f, -35, 20,  G,   5,   1.6f, 1.2f, "",       0,   .1f,  .2f,   true,  0,    .1f,   1,     0,  .15f},
    UlqRow{"bs2",        200, 3,  24, 0.3f, 25,  25,  G,   G,   1.6f, .55f, "",       0,   .07f, .15f,  true,  0,    0},
    UlqRow{"bs3",        1000, 4, 24, 0.3f, 2,   20,  G,   G,   2,    1,    "",       0,   .2f,  .2f,   true,  0,    .7f},
    UlqRow{"bs31",       500, 4,  20, 0.3f, 0,   15,  G,   G,   1.6f, 1,    "",       0,   .1f,  .05f,  false, 0,    0},
    UlqRow{"bs4",        1500, 4, 24, 0.3f, 2,   20,  G,   G,   2.4f, 1,    "",       0,   .2f,  .2f,   true,  0,    .7f},
    UlqRow{"bsHit",      600, 3,  26, 0.3f, 25,  20,  G,   15,  1.6f, .55f, "",       0,   .1f,  .025f, true,  .1f,  .2f},
    UlqRow{"kbs1",       400, 1,  24, 0.3f, 15,  0,   G,   10,  1.6f, .8f,  "",       0,   .07f, .15f,  true,  0,    0},
    UlqRow{"zh401",      400, 3,  24, 0.3f, 30,  0,   G,   15,  2,    .8f,  "",       0,   .07f, .15f,  true,  0,    0,     1,     0,  -1,  0,   -1,  1},
    UlqRow{"zh402",      400, 3,  5,  0.3f, 60,  15,  G,   G,   2,    1,    "",       0,   .1f,  .025f, true,  0,    0,     1,     0,  -1,  0,   4,   1},
    UlqRow{"zh31",       100, 2,  2,  0.1f, 0,   5,   G,   G,   1.6f, 1,    "",       0,   .1f,  .025f, true,  0,    0,     1.5f,  .2f},
    UlqRow{"zh32",       300, 2,  24, 1,    0,   20,  G,   G,   1.6f, .5f,  "",       0,   .1f,  .025f, true,  0,    .1f,   1.5f,  .25f, .2f},
};
// clang-format on

HitVODef FromRow(const UlqRow& r) {
  // UsualHit fills the fields the table has no column for; the assignments below then overwrite
  // the rest, so a table value wins over the usual one even where it is zero.
  HitVODef d = roster::UsualHit(r.id, r.power, r.level, r.effect);
  d.ignoreHitTime = r.rehit;
  d.hitX = r.x;
  d.hitY = r.y;
  d.hitAirX = r.airX;
  d.hitAirY = r.airY;
  d.hitZRange = r.depth;
  d.hurtTime = r.hurt;
  d.getQiGroup = r.qi;
  d.screenShakeY = r.shakeY;
  d.screenZoomTime = r.zoomTime;
  d.screenZoomScale = r.zoomScale;
  d.isSweep = r.sweep;
  d.pauseTime = r.pause;
  d.stopFrame = r.stop;
  d.hitDamTimeX = r.dampX;
  d.hitDamTimeY = r.dampY;
  d.hitZRangeOffset = r.zOffset;
  // The default -1 is written too, so a row without this column still replaces what UsualHit had
  // set.
  d.screenShakeXY = r.shakeXY;
  d.screenShakeX = r.shakeX;
  d.breakArmor = r.breakArmor;
  return d;
}

// Compares the text of the ids, not their pointers, and returns the first match; a second row with
// the same id would have no effect. An unknown id gives null.
const UlqRow* RowOf(std::string_view id) {
  for (const UlqRow& r : kUlqRows)
    if (id == r.id) return &r;
  return nullptr;
}

}  // namespace

// Looks at the action before the current one, because the choice of sword picture depends on what
// he came from. With no fighter attached the answer is the normal picture.
bool Fighter_Ulquiorra::isSpecialSprite() const {
  if (!Main_Data) return false;
  const std::string& last = Main_Data->lastAction();
  return last == "砍6" || last == "砍6-强化";
}

// Takes a plain function pointer, so the lambdas passed in must capture nothing. Without a control
// the answer is false, which leaves the callers on their undirected branch.
bool Fighter_Ulquiorra::Held(bool (*pressed)(const FighterControl&)) const {
  const FighterControl* control = Main_Data ? Main_Data->GetFighterControl() : nullptr;
  return control && pressed(*control);
}

// Having no target counts as not hurting, so callers need no null check of their own.
bool Fighter_Ulquiorra::OpponentHurting() const {
  FighterMain* foe = GetTargetMain();
  return foe && IsHurtState(foe->actionState());
}

// ---- Set-up ----

void Fighter_Ulquiorra::Start() {
  if (!Main_Data) return;
  // The maximum goes in before the meter is emptied, and both before UpdateSubSkill1 at the end
  // compares the two.
  Main_Data->SetEnergyMax(kEnergyMax);
  Main_Data->SetEnergy(0);
  DefineRecords();
  // Comes after the records are defined, and before the early return below, so the boxes start
  // switched off even when he has no controller.
  hits().EnableAllBoxCollider(false);
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl || !Fighter_Ctrler) return;
  FighterSkill* sub = ctrl->Action.subSkill1.get();
  if (sub) {
    sub->Initial(10, nullptr);
    sub->SetSegmentSkill(true, false);
  }
  Fighter_Ctrler->SetSubSkill1("子技能1", 0);
  if (sub) sub->SetMainIcon(Fighter_Ctrler->GetIconByList(0));
  // These are the two labels GetCounterLabel builds for "skill3". Listing them here keeps a
  // pursuit or counter earned by guarding from costing qi; if the labels change there, they must
  // change here as well.
  if (FighterSkill* bisha = ctrl->Action.skill3.get()) {
    bisha->AddNotUsedQiLabels("必杀-追击");
    bisha->AddNotUsedQiLabels("必杀-格挡");
  }
  // Brings the sub-skill's enabled flag in line with the meter just emptied, without waiting for
  // the first FixedUpdate.
  UpdateSubSkill1();
}

// Builds a box with no power, no hurt time and no screen zoom, whose purpose is its event:
// touching a foe sends him to the given action. "k2pd", for example, plays "砍2" on contact.
void Fighter_Ulquiorra::DefineCancelHitVO(const char* id, const char* gotoAction) {
  HitVODef d = roster::UsualHit(id, 0, 1, 0);
  d.hitAirY = 0;
  d.hurtTime = 0;
  d.screenZoomTime = 0;
  d.screenZoomScale = 0;
  d.isSweep = true;
  HitVO* box = hits().DefineHitVO(d);
  if (!box) return;
  // The event outlives this call, so it holds a checked reference instead of a bare this, and its
  // own copy of the label instead of the caller's pointer.
  Ref<Fighter_Ulquiorra> self(this);
  std::string label = gotoAction;
  box->AddHitEvent(
      [self, label] {
        if (self && self->Main_Data) self->Main_Data->GoToAndPlay(label, 0, true);
      },
      false, false);
}

// Adds a move to the target onto a box that must already be defined; with an unknown id it does
// nothing. The move goes to GetTargetMain's fighter, read when the hit happens, not to whoever the
// box touched. An axis without a value is passed on empty, which is different from passing 0.
void Fighter_Ulquiorra::DefineMoveHitVO(const char* id, std::optional<float> x, std::optional<float> y,
                                        std::optional<float> z, bool onlyHurting) {
  HitVO* box = hits().GetHitVO(id);
  if (!box) return;
  Ref<Fighter_Ulquiorra> self(this);
  box->AddHitEvent(
      [self, x, y, z, onlyHurting] {
        if (!self || !self->Main_Data) return;
        FighterMain* foe = self->GetTargetMain();
        // With onlyHurting set, contact with a foe who is not in a hurt state leaves him where he
        // is.
        if (!foe || (onlyHurting && !IsHurtState(foe->actionState()))) return;
        self->Main_Data->MoveToTarget(foe, x, y, z, true, 0);
      },
      false, false);
}

// Order matters within each group: zoomLoop and DefineMoveHitVO look a box up by id, so the hit or
// probe that defines it has to come first. Both return quietly when the box is absent, so a
// swapped pair would lose the effect without any error.
void Fighter_Ulquiorra::DefineRecords() {
  HitModel& m = hits();
  Ref<Fighter_Ulquiorra> self(this);
  // An id that is not in the table yields null and defines nothing.
  auto hit = [&m](const char* id) -> HitVO* {
    const UlqRow* r = RowOf(id);
    return r ? m.DefineHitVO(FromRow(*r)) : nullptr;
  };
  // Adds a repeated screen zoom to an existing box. The effect controller is looked up at the
  // moment of the hit, so it may still be missing while the records are being defined.
  auto zoomLoop = [&m, self](const char* id, float duration, float amount) {
    HitVO* box = m.GetHitVO(id);
    if (!box) return;
    box->AddHitEvent(
        [self, duration, amount] {
          FighterEffectCtrl* fx = self && self->Fighter_Ctrler ? self->Fighter_Ctrler->Effect_Ctrl.get() : nullptr;
          if (fx) fx->ScreenZoomLoop(duration, amount, 2);
        },
        false, false);
  };
  // A powerless box like the cancel boxes, but with its own depth and sweep, and with no event
  // yet; the caller attaches the move afterwards.
  auto probe = [&m](const char* id, float depth, bool sweep) {
    HitVODef d = roster::UsualHit(id, 0, 1, 0);
    d.hitAirY = 0;
    d.hitZRange = depth;
    d.hurtTime = 0;
    d.screenZoomTime = 0;
    d.screenZoomScale = 0;
    d.isSweep = sweep;
    m.DefineHitVO(d);
  };
  auto push = [&m](const char* id, int level, float zOffset, float x, float y, bool sweep, bool hurtOnly) {
    // Captures by value, so the settings stay valid however long DefinePush keeps the function.
    roster::DefinePush(m, id, [=](RepelVODef& d) {
      d.attackLevel = level;
      d.hitZRange = 1.6f;
      d.hitZRangeOffset = zOffset;
      d.speedX = x;
      d.speedY = y;
      d.breakArmor = -1;
      d.isSweep = sweep;
      d.isJustHitHurting = hurtOnly;
    });
  };

  // The chain and its branches.
  hit("k1");
  hit("k2");
  DefineCancelHitVO("k2pd", "砍2");
  hit("k3");
  zoomLoop("k3", 0.075f, 0.1f);
  hit("k31");
  hit("k311");
  hit("k32");
  hit("k33");
  push("k3jt", 1, 0, 0.9f, 0, true, true);
  push("k32jt", 1, 0, 0.9f, 0, true, true);
  hit("k4");
  hit("k41");
  hit("k5");
  DefineCancelHitVO("k5pd", "砍5-上");
  push("k51jt", 1, 0, 1.8f, 0, true, true);
  // Pushes straight down at 1.25 where "k51jt" above pushes forward at 1.8; both affect hurting
  // foes only.
  push("k51jt1", 1, 0, 0, -1.25f, false, true);
  hit("k51");
  zoomLoop("k51", 0.1f, 0.2f);
  // Same blow as "k51" with a lower launch (10 against 15), a longer stop (0.4 against 0.3) and
  // its qi counted for skill 1.
  hit("k51-zh1");
  zoomLoop("k51-zh1", 0.1f, 0.2f);
  hit("k52");
  hit("k53");
  DefineCancelHitVO("k53pd", "砍5-下");
  hit("k6");
  DefineCancelHitVO("k6pd", "砍6-上");
  DefineCancelHitVO("k61pd", "砍4");
  hit("k61");
  hit("k63");
  probe("k7pd", 2, true);
  // Puts him at the foe's x and z with an offset of -4 in height, provided the foe is hurting.
  DefineMoveHitVO("k7pd", 0.0f, -4.0f, 0.0f, true);
  hit("k7");
  zoomLoop("k7", 0.1f, 0.15f);
  hit("k71");
  zoomLoop("k71", 0.1f, 0.15f);
  DefineCancelHitVO("k71pd", "砍5");

  // Skill 1: the cero, its close blast and the kick down.
  push("zh1jt1", 1, 0, 0, -0.75f, false, true);
  hit("zh1");
  hit("zh11");
  push("zh1PR", 2, 0, 0.5f, 0, false, true);
  hit("zh13");
  hit("zh14");
  probe("zh15pd", 1.6f, true);
  // "zh15pd" and "zh16pd" mirror each other, with x offsets of -5 and 5. Height is left empty in
  // both.
  DefineMoveHitVO("zh15pd", -5.0f, std::nullopt, 0.0f, true);
  probe("zh16pd", 1.6f, true);
  DefineMoveHitVO("zh16pd", 5.0f, std::nullopt, 0.0f, true);
  hit("kzh14");
  // The burst does not come with the kick itself. Each fighter struck gets a landing event, and
  // the burst appears on him when he reaches the floor, wherever that is by then.
  m.AddHitFightersAction(
      "kzh14",
      [self](FighterMain* f) {
        // The landing may come long after the hit, so the struck fighter is held by a reference
        // that can be checked again instead of by the bare pointer.
        Ref<FighterMain> held(f);
        f->AddTouchFloorActionEvent([self, held] {
          if (!self || !held || !self->Fighter_Ctrler) return;
          if (FighterAttacker* burst = self->Fighter_Ctrler->AddAttacker(kCeroBurstEntry))
            burst->MoveToTarget(held.get(), 0.0f, 0.0f, 0.0f, true, 0);
        });
      },
      true, false);
  DefineCancelHitVO("kzh14pd", "跳招1-1-踢");

  // Skill 2: the hand through the chest, and its powered form.
  hit("zh20");
  hit("zh21");
  if (HitVO* zh21 = m.GetHitVO("zh21"))
    zh21->AddHitEvent(
        [] {
          if (EffectCtrl* fx = EffectCtrl::I()) fx->SetScreenBlur(0.2f, 0.1f);
        },
        false, false);
  push("zh2R", 2, 0, 2.5f, 0, true, true);
  DefineCancelHitVO("qhkzh2pd", "招2-hit-强化");
  probe("qhzh21pd", 1.6f, false);
  // Unlike the probes of skill 1, this one follows the target whether or not he is hurting.
  DefineMoveHitVO("qhzh21pd", 0.0f, std::nullopt, 0.0f, false);
  push("zh2PR", 2, 0.1f, 2.5f, 0, true, true);
  hit("qhzh20");
  hit("qhzh21");
  hit("add-zh21");
  hit("add-qhzh21");
  hit("zh22");
  zoomLoop("zh22", 0.075f, 0.1f);

  // The special move: the sword's flurry, the pins and the great cut.
  push("bsjt", 1, 0, 0.5f, 0, true, false);
  push("bsjt1", 1, 0, -0.5f, 0, true, false);
  hit("bs1");
  hit("bs11");
  hit("bs2");
  probe("bs2pd", 2, false);
  // Written out by hand because the condition differs from DefineMoveHitVO: a hurting foe is
  // always followed, any other foe only while isPower is set. The flag is read at the hit, so
  // powering up later in the match still counts.
  if (HitVO* bs2pd = m.GetHitVO("bs2pd"))
    bs2pd->AddHitEvent(
        [self] {
          if (!self || !self->Main_Data) return;
          FighterMain* foe = self->GetTargetMain();
          if (!foe || !(IsHurtState(foe->actionState()) || self->isPower)) return;
          self->Main_Data->MoveToTarget(foe, -5.0f, std::nullopt, 0.0f, true, 0);
          // Done after the move, so the facing is worked out from his new place. With equal x he
          // faces 1.
          self->Main_Data->FaceTo(foe->x() >= self->Main_Data->x() ? 1 : -1);
        },
        false, false);
  probe("bs3pd", 2.4f, false);
  DefineMoveHitVO("bs3pd", 0.0f, 5.0f, 0.0f, false);
  hit("bs3");
  hit("bs31");
  hit("bs4");
  DefineCancelHitVO("bs5pd", "必杀命中");
  hit("bsHit");
  // All three speeds are zero, so the record has no pull of its own. It takes hurting foes only,
  // on the ground as well as in the air.
  roster::DefinePull(m, "attract", [](AttractVODef& d) {
    d.attackLevel = 4;
    d.hitZRange = 2;
    d.speedX = d.speedY = d.speedZ = 0;
    d.breakArmor = -1;
    d.isSweep = false;
    d.isJustHitHurting = true;
    d.isJustAttractInAir = false;
  });
  hit("kbs1");
  zoomLoop("kbs1", 0.1f, 0.12f);

  // The ultimate's rush, and the blows of his own assist move.
  hit("zh401");
  hit("zh402");
  zoomLoop("zh402", 0.075f, 0.2f);
  // The last blow of the rush puts each fighter it strikes into a grab, in addition to the damage
  // of its table row.
  m.AddHitFightersAction(
      "zh402", [](FighterMain* f) { f->SetGrab(1, 0, 10, 1.25f, true); }, true, false);
  hit("zh31");
  hit("zh32");
}

// ---- Hooks ----

void Fighter_Ulquiorra::FixedUpdate() {
  // Sub-skill 1 follows the meter however it changed.
  UpdateSubSkill1();
  // Checked once per fixed step with a strict comparison, so the window closes on the first step
  // after its time has run out: opened at 10 with a duration of 0.5, it is still open at exactly
  // 10.5.
  if (isSkillWindowOpen && Runtime::Get().time.time - skillWindowStartTime > skillWindowDuration) CloseSkillWindow();
}

// Runs after a skill has been used and may replace the action just started. The numbered steps
// depend on their order: the chain branches first, then the guard, and the air versions last, so a
// skill used in the air already has its guard armed.
void Fighter_Ulquiorra::OnUsedSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUsedSkill(skill, currentAction);
  if (!Main_Data || !skill) return;
  // A reference to the fighter's own label, so a jump in a branch below can change what it reads.
  // The else-if chain is what keeps a single use from passing through two branches.
  const std::string& label = Main_Data->currentAction();
  // 1. the chain's branches by the held direction
  if (label == "砍3") {
    SwitchAtk3();
  } else if (label == "招1-突进") {
    SwitchAtk6();
  } else if (label == "砍5-上" || label == "砍5") {
    SwitchDownAtk5();
  } else if (label == "砍6") {
    SwitchUpAtk6();
  }
  // 2. the guard of the skill
  const std::string& id = skill->id;
  if (id == "skill1" || id == "skill2" || id == "skill3") {
    // Arms a fresh guard for pursuits and counters too, since those also arrive with the skill's
    // id. Only the window below tells them apart.
    EnableBlock(id);
    // The window is for a fresh cast: a pursuit, a counter or a "null" action does not reopen it.
    // It also needs some meter, though not a full one, or the powered state.
    if (!Contains(currentAction, "追击") && !Contains(currentAction, "格挡") && !Contains(currentAction, "null") &&
        (Main_Data->energy() > 0 || isPower))
      OpenSkillWindow(id);
  } else if (!Contains(Main_Data->currentAction(), "防御")) {
    // Reached by actions outside the three skills, such as a chain attack. A current label holding
    // "防御" keeps its guard, since the guard action itself passes through here.
    DisableBlock();
  }
  // 3. in the air
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (ctrl && Main_Data->isInAir()) {
    // The ground action has already begun, so each skill is moved over to its air version.
    if (id == "skill1") ctrl->GoFrame("跳招1");
    if (id == "skill2") ctrl->GoFrame("跳招2");
    if (id == "skill3") ctrl->GoFrame("空中必杀");
  }
  // 4. the sword drawn for skill 1
  if (currentAction == "招1" || currentAction == "招1强化") UpdateZh1Sprite(0);
  // 5. what he plays when he lands
  if (Contains(currentAction, "蹲下") || Contains(currentAction, "子技能") || Contains(currentAction, "奥义") ||
      Contains(currentAction, "防御")) {
    // Remembered for GoTouchAction, which plays this label again when a clip calls it on landing.
    touchSkilllabel = currentAction;
    // In the air the action is put off: he goes to the landing action instead, and the remembered
    // label carries the request on. An id of "specialSkill" is exempt and continues in the air.
    if (Main_Data->isInAir() && id != "specialSkill" && Fighter_Ctrler) {
      Fighter_Ctrler->GoToAndPlay("落地响转");
      Main_Data->ClearTouchFloorActionEvent();
    }
  }
}

void Fighter_Ulquiorra::OnEnterIdle() {
  FighterDisplay::OnEnterIdle();
  // DisableBlock also clears blockSkillid, but it acts only on a live guard. An id kept by
  // SetDefence(0) therefore survives idle until the next EnableBlock replaces it.
  if (blockState != BlockState::None) DisableBlock();
  // Idle has just put every action back; closing the window's actions now would leave him with none.
  isSkillWindowOpen = false;
  blockState = BlockState::None;
  // 1 hides both sword pictures, so a skill that was cut short does not leave one showing.
  UpdateZh1Sprite(1);
  // Gives the damage reduction back if he reaches idle before its two seconds are over.
  EndDefenseTime();
}

void Fighter_Ulquiorra::OnVisible(bool visible) {
  FighterDisplay::OnVisible(visible);
  const glm::vec4 colour = Main_Data ? Main_Data->mainColor() : glm::vec4(1);
  // The two sword pictures are separate renderers, so visibility and colour have to be copied to
  // them here. This switches their objects, while UpdateZh1Sprite switches the renderers; becoming
  // visible again does not bring out a sword that was put away.
  for (SpriteRenderer* r : {normalSpriteRenderer.get(), specialSpriteRenderer.get()}) {
    if (!r) continue;
    r->gameObject()->SetActive(visible);
    r->color = colour;
  }
}

void Fighter_Ulquiorra::OnBlocked(HitVO* hitVO) { FighterDisplay::OnBlocked(hitVO); }

void Fighter_Ulquiorra::OnHurted(HitVO* hitVO) {
  FighterDisplay::OnHurted(hitVO);
  // Being hurt ends the guard and also resets his armour to 0.
  SetDefence(0);
}

// Handles a hit that reached him while a guard was up. A defence frame answers with "防御成功" and a
// pursuit without spending the count; the normal guard of a skill spends its count and grants a
// counter.
void Fighter_Ulquiorra::OnBeHited(HitVO* hitVO) {
  FighterDisplay::OnBeHited(hitVO);
  if (!Main_Data) return;
  // Copied, because GoToAndPlay below changes the current action while the later tests need the
  // label he was struck in.
  const std::string label = Main_Data->currentAction();
  if (Contains(label, "奥义") || blockState == BlockState::None) return;
  // Already in a hurt state means the guard did not hold, so it is dropped without the block
  // effect or a counter.
  if (IsHurtState(Main_Data->actionState())) {
    SetDefence(0);
    return;
  }
  PlayBlockEffect();
  if (blockState == BlockState::DefendFrame) {
    const int state = Main_Data->actionState();
    // In these states, or during a pursuit, the hit is absorbed and the current action goes on;
    // the defence frame stays up.
    if (state == 14 || state == 15 || state == 16 || Contains(label, "追击")) return;
    Main_Data->GoToAndPlay("防御成功", 0, true);
    // Read again to see whether the jump took effect. If it did, "防御成功" contains "防御", the pursuit
    // is granted and the defence frame remains. If not, the guard ends just below.
    const std::string now = Main_Data->currentAction();
    if (Contains(now, "格挡") || Contains(now, "防御")) {
      TriggerBlockSkillTwo(blockSkillid, true);
      return;
    }
    blockState = BlockState::None;
    return;
  }
  // The core has already taken one from the count for this hit; the guard of a skill takes a second.
  Main_Data->SetBlockTime(Main_Data->blockTime() - 1);
  if (Main_Data->actionState() == 10) {
    SetDefence(0);
    return;
  }
  // A hit taken during a guard or counter action gives no further counter, so one counter cannot
  // feed the next.
  if (!blockSkillid.empty() && !Contains(label, "格挡") && !Contains(label, "防御"))
    TriggerBlockSkillTwo(blockSkillid, false);
  ShowBlockCount();
  // With a count of 4, the first hit leaves 2 and the guard stands; the second leaves 0 and it
  // ends. An odd count such as 3 goes to 1 and then to -1, which is why this tests for zero or
  // less.
  if (Main_Data->blockTime() > 0) return;
  // Leaves him armour once the guard is used up, more of it during the special move. DisableBlock
  // does not touch armour; calling SetDefence(0) here instead would wipe it at once.
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetArmor(Contains(label, "必杀") ? 2 : 1, true);
  DisableBlock();
}

// ---- The guard ----

int Fighter_Ulquiorra::CalcBlockCount(const std::string& skillId) const {
  // With a base of 2: skill 1 or 2 gives 2, the special move 3, and the powered state adds one
  // more to each.
  return baseBlockCount + (isPower ? 1 : 0) + (skillId == "skill3" ? 1 : 0);
}

// An empty or unknown id falls back to the plain guard action, so there is always a label to play.
std::string Fighter_Ulquiorra::GetDefendActionName(const std::string& skillId) {
  if (skillId == "skill1") return "招1-防御";
  if (skillId == "skill2") return "招2-防御";
  if (skillId == "skill3") return "必杀-防御";
  return "防御";
}

// Joins the skill's head and the kind of answer: "skill2" without pursuit gives "招2-格挡". An
// unknown id gives an empty string, which TriggerBlockSkillTwo takes as nothing to do.
std::string Fighter_Ulquiorra::GetCounterLabel(const std::string& skillId, bool isZhuiJi) {
  const char* head = skillId == "skill1" ? "招1" : skillId == "skill2" ? "招2" : skillId == "skill3" ? "必杀" : nullptr;
  if (!head) return {};
  return std::string(head) + (isZhuiJi ? "-追击" : "-格挡");
}

void Fighter_Ulquiorra::ShowBlockCount() const {
  // The guard's count, where the player can read it: what is left of it, over his head's side of the screen.
  if (!Main_Data || blockState == BlockState::None) return;
  // Clamped at 0, since a guarded hit can take the count below zero.
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I())
    ui->ScreenText("格挡 ×" + std::to_string(std::max(0, Main_Data->blockTime())), 0.6f, 0.1f, 0.15f);
}

// Takes the id by value because DisableBlock clears blockSkillid, and a reference to that member
// would be emptied before use. The move into blockSkillid comes after the count has been worked
// out from the id.
void Fighter_Ulquiorra::EnableBlock(std::string skillId) {
  if (blockState != BlockState::None) DisableBlock();
  blockState = BlockState::Normal;
  if (Main_Data) Main_Data->SetBlockTime(CalcBlockCount(skillId));
  blockSkillid = std::move(skillId);
  ShowBlockCount();
}

void Fighter_Ulquiorra::DisableBlock() {
  // With no guard up this returns early, so the skill id that SetDefence(0) kept is left alone.
  if (blockState == BlockState::None) return;
  blockState = BlockState::None;
  if (Main_Data) Main_Data->SetBlockTime(0);
  blockSkillid.clear();
}

// Clip switch for the guard: 1 starts a defence frame whose count does not run out in practice, 2
// returns to a normal guard with a full count for the remembered skill, and any other value ends
// it.
void Fighter_Ulquiorra::SetDefence(int enable) {
  if (!Main_Data) return;
  if (enable == 1) {
    blockState = BlockState::DefendFrame;
    Main_Data->SetBlockTime(InfiniteBlockCount);
    // The window offered the guard action; now that he is guarding it has done its job, and left
    // open it would time out in the middle of the guard and end the actions then.
    if (isSkillWindowOpen) CloseSkillWindow();
    ShowBlockCount();
  } else if (enable == 2) {
    blockState = BlockState::Normal;
    Main_Data->SetBlockTime(CalcBlockCount(blockSkillid));
  } else {
    // The skill's id is kept: the pursuit and the counter of the special move still read it.
    blockState = BlockState::None;
    Main_Data->SetBlockTime(0);
    if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetArmor(0, true);
  }
}

void Fighter_Ulquiorra::EndSkillBlock() {
  // A defence frame is left standing, so a skill clip that reaches its end event cannot cut short
  // a guard begun from its window.
  if (blockState != BlockState::DefendFrame) DisableBlock();
}

void Fighter_Ulquiorra::SetBishaOnBlock() {
  if (blockSkillid.empty() || !Main_Data || !Fighter_Ctrler) return;
  // A count below the full one shows that something was guarded: with a full count of 3, a
  // remaining 1 grants the counter and an untouched 3 does not. After SetDefence(0) the count is 0
  // while the id is kept, so the counter is still granted.
  if (Main_Data->blockTime() < CalcBlockCount(blockSkillid)) Fighter_Ctrler->SetBisha("必杀-格挡", -1);
}

// Makes the running skill interruptible and points the attack button at that skill's guard action.
// FixedUpdate measures the time from the start stored here.
void Fighter_Ulquiorra::OpenSkillWindow(const std::string& skillId) {
  isSkillWindowOpen = true;
  skillWindowStartTime = static_cast<float>(Runtime::Get().time.time);
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->isInterruptAction = true;
  if (Fighter_Ctrler) Fighter_Ctrler->SetAttack(GetDefendActionName(skillId), -1);
}

void Fighter_Ulquiorra::CloseSkillWindow() {
  // Cleared before EndAct, so FixedUpdate does not close the same window twice.
  isSkillWindowOpen = false;
  if (Fighter_Ctrler) Fighter_Ctrler->EndAct();
}

// Shared by both kinds of guard: slowed time, sound, shake, an after-image, a spark and a shove,
// plus 20 qi for each guarded hit.
void Fighter_Ulquiorra::PlayBlockEffect() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SlowTime(blockSlowMotionScale, blockSlowMotionDuration);
  if (FighterAudioCtrl* audio = Fighter_Ctrler ? Fighter_Ctrler->Audio_Ctrl.get() : nullptr)
    audio->PlayRandomSound({11, 12, 13, 14, 15, 16});
  FighterEffectCtrl* fx = FighterEffects();
  if (fx) {
    fx->ScreenShake(0.3f, 0, 0.4f);
    if (GhostShadowObject* image = fx->GhostShadow(0.5f)) image->FollowSortingOrder(5);
  }
  if (Fighter_Ctrler) {
    Fighter_Ctrler->AddAttacker(kGuardSparkEntry);
    Fighter_Ctrler->MoveX(-10);
    Fighter_Ctrler->DampX(1);
  }
  if (Main_Data) Main_Data->AddQi(20);
}

// Hands out the reward for a guarded hit. A pursuit is put on the attack button, while a counter
// temporarily replaces the action of the skill that was guarding, so the same button fires it.
void Fighter_Ulquiorra::TriggerBlockSkillTwo(const std::string& skillId, bool isZhuiJi) {
  const std::string label = GetCounterLabel(skillId, isZhuiJi);
  if (label.empty()) return;
  PlayBlockCounterEffect();
  if (isZhuiJi) {
    if (Fighter_Ctrler) Fighter_Ctrler->SetAttack(label, -1);
    return;
  }
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl) return;
  // The last case can only be "skill3", because other ids have already left through the empty
  // label.
  FighterSkill* slot = skillId == "skill1"   ? ctrl->Action.skill1.get()
                       : skillId == "skill2" ? ctrl->Action.skill2.get()
                                             : ctrl->Action.skill3.get();
  if (slot) slot->SetLimitedTimeSkill(2, label, -1, false, true, false);
}

// Follows PlayBlockEffect on the same hit, so its slow-down is requested second.
// TriggerBlockSkillTwo calls it once it has a valid label; clips can call it too.
void Fighter_Ulquiorra::PlayBlockCounterEffect() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SlowTime(0.2f, 0.3f);
  if (MapMain* map = MapMain::I()) map->SetColorFade({0.5f, 0.5f, 0.5f, 1}, 0.5f, 0.5f);
  SetShineScreen(1);
}

void Fighter_Ulquiorra::SetShineScreen(float time) { StartSequence(ShineScreen(time)); }

Sequence Fighter_Ulquiorra::ShineScreen(float time) { return roster::ScreenShine({0, 0.1f}, time); }

void Fighter_Ulquiorra::StartDefenseTime() {
  // Ends a running reduction first, so a second call restarts the two seconds instead of
  // subtracting the value twice.
  EndDefenseTime();
  defenceCor = StartSequence(DefenseTime());
}

// Lowers the multiplier by defenceValue, waits two seconds and adds the same value back. It works
// by difference, not by saving the old number, so changes made by others in the meantime are kept.
// The text's 75% is written out separately and does not follow defenceValue.
Sequence Fighter_Ulquiorra::DefenseTime() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText("伤害减免75%", 1, 0.25f, 0.25f);
  if (Main_Data) Main_Data->SetDefenseMultiplier(Main_Data->defenseMultiplier() - defenceValue);
  co_await WaitFighterForSecond(2);
  if (!Main_Data) co_return;
  Main_Data->SetDefenseMultiplier(Main_Data->defenseMultiplier() + defenceValue);
  const std::string& label = Main_Data->currentAction();
  // Cleared before the jump below: if that action leads to idle, EndDefenseTime finds nothing
  // running and does not add the value a second time.
  defenceCor = {};
  // Ends the guard action along with the reduction, but leaves him alone if he has moved on to
  // something else.
  if ((Contains(label, "防御") || Contains(label, "格挡")) && Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("防御结束");
}

void Fighter_Ulquiorra::EndDefenseTime() {
  // The running check is what keeps the value from being given back twice: either the sequence
  // restores it at its end, or this does after stopping it early.
  if (!defenceCor.running()) return;
  defenceCor.Stop();
  defenceCor = {};
  if (Main_Data) Main_Data->SetDefenseMultiplier(Main_Data->defenseMultiplier() + defenceValue);
}

// Keeps the meter between 0 and its maximum: with a maximum of 100, adding 20 to 90 gives 100, and
// taking 20 from 10 gives 0. A value of 0 changes nothing.
void Fighter_Ulquiorra::AddEnergy(float value) {
  if (!Main_Data) return;
  const float max = static_cast<float>(Main_Data->energyMax());
  if (value > 0) Main_Data->SetEnergy(std::min(Main_Data->energy() + value, max));
  if (value < 0) Main_Data->SetEnergy(std::max(Main_Data->energy() + value, 0.0f));
  UpdateSubSkill1();
}

void Fighter_Ulquiorra::UpdateSubSkill1() {
  FighterMainCtrler* ctrl = Main_Ctrler();
  FighterSkill* sub = ctrl ? ctrl->Action.subSkill1.get() : nullptr;
  // Available at a full meter and not while powered, so the power-up cannot be used again during
  // its own effect.
  if (sub && Main_Data) sub->SetEnable(!isPower && Main_Data->energy() >= static_cast<float>(Main_Data->energyMax()));
}

void Fighter_Ulquiorra::ActivateSubSkill1Effect() {
  // From here on guards get one more count, skill windows open without meter, the special's
  // follow-up reaches foes who are not hurting, and PlayActionIfEnergyFull plays its action. Set
  // before UpdateSubSkill1 so the sub-skill is switched off at once.
  isPower = true;
  UpdateSubSkill1();
  FighterUICtrler* hud = FighterUICtrler::I();
  FighterUIGroup* group = hud && Main_Data && Main_Data->team ? hud->GetUIGroup(Main_Data->team->Name) : nullptr;
  if (EnergyBarUI* bar = group ? group->GetEnergyBarUI() : nullptr) bar->SetEnable(false);
}

// Tests the powered state, not the meter, so a full meter alone does not start the action.
void Fighter_Ulquiorra::PlayActionIfEnergyFull(std::string actionName) {
  if (isPower && Main_Data) Main_Data->GoToAndPlay(actionName, 0, true);
}

// ---- The chain's branches ----

void Fighter_Ulquiorra::SwitchAtk3() {
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl || !Fighter_Ctrler) return;
  // Up is asked first and wins if both are held. With neither, the plain "砍3" goes on.
  if (Held([](const FighterControl& c) { return c.IsUp(); })) {
    ctrl->GoFrame("砍3-上");
  } else if (Held([](const FighterControl& c) { return c.IsDown(); })) {
    ctrl->GoFrame("砍3-下");
  }
  // Called whichever branch was taken, after the jump, so the chain can continue from the action
  // he ended up in.
  Fighter_Ctrler->SetAttackAllowAction();
}

void Fighter_Ulquiorra::SwitchAtk6() {
  FighterMainCtrler* ctrl = Main_Ctrler();
  // Holding up turns the dash of skill 1 into the strong fifth cut; otherwise the dash runs on.
  if (ctrl && Held([](const FighterControl& c) { return c.IsUp(); })) ctrl->GoFrame("砍5-强化");
}

void Fighter_Ulquiorra::SwitchDownAtk5() {
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl || !Fighter_Ctrler) return;
  // Down leads from the fifth cut to "砍6", where SwitchUpAtk6 can lead back up to "砍5-上", so the
  // player steers between the two by the held direction.
  if (Held([](const FighterControl& c) { return c.IsDown(); })) ctrl->GoFrame("砍6");
  Fighter_Ctrler->SetAttackAllowAction();
}

void Fighter_Ulquiorra::SwitchUpAtk6() {
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (ctrl && Held([](const FighterControl& c) { return c.IsUp(); })) ctrl->GoFrame("砍5-上");
}

// ---- Facing and teleports ----

void Fighter_Ulquiorra::SetDirectByHurting() {
  FighterMain* foe = GetTargetMain();
  // Turns to a hurting foe first; the direct control set afterwards still lets the player's held
  // direction have its say.
  if (foe && Main_Data && IsHurtState(foe->actionState())) Main_Data->FaceTo(foe->x() >= Main_Data->x() ? 1 : -1);
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetDirectControl();
}

// Reads up to three offsets from one string, in the order x, y, z. An empty place leaves that axis
// without a value: "5,,0" gives x 5, no y, and z 0. Anything after the third is ignored.
void Fighter_Ulquiorra::MoveToTargetIfHurting(std::string offsets) {
  FighterMain* foe = GetTargetMain();
  if (!foe || !Main_Data || !IsHurtState(foe->actionState())) return;
  std::array<std::optional<float>, 3> axis;
  size_t start = 0;
  // The start may equal the length, as after a trailing comma, which gives an empty part; beyond
  // it substr would throw.
  for (size_t i = 0; i < axis.size() && start <= offsets.size(); ++i) {
    const size_t comma = offsets.find(',', start);
    const std::string part = offsets.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (auto value = Utils::SplitParamsToFloat(part, ',', std::vector<float>{0}); value && !part.empty())
      axis[i] = (*value)[0];
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  Main_Data->MoveToTarget(foe, axis[0], axis[1], axis[2], true, 0);
}

void Fighter_Ulquiorra::CaptureTechnique() {
  if (FighterMain* foe = GetTargetMain(); foe && Main_Data) Main_Data->MoveToTarget(foe, 0.0f, 0.0f, 0.0f, true, 0);
}

void Fighter_Ulquiorra::OnlymovetargetXaxis() {
  if (FighterMain* foe = GetTargetMain(); foe && Main_Data) Main_Data->SetPos(foe->x(), Main_Data->y(), Main_Data->z());
}

void Fighter_Ulquiorra::OnlymovetargetYaxis() {
  if (FighterMain* foe = GetTargetMain(); foe && Main_Data) Main_Data->SetPos(Main_Data->x(), foe->y(), Main_Data->z());
}

void Fighter_Ulquiorra::OnlymovetargetXZaxis() {
  FighterMain* foe = GetTargetMain();
  // Behind the foe, at his depth but keeping his own height: a foe at x 20 facing 1 puts him at
  // 15, one facing -1 at 25.
  if (foe && Main_Data)
    Main_Data->SetPos(foe->x() - 5.0f * static_cast<float>(foe->direct()), Main_Data->y(), foe->z());
}

void Fighter_Ulquiorra::Zh1ZhuijiMove() {
  if (!Fighter_Ctrler) return;
  Fighter_Ctrler->MoveOnce(8, 0, 0);
  FighterMain* foe = GetTargetMain();
  // The vertical step depends on the foe: 4 down if he is in the air, 2 up if he is on the ground
  // or there is no target.
  Fighter_Ctrler->MoveOnce(0, foe && foe->isInAir() ? -4.0f : 2.0f, 0);
}

// Follows up the first blow of the rush. With nobody touched by "zh401" he dashes 10 ahead;
// otherwise he is set 4 past the foe along his own facing, so a foe at 10 puts him at 14 when he
// faces 1. With several touched, the last in the list decides his place.
void Fighter_Ulquiorra::Zh4Move() {
  HitVO* box = hits().GetHitVO("zh401");
  if (!box || !Main_Data || !Fighter_Ctrler) return;
  const auto touched = box->hitFighters();
  if (touched.empty()) {
    Fighter_Ctrler->MoveOnce(10, 0, 0);
    return;
  }
  const float facing = static_cast<float>(Main_Data->direct());
  for (const Ref<FighterMain>& f : touched)
    if (f) Main_Data->SetPos(f->x() + 4 * facing, Main_Data->y(), f->z());
}

// Lets the player steer him for a limited time. Movement in depth is a fraction of his own speed,
// so it scales with the fighter, while speedX is passed on as given.
void Fighter_Ulquiorra::Steer(float speedX, float speedZFactor, float time, bool stopOnLanding) {
  if (!Main_Data) return;
  Main_Data->ControlingMove(speedX, speedZFactor * Main_Data->speed(), time);
  if (!stopOnLanding) return;
  // The landing event may fire after the move is over, so it holds the fighter by a checked
  // reference.
  Ref<FighterMain> self(Main_Data.get());
  Main_Data->AddTouchFloorActionEvent([self] {
    if (self) self->StopControlingMove();
  });
}

// Steering ends after half a second or on landing, whichever comes first; StopFallMove lets a clip
// end it sooner.
void Fighter_Ulquiorra::FallMove() { Steer(1, 1, 0.5f, true); }

void Fighter_Ulquiorra::StopFallMove() {
  if (Main_Data) Main_Data->StopControlingMove();
}

void Fighter_Ulquiorra::Zhao2Move() { Steer(1, 0.9f, 0.2f, false); }

void Fighter_Ulquiorra::SmallMove() { Steer(1, 0.9f, 0.1f, false); }

// ---- Armour, hit-stops, cooldowns ----

void Fighter_Ulquiorra::Bati(int level) {
  // A level of 0 or less means 4, so a clip event without a useful number still gives armour.
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->SetArmor(level <= 0 ? 4 : level, true);
}

void Fighter_Ulquiorra::StopFrame(float time) {
  if (Main_Data) Main_Data->StopFrame(time);
}

void Fighter_Ulquiorra::StopFrameEnemy(float time) {
  if (FighterMain* foe = GetTargetMain()) foe->StopFrame(time);
}

// The time passed by the clip is ignored; PauseScene is called without a length.
void Fighter_Ulquiorra::StopFrameBoth(float) {
  if (FighterEffectCtrl* fx = FighterEffects()) fx->PauseScene();
}

void Fighter_Ulquiorra::SetZh1FangCD() {
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->Action.skill1->SetCD(10);
}

void Fighter_Ulquiorra::SetZh2FangCD() {
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->Action.skill2->SetCD(10);
}

// Lengthens the cooldown by 1, whereas SetZh2FangCD sets it to 10 outright.
void Fighter_Ulquiorra::AddSkill2CD() {
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->Action.skill2->AddCD(1);
}

void Fighter_Ulquiorra::AddBishaCD() {
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->Action.skill3->AddCD(5);
}

// ---- Pictures, shadows, screen ----

void Fighter_Ulquiorra::UpdateZh1Sprite(int isDefault) {
  // Value 1 hides both pictures; any other shows exactly one, the special one after "砍6" or
  // "砍6-强化" and the normal one otherwise.
  const bool special = isSpecialSprite();
  if (normalSpriteRenderer) normalSpriteRenderer->SetEnabled(isDefault != 1 && !special);
  if (specialSpriteRenderer) specialSpriteRenderer->SetEnabled(isDefault != 1 && special);
}

void Fighter_Ulquiorra::isAyHit() {
  HitVO* box = hits().GetHitVO("zh402");
  // Asks for foes still hurting from the blow, not merely touched by it. With none, the ultimate
  // goes to its miss action instead of playing on.
  if (box && box->GetHitHurtingFighters(true).empty() && Main_Data) Main_Data->GoToAndPlay("奥义未命中", 0, true);
}

void Fighter_Ulquiorra::GoTouchAction() {
  // The label stays stored after it has been played, so a later call repeats it until OnUsedSkill
  // records another.
  if (Fighter_Ctrler && !touchSkilllabel.empty()) Fighter_Ctrler->GoToAndPlay(touchSkilllabel);
}

void Fighter_Ulquiorra::SetShadowActive(std::string active) {
  // Only the exact texts "1" and "true" switch the shadow on; anything else, including "True",
  // passes -1.
  if (Main_Data) Main_Data->SetRenderShadow("Default", active == "1" || active == "true" ? 1.0f : -1.0f);
}

void Fighter_Ulquiorra::ResetShadowColor() {
  Object* body = Main_Data ? Main_Data->gameObject() : nullptr;
  // Puts the after-images back to white. BishaShadowEffect leaves them green, so a clip that calls
  // it needs this afterwards.
  if (GhostShadowCtrler* shadows = body ? body->GetComponentInChildren<GhostShadowCtrler>() : nullptr)
    shadows->color = {1, 1, 1, 1};
}

void Fighter_Ulquiorra::BishaShadowEffect() {
  FighterEffectCtrl* fx = FighterEffects();
  if (GhostShadowCtrler* shadows = fx ? fx->GhostShadowLoop(0.5f, 0.05f, 0.2f) : nullptr)
    shadows->color = {0, 200.0f / 255.0f, 0, 1};
}

void Fighter_Ulquiorra::Zhao2ZhuijiEffect() {
  if (GlobalVolume* volume = GlobalVolume::I()) volume->SetChromaticAberration(0.2f, 0.2f);
}

void Fighter_Ulquiorra::BlurEffect() {
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetScreenBlur(0.3f, 0.1f);
}

void Fighter_Ulquiorra::ShowScreenText(std::string text) {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText(text, 1, 0.25f, 0.25f);
}

void Fighter_Ulquiorra::TestAoyiPicture() {
  if (Fighter_Ctrler) Fighter_Ctrler->AoyiPicture(0);
}

}  // namespace rift
