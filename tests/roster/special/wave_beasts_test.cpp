// The sound ninjas, the wolf and the bear as shipped: each template's script sets the speed, armour and records of
// its enemy when it starts, the remote ninja's claw rakes and drags its catch back to him, and the ninjas' clips are
// all poses their looks paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/test_paths.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/puppet/look.h"
#include "engine/puppet/pose.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

class EnemyBeasts : public test::RoleFight {
 protected:
  EnemyBeasts() : RoleFight("Roles/SoundNinja_Remote/SoundNinja_Remote") {}
};

struct EnemyCase {
  const char* id;
  float speed;
  std::vector<int> armour;  // the armour stack once started: the base entry, then the extra ones
  std::vector<std::string> hits, pushes;
  std::vector<test::HitRow> rows;
};

// The rows check what sets each record apart; the light blows of a table share one row shape.
const std::vector<EnemyCase>& Cases() {
  static const std::vector<EnemyCase> cases = {
      {"SoundNinja",
       14,
       {0},
       {"k1", "k2", "k3", "k4"},
       {},
       {{.id = "k1", .power = 250, .level = 1, .hitX = 6, .airY = 10, .hurt = 0.55f, .sweep = false},
        {.id = "k2", .power = 200, .level = 1, .hitX = 6, .airY = 12, .hurt = 0.55f, .sweep = false},
        {.id = "k4", .power = 250, .level = 1, .hitX = 6, .hitY = 20, .hurt = 0.55f, .sweep = false}}},
      {"SoundNinja_Big",
       10,
       {0},
       {"k1", "k2", "k3", "k4"},
       {},
       {{.id = "k1",
         .power = 600,
         .level = 2,
         .hitX = 20,
         .hitY = 12,
         .hurt = 0.55f,
         .pause = 0.2f,
         .zoom = 0.2f,
         .sweep = false},
        {.id = "k3", .power = 200, .level = 1, .hitX = 6, .airY = 12, .hurt = 0.55f, .sweep = false}}},
      {"SoundNinja_Remote",
       12,
       {0},
       {"k1", "k2", "k3", "k4"},
       {},
       {{.id = "k1", .power = 150, .level = 1, .hitX = 6, .airY = 8, .hurt = 0.55f, .sweep = false},
        {.id = "k4", .power = 250, .level = 1, .hitY = 20, .sweep = false}}},
      {"Wolf",
       20,
       {0},
       {"k1", "k3", "k4"},
       {"kR"},
       {{.id = "k1", .power = 350, .level = 1, .hitX = 15, .airY = 8, .hurt = 0.35f, .sweep = false},
        {.id = "k3", .power = 200, .level = 1, .hitX = 6, .airY = 12, .hurt = 0.55f, .sweep = false},
        {.id = "k4", .power = 250, .level = 1, .hitX = 6, .hitY = 20, .hurt = 0.55f, .sweep = false}}},
      {"Bear",
       11,
       {0, 2},
       {"k1", "k2", "k3", "k4"},
       {},
       {{.id = "k1",
         .power = 450,
         .level = 1,
         .hitX = 15,
         .hitY = 10,
         .hurt = 0.55f,
         .pause = 0.2f,
         .zoom = 0.2f,
         .sweep = false},
        {.id = "k2", .power = 200, .level = 1, .hitX = 6, .airY = 12, .hurt = 0.55f, .sweep = false},
        {.id = "k4", .power = 250, .level = 1, .hitX = 6, .hitY = 20, .hurt = 0.55f, .sweep = false}}},
  };
  return cases;
}

TEST_F(EnemyBeasts, EachSetsItsSpeedArmourAndRecordsWhenItStarts) {
  for (const EnemyCase& c : Cases()) {
    SCOPED_TRACE(c.id);
    auto templ = Resources::Load<Template>(std::string("Roles/") + c.id + "/" + c.id);
    ASSERT_TRUE(templ);
    FighterMain* f = arena.Place(*templ->root, "P2");
    f->Main_Ctrler()->Idle();
    arena.Frames(1);
    EXPECT_EQ(f->GetFighterData()->id, c.id);
    EXPECT_FALSE(f->GetFighterData()->isAllowDisplay);
    EXPECT_FLOAT_EQ(f->speed(), c.speed);
    EXPECT_EQ(f->armorStack(), c.armour);
    HitModel& m = *f->hitModel;
    EXPECT_EQ(test::RecordIds(m.hitList), c.hits);
    std::vector<std::string> pushes;
    for (const auto& push : m.repelVOs) pushes.push_back(push->id);
    EXPECT_EQ(pushes, c.pushes);
    for (const test::HitRow& row : c.rows) test::ExpectHitRows(m, {row});
    // The usual record holds where a row is silent: no air knock-back of its own, the usual re-hit time.
    EXPECT_FLOAT_EQ(m.GetHitVO("k3")->ignoreHitTime, 0.3f);
    EXPECT_FLOAT_EQ(m.GetHitVO("k3")->hitDamTimeX, 0.5f);
    // Every box waits for the clip that opens it.
    for (const auto& box : m.hitList) EXPECT_FALSE(box->Box()->colliderEnabled()) << box->id;
    Remove({f});
  }
  // The wolf's bite carries the foe along slowly and pushes even one who is not hurting.
  auto wolf = Resources::Load<Template>("Roles/Wolf/Wolf");
  FighterMain* w = arena.Place(*wolf->root, "P2");
  arena.Frames(1);
  RepelVO* kR = w->hitModel->GetRepelVO("kR");
  ASSERT_NE(kR, nullptr);
  EXPECT_FLOAT_EQ(kR->speed.x, 0.25f);
  EXPECT_FALSE(kR->isJustHitHurting);
}

// The claw flies out to rake a foe who stands off, and on its way back throws him towards its thrower.
TEST_F(EnemyBeasts, TheRemoteNinjasClawRakesAFoeFarOffAndDragsHimBack) {
  auto [f, foe] = Face(6);
  const int hp = foe->hp();
  f->Main_Ctrler()->Skill1Control();
  ASSERT_EQ(Label(f), "招1");
  FighterAttacker* claw = nullptr;
  RunUntil(
      [&] {
        for (const auto& ref : arena.game->FighterList)
          if (ref && ref->FighterObject && ref->FighterObject->name() == "锁爪")
            claw = dynamic_cast<FighterAttacker*>(ref.get());
        return claw != nullptr;
      },
      30);
  ASSERT_NE(claw, nullptr);
  HitModel& m = *claw->hitModel;
  EXPECT_EQ(test::RecordIds(m.hitList), (std::vector<std::string>{"k1", "k2"}));
  test::ExpectHitRows(m,
                      {{.id = "k1", .power = 150, .level = 1, .hitX = 6, .airY = 8, .hurt = 0.55f, .sweep = false},
                       {.id = "k2", .power = 200, .level = 1, .hitX = -6, .airY = 12, .hurt = 0.55f, .sweep = false}});
  float farthest = foe->x();
  RunUntil(
      [&] {
        farthest = std::max(farthest, foe->x());
        return f->IsIdle() && !foe->IsHurting();
      },
      200);
  EXPECT_LE(foe->hp(), hp - 350);  // both blows of the claw
  EXPECT_LT(foe->x(), farthest);   // hauled back towards the thrower
}

// The three ninjas share the village's clips, each drawn in his own look.
TEST_F(EnemyBeasts, TheNinjasClipsArePosesOfTheirLooks) {
  puppet::PoseLibrary library;
  ASSERT_GT(library.LoadFolder(std::string(rift::testing::kSourceAssets) + "/Poses"), 10);
  for (const char* id : {"SoundNinja", "SoundNinja_Big", "SoundNinja_Remote"}) {
    SCOPED_TRACE(id);
    std::vector<std::string> errors;
    auto look =
        puppet::LoadLookFile(std::string(rift::testing::kSourceAssets) + "/Roles/" + id + "/look.yaml", &errors);
    ASSERT_TRUE(look);
    EXPECT_TRUE(errors.empty()) << errors[0];
    test::ExpectEveryFrameIsAPoseOf(*look, library, {std::string("Roles/") + id + "/clips", "Roles/SoundNinja/clips"});
  }
}

// The beasts and the claw are drawn in pictures of their own: a frame naming a picture that is not there would
// show nothing, and nothing else looks for it.
TEST_F(EnemyBeasts, EveryPictureTheBeastsAndTheClawShowIsThere) {
  for (const char* path : {"Roles/Wolf/clips", "Roles/Bear/clips", "Roles/SoundNinja_Remote/Attackers/Zhuazi/clips"}) {
    auto clips = ClipLibrary::Load(path);
    ASSERT_TRUE(clips) << path;
    int pictures = 0;
    for (const auto& clip : clips->clips()) {
      if (std::string(path) != "Roles/SoundNinja_Remote/Attackers/Zhuazi/clips") {
        // the common states are all redrawn: none is left to the puppet, which draws nothing here
        for (const AnimationFrame& f : clip->frames) EXPECT_TRUE(f.IsPicture()) << path << " " << clip->label;
      }
      for (const AnimationFrame& f : clip->frames) {
        if (!f.IsPicture()) continue;
        ++pictures;
        EXPECT_TRUE(Resources::Load<Sprite>(f.sprite)) << path << " " << clip->label << " " << f.sprite;
      }
    }
    EXPECT_GE(pictures, 4) << path;
  }
}

}  // namespace
}  // namespace rift
