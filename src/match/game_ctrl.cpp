#include "match/game_ctrl.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_main.h"
#include "match/fight_run_data.h"

namespace rift {

RIFT_REGISTER(GameCtrl, Component);

void GameCtrl::Register(Type<GameCtrl>& type) { type.Field("touchFloorY", &GameCtrl::touchFloorY); }

GameCtrl* GameCtrl::I() {
  static Ref<GameCtrl> cached;
  if (!cached && Runtime::Exists()) cached = Runtime::Get().FindObjectOfType<GameCtrl>();
  return cached.get();
}

void GameCtrl::Awake() {
  p1_->TargetTeam = p2_.get();
  p2_->TargetTeam = p1_.get();
  if (!runData) runData = GetComponent<FightRunData>();
  if (!runData) runData = object().AddComponent<FightRunData>();
  if (!GameState) GameState = Runtime::Get().CreateObject("GameState");
}

void GameCtrl::Update() {
  if (!runData || !runData->isRenderTime) return;
  // The round clock: every combat object's round-clock work, while the clock runs.
  auto list = FighterList;
  for (auto& ref : list)
    if (BaseFighter* f = ref.get()) f->GameTimeUpdate();
}

TeamVO* GameCtrl::GetTeam(std::string_view name) {
  if (name == "P1") return p1_.get();
  if (name == "P2") return p2_.get();
  return nullptr;
}

void GameCtrl::AddToFighterList(BaseFighter* fighter) {
  if (std::find(FighterList.begin(), FighterList.end(), fighter) == FighterList.end())
    FighterList.emplace_back(fighter);
}

void GameCtrl::RemoveFromFighterList(BaseFighter* fighter) {
  std::erase_if(FighterList, [fighter](const Ref<BaseFighter>& f) { return !f || f.get() == fighter; });
}

void GameCtrl::RunStartRoundAction() {
  auto listeners = std::exchange(OnStartRoundAction, {});
  for (auto& call : listeners) call();
}

void GameCtrl::RunEndRoundAction() {
  auto listeners = std::exchange(OnEndRoundAction, {});
  for (auto& call : listeners) call();
}

void GameCtrl::DoEndRound(TeamVO* winner) {
  Log::Info("回合结束: {}", winner ? winner->Name : "平局");
  if (onEndRound) onEndRound(winner);
}

FighterAttacker* GameCtrl::Spawn(const Object& templ, FighterMain* owner, BaseFighter* spawner, bool isAssist) {
  if (!owner || !spawner) {
    Log::Warning("生成攻击对象缺少主人");
    return nullptr;
  }
  Object* shell =
      Runtime::Get().CreateObject(isAssist ? "FighterAssisterObject" : "FighterAttackerObject", GameState.get());
  shell->AddComponent<Rigidbody2D>();
  FighterAttacker* attacker =
      isAssist ? shell->AddComponent<FighterAssister>() : shell->AddComponent<FighterAttacker>();
  attacker->Owner = owner;
  if (auto* parent = dynamic_cast<FighterAttacker*>(spawner)) attacker->OwnedAttacker = parent;
  float ahead = isAssist ? 3.0f * static_cast<float>(spawner->direct()) : 0.0f;
  attacker->SetPos(spawner->x() + ahead, spawner->y(), spawner->z());
  attacker->FaceTo(spawner->direct());
  attacker->player = owner->player;
  AddToFighterList(attacker);
  if (TeamVO* side = owner->team.get()) side->AddMember(attacker);
  attacker->Initialize(templ, owner->team.get());
  attacker->SetSpeed(spawner->speed());
  attacker->power = spawner->power;
  attacker->defense = spawner->defense;
  attacker->SetPowerMultiplier(spawner->powerMultiplier());
  attacker->SetDefenseMultiplier(spawner->defenseMultiplier());
  attacker->SetCritRate(spawner->critRate());
  attacker->SetCritMultiplier(spawner->critMultiplier());
  return attacker;
}

void GameCtrl::PauseAllFighterFrame(float time, bool isForce, bool isAllowBeHit) {
  StartSequence([](GameCtrl* self, float t, bool force, bool allowHit) -> Sequence {
    std::vector<Ref<BaseFighter>> paused;
    for (auto& ref : self->FighterList)
      if (BaseFighter* f = ref.get(); f && (force || (f->isAffectedByPause && !f->isPauseFighter))) {
        f->Pause(force, allowHit);
        paused.push_back(ref);
      }
    co_await WaitSeconds{t};
    for (auto& ref : paused)
      if (BaseFighter* f = ref.get()) f->Resume();
  }(this, time, isForce, isAllowBeHit));
}

FighterAttacker* GameCtrl::AddAttacker(const Object& templ, FighterMain* owner) {
  return Spawn(templ, owner, owner, false);
}

FighterAttacker* GameCtrl::AddAttackerByAttacker(const Object& templ, FighterAttacker* spawner) {
  return Spawn(templ, spawner ? spawner->Owner.get() : nullptr, spawner, false);
}

FighterAttacker* GameCtrl::AddAssister(const Object& templ, FighterMain* owner) {
  return Spawn(templ, owner, owner, true);
}

}  // namespace rift
