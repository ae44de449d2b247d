// The controller of the start scene: shows the version, the still background until the intro video is ready (it
// stays when the video never is), and the start panel with its button.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class RawImage;
class Template;
class Text;
class VideoPlayer;

class StartMenu final : public Component {
 public:
  static void Register(Type<StartMenu>& type);
  static StartMenu* I();

  void Awake() override;
  void Start() override;

  void CreatStartState();
  // The intro video plays unless the player chose the compatibility mode.
  void UpdateCompatibilityMode();
  void OnVideoPrepared();

  std::shared_ptr<Template> StartState;
  Ref<Text> VersonText;
  Ref<Object> BGObj;
  // The intro video and the picture that shows it; the picture stays hidden until the video is ready.
  Ref<VideoPlayer> videoPlayer;
  Ref<RawImage> videoImage;
};

}  // namespace rift
