// The room screen's information panel: the room's address and port, and the start countdown that the host's room
// speaks to every device.
#pragma once
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class AudioClip;
class Text;

class LANRoom : public Component {
 public:
  static void Register(Type<LANRoom>& type);
  static LANRoom* I();

  Ref<Text> IPtext;
  Ref<Text> portText;
  Ref<Text> tipText;
  std::shared_ptr<AudioClip> numberTipAudio;

  void Start() override;
  // The countdown text; a text that is not empty comes with its sound.
  void Tip(const std::string& txt);

 private:
  Sequence ShowRoom();
};

}  // namespace rift
