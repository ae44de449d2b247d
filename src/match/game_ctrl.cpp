/*
 * Keeps the fight's combat objects and drives them frame by frame. Creation methods clone a shell
 * under GameState, place it, tie it to its owner and side, and enter it in FighterList, the list
 * that the round clock, the pauses and the draw order walk. Update separates two gates: per-frame
 * listeners need the fighting state, round-clock work needs isRenderTime. Sides should be made
 * with CreatTeam before fighters are added, since a fighter without one joins no team.
 */
#include "match/game_ctrl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "control/input/fighter_control.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_main.h"
#include "foundation/global_data.h"
#include "foundation/host_services.h"
#include "match/effects/effect_ctrl.h"
#include "match/fight_run_data.h"
#include "match/stage/map_main.h"
#include "match/training_ctrler.h"
#include "match/waves/wave_ctrl.h"

namespace rift {

RIFT_REGISTER(GameCtrl, Component);

void GameCtrl::Register(Type<GameCtrl>& type) {
  type.Field("touchFloorY", &GameCtrl::touchFloorY)
      .Field("Canvas", &GameCtrl::Canvas)
      .Field("isManualStart", &GameCtrl::isManualStart);
}

// The found controller is remembered and searched for again once the reference is empty, so a
// later scene's controller can take over. Gives null when there is no runtime or no controller.
GameCtrl* GameCtrl::I() {
  static Ref<GameCtrl> cached;
  if (!cached && Runtime::Exists()) cached = Runtime::Get().FindObjectOfType<GameCtrl>();
  return cached.get();
}

// ---- Events ----

void RoundEvent::Invoke() {
  // Moving the list out first makes the event one-shot and lets a subscriber add another without
  // disturbing this loop.
  auto calls = std::exchange(calls_, {});
  for (auto& c : calls) {
    // An expired owner and no owner look the same in an empty weak pointer, so the flag tells them
    // apart: calls without an owner run unconditionally.
    if (c.hasOwner) {
      // A fighter destroyed since it subscribed (a drawn round's, a beaten wave enemy) is not called.
      auto life = c.owner.lock();
      if (!life || !life->target || life->target->IsDestroyed()) continue;
    }
    if (c.call) c.call();
  }
}

// Ids count up from 1 and are not handed out again after a Remove, so a stale id cannot remove a
// newer listener.
int FightEvent::Add(std::function<void()> call) {
  listeners_.emplace_back(++next_, std::move(call));
  return next_;
}

void FightEvent::Remove(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void FightEvent::Invoke() {
  // Runs over a copy, so a listener may add or remove entries, itself included. One removed by an
  // earlier listener still gets its call in this pass; one added waits for the next.
  auto listeners = listeners_;
  for (auto& [id, call] : listeners)
    if (call) call();
}

// ---- Lifecycle ----

void GameCtrl::Awake() {
  if (!runData) runData = GetComponent<FightRunData>();
  // The run record is created when the object has none, because Update and AddFighter work through
  // it. Training and wave controllers are optional and may stay null.
  if (!runData) runData = object().AddComponent<FightRunData>();
  if (!training) training = GetComponent<TrainingCtrler>();
  if (!waveCtrl) waveCtrl = GetComponent<WaveCtrl>();
  // Replaces whatever value the field held before Awake.
  touchFloorY = 0.1f;
}

void GameCtrl::Start() {
  if (!isManualStart) Begin();
}

void GameCtrl::Update() {
  // Read once a frame rather than in a physics step: time stands still under the pause menu, and a press made
  // then must not wait for the fight to run again.
  if (Input::Exists() && Input::Get().GetKeyDown(KeyCode::F1)) ShiftScreens();
  FightRunData* run = runData.get();
  if (!run) return;
  if (run->IsFighting()) FightUpdateEvent.Invoke();
  // Read after the listeners have run, so one that switches isRenderTime off stops the round clock
  // in this same frame.
  if (!run->isRenderTime) return;
  // The round clock: every combat object's round-clock work.
  auto list = FighterList;
  // The copy lets a fighter's clock work spawn or remove combat objects without breaking the loop;
  // references that have gone empty are passed over.
  for (auto& ref : list)
    if (BaseFighter* f = ref.get()) f->GameTimeUpdate();
}

void GameCtrl::FixedUpdate() { SortFighters(); }

// ---- The fight's screens ----

void GameCtrl::ShiftScreens() {
  if (Canvas) Canvas->SetActive(!Canvas->activeSelf());
}

void GameCtrl::ShowScreens() {
  if (Canvas && !Canvas->activeSelf()) Canvas->SetActive(true);
}

// A fight without a Canvas counts as shown, so callers are not held up by screens that do not
// exist.
bool GameCtrl::IsScreensShown() const { return !Canvas || Canvas->activeSelf(); }

// ---- Sides ----

TeamVO* GameCtrl::CreatTeam(std::string_view name) {
  // The sides are held by unique_ptr, so the pointer returned here stays valid when TeamData
  // grows. Names are not checked for duplicates, and lookups would find the older side.
  TeamData.push_back(std::make_unique<TeamVO>(std::string(name)));
  return TeamData.back().get();
}

TeamVO* GameCtrl::GetTeam(std::string_view name) const {
  for (auto& side : TeamData)
    if (side->Name == name) return side.get();
  return nullptr;
}

TeamVO* GameCtrl::GetTeamData(std::string_view name) {
  TeamVO* side = GetTeam(name);
  if (!side) Log::Warning("未创建队伍 {}", name);
  return side;
}

// ---- Fighters ----

Object* GameCtrl::LoadShell(const char* path) {
  // The host may leave the loader unset; that gives null. AddFighter then gives up, while
  // SpawnAttacker builds a bare object instead.
  auto& load = HostServices::Get().loadTemplate;
  return load ? load(path) : nullptr;
}

FighterMain* GameCtrl::AddFighter(std::string_view team, bool isLeader, Object* fighter, bool isPlayer,
                                  glm::vec3 spawnPos, bool isShowAppearAction) {
  // An unknown side is only warned about: the fighter is still made and listed, but joins no team
  // and leads none.
  TeamVO* side = GetTeamData(team);
  if (!fighter) {
    Log::Error("人物预制体为null，无法生成：{}", team);
    return nullptr;
  }
  Object* figObj = nullptr;
  if (Object* shell = LoadShell("Prefabs/FighterObject")) figObj = Runtime::Get().Instantiate(*shell, GameState.get());
  if (!figObj) {
    Log::Error("figObj为null");
    return nullptr;
  }
  auto* main = figObj->GetComponent<FighterMain>();
  auto* control = figObj->GetComponent<FighterControl>();
  if (!main) {
    Log::Error("figObj为null");
    // The clone already sits in the scene, so it has to be destroyed when it lacks the fighter
    // component.
    Runtime::Get().Destroy(figObj);
    return nullptr;
  }
  main->SetEnabled(true);
  if (control) control->SetEnabled(true);
  figObj->SetName("FighterObject");

  // Each side at its start place of the map, on the floor at the map's middle depth.
  MapMain* shown = map.get();
  float x = 0;
  int facing = main->direct();
  // Without a map the sides stand at -4 and 4, facing each other. Any other side name starts at x
  // 0 and keeps the shell's own facing.
  if (team == "P1") {
    facing = 1;
    x = shown ? shown->Player1InitPos : -4;
  } else if (team == "P2") {
    facing = -1;
    x = shown ? shown->Player2InitPos : 4;
  }
  glm::vec3 place{x, 0, shown ? shown->GetMapCenter().z : 0};
  // Compares the squared length with a tiny bound, so a zero vector means "no position given". A
  // fighter therefore cannot be sent to the exact origin this way; the side's start place is used.
  if (glm::dot(spawnPos, spawnPos) >= 9.9999994e-11f) place = spawnPos;
  main->FaceTo(facing);
  main->SetPos(place.x, place.y, place.z);
  main->shadowID = std::string(team);
  main->Initialize(*fighter, side);
  if (isShowAppearAction) main->DoAppearAction(false);
  if (control) {
    control->SetControlType(isPlayer);
    GlobalData* hub = GlobalData::I();
    // The AI level is set for a human player's fighter too; without global data it is 2.
    control->SetAILevel(hub ? hub->config->AILevel : 2);
  }

  if (side) {
    side->AddMember(main);
    if (isLeader) {
      side->SetLeader(main);
      // The line-up has to point at the new leader, because recording and inheriting hp, qi and
      // assists between rounds go through currentFighter.
      if (FighterRunGroup* group = runData ? runData->GetFighterRunGroup(team) : nullptr) group->currentFighter = main;
    }
  }
  AddToFighterList(main);
  return main;
}

// A fighter already listed is not entered twice; a second entry would give it two clock updates a
// frame.
void GameCtrl::AddToFighterList(BaseFighter* fighter) {
  if (std::find(FighterList.begin(), FighterList.end(), fighter) == FighterList.end())
    FighterList.emplace_back(fighter);
}

void GameCtrl::RemoveFromFighterList(BaseFighter* fighter) {
  // Empty references are swept out in the same pass.
  std::erase_if(FighterList, [fighter](const Ref<BaseFighter>& f) { return !f || f.get() == fighter; });
}

void GameCtrl::RemoveFighter(FighterMain* fighter) {
  if (!fighter) return;
  RemoveFromFighterList(fighter);
  fighter->Destroy();
}

void GameCtrl::DistributeObjectID(BaseGameSprite* sprite) {
  if (sprite) sprite->SetUniqueID(DistributeObjectID());
}

// Does nothing until the side has a leader. A null template reaches the leader as an empty place.
void GameCtrl::SetFighterAssist(std::string_view team, Object* assSkill, Object* assChar1, Object* assChar2,
                                Object* assChar3) {
  TeamVO* side = GetTeamData(team);
  FighterMain* leader = side ? side->Leader() : nullptr;
  if (!leader) return;
  leader->SetSkillAssister(SharedTemplate(assSkill));
  leader->SetCharAssister(SharedTemplate(assChar1), SharedTemplate(assChar2), SharedTemplate(assChar3));
}

// ---- Attack objects and assists ----

FighterAttacker* GameCtrl::SpawnAttacker(const Object& templ, const char* shellPath, bool isAssist) {
  (void)templ;
  // The template is not applied here; the caller does that with Initialize once the object has its
  // owner and position.
  Object* shell = LoadShell(shellPath);
  Object* made = shell ? Runtime::Get().Instantiate(*shell, GameState.get()) : nullptr;
  if (!made) {
    // Without the content's shell (tests), a bare one of the same make.
    made = Runtime::Get().CreateObject(isAssist ? "FighterAssisterObject" : "FighterAttackerObject", GameState.get());
    made->AddComponent<Rigidbody2D>();
    if (isAssist) {
      made->AddComponent<FighterAssister>();
    } else {
      made->AddComponent<FighterAttacker>();
    }
  }
  return made->GetComponent<FighterAttacker>();
}

// The source is only tested for null, so an untyped pointer serves fighters and attack objects
// alike.
bool GameCtrl::CanSpawn(const Object* templ, const void* source) const {
  if (!templ) {
    Log::Warning("预制体为null，无法生成攻击对象");
    return false;
  }
  if (!source) {
    Log::Warning("Fighter索引为Null，无法生成攻击对象");
    return false;
  }
  return true;
}

FighterAttacker* GameCtrl::AddAttacker(const Object& templ, FighterMain* owner) { return AddAttacker(&templ, owner); }

FighterAttacker* GameCtrl::AddAttacker(const Object* templ, FighterMain* owner) {
  if (!CanSpawn(templ, owner)) return nullptr;
  FighterAttacker* attacker = SpawnAttacker(*templ, "Prefabs/FighterAttackerObject", false);
  if (!attacker) return nullptr;
  InitAttacker(attacker, owner);
  attacker->Initialize(*templ, owner->team.get());
  // Comes after Initialize so that the owner's values stand over those the template set.
  InheritOwner(owner, attacker);
  return attacker;
}

FighterAttacker* GameCtrl::AddAttackerByAttacker(const Object& templ, FighterAttacker* mainAttacker) {
  return AddAttackerByAttacker(&templ, mainAttacker);
}

// Team and combat values come from the spawning attack object, not from the fighter behind it.
FighterAttacker* GameCtrl::AddAttackerByAttacker(const Object* templ, FighterAttacker* mainAttacker) {
  if (!CanSpawn(templ, mainAttacker)) return nullptr;
  FighterAttacker* attacker = SpawnAttacker(*templ, "Prefabs/FighterAttackerObject", false);
  if (!attacker) return nullptr;
  InitAttackerByAttacker(attacker, mainAttacker);
  attacker->Initialize(*templ, mainAttacker->team.get());
  InheritOwner(mainAttacker, attacker);
  return attacker;
}

void GameCtrl::InitAttacker(FighterAttacker* attacker, FighterMain* owner) {
  if (!attacker || !owner) return;
  attacker->SetEnabled(true);
  attacker->Owner = owner;
  attacker->SetPos(owner->x(), owner->y(), owner->z());
  attacker->FaceTo(owner->direct());
  attacker->player = owner->player;
  AddToFighterList(attacker);
  if (TeamVO* side = owner->team.get()) side->AddMember(attacker);
}

void GameCtrl::InitAttackerByAttacker(FighterAttacker* attacker, FighterAttacker* mainAttacker) {
  if (!attacker || !mainAttacker) return;
  attacker->SetEnabled(true);
  FighterMain* owner = mainAttacker->Owner.get();
  attacker->Owner = owner;
  // Owner remains the fighter at the head of the chain, while OwnedAttacker names the direct
  // parent. If a fighter's projectile spawns a spark, the spark's Owner is the fighter and its
  // OwnedAttacker the projectile.
  attacker->OwnedAttacker = mainAttacker;
  attacker->SetPos(mainAttacker->x(), mainAttacker->y(), mainAttacker->z());
  attacker->FaceTo(mainAttacker->direct());
  if (owner) attacker->player = owner->player;
  AddToFighterList(attacker);
  // The fighter's side is preferred; the parent's own team serves when the parent has no owner.
  if (TeamVO* side = owner ? owner->team.get() : mainAttacker->team.get()) side->AddMember(attacker);
}

void GameCtrl::InheritOwner(const BaseFighter* owner, FighterAttacker* attacker) {
  if (!owner || !attacker) return;
  attacker->SetSpeed(owner->speed());
  attacker->power = owner->power;
  attacker->defense = owner->defense;
  attacker->SetPowerMultiplier(owner->powerMultiplier());
  attacker->SetDefenseMultiplier(owner->defenseMultiplier());
  attacker->SetCritRate(owner->critRate());
  attacker->SetCritMultiplier(owner->critMultiplier());
}

FighterAttacker* GameCtrl::AddAssister(const Object& templ, FighterMain* owner) {
  if (!owner) return nullptr;
  FighterAttacker* assister = SpawnAttacker(templ, "Prefabs/FighterAssisterObject", true);
  if (!assister) return nullptr;
  InitAttacker(assister, owner);
  // The step is 3 units towards the owner's facing: +3 when direct() is 1, -3 when it is -1.
  assister->MoveOnce(3.0f * static_cast<float>(owner->direct()), 0, 0, false);
  assister->Initialize(templ, owner->team.get());
  InheritOwner(owner, assister);
  return assister;
}

// ---- Control ----

namespace {

// Accepts a null fighter and one without a control component, which is why the callers below pass
// leaders unchecked.
void AllowControl(FighterMain* fighter, bool isEnable) {
  if (FighterControl* control = fighter ? fighter->GetFighterControl() : nullptr) control->isAllowControl = isEnable;
}

}  // namespace

void GameCtrl::EnableAllTeamCtrl(bool isEnable) {
  for (auto& side : TeamData)
    for (FighterMain* f : side->GetFighterMains()) AllowControl(f, isEnable);
}

void GameCtrl::EnableAllTeamLeaderCtrl(bool isEnable) {
  for (auto& side : TeamData) AllowControl(side->Leader(), isEnable);
}

void GameCtrl::EnableTeamCtrl(std::string_view id, bool isEnable) {
  TeamVO* side = GetTeamData(id);
  if (!side) {
    Log::Warning("未查找到 {} 队伍", id);
    return;
  }
  for (FighterMain* f : side->GetFighterMains()) AllowControl(f, isEnable);
}

// ---- Pauses ----

void GameCtrl::PauseFighter(BaseFighter* fighter, bool isForcePause, bool isAllowBeHit) {
  if (fighter) fighter->Pause(isForcePause, isAllowBeHit);
}

void GameCtrl::ResumeFighter(BaseFighter* fighter) {
  if (fighter) fighter->Resume();
}

void GameCtrl::PauseAllFighter(bool isForcePause, bool isAllowBeHit) {
  auto list = FighterList;
  for (auto& ref : list)
    if (BaseFighter* f = ref.get()) f->Pause(isForcePause, isAllowBeHit);
}

void GameCtrl::ResumeAllFighter() {
  auto list = FighterList;
  for (auto& ref : list)
    if (BaseFighter* f = ref.get()) f->Resume();
  // Also ends the solo performance that JustRenderFighter announced to the effects.
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetCurrentPerformFighter(nullptr);
}

// Pauses the other sides only; the fighter's own side is not resumed if it was already paused. Two
// sprites without a team compare as equal, so they count as one side.
void GameCtrl::JustRenderTeam(BaseFighter* fighter, bool isForcePause, bool isAllowBeHit) {
  if (!fighter) return;
  auto list = FighterList;
  for (auto& ref : list)
    if (BaseFighter* f = ref.get(); f && f->team.get() != fighter->team.get()) f->Pause(isForcePause, isAllowBeHit);
}

void GameCtrl::JustRenderFighter(BaseFighter* fighter, bool isForcePause, bool isAllowBeHit) {
  // The chosen fighter is paused with the rest and then resumed, so it runs even if something held
  // it before. With a null fighter the whole list stays paused.
  PauseAllFighter(isForcePause, isAllowBeHit);
  if (!fighter) return;
  fighter->Resume();
  if (EffectCtrl* effects = EffectCtrl::I()) effects->SetCurrentPerformFighter(fighter);
}

void GameCtrl::PauseAllFighterFrame(float time, bool isForcePause, bool isAllowBeHit) {
  // Only what this pause stopped is resumed: a sprite already held by a cinematic stays held.
  StartSequence([](GameCtrl* self, float t, bool force, bool allowHit) -> Sequence {
    // The values come in as parameters rather than captures: a coroutine keeps its parameters in
    // its own frame, while captures would vanish with the temporary lambda during the wait.
    std::vector<Ref<BaseFighter>> paused;
    for (auto& ref : self->FighterList)
      if (BaseFighter* f = ref.get(); f && (force || (f->isAffectedByPause && !f->isPauseFighter))) {
        // Under force the two flags are not asked, so every live sprite is paused and noted for
        // resuming. Otherwise only sprites open to pauses and not yet paused are taken.
        f->Pause(force, allowHit);
        paused.push_back(ref);
      }
    co_await WaitSeconds{t};
    // A sprite destroyed during the wait leaves an empty reference and is skipped; one spawned
    // meanwhile was never paused here and is left alone.
    for (auto& ref : paused)
      if (BaseFighter* f = ref.get()) f->Resume();
  }(this, time, isForcePause, isAllowBeHit));
}

// Attack objects in the list fail the cast and are skipped. The plain difference is passed on, so
// it is below zero when `time` exceeds what is left.
void GameCtrl::RemoveAllFighterProtectTime(float time) {
  auto list = FighterList;
  for (auto& ref : list)
    if (auto* f = dynamic_cast<FighterMain*>(ref.get())) f->SetProtectTime(f->protectTime() - time);
}

void GameCtrl::SortFighters() {
  for (auto& ref : FighterList) {
    BaseFighter* f = ref.get();
    if (!f || !f->FighterObject) continue;
    SpriteRenderer* r = f->spriteRenderer.get();
    if (!r) continue;
    // Smaller depth gives a higher order: at layerLevel 0, z 0 gives 10, z 0.5 gives 5 and z 1
    // gives 0. One layerLevel weighs as much as 0.1 of depth. The cast drops the fraction, so
    // sprites at z 0.52 and 0.55 both get 4.
    r->sortingOrder =
        static_cast<int>(f->z() * static_cast<float>(-eachLayersLevel) + 10.0f + static_cast<float>(f->layerLevel));
  }
}

}  // namespace rift
