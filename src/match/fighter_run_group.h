// One side's line-up for a whole fight: the fighter, skill-assist and character-assist templates it brings, which
// member is on now, and the state it carries from one round into the next.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/config/select_fighter_config.h"

namespace rift {

class FighterMain;
class Object;
class Template;

// What a side carries into its next round: hp, qi and the fighter's character-assist places, empty ones included.
struct FighterRecordData {
  int hp = 0;
  float qi = 0;
  std::vector<std::shared_ptr<Template>> CharAssister;
};

class FighterRunGroup {
 public:
  explicit FighterRunGroup(std::string id) : id(std::move(id)) {}

  std::string id;
  // Three places each once loaded; a single match holds its one choice three times.
  std::vector<Ref<Object>> fighters;
  std::vector<Ref<Object>> skillAssisters;
  std::vector<Ref<Object>> charAssisters;
  Ref<FighterMain> currentFighter;
  FighterRecordData recordFighter;
  int currentFighterIndex = 0;
  SelectFighterConfig fighterConfig;

  // "Fighter", "AssSkill" or "AssChar"; anything else gives the fighters.
  std::vector<Ref<Object>>& GetList(std::string_view type);
  // The place of the current member in team modes, place 0 in every other mode.
  std::string GetCurrentFighterID(std::string_view type);
  Object* GetCurrentPrefab(std::string_view type);
  // Null, with a warning, on the last fighter.
  std::string GetNextFighterID(std::string_view type);
  Object* GetNextFighter();
  // Team modes: no member after the current one. Other modes: the side has lost or drawn a round.
  bool IsLastFighter() const;

  // Fills the three lists from the selection: preloaded templates when the loading screen queued them, else the
  // catalogue. Team modes take three places, other modes place 0 three times.
  void LoadTeamGroup(const SelectFighterConfig& config);
  void LoadSingleGroup(const SelectFighterConfig& config);
  void CheckGroupIsNull();
  void CheckAndSetRandom();

  void RecordFighterState();
  void InheritFighterState(bool isWin);
  bool isRecord() const { return isRecord_; }

 private:
  void LoadGroup(bool isTeam);
  int CurrentPlace() const;
  bool isRecord_ = false;
};

// The template a fighter's assist places hold, for a template root that the catalogue or the preload table gave.
std::shared_ptr<Template> SharedTemplate(Object* root);

}  // namespace rift
