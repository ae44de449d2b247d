// A chooser: a title and a value between a left and a right arrow. The owning screen keeps the range and the
// wrap-around; this holds the number and the texts.
#pragma once
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class ButtonCtrler;
class Text;

class ChooseColumnUI final : public Component {
 public:
  static void Register(Type<ChooseColumnUI>& type);

  void SetChooseText(const std::string& text);
  void SetTopText(const std::string& text);
  void SetLeftAction(std::function<void()> call);
  void SetRightAction(std::function<void()> call);

  Ref<Text> topText;
  Ref<Text> chooseText;
  Ref<ButtonCtrler> leftButton;
  Ref<ButtonCtrler> rightButton;
  float number = 0;
};

}  // namespace rift
