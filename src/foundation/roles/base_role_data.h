// The role data on a catalogue entry: who the role is, where its real template lives, whether it is shown and
// unlocked. FighterData, AssisterData and MapData add what their kind needs.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/render/texture.h"

namespace rift {

// The franchise a role comes from.
enum class FighterType { Naruto = 1, Bleach = 2, One_Plece = 3, Other = 4 };

class BaseRoleDataDisplayEvent;

class BaseRoleData : public Component {
 public:
  static void Register(Type<BaseRoleData>& type);

  std::string prefabUrl;  // resource path of the role's own template
  FighterType Cartoon_Type = FighterType::Other;
  std::string id;  // roster id, unique within its kind
  std::vector<std::string> Name;
  bool isAllowDisplay = true;
  bool isDefaultUnlock = true;
  std::string unlockTip;
  std::string affix;
  std::shared_ptr<Sprite> faceIcon;
  std::vector<std::shared_ptr<Sprite>> AdditonalIcons;

  // Locked unless unlocked by default or by the player's saved role record.
  bool isLocked() const;
  // "Fighter", "AssSkill" or "AssChar"; empty for maps and plain role data.
  virtual std::string GetRoleType() const { return ""; }
  BaseRoleDataDisplayEvent* roleDataDisplayEvent() const;

  // The name parts joined with `connectString`; a display event may show another name beside `data`.
  std::string GetName(std::string_view connectString, const BaseRoleData* data = nullptr) const;
  // The name followed by "[affix]" when there is one.
  std::string GetFullName(std::string_view connectString) const;
  virtual std::shared_ptr<Sprite> GetFaceIcon(const BaseRoleData* data = nullptr) const;
  virtual void CopyDataToFighter(BaseRoleData& data) const;
};

// Lets a role show another icon or name depending on the role it is shown with.
class BaseRoleDataDisplayEvent : public Component {
 public:
  virtual std::shared_ptr<Sprite> OnGetFaceIcon(const BaseRoleData*) const { return nullptr; }
  virtual std::string OnGetName(const BaseRoleData*) const { return ""; }
};

// The role data of a playable character.
class FighterData : public BaseRoleData {
 public:
  enum class FighterLevel { D = 0, C = 1, B = 2, A = 3, S = 4 };
  static void Register(Type<FighterData>& type);

  FighterLevel level = FighterLevel::D;
  bool isSuper = false;  // left out of random draws unless super roles are on
  std::shared_ptr<Sprite> Portrait;
  glm::vec2 HeadPos{0, 0};
  float showTouchPos = 0;
  ClipRef ShowAnimation;  // the preview of the select and gallery screens, read when first shown
  std::shared_ptr<Sprite> Skill1Icon, Skill2Icon, Skill3Icon, AoyiIcon;
  float Skill1CD = 0, Skill2CD = 0, Skill3CD = 0;

  std::string GetRoleType() const override { return "Fighter"; }
  void CopyDataToFighter(BaseRoleData& data) const override;
  // The x of the body's scale, by which face and display screens scale pictures.
  float GetSpriteScale() const;
};

// The role data of an assist: a skill assist or a character assist.
class AssisterData : public BaseRoleData {
 public:
  enum class AssistType { Skill = 0, Character = 1 };
  static void Register(Type<AssisterData>& type);

  float AssistCD = 0;
  AssistType assistType = AssistType::Skill;

  std::string GetRoleType() const override { return assistType == AssistType::Skill ? "AssSkill" : "AssChar"; }
  void CopyDataToFighter(BaseRoleData& data) const override;
  // The assist is the same character as the fighter it helps.
  bool IsSameAsFighterID(const FighterData* fighter) const { return fighter && fighter->id == id; }
};

class MapData : public BaseRoleData {};

}  // namespace rift
