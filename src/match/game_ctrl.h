// The fight scene's controller: picks the set-up flow by mode, owns the round's root object "GameState", every
// combat object of the round and the two sides, creates fighters, attack objects and assists, runs the rounds and
// the endings of the match, and offers the pauses that cinematic moves use.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "match/stage/map_main.h"
#include "match/team_vo.h"
#include "match/training_ctrler.h"

namespace rift {

class Item;

class BaseFighter;
class BaseGameSprite;
class FightRunData;
class FighterAttacker;
class FighterMain;
class LoadFightStage;
class Object;
class Template;
class WaveCtrl;

// A one-shot round event: its subscribers run once, at the next round start or end, and are dropped. A
// subscriber given an owner is skipped when the owner is gone by then.
class RoundEvent {
 public:
  void push_back(std::function<void()> call) { calls_.push_back({{}, false, std::move(call)}); }
  void Add(const Tracked& owner, std::function<void()> call) {
    calls_.push_back({owner.life(), true, std::move(call)});
  }
  bool empty() const { return calls_.empty(); }
  size_t size() const { return calls_.size(); }
  // Runs and clears; subscribers added while it runs wait for the next time.
  void Invoke();

 private:
  struct Call {
    std::weak_ptr<Tracked::Life> owner;
    bool hasOwner;
    std::function<void()> call;
  };
  std::vector<Call> calls_;
};

// The per-frame fight event; listeners stay until they remove themselves by the id Add gave.
class FightEvent {
 public:
  int Add(std::function<void()> call);
  void Remove(int id);
  void Invoke();
  size_t size() const { return listeners_.size(); }

 private:
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int next_ = 0;
};

class GameCtrl : public Component {
 public:
  static void Register(Type<GameCtrl>& type);
  static GameCtrl* I();

  // The draw order step per unit of depth.
  static constexpr int eachLayersLevel = 10;
  // A round starts this long after "Ready".
  static constexpr float kCountdown = 3.5f;

  // A body at or below this height counts as standing on the floor.
  float touchFloorY = 0.1f;
  // The map shown now, and maps made this round and kept hidden for a character to switch to.
  Ref<MapMain> map;
  std::vector<Ref<MapMain>> cacheMaps;
  Ref<Object> GameState;
  // The pools of the round (FightStatePools), on its root object.
  Ref<Component> statePools;
  Ref<Object> Canvas;
  std::vector<Ref<BaseFighter>> FighterList;
  std::vector<std::unique_ptr<TeamVO>> TeamData;
  RoundEvent OnStartRoundAction;
  RoundEvent OnEndRoundAction;
  FightEvent FightUpdateEvent;
  Ref<FightRunData> runData;
  Ref<TrainingCtrler> training;
  Ref<WaveCtrl> waveCtrl;
  int existedObjectsNumber = 0;
  // When set, the set-up waits for a call to Begin instead of starting when the scene starts (tests).
  bool isManualStart = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // The in-fight screens (the HUD and what it made: result screens, training panels, touch controls), switched
  // on and off by F1. The pause menu lives outside them, and opening it brings them back.
  void ShiftScreens();
  void ShowScreens();
  bool IsScreensShown() const;

  // Chooses and starts the set-up flow for the game mode.
  void Begin();

  // ---- Set-up ----
  Sequence InitialFightDuel(std::string mapid);
  Sequence InitialGameState();
  // The opening of the wave fights: the configuration read, a fresh root object, the map `mapid` (none: the
  // fight's own), the run record and the two sides facing each other.
  Sequence PrepareWaveFight(std::string mapid);
  // The challenge fights of one player against the enemy waves, on the map `mapid` (none: the fight's own).
  Sequence InitialFightAdventure(std::string mapid);
  // The boss team relay on `mapid`: the three members of "P1" come in together, two step back out, and the first
  // fights the wave's boss while the others wait to be switched in.
  Sequence InitialFightAdventureRelayTeam(std::string mapid);
  TeamVO* CreatTeam(std::string_view name);
  // The first side of that name; null with a warning.
  TeamVO* GetTeamData(std::string_view name);
  // The same without the warning, for readers that may run before the sides exist.
  TeamVO* GetTeam(std::string_view name) const;
  Sequence RenderCreatDuelFighter();
  void OnCreatInitialFighter(FighterMain* fighter1, FighterMain* fighter2);
  void SetDuelUICtrler();
  Sequence ReloadDuelSense();
  // Rebuilds the training fight on the fight's map unless a rebuild is already running.
  void StartReloadDuel();

  // ---- Rounds ----
  void DoStartRound();
  Sequence RenderStartRound();
  Sequence WaitAllPlayerStart();
  Sequence WaitFighterIdle();
  Sequence WaitFighterEndShowAct();
  // Ends when the condition holds (tested once a frame) or, with a warning, after `timeout` seconds.
  static Sequence WaitForCondition(std::function<bool()> condition, float timeout);
  void OnStartRound();
  void OnEndRound();
  // The statistics and achievements of a round with a winner, or of a challenge fight, with the "P1" leader.
  void RecordEndRound();
  // A round won by `team`; only the first ending of a round counts.
  void DoEndRound(TeamVO* team);
  void DoTimeOver();
  void DoDrawRound();
  Sequence RenderEndRound(Ref<TeamVO> winner);
  Sequence RenderDrawRound();
  Sequence RenderDoSettleAction(std::string winTeam);
  // Null for a drawn match.
  void DoGameOver(TeamVO* team);
  void QuitGameSense();
  void DoEndTrial(TeamVO* team);
  // Ends an endless run or a boss team relay; the endless run keeps its best wave.
  void DoEndEndless(TeamVO* team);
  // The end of an adventure fight: won with the round's rewards when its last wave is cleared, lost when the
  // player's fighter falls. Only the first call counts.
  void DoEndAdventure(bool isWin, std::vector<std::shared_ptr<Item>> rewards);
  // The waves reached in this fight.
  int WavesReached() const;
  // Called when the match is over; the fight scene is left from here.
  std::function<void()> onGameOver;

  // ---- Combat objects ----
  // `spawnPos` (x, height, depth) replaces the side's start place unless it is zero.
  FighterMain* AddFighter(std::string_view team, bool isLeader, Object* fighter, bool isPlayer, glm::vec3 spawnPos,
                          bool isShowAppearAction);
  FighterAttacker* AddAttacker(const Object& templ, FighterMain* owner);
  FighterAttacker* AddAttacker(const Object* templ, FighterMain* owner);
  FighterAttacker* AddAttackerByAttacker(const Object& templ, FighterAttacker* mainAttacker);
  FighterAttacker* AddAttackerByAttacker(const Object* templ, FighterAttacker* mainAttacker);
  void InitAttacker(FighterAttacker* attacker, FighterMain* owner);
  void InitAttackerByAttacker(FighterAttacker* attacker, FighterAttacker* mainAttacker);
  static void InheritOwner(const BaseFighter* owner, FighterAttacker* attacker);
  FighterAttacker* AddAssister(const Object& templ, FighterMain* owner);
  int DistributeObjectID() { return ++existedObjectsNumber; }
  void DistributeObjectID(BaseGameSprite* sprite);
  void AddToFighterList(BaseFighter* fighter);
  void RemoveFromFighterList(BaseFighter* fighter);
  void RemoveFighter(FighterMain* fighter);
  void SetFighterAssist(std::string_view team, Object* assSkill, Object* assChar1, Object* assChar2, Object* assChar3);
  void EnableAllTeamCtrl(bool isEnable);
  void EnableAllTeamLeaderCtrl(bool isEnable);
  void EnableTeamCtrl(std::string_view id, bool isEnable);
  void PauseFighter(BaseFighter* fighter, bool isForcePause, bool isAllowBeHit);
  void PauseAllFighter(bool isForcePause, bool isAllowBeHit);
  void ResumeFighter(BaseFighter* fighter);
  void ResumeAllFighter();
  void JustRenderTeam(BaseFighter* fighter, bool isForcePause, bool isAllowBeHit);
  void JustRenderFighter(BaseFighter* fighter, bool isForcePause, bool isAllowBeHit);
  // The short pause of every combat object that a hit asks for.
  void PauseAllFighterFrame(float time, bool isForcePause, bool isAllowBeHit);
  void RemoveAllFighterProtectTime(float time);
  // Draw order by depth: nearer sprites over farther ones.
  void SortFighters();

  // ---- Maps ----
  // The round's map: the given id, else the fight's own, else a random one (in a network match the host's).
  Sequence CreatMapMain(std::string id);
  void CacheMap(std::string_view id);
  MapMain* GetCacheMap(std::string_view id);
  void SetMapMain(MapMain* map, float shiftTime);
  void SetMapMain(std::string_view id, float shiftTime);
  // Back to the fight's own map.
  void SetDefaultMap();
  MapMain* GetMapMain() const { return map.get(); }

  // ---- The in-fight screens ----
  // A boss-relay member came in: the side's screens and the camera follow it.
  void OnRelayed(TeamVO* team, FighterMain* fighter, int index);

 private:
  Sequence RunFlow();
  Sequence EnterNextRound();
  // The new leaders get their hooks and screens, drop in, and the round starts.
  Sequence BringInLeaders(bool isReload = false);
  // A fight made quickly is ready while the scene switch's own loading screen still covers it: this waits for that
  // screen to go (with `untilWiped`, for the black bar's wipe to leave too), and a moment more, so that the
  // fighters' entrance is seen.
  Sequence WaitLoadingCover(bool untilWiped);
  // The loading screen with both sides' ids, this round's (or, at a round's end, the next round's).
  LoadFightStage* CreatLoadStage(bool nextRound);
  void SetLoadProgress(float goal);
  bool CanSpawn(const Object* templ, const void* source) const;
  bool AnyLeaderHasLabel(const char* label);
  bool IsEveryLeader(const std::function<bool(const FighterMain&)>& test);
  FighterAttacker* SpawnAttacker(const Object& templ, const char* shell, bool isAssist);
  Object* LoadShell(const char* path);

  SequenceHandle flow_;
  SequenceHandle reload_;
  Ref<LoadFightStage> loadStage_;
};

}  // namespace rift
