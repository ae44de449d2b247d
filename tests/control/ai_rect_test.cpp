/*
 * Checks the boxes with which a computer fighter senses an opponent in reach: who owns them, how
 * they are looked up, when they read occupied and how a template declares them. AddBoxedFighter
 * sets up the fighter for the arena tests, and its FighterControl keeps the boxes in AIRects.
 * Occupancy shows in isStay and follows the simulation, so a test places a fighter, runs a few
 * frames and only then reads it. The template test needs no fight and reads the components
 * straight from the loaded tree.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/test_paths.h"
#include "control/ai/fighter_ai_rect.h"
#include "control/input/fighter_control.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/fighter_fixture.h"

namespace rift {
namespace {

using test::Arena;

// A computer fighter whose character carries one box per name, `reach` wide in front of it, taken the way the
// fighter takes them when its drawn child is set.
FighterMain* AddBoxedFighter(Arena& arena, const std::string& side, float x, std::initializer_list<const char*> names,
                             float reach = 3) {
  FighterMain* f = arena.AddFighter(side, x);
  auto* control = f->GetFighterControl();
  if (!control) control = f->object().AddComponent<FighterControl>();
  control->OnInstantiatedFighterObject();
  Object* sprite = f->fighterTransform();
  Object* holder = sprite->Find("AIRect");
  if (!holder) holder = arena.rt.CreateObject("AIRect", sprite);
  for (const char* name : names) {
    Object* o = arena.rt.CreateObject(name, holder);
    auto* box = o->AddComponent<BoxCollider>();
    box->size = {reach, 2};
    // Half the reach as offset puts the near edge at the fighter: with reach 3 the box spans x 0
    // to 3, and y 0 to 2.
    box->offset = {reach / 2, 1};
    o->AddComponent<FighterAIRect>();
  }
  // The boxes must hang under the holder by now, since the control takes them from there.
  control->SetAIRectsByTransform(holder);
  control->SetControlType(false);
  control->isAllowControl = false;  // the boxes watch, the fighter stays put
  return f;
}

TEST(AIRect, TheCharactersBoxesBelongToItsFighterInTreeOrder) {
  Arena arena;
  FighterMain* f = AddBoxedFighter(arena, "P2", 0, {"attack", "subSkill1", "skill4"});
  FighterControl* control = f->GetFighterControl();
  std::vector<std::string> names;
  for (auto& rect : control->AIRects) {
    EXPECT_EQ(rect->owner.get(), f);
    EXPECT_TRUE(rect->box()->isTrigger);
    EXPECT_TRUE(rect->box()->colliderEnabled());
    names.push_back(rect->object().name());
  }
  // A missing name gives the size of the list as its index, so the three comparisons below also
  // prove that all three boxes were found.
  auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  EXPECT_LT(at("attack"), at("subSkill1"));
  EXPECT_LT(at("subSkill1"), at("skill4"));
  EXPECT_LT(at("skill4"), static_cast<long>(names.size()));
  EXPECT_TRUE(control->GetAIRect("subSkill1")->IsNormalSkill());
  EXPECT_FALSE(control->GetAIRect("skill4")->IsNormalSkill());
  EXPECT_EQ(control->GetAIRect("skill2"), nullptr);
  control->SetControlType(true);
  for (auto& rect : control->AIRects) EXPECT_FALSE(rect->box()->colliderEnabled());
  EXPECT_NE(control->AIRect_ExternalTrans.get(), nullptr);
}

TEST(AIRect, AnAddedBoxIsACopyUnderTheFightersHolderAndGoesByName) {
  Arena arena;
  FighterMain* f = AddBoxedFighter(arena, "P2", 0, {"attack"});
  FighterControl* control = f->GetFighterControl();
  // Counted rather than assumed, so the checks below hold however many boxes the fighter starts
  // with.
  size_t own = control->AIRects.size();
  auto assist = arena.rt.CreateTemplate("Range");
  assist->AddComponent<BoxCollider>();
  assist->AddComponent<FighterAIRect>()->attackTypes = {SkillAttackType::attackFrist};

  Object* copy = control->AddAIRect(assist->GetComponent<FighterAIRect>());
  ASSERT_NE(copy, nullptr);
  // Renamed after it was added and still found below, so the lookup must go by the object's
  // current name.
  copy->SetName("assistSkill");
  EXPECT_EQ(copy->parent(), control->AIRect_ExternalTrans.get());
  EXPECT_EQ(copy->GetComponent<FighterAIRect>()->owner.get(), f);
  EXPECT_EQ(control->AIRects.size(), own + 1);
  EXPECT_EQ(control->AIRects.back().get(), copy->GetComponent<FighterAIRect>());
  EXPECT_EQ(control->GetAIRectByType(SkillAttackType::attackFrist), copy->GetComponent<FighterAIRect>());
  EXPECT_TRUE(control->GetAIRect("assistSkill")->IsAssist());

  control->RemoveAIRect("assistSkill");
  EXPECT_EQ(control->AIRects.size(), own);
  EXPECT_EQ(control->GetAIRect("assistSkill"), nullptr);

  // The holder is where copies go; without it the call has to return null and leave the list as it
  // was.
  control->AIRect_ExternalTrans = nullptr;
  EXPECT_EQ(control->AddAIRect(assist->GetComponent<FighterAIRect>()), nullptr);  // warns, adds nothing
  EXPECT_EQ(control->AIRects.size(), own);
}

TEST(AIRect, ReadsOccupiedOnlyByAHittableOpponentCloseInDepth) {
  struct Case {
    const char* what;
    const char* side;
    float z;
    bool protect;
    bool stay;
  } cases[] = {
      {"opponent in reach", "P1", 0, false, true},
      {"opponent just inside the depth tolerance", "P1", 1.5f, false, true},
      {"opponent too far in depth", "P1", 1.6f, false, false},
      {"protected opponent", "P1", 0, true, false},
      {"teammate", "P2", 0, false, false},
  };
  for (const Case& c : cases) {
    Arena arena;
    FighterMain* ai = AddBoxedFighter(arena, "P2", 0, {"attack"});
    // At x 2 the other fighter stands within the box's 0 to 3, so depth, protection and side alone
    // decide the case.
    FighterMain* other = arena.AddFighter(c.side, 2, c.z);
    if (c.protect) other->SetProtectTime(5);
    arena.Frames(3);
    EXPECT_EQ(ai->GetFighterControl()->GetAIRect("attack")->isStay, c.stay) << c.what;
  }
}

TEST(AIRect, EmptiesWhenTheOpponentLeavesAndASwitchedOffBoxSeesNoOne) {
  Arena arena;
  FighterMain* ai = AddBoxedFighter(arena, "P2", 0, {"attack"});
  FighterMain* other = arena.AddFighter("P1", 2);
  FighterAIRect* rect = ai->GetFighterControl()->GetAIRect("attack");
  arena.Frames(3);
  ASSERT_TRUE(rect->isStay);
  // Position 20 is far beyond the reach of 3, so the box has to report the exit by itself.
  other->SetPos(20, 0, 0);
  arena.Frames(2);
  EXPECT_FALSE(rect->isStay);

  other->SetPos(2, 0, 0);
  arena.Frames(3);
  ASSERT_TRUE(rect->isStay);
  // A player takes over: switching the box off reports the exit at once, and nobody comes in while it is off.
  ai->GetFighterControl()->EnableAIRect(false);
  arena.Frames(3);
  EXPECT_FALSE(rect->isStay);
}

TEST(AIRect, ARoleTemplateDeclaresItsBoxesAndTuningInText) {
  Runtime rt;
  std::string previousRoot = Resources::Root();
  Resources::SetRoot(std::string(rift::testing::kSourceAssets) + "/../tests/control/content");
  std::vector<std::string> problems;
  int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
    if (level != LogLevel::Info) problems.emplace_back(line);
  });
  auto templ = Resources::Load<Template>("Prefabs/Boxed");
  // Listener and root are global and the listener writes to a local list, so both are undone
  // before an ASSERT can leave the test.
  Log::RemoveListener(listener);
  Resources::SetRoot(previousRoot);
  ASSERT_TRUE(templ);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();

  Object* holder = templ->root->Find("Sprite/AIRect");
  ASSERT_NE(holder, nullptr);
  auto* data = holder->GetComponent<FighterAIData>();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->isAoyiCanUseSkill);
  EXPECT_EQ(data->aoyiCanUseSkill, SkillType::skill2);
  EXPECT_FLOAT_EQ(data->aoyiTime, 2.5f);
  auto* sweep = holder->Find("skill2")->GetComponent<FighterAIRect>();
  EXPECT_TRUE(sweep->isSweep && sweep->isGrab);
  EXPECT_FLOAT_EQ(sweep->rectZ, 2);
  EXPECT_TRUE(sweep->IsHasAttackType(SkillAttackType::recoverQi));
  EXPECT_TRUE(sweep->IsHasAttackType({SkillAttackType::notBeHit, SkillAttackType::armor}));
  EXPECT_FALSE(holder->Find("attack")->GetComponent<FighterAIRect>()->IsHasAttackType(SkillAttackType::armor));
  // An empty list of tags asks for nothing and matches nothing, even on a box that has tags.
  EXPECT_FALSE(sweep->IsHasAttackType(std::vector<SkillAttackType>{}));
}

}  // namespace
}  // namespace rift
