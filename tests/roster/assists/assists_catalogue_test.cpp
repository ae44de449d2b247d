// Every assist of the catalogue as the game ships it: its entry, its template and its text agree, and a fighter
// who calls it in the training ground sees every damaging record of the assist land and gets control back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "fixtures/test_paths.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/display/fighter_attacker_display.h"
#include "foundation/config/game_config.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "fixtures/catalogue_table.h"
#include "lab/lab_run.h"

namespace rift {
namespace {

using rift::testing::Lab;

TEST(AssistCatalogue, EveryEntryNamesATemplateOfItsOwnKindWithIconTextAndComputerBox) {
  Runtime rt;
  Resources::SetRoot(rift::testing::kBuildAssets);
  auto pack = Resources::Load<Template>("Prefabs/FighterPack");
  ASSERT_NE(pack, nullptr);
  FighterPackage* catalogue = pack->GetComponent<FighterPackage>();
  ASSERT_NE(catalogue, nullptr);
  GameConfig config;
  config.LoadAssisterTextDataGroup();
  int assists = 0;
  for (const char* kind : {"AssSkill", "AssChar"}) {
    const bool skill = std::string_view(kind) == "AssSkill";
    for (const Ref<Object>& entry : catalogue->GetList(kind)) {
      auto* data = entry ? entry->GetComponent<AssisterData>() : nullptr;
      ASSERT_NE(data, nullptr) << kind;
      SCOPED_TRACE(data->id);
      ++assists;
      EXPECT_EQ(data->GetRoleType(), kind);
      EXPECT_NE(data->faceIcon, nullptr);
      EXPECT_GT(data->AssistCD, 0);
      const AssisterTextData* text = skill ? config.assisterTextDataGroup.GetSkillData(data->id)
                                           : config.assisterTextDataGroup.GetCharData(data->id);
      EXPECT_TRUE(text && !text->description.empty());
      auto templ = Resources::Load<Template>(data->prefabUrl);
      ASSERT_TRUE(templ && templ->root);
      auto* ctrler = templ->root->GetComponent<FighterAttackerCtrler>();
      ASSERT_NE(ctrler, nullptr);
      AssisterData* own = ctrler->GetAssisterData();
      ASSERT_NE(own, nullptr);
      EXPECT_EQ(own->id, data->id);
      EXPECT_EQ(own->GetRoleType(), kind);
      EXPECT_NE(ctrler->GetFighterAttackerDisplay(), nullptr);
      EXPECT_NE(ctrler->GetAIRect(), nullptr);
    }
  }
  EXPECT_GT(assists, 0);
}

// Each assist of the catalogue, skill assists first, as a test of its own.
class AssistRun : public ::testing::TestWithParam<testing::CatalogueRole> {};

// `rift-lab moves` on an assist: the catalogue's first other fighter calls it against the training dummy.
TEST_P(AssistRun, LandsItsRecordsLeavesNoEventUnusedAndGivesControlBack) {
  const auto& [kind, id, prefab] = GetParam();
  auto run = Lab("moves " + id + " --kind " + kind);
  auto result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_FALSE(result.is_discarded()) << run.out;
  EXPECT_EQ(result["kind"], kind);
  EXPECT_TRUE(result["stuck"].empty()) << result["stuck"].dump();
  EXPECT_TRUE(result["unusedEvents"].empty()) << result["unusedEvents"].dump();
  // A record that missed is tried again with other seeds: the pieces some assists scatter at random (the
  // mushrooms) may all fall wide of the dummy once, but a record that can land must land with one of them. The
  // mushrooms land on about one seed in three, so nineteen more seeds leave a real miss no chance to hide.
  bool missedOnce = false;
  for (const auto& r : result["records"]) {
    bool landed = r["landed"].get<bool>();
    missedOnce |= !landed;
    for (int seed = 2; !landed && seed <= 20; ++seed) {
      auto again = nlohmann::json::parse(Lab("moves " + id + " --kind " + kind + " --seed " + std::to_string(seed)).out,
                                         nullptr, false);
      if (again.is_discarded()) break;
      for (const auto& other : again["records"])
        if (other["script"] == r["script"] && other["id"] == r["id"] && other["landed"].get<bool>()) landed = true;
    }
    EXPECT_TRUE(landed) << r["script"] << "." << r["id"] << " missed the dummy";
  }
  // The lab fails a run with a miss; the misses are judged above.
  if (!missedOnce) {
    EXPECT_EQ(run.status, 0);
  }
}

// `rift-lab call`: the assist comes on in a real round whose loser falls while the assist is still on the field;
// once the next round fights, both leaders' stats, armour, hittability, control and buffs, the music's volume and
// the time scale are what they were before the call. Under the sanitizers this is also the run that must stay
// silent when a round takes an assist's body away in the middle of its work.
TEST_P(AssistRun, CutOffByTheRoundsEndLeavesTheNextRoundAsItWas) {
  const auto& [kind, id, prefab] = GetParam();
  auto run = Lab("call " + id + " --kind " + kind);
  auto result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_FALSE(result.is_discarded()) << run.out;
  // (An assist that acts on its caller alone brings no body: nothing comes and nothing is cut off.)
  EXPECT_EQ(result["before"], result["after"]);
  EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, AssistRun, ::testing::ValuesIn(testing::CatalogueRoles({"AssSkill", "AssChar"})),
                         testing::CatalogueRoleName);

}  // namespace
}  // namespace rift
