// An adventure run on a hand-built fight: a save folder, the small role catalogue, the global hub with the item
// catalogue (loaded as the game loads it) and the ability catalogue, game mode 30, and two fighters "P1" and "P2".
#pragma once
#include <optional>

#include "fighter/fighter_fixture.h"
#include "fighter/hits/hit_model.h"
#include "fixtures/fixture_catalogue.h"
#include "fixtures/save_folder.h"
#include "foundation/global_data.h"
#include "progression/abilities/ablity_database.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/item_database.h"

namespace rift::test {

struct AdventureWorld : Arena {
  // A world of its own save folder, or, given one, of that folder (so that a second world reads what the first
  // saved).
  std::optional<testing::SaveFolder> ownFolder;
  testing::FixtureCatalogue catalogue{rt};
  GlobalData* hub = nullptr;
  ItemDatabase* items = nullptr;
  AblityDatabase* ablitys = nullptr;

  explicit AdventureWorld(bool freshFolder = true) {
    if (freshFolder) ownFolder.emplace();
    Object* global = rt.CreateObject("GlobalData");
    items = global->AddComponent<ItemDatabase>();
    ablitys = global->AddComponent<AblityDatabase>();
    hub = global->AddComponent<GlobalData>();
    Frames(2);  // the load sequence: the catalogue, then the save
    hub->GameMode = 30;
  }

  AdventureData& run() { return *hub->config->adventureData(); }
  Inventory& bag() { return run().inventory; }

  // Puts a piece of `id` into the bag and wears it.
  Equipment* Wear(int id) {
    bag().AddItem(id, 1);
    Item* entry = bag().GetItemById(id);
    if (!entry) return nullptr;
    run().equipmentCtrler.Equip(entry->index);
    return run().equipmentCtrler.GetEquipmentById(id);
  }

  // Arms box "k1" of `attacker` with `def` so that it hits whoever stands in it on the next frame.
  static void Arm(FighterMain* attacker, FighterMain* other, HitVODef def) {
    def.id = "k1";
    attacker->EnsureHitModel().DefineHitVO(def);
    attacker->SetCritRate(0);
    other->EnsureHitModel().object().Find("k1")->GetComponent<BoxCollider>()->SetColliderEnabled(false);
    attacker->GetCtrler()->EnableBoxVO("k1");
  }
};

}  // namespace rift::test
