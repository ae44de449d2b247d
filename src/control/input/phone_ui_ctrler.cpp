/*
 * Binds one set of on-screen controls to a fighter, lays its groups out from the configuration and
 * switches between playing and editing. Initial finds the fighter, sets the mode, places the
 * groups and gives the handles their drag callbacks. Rectangles, handles and configuration fields
 * are joined by one group index, so Groups, GroupRect and the list built in Awake must keep the
 * same order. While the editor is open the handles and the transforms they move hold the layout;
 * RecordUIPos copies it into the configuration, which InitUIPos reads back.
 */
#include "control/input/phone_ui_ctrler.h"

#include "control/input/control_links.h"
#include "control/input/fighter_control.h"
#include "control/input/joystick_controller.h"
#include "control/input/phone_ui_key_set_board.h"
#include "control/net/player_main.h"
#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "fighter/fighter_main.h"
#include "foundation/global_data.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "match/game_mode.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/hud/skill_ui.h"
#include "match/team_vo.h"

namespace rift {

namespace {

// The stick of the panel bound to the fighter writes its four arrows.
void InstallStickLink() {
  // The link is a single function shared by the whole program, so one installation is enough. The
  // lambda captures no panel and finds it through the control, which is why it also serves panels
  // created later.
  static bool installed = false;
  if (installed) return;
  installed = true;
  ControlLinks::Get().joystickToKey = [](FighterControl& control) {
    auto* panel = dynamic_cast<PhoneUICtrler*>(control.phoneUI.get());
    if (panel && panel->joyStick && control.Key) panel->joyStick->JoystickToKey(*control.Key);
  };
}

// Compares the squared length, so anything shorter than 0.00001 counts as unset: (0, 0) does, (1,
// 0) does not.
bool IsUnset(glm::vec2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }

// The walk starts at the object itself, so an object counts as being under itself. A null ancestor
// gives false, because the loop ends before null is compared.
bool IsUnder(const Object& object, const Object* ancestor) {
  for (const Object* o = &object; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

// The pointers to members let one loop read and write the configuration fields of every group. The
// position given here stands in when the stored one is unset.
const std::array<PhoneUICtrler::Group, PhoneUICtrler::kGroupCount>& PhoneUICtrler::Groups() {
  static const std::array<Group, kGroupCount> groups{{
      {"joy", {350, 240}, &GameConfig::JoyPos, &GameConfig::JoyScale},
      {"mainSkill", {-450, 340}, &GameConfig::FightSkillPos, &GameConfig::FightSkillScale},
      {"specialSkill", {-700, 165}, &GameConfig::SpecialSkillPos, &GameConfig::SpecialSkillScale},
      {"assSkill", {-175, 640}, &GameConfig::AssSkillPos, &GameConfig::AssSkillScale},
      {"assChar", {-175, 790}, &GameConfig::AssCharPos, &GameConfig::AssCharScale},
      {"subSkill1", {-600, 390}, &GameConfig::SubSkill1Pos, &GameConfig::SubSkill1Scale},
      {"subSkill2", {-475, 510}, &GameConfig::SubSkill2Pos, &GameConfig::SubSkill2Scale},
  }};
  return groups;
}

void PhoneUICtrler::Register(Type<PhoneUICtrler>& type) {
  type.Field("joyStick", &PhoneUICtrler::joyStick)
      .Field("skillPack", &PhoneUICtrler::skillPack)
      .Field("joyRect", &PhoneUICtrler::joyRect)
      .Field("joyDrag", &PhoneUICtrler::joyDrag)
      .Field("mainSkillRect", &PhoneUICtrler::mainSkillRect)
      .Field("mainSkillDrag", &PhoneUICtrler::mainSkillDrag)
      .Field("specialSkillRect", &PhoneUICtrler::specialSkillRect)
      .Field("specialSkillDrag", &PhoneUICtrler::specialSkillDrag)
      .Field("assSkillRect", &PhoneUICtrler::assSkillRect)
      .Field("assSkillDrag", &PhoneUICtrler::assSkillDrag)
      .Field("assCharRect", &PhoneUICtrler::assCharRect)
      .Field("assCharDrag", &PhoneUICtrler::assCharDrag)
      .Field("subSkill1Rect", &PhoneUICtrler::subSkill1Rect)
      .Field("subSkill1Drag", &PhoneUICtrler::subSkill1Drag)
      .Field("subSkill2Rect", &PhoneUICtrler::subSkill2Rect)
      .Field("subSkill2Drag", &PhoneUICtrler::subSkill2Drag)
      .Event("Initial", &PhoneUICtrler::Initial)
      .Event("ShiftSetUI", &PhoneUICtrler::ShiftSetUI)
      .Event("SetDefaultPos", &PhoneUICtrler::SetDefaultPos)
      .Event("RecordUIPos", &PhoneUICtrler::RecordUIPos);
}
RIFT_REGISTER(PhoneUICtrler, Component);

void PhoneUICtrler::Awake() {
  InstallStickLink();
  // GroupDrag indexes this list, so until Awake has run it returns null for every group.
  drags = {joyDrag, mainSkillDrag, specialSkillDrag, assSkillDrag, assCharDrag, subSkill1Drag, subSkill2Drag};
  if (!currentDrag) currentDrag = mainSkillDrag;
}

// An index outside 0 to 6 gives null, and so does a rectangle that was not assigned; callers have
// to test the result.
RectTransform* PhoneUICtrler::GroupRect(int index) const {
  const Ref<RectTransform>* rects[kGroupCount] = {&joyRect,     &mainSkillRect, &specialSkillRect, &assSkillRect,
                                                  &assCharRect, &subSkill1Rect, &subSkill2Rect};
  return index >= 0 && index < kGroupCount ? rects[index]->get() : nullptr;
}

DragCtrler* PhoneUICtrler::GroupDrag(int index) const {
  return index >= 0 && index < static_cast<int>(drags.size()) ? drags[static_cast<size_t>(index)].get() : nullptr;
}

// The HUD above this panel wins over the global one, so a panel placed under its own HUD does not
// bind to another.
FighterUICtrler* PhoneUICtrler::Hud() const {
  auto* own = object().GetComponentInParent<FighterUICtrler>();
  return own ? own : FighterUICtrler::I();
}

void PhoneUICtrler::ShowControls(bool on) {
  for (int i = 0; i < kGroupCount; ++i) {
    // A group may lack its rectangle or its handle, so the two are switched independently.
    if (RectTransform* rect = GroupRect(i)) rect->object().SetActive(on);
    if (DragCtrler* drag = GroupDrag(i)) drag->object().SetActive(on);
  }
}

void PhoneUICtrler::Initial() {
  FighterMain* fighter = nullptr;
  // Any missing link on the way to the local player leaves the fighter null, which leads to the
  // spectator branch below.
  if (GameMode::IsNetworkMode()) {
    NetworkData* room = NetworkData::I();
    PlayerMain* local = room ? room->GetLocalPlayer() : nullptr;
    fighter = local ? local->fighterMain.get() : nullptr;
  } else if (FighterUICtrler* hud = Hud()) {
    fighter = hud->fighters[0].get();
  }
  FighterControl* control = fighter ? fighter->GetFighterControl() : nullptr;
  if (!control) {
    // A spectator: nothing to drive, so nothing to show; a pack left bound would press another player's keys.
    Log::Info("手机UI未找到本机角色");
    // The old control is released just when it still points at this panel; a link that another
    // panel has taken over stays.
    if (owner_)
      if (FighterControl* old = owner_->GetFighterControl(); old && old->phoneUI.get() == this) old->phoneUI = nullptr;
    owner_ = nullptr;
    if (skillPack) skillPack->SetOwner(nullptr);
    ShowControls(false);
    return;
  }
  owner_ = fighter;
  ShowControls(true);
  control->phoneUI = this;
  if (skillPack) {
    skillPack->SetOwner(fighter);
    FighterUICtrler* hud = Hud();
    FighterUIGroup* group = hud && fighter->team ? hud->GetUIGroup(fighter->team->Name) : nullptr;
    // The HUD group of the fighter's team now refers to the touch pack, so whoever looks the pack
    // up there gets the one on screen.
    if (group) group->_skillPack = skillPack;
  }
  // Out of the editor's mode, unless an editor is still open over a fighter that came in meanwhile.
  EnableSetUI(static_cast<bool>(setBoard));
  InitUIPos();
  for (Ref<DragCtrler>& ref : drags) {
    DragCtrler* drag = ref.get();
    if (!drag) continue;
    // Every callback holds a reference to its own handle, so currentDrag becomes the one being
    // dragged. Assigning the action replaces the former callback, so calling Initial again does
    // not stack them.
    Ref<DragCtrler> self(drag);
    drag->dragingAction = [this, self] {
      currentDrag = self;
      UpdateData();
    };
  }
}

// Sets everything from the flag instead of toggling it, so a repeated call with the same value is
// harmless. Controls and handles get opposite states.
void PhoneUICtrler::EnableSetUI(bool on) {
  setUI_ = on;
  if (SkillPackCtrler* pack = skillPack.get()) {
    pack->EnableSkillUI(!on);
    for (Ref<SkillUICtrler>& button : pack->SkillUIList)
      if (SkillUICtrler* b = button.get()) {
        b->SetMainActive(true);
        // A finger that rested on a button when the editor opened presses nothing any more.
        if (on) b->ClearPointers();
      }
  }
  if (JoystickController* stick = joyStick.get()) stick->SetEnabled(!on);
  std::vector<Button*> buttons;
  object().GetComponentsInChildren<Button>(buttons, true);
  // The open editor sits under this panel, so its own buttons are left out below; otherwise its
  // default and close buttons would rest along with the controls.
  Object* board = setBoard ? &setBoard->object() : nullptr;
  for (Button* b : buttons)
    if (!board || !IsUnder(b->object(), board)) b->SetEnabled(!on);
  for (Ref<DragCtrler>& ref : drags) {
    DragCtrler* drag = ref.get();
    if (!drag) continue;
    // The image and the children of a handle are switched but not the handle object itself, whose
    // active state belongs to ShowControls.
    if (Image* image = drag->image()) image->SetEnabled(on);
    for (const auto& child : drag->object().children()) child->SetActive(on);
  }
}

// An enabled stick means the controls are in play, so the editor's mode goes on; a disabled or
// missing stick turns it off.
void PhoneUICtrler::ShiftSetUI() { EnableSetUI(joyStick && joyStick->enabled()); }

// Rectangle and handle receive the same position and scale, which keeps the handle lying over the
// controls it moves.
void PhoneUICtrler::Place(int index, glm::vec2 pos, glm::vec2 scale) {
  glm::vec3 s{scale.x, scale.y, 1};
  if (RectTransform* rect = GroupRect(index)) {
    rect->anchoredPosition = pos;
    rect->object().localScale = s;
  }
  if (DragCtrler* drag = GroupDrag(index))
    if (RectTransform* rect = drag->rectTransform()) {
      rect->anchoredPosition = pos;
      rect->object().localScale = s;
    }
}

void PhoneUICtrler::InitUIPos() {
  GlobalData* hub = GlobalData::I();
  if (!hub || !hub->config) return;
  const GameConfig& config = *hub->config;
  for (int i = 0; i < kGroupCount; ++i) {
    const Group& g = Groups()[static_cast<size_t>(i)];
    glm::vec2 pos = config.*g.pos;
    glm::vec2 scale = config.*g.scale;
    // A stored (0, 0) for the main skills becomes (-450, 340), while (-500, 300) is used as it is.
    // Since zero means unset, a group cannot be kept at exactly (0, 0).
    Place(i, IsUnset(pos) ? g.defaultPos : pos, IsUnset(scale) ? glm::vec2(1) : scale);
  }
}

void PhoneUICtrler::SetSkillUIPos(float offsetX) {
  // Starts at 1 to leave out the stick. The shift is added to the default and not to the current
  // place, so calls do not add up: an offset of 50 puts the main skills at (-400, 340) however
  // often it is applied, and replaces a dragged position.
  for (int i = 1; i < kGroupCount; ++i) {
    glm::vec2 pos = Groups()[static_cast<size_t>(i)].defaultPos + glm::vec2(offsetX, 0);
    if (RectTransform* rect = GroupRect(i)) rect->anchoredPosition = pos;
    if (DragCtrler* drag = GroupDrag(i))
      if (RectTransform* rect = drag->rectTransform()) rect->anchoredPosition = pos;
  }
}

void PhoneUICtrler::SetDefaultPos() {
  if (GlobalData* hub = GlobalData::I(); hub && hub->config)
    for (const Group& g : Groups()) {
      // Zero marks the position as unset, and InitUIPos then puts the default in its place.
      // Nothing is saved here; that is left to RecordUIPos.
      hub->config.get()->*g.pos = glm::vec2(0);
      hub->config.get()->*g.scale = glm::vec2(1);
    }
  InitUIPos();
  UpdateData();
}

void PhoneUICtrler::RecordUIPos() {
  GlobalData* hub = GlobalData::I();
  if (!hub || !hub->config) return;
  GameConfig& config = *hub->config;
  for (int i = 0; i < kGroupCount; ++i) {
    DragCtrler* drag = GroupDrag(i);
    RectTransform* handle = drag ? drag->rectTransform() : nullptr;
    // A group without a handle keeps the values already in the configuration.
    if (!handle) continue;
    const Group& g = Groups()[static_cast<size_t>(i)];
    config.*g.pos = handle->anchoredPosition;
    // The scale comes from the first transform the handle moves, because that is where the
    // editor's slider writes it; the position comes from the handle itself.
    RectTransform* moved = drag->dragTransforms.empty() ? nullptr : drag->dragTransforms.front().get();
    if (moved) config.*g.scale = glm::vec2(moved->object().localScale);
  }
  hub->SaveConfig();
}

void PhoneUICtrler::UpdateData() {
  PhoneUIKeySetBoard* board = setBoard.get();
  DragCtrler* drag = currentDrag.get();
  if (!board || !board->scaleSlider || !drag || drag->dragTransforms.empty() || !drag->dragTransforms.front()) return;
  // Set without notifying, so showing a scale does not apply it again. The x value is enough, as
  // the slider scales x and y alike.
  board->scaleSlider->SetValueWithoutNotify(drag->dragTransforms.front()->object().localScale.x);
}

}  // namespace rift
