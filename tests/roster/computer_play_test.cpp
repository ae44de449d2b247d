// How the computer plays each fighter of the catalogue through the boxes its template carries.
#include <gtest/gtest.h>

#include <string>

#include "control/ai/ai_state.h"
#include "control/ai/fighter_ai_rect.h"
#include "control/input/fighter_control.h"
#include "control/input/input_ctrl.h"
#include "fighter/skills/fighter_action.h"
#include "fighter/skills/fighter_skill.h"
#include "fixtures/catalogue_table.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

// The role of the parameter, from its shipped template.
class ComputerPlay : public test::RoleFight, public ::testing::WithParamInterface<testing::CatalogueRole> {
 protected:
  ComputerPlay() : RoleFight(GetParam().prefab) {}
};

// A skill spent below 100 qi, or the ultimate, leaves the computer in its after-ultimate state, where it presses
// only the follow-up its data names and the boxes tagged to recover qi. With little qi left, at least one of those
// must be a move it can make, or it stands by its hurt foe doing nothing until the foe is up again.
TEST_P(ComputerPlay, WithLittleQiAfterASkillItStillHasAMoveToPress) {
  auto [f, foe] = Face(2.5f);
  FighterControl* control = f->GetFighterControl();
  ASSERT_TRUE(control);
  control->SetComputerPlayer(3);
  control->isAllowControl = false;  // the key rules are run by hand
  ASSERT_FALSE(control->AIRects.empty());
  // the data beside the boxes, as the fight takes it once the drawn fighter stands
  control->AIData = control->AIRects.front()->object().parent()->GetComponent<FighterAIData>();
  ASSERT_TRUE(control->AIData);
  f->AddQi(-f->qi());
  control->SwitchState(StateType::AfterAoyi);
  for (auto& rect : control->AIRects) rect->isStay = true;  // the foe inside every box
  control->UpdateAIControl();
  FighterAction& action = f->Main_Ctrler()->Action;
  std::string pressed, usable;
  for (auto& rect : control->AIRects) {
    const std::string& name = rect->object().name();
    InputKey* key = control->Key->GetKeyByID(name);
    if (!key || !key->isPressing) continue;
    pressed += name + " ";
    if (FighterSkill* skill = action.GetSkillByID(name); skill && skill->IsCanReady()) usable += name + " ";
  }
  EXPECT_FALSE(usable.empty()) << "presses only: " << pressed;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ComputerPlay, ::testing::ValuesIn(testing::CatalogueRoles({"Fighter"})),
                         testing::CatalogueRoleName);

}  // namespace
}  // namespace rift
