/*
 * Runs one fighter through a match: its values, its reactions to the floor, its death and its
 * timers. Two gates decide where a change happens: ServerRpcAction sends a call from the host to
 * the other devices, and ServerSyncAction performs a write on any device but a client. Initialize
 * builds the controller and the armour and hit-permission lists that later calls rely on.
 * PacedUpdate then counts the timers down, by frame or by host step, while FixedUpdate handles
 * falling speed and getting up.
 */
#include "fighter/fighter_main.h"

#include <algorithm>

#include "control/input/fighter_control.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/audio.h"
#include "engine/media/audio_clip.h"
#include "foundation/utils.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/display/fighter_display.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "match/effects/effect_ctrl.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_get_qi.h"
#include "fighter/hits/hit_model.h"
#include "fighter/net/fighter_net.h"
#include "foundation/global_data.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/relay_fighter_vo.h"
#include "match/team_vo.h"
#include "progression/adventure/adventure_data.h"
#include "match/training_ctrler.h"

namespace rift {

RIFT_REGISTER(FighterMain, BaseFighter);

void FighterMain::Register(Type<FighterMain>& type) {
  type.Field("isProtectInStand", &FighterMain::isProtectInStand)
      .Field("hurtSecPhaseRatio", &FighterMain::hurtSecPhaseRatio)
      .Field("hurtThrPhaseRatio", &FighterMain::hurtThrPhaseRatio);
}

FighterMain::FighterMain() = default;
FighterMain::~FighterMain() = default;

namespace {

FightRunData* RunData() {
  GameCtrl* game = GameCtrl::I();
  return game ? game->runData.get() : nullptr;
}

// False for any state when no run exists. LocAddHp therefore still changes hp outside a run, while
// PacedUpdate skips its fight statistics there.
bool RunStateIs(std::string_view state) {
  FightRunData* run = RunData();
  return run && run->runState() == state;
}

}  // namespace

// ---- Host gates ----

void FighterMain::ServerRpcAction(std::string_view call, std::function<void()> local, const std::string& args) {
  // A call the host sent, now arriving on this device: its local part runs here.
  if (FighterNet::Replaying()) {
    // Tested ahead of the role, because the switch below would drop the call on a client.
    local();
    return;
  }
  // On the host the first channel that accepts the call ends the search: the player, then the
  // wire, then SendToAll, which also takes over the local part. A client does nothing and waits
  // for the host's call. Because the function can be handed on, callers capture their arguments by
  // value and not by reference.
  switch (FighterNet::Role()) {
    case NetRole::Offline:
      local();
      break;
    case NetRole::Host:
      if (player && FighterNet::SendThroughPlayer(*player, call)) break;
      if (FighterNet::SendOnWire(*this, call, args)) break;
      FighterNet::SendToAll(call, life(), std::move(local));
      break;
    case NetRole::Client:
      break;
  }
}

// The action runs before this returns or not at all, which is why callers may capture by reference
// here.
void FighterMain::ServerSyncAction(const std::function<void()>& action) {
  if (FighterNet::Role() != NetRole::Client) action();
}

// ---- Set-up and links ----

void FighterMain::Initialize(const Object& templ, TeamVO* side) {
  BaseFighter::Initialize(templ, side);
  // The front entry is the base armour that SetBaseArmor writes, and entries from AddArmor follow
  // it. The list must never be empty, since fighterArmor dereferences its maximum.
  ServerSyncAction([this] { SetSyncVar(fighterArmor_, std::vector<int>{0}, kSyncFighterArmor); });
  // Laid out like the armour: the front flag belongs to SetAllowBeHit, and PopAllowBeHit leaves it
  // in place.
  isAllowBeHit_ = {true};
  blockArmor = 4;
  CDRate = 1;
  bloodSuckingRate = 0;
  standDyTime = kStandTime;
  CharAssister.assign(3, nullptr);
  FighterCtrler* ctrler = GetCtrler();
  mainCtrler_ = std::make_unique<FighterMainCtrler>(this, ctrler);
  hitGetQiCtrler_ = std::make_unique<HitGetQiFighterCtrler>(this);
  if (ctrler) {
    if (Object* drawn = ctrler->GetFighterTransform()) {
      SetRenderer(drawn);
      if (SpriteRenderer* r = spriteRenderer.get()) r->sortingLayerName = "Fighter";
      if (FighterControl* control = GetFighterControl()) control->SetAIRectsByTransform(drawn->Find("AIRect"));
    }
  }
  mainCtrler_->Idle();
  InitHpRate();
  if (GlobalData* hub = GlobalData::I()) AddQi(hub->fightInitQi);
}

// mainCtrler_ is assigned only after the controller's constructor has returned, so a call made
// from inside that constructor still gets the warning and null.
FighterMainCtrler* FighterMain::Main_Ctrler() const {
  if (!mainCtrler_) Log::Warning("mainCtrler未初始化");
  return mainCtrler_.get();
}

FighterCtrler* FighterMain::GetCtrler() const {
  return FighterObject ? FighterObject->GetComponent<FighterCtrler>() : nullptr;
}

FighterData* FighterMain::GetFighterData() const {
  FighterCtrler* ctrler = GetCtrler();
  return ctrler ? ctrler->fighterData() : nullptr;
}

FighterDisplay* FighterMain::GetFighterDisplay() const {
  Object* drawn = fighterTransform();
  return drawn ? drawn->GetComponent<FighterDisplay>() : nullptr;
}

FighterControl* FighterMain::GetFighterControl() const { return GetComponent<FighterControl>(); }

// Looks for the model on first use and keeps the link. Content may supply a child named HitVO with
// its own model; whatever is missing is created. The child sits under the drawn object, or under
// the fighter's own object when nothing is drawn.
HitModel& FighterMain::EnsureHitModel() {
  if (!hitModel) {
    Object* drawn = fighterTransform() ? fighterTransform() : &object();
    Object* child = drawn->Find("HitVO");
    if (!child) child = Runtime::Get().CreateObject("HitVO", drawn);
    HitModel* model = child->GetComponent<HitModel>();
    if (!model) model = child->AddComponent<HitModel>();
    model->fighter = this;
    hitModel = model;
  }
  return *hitModel;
}

// ---- Values ----

void FighterMain::SetHp(int value) {
  // There is no upper bound and no death check here: SetHpMax cuts hp down to the maximum, and
  // LocAddHp looks for death.
  ServerSyncAction([&] { SetSyncVar(hp_, std::max(0, value), kSyncHp); });
}

void FighterMain::SetHpMax(int value) {
  ServerSyncAction([&] {
    SetSyncVar(hpMax_, std::max(0, value), kSyncHpMax);
    SetSyncVar(hp_, std::min(hp_, hpMax_), kSyncHp);
  });
}

// Multiplies the present maximum and then fills hp: 1000 at a rate of 1.5 gives 1500 of 1500. A
// second call would scale again, to 2250, so it belongs in the set-up only.
void FighterMain::InitHpRate() {
  GlobalData* hub = GlobalData::I();
  float rate = hub ? hub->fightHpRate : 1.0f;
  SetHpMax(static_cast<int>(static_cast<float>(hpMax_) * rate));
  SetHp(hpMax_);
}

// The call's name and packed arguments are what the wire receives, so a change of parameters has
// to reach the name, Args and the lambda together. The same holds for the similar calls below.
void FighterMain::AddHp(int num) {
  ServerRpcAction(
      "System.Void FighterMain::CRpcAddHp(System.Int32)", [this, num] { LocAddHp(num); }, FighterNet::Args(num));
}

// A change that arrives after the run has ended is ignored. Otherwise 30 hp with -50 stops at 0
// and goes on to the death check, and healing stops at hpMax_.
void FighterMain::LocAddHp(int num) {
  if (RunStateIs(FightRunData::kEnd)) return;
  SetSyncVar(hp_, std::clamp(hp_ + num, 0, hpMax_), kSyncHp);
  CheckDeath();
}

// In training hp may rest at 0 without a death. Without run data the mode is asked from GameMode
// instead.
void FighterMain::CheckDeath() {
  FightRunData* run = RunData();
  bool training = run ? run->currentMode.IsTraining() : GameMode::IsTraining(0);
  if (!training && hp_ <= 0) OnDeath();
}

// A shield has no maximum. Taking 50 from a shield of 20 leaves 0, and the remaining 30 is not
// charged to hp here.
void FighterMain::AddShield(int num) {
  ServerRpcAction(
      "System.Void FighterMain::CRpcAddShield(System.Int32)",
      [this, num] { SetSyncVar(shield_, std::max(shield_ + num, 0), kSyncShield); }, FighterNet::Args(num));
}

void FighterMain::AddQi(float num) {
  ServerRpcAction(
      "System.Void FighterMain::CRpcAddQi(System.Single)",
      [this, num] { SetSyncVar(qi_, std::clamp(qi_ + num, 0.0f, qiMax_), kSyncQi); }, FighterNet::Args(num));
}

void FighterMain::SetQi(float value) {
  ServerSyncAction([&] { SetSyncVar(qi_, std::clamp(value, 0.0f, qiMax_), kSyncQi); });
}

void FighterMain::SetEnergy(float value) {
  ServerSyncAction([&] {
    float v = std::min(std::max(0.0f, value), static_cast<float>(energyMax_));
    SetSyncVar(energy_, v, kSyncEnergy);
  });
}

void FighterMain::SetBaseArmor(int value) {
  ServerSyncAction([&] { fighterArmor_.front() = value; });
}

// Armours do not add up, the strongest one counts: 1, 3 and 2 give 3.
int FighterMain::fighterArmor() const { return *std::max_element(fighterArmor_.begin(), fighterArmor_.end()); }

// While block time runs, blockArmor is a minimum: with the 4 from Initialize, a stack of 1 counts
// as 4 and a stack of 5 stays 5.
int FighterMain::armor() const {
  int stack = fighterArmor();
  return blockTime_ > 0 ? std::max(stack, blockArmor) : stack;
}

void FighterMain::AddArmor(int num) {
  ServerSyncAction([&] { fighterArmor_.push_back(num); });
}

void FighterMain::RemoveArmor(int num) {
  ServerRpcAction(
      "System.Void FighterMain::CRpcRemoveArmor(System.Int32)", [this, num] { LocRemoveArmor(num); },
      FighterNet::Args(num));
}

// Removes one matching entry and starts behind the base, which therefore survives: 0, 3, 3 without
// a 3 becomes 0, 3. A value not in the list changes nothing.
void FighterMain::LocRemoveArmor(int num) {
  auto it = std::find(fighterArmor_.begin() + 1, fighterArmor_.end(), num);
  if (it != fighterArmor_.end()) fighterArmor_.erase(it);
}

void FighterMain::SetBlockTime(int value) {
  blockTime_ = value;
  if (value == 0) Log::Info("归零");
}

void FighterMain::SetActionState(int value) {
  ServerSyncAction([&] { SetSyncVar(actionState_, value, kSyncActionState); });
}

// One false flag is enough to forbid hits, so several effects can each hold their own.
bool FighterMain::isAllowBeHit() const {
  return std::all_of(isAllowBeHit_.begin(), isAllowBeHit_.end(), [](bool b) { return b; });
}

void FighterMain::SetAllowBeHit(bool value) {
  ServerSyncAction([&] { isAllowBeHit_.front() = value; });
}

// Takes out just the first match, so a second effect that pushed the same value keeps its flag.
void FighterMain::PopAllowBeHit(bool value) {
  for (size_t i = 1; i < isAllowBeHit_.size(); ++i)
    if (isAllowBeHit_[i] == value) {
      isAllowBeHit_.erase(isAllowBeHit_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

// Not to be confused with isAllowBeHit, which reads the flags alone: this also counts protection
// time, the busy state and the hurt boxes. A fighter without a hurt-box model, or with an empty
// box list, can still be hit.
bool FighterMain::IsAllowBehit() const {
  if (!isAllowBeHit() || protectTime_ > 0 || actionState_ == kStateBusy) return false;
  if (BeHitModel* model = behitModel.get()) return !model->IsAllBoxEnable(false) || model->beHitVOs.empty();
  return true;
}

void FighterMain::SetProtectTime(float value) {
  ServerSyncAction([&] { SetSyncVar(protectTime_, value, kSyncProtectTime); });
  // Runs outside the gate, so protection also ends on a client whose time is at 0. EndProtect
  // writes the variable itself, because calling this setter with 0 would recurse without end.
  if (protectTime_ <= 0) EndProtect();
}

void FighterMain::EndProtect() {
  glm::vec4 c = mainColor();
  SetMainColor({c.r, c.g, c.b, 1});
  SetSyncVar(protectTime_, 0.0f, kSyncProtectTime);
}

void FighterMain::SetGrabTime(float value) {
  ServerSyncAction([&] { SetSyncVar(grabTime_, value, kSyncGrabTime); });
  // A grabType_ of -1 means that no grab is active, so setting 0 again does not end a grab twice.
  if (grabTime_ <= 0 && grabType_ != -1) EndGrab();
}

void FighterMain::SetBallTime(bool value) {
  ServerSyncAction([&] { SetSyncVar(ballTime_, value, kSyncBallTime); });
}

void FighterMain::SetHurtProtection(float value) {
  ServerSyncAction([&] { SetSyncVar(hurtProtection_, value, kSyncHurtProtection); });
}

bool FighterMain::IsTeamLeader() const {
  TeamVO* side = team.get();
  return side && side->Leader() == this;
}

// ---- Motion overrides ----

void FighterMain::SetZ(float num) {
  // The qualified name is needed in these overrides: an unqualified call would enter the override
  // again. On a client the write is dropped.
  ServerSyncAction([&] { BaseGameSprite::SetZ(num); });
}

void FighterMain::SetDirect(int num) {
  ServerSyncAction([&] { BaseGameSprite::SetDirect(num); });
}

void FighterMain::SetVelocityVec(glm::vec3 v) {
  ServerSyncAction([&] { BaseGameSprite::SetVelocityVec(v); });
}

void FighterMain::SetDampingVec(glm::vec3 d) {
  ServerSyncAction([&] { BaseGameSprite::SetDampingVec(d); });
}

// ---- Animation by label ----

void FighterMain::GoToAndPlay(const std::string& label, float time, bool isUpdateNow) {
  // The label is captured as a copy, since the caller's string may be gone when the gate runs the
  // local part. A fighter whose sprite is not rendered ignores the clip change.
  ServerRpcAction(
      "System.Void FighterMain::CRpcGoToAndPlay(System.String,System.Single,System.Boolean)",
      [this, label, time, isUpdateNow] {
        if (isRenderFighterSprite_) BaseFighter::GoToAndPlay(label, time, isUpdateNow);
      },
      FighterNet::Args(label, time, isUpdateNow));
}

void FighterMain::GoFrame(const std::string& label) {
  ServerRpcAction(
      "System.Void FighterMain::CRpcGoFrame(System.String)",
      [this, label] {
        if (isRenderFighterSprite_) BaseFighter::GoFrame(label);
      },
      FighterNet::Args(label));
}

// An empty or "null" fallAction keeps the current clip, yet touchAction is still stored. It takes
// effect at the landing, where OnGround returns to Idle only if it is empty.
void FighterMain::Fall(const std::string& fallAction, const std::string& touchAction) {
  ServerRpcAction(
      "System.Void FighterMain::CRpcFall(System.String,System.String)",
      [this, fallAction, touchAction] {
        if (!fallAction.empty() && fallAction != "null" && isRenderFighterSprite_) BaseFighter::GoFrame(fallAction);
        touchAction_ = touchAction;
      },
      FighterNet::Args(fallAction, touchAction));
}

// ---- Visibility and colour ----

void FighterMain::SetVisible(bool isEnable, bool isDisappear) {
  glm::vec4 c = mainColor();
  SetMainColor({c.r, c.g, c.b, isEnable ? 1.0f : 0.5f});
  bool ownView = false;
  // Decides who still sees a hidden fighter: against the CPU the one a player controls, in offline
  // training the one on side P1. With isDisappear set the sprite vanishes for them too.
  if (!isDisappear) {
    FighterControl* control = GetFighterControl();
    bool byPlayer = control && control->isPlayer;
    if (GameMode::IsVsCPU()) ownView = byPlayer;
    if (!GameMode::IsNetworkMode() && GameMode::IsTraining(0)) ownView = team && team->Name == "P1";
  }
  isVisible_ = isEnable || ownView;
  if (SpriteRenderer* r = spriteRenderer.get()) r->SetEnabled(isVisible_);
  // The script hears the requested state, even where the sprite stays on at half opacity.
  if (FighterDisplay* script = GetFighterDisplay()) script->OnVisible(isEnable);
}

void FighterMain::RenderColor() {
  SpriteRenderer* r = spriteRenderer.get();
  if (!r) return;
  FighterDisplay* script = GetFighterDisplay();
  // Both conditions are applied anew on each call, so a script can hide the sprite through its own
  // flag without changing isVisible_.
  r->SetEnabled(isVisible_ && (!script || script->isVisible));
  // A displayColor of plain white means no override. The test uses the squared distance, so
  // differences below 0.00001 count as white. Any other value replaces the main colour, its alpha
  // and the script's tint altogether.
  glm::vec4 d = displayColor - glm::vec4(1);
  if (glm::dot(d, d) < 1e-10f) {
    r->color = script ? mainColor() * script->animationColor : mainColor();
  } else {
    r->color = displayColor;
  }
}

// ---- Death and removal ----

void FighterMain::OnDeath() {
  // The script may refuse the death. As isDie_ is not yet set at this point, the next check at 0
  // hp asks it again.
  if (FighterDisplay* script = GetFighterDisplay())
    if (!script->OnDeath()) return;
  // CheckDeath runs on each hp change, so a fighter at 0 can come here repeatedly; the flag lets
  // the rest happen once.
  if (isDie_) return;
  isDie_ = true;
  FighterMain* target = GetTargetMain();
  if (GameMode::IsBossTeamRelayMode()) {
    if (team && team->Name == "P1") {
      // The boss relay: the next living member comes in; only the last death reaches the mode's callback.
      SetAllowBeHit(false);
      RelayFighterVO* relay = team->relayFighter.get();
      // The dying member is taken off only by DieFighter below, so a count of 2 means that one
      // more can still come in.
      if (relay && relay->aliveFighters().size() >= 2) {
        bool isCurrent = relay->currentFighter.get() == this;
        relay->DieFighter(this);
        if (isCurrent) RelayFighter(0, true);
        return;
      }
    } else {
      Destroy();
    }
  } else if (GameMode::IsChallengeMode() || !IsTeamLeader()) {
    // In challenge mode, or for a member that does not lead its side, the fighter just leaves and
    // the round goes on. Otherwise the leader's death ends the round, and the opponent's side is
    // passed along, or null without an opponent.
    Destroy();
  } else if (GameCtrl* game = GameCtrl::I()) {
    game->DoEndRound(target ? target->team.get() : nullptr);
  }
  if (deathAction) deathAction(this);
}

// SetHp alone does not check for death, so hp is put at 1 and then lowered through LocAddHp: 1 -
// 10 is held at 0 and CheckDeath follows.
void FighterMain::Die() {
  Log::Info("死亡");
  SetHp(1);
  LocAddHp(-10);
  DoHurtFly(false);
}

void FighterMain::Hit(HitVO* hitVO) {
  BaseFighter::Hit(hitVO);
  if (hitGetQiCtrler_ && hitVO) hitGetQiCtrler_->Hit(*hitVO);
}

void FighterMain::ClearPositiveBuff(bool isNegative) {
  BaseFighter::ClearPositiveBuff(isNegative);
  if (isNegative) return;
  Log::Info("学出");
  // Blocking has to end first, because armor counts blockArmor while block time runs, and a high
  // one would keep the base armour from being cleared.
  SetBlockTime(0);
  if (armor() < 5) SetBaseArmor(0);
}

Sequence FighterMain::RenderDestroy() {
  // Control goes first, and the wait that follows lets a fall play out until the fighter lies down
  // or stands idle. Only then are hits switched off and the voice played.
  if (FighterControl* control = GetFighterControl()) control->isAllowControl = false;
  while (actionState_ != kStateDown && actionState_ != kStateIdle) co_await WaitFrame{};
  SetAllowBeHit(false);
  // On the fighter's own audio, so that the sound setting holds for it.
  if (FighterCtrler* ctrler = GetCtrler(); ctrler && !ctrler->DieVoices.empty()) {
    if (FighterAudioCtrl* audio = ctrler->Audio_Ctrl.get())
      audio->PlayRandomAudio(ctrler->DieVoices);
    else
      Audio::PlayOneShot(Utils::RandomVoice(ctrler->DieVoices), 1, AudioGroup::Sound);
  }
  co_await BaseFighter::RenderDestroy();
}

void FighterMain::GameTimeUpdate() {
  FighterDisplay* script = GetFighterDisplay();
  if (script) script->GameTimeUpdate();
  FightRunData* run = RunData();
  // Outside the fighting state only the script's general update runs; the action timers and the
  // adventure's fight clock stand still.
  if (!run || !run->IsFighting()) return;
  if (mainCtrler_) mainCtrler_->Action.GameTimeUpdate(Runtime::Get().time.deltaTime, TrainingCtrler::NoCD());
  if (script) script->GameTimeInFightingUpdate();
  if (GameMode::IsAdventureMode())
    if (AdventureData* adventure = AdventureData::Current())
      adventure->CountFightTime(this, Runtime::Get().time.deltaTime);
}

// ---- Assists ----

int FighterMain::GetCharAssisterNum() const {
  // Counts up to the first empty slot, so a queue with slots 0 and 2 filled and slot 1 empty gives
  // 1.
  int n = 0;
  while (n < static_cast<int>(CharAssister.size()) && CharAssister[static_cast<size_t>(n)]) ++n;
  return n;
}

// ---- Landing and floor ----

bool FighterMain::IsAllowTouchFloor() {
  // Without this, a fighter just launched from the floor could land again before it has risen.
  if (IsHurting() && RisingFromLaunch()) return false;
  return BaseFighter::IsAllowTouchFloor();
}

void FighterMain::OnTouchFloor() {
  BaseFighter::OnTouchFloor();
  if (isRenderFighterSprite_ && !IsHurting())
    if (EffectCtrl* effects = EffectCtrl::I()) effects->TouchFloor(this);
}

void FighterMain::OnGround() {
  // Looked at before the base class handles the landing: a stored touch label means another clip
  // is due, and Idle would replace it.
  if (touchAction_.empty() && mainCtrler_) mainCtrler_->Idle();
  BaseFighter::OnGround();
  // A thrown fighter that has stopped rising either bounces, while ballTime_ is set, or goes down.
  if (isRenderFighterSprite_ && actionState_ == kStateHurtFly && !RisingFromLaunch()) {
    if (ballTime_) {
      BounceGround();
    } else {
      FallGround();
    }
  }
}

void FighterMain::RenderBox(Collider* other) {
  BaseFighter::RenderBox(other);
  if (FighterDisplay* script = GetFighterDisplay()) script->OnCollideRigidbody(other);
}

void FighterMain::OnInstantiatedFighterObject() {
  if (FighterControl* control = GetFighterControl()) control->OnInstantiatedFighterObject();
}

// ---- Per frame and per physics step ----

void FighterMain::Update() {
  BaseFighter::Update();
  // A fighter paced by host steps gets PacedUpdate from there, and calling it here as well would
  // run its timers twice.
  if (!stepPaced()) PacedUpdate(Runtime::Get().time.deltaTime);
}

// The fighter's timers: per frame, or once for every host step in a network match.
void FighterMain::PacedUpdate(float dt) {
  frameTime_ = dt;
  if (mainCtrler_) mainCtrler_->Action.GameUpdate(dt);
  // A pause freezes everything below, including grab, hurt and protection time, but not the
  // GameUpdate above.
  if (IsPauseFighter()) return;
  if (grabTime_ > 0) {
    SetSyncVar(grabTime_, std::max(grabTime_ - dt, 0.0f), kSyncGrabTime);
    // Null when the holder is gone or is not a FighterMain, and then being hurt cannot break the
    // grab.
    auto* holder = dynamic_cast<FighterMain*>(grabSelfFighter.get());
    // A holder that is hurt itself uses up this second allowance: with 0.3 left, the grab breaks
    // after 0.3 seconds of the holder's hurt, however much grabTime_ remains.
    if (isStopGrabInHurt && holder && holder->IsHurting()) {
      stopGrabTimeInHurt = std::max(stopGrabTimeInHurt - dt, 0.0f);
      if (stopGrabTimeInHurt == 0) EndGrab();
    }
    if (grabType_ == 2 && velocity_.y > 0) velocity_.y = 0;
  } else {
    // Counts down only while no grab time is left, so a held fighter does not recover from its
    // stagger.
    hurtTime = std::max(hurtTime - dt, 0.0f);
    if (hurtTime == 0 && actionState_ == kStateHurtStand && mainCtrler_) mainCtrler_->Idle();
  }
  // Kept outside the branch above, so the grab ends in the very update in which its time reaches
  // 0.
  if (grabTime_ <= 0 && grabType_ != -1) EndGrab();
  // Goes through the setter, because reaching 0 there also restores the opacity.
  if (protectTime_ > 0) SetProtectTime(std::max(protectTime_ - dt, 0.0f));
  if (mainCtrler_) mainCtrler_->Action.FighterFrameUpdate(dt);
  if (FighterDisplay* script = GetFighterDisplay()) script->FighterUpdate();
  lastBeHitTime += dt;
  lastHurtFlyTime += dt;
  // The rest only gathers statistics, and those count in the fighting state alone.
  if (!RunStateIs(FightRunData::kFighting)) return;
  notBeHitTimeMax = std::max(notBeHitTimeMax, lastBeHitTime);
  if (FighterMain* target = GetTargetMain()) {
    // Measures a stretch in which this fighter is not hurt and the opponent is not thrown; either
    // event starts it again from 0.
    if (!IsHurting() && target->actionState() != kStateHurtFly) {
      notBeHitAndHitFlyTime += dt;
      notBeHitAndHitFlyTimeMax = std::max(notBeHitAndHitFlyTimeMax, notBeHitAndHitFlyTime);
    } else {
      notBeHitAndHitFlyTime = 0;
    }
    // The loop time covers the present stretch and the total adds up all of them: stretches of 2
    // and 3 seconds leave a maximum of 3 and a total of 5.
    if (hurtProtection_ >= hurtThrPhaseRatio) {
      hurtThrPhaseLoopTime += dt;
      hurtThrPhaseLoopTimeMax = std::max(hurtThrPhaseLoopTimeMax, hurtThrPhaseLoopTime);
      hurtThrPhaseTotalTime += dt;
    } else {
      hurtThrPhaseLoopTime = 0;
    }
  }
}

void FighterMain::FixedUpdate() {
  BaseFighter::FixedUpdate();
  if (IsPauseFighter() || isHoldingStep()) return;
  if (mainCtrler_) mainCtrler_->Action.FixedUpdate();
  // Only the leader steps the side, so it advances once per step however many members it has.
  // IsTeamLeader is false without a team, which makes the dereference valid.
  if (IsTeamLeader()) team->FixedUpdate();
  // A hurt fighter falls slower while its protection is low.
  if (IsHurting()) SetAirDownVelocity(airDownVelocity() + 0.7f - 0.25f * hurtProtection_);
  if (!isRenderFighterSprite_) return;
  if (actionState_ != kStateDown) {
    // Refilled whenever the fighter is not lying down, so each knockdown begins with the full
    // time.
    standDyTime = kStandTime;
    return;
  }
  // Lying down but off the floor means it was lifted again, so it goes back to the thrown state
  // and has to land anew.
  if (isInAir()) {
    SetActionState(kStateHurtFly);
    GoFrame("浮空");
    return;
  }
  // A dead fighter stays down.
  if (hp_ <= 0 || isDie_ || (IsGrab() && IsPauseFighter())) return;
  if (standDyTime <= 0) {
    DoInjuredStand();
  } else {
    standDyTime -= TimeState::kStep;
    // High protection shortens the time on the floor: each step then takes off one and a half, so
    // 0.6 seconds pass in 0.4.
    if (hurtProtection_ > hurtThrPhaseRatio) standDyTime -= TimeState::kStep / 2;
  }
}

}  // namespace rift
