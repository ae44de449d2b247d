/*
 * Runs a fighter whose energy is the time his summoned Stand has left, along with two attack
 * objects of his. Clip events summon and steer the Stand, open follow-ups on the skill slots and
 * move the camera, while a sequence begun in Start drains the energy and dismisses the Stand when
 * it is gone. A death with full qi can be held back for a revival won by pressing attack. The
 * scene stop, the time stop and the revival freeze other fighters; lists and flags record what was
 * taken, so that the several ways each can end do not release it twice.
 */
#include "roster/others/fighter_jotaro.h"

#include <algorithm>
#include <sstream>

#include "control/input/fighter_control.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_get_qi.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/effect_ctrl.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/relay_fighter_vo.h"
#include "match/sound/sound_ctrl.h"
#include "match/stage/map_main.h"
#include "match/team_vo.h"
#include "roster/common/roster_hits.h"
#include "roster/others/star_platinum.h"

namespace rift {

RIFT_REGISTER(Fighter_Kujo_Jotaro_Part3, FighterDisplay);
RIFT_REGISTER(Attacker_TheWorld, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_JotaroTouchFloor, FighterAttackerDisplay);

namespace {

// Every paused combat object moves again, and the map and camera return to their defaults.
void EndCinematic() {
  // Without an effect controller the fighters are at least resumed, so that nobody stays frozen.
  if (EffectCtrl* effects = EffectCtrl::I())
    effects->EndPerform();
  else if (GameCtrl* game = GameCtrl::I())
    game->ResumeAllFighter();
}

bool MatchFighting() {
  GameCtrl* game = GameCtrl::I();
  return game && game->runData && game->runData->IsFighting();
}

FightRunData* FindRunData() {
  GameCtrl* game = GameCtrl::I();
  return game ? game->runData.get() : nullptr;
}

// A null fighter, or one without a control, is accepted and ignored, so callers can pass on
// whatever a Ref holds.
void SetInput(FighterMain* fighter, bool enabled) {
  if (FighterControl* control = fighter ? fighter->GetFighterControl() : nullptr) control->SetEnabled(enabled);
}

void Show(Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Any number outside 1 to 4 gives the special skill; the revival asks for it with 0. The result
// can be null and has to be tested.
FighterSkill* Slot(FighterDisplay& script, int n) {
  FighterMainCtrler* ctrl = script.Main_Ctrler();
  if (!ctrl) return nullptr;
  switch (n) {
    case 1:
      return ctrl->Action.skill1.get();
    case 2:
      return ctrl->Action.skill2.get();
    case 3:
      return ctrl->Action.skill3.get();
    case 4:
      return ctrl->Action.skill4.get();
    default:
      return ctrl->Action.specialSkill.get();
  }
}

}  // namespace

// ---- 承太郎 ----

void Fighter_Kujo_Jotaro_Part3::Register(Type<Fighter_Kujo_Jotaro_Part3>& type) {
  type.Field("energyEffect", &Fighter_Kujo_Jotaro_Part3::energyEffect)
      .Field("blurEffect", &Fighter_Kujo_Jotaro_Part3::blurEffect)
      .Field("aySpeedLine", &Fighter_Kujo_Jotaro_Part3::aySpeedLine)
      .Field("energy", &Fighter_Kujo_Jotaro_Part3::energy)
      .Event("ControlTheStand", &Fighter_Kujo_Jotaro_Part3::ControlTheStand)
      .Event("ControlTheStandOfEnergy", &Fighter_Kujo_Jotaro_Part3::ControlTheStandOfEnergy)
      .Event("SetStandTime", &Fighter_Kujo_Jotaro_Part3::SetStandTime)
      .Event("Zhao2Continue", &Fighter_Kujo_Jotaro_Part3::Zhao2Continue)
      .Event("BishaContinue", &Fighter_Kujo_Jotaro_Part3::BishaContinue)
      .Event("BishaMove", &Fighter_Kujo_Jotaro_Part3::BishaMove)
      .Event("Lxzc", &Fighter_Kujo_Jotaro_Part3::Lxzc)
      .Event("Zhao1Two", &Fighter_Kujo_Jotaro_Part3::Zhao1Two)
      .Event("zhj", &Fighter_Kujo_Jotaro_Part3::zhj)
      .Event("SetZh2CD", &Fighter_Kujo_Jotaro_Part3::SetZh2CD)
      .Event("TheWorld", &Fighter_Kujo_Jotaro_Part3::TheWorld)
      .Event("SetSkill1Power", &Fighter_Kujo_Jotaro_Part3::SetSkill1Power)
      .Event("BSaddCD", &Fighter_Kujo_Jotaro_Part3::BSaddCD)
      .Event("K4Control", &Fighter_Kujo_Jotaro_Part3::K4Control)
      .Event("SetMovelr", &Fighter_Kujo_Jotaro_Part3::SetMovelr)
      .Event("SetAllowControl", &Fighter_Kujo_Jotaro_Part3::SetAllowControl)
      .Event("StopScene", &Fighter_Kujo_Jotaro_Part3::StopScene)
      .Event("PlayYaleiyalei", &Fighter_Kujo_Jotaro_Part3::PlayYaleiyalei)
      .Event("AYVoice", &Fighter_Kujo_Jotaro_Part3::AYVoice)
      .Event("AyDontHit", &Fighter_Kujo_Jotaro_Part3::AyDontHit)
      .Event("AyDontHitSetBgm", &Fighter_Kujo_Jotaro_Part3::AyDontHitSetBgm)
      .Event("ControlCamera1", &Fighter_Kujo_Jotaro_Part3::ControlCamera1)
      .Event("ControlCamera2", &Fighter_Kujo_Jotaro_Part3::ControlCamera2)
      .Event("ControlCamera3", &Fighter_Kujo_Jotaro_Part3::ControlCamera3)
      .Event("AoyiSpeedLine", &Fighter_Kujo_Jotaro_Part3::AoyiSpeedLine)
      .Event("AoyiSpeedLineClose", &Fighter_Kujo_Jotaro_Part3::AoyiSpeedLineClose)
      .Event("ScreenTxt", &Fighter_Kujo_Jotaro_Part3::ScreenTxt)
      .Event("SetBgm", &Fighter_Kujo_Jotaro_Part3::SetBgm)
      .Event("TheStandDisappear", &Fighter_Kujo_Jotaro_Part3::TheStandDisappear)
      .Event("reviveEnd", &Fighter_Kujo_Jotaro_Part3::reviveEnd);
}

// The Stand's time has no field of its own. Whatever changes the fighter's energy also changes how
// long the Stand stays.
float Fighter_Kujo_Jotaro_Part3::StandTime() const { return Main_Data ? Main_Data->energy() : 0; }

void Fighter_Kujo_Jotaro_Part3::Start() {
  // These checks only warn. A missing aura or blur does not stop him, since RefreshAura and Show
  // pass over null.
  if (!energy) Log::Warning("energy对象SpriteRenderer未装载");
  if (!blurEffect) Log::Warning("模糊特效对象未加载");
  if (!energyEffect) Log::Warning("能量特效对象未加载");
  if (!Main_Data) return;
  runData = FindRunData();
  // He begins without a Stand, so the ultimate is locked until SetStandTime lifts the lock.
  LockUltimateNoStand(true);
  if (FighterSkill* skill2 = Slot(*this, 2)) skill2->SetSegmentSkill(true, true);
  Main_Data->SetEnergyMax(kEnergyMax);
  if (HitGetQiFighterCtrler* qi = Main_Data->hitGetQiCtrler()) qi->CreatGetQiVO("skill21", SkillType::skill2, 50);
  DefineRecords();
  hits().EnableAllBoxCollider(false);
  StartSequence(StandTimeLoop());
}

void Fighter_Kujo_Jotaro_Part3::DefineRecords() {
  using roster::DefineHit;
  HitModel& m = hits();
  DefineHit(m, "k1", 150, 1, 1, [](HitVODef& r) { r.hitX = 6, r.hitAirY = 8, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(m, "k2", 200, 1, 1, [](HitVODef& r) { r.hitX = 10, r.hitAirY = 16, r.hurtTime = 0.8f; });
  roster::DefinePush(m, "k2jt", [](RepelVODef& r) { r.speedX = 0.5f; });
}

void Fighter_Kujo_Jotaro_Part3::Update() { RefreshAura(); }

// The aura wears the body's current sprite, so it has to be matched again on each update or it
// would lag behind the animation. It shows only while the Stand has time left and the body itself
// is drawn.
void Fighter_Kujo_Jotaro_Part3::RefreshAura() {
  SpriteRenderer* aura = energy.get();
  if (!aura || !Main_Data) return;
  SpriteRenderer* body = Main_Data->spriteRenderer.get();
  const bool shown = StandTime() > 0 && isVisible && body && body->enabled();
  if (aura->enabled() != shown) aura->SetEnabled(shown);
  if (shown && aura->sprite != body->sprite) aura->sprite = body->sprite;
}

void Fighter_Kujo_Jotaro_Part3::OnDestroy() {
  // A revival cut short by his going gives back what it took; the Stand goes with him.
  reviveCor.Stop();
  // Any one flag means that a revival still holds something. Passing false keeps a dead fighter's
  // input from being switched on.
  if (revivePaused_ || reviveHitLock_ || reviveSpecialLock_) EndRevival(false);
  // The timer of a scene stop gives up once this script is gone, so the fighters it froze have to
  // be resumed here.
  ResumeStopScene();
  if (theStand) TheStandDisappear();
  FighterDisplay::OnDestroy();
}

// ---- Skill 4's two locks ----

void Fighter_Kujo_Jotaro_Part3::LockUltimateNoStand(bool locked) { HoldUltimateLock(lockNoStand_, locked); }

void Fighter_Kujo_Jotaro_Part3::LockUltimateTimeStop(bool locked) { HoldUltimateLock(lockTimeStop_, locked); }

// There are two separate reasons to lock the ultimate, no Stand and stopped time, and each has its
// own flag so that lifting one leaves the other in force. A repeated call with the same state
// returns early: the time stop asks on each update, yet adds one lock that one removal undoes. If
// the skill is missing the flag stays as it was, so a later call can still take the lock.
void Fighter_Kujo_Jotaro_Part3::HoldUltimateLock(bool& held, bool locked) {
  FighterSkill* skill4 = Slot(*this, 4);
  if (!skill4 || locked == held) return;
  held = locked;
  if (locked)
    skill4->AddEnable(false);
  else
    skill4->RemoveEnable(false);
}

// ---- The Stand ----

Sequence Fighter_Kujo_Jotaro_Part3::WaitTick(float period, float& carry) {
  // Waits until one period of unpaused time has gone by and leaves the excess in carry, so that
  // rounding to whole steps does not add up. With a step of 0.02 and a period of 0.05, the first
  // wait would take three steps and leave 0.01, and the next would need just two. Steps during
  // which the fighter is paused count for nothing. The caller has to keep carry alive and pass the
  // same one each time.
  Ref<FighterMain> me = Main_Data;
  while (carry < period) {
    co_await WaitStep{};
    // The fighter can go during the wait. The wait then ends early, so callers have to look at
    // Main_Data again afterwards.
    if (!me) co_return;
    if (!me->IsPauseFighter()) carry += TimeState::kStep;
  }
  carry -= period;
}

// Takes 0.05 of energy for each 0.05 of unpaused time, so the energy reads directly as the time
// left. Without a Stand nothing is drained, and the loop just looks again on the next frame.
Sequence Fighter_Kujo_Jotaro_Part3::StandTimeLoop() {
  float carry = 0;
  while (true) {
    if (!theStand) {
      co_await WaitFrame{};
      continue;
    }
    const float left = StandTime();
    if (left > 0) {
      if (Main_Data) Main_Data->SetEnergy(left - 0.05f);
      // Looked at again straight after the drain, so the Stand leaves in the same tick that
      // empties the bar and not one later.
      if (StandTime() <= 0) Vanish();
    } else {
      // Reached when a Stand is out with no energy at all. Summoning does not fill the bar, so a
      // clip that summons him has to set the time before this loop next looks.
      TheStandDisappear();
    }
    co_await WaitTick(0.05f, carry);
  }
}

// The text is one label, or two parted by a comma. The second is played while the Stand has time
// left, the first otherwise: "a,b" plays b with 3 left and a with 0, while "a" plays a in both
// cases.
void Fighter_Kujo_Jotaro_Part3::ControlTheStand(std::string labels) {
  if (!Fighter_Ctrler) return;
  // Summoned only if none is out, so later events steer the same Stand. If the spawned object
  // carries some other script the cast gives null, and the next check returns.
  if (!theStand) {
    if (FighterAttacker* made = Fighter_Ctrler->AddAttacker(kStandEntry))
      if (FighterAttackerCtrler* ctrl = made->GetCtrler())
        theStand = dynamic_cast<Attacker_Star_platinum_part3*>(ctrl->GetFighterAttackerDisplay());
  }
  if (!theStand || !theStand->Attacker_Ctrler) return;
  const size_t comma = labels.find(',');
  std::string first = labels.substr(0, comma);
  std::string second = comma == std::string::npos ? std::string() : labels.substr(comma + 1);
  theStand->Attacker_Ctrler->GoToAndPlay(!second.empty() && StandTime() > 0 ? second : first);
}

// Unlike ControlTheStand this does not summon, and it does nothing once the time has run out.
void Fighter_Kujo_Jotaro_Part3::ControlTheStandOfEnergy(std::string label) {
  if (theStand && theStand->Attacker_Ctrler && StandTime() > 0) theStand->Attacker_Ctrler->GoToAndPlay(label);
}

void Fighter_Kujo_Jotaro_Part3::SetStandTime(float time) {
  if (!Main_Data) return;
  Main_Data->SetEnergy(time);
  // The energy jumps here, so the bars that belong to this fighter are told to show the new value
  // at once.
  for (EnergyBarUI* bar : Runtime::Get().FindObjectsOfType<EnergyBarUI>())
    if (bar->Owner() == Main_Data.get()) bar->UpdateCurrentEnergy();
  // Giving the Stand time is what opens the ultimate; Vanish closes it again.
  LockUltimateNoStand(false);
}

// The bar is refilled in any case, but the follow-up clip needs a Stand and is skipped without
// one.
void Fighter_Kujo_Jotaro_Part3::Zhao2Continue() {
  SetStandTime(kEnergyMax);
  if (theStand && Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("招20");
}

void Fighter_Kujo_Jotaro_Part3::BishaContinue() {
  SetStandTime(kEnergyMax);
  if (theStand && Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("必杀1");
}

// The spots are measured from the foe and along the foe's facing, not his own. With the foe at x 5
// and facing 1, a = 1 puts him at 7 and one higher than the foe, 2 at -5 and 3 at 15, the last two
// at his own height. The depth is the foe's in all three. Any other value does nothing, and does
// not refill the Stand's time either.
void Fighter_Kujo_Jotaro_Part3::BishaMove(int a) {
  FighterMain* me = Main_Data.get();
  FighterMain* foe = GetTargetMain();
  if (!me || !foe || a < 1 || a > 3) return;
  const float d = static_cast<float>(foe->direct());
  if (a == 1)
    me->SetPos(foe->x() + 2 * d, foe->y() + 1, foe->z());
  else if (a == 2)
    me->SetPos(foe->x() - 10 * d, me->y(), foe->z());
  else
    me->SetPos(foe->x() + 10 * d, me->y(), foe->z());
  SetStandTime(kEnergyMax);
}

void Fighter_Kujo_Jotaro_Part3::Lxzc() {
  // If the Stand is already in this clip, a repeated event neither restarts it nor sends the
  // fighter back to the start of his own.
  if (!theStand || !theStand->Attacker_Ctrler || theStand->CurrentLabel() == "流星指刺") return;
  theStand->Attacker_Ctrler->GoToAndPlay("流星指刺");
  if (Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("招10");
}

void Fighter_Kujo_Jotaro_Part3::TheStandDisappear() {
  if (!theStand) {
    Log::Info("未找到替身");
    return;
  }
  Vanish();
}

// Expects to be called with a Stand out; both callers test for that. The member is emptied first
// and the rest works on a local Ref, so code that runs during the removal already finds no Stand.
void Fighter_Kujo_Jotaro_Part3::Vanish() {
  Ref<Attacker_Star_platinum_part3> stand = theStand;
  theStand = nullptr;
  if (Fighter_Ctrler && Fighter_Ctrler->Audio_Ctrl) Fighter_Ctrler->Audio_Ctrl->PlaySound(12);
  LockUltimateNoStand(true);
  Log::Info("消失");
  if (!stand) return;
  FighterAttacker* body = stand->Attacker_Data.get();
  // The puff takes the Stand's position, so it has to be placed before the body is removed.
  if (Fighter_Ctrler && body)
    if (FighterAttacker* puff = Fighter_Ctrler->AddAttacker(kVanishEntry))
      puff->SetPos(body->x(), body->y(), body->z());
  stand->isRender = false;
  if (body) body->RemoveSelf();
}

// ---- Skill slots ----

void Fighter_Kujo_Jotaro_Part3::Zhao1Two() {
  if (FighterSkill* s = Slot(*this, 1)) s->SetLimitedTimeSkill(3.5f, "招11", 0, true, true, false);
}

void Fighter_Kujo_Jotaro_Part3::zhj() {
  // The combination is offered only when skill 2 is ready, so it is no way round the cooldown.
  if (FighterSkill* s = Slot(*this, 2); s && s->CD <= 0) s->SetLabel("组合技");
}

void Fighter_Kujo_Jotaro_Part3::SetZh2CD() {
  if (FighterSkill* s = Slot(*this, 2)) s->SetCD(14);
}

void Fighter_Kujo_Jotaro_Part3::TheWorld() {
  if (FighterSkill* s = Slot(*this, 2)) {
    // The cooldown goes first, or the follow-up would open on a button that is still cooling down.
    s->ClearCD();
    s->SetLimitedTimeSkill(5, "必杀1", 1, false, false, false);
  }
}

void Fighter_Kujo_Jotaro_Part3::SetSkill1Power() {
  if (FighterSkill* s = Slot(*this, 1)) {
    s->ClearCD();
    s->SetLimitedTimeSkill(5, "必杀联携一技能", 2, false, false, false);
  }
}

void Fighter_Kujo_Jotaro_Part3::BSaddCD() {
  if (FighterSkill* s = Slot(*this, 3)) s->AddCD(2);
}

void Fighter_Kujo_Jotaro_Part3::K4Control() {
  FighterControl* control = Main_Data ? Main_Data->GetFighterControl() : nullptr;
  if (!Fighter_Ctrler) return;
  const bool up = control && control->IsUp();
  const bool down = control && control->IsDown();
  // Up wins if both directions read as held. With neither, or with no control at all, the middle
  // blow is chosen, so the chain goes on in any case.
  Fighter_Ctrler->SetAttack(up ? "砍4up" : down ? "砍4down" : "砍4mid");
}

// ---- The taunt ----

void Fighter_Kujo_Jotaro_Part3::SetMovelr() {
  if (Main_Data) taunt_.SetMovelr(*Main_Data);
}

void Fighter_Kujo_Jotaro_Part3::SetAllowControl() {
  if (Main_Data) taunt_.SetAllowControl(*Main_Data);
}

void Fighter_Kujo_Jotaro_Part3::FighterUpdate() {
  if (Main_Data) taunt_.Update(*Main_Data, Main_Data->frameTime());
}

// ---- The scene stop ----

void Fighter_Kujo_Jotaro_Part3::StopScene() {
  // The marker object makes this a toggle: a call that finds it standing removes it and ends the
  // stop early, and a call that does not find it starts one.
  if (Object* marker = Runtime::Get().FindObject(kStopSceneMarker)) {
    Runtime::Get().Destroy(marker);
    ResumeStopScene();
    return;
  }
  Object* marker = Runtime::Get().CreateObject(kStopSceneMarker);
  stopSceneMarker_ = marker;
  GameCtrl* game = GameCtrl::I();
  if (game && Main_Data)
    for (auto& ref : game->FighterList)
      if (BaseFighter* f = ref.get(); f && f->team.get() != Main_Data->team.get()) {
        f->Pause(false, true);
        // A fighter whom Pause did not take is left out of the list, so the end of the stop does
        // not resume him.
        if (f->isPauseFighter) stopScenePaused_.push_back(ref);
      }
  // The lambda takes its Refs as parameters and captures nothing. Parameters are copied into the
  // coroutine's own frame, while captures live in the lambda object, which is gone by the time the
  // wait is over.
  StartSequence([](Ref<Fighter_Kujo_Jotaro_Part3> self, Ref<Object> marker) -> Sequence {
    co_await WaitSeconds{0.5f};
    // A missing marker means that a second call has already ended this stop. The old timer must
    // then keep out, or it could cut short a newer stop that has a marker of its own.
    if (!self || !marker) co_return;
    Runtime::Get().Destroy(marker.get());
    self->ResumeStopScene();
  }(Ref<Fighter_Kujo_Jotaro_Part3>(this), Ref<Object>(marker)));
}

// The list is emptied after use, so the toggle, the timer and OnDestroy can each call this and the
// later ones find nothing to do.
void Fighter_Kujo_Jotaro_Part3::ResumeStopScene() {
  for (auto& ref : stopScenePaused_)
    if (BaseFighter* f = ref.get()) f->Resume();
  stopScenePaused_.clear();
}

// ---- Voices, camera, captions, music ----

void Fighter_Kujo_Jotaro_Part3::PlayYaleiyalei() {
  StartSequence([](Ref<Fighter_Kujo_Jotaro_Part3> self) -> Sequence {
    co_await self->WaitFighterForSecond(0.5f);
    // He may have gone during the wait, so the Ref is tested again before it is used.
    if (self && self->Fighter_Ctrler && self->Fighter_Ctrler->Audio_Ctrl)
      self->Fighter_Ctrler->Audio_Ctrl->PlayRandomVoice({3, 7});
  }(Ref<Fighter_Kujo_Jotaro_Part3>(this)));
}

void Fighter_Kujo_Jotaro_Part3::AYVoice() {
  if (!theStand || !Fighter_Ctrler || !Fighter_Ctrler->Audio_Ctrl) return;
  // The Stand's isAyHit tells whether the ultimate landed. It also steers the missed clip, the
  // sound, the camera and the speed lines below, so it has to be settled before their events come.
  Fighter_Ctrler->Audio_Ctrl->PlayVoice(theStand->isAyHit ? 4 : 28);
}

void Fighter_Kujo_Jotaro_Part3::AyDontHit() {
  if (!theStand) {
    Log::Info("白金之星不存在");
    return;
  }
  if (!theStand->isAyHit && Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("奥义未命中");
}

void Fighter_Kujo_Jotaro_Part3::AyDontHitSetBgm() {
  if (!theStand) {
    Log::Info("白金之星不存在");
    return;
  }
  if (theStand->isAyHit && Fighter_Ctrler && Fighter_Ctrler->Audio_Ctrl) Fighter_Ctrler->Audio_Ctrl->PlaySound(11);
}

void Fighter_Kujo_Jotaro_Part3::ControlCamera1() {
  if (theStand && !theStand->isAyHit)
    if (EffectCtrl* effects = EffectCtrl::I()) effects->EndPerform();
}

void Fighter_Kujo_Jotaro_Part3::ControlCamera2() {
  if (!theStand || !Main_Data) return;
  if (!theStand->isAyHit) {
    if (EffectCtrl* effects = EffectCtrl::I()) effects->EndPerform();
    return;
  }
  if (CameraCtrl* camera = CameraCtrl::I()) {
    camera->isAllowIgnoreBottomX = true;
    camera->isAllowFollowYPos = true;
    // Added to the offset already there, so playing the event twice would move the view twice.
    // Facing 1 adds (5, -1) and facing -1 adds (-5, -1), which keeps the view on the side he looks
    // to.
    camera->foucusOffset += glm::vec2(5.0f * static_cast<float>(Main_Data->direct()), -1);
  }
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetCameraZoom(6, 0.2f, 10);
}

void Fighter_Kujo_Jotaro_Part3::ControlCamera3() {
  if (CameraCtrl* camera = CameraCtrl::I()) {
    // This too is added on top: after the -1 of ControlCamera2 the height ends 2 above where it
    // began.
    camera->foucusOffset.y += 3;
    camera->isAllowIgnoreBottomX = true;
    camera->isAllowFollowYPos = true;
  }
}

void Fighter_Kujo_Jotaro_Part3::AoyiSpeedLine() {
  if (theStand && theStand->isAyHit) Show(aySpeedLine.get(), true);
}

// Closing asks nothing about the Stand or the hit, so the lines go away even if the Stand has
// vanished in the meantime.
void Fighter_Kujo_Jotaro_Part3::AoyiSpeedLineClose() { Show(aySpeedLine.get(), false); }

void Fighter_Kujo_Jotaro_Part3::ScreenTxt(std::string text) {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText(text, 1.5f, 0.25f, 0.25f);
}

void Fighter_Kujo_Jotaro_Part3::SetBgm(float rate) {
  SoundCtrl* sound = SoundCtrl::I();
  if (!sound) return;
  // -1 is a signal and not a volume. A float holds it exactly, so the plain comparison is enough.
  if (rate == -1)
    sound->ResetVolume();
  else
    sound->SetBgmVolume(rate);
}

// ---- The revival ----

bool Fighter_Kujo_Jotaro_Part3::IsSidesOwn() const {
  FighterMain* me = Main_Data.get();
  TeamVO* side = me ? me->team.get() : nullptr;
  if (!side) return false;
  // The leader is tested first, so a side without a relay list still has a fighter of its own.
  if (side->Leader() == me) return true;
  if (RelayFighterVO* relay = side->relayFighter.get()) {
    auto members = relay->fighters();
    return std::find(members.begin(), members.end(), me) != members.end();
  }
  return false;
}

// The side's name is part of the marker's, so that one side's revival does not use up the other's.
std::string Fighter_Kujo_Jotaro_Part3::ReviveMarkerName() const {
  TeamVO* side = Main_Data ? Main_Data->team.get() : nullptr;
  return std::string(kReviveMarker) + (side ? side->Name : std::string());
}

// True lets the death go on, false holds it back while Revive runs.
bool Fighter_Kujo_Jotaro_Part3::OnDeath() {
  if (!Main_Data) return true;
  // Only the side's own fighter holds the revival: a copy of him (a shadow clone) simply goes down.
  if (!IsSidesOwn()) return true;
  // A death that comes while the revival is running goes on, such as one from the hp taken when
  // its time is up.
  if (reviveCor.running()) return true;
  const std::string marker = ReviveMarkerName();
  if (Runtime::Get().FindObject(marker)) return true;
  // The marker is laid before the qi is looked at, so the first death uses up the side's chance
  // even when the bar was not full.
  Runtime::Get().CreateObject(marker);
  Log::Info("死亡");
  if (Main_Data->qi() >= Main_Data->qiMax()) {
    reviveCor = StartSequence(Revive());
    return false;
  }
  if (theStand) TheStandDisappear();
  return true;
}

// Main_Data must be set, as OnDeath has checked. The hit lock, the pause and the lock on the
// special each get a flag as they are taken, and EndRevival gives back by those flags.
void Fighter_Kujo_Jotaro_Part3::BeginRevival() {
  FighterMain* me = Main_Data.get();
  if (runData) runData->isRenderTime = false;
  // The foe is remembered because the target may be another by the time the input is given back.
  reviveFoe_ = GetTargetMain();
  SetInput(reviveFoe_.get(), false);
  me->PushAllowBeHit(false);
  reviveHitLock_ = true;
  Show(blurEffect.get(), true);
  if (EffectCtrl* effects = EffectCtrl::I())
    effects->PauseAllBut(me, false, true);
  else if (GameCtrl* game = GameCtrl::I())
    game->JustRenderFighter(me, false, true);
  revivePaused_ = true;
  if (Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("倒地");
  // Held out of the core's own states: a fighter struck down would otherwise be got up by its down timer.
  me->SetActionState(kStateBusy);
  if (FighterSkill* special = Slot(*this, 0)) {
    special->AddEnable(false);
    reviveSpecialLock_ = true;
  }
}

// He needs five presses within 4 of unpaused time. After a counted press the next is shut out for
// 0.5, so if attack read as pressed all along, presses would count at 0, 0.5, 1, 1.5 and 2, and
// the fifth would come with half the time to spare.
Sequence Fighter_Kujo_Jotaro_Part3::Revive() {
  BeginRevival();
  int presses = 5;
  float timeLeft = 4;
  float lockOut = 0;
  constexpr float kStep = 0.05f;
  constexpr float kEps = 1e-4f;  // the steps add up in floats: a lock-out of 0.5 lasts ten of them
  float carry = 0;
  while (true) {
    // Read anew on each pass, since the fighter may have gone during the wait at the end of the
    // last one.
    FighterMain* me = Main_Data.get();
    if (!me) co_return;
    FighterControl* control = me->GetFighterControl();
    if (lockOut <= kEps && control && control->IsAttack()) {
      if (Fighter_Ctrler && Fighter_Ctrler->Audio_Ctrl) Fighter_Ctrler->Audio_Ctrl->PlaySound(6);
      --presses;
      if (EffectCtrl* effects = EffectCtrl::I()) {
        effects->SetScreenInvert(0.15f, 0);
        effects->StartScreenShake(0.2f, 0.2f, 0.2f);
        effects->ScreenZoomLoop(0.1f, 0.2f, 2);
      }
      lockOut = 0.5f;
    }
    // Tested before the wait, so a fifth press wins at once and cannot be overtaken by the clock.
    if (presses <= 0) break;
    co_await WaitTick(kStep, carry);
    timeLeft -= kStep;
    if (lockOut > 0) lockOut -= kStep;
    if (timeLeft <= kEps) {
      // Out of time: the death goes on, and the scene comes back.
      me = Main_Data.get();
      if (!me) co_return;
      me->AddQi(-1);
      me->AddHp(-1);
      // Comes after the hp is taken, so that it can see whether he is dead and whether the round
      // is still being fought.
      EndRevival(false);
      co_return;
    }
  }
  FighterMain* me = Main_Data.get();
  // Standing up costs the whole qi bar.
  me->SetQi(0);
  SetInput(me, false);
  reviveSelfInputOff_ = true;
  // A fifth of his full health comes back with the fraction cut off: 1000 gives 200.
  if (FighterMainCtrler* ctrl = Main_Ctrler()) ctrl->HealHp(static_cast<int>(static_cast<float>(me->hpMax()) * 0.2f));
  if (Fighter_Ctrler && Fighter_Ctrler->Effect_Ctrl) Fighter_Ctrler->Effect_Ctrl->AddEffecter(kReviveEffect);
  if (Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("起立");
  co_await WaitFighterForSecond(0.5f);
  if (Fighter_Ctrler) Fighter_Ctrler->GoToAndPlay("复活");
  Show(blurEffect.get(), false);
  // "复活" gives everything back at its end; if it is left some other way, what it would give back comes back here.
  while (Main_Data && Main_Data->currentAction() == "复活") co_await WaitFrame{};
  if (revivePaused_ || reviveHitLock_ || reviveSpecialLock_) reviveEnd();
}

// Both the clip and the end of Revive can call this. The first call clears the flags and the
// second returns at the top, so the grace of 2 is given once.
void Fighter_Kujo_Jotaro_Part3::reviveEnd() {
  if (!revivePaused_ && !reviveHitLock_ && !reviveSpecialLock_) return;  // no revival to close
  EndRevival(true);
  if (Main_Data) Main_Data->DoCantBeHit(2);
}

// Works for a revival that won, failed or was cut short, since a lock is released only if its flag
// is set. stoodUp matters just for his own input: without it, the keys come back only if he is not
// dead.
void Fighter_Kujo_Jotaro_Part3::EndRevival(bool stoodUp) {
  FighterMain* me = Main_Data.get();
  if (revivePaused_) {
    // Undoes the pause by the same route BeginRevival took: the effect controller if there is one,
    // the game otherwise.
    if (EffectCtrl* effects = EffectCtrl::I())
      effects->ResumeAll();
    else if (GameCtrl* game = GameCtrl::I())
      game->ResumeAllFighter();
  }
  revivePaused_ = false;
  if (reviveHitLock_ && me) me->PopAllowBeHit(false);
  reviveHitLock_ = false;
  if (reviveSpecialLock_)
    if (FighterSkill* special = Slot(*this, 0)) special->RemoveEnable(false);
  reviveSpecialLock_ = false;
  Show(blurEffect.get(), false);
  // The clock and the keys come back only while the match is still fought: a revival that failed may have ended
  // the round, whose end keeps them still.
  const bool fighting = MatchFighting();
  if (fighting && runData) runData->isRenderTime = true;
  if (fighting) SetInput(reviveFoe_.get(), true);
  if (fighting && me && (stoodUp || !me->isDie())) SetInput(me, true);
  reviveFoe_ = nullptr;
  reviveSelfInputOff_ = false;
}

// ---- The time stop ----

void Attacker_TheWorld::Register(Type<Attacker_TheWorld>& type) {
  type.Field("isStopTime", &Attacker_TheWorld::isStopTime).Field("time", &Attacker_TheWorld::time);
}

Fighter_Kujo_Jotaro_Part3* Attacker_TheWorld::Jotaro() const {
  return dynamic_cast<Fighter_Kujo_Jotaro_Part3*>(Owner_Display());
}

void Attacker_TheWorld::Start() {
  runData = FindRunData();
  // The stopped world is drawn grey around him.
  if (isStopTime)
    if (MapMain* map = MapMain::I()) map->SetColor({0.5f, 0.5f, 0.5f, 1});
}

// Holds the stop up anew on each update, so a fighter who appeared or was resumed in between is
// frozen too.
void Attacker_TheWorld::Update() {
  FighterAttacker* self = Attacker_Data.get();
  Fighter_Kujo_Jotaro_Part3* jotaro = Jotaro();
  FighterMain* owner = jotaro ? jotaro->Main_Data.get() : nullptr;
  if (!self || !owner) return;
  // A round decided while time is stopped ends the stop at once: the fight's end waits for its fighters to come
  // to rest, which they cannot do frozen.
  const bool fighting = !runData || runData->IsFighting();
  // Cuts what is left to 0 but keeps a time that is already negative: 3 becomes 0, and -0.1 stays.
  if (!fighting) time = std::min(time, 0.0f);
  EffectCtrl* effects = EffectCtrl::I();
  if (effects) effects->SetCurrentPerformFighter(self);
  // This does not ask about the time left. As long as isStopTime is set and the round is fought,
  // the others stay frozen through the end clip too, although he can be hit again by then.
  if (isStopTime && fighting) {
    if (runData) runData->isRenderTime = false;
    isAyPic = effects && effects->isShowingFinality();
    if (!isAyPic)
      if (GameCtrl* game = GameCtrl::I()) {
        // Everybody is paused first, and then this object, its owner and his Stand are let go. The
        // other way round they would be frozen with the rest.
        game->PauseAllFighter(true, true);
        self->Resume();
        owner->Resume();
        if (jotaro->theStand && jotaro->theStand->Attacker_Data) jotaro->theStand->Attacker_Data->Resume();
      }
  }
  self->SetPos(owner->x(), owner->y(), owner->z());
  if (time > 0) {
    time -= Runtime::Get().time.deltaTime;
    // Cleared while time is left, so the end clip can play once the time has run out.
    ending_ = false;
    jotaro->LockUltimateTimeStop(true);
    // Pushed once however many updates pass, because ReleaseHold pops it once.
    if (!hitLock_) owner->PushAllowBeHit(false);
    hitLock_ = true;
    return;
  }
  // Out of time: he is hittable again and the object plays its end, once; the end's clip removes it.
  ReleaseHold();
  if (!ending_ && Attacker_Ctrler) {
    ending_ = true;
    Attacker_Ctrler->GoToAndPlay("end");
  }
}

// May be called again and again: it runs on each update after the time is up and once more on
// destruction. The flag lets the hit lock be popped a single time, and the ultimate's lock ignores
// repeats by itself.
void Attacker_TheWorld::ReleaseHold() {
  Fighter_Kujo_Jotaro_Part3* jotaro = Jotaro();
  FighterMain* owner = jotaro ? jotaro->Main_Data.get() : nullptr;
  if (hitLock_ && owner) owner->PopAllowBeHit(false);
  hitLock_ = false;
  if (jotaro) jotaro->LockUltimateTimeStop(false);
}

// The object can be destroyed before its time is up, so the locks, the pauses and the clock are
// all given back here as well. The clock runs again only if the round is still fought.
void Attacker_TheWorld::OnDestroy() {
  ReleaseHold();
  EndCinematic();
  if (runData && MatchFighting()) runData->isRenderTime = true;
  FighterAttackerDisplay::OnDestroy();
}

// ---- The floor drag ----

void Attacker_JotaroTouchFloor::Register(Type<Attacker_JotaroTouchFloor>& type) {
  type.Field("targetParticleSystem", &Attacker_JotaroTouchFloor::targetParticleSystem);
}

void Attacker_JotaroTouchFloor::Start() {
  if (targetParticleSystem.size() < 2) Log::Warning("粒子系统未链接");
  HitModel* m = roster::AttackerHits(*this);
  if (m) {
    roster::DefineHit(*m, "tuo", 170, 1, 1, [](HitVODef& r) { r.ignoreHitTime = 0.15f, r.hitX = 6; });
    // hitX is negative here against the 6 of the drag, so the slam throws the foe the other way.
    roster::DefineHit(*m, "zhuang", 300, 1, 10, [](HitVODef& r) { r.hitX = -20, r.hitY = 30, r.hitDamTimeX = 2; });
    roster::DefinePull(*m, "zhua");
    m->EnableAllBoxCollider(false);
  }
  StartSequence(Drag());
  if (m) {
    Ref<Attacker_JotaroTouchFloor> self(this);
    // Each fighter the drag touches is grabbed, which is how he is carried along. The Ref is
    // tested first because the record's action can outlive a plain pointer.
    m->AddHitFightersAction("tuo", [self](FighterMain* f) {
      if (self && self->Attacker_Data)
        self->Attacker_Data->SetFighterGrab(f, 0.2f, 0, "null", HitModel::kAirSameAsGround, 1.25f, true);
    });
  }
}

// Shakes and scrapes once a frame for as long as the foe is hurting and clear of the wall, then
// slams once and ends. If there is no foe, or he is not hurting when this first runs, the slam
// comes at once.
Sequence Attacker_JotaroTouchFloor::Drag() {
  while (true) {
    // The object and its foe are looked up again after each frame's wait, since either may have
    // gone by then.
    FighterAttacker* self = Attacker_Data.get();
    FighterMain* foe = self ? self->GetTargetMain() : nullptr;
    if (!self) co_return;
    FighterAudioCtrl* audio = Attacker_Ctrler ? Attacker_Ctrler->Audio_Ctrl.get() : nullptr;
    EffectCtrl* effects = EffectCtrl::I();
    if (foe && !foe->IsTouchWallX() && foe->IsHurting()) {
      if (effects) effects->StartScreenShake(0.1f, 0.2f, 0.2f);
      if (audio) audio->PlayRandomSound({0, 1});
      co_await WaitFrame{};
      continue;
    }
    // Against the wall, or free again: a last heavy shake, the slam, and the dust settles.
    if (effects) effects->StartScreenShake(0.5f, 0.3f, 0.5f);
    if (Attacker_Ctrler) Attacker_Ctrler->GoToAndPlay("TouchWall");
    self->StopMove();
    if (audio) audio->PlaySound(2);
    // Only the looping is switched off, so particles already in the air can finish.
    for (auto& ps : targetParticleSystem)
      if (ps) ps->looping = false;
    co_return;
  }
}

}  // namespace rift
