// Combat objects and maps of a round: where fighters start, draw order by depth, attack objects and assists, and
// the round's map with the hidden maps a character can switch to.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_fixture.h"
#include "fixtures/linked_assets.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"

namespace rift {
namespace {

// A round with the real fighter shells and a catalogue of two maps: the forest and a bare fixture arena.
struct Round : testing::LinkedAssets, test::Arena {
  FighterPackage* catalogue = nullptr;
  std::shared_ptr<Template> role;

  Round() : LinkedAssets("spawning", {"Dummy", "Pond"}) {
    rt.CreateObject("GlobalData")->AddComponent<GlobalData>()->GameMode = 11;
    Object* pack = rt.CreateObject("FighterPack");
    catalogue = pack->AddComponent<FighterPackage>();
    for (const char* id : {"ShuLin", "Pond"}) {
      Object* entry = rt.CreateObject(id, pack);
      auto* data = entry->AddComponent<MapData>();
      data->id = id;
      data->prefabUrl = std::string("Roles/") + id + "/" + id;
      catalogue->Map.emplace_back(entry);
    }
    role = Resources::Load<Template>("Roles/Dummy/Dummy");
  }
  std::string Shown() const { return game->map ? game->map->mapData()->id : ""; }
  void MakeMap(const std::string& id) {
    game->StartSequence(game->CreatMapMain(id));
    Frames(1);
  }
};

TEST(Spawning, FightersStartAtTheirSidesPlacesOnTheMapOrWhereTheyAreToldTo) {
  Round r;
  r.MakeMap("Pond");
  ASSERT_EQ(r.Shown(), "Pond");
  FighterMain* p1 = r.game->AddFighter("P1", true, r.role->root.get(), true, glm::vec3(0), false);
  FighterMain* p2 = r.game->AddFighter("P2", true, r.role->root.get(), false, glm::vec3(0), false);
  ASSERT_TRUE(p1 && p2);
  EXPECT_EQ(p1->GetPos(), glm::vec3(-5, 0, -2.5f));
  EXPECT_EQ(p2->GetPos(), glm::vec3(5, 0, -2.5f));
  EXPECT_EQ(p1->direct(), 1);
  EXPECT_EQ(p2->direct(), -1);
  EXPECT_EQ(r.run().p2FighterGroup.currentFighter.get(), p2);
  // A later leader of the same side takes over; a wave enemy is placed where it is told.
  FighterMain* next = r.game->AddFighter("P2", true, r.role->root.get(), false, glm::vec3(8, 0, -2), false);
  EXPECT_EQ(next->GetPos(), glm::vec3(8, 0, -2));
  EXPECT_EQ(r.game->GetTeamData("P2")->Leader(), next);
  EXPECT_EQ(r.game->AddFighter("P1", true, nullptr, true, glm::vec3(0), false), nullptr);
}

TEST(Spawning, NearerSpritesDrawOverFartherOnes) {
  Round r;
  FighterMain* f = r.game->AddFighter("P1", true, r.role->root.get(), true, glm::vec3(0), false);
  ASSERT_TRUE(f && f->spriteRenderer);
  struct Case {
    float z;
    int layer, order;
  };
  for (Case c : {Case{-1.25f, 0, 22}, Case{0.5f, 3, 8}, Case{0, 0, 10}}) {
    f->SetPos(0, 0, c.z);
    f->layerLevel = c.layer;
    r.game->SortFighters();
    EXPECT_EQ(f->spriteRenderer->sortingOrder, c.order) << c.z;
  }
}

TEST(Spawning, AnAttackObjectOfAnAttackObjectTakesItsStatsAndAnAssistStartsAheadOfItsOwner) {
  Round r;
  FighterMain* owner = r.AddFighter("P1", 2);
  owner->FaceTo(-1);
  auto shot = r.rt.CreateTemplate("Shot");
  FighterAttacker* first = r.game->AddAttacker(*shot, owner);
  ASSERT_NE(first, nullptr);
  first->power = 300;
  first->SetCritRate(0.5f);
  first->SetPos(6, 1, -1);
  FighterAttacker* second = r.game->AddAttackerByAttacker(*shot, first);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Owner.get(), owner);
  EXPECT_EQ(second->OwnedAttacker.get(), first);
  EXPECT_EQ(second->power, 300);
  EXPECT_FLOAT_EQ(second->critRate(), 0.5f);
  EXPECT_EQ(second->GetPos(), glm::vec3(6, 1, -1));
  EXPECT_EQ(second->team.get(), owner->team.get());
  FighterAttacker* assist = r.game->AddAssister(*shot, owner);
  ASSERT_NE(assist, nullptr);
  EXPECT_FLOAT_EQ(assist->x(), -1);  // 3 units ahead of a fighter facing left
  EXPECT_EQ(r.game->AddAttacker(nullptr, owner), nullptr);
}

TEST(Spawning, TheFightsMapIsKeptAndACachedMapIsSwappedInAndBack) {
  Round r;
  r.MakeMap("");
  const std::string fightMap = r.Shown();
  ASSERT_FALSE(fightMap.empty());  // a random one
  EXPECT_EQ(r.run().defaultMapid, fightMap);
  MapMain* shown = r.game->map.get();
  r.MakeMap("Pond");  // a map is shown already
  EXPECT_EQ(r.game->map.get(), shown);

  const std::string other = fightMap == "Pond" ? "ShuLin" : "Pond";
  r.game->CacheMap(other);
  r.game->CacheMap(other);
  ASSERT_EQ(r.game->cacheMaps.size(), 1u);
  r.game->SetMapMain(other, 0);
  EXPECT_EQ(r.Shown(), other);
  ASSERT_EQ(r.game->cacheMaps.size(), 1u);
  EXPECT_FALSE(r.game->cacheMaps.front()->object().activeSelf());
  {
    // Asking again for the map that is shown keeps it, quietly.
    int warnings = 0;
    const int listener = Log::AddListener([&](LogLevel level, std::string_view) {
      if (level == LogLevel::Warning) ++warnings;
    });
    r.game->SetMapMain(other, 0);
    Log::RemoveListener(listener);
    EXPECT_EQ(r.Shown(), other);
    EXPECT_EQ(r.game->cacheMaps.size(), 1u);
    EXPECT_EQ(warnings, 0);
  }
  r.game->SetDefaultMap();
  EXPECT_EQ(r.game->map.get(), shown);
  EXPECT_TRUE(shown->object().activeSelf());
  r.game->SetDefaultMap();
  EXPECT_EQ(r.game->map.get(), shown);
  r.game->CacheMap("Nowhere");
  EXPECT_EQ(r.game->cacheMaps.size(), 1u);
}

}  // namespace
}  // namespace rift
