// Check boxes and radio groups: a box alone toggles; boxes in a group keep exactly the clicked one ticked.
#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Button;
class Image;
class EnableBoxGroup;

class EnableBoxCtrler final : public Component {
 public:
  static void Register(Type<EnableBoxCtrler>& type);
  void Awake() override;

  // The box's click: in a group it takes the tick (a ticked box stays ticked); alone it toggles.
  void Select();
  void SetSelect(bool isSelect);
  bool isEnable() const { return _isEnable; }

  Ref<EnableBoxGroup> group;
  Ref<Image> enableImage;
  Ref<Button> button;
  bool _isEnable = false;

 private:
  void Show(bool on);
};

class EnableBoxGroup final : public Component {
 public:
  static void Register(Type<EnableBoxGroup>& type);
  void Awake() override;

  void DisableAllExceptBox(EnableBoxCtrler* box);
  void SelectBox(int index);

  std::vector<Ref<EnableBoxCtrler>> Boxs;
  Ref<EnableBoxCtrler> selectBox;
};

}  // namespace rift
