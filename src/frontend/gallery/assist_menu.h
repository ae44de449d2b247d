// The two assist galleries: every shown character assist (AssistCharMenu) or skill assist (AssistSkillMenu) in one
// grid; the chosen one shows in a large frame with its name and description, a skill assist also with its
// cooldown. They read the catalogue and the text tables and change nothing.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frontend/gallery/gallery_window.h"

namespace rift {

class AssisterData;
class RectTransform;
class Text;

class AssistMenu : public GalleryWindow {
 public:
  static void Register(Type<AssistMenu>& type);
  void Start() override;

  // Shows the assist; role data of another kind is ignored.
  void SelectAssist(BaseRoleData* data);

  std::shared_ptr<Template> roleFrameObj;
  Ref<RectTransform> framesTransform;
  Ref<Text> nameText;
  Ref<Text> contextText;
  Ref<RoleFrameUI> roleFrameUI;
  std::vector<RoleFrameUI*> frames;

 protected:
  // "AssChar" or "AssSkill".
  virtual const char* RosterKind() const = 0;
  // The assist's description from the text tables, or empty.
  virtual std::string DescriptionOf(const AssisterData& data) const = 0;
  virtual void ShowExtra(const AssisterData&) {}
  const std::vector<RoleFrameUI*>& ShownFrames() const override { return frames; }
};

class AssistCharMenu final : public AssistMenu {
 public:
  static void Register(Type<AssistCharMenu>& type);

 protected:
  const char* RosterKind() const override { return "AssChar"; }
  std::string DescriptionOf(const AssisterData& data) const override;
};

class AssistSkillMenu final : public AssistMenu {
 public:
  static void Register(Type<AssistSkillMenu>& type);

  Ref<Text> CDText;

 protected:
  const char* RosterKind() const override { return "AssSkill"; }
  std::string DescriptionOf(const AssisterData& data) const override;
  void ShowExtra(const AssisterData& data) override;
};

}  // namespace rift
