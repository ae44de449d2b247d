// The panel that announces a newly unlocked fighter: its portrait, with a sound when the panel appears. The
// panel's template closes it through a description box on the same object.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class AudioClip;
class PortraitUICtrler;

class GetNewRoleUI final : public Component {
 public:
  static void Register(Type<GetNewRoleUI>& type);
  void Start() override;

  Ref<PortraitUICtrler> portrait;
  std::shared_ptr<AudioClip> audioClip;
};

}  // namespace rift
