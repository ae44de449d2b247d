/*
 * Builds the grown ninja's hit, push and pull records and spawns his clones as full fighters on
 * his own side. Start fills the records and hooks the grabs; after that the clips drive him
 * through the registered events. AddFighter on either class works out a place and hands it to
 * SpawnNarutoClone, then RaiseClone gives the new fighter the template list, the head of the
 * family and its facing, which is what lets a clone spawn further clones. A clone ends through
 * IDestroy, whether a hit or an event calls it, and may pay qi back to its owner as it goes.
 */
#include "roster/naruto/fighter_naruto_xx.h"

#include "control/input/fighter_control.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/template.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "foundation/roles/base_role_data.h"
#include "fighter/fighter_main_ctrler.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/summoned_fighter.h"
#include "match/sound/sound_ctrl.h"
#include "match/team_vo.h"
#include "roster/common/roster_hits.h"

namespace rift {

RIFT_REGISTER(Fighter_Naruto_xx, FighterDisplay);
RIFT_REGISTER(Fighter_Nrt_xx_Clone, FighterDisplay);

namespace {

// Paid to the owner once per clone, and only by a clone whose canResumeQI was set when it was
// raised.
constexpr float kCloneQi = 50;

}  // namespace

// The angle is saved before the turn and written back from endGrabAction, so the undo needs
// neither the size nor the sign of the turn: a drawing at 10 turned by -90 stands at -80 and
// returns to exactly 10. The drawing is held by Ref and tested again at the release, which may
// come after it has gone.
void TurnWhileGrabbed(FighterMain* victim, float degrees) {
  Ref<Object> drawn(victim ? victim->fighterTransform() : nullptr);
  if (!drawn) return;
  const float before = drawn->localRotation;
  drawn->localRotation = before + degrees;
  victim->endGrabAction.push_back([drawn, before] {
    if (drawn) drawn->localRotation = before;
  });
}

FighterMain* SpawnNarutoClone(FighterMain* maker, const std::vector<std::shared_ptr<Template>>& clones, int index,
                              glm::vec3 place) {
  GameCtrl* game = GameCtrl::I();
  if (!maker || !maker->team || !game || !MakesSummonedFighters()) return nullptr;
  // The sign is tested before the cast to size_t; -1 would otherwise turn into a huge index and
  // read past the vector. Unlike the quiet returns above, a bad index or an empty template is
  // logged, as it points to a clip and a list that do not agree.
  if (index < 0 || index >= static_cast<int>(clones.size()) || !clones[static_cast<size_t>(index)] ||
      !clones[static_cast<size_t>(index)]->root) {
    Log::Warning("分身序号{}超出范围，未生成分身", index);
    return nullptr;
  }
  return AddSummonedFighter(*game, maker->team->Name, clones[static_cast<size_t>(index)], place, true);
}

// ---- 鸣人 ----

void Fighter_Naruto_xx::Register(Type<Fighter_Naruto_xx>& type) {
  type.Field("_clones", &Fighter_Naruto_xx::_clones)
      .Event("AddFighter", &Fighter_Naruto_xx::AddFighter)
      .Event("EndK5Grab", &Fighter_Naruto_xx::EndK5Grab)
      .Event("EndAylxwGrab", &Fighter_Naruto_xx::EndAylxwGrab)
      .Event("SetBgmVol", &Fighter_Naruto_xx::SetBgmVol);
}

void Fighter_Naruto_xx::Start() {
  if (Main_Data) DefineHits();
}

// Records come first, then the boxes are shut, then the grabs are hooked on by name. k5pd and
// aylxwpd are the boxes that seize; k5xi and aylxwxi are the pulls that hold whoever was seized.
// Each name must stay the same here, in the pin calls below and in the two grab-ending events.
void Fighter_Naruto_xx::DefineHits() {
  using roster::DefineHit;
  using roster::DefinePull;
  using roster::DefinePush;
  HitModel& m = hits();
  DefineHit(m, "k1", 100, 1, 5, [](HitVODef& r) { r.hitX = 6, r.hitAirY = 8, r.hurtTime = 0.4f, r.isSweep = false; });
  DefineHit(m, "k3", 70, 1, 4, [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitX = 25, r.hitY = 3; });
  DefineHit(m, "k31", 100, 1, 4, [](HitVODef& r) { r.hitX = 10, r.hitY = 20; });
  DefineHit(m, "k5", 70, 1, 4, [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 3; });
  DefineHit(m, "k5pd", 70, 1, 0, [](HitVODef& r) { r.ignoreHitTime = 2, r.hitY = 3, r.breakArmor = 4; });
  DefineHit(m, "k51", 150, 1, 12, [](HitVODef& r) { r.hitY = 20; });
  DefineHit(m, "zh1", 100, 2, 4,
            [](HitVODef& r) { r.hitX = 10, r.hitAirY = 10, r.hurtTime = 0.55f, r.getQiGroup = "skill1"; });
  DefineHit(m, "zh10", 180, 2, 4, [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 3, r.getQiGroup = "skill1"; });
  DefineHit(m, "zh11", 400, 2, 12, [](HitVODef& r) { r.hitY = 20, r.getQiGroup = "skill1"; });
  DefineHit(m, "zh2", 200, 2, 0, [](HitVODef& r) { r.hitAirY = 15; });
  DefineHit(m, "ayluanda", 200, 3, 13,
            [](HitVODef& r) { r.ignoreHitTime = 0.12f, r.hitY = 10, r.hitZRange = 3, r.screenZoomScale = 0.1f; });
  DefineHit(m, "aylxw", 70, 3, 4, [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitY = 3, r.hitZRange = 3; });
  DefineHit(m, "aylxwpd", 70, 3, 0,
            [](HitVODef& r) { r.ignoreHitTime = 2, r.hitY = 3, r.hitZRange = 3, r.breakArmor = 4; });
  DefineHit(m, "bs1", 500, 3, 1,
            [](HitVODef& r) { r.ignoreHitTime = 1.5f, r.hitX = 15, r.breakArmor = 4, r.diffuse = true; });
  DefinePush(m, "zh1jt",
             [](RepelVODef& r) { r.attackLevel = 2, r.speedX = 1.5f, r.isSweep = true, r.isJustHitHurting = false; });
  DefinePush(m, "zh10jt",
             [](RepelVODef& r) { r.attackLevel = 2, r.speedX = 0.5f, r.isSweep = true, r.isJustHitHurting = false; });
  DefinePush(m, "k3jt", [](RepelVODef& r) { r.speedY = -0.3f, r.isSweep = true; });
  DefinePull(m, "k5xi", [](AttractVODef& r) { r.attackLevel = 1; });
  DefinePull(m, "aylxwxi", [](AttractVODef& r) { r.attackLevel = 3, r.hitZRange = 4; });
  DefinePull(m, "ldxf", [](AttractVODef& r) {
    r.attackLevel = 1, r.hitZRange = 4, r.speedX = 0.3f, r.breakArmor = 3, r.isAttactY = false;
  });
  m.EnableAllBoxCollider(false);

  Ref<Fighter_Naruto_xx> self(this);
  // The rush's grab and the ultimate's pin lay the foe flat along his facing, held on the pull box.
  auto pin = [self](const char* box, const char* pull, float time, float release) {
    // box and pull are kept as bare pointers for as long as the listener lives, so callers must
    // pass string literals. self is a Ref tested on each call, so a listener that runs after the
    // script has gone does nothing.
    return [self, box, pull, time, release](FighterMain* f) {
      if (!self || !self->Main_Data || !self->Fighter_Ctrler || !f) return;
      f->SetGrab(time, 0, release, 1.25f, true);
      // direct() signs the turn: facing 1 lays the victim over by 90 degrees, facing -1 by -90.
      TurnWhileGrabbed(f, 90.0f * static_cast<float>(self->Main_Data->direct()));
      self->hits().SetAttractVOToGrab(pull, f);
      self->CloseAfterHits(box);
    };
  };
  // The rush holds for 0.7 and the pin for 2, but a clip can end either one sooner through
  // EndK5Grab or EndAylxwGrab.
  m.AddHitFightersAction("k5pd", pin("k5pd", "k5xi", 0.7f, 25), true, false);
  m.AddHitFightersAction("aylxwpd", pin("aylxwpd", "aylxwxi", 2, 0.11f), true, false);
  m.AddHitFightersAction(
      "bs1",
      [self](FighterMain* f) {
        if (!self || !self->Fighter_Ctrler || !f) return;
        f->SetGrab(1.5f, 2, 25, 1.25f, true);
        f->SetSpriteColor(1.5f, kNarutoXxPink);
        self->CloseAfterHits("bs1");
      },
      true, false);
}

// Closed once every listener of this step's hits has seen them: the box runs its grab once per opening.
void Fighter_Naruto_xx::CloseAfterHits(const std::string& id) {
  // The script and the box name go in as parameters of a lambda without captures. A coroutine
  // keeps its parameters in its own frame, whereas captures would die with the temporary lambda
  // before the wait is over; for the same reason the name is taken by value.
  StartSequence([](Fighter_Naruto_xx* self, std::string box) -> Sequence {
    co_await WaitFrame{};
    if (self->Fighter_Ctrler) self->Fighter_Ctrler->DisableBoxVO(box);
  }(this, id));
}

// The volume is reset only while musicChanged_ holds, so a fighter that never touched the music
// leaves the current volume alone.
void Fighter_Naruto_xx::OnDestroy() {
  // Taken off the field before the ultimate turned the music back up.
  if (musicChanged_)
    if (SoundCtrl* sound = SoundCtrl::I()) sound->ResetVolume();
  musicChanged_ = false;
  FighterDisplay::OnDestroy();
}

// The numbers are places in his own special list: 0 against Pain, 1 against Minato. A target
// without data gives null just as an ordinary opponent does.
const AoyiPictureData* Fighter_Naruto_xx::OnAoyiPicture(FighterMain* target) {
  FighterData* data = target ? target->GetFighterData() : nullptr;
  if (!data || !Fighter_Ctrler) return nullptr;
  if (data->id == "Pain") return Fighter_Ctrler->SpecialAoyiPicture(0);
  if (data->id == "Minato") return Fighter_Ctrler->SpecialAoyiPicture(1);
  return nullptr;
}

// Indices 0 and 1 stand ahead of the maker, the rest behind; 0 and 2 take the positive depth side,
// the rest the negative. A maker at x 10, z 0 facing -1 who asks for index 2 gets 10 + (-2)(-1) =
// 12 and z 1, which is behind him. Height is set to 0 even when the maker is in the air.
glm::vec3 Fighter_Naruto_xx::ClonePlace(glm::vec3 pos, int facing, int index) {
  const float ahead = index <= 1 ? 2.0f : -2.0f;
  const float depth = index == 0 || index == 2 ? 1.0f : -1.0f;
  return {pos.x + ahead * static_cast<float>(facing), 0, pos.z + depth};
}

namespace {

// What every clone gets from its maker once it stands: the family's list, its head, its facing and the computer.
void RaiseClone(FighterMain* clone, FighterMain* maker, FighterMain* head,
                const std::vector<std::shared_ptr<Template>>& clones, bool canResumeQI) {
  if (!clone) return;
  // A template that carries another script still gets its facing and the computer's control below,
  // only without a list, an owner or a refund.
  if (auto* script = dynamic_cast<Fighter_Nrt_xx_Clone*>(clone->GetFighterDisplay())) {
    script->_clones = clones;
    script->owner = head;
    script->canResumeQI = canResumeQI;
  }
  clone->FaceTo(maker->direct());
  if (FighterControl* control = clone->GetFighterControl()) {
    control->SetAILevel(1);
    control->isAllowControl = true;
  }
}

}  // namespace

// He is both maker and head here. The refund depends on the action playing at this very moment, so
// the event has to fire while 招2 is still the current action.
void Fighter_Naruto_xx::AddFighter(int index) {
  FighterMain* me = Main_Data.get();
  if (!me) return;
  FighterMain* clone = SpawnNarutoClone(me, _clones, index, ClonePlace(me->GetPos(), me->direct(), index));
  RaiseClone(clone, me, me, _clones, me->currentAction() == "招2");
}

// Ends the hold on the fighters the box has just hit. The turn queued by TurnWhileGrabbed is
// undone at that release, so the clip need not set the victim upright.
void Fighter_Naruto_xx::EndGrabOf(const std::string& id) {
  hits().JustHitFightersAction(
      id, [](FighterMain* f) { f->EndGrab(); }, true, true);
}

void Fighter_Naruto_xx::EndK5Grab() { EndGrabOf("k5pd"); }

void Fighter_Naruto_xx::EndAylxwGrab() { EndGrabOf("aylxwpd"); }

// Exactly 1 means back to normal: it goes through ResetVolume and clears the flag. Any other value
// is set and remembered for OnDestroy to undo; the compare is exact, so 0.99 counts as a change.
void Fighter_Naruto_xx::SetBgmVol(float value) {
  SoundCtrl* sound = SoundCtrl::I();
  if (!sound) return;
  if (value == 1) {
    sound->ResetVolume();
    musicChanged_ = false;
    return;
  }
  sound->SetBgmVolume(value);
  musicChanged_ = true;
}

// ---- the clones ----

void Fighter_Nrt_xx_Clone::Register(Type<Fighter_Nrt_xx_Clone>& type) {
  type.Field("_clones", &Fighter_Nrt_xx_Clone::_clones)
      .Event("IDestroy", &Fighter_Nrt_xx_Clone::IDestroy)
      .Event("Yingfenshen", &Fighter_Nrt_xx_Clone::Yingfenshen)
      .Event("AddFighter", &Fighter_Nrt_xx_Clone::AddFighter);
}

void Fighter_Nrt_xx_Clone::Start() {
  if (!Main_Data) return;
  using roster::DefineHit;
  HitModel& m = hits();
  DefineHit(m, "k1", 600, 2, 13,
            [](HitVODef& r) { r.hitX = 6, r.hitAirY = 20, r.isSweep = false, r.pauseTime = 0.15f; });
  DefineHit(m, "k2", 600, 2, 12,
            [](HitVODef& r) { r.hitX = 6, r.hitY = 20, r.hitDamTimeY = 1.5f, r.isSweep = false, r.pauseTime = 0.15f; });
  DefineHit(m, "k3", 200, 2, 24,
            [](HitVODef& r) { r.ignoreHitTime = 0.1f, r.hitX = 6, r.hitY = 15, r.hitDamTimeY = 1.5f; });
  DefineHit(m, "k4", 200, 2, 5,
            [](HitVODef& r) { r.hitX = 10, r.hitAirY = 10, r.hurtTime = 0.3f, r.screenZoomScale = 0.1f; });
  DefineHit(m, "k5", 200, 2, 13, [](HitVODef& r) { r.hitX = 10, r.hitY = 25, r.screenZoomScale = 0.1f; });
  m.EnableAllBoxCollider(false);
}

void Fighter_Nrt_xx_Clone::FighterUpdate() {
  GameCtrl* game = GameCtrl::I();
  FightRunData* run = game ? game->runData.get() : nullptr;
  FighterMain* me = Main_Data.get();
  // Runs its body once, on the first frame in which the run data says the fight is over. With no
  // game or run data the clone carries on and asks again next frame.
  if (stoodDown_ || !run || run->IsFighting() || !me) return;
  stoodDown_ = true;
  if (FighterControl* control = me->GetFighterControl()) control->isAllowControl = false;
  // A clone that is still hurting loses its control but is not forced to idle, so its reaction is
  // not cut short.
  if (FighterMainCtrler* ctrl = Main_Ctrler(); ctrl && !me->IsHurting()) ctrl->Idle();
}

// The base hook runs first, while the clone is still whole. IDestroy then gives the fighter up for
// destruction, so nothing that needs it belongs after that call.
bool Fighter_Nrt_xx_Clone::OnBeHit(HitVO* hitVO) {
  FighterDisplay::OnBeHit(hitVO);
  IDestroy();
  return false;
}

void Fighter_Nrt_xx_Clone::IDestroy() {
  FighterMain* me = Main_Data.get();
  if (destroyed_ || !me) return;
  // Set before anything else, since a hit and an event can both ask for the end; a second pass
  // would spawn the attack object and pay the 50 qi twice.
  destroyed_ = true;
  if (Fighter_Ctrler) Fighter_Ctrler->AddAttacker(0);
  me->Die();
  if (canResumeQI && owner) owner->AddQi(kCloneQi);
  Runtime::Get().Destroy(me->gameObject());
}

// One face in nine, the 5, starts 招2, in whose clip a clone can make clones of its own. A roll
// function, when set, replaces the random draw.
void Fighter_Nrt_xx_Clone::Yingfenshen() {
  const int face = roll ? roll() : Runtime::Get().random.Range(1, 10);
  if (face == 5 && Main_Data) Main_Data->GoToAndPlay("招2", 0, true);
}

// Both places lie ahead of the maker: index 0 at depth +1, any other at -1. From x 4, z 2 facing
// -1, index 1 gives x 2, z 1.
glm::vec3 Fighter_Nrt_xx_Clone::ClonePlace(glm::vec3 pos, int facing, int index) {
  return {pos.x + 2.0f * static_cast<float>(facing), 0, pos.z + (index == 0 ? 1.0f : -1.0f)};
}

void Fighter_Nrt_xx_Clone::AddFighter(int index) {
  FighterMain* me = Main_Data.get();
  if (!me) return;
  FighterMain* clone = SpawnNarutoClone(me, _clones, index, ClonePlace(me->GetPos(), me->direct(), index));
  // The new clone takes its facing from this one but its owner from the head, so later generations
  // point at the same fighter as the first. The false means that clones made by clones pay no qi
  // back.
  RaiseClone(clone, me, owner.get(), _clones, false);
}

}  // namespace rift
