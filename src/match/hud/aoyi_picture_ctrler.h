// The ultimate's cut-in over the fight: the character's picture sweeps in across a band with its blurred copy
// behind and the move's title, the voice plays on the sound that stays loud, and the piece removes itself.
// While it shows, the HUD canvas draws over every other canvas of the fight, the overlay camera over every other
// camera, and post-processing is off; all of it is put back when the cut-in goes.
#pragma once
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class AudioClip;
class Camera;
class Canvas;
class Image;
class Sprite;
struct AoyiPictureData;

class AoyiPictureCtrler : public Component {
 public:
  static void Register(Type<AoyiPictureCtrler>& type);

  Ref<Image> pictureRenderer, pictureBlurRenderer, textRenderer;
  Ref<Image> band;
  float length = 3.5f;  // seconds on screen

  // The canvas order the cut-in raises the HUD to, and the overlay camera's depth meanwhile.
  static constexpr int kCutInSortingOrder = 99;
  static constexpr float kCutInDepth = 999;
  // What the HUD canvas and the overlay camera had before the cut-in.
  int originalRenderMode = 0;
  float originalDepth = 0;

  // Nothing unless the data has both pictures.
  void Initial(const AoyiPictureData& data);
  void Initial(std::shared_ptr<Sprite> picture, std::shared_ptr<Sprite> blurPicture, std::shared_ptr<Sprite> textSprite,
               const std::shared_ptr<AudioClip>& audio);
  void RemoveSelf();
  void OnDestroy() override;

 private:
  Sequence Show();
  void RaiseOverFight();
  bool raised_ = false;
  Ref<Canvas> canvas_;
  Ref<Camera> overlay_;
};

}  // namespace rift
