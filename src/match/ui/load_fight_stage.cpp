/*
 * Fills the loading screen with both sides' portraits and assists and drives its progress bar.
 * Initial looks up each side's roles and hands them to CreatPortrait and CreatAssist, which make
 * their objects through Place and put up with a missing template, role or component. FixedUpdate
 * moves the bar toward barGoal, which SetProgess writes. EndStage comes last, since it destroys
 * the whole object.
 */
#include "match/ui/load_fight_stage.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/template.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/an_transition.h"
#include "foundation/ui/frames/portrait_ui_ctrler.h"
#include "foundation/ui/frames/role_frame_ui.h"
#include "foundation/utils.h"

namespace rift {

RIFT_REGISTER(LoadFightStage, Component);

namespace {

// The sign that mirrors the layout: P1 keeps the x offsets as written and P2 gets them negated.
// Any team other than P2 counts as P1.
float SideOf(std::string_view team) { return team == "P2" ? -1.0f : 1.0f; }

}  // namespace

void LoadFightStage::Register(Type<LoadFightStage>& type) {
  type.Field("show_LH", &LoadFightStage::show_LH)
      .Field("roleSlot", &LoadFightStage::roleSlot)
      .Field("backGournd", &LoadFightStage::backGournd)
      .Field("bar", &LoadFightStage::bar)
      .Field("barGoal", &LoadFightStage::barGoal);
}

void LoadFightStage::Awake() {
  if (!show_LH) Log::Error("预制件为空！");
  object().SetAsFirstSibling();
  if (bar) bar->fillAmount = 0;
  barGoal = 0;
}

void LoadFightStage::FixedUpdate() {
  // The fill itself holds the bar's current position, so a goal that jumps from 0 to 1 takes no
  // fewer than about 40 steps.
  if (Image* fill = bar.get()) fill->fillAmount = Utils::Num_Attract(barGoal, fill->fillAmount, kBarStep);
}

void LoadFightStage::Initial(std::string_view p1fighter, std::string_view p2fighter, std::string_view p1assSkill,
                             std::string_view p2assSkill, std::string_view p1assChar, std::string_view p2assChar) {
  FighterPackage* pack = FighterPackage::I();
  // An empty id is an assist place left empty: its slot shows no role, and nothing is looked up.
  auto role = [pack](const char* kind, std::string_view id) {
    return pack && !id.empty() ? pack->GetRoleData(kind, id) : nullptr;
  };
  struct Side {
    const char* team;
    std::string_view fighter, assSkill, assChar;
  };
  for (const Side& side :
       {Side{"P1", p1fighter, p1assSkill, p1assChar}, Side{"P2", p2fighter, p2assSkill, p2assChar}}) {
    FighterData* fighter = pack && !side.fighter.empty() ? pack->GetFighterData(side.fighter) : nullptr;
    CreatPortrait(side.team, fighter);
    // The skill assist's face and name depend on the side's fighter; the character assist gets
    // null and keeps what SetData gave it. For P1 the two slots land at x 75 - 600 = -525 and -75
    // - 600 = -675, for P2 at 525 and 675.
    CreatAssist(side.team, role("AssSkill", side.assSkill), 75, fighter);
    CreatAssist(side.team, role("AssChar", side.assChar), -75, nullptr);
  }
}

Object* LoadFightStage::Place(const std::shared_ptr<Template>& what, glm::vec2 at) {
  if (!what || !what->root) return nullptr;
  Object* made = Runtime::Get().Instantiate(*what->root, &object());
  if (auto* rect = made->GetComponent<RectTransform>()) rect->anchoredPosition = at;
  return made;
}

PortraitUICtrler* LoadFightStage::CreatPortrait(std::string_view team, FighterData* fighterData) {
  Object* made = Place(show_LH, {SideOf(team) * -600, -100});
  auto* portrait = made ? made->GetComponent<PortraitUICtrler>() : nullptr;
  if (!portrait) return nullptr;
  portrait->id = std::string(team);
  portrait->Initial();
  if (!fighterData) {
    Log::Warning("未获取到{}队伍的FighterData", team);
    return portrait;
  }
  portrait->RenderPort(fighterData);
  return portrait;
}

RoleFrameUI* LoadFightStage::CreatAssist(std::string_view team, BaseRoleData* roleData, int offsetX,
                                         FighterData* fighterData) {
  Object* made = Place(roleSlot, {SideOf(team) * static_cast<float>(offsetX - 600), -200});
  auto* slot = made ? made->GetComponent<RoleFrameUI>() : nullptr;
  if (!slot) return nullptr;
  slot->SetData(roleData);
  // This follows SetData so that the fighter's own icon and name replace whatever it put there.
  if (roleData && fighterData) {
    if (Image* face = slot->face.get()) face->sprite = roleData->GetFaceIcon(fighterData);
    if (Text* name = slot->nameText.get()) name->text = roleData->GetName(".", fighterData);
  }
  slot->SetDisplayName(true);
  return slot;
}

Sequence LoadFightStage::EndStage() {
  // The screen may be destroyed elsewhere during the waits. This Ref lives in the sequence's own
  // frame, so the last step can check that the object still exists before destroying it.
  Ref<LoadFightStage> self(this);
  co_await WaitSeconds{0.5f};
  if (AN_Transition* transition = AN_Transition::I()) transition->FadeInBlackBar(0.5f, true);
  co_await WaitSeconds{0.5f};
  if (self) Runtime::Get().Destroy(&self->object());
}

}  // namespace rift
