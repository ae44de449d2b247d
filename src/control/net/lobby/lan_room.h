// The room screen's information panel: the room's address and port, the start countdown that the host's room
// speaks to every device, and the keys: the screen's navigator reaches the lobby panel's way out and the seats' cards
// (which live outside the screen), the focus starts on this device's ready button, and Escape leaves the room.
#pragma once
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class AudioClip;
class KeyNavigator;
class Text;

class LANRoom : public Component {
 public:
  static void Register(Type<LANRoom>& type);
  static LANRoom* I();

  Ref<Text> IPtext;
  Ref<Text> portText;
  Ref<Text> tipText;
  Ref<Text> keyHint;
  std::shared_ptr<AudioClip> numberTipAudio;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  // The countdown text; a text that is not empty comes with its sound.
  void Tip(const std::string& txt);

 private:
  Sequence ShowRoom();
  bool focused_ = false;
};

}  // namespace rift
