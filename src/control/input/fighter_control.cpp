#include "control/input/fighter_control.h"

#include <algorithm>
#include <cmath>

#include "control/input/control_links.h"
#include "control/input/joystick_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_action.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/global_data.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/team_vo.h"

namespace rift {

RIFT_REGISTER(FighterControl, Component);

void FighterControl::Register(Type<FighterControl>& type) {
  type.Field("isPlayer", &FighterControl::isPlayer)
      .Field("isAllowControl", &FighterControl::isAllowControl)
      .Field("isDisablePowerSkill", &FighterControl::isDisablePowerSkill)
      .Field("isDisableAssist", &FighterControl::isDisableAssist)
      .Field("isDisableSpecialSkill", &FighterControl::isDisableSpecialSkill)
      .Field("AIType", &FighterControl::AIType);
}

ControlLinks& ControlLinks::Get() {
  static ControlLinks links;
  return links;
}

namespace {

bool IsTrainingFight() {
  GameCtrl* game = GameCtrl::I();
  return game && game->runData ? game->runData->currentMode.IsTraining() : GameMode::IsTraining(0);
}

}  // namespace

FighterControl::FighterControl() : Key(std::make_unique<InputCtrl>("")) {}

FighterControl::~FighterControl() = default;

// ---- Set-up ----

void FighterControl::SetControlType(bool isPlayerControl) {
  isPlayer = isPlayerControl;
  UpdateAIRect();
}

void FighterControl::SetAILevel(int level) {
  AILevel_ = level;
  delayTime = static_cast<float>(6 - level) * 0.2f;
}

void FighterControl::SetMonsterControl(int type) {
  AIType = type;
  isAllowControl = true;
  isDisablePowerSkill = true;
  isDisableAssist = true;
  isDisableSpecialSkill = true;
}

void FighterControl::Awake() {
  states[static_cast<int>(StateType::Idle)] = std::make_unique<IdleState>(this);
  states[static_cast<int>(StateType::Wander)] = std::make_unique<WanderState>(this);
  states[static_cast<int>(StateType::Chase)] = std::make_unique<ChaseState>(this);
  states[static_cast<int>(StateType::Escape)] = std::make_unique<EscapeState>(this);
  states[static_cast<int>(StateType::Drag)] = std::make_unique<DragState>(this);
  states[static_cast<int>(StateType::Attack)] = std::make_unique<AttackState>(this);
  states[static_cast<int>(StateType::Hurt)] = std::make_unique<HurtState>(this);
  states[static_cast<int>(StateType::AfterAoyi)] = std::make_unique<AfterAoyiState>(this);
  facialStyle = Runtime::Get().random.Range(0, 4);
}

void FighterControl::Start() {
  FighterMain* main = Main();
  if (Object* drawn = main ? main->fighterTransform() : nullptr) {
    if (Object* holder = drawn->Find("AIRect")) {
      AIRectTrans = holder;
      FighterAIData* data = holder->GetComponent<FighterAIData>();
      AIData = data ? data : holder->AddComponent<FighterAIData>();
    }
  }
  // Keys bound for the side, rebound when the key settings change while the fighter leads its side.
  Key->team = main && main->team ? main->team->Name : "";
  Key->UpdateKey();
  if (GlobalData* hub = GlobalData::I())
    hub->config->OnChangeKeys.Add(
        [this] {
          FighterMain* f = Main();
          if (f && f->IsTeamLeader()) Key->UpdateKey();
        },
        this);
  UpdateAIRect();
  SwitchState(StateType::Idle);
  if (FighterMainCtrler* ctrler = MainCtrler()) {
    auto previous = std::move(ctrler->useSkillAction);
    Ref<FighterControl> self = this;
    ctrler->useSkillAction = [self, previous](FighterSkill* skill) {
      if (previous) previous(skill);
      if (self) self->OnUseSkill(skill);
    };
  }
}

void FighterControl::OnDestroy() {
  if (GlobalData* hub = GlobalData::I()) hub->config->OnChangeKeys.RemoveOwnedBy(this);
  StopAllSequences();
}

// ---- Links ----

FighterMain* FighterControl::Main() const { return GetComponent<FighterMain>(); }

FighterMainCtrler* FighterControl::MainCtrler() const {
  FighterMain* f = Main();
  return f ? f->Main_Ctrler() : nullptr;
}

FighterAction* FighterControl::MainAction() const {
  FighterMainCtrler* c = MainCtrler();
  return c ? &c->Action : nullptr;
}

FighterMain* FighterControl::Target() const {
  FighterMain* f = Main();
  return f ? f->GetTargetMain() : nullptr;
}

FighterMainCtrler* FighterControl::TargetCtrler() const {
  FighterMain* t = Target();
  return t ? t->Main_Ctrler() : nullptr;
}

FighterAction* FighterControl::TargetAction() const {
  FighterMainCtrler* c = TargetCtrler();
  return c ? &c->Action : nullptr;
}

// ---- Keys and steps ----

void FighterControl::StickToKey(float x, float y) { JoystickController::StickToKey(x, y, *Key); }

void FighterControl::FixedUpdate() {
  if (!isAllowControl) {
    MoveControl({0, 0});
    return;
  }
  if (isPlayer) {
    UpdatePlayer();
    return;
  }
  FighterMain* main = Main();
  if (!main || main->hp() <= 0) return;
  if (!currentState) SwitchState(StateType::Idle);
  Key->RenderKey();
  if (main->IsPauseFighter()) return;
  UpdateAIState();
  UpdateAIControl();
  UpdateInputKeyControl();
}

void FighterControl::UpdatePlayer() {
  FighterMain* main = Main();
  if (!isActiveAndEnabled() || !isPlayer || !isAllowControl || !main || main->IsPauseFighter()) return;
  ControlLinks& links = ControlLinks::Get();
  const bool network = GameMode::IsNetworkMode();
  if (network && links.isNetLocalPlayer && links.isNetLocalPlayer(*main)) {
    // In a LAN match this device's own keys go to the host, and the fighter acts on the keys of this step as the
    // host relays them to every device, so that it moves on the same host step everywhere.
    std::vector<bool> relayed = Key->GetKeysPress();
    UpdatePlayerControl();
    std::vector<bool> read = Key->GetKeysPress();
    Key->SetKeysPress(links.sendKeys ? links.sendKeys(*main, read, relayed) : read);
  }
  Key->RenderKey();
  if (!network) UpdatePlayerControl();
  UpdateInputKeyControl();
  // Dropped without its exit: the computer starts again from Idle if it takes over.
  currentState = nullptr;
}

void FighterControl::UpdatePlayerControl() {
  ControlLinks& links = ControlLinks::Get();
  Key->RenderInput();
  if (links.skillPackToKey && !links.skillPackToKey(*this)) Log::Warning("UIGroup为Null");
  if (phoneUI && links.joystickToKey) links.joystickToKey(*this);
}

void FighterControl::MoveControl(glm::vec2 inputKey) {
  if (FighterMainCtrler* c = MainCtrler()) c->MoveControl(inputKey);
}

void FighterControl::UpdateInputKeyControl() {
  FighterMainCtrler* c = MainCtrler();
  if (!c) return;
  const InputCtrl& k = *Key;
  float x = (k.right.isPressing ? 1.0f : 0.0f) - (k.left.isPressing ? 1.0f : 0.0f);
  float y = (k.up.isPressing ? 1.0f : 0.0f) - (k.down.isPressing ? 1.0f : 0.0f);
  c->MoveControl({x, y});
  if (k.attack.isPressing) c->AttackControl();
  if (k.skill1.isPressing) c->Skill1Control();
  if (k.skill2.isPressing) c->Skill2Control();
  if (k.skill3.isPressing && !isDisablePowerSkill) c->Skill3Control();
  if (k.skill4.isPressing && !isDisablePowerSkill) c->Skill4Control();
  bool relay = GameMode::IsTeamRelayMode();
  if (k.assistChar.isPressing && !isDisableAssist) {
    if (relay) {
      if (FighterMain* f = Main()) f->RelayFighter(-1, false);
    } else {
      c->AssistCharControl();
    }
  }
  if (k.assistSkill.isPressing && !isDisableAssist) {
    if (relay) {
      if (FighterMain* f = Main()) f->RelayFighter(1, false);
    } else {
      c->AssistSkillControl(k.assistSkill.isLongPressing);
    }
  }
  if (k.specialSkill.isPressing) c->DoSpecialSkill();
  if (k.subSkill1.isPressing) c->SubSkill1Control();
  if (k.subSkill2.isPressing) c->SubSkill2Control();
}

// ---- Computer: movement states ----

void FighterControl::SwitchState(StateType type) {
  AIState* next = states[static_cast<int>(type)].get();
  if (!next || next == currentState) return;
  if (currentState) currentState->OnExit();
  currentState = next;
  currentStateName = StateTypeName(type);
  next->OnEnter();
}

bool FighterControl::IsInState(StateType type) const {
  return currentState && currentState == states[static_cast<int>(type)].get();
}

void FighterControl::Measure(const FighterMain& own, const FighterMain& target, glm::vec2& offset,
                             glm::vec2& chaseDirect, glm::vec3& distance) {
  offset = {own.x() - target.x(), own.z() - target.z()};
  chaseDirect = {offset.x >= 0 ? 1.0f : -1.0f, offset.y >= 0 ? 1.0f : -1.0f};
  distance = {std::fabs(own.x() - target.x()), std::fabs(own.y() - target.y()), std::fabs(own.z() - target.z())};
}

void FighterControl::UpdateAIState() {
  if (currentState) currentState->OnUpdate();
  FighterMain* main = Main();
  FighterMain* target = Target();
  if (!main || !target) return;
  Measure(*main, *target, offset, chaseDirect, distance);
  if (IsInState(StateType::AfterAoyi)) return;
  if (main->IsHurting()) {
    SwitchState(StateType::Hurt);
  } else if (main->IsAttacking()) {
    SwitchState(StateType::Attack);
  } else if (AIType == 0) {
    if (IsCanChase()) {
      const FighterAction* ta = TargetAction();
      bool targetSkillReady = ta && !ta->IsCommonSkillInCD();
      if (targetSkillReady && !target->IsHurting() && distance.x >= 2 && distance.z >= 1.5f) {
        SwitchState(StateType::Drag);
      } else {
        SwitchState(StateType::Chase);
      }
    } else {
      SwitchState(StateType::Escape);
    }
  }
}

bool FighterControl::IsCanChase() const {
  if (AIType != 0) return false;
  FighterMain* t = Target();
  if (!t) return false;
  if (AILevel_ >= 2 && !t->IsAllowBehit()) return false;
  if (AILevel_ >= 4 && !t->isVisible()) return false;
  int breaks = GetCanBreakArmor();
  if (breaks >= t->armor() || t->IsIdle() || t->actionState() == kStateAttack) {
    if (t->actionState() == kStateDown) return IsHasSweep();
    return true;
  }
  return false;
}

int FighterControl::GetCanBreakArmor() const {
  if (IsHasGrab()) return 4;
  const FighterAction* ta = TargetAction();
  if (!ta) return 2;
  if (ta->skill3->CD <= 0) return 3;
  if (ta->IsNormalSkillInCD()) return 1;
  return 2;
}

void FighterControl::OnUseSkill(FighterSkill* skill) {
  if (isPlayer || !skill) return;
  if (currentState) currentState->OnUseSkill(skill);
  FighterMain* main = Main();
  if (skill->id == "skill4" || (main && main->qi() < 100)) SwitchState(StateType::AfterAoyi);
}

bool FighterControl::IsLastRoundWithin(float seconds) const {
  GameCtrl* game = GameCtrl::I();
  const FightRunData* run = game ? game->runData.get() : nullptr;
  return run && run->IsLastRound() && run->gameTime <= seconds;
}

// ---- Computer: trigger boxes ----

void FighterControl::OnInstantiatedFighterObject() {
  FighterMain* main = Main();
  Object* character = main ? main->FighterObject.get() : nullptr;
  if (!character) return;
  Object* holder = character->Find("AIRect");
  if (!holder) holder = Runtime::Get().CreateObject("AIRect", character);
  AIRect_ExternalTrans = holder;
}

void FighterControl::SetAIRectsByTransform(Object* holder) {
  if (!holder) return;
  AIRectTrans = holder;
  std::vector<FighterAIRect*> found;
  holder->GetComponentsInChildren(found, true);
  AIRects.clear();
  for (FighterAIRect* rect : found) {
    rect->owner = Main();
    AIRects.emplace_back(rect);
  }
}

Object* FighterControl::AddAIRect(const FighterAIRect* rect) {
  Object* holder = AIRect_ExternalTrans.get();
  if (!holder) {
    Log::Warning("人物未创建AIRect");
    return nullptr;
  }
  if (!rect) return nullptr;
  Object* copy = Runtime::Get().Instantiate(rect->object(), holder);
  copy->SetActive(true);
  FighterAIRect* added = copy->GetComponent<FighterAIRect>();
  added->owner = Main();
  AIRects.emplace_back(added);
  return copy;
}

void FighterControl::RemoveAIRect(std::string_view name) {
  std::erase_if(AIRects, [name](const Ref<FighterAIRect>& rect) {
    if (!rect) return true;
    if (rect->object().name() != name) return false;
    Runtime::Get().Destroy(&rect->object());
    return true;
  });
}

void FighterControl::EnableAIRect(bool on) {
  for (const Ref<FighterAIRect>& rect : AIRects)
    if (rect)
      if (BoxCollider* box = rect->box()) box->SetColliderEnabled(on);
}

FighterAIRect* FighterControl::GetAIRect(std::string_view name) const {
  for (const Ref<FighterAIRect>& rect : AIRects)
    if (rect && rect->object().name() == name) return rect.get();
  return nullptr;
}

FighterAIRect* FighterControl::GetAIRectByType(SkillAttackType type) const {
  for (const Ref<FighterAIRect>& rect : AIRects)
    if (rect && rect->IsHasAttackType(type)) return rect.get();
  return nullptr;
}

bool FighterControl::IsBoxReady(const FighterAIRect& rect) const {
  const FighterAction* action = MainAction();
  const FighterSkill* skill = action ? action->GetSkillByID(rect.object().name()) : nullptr;
  return skill && skill->IsCanReady();
}

int FighterControl::CountReady(bool (*pick)(const FighterAIRect&)) const {
  int n = 0;
  for (const Ref<FighterAIRect>& rect : AIRects)
    if (rect && pick(*rect) && IsBoxReady(*rect)) ++n;
  return n;
}

bool FighterControl::IsHasGrab() const {
  return CountReady([](const FighterAIRect& r) { return r.isGrab; }) > 0;
}

bool FighterControl::IsHasSweep() const {
  return CountReady([](const FighterAIRect& r) { return r.isSweep; }) > 0;
}

bool FighterControl::IsHasAttackType(SkillAttackType type) const {
  for (const Ref<FighterAIRect>& rect : AIRects)
    if (rect && rect->IsHasAttackType(type) && IsBoxReady(*rect)) return true;
  return false;
}

namespace {

bool IsAttackFirstNormalSkill(const FighterAIRect& r) {
  return r.IsNormalSkill() && r.IsHasAttackType(SkillAttackType::attackFrist);
}

}  // namespace

bool FighterControl::IsCanUseAttackNormalSkill() const { return CountReady(IsAttackFirstNormalSkill) > 0; }

bool FighterControl::IsCanUseLeastTwoAttackNormalSkill() const { return CountReady(IsAttackFirstNormalSkill) >= 2; }

bool FighterControl::IsFinishDelay(const std::string& id) {
  float& time = DyDelayTime[id];
  time = std::max(time + TimeState::kStep, 0.0f);
  if (time > delayTime) {
    time = 0;
    return true;
  }
  return false;
}

// ---- Computer: key rules ----

// Whether the computer wants the key of `rect` pressed now, were an opponent inside.
bool FighterControl::Wish(const FighterAIRect& rect, FighterMain& t) {
  using A = SkillAttackType;
  const std::string& name = rect.object().name();
  FighterMain& own = *Main();
  const FighterMainCtrler* tc = t.Main_Ctrler();
  const FighterAction* ownAction = MainAction();
  const FighterSkill* counter = tc ? tc->Action.specialSkill.get() : nullptr;
  float counterCD = counter ? counter->CD : 0;
  float counterCDMax = counter ? counter->CDMax : 0;
  bool targetLocked = tc && tc->Action.IsInRock();
  const int level = AILevel_;

  // The basic chain: always, but a weak computer keeps up a juggle only now and then, and a wave's enemy lets a
  // fighter in the air or on the ground get up: several of them round one fighter would otherwise keep it in the
  // air between them until it fell.
  bool b = false;
  if (name == "attack") {
    const bool juggled = t.actionState() == kStateHurtFly || t.actionState() == kStateDown;
    b = !(juggled && AIType == 1);
    if (level == 0 && juggled) b = IsFinishDelay("attack");
  }

  if (rect.IsNormalSkill()) {
    if (!t.IsHurting()) {
      if (IsFinishDelay("NormalSkill")) {
        if (!t.IsProtect()) {
          b = true;
        } else if (!t.IsIdle() && t.actionState() != kStateBusy) {
          b = b || rect.IsHasAttackType({A::notBeHit, A::armor});
        }
      }
    } else if (level >= 4) {
      int recover = ownAction ? ownAction->GetNextNormalSkillRecoverTime() : 0;
      if (IsCanUseLeastTwoAttackNormalSkill() && counterCD >= static_cast<float>(recover) && counterCD > 4) {
        FighterControl* tControl = t.GetFighterControl();
        bool skipGrab = level == 5 && tControl && tControl->IsHasAttackType(A::armor) && rect.isGrab;
        if (!skipGrab) b = b || IsFinishDelay("NormalSkill");
      }
    }
  }

  if (rect.IsAssist() && !isDisableAssist) {
    if (!t.IsHurting()) b = b || rect.IsHasAttackType(A::attackFrist);
    if (level == 0) {
      b = false;
    } else {
      // One to three seconds into a full cooldown of the opponent's counter.
      b = b || (counterCDMax - 3 <= counterCD && counterCD < counterCDMax - 1);
      if (level == 1 && name == "assistChar") b = false;
    }
  }

  if (!IsTrainingFight()) {
    const FighterAIData* data = AIData.get();
    bool aoyiFollows = data && data->isAoyiCanUseSkill;
    float aoyiTime = data ? data->aoyiTime : 0;
    if (!isDisablePowerSkill) {
      if (name == "skill3") {
        float ownSkill3CD = ownAction ? ownAction->skill3->CD : 0;
        float threshold = (ownSkill3CD < 5 ? 200.0f : 100.0f) + static_cast<float>(6 - level) * 30;
        if (aoyiFollows && !targetLocked) threshold += 100;
        if (counterCD > 10 && targetLocked) threshold = 100;
        if (level == 0) threshold = 400;
        b = b || t.qi() >= threshold;
        if (IsLastRoundWithin(20) && static_cast<float>(t.hp()) * 1.25f > static_cast<float>(own.hp())) b = true;
      } else if (name == "skill4") {
        if (aoyiFollows) {
          b = false;
        } else if (counterCD > aoyiTime && t.hp_Percent() < 0.25f && ownAction && ownAction->IsNormalSkillInCD() &&
                   counterCD < counterCDMax - 1) {
          b = true;
        }
        if (IsLastRoundWithin(aoyiTime)) {
          if (own.hp() > t.hp()) b = b || rect.IsHasAttackType(A::notBeHit);
          if (counterCD > aoyiTime * 0.5f) b = true;
        }
      }
    }
    if (rect.IsHasAttackType(A::noDamage)) b = false;
    if (t.actionState() == kStateDown) b = b && rect.isSweep;
    if (IsInState(StateType::AfterAoyi)) {
      if (aoyiFollows) {
        b = name == SkillTypeName(data->aoyiCanUseSkill) ? true : b && rect.IsHasAttackType(A::recoverQi);
      } else {
        b = true;
      }
    }
  }
  return b;
}

void FighterControl::UpdateAIControl() {
  FighterMain* t = Target();
  if (!t || !Main()) return;
  std::vector<Ref<FighterAIRect>> rects = AIRects;
  for (const Ref<FighterAIRect>& rect : rects) {
    if (!rect) continue;
    bool b = Wish(*rect, *t);
    if (InputKey* key = Key->GetKeyByID(rect->object().name())) key->isPressing = rect->isStay && b;
  }
}

bool FighterControl::OnBeHit(HitVO* hit) {
  FighterMain* main = Main();
  if (!isActiveAndEnabled() || isPlayer || AIType != 0 || !isAllowControl || !main || !hit) return true;
  FighterMainCtrler* c = MainCtrler();
  if (!c) return true;
  if (FighterAIRect* rect = GetAIRectByType(SkillAttackType::hurtAction))
    if (hit->breakArmor < static_cast<float>(main->armor()))
      if (auto act = c->GetTypeToControl(rect->object().name())) act();
  if (distance.x <= 10) {
    static constexpr float chances[] = {0, 0.1f, 0.25f, 0.5f, 0.75f, 1};
    float p = AILevel_ >= 0 && AILevel_ <= kMaxAILevel ? chances[AILevel_] : 0.5f;
    if (p >= Runtime::Get().random.Value()) {
      if (auto act = c->GetTypeToControl("assistSkill")) act();
      FighterAIRect* ultimate = GetAIRect("skill4");
      FighterMain* t = Target();
      if (ultimate && t && t->actionState() == kStateSkill4 && ultimate->IsHasAttackType(SkillAttackType::singleDamage))
        if (auto act = c->GetTypeToControl("assistChar")) act();
    }
  }
  return true;
}

}  // namespace rift
