// The fighter gallery: every fighter of the catalogue in two tabs, "角色" (the ordinary ones, locked ones
// included) and "超凡" (the super forms). The chosen fighter shows as an animated preview or a still portrait,
// with its story, whether it is recruited, its level badge and its four skill icons, each of which opens the
// skill's description. It reads the catalogue and the text tables and changes nothing.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fighter/skills/skill_type.h"
#include "foundation/ui/widgets/shift_list_ui.h"
#include "frontend/gallery/gallery_window.h"

namespace rift {

class FighterData;
class Image;
class PortraitUICtrler;
class RectTransform;
class RolesMenu;
class ShowFighterAnimation;
class Sprite;
class Text;

// A tab of the fighter gallery; choosing it shows its grid.
class RolesMenuShiftUI final : public ShiftListUI {
 public:
  static void Register(Type<RolesMenuShiftUI>& type);
  // Its button chooses it.
  void Awake() override;
  void Select();

  Ref<RolesMenu> rolesMenu;
};

// One skill icon of the chosen fighter; a click describes the skill.
class ShowSkillUI : public Component {
 public:
  static void Register(rift::Type<ShowSkillUI>& type);
  void Awake() override;

  virtual void SetData(FighterData* data);
  void UpdateData();
  std::shared_ptr<Sprite> GetTypeIcon() const;
  void OnClick();

  SkillType Type = SkillType::skill1;
  Ref<Image> SkillImage;
  Ref<Text> nameText;  // the skill's name under the icon, when the screen has a label for it
  Ref<FighterData> data;
};

class RolesMenu final : public GalleryWindow {
 public:
  static void Register(Type<RolesMenu>& type);
  void Start() override;
  // Besides the grid's keys: Q and E switch the tab, 1 to 4 describe the skills, V switches the view.
  void Update() override;

  RolesMenuShiftUI* CreatShiftUI(const std::string& type, const std::string& text);
  void CreatFrames(const std::vector<Object*>& entries, const std::string& type, RectTransform* grid,
                   std::vector<RoleFrameUI*>& list);
  void ShiftFrames(const std::string& type);
  void SelectFighter(FighterData* data);
  void SetShow(bool isShowAN);
  void ShiftShow();
  RolesMenuShiftUI* GetShiftUI(const std::string& type) const;
  void DescribeLock();

  std::shared_ptr<Template> roleFramePrefab;
  std::shared_ptr<Template> shiftUIPrefab;
  Ref<RectTransform> normalFramesTransform;
  Ref<RectTransform> superFramesTransform;
  Ref<RectTransform> shiftUIsTransform;
  Ref<PortraitUICtrler> portraitUI;
  Ref<ShowFighterAnimation> showFighterAnimation;
  std::vector<std::shared_ptr<Sprite>> levleSprites;  // D, C, B, A, S
  Ref<Image> levelImage;
  Ref<Text> descriptionText;
  Ref<Text> lockText;
  Ref<Text> lockTipText;
  bool isShowAN = true;
  std::vector<Ref<ShowSkillUI>> showSkills;
  std::vector<RoleFrameUI*> normalFrames;
  std::vector<RoleFrameUI*> superFrames;
  std::vector<RolesMenuShiftUI*> shiftUIs;
  std::map<std::string, Ref<RectTransform>> frameTransformDictionary;
  std::vector<Ref<RectTransform>> frameTransforms;
  std::string currentShowType;

  static constexpr float kTabStep = 150;

 protected:
  const std::vector<RoleFrameUI*>& ShownFrames() const override;
};

}  // namespace rift
