// The layout editor of the touch controls: while it is open the controls rest and their handles show, so each group
// can be dragged; a slider scales the group dragged last, another moves the six skill groups sideways along their
// default line, and a button brings the default layout back. Closing it saves the layout.
#pragma once
#include "engine/core/type.h"

namespace rift {

class ButtonCtrler;
class PhoneUICtrler;
class Slider;

class PhoneUIKeySetBoard final : public Component {
 public:
  static void Register(Type<PhoneUIKeySetBoard>& type);

  Ref<PhoneUICtrler> phoneUI;
  Ref<Slider> scaleSlider, posSlider;
  Ref<ButtonCtrler> defaultButton, closeButton;
  float SliderM = 100;        // canvas units per unit of the position slider
  float defaultPosValue = 0;  // where the position slider returns with the default layout

  void OnScale(float value);
  void OnPos(float value);
  void SetDefault();
  void Close();

  void Start() override;
  void OnDestroy() override;
};

}  // namespace rift
