// A whole duel in the real fight scene: the built content with the small fixture role "Dummy" added, a catalogue
// that lists it, the global hub with a mode and both sides' selections, and the scene "FightDuel" loaded.
#pragma once
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/scene_manager.h"
#include "fighter/fighter_main.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "fixtures/linked_assets.h"

namespace rift::test {

class Duel {
 public:
  explicit Duel(int mode) : assets_("duel", {"Dummy"}) {
    Object* pack = rt.CreateObject("FighterPack");
    rt.DontDestroyOnLoad(pack);
    catalogue = pack->AddComponent<FighterPackage>();
    Object* entry = rt.CreateObject("Dummy_Data", pack);
    auto* data = entry->AddComponent<FighterData>();
    data->id = "Dummy";
    data->prefabUrl = "Roles/Dummy/Dummy";
    catalogue->Fighter.emplace_back(entry);

    Object* hubObject = rt.CreateObject("GlobalData");
    rt.DontDestroyOnLoad(hubObject);
    hub = hubObject->AddComponent<GlobalData>();
    hub->GameMode = mode;
    for (SelectFighterConfig* side : {&hub->p1FightFighter, &hub->p2FightFighter})
      side->fighters = {"Dummy", "Dummy", "Dummy"};
  }
  // Loads the fight scene; its controller sets the fight up from the next frame on.
  void Start() {
    SceneManager::LoadScene("FightDuel");
    Frames(2);
    game = GameCtrl::I();
  }

  FightRunData& run() { return *game->runData; }
  FighterMain* Leader(const char* side) {
    TeamVO* team = game ? game->GetTeam(side) : nullptr;
    return team ? team->Leader() : nullptr;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(TimeState::kStep);
  }
  // Runs frames until `done` holds, for at most `seconds`; false when it never did.
  template <typename F>
  bool RunUntil(F done, double seconds = 60) {
    for (int i = 0; i < static_cast<int>(seconds / TimeState::kStep); ++i) {
      if (done()) return true;
      rt.Frame(TimeState::kStep);
    }
    return done();
  }
  bool RunUntilState(std::string_view state, double seconds = 60) {
    return RunUntil([&] { return game && game->runData->runState() == state; }, seconds);
  }
  // The second side's fighters still standing: a wave fight's enemies on the field.
  std::vector<FighterMain*> Enemies() {
    std::vector<FighterMain*> list;
    for (auto& ref : game->FighterList)
      if (auto* f = dynamic_cast<FighterMain*>(ref.get()); f && f->team && f->team->Name == "P2" && !f->isDie())
        list.push_back(f);
    return list;
  }
  // Knocks the side's leader out.
  void KnockOut(const char* side) {
    if (FighterMain* f = Leader(side)) f->AddHp(-f->hpMax());
  }

  testing::LinkedAssets assets_;
  Runtime rt;
  FighterPackage* catalogue = nullptr;
  GlobalData* hub = nullptr;
  GameCtrl* game = nullptr;
};

}  // namespace rift::test
