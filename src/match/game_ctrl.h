// The fight scene's controller, as far as the combat objects use it: the round's root object, the list of every
// combat object, the two sides, object ids, the floor height, the round clock's work and the end of a round.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/type.h"
#include "match/team_vo.h"

namespace rift {

class BaseFighter;
class FightRunData;
class FighterAttacker;
class FighterMain;
class Object;

class GameCtrl : public Component {
 public:
  static void Register(Type<GameCtrl>& type);
  static GameCtrl* I();

  // A body below this height counts as standing on the floor.
  float touchFloorY = 0.1f;
  Ref<FightRunData> runData;
  Ref<Object> GameState;
  std::vector<Ref<BaseFighter>> FighterList;
  int existedObjectsNumber = 0;
  // Called when a round ends with a winner (none for a draw); the round flow hangs its ending here.
  std::function<void(TeamVO*)> onEndRound;
  // One-shot round events: their listeners run once, at the next round start or end, and are dropped.
  std::vector<std::function<void()>> OnStartRoundAction;
  std::vector<std::function<void()>> OnEndRoundAction;
  void RunStartRoundAction();
  void RunEndRoundAction();

  void Awake() override;
  void Update() override;

  TeamVO* GetTeam(std::string_view name);
  int DistributeObjectID() { return ++existedObjectsNumber; }
  void AddToFighterList(BaseFighter* fighter);
  void RemoveFromFighterList(BaseFighter* fighter);
  void DoEndRound(TeamVO* winner);
  // Attack objects and assists: a shell at the spawner's place and facing, on the owner's side, set up with the
  // template and given the spawner's stats. An assist starts 3 units ahead of its owner.
  FighterAttacker* AddAttacker(const Object& templ, FighterMain* owner);
  FighterAttacker* AddAttackerByAttacker(const Object& templ, FighterAttacker* spawner);
  FighterAttacker* AddAssister(const Object& templ, FighterMain* owner);
  // The short pause of every combat object that a hit asks for; those that ignore pauses go on.
  void PauseAllFighterFrame(float time, bool isForce, bool isAllowBeHit);

 private:
  FighterAttacker* Spawn(const Object& templ, FighterMain* owner, BaseFighter* spawner, bool isAssist);
  std::unique_ptr<TeamVO> p1_ = std::make_unique<TeamVO>("P1");
  std::unique_ptr<TeamVO> p2_ = std::make_unique<TeamVO>("P2");
};

}  // namespace rift
