// The music of a menu scene: one theme on its own source, looping, always at the music setting of the moment, so
// moving the slider is heard at once.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class AudioClip;
class AudioSource;

class BGMCtrler : public Component {
 public:
  static void Register(Type<BGMCtrler>& type);

  std::shared_ptr<AudioClip> BGM;

  AudioSource* source() const { return _source.get(); }

  void Awake() override;
  void FixedUpdate() override;

 private:
  // The music setting, or full volume while no configuration exists.
  static float MusicVolume();

  Ref<AudioSource> _source;
};

}  // namespace rift
