// The "Senior" page of the settings: the presentation (computer or phone, for this run only), the frame-rate
// display, key hints and compatibility mode.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class EnableBoxCtrler;
class EnableBoxGroup;

class SeniorSetting final : public Component {
 public:
  static void Register(Type<SeniorSetting>& type);
  void Awake() override;
  void Start() override;

  void RecordData();
  // The platform type of a box by its name: "手机" is the phone (1), anything else the computer (0).
  static int PlatformOfBox(const std::string& name);

  Ref<EnableBoxGroup> platformBoxs;
  Ref<EnableBoxCtrler> FPSBox;
  Ref<EnableBoxCtrler> KeyTipBox;
  Ref<EnableBoxCtrler> compatibilityBox;
  // The key-hint row, hidden on a phone where hints never show.
  Ref<Object> keyTipRow;
};

}  // namespace rift
