// Pop-up boxes that explain something (a mode's rules, a skill) and close with a small animation. A click on the
// close button during the opening does nothing, so the click that opened a box cannot close it at once.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "foundation/roles/role_text_data.h"

namespace rift {

class Button;
class Image;
class RectTransform;
class Sprite;
class Text;

class DescriptionBox : public Component {
 public:
  static void Register(Type<DescriptionBox>& type);
  void Awake() override;

  void SetDescription(const std::string& title, const std::string& content);
  void SetBoxPos(glm::vec2 pos);
  // Starts the close sequence.
  void Destroy();
  // Wires the close button; invoked by name once the opening is over.
  void Intial();
  RectTransform* rectTransform() const;
  // Once closing, a box ignores its buttons: the second click of a double click acts on nothing.
  bool isClosing() const { return closing_; }

  Ref<RectTransform> rectBox;
  Ref<Text> titleText;
  Ref<Text> contentText;
  Ref<Button> destroyButton;
  // The box grows downwards and upwards for a long text, up to this height; a text longer still shrinks to fit.
  // 0 keeps the box's own size.
  float tallestBox = 0;

 private:
  void FitContent();
  Sequence RenderDestroy();
  bool closing_ = false;
};

class DescriptionSkillBox final : public DescriptionBox {
 public:
  static void Register(Type<DescriptionSkillBox>& type);

  void SetSkillData(std::shared_ptr<Sprite> sprite, const SkillTextData& data);
  void UpdateData();
  // No postscript (null) hides its row; an empty one keeps the row with no text.
  void SetDescription(const std::string& title, const std::string& content, const std::string* postscript);

  Ref<Text> skillTypeText;
  Ref<Text> postscriptText;
  Ref<Image> ico;
  SkillTextData skillText;
};

}  // namespace rift
