#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_vo.h"
#include "fixtures/catalogue_table.h"
#include "lab/lab_run.h"
#include "lab_sheet.h"
#include <nlohmann/json.hpp>

namespace rift::lab {
namespace {

using Kind = puppet::SheetBox::Kind;

bool Has(const puppet::StripFrame& frame, const std::string& label, Kind kind) {
  return std::any_of(frame.boxes.begin(), frame.boxes.end(),
                     [&](const puppet::SheetBox& b) { return b.label == label && b.kind == kind; });
}

// A record box is drawn in every frame in which it is on at some moment, hurt boxes in all of them; one object can
// hold a damaging and a push record under the same id.
TEST(LabSheet, FramesShowTheBoxesTheirEventsSwitchOn) {
  Runtime rt;
  auto sprite = rt.CreateTemplate("Sprite");
  sprite->localPosition = {0, 2.3f, 0};
  Object* hits = rt.CreateObject("HitVO", sprite.get());
  hits->localPosition = {1, 0, 0};
  Object* k1 = rt.CreateObject("k1", hits);
  auto* box = k1->AddComponent<BoxCollider>();
  box->size = {2, 1};
  box->offset = {0.5f, 0.25f};
  k1->AddComponent<HitVO>();
  Object* k2 = rt.CreateObject("k2", hits);
  k2->AddComponent<BoxCollider>();
  k2->AddComponent<HitVO>();
  Object* sk1 = rt.CreateObject("sk1", hits);
  sk1->AddComponent<BoxCollider>();
  sk1->AddComponent<HitVO>();
  sk1->AddComponent<RepelVO>();
  Object* body = rt.CreateObject("body", rt.CreateObject("BeHitVO", sprite.get()));
  body->AddComponent<BoxCollider>();
  body->AddComponent<BeHitVO>();

  auto clips = ClipLibrary::Parse(R"(
招1:
  frames: [a 0.1, b 0.1 smear, c 0.1, Art/Fx/flash 0.1]
  events:
    0.02: [EnableBoxVO sk1]
    0.05: [DisableBoxVO sk1]
    0.1: [EnableBoxVO k1, EnableBoxVO k2]
    0.2: [DisableBoxVO k2]
    0.25: [DisableBoxVO k1]
)",
                                  "Roles/test/clips.yaml");
  puppet::Strip strip = ClipStrip(*clips->Find("招1"), *sprite);
  ASSERT_EQ(strip.frames.size(), 4u);
  EXPECT_EQ(strip.title, "招1");
  struct Row {
    bool k1, k2, sk1;
  };
  const Row want[] = {{false, false, true}, {true, true, false}, {true, false, false}, {false, false, false}};
  for (size_t i = 0; i < 4; ++i) {
    const auto& frame = strip.frames[i];
    EXPECT_EQ(Has(frame, "k1", Kind::Hit), want[i].k1) << "frame " << i;
    EXPECT_EQ(Has(frame, "k2", Kind::Hit), want[i].k2) << "frame " << i;
    EXPECT_EQ(Has(frame, "sk1", Kind::Hit), want[i].sk1) << "frame " << i;
    EXPECT_EQ(Has(frame, "sk1", Kind::Push), want[i].sk1) << "frame " << i;
    EXPECT_TRUE(Has(frame, "", Kind::Hurt)) << "frame " << i;
  }
  EXPECT_TRUE(strip.frames[1].pose.smear);
  EXPECT_FALSE(strip.frames[3].drawn);
  // A picture frame is drawn from its baked image.
  EXPECT_TRUE(strip.frames[3].picture.png.ends_with("/Art/Fx/flash.png")) << strip.frames[3].picture.png;
  EXPECT_TRUE(strip.frames[1].picture.png.empty());
  // Placed in the drawn object's space: the holder's shift plus the box's offset.
  auto k1Box = std::find_if(strip.frames[1].boxes.begin(), strip.frames[1].boxes.end(),
                            [](const puppet::SheetBox& b) { return b.label == "k1"; });
  EXPECT_FLOAT_EQ(k1Box->x, 1.5f);
  EXPECT_FLOAT_EQ(k1Box->y, 0.25f);
  EXPECT_FLOAT_EQ(k1Box->width, 2);
}

// Every fighter of the shipped catalogue is drawn on the silhouette sheet: a role whose look or clips cannot be read
// would be left out of it.
TEST(LabSheet, TheSilhouetteSheetHoldsEveryFighterOfTheCatalogue) {
  const std::string file = ::testing::TempDir() + "silhouettes.png";
  auto roster = testing::Lab("roster");
  auto sheet = testing::Lab("silhouettes " + file);
  ASSERT_EQ(roster.status, 0);
  ASSERT_EQ(sheet.status, 0);
  const size_t fighters = nlohmann::json::parse(roster.out)["Fighter"].size();
  EXPECT_EQ(sheet.out, file + ": " + std::to_string(fighters) + " fighters\n");
  EXPECT_TRUE(std::filesystem::file_size(file) > 0);
}

// Each role of the catalogue has its sheet: the fighters and the enemies the puppet draws, the beasts drawn in
// pictures of their own, and the assists.
class RosterSheet : public ::testing::TestWithParam<testing::CatalogueRole> {};

TEST_P(RosterSheet, DrawsEveryClipOfTheRole) {
  const testing::CatalogueRole& role = GetParam();
  const std::string file = ::testing::TempDir() + "sheet_" + role.kind + "_" + role.id + ".png";
  auto sheet = testing::Lab("sheet " + role.id + " " + file + " --kind " + role.kind);
  EXPECT_EQ(sheet.status, 0) << sheet.out;
  EXPECT_TRUE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0);
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RosterSheet,
                         ::testing::ValuesIn(testing::CatalogueRoles({"Fighter", "Enemy", "AssSkill", "AssChar"})),
                         testing::CatalogueRoleName);

}  // namespace
}  // namespace rift::lab
