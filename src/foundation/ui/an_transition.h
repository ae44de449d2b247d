// The persistent full-screen overlay of the run: black and white fades and the black-bar wipe that cover scene
// switches and menu changes. One instance lives from the start to the end; later copies remove themselves.
#pragma once
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class CanvasScaler;
class Image;
class RectTransform;
class Sprite;

class AN_Transition final : public Component {
 public:
  static void Register(Type<AN_Transition>& type);
  static AN_Transition* I();

  void Awake() override;
  void Start() override;

  // Each fade-in sets `speed`, which the matching fade-out reads when it starts.
  void FadeInBlack(float time = 1, bool isFadeOut = true);
  void FadeOutBlack();
  void FadeInWhite(float time = 1, bool isFadeOut = true);
  void FadeOutWhite();
  // A black bar wipes in from the left and, with `isFadeOut`, out to the right.
  void FadeInBlackBar(float time = 1, bool isFadeOut = true);
  void FadeOutBlackBar();
  // A black bar is on its way in or out, or waits to go out.
  bool IsWiping() const;
  // The overlay's reference resolution (width, height).
  glm::vec2 GetScale() const;
  Sequence DeleteAfter(Ref<Object> obj, float delay);

  Ref<CanvasScaler> canvasScaler;
  std::shared_ptr<Sprite> blackBar;
  float speed = 1;

 private:
  Image* CreateLayer(const char* name, glm::vec4 color, const std::shared_ptr<Sprite>& sprite);
  void FadeIn(const char* name, glm::vec4 color, float time, bool isFadeOut, const char* fadeOut);
  void FadeOut(const char* name, glm::vec4 color);
  // How far the bar travels: off the screen's left edge to its place, scaled to the canvas's real width.
  float BarTravel() const;
  void SlideBar(RectTransform* rect, float from, float to);
};

}  // namespace rift
