// Tabs that open their pages into one shared scroller: selecting a tab shows its page (made on first use, then only
// hidden and shown) and hands the page to the scroller.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Button;
class Image;
class ScrollAndDragCtrler;
class ScrollAndDragPanel;
class ScrollStateCtrler;
class SelectUtilsButtonGroup;
class Template;
class Text;

class SelectUtilsButton final : public Component {
 public:
  static void Register(Type<SelectUtilsButton>& type);
  void Awake() override;

  void Select();
  void DeSelect();
  void CreatShowObject();
  Object* GetShowObject() const { return _DyShowObject.get(); }
  ScrollStateCtrler* GetScrollStateCtrler() const;

  Ref<Button> button;
  Ref<Image> image;
  Ref<Text> text;
  Ref<Image> selectImage;
  std::shared_ptr<Template> ShowObject;
  bool isSelect = false;
  Ref<SelectUtilsButtonGroup> group;
  Ref<Object> _DyShowObject;
};

class SelectUtilsButtonGroup final : public Component {
 public:
  static void Register(Type<SelectUtilsButtonGroup>& type);
  void Start() override;

  void SelectButton(SelectUtilsButton* button);
  void DisableAllButtons();
  SelectUtilsButton* GetButtonByName(std::string_view name) const;
  void SetCurrentState(ScrollAndDragPanel* panel);
  SelectUtilsButton* currentButton() const { return _currentButton.get(); }

  std::vector<Ref<SelectUtilsButton>> Buttons;
  Ref<ScrollAndDragCtrler> scrollAndDragCtrler;
  Ref<SelectUtilsButton> _currentButton;
};

}  // namespace rift
