// The ultimate's cut-in over the fight: the character's picture sweeps in across a band with its blurred copy
// behind and the move's title, the voice plays on the sound that stays loud, and the piece removes itself.
#pragma once
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class AudioClip;
class Image;
class Sprite;
struct AoyiPictureData;

class AoyiPictureCtrler : public Component {
 public:
  static void Register(Type<AoyiPictureCtrler>& type);

  Ref<Image> pictureRenderer, pictureBlurRenderer, textRenderer;
  Ref<Image> band;
  float length = 3.5f;  // seconds on screen

  // Nothing unless the data has both pictures.
  void Initial(const AoyiPictureData& data);
  void Initial(std::shared_ptr<Sprite> picture, std::shared_ptr<Sprite> blurPicture, std::shared_ptr<Sprite> textSprite,
               const std::shared_ptr<AudioClip>& audio);
  void RemoveSelf();

 private:
  Sequence Show();
};

}  // namespace rift
