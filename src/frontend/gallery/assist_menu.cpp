/*
 * Lists one kind of assist as frames and shows the selected one in detail. Start builds the frames
 * and selects the first; clicks take the same path through SelectAssist, which fills the shared
 * widgets and calls DescriptionOf and ShowExtra for what differs between the character and skill
 * menus.
 */
#include "frontend/gallery/assist_menu.h"

#include <fmt/format.h>

#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/frames/role_frame_ui.h"

namespace rift {

namespace {

// Null without a hub or its config; otherwise it points into that config, which keeps ownership.
const AssisterTextDataGroup* Texts() {
  GlobalData* hub = GlobalData::I();
  return hub && hub->config ? &hub->config->assisterTextDataGroup : nullptr;
}

}  // namespace

void AssistMenu::Register(Type<AssistMenu>& type) {
  type.Field("roleFrameObj", &AssistMenu::roleFrameObj)
      .Field("framesTransform", &AssistMenu::framesTransform)
      .Field("nameText", &AssistMenu::nameText)
      .Field("contextText", &AssistMenu::contextText)
      .Field("roleFrameUI", &AssistMenu::roleFrameUI);
}
RIFT_REGISTER(AssistMenu, GalleryWindow);

void AssistMenu::Start() {
  if (FighterPackage* package = FighterPackage::I())
    frames = CreatFrames(package->GetDisplayList(RosterKind(), false, false), roleFrameObj, framesTransform.get(),
                         [this](BaseRoleData* data) { SelectAssist(data); });
  ScrollTo(framesTransform.get());
  if (!frames.empty()) SelectAssist(frames.front()->data());
}

void AssistMenu::SelectAssist(BaseRoleData* data) {
  // The cast yields null for null data and for a role that is not an assist; the earlier selection
  // then stays as it was.
  auto* assist = dynamic_cast<AssisterData*>(data);
  if (!assist) return;
  if (RoleFrameUI* large = roleFrameUI.get()) large->SetData(assist);
  if (Text* name = nameText.get()) name->text = assist->GetName(".");
  if (Text* context = contextText.get()) context->text = DescriptionOf(*assist);
  ShowExtra(*assist);
  MarkFrame(assist);
}

void AssistCharMenu::Register(Type<AssistCharMenu>&) {}
RIFT_REGISTER(AssistCharMenu, AssistMenu);

std::string AssistCharMenu::DescriptionOf(const AssisterData& data) const {
  const AssisterTextDataGroup* texts = Texts();
  const AssisterTextData* text = texts ? texts->GetCharData(data.id) : nullptr;
  // An id with no text gives an empty string, which clears the description of the assist shown
  // before.
  return text ? text->description : "";
}

void AssistSkillMenu::Register(Type<AssistSkillMenu>& type) { type.Field("CDText", &AssistSkillMenu::CDText); }
RIFT_REGISTER(AssistSkillMenu, AssistMenu);

std::string AssistSkillMenu::DescriptionOf(const AssisterData& data) const {
  const AssisterTextDataGroup* texts = Texts();
  const AssisterTextData* text = texts ? texts->GetSkillData(data.id) : nullptr;
  return text ? text->description : "";
}

// An AssistCD of 12 reads 12s, with only the number and its unit in the colour.
void AssistSkillMenu::ShowExtra(const AssisterData& data) {
  if (Text* cd = CDText.get()) cd->text = fmt::format("冷却时间: <color=#FFB700>{}s</color>", data.AssistCD);
}

}  // namespace rift
