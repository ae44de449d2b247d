// The touch controls of the phone presentation on the shipped templates: the stick's dead zones, fingers and the
// mouse working the stick and the buttons at once, whom the panel binds, and the layout editor with its saving.
#include <gtest/gtest.h>

#include "control/input/fighter_control.h"
#include "control/input/joystick_controller.h"
#include "control/input/phone_ui_ctrler.h"
#include "control/input/phone_ui_key_set_board.h"
#include "control/net/player_main.h"
#include "engine/input/input.h"
#include "engine/input/interface_forwarding.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "fixtures/fixture_catalogue.h"
#include "fixtures/save_folder.h"
#include "foundation/global_data.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "match/hud/hud_fixture.h"
#include "match/hud/skill_ui.h"

namespace rift {
namespace {

struct Arrows {
  bool up, down, left, right;
  bool operator==(const Arrows&) const = default;
};
Arrows Read(const InputCtrl& k) { return {k.up.isPressing, k.down.isPressing, k.left.isPressing, k.right.isPressing}; }

TEST(Joystick, DeflectionPressesArrowsPastTheirDeadZones) {
  Runtime rt;
  Object* base = rt.CreateObject("Base");
  base->AddComponent<RectTransform>()->sizeDelta = {320, 320};
  Object* area = rt.CreateObject("Area", base);
  area->AddComponent<RectTransform>();
  auto* stick = area->AddComponent<JoystickController>();
  Object* knob = rt.CreateObject("Knob", area);
  stick->knob = knob->AddComponent<RectTransform>();
  stick->maxDistance = 100;
  InputCtrl keys("P1");

  struct Case {
    glm::vec2 at;  // share of the travel
    Arrows pressed;
  } cases[] = {
      {{0.10f, 0}, {false, false, false, false}},  // sideways, the switch needs 15 %
      {{0.15f, 0}, {false, false, false, true}},  {{-0.2f, 0}, {false, false, true, false}},
      {{0, 0.40f}, {false, false, false, false}},  // up or down need 0.5 / 1.2 of the travel
      {{0, 0.42f}, {true, false, false, false}},  {{0, -0.42f}, {false, true, false, false}},
      {{0.3f, 0.5f}, {true, false, false, true}},  // a diagonal presses both
      {{0, 0}, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    keys.up.isPressing = keys.down.isPressing = keys.left.isPressing = keys.right.isPressing = true;
    stick->RenderLimitStick(c.at * stick->maxDistance);
    stick->JoystickToKey(keys);
    EXPECT_EQ(Read(keys), c.pressed) << c.at.x << ", " << c.at.y;
  }

  // Far outside the base the knob stays on the rim while the ratio keeps growing.
  stick->RenderLimitStick({-600, 800});
  EXPECT_NEAR(glm::length(stick->knob->anchoredPosition), 100, 1e-3f);
  EXPECT_NEAR(stick->controlRatio.y, 8, 1e-4f);
  EXPECT_NEAR(stick->normalizedDirection.x, -0.6f, 1e-4f);
  stick->JoystickToKey(keys);
  EXPECT_EQ(Read(keys), (Arrows{true, false, true, false}));
  stick->ResetJoystick();
  EXPECT_EQ(stick->knob->anchoredPosition, glm::vec2(0));
  EXPECT_FALSE(stick->IsDragging());
}

// The fight HUD on a phone, with real input entering where the window system's does.
class TouchFight : public test::FightHud {
 protected:
  void SetUp() override {
    test::FightHud::SetUp();
    input.Attach(arena.rt);
    ForwardInputToInterface(input, arena.rt);
    hub = arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    hub->platformType = 1;
    hub->GameMode = 11;
  }
  void TearDown() override {
    if (hub) {
      hub->GameMode = 0;
      hub->platformType = 0;
    }
    test::FightHud::TearDown();
  }

  // Both sides on the HUD; the player's side reads this device.
  PhoneUICtrler* Bind() {
    hud->InitFighter("P1", p1);
    hud->InitFighter("P2", p2);
    for (FighterMain* f : {p1, p2}) f->GetFighterControl()->SetEnabled(true);
    p1->GetFighterControl()->SetControlType(true);
    Object* panel = hud->GetPhoneUI();
    return panel ? panel->GetComponent<PhoneUICtrler>() : nullptr;
  }
  // The middle of a control, in the design pixels from the top left that scripts and fingers use.
  glm::vec2 At(const RectTransform& rect, glm::vec2 shift = glm::vec2(0)) const {
    glm::vec2 screen = rect.ScreenRect().center() + shift;
    glm::vec2 size(Canvas::screenSize());
    return {screen.x / size.x * Input::kDesignSize.x, (1 - screen.y / size.y) * Input::kDesignSize.y};
  }
  void Finger(int id, PointerPhase phase, glm::vec2 at) {
    input.InjectTouch(id, phase, at);
    arena.Frames(1);
  }
  void Mouse(bool down, glm::vec2 at) {
    glm::vec2 window = at / Input::kDesignSize * glm::vec2(input.windowSize());
    input.InjectMouseMove(window);
    input.InjectMouseButton(0, down, window);
    arena.Frames(1);
  }
  const InputCtrl& Keys() const { return *p1->GetFighterControl()->Key; }

  Input input;
  Ref<GlobalData> hub;
};

TEST_F(TouchFight, TwoFingersMoveAndAttackAtOnceAndTheMouseWorksTheSameControls) {
  PhoneUICtrler* panel = Bind();
  ASSERT_NE(panel, nullptr);
  arena.Frames(2);
  RectTransform& base = *panel->joyRect;
  RectTransform& attack = *panel->skillPack->GetSkillUIByType(8)->GetComponent<RectTransform>();
  float travel = panel->joyStick->maxDistance;

  Finger(0, PointerPhase::Down, At(base));
  Finger(0, PointerPhase::Move, At(base, {travel * 0.8f, 0}));
  Finger(1, PointerPhase::Down, At(attack));
  EXPECT_EQ(Read(Keys()), (Arrows{false, false, false, true}));
  EXPECT_TRUE(Keys().attack.isPressing);
  EXPECT_EQ(p1->actionState(), kStateAttack);
  // A third finger on the stick does not take it from the first.
  Finger(2, PointerPhase::Down, At(base, {-travel, 0}));
  Finger(2, PointerPhase::Up, At(base, {-travel, 0}));
  EXPECT_TRUE(Keys().right.isPressing);
  // The mouse resting on a button while fingers are down presses nothing.
  RectTransform& skill2 = *panel->skillPack->GetSkillUIByType(2)->GetComponent<RectTransform>();
  input.InjectMouseMove(At(skill2) / Input::kDesignSize * glm::vec2(input.windowSize()));
  arena.Frames(1);
  EXPECT_FALSE(Keys().skill2.isPressing);
  EXPECT_TRUE(Keys().attack.isPressing);

  Finger(1, PointerPhase::Up, At(attack));
  EXPECT_FALSE(Keys().attack.isPressing);
  EXPECT_TRUE(Keys().right.isPressing);
  Finger(0, PointerPhase::Up, At(base, {travel * 0.8f, 0}));
  EXPECT_EQ(Read(Keys()), (Arrows{false, false, false, false}));

  // The mouse: a drag on the stick, then a press on a skill button.
  Mouse(true, At(base));
  input.InjectMouseMove(At(base, {0, travel}) / Input::kDesignSize * glm::vec2(input.windowSize()));
  arena.Frames(1);
  EXPECT_EQ(Read(Keys()), (Arrows{true, false, false, false}));
  Mouse(false, At(base, {0, travel}));
  RectTransform& skill1 = *panel->skillPack->GetSkillUIByType(1)->GetComponent<RectTransform>();
  Mouse(true, At(skill1));
  EXPECT_TRUE(Keys().skill1.isPressing);
  Mouse(false, At(skill1));
  EXPECT_FALSE(Keys().skill1.isPressing);
}

TEST_F(TouchFight, BindsThisDevicesFighterAndASpectatorGetsNoControls) {
  PhoneUICtrler* panel = Bind();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Owner(), p1);
  EXPECT_EQ(p1->GetFighterControl()->phoneUI.get(), panel);
  EXPECT_EQ(hud->GetUIGroup("P1")->skillPack(), panel->skillPack.get());
  EXPECT_EQ(panel->skillPack->Owner(), p1);
  // The loading stage between rounds, on the front layer, covers the controls.
  EXPECT_LT(panel->object().siblingIndex(), hud->frontRect->siblingIndex());

  // In a network match the local player's fighter, whichever side it stands on.
  hub->GameMode = 12;
  auto* room = arena.rt.CreateObject("Room")->AddComponent<NetworkData>();
  auto* me = arena.rt.CreateObject("Me")->AddComponent<PlayerMain>();
  me->isLocalPlayer = true;
  me->teamID = "P2";
  me->fighterMain = p2;
  room->players.emplace_back(me);
  panel->Initial();
  EXPECT_EQ(panel->Owner(), p2);
  EXPECT_EQ(panel->skillPack->Owner(), p2);
  EXPECT_EQ(hud->GetUIGroup("P2")->skillPack(), panel->skillPack.get());

  // A spectator: nothing bound and nothing shown, so no touch can press a fighter's keys.
  me->teamID = "P3";
  me->fighterMain = nullptr;
  panel->Initial();
  EXPECT_EQ(panel->Owner(), nullptr);
  EXPECT_EQ(panel->skillPack->Owner(), nullptr);
  EXPECT_EQ(p2->GetFighterControl()->phoneUI.get(), nullptr);
  EXPECT_FALSE(panel->joyRect->object().activeSelf());
  EXPECT_FALSE(panel->mainSkillRect->object().activeSelf());
  // Back in the match as a player the controls come back.
  me->fighterMain = p2;
  panel->Initial();
  EXPECT_TRUE(panel->joyRect->object().activeSelf());
}

TEST_F(TouchFight, TheEditorDragsScalesAndShiftsGroupsAndTheLayoutSurvivesARestart) {
  testing::SaveFolder folder;
  testing::FixtureCatalogue catalogue(arena.rt);
  arena.Frames(2);
  ASSERT_TRUE(hub->isLoaded());
  // A screen smaller than the canvas: a handle still follows the finger, not the pixels.
  Canvas::SetScreenSize({1280, 720});
  canvas->GetComponent<Canvas>()->UpdateRootTransform();
  input.SetWindowSize({1280, 720});
  PhoneUICtrler* panel = Bind();
  ASSERT_NE(panel, nullptr);
  arena.Frames(1);
  const auto& groups = PhoneUICtrler::Groups();
  EXPECT_EQ(panel->mainSkillRect->anchoredPosition, groups[1].defaultPos);

  Object* board = Runtime::Get().Instantiate(*hud->KeySetting_PE->root, &hud->object());
  arena.Frames(1);
  ASSERT_TRUE(panel->IsSetUI());
  EXPECT_FALSE(panel->joyStick->enabled());
  EXPECT_FALSE(panel->skillPack->GetSkillUIByType(8)->enabled());
  EXPECT_TRUE(panel->mainSkillDrag->image()->enabled());
  EXPECT_EQ(board->parent(), &panel->object());
  PhoneUIKeySetBoard* editor = board->GetComponent<PhoneUIKeySetBoard>();

  auto drag = [&](DragCtrler& handle, glm::vec2 by) {
    glm::vec2 from = At(*handle.rectTransform());
    Finger(5, PointerPhase::Down, from);
    Finger(5, PointerPhase::Move, from + by * 0.5f);
    Finger(5, PointerPhase::Move, from + by);
    Finger(5, PointerPhase::Up, from + by);
  };
  // The sideways slider lines the six skill groups up again, leaving the stick where it is.
  drag(*panel->subSkill1Drag, {40, 0});
  drag(*panel->joyDrag, {120, -60});  // design y grows downwards
  editor->posSlider->SetValue(1);
  for (int i = 1; i < PhoneUICtrler::kGroupCount; ++i) {
    EXPECT_EQ(panel->GroupRect(i)->anchoredPosition, groups[static_cast<size_t>(i)].defaultPos + glm::vec2(100, 0));
    EXPECT_EQ(panel->GroupDrag(i)->rectTransform()->anchoredPosition, panel->GroupRect(i)->anchoredPosition);
  }
  glm::vec2 joy = groups[0].defaultPos + glm::vec2(120, 60);
  EXPECT_NEAR(panel->joyRect->anchoredPosition.x, joy.x, 0.01f);
  EXPECT_NEAR(panel->joyRect->anchoredPosition.y, joy.y, 0.01f);

  // The scale slider scales the group dragged last, and shows its scale when another is dragged.
  drag(*panel->mainSkillDrag, {-80, 0});
  editor->scaleSlider->SetValue(1.3f);
  EXPECT_EQ(panel->mainSkillRect->object().localScale.x, 1.3f);
  EXPECT_EQ(panel->mainSkillDrag->object().localScale.y, 1.3f);
  drag(*panel->assCharDrag, {0, 20});
  EXPECT_EQ(editor->scaleSlider->value, 1);
  glm::vec2 main = groups[1].defaultPos + glm::vec2(20, 0);

  // Closing saves; a restart reads the layout back.
  editor->closeButton->button->onClick.Invoke();
  arena.Frames(1);
  EXPECT_FALSE(panel->IsSetUI());
  EXPECT_TRUE(panel->joyStick->enabled());
  EXPECT_FALSE(panel->mainSkillDrag->image()->enabled());
  hub->config->FightSkillPos = {0, 0};
  hub->LoadConfig();
  EXPECT_NEAR(hub->config->FightSkillPos.x, main.x, 0.01f);
  EXPECT_EQ(hub->config->FightSkillScale, glm::vec2(1.3f));
  EXPECT_NEAR(hub->config->JoyPos.y, joy.y, 0.01f);
  EXPECT_EQ(hub->config->AssCharScale, glm::vec2(1));
  // A position of exactly (0, 0) cannot be kept: it reads as the default; neither can a scale of (0, 0).
  hub->config->SubSkill2Pos = {0, 0};
  hub->config->SubSkill2Scale = {0, 0};
  panel->InitUIPos();
  EXPECT_NEAR(panel->mainSkillRect->anchoredPosition.x, main.x, 0.01f);
  EXPECT_EQ(panel->mainSkillDrag->object().localScale.x, 1.3f);
  EXPECT_EQ(panel->subSkill2Rect->anchoredPosition, groups[6].defaultPos);
  EXPECT_EQ(panel->subSkill2Rect->object().localScale.x, 1);

  // The default layout, in memory until the next editor closes.
  panel->SetDefaultPos();
  EXPECT_EQ(panel->mainSkillRect->anchoredPosition, groups[1].defaultPos);
  EXPECT_EQ(panel->mainSkillRect->object().localScale.x, 1);
  EXPECT_EQ(hub->config->FightSkillPos, glm::vec2(0));
  Canvas::SetScreenSize({1920, 1080});
  // The hub saves as it goes, into this test's folder while it still exists.
  hub->platformType = 0;
  hub->GameMode = 0;
  Runtime::Get().Destroy(&hub->object());
  arena.Frames(1);
}

}  // namespace
}  // namespace rift
