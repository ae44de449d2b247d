// A dropdown made of standard buttons: the head shows the current choice and opens a list of options under it;
// choosing one reports its label and closes the list. DropdownUIVector2 lists sizes such as "1920 X 1080".
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Button;
class ButtonCtrler;
class RectTransform;
class Template;

class DropdownUI : public Component {
 public:
  static void Register(Type<DropdownUI>& type);
  void Awake() override;

  virtual void Select(int index);
  void ShowDownUI();
  void EnableDownUI(bool enable);
  void UpdateUI();
  void CreatBtn(int index);

  std::shared_ptr<Template> buttonTemplate;
  Ref<RectTransform> btnsRect;
  Ref<Button> cancelButton;
  Ref<ButtonCtrler> currentButton;
  bool isShowing = false;
  std::vector<std::string> strings;
  std::vector<Ref<ButtonCtrler>> btns;
  std::function<void(const std::string&)> OnSelectButton;

 protected:
  ButtonCtrler* MakeButton(Object* parent);
};

class DropdownUIVector2 final : public DropdownUI {
 public:
  static void Register(Type<DropdownUIVector2>& type);
  void Awake() override;
  void Select(int index) override;

  glm::vec2 currentVector2() const { return _currentVector2; }
  void SetCurrentVector2(glm::vec2 size);
  static std::string Label(glm::vec2 size);

  glm::vec2 _currentVector2{0, 0};
  std::vector<glm::vec2> vector2s;
};

}  // namespace rift
