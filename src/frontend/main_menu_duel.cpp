/*
 * Starts a match without a select screen by writing both sides' selections as if they had been
 * chosen by hand. StartQuickDuel takes the roster from the catalogue, fills the selections on the
 * hub, has the hub turn them into fight line-ups and queue their prefabs, and then asks for the
 * fight scene. The order matters, as the later steps work on what the earlier ones left on the
 * hub.
 */
#include "frontend/main_menu_duel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "frontend/main_game.h"

namespace rift {

RIFT_REGISTER(DuelEntryPanel, Component);

void DuelEntryPanel::Register(Type<DuelEntryPanel>& type) { type.Event("StartDuel", &DuelEntryPanel::StartDuel); }

namespace {

// The shown, unlocked fighters, the two fighters of the first version in front.
std::vector<std::string> Roster(const FighterPackage& catalogue) {
  std::vector<std::string> ids = catalogue.GetDisplayListToString("Fighter", true, true);
  std::vector<std::string> ordered;
  for (const char* first : {"Ichigo", "Naruto"})
    if (std::find(ids.begin(), ids.end(), first) != ids.end()) ordered.emplace_back(first);
  for (auto& id : ids)
    if (std::find(ordered.begin(), ordered.end(), id) == ordered.end()) ordered.push_back(id);
  return ordered;
}

std::string FirstShown(const FighterPackage& catalogue, const char* kind) {
  auto ids = catalogue.GetDisplayListToString(kind, true, true);
  return ids.empty() ? std::string() : ids.front();
}

}  // namespace

void DuelEntryPanel::FillSelections(const std::vector<std::string>& roster, SelectFighterConfig& p1,
                                    SelectFighterConfig& p2) {
  p1.ClearData();
  p2.ClearData();
  p1.SetCount(3);
  p2.SetCount(3);
  // Leaves both sides cleared with their places set, and keeps the modulo below from dividing by
  // zero.
  if (roster.empty()) return;
  const size_t n = roster.size();
  // A roster of Ichigo and Naruto gives P1 Ichigo, Naruto, Ichigo and P2 Naruto, Ichigo, Naruto. A
  // single fighter fills the places of both sides.
  for (size_t i = 0; i < 3; ++i) {
    p1.fighters[i] = roster[i % n];
    p2.fighters[i] = roster[(i + 1) % n];
  }
}

void DuelEntryPanel::StartQuickDuel(int mode) {
  GlobalData* hub = GlobalData::I();
  FighterPackage* catalogue = FighterPackage::I();
  if (!hub || !catalogue) return;
  std::vector<std::string> roster = Roster(*catalogue);
  if (roster.empty()) {
    if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip("还没有可以出战的人物");
    return;
  }
  FillSelections(roster, hub->p1SelectFighter, hub->p2SelectFighter);
  for (SelectFighterConfig* side : {&hub->p1SelectFighter, &hub->p2SelectFighter}) {
    // When the catalogue shows no assister of the kind, FirstShown returns an empty string and the
    // places are filled with that.
    std::fill(side->skillAssisters.begin(), side->skillAssisters.end(), FirstShown(*catalogue, "AssSkill"));
    std::fill(side->charAssisters.begin(), side->charAssisters.end(), FirstShown(*catalogue, "AssChar"));
  }
  // Drops the templates loaded for an earlier match before the new line-ups are queued.
  hub->loadedObjects.clear();
  hub->LoadConfigSelectToFight();
  hub->AddLoadPrefabsByFighterConfig("P1");
  hub->AddLoadPrefabsByFighterConfig("P2");
  Log::Info("快速对战：模式{} {} 对 {}", mode, hub->p1FightFighter.fighters.front(),
            hub->p2FightFighter.fighters.front());
  MainGame::LoadFightAgainst(mode);
}

}  // namespace rift
