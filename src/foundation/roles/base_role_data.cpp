/*
 * Registers the role data types with their fields and answers what screens ask of a role: whether
 * it is locked, what it is called and which icon it shows. The lock joins the entry's own default
 * with the saved record reached through GlobalData. Name and icon ask a BaseRoleDataDisplayEvent
 * on the same object first and fall back to the entry's own fields.
 */
#include "foundation/roles/base_role_data.h"

#include "engine/anim/animation_clip.h"
#include "engine/core/type.h"
#include "foundation/global_data.h"

namespace rift {

void BaseRoleData::Register(Type<BaseRoleData>& type) {
  type.Field("prefabUrl", &BaseRoleData::prefabUrl)
      .Field("Cartoon_Type", &BaseRoleData::Cartoon_Type)
      .Field("id", &BaseRoleData::id)
      .Field("Name", &BaseRoleData::Name)
      .Field("isAllowDisplay", &BaseRoleData::isAllowDisplay)
      .Field("isDefaultUnlock", &BaseRoleData::isDefaultUnlock)
      .Field("unlockTip", &BaseRoleData::unlockTip)
      .Field("affix", &BaseRoleData::affix)
      .Field("faceIcon", &BaseRoleData::faceIcon)
      .Field("AdditonalIcons", &BaseRoleData::AdditonalIcons);
}

void FighterData::Register(Type<FighterData>& type) {
  type.Field("level", &FighterData::level)
      .Field("isSuper", &FighterData::isSuper)
      .Field("HeadPos", &FighterData::HeadPos)
      .Field("showTouchPos", &FighterData::showTouchPos)
      .Field("ShowAnimation", &FighterData::ShowAnimation)
      .Field("Skill1CD", &FighterData::Skill1CD)
      .Field("Skill2CD", &FighterData::Skill2CD)
      .Field("Skill3CD", &FighterData::Skill3CD)
      .Field("Portrait", &FighterData::Portrait)
      .Field("Skill1Icon", &FighterData::Skill1Icon)
      .Field("Skill2Icon", &FighterData::Skill2Icon)
      .Field("Skill3Icon", &FighterData::Skill3Icon)
      .Field("AoyiIcon", &FighterData::AoyiIcon);
}

void AssisterData::Register(Type<AssisterData>& type) {
  type.Field("AssistCD", &AssisterData::AssistCD).Field("assistType", &AssisterData::assistType);
}

RIFT_REGISTER(BaseRoleData, Component);
RIFT_REGISTER(BaseRoleDataDisplayEvent, Component);
RIFT_REGISTER(FighterData, BaseRoleData);
RIFT_REGISTER(AssisterData, BaseRoleData);
RIFT_REGISTER(MapData, BaseRoleData);

// The default is tested first, so such a role is open even before the hub exists. After that every
// gap counts as locked: no kind, no hub, no configuration, no record. A map has an empty kind, so
// with isDefaultUnlock off it stays locked whatever the save holds.
bool BaseRoleData::isLocked() const {
  if (isDefaultUnlock) return false;
  std::string kind = GetRoleType();
  if (kind.empty()) return true;
  GlobalData* hub = GlobalData::I();
  if (!hub || !hub->config || !hub->config->roleSaveDataGroup) return true;
  const RoleSaveData* record = hub->config->roleSaveDataGroup->GetData(kind, id);
  return !record || record->isLocked;
}

BaseRoleDataDisplayEvent* BaseRoleData::roleDataDisplayEvent() const {
  return GetComponent<BaseRoleDataDisplayEvent>();
}

// The display event is asked only when `data` is given, and an empty answer means it has no other
// name to offer. Otherwise the parts are joined: {"A", "B"} with "-" gives "A-B", and an empty
// list gives "".
std::string BaseRoleData::GetName(std::string_view connectString, const BaseRoleData* data) const {
  if (data)
    if (auto* event = roleDataDisplayEvent())
      if (std::string name = event->OnGetName(data); !name.empty()) return name;
  std::string joined;
  for (size_t i = 0; i < Name.size(); ++i) {
    if (i) joined += connectString;
    joined += Name[i];
  }
  return joined;
}

// No `data` is passed on, so the display event has no say here and the name comes from the entry's
// own parts.
std::string BaseRoleData::GetFullName(std::string_view connectString) const {
  std::string name = GetName(connectString);
  if (!affix.empty()) name += "[" + affix + "]";
  return name;
}

// Unlike GetName, this asks the event even when `data` is null, so an override of OnGetFaceIcon
// must cope with null.
std::shared_ptr<Sprite> BaseRoleData::GetFaceIcon(const BaseRoleData* data) const {
  if (auto* event = roleDataDisplayEvent())
    if (auto icon = event->OnGetFaceIcon(data)) return icon;
  return faceIcon;
}

// Overwrites how the target is shown and which template it names. Its id, Cartoon_Type, unlock
// fields and extra icons stay as they were.
void BaseRoleData::CopyDataToFighter(BaseRoleData& data) const {
  data.prefabUrl = prefabUrl;
  data.Name = Name;
  data.isAllowDisplay = isAllowDisplay;
  data.affix = affix;
  data.faceIcon = faceIcon;
}

void FighterData::CopyDataToFighter(BaseRoleData& data) const {
  BaseRoleData::CopyDataToFighter(data);
  // The target may be of another kind; it then keeps just the base fields copied above.
  if (auto* fighter = dynamic_cast<FighterData*>(&data)) {
    fighter->Portrait = Portrait;
    fighter->HeadPos = HeadPos;
  }
}

// The base copy is not run here: an assist target receives AssistCD alone, and a target of another
// kind is left unchanged.
void AssisterData::CopyDataToFighter(BaseRoleData& data) const {
  if (auto* assister = dynamic_cast<AssisterData*>(&data)) assister->AssistCD = AssistCD;
}

float FighterData::GetSpriteScale() const { return object().localScale.x; }

}  // namespace rift
