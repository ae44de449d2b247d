/*
 * Turns one side's selection into three parallel template lists and carries fighter state from
 * round to round. Loading clones the selection, then fills the lists from the preload table or the
 * catalogue, so place i of each list belongs to the same member. The getters read a place through
 * currentFighterIndex and the game mode. RecordFighterState has to run while the old fighter is
 * still current, and InheritFighterState after currentFighter has been replaced; isRecord_ links
 * the two.
 */
#include "match/fighter_run_group.h"

#include <algorithm>
#include <fmt/format.h>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"
#include "match/game_mode.h"

namespace rift {

namespace {

// The same words select a list in GetList, an id list in the configuration and part of the preload
// key, so a change here has to match all three.
constexpr const char* kKinds[] = {"Fighter", "AssSkill", "AssChar"};

// An index outside the list gives null, the same answer as an empty place, so callers need only
// one check.
template <typename T>
T* At(std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

// An unknown type or an index outside the list gives an empty id, which FromCatalogue turns into a
// null template.
std::string IdAt(SelectFighterConfig& config, std::string_view type, int index) {
  const std::vector<std::string>* ids = config.GetListByType(type);
  return ids && index >= 0 && index < static_cast<int>(ids->size()) ? (*ids)[static_cast<size_t>(index)] : "";
}

// The role data a template carries: a fighter's on its character controller, an assist's on its attack controller.
const BaseRoleData* RoleDataOf(const Object* templ, std::string_view type) {
  // A missing template or controller ends as null data, which CheckAndSetRandom reads as "not the
  // random choice".
  if (!templ) return nullptr;
  if (type == "Fighter") {
    auto* ctrler = templ->GetComponent<FighterCtrler>();
    return ctrler ? ctrler->fighterData() : nullptr;
  }
  auto* ctrler = templ->GetComponent<FighterAttackerCtrler>();
  return ctrler ? ctrler->GetAssisterData() : nullptr;
}

Object* FromCatalogue(std::string_view type, const std::string& id) {
  FighterPackage* catalogue = FighterPackage::I();
  if (!catalogue || id.empty()) return nullptr;
  return catalogue->GetFighterPrefab(type, id);
}

}  // namespace

std::shared_ptr<Template> SharedTemplate(Object* root) {
  if (!root) return nullptr;
  // A view that borrows the root: the catalogue or the resource cache owns the tree and outlives the fight.
  struct View {
    Ref<Object> root;
    std::weak_ptr<Template> view;
  };
  static std::unordered_map<const Object*, View> views;
  // The address alone is not enough: the entry counts only while its Ref still gives this root, so
  // an old entry under a reused address is replaced. While some holder keeps the view alive,
  // asking again returns the same shared pointer, so assist places can be compared by pointer.
  if (auto it = views.find(root); it != views.end() && it->second.root.get() == root)
    if (auto kept = it->second.view.lock()) return kept;
  // The deleter lets go of the root before deleting the Template; otherwise the last holder to
  // drop the view would destroy a tree it only borrowed.
  std::shared_ptr<Template> view(new Template(), [](Template* t) {
    (void)t->root.release();
    delete t;
  });
  view->root.reset(root);
  views[root] = View{Ref<Object>(root), view};
  return view;
}

std::vector<Ref<Object>>& FighterRunGroup::GetList(std::string_view type) {
  if (type == "AssSkill") return skillAssisters;
  if (type == "AssChar") return charAssisters;
  return fighters;
}

// Outside team modes currentFighterIndex does not choose a member, so the current one is read from
// place 0 whatever the index says.
int FighterRunGroup::CurrentPlace() const { return GameMode::IsTeamMode() ? currentFighterIndex : 0; }

std::string FighterRunGroup::GetCurrentFighterID(std::string_view type) {
  return IdAt(fighterConfig, type, CurrentPlace());
}

Object* FighterRunGroup::GetCurrentPrefab(std::string_view type) { return At(GetList(type), CurrentPlace()); }

std::string FighterRunGroup::GetNextFighterID(std::string_view type) {
  if (IsLastFighter()) {
    Log::Warning("当前已经为最后一位了");
    return {};
  }
  return IdAt(fighterConfig, type, currentFighterIndex + 1);
}

Object* FighterRunGroup::GetNextFighter() {
  if (IsLastFighter()) {
    Log::Warning("当前已经为最后一位了");
    return nullptr;
  }
  return At(fighters, currentFighterIndex + 1);
}

// With three members in a team mode, index 2 is the last (2 + 1 >= 3), and an empty list also
// counts as last. In other modes an index above 0 is enough.
bool FighterRunGroup::IsLastFighter() const {
  if (GameMode::IsTeamMode()) return currentFighterIndex + 1 >= static_cast<int>(fighters.size());
  return currentFighterIndex > 0;
}

void FighterRunGroup::LoadTeamGroup(const SelectFighterConfig& config) {
  fighterConfig = config.Clone();
  Log::Info("本局所选择人物：\n{}", fmt::join(fighterConfig.fighters, "\n"));
  LoadGroup(true);
}

void FighterRunGroup::LoadSingleGroup(const SelectFighterConfig& config) {
  fighterConfig = config.Clone();
  std::string first = IdAt(fighterConfig, "Fighter", 0);
  Log::Info("本局所选择人物：\n{}\n{}\n{}", first, first, first);
  LoadGroup(false);
}

// Leaves three entries in each list it fills, nulls included, so that indexes keep their meaning
// across the lists.
void FighterRunGroup::LoadGroup(bool isTeam) {
  GlobalData* hub = GlobalData::I();
  // Decided once for the whole table, not per kind: more than two loaded objects means the preload
  // path is taken for all three lists.
  const bool preloaded = hub && hub->loadedObjects.size() > 2;
  for (const char* kind : kKinds) {
    std::vector<Ref<Object>>& list = GetList(kind);
    const std::vector<std::string>* ids = fighterConfig.GetListByType(kind);
    const int count = ids ? static_cast<int>(ids->size()) : 0;
    if (preloaded) {
      list.clear();
      for (int i = 0; i < 3; ++i) {
        const int place = isTeam ? i : 0;
        Object* templ = nullptr;
        // The key joins side, kind and place: "P1Fighter0", or "P1AssSkill2" for a team's third
        // member. A single match asks for place 0 three times.
        if (auto it = hub->loadedObjects.find(fmt::format("{}{}{}", id, kind, place)); it != hub->loadedObjects.end())
          templ = it->second.get();
        // A place the loading screen did not bring is taken from the catalogue.
        if (!templ) templ = FromCatalogue(kind, IdAt(fighterConfig, kind, place));
        list.emplace_back(templ);
      }
    } else if (isTeam ? count >= 3 : count >= 1 && !(*ids)[0].empty()) {
      // Reached only with enough ids: three for a team, a non-empty first one otherwise. A team
      // with two "AssChar" ids skips this, and the list keeps what it held.
      list.clear();
      for (int i = 0; i < 3; ++i) list.emplace_back(FromCatalogue(kind, IdAt(fighterConfig, kind, isTeam ? i : 0)));
    }
  }
}

// Only logs; the lists stay as they are. The messages count places from 1.
void FighterRunGroup::CheckGroupIsNull() {
  // An assist place the selection left empty is no mistake; one whose chosen role gave no template is.
  auto chosen = [this](std::string_view kind, size_t i) {
    return !IdAt(fighterConfig, kind, GameMode::IsTeamMode() ? static_cast<int>(i) : 0).empty();
  };
  for (size_t i = 0; i < fighters.size(); ++i) {
    if (!fighters[i]) Log::Warning("第{}个人物为null!", i + 1);
    if (i < skillAssisters.size() && !skillAssisters[i] && chosen("AssSkill", i))
      Log::Warning("第{}个秘术为null!", i + 1);
    if (i < charAssisters.size() && !charAssisters[i] && chosen("AssChar", i)) Log::Warning("第{}个支援为null!", i + 1);
  }
}

// The random choice is a template of its own, recognised by its role id. Each matching place gets
// its own draw, while fighterConfig is not touched, so the id getters still answer with the
// selected ids.
void FighterRunGroup::CheckAndSetRandom() {
  FighterPackage* catalogue = FighterPackage::I();
  if (!catalogue) return;
  for (const char* kind : kKinds)
    for (Ref<Object>& templ : GetList(kind))
      if (const BaseRoleData* data = RoleDataOf(templ.get(), kind); data && data->id == SelectFighterConfig::kRandom)
        templ = catalogue->GetRandomUnlockDisplayFighterPrefab(kind);
}

// Without a current fighter nothing changes, and an earlier record stays in force.
void FighterRunGroup::RecordFighterState() {
  FighterMain* fighter = currentFighter.get();
  if (!fighter) return;
  isRecord_ = true;
  recordFighter = FighterRecordData{fighter->hp(), fighter->qi(), fighter->CharAssister};
}

void FighterRunGroup::InheritFighterState(bool isWin) {
  FighterMain* fighter = currentFighter.get();
  if (!fighter) return;
  const bool team = GameMode::IsTeamMode();
  auto charAt = [this](int i) { return SharedTemplate(At(charAssisters, i)); };
  if (isRecord_ && team) {
    // A team's winner regains 1000 hp up to its maximum: 500 recorded becomes 1500, while 2500
    // with a maximum of 3000 becomes 3000. A loser's successor keeps its own hp.
    if (isWin) fighter->SetHp(std::min(recordFighter.hp + 1000, fighter->hpMax()));
    // Assists a team used stay used for its next member.
    auto places = recordFighter.CharAssister;
    // The three fixed places are read by index below, so a shorter record is padded with empty
    // ones first.
    places.resize(std::max<size_t>(places.size(), 3));
    fighter->SetCharAssister(places[0], places[1], places[2]);
    for (size_t i = 3; i < places.size(); ++i) fighter->AddCharAssister(places[i]);
  } else if (team) {
    fighter->SetCharAssister(charAt(0), charAt(1), charAt(2));
  } else {
    fighter->SetCharAssister(charAt(0), nullptr, nullptr);
  }
  // Qi is set through a difference: 80 recorded against 30 now adds 50. It carries over in every
  // mode, for winner and loser alike.
  if (isRecord_) fighter->AddQi(recordFighter.qi - fighter->qi());
  fighter->SetSkillAssister(SharedTemplate(At(skillAssisters, currentFighterIndex)));
  // A record serves once; the next inheritance needs a new RecordFighterState, or it falls back to
  // the line-up's assists.
  isRecord_ = false;
}

}  // namespace rift
