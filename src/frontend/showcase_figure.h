// A drawn fighter standing on a menu: one look in one pose, painted at the size it is shown and put on the
// image of its object once the painting is ready. It may be kept inside its parent's rectangle, a stage laid out
// beside the screen's cards, so that the figure never reaches into them on any screen.
#pragma once
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

namespace puppet {
class PuppetFrames;
}

class ShowcaseFigure final : public Component {
 public:
  static void Register(Type<ShowcaseFigure>& type);
  ShowcaseFigure();
  ~ShowcaseFigure() override;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Stands the picture on the middle of its parent's bottom edge, made smaller (never larger) when its painted part
  // would not fit inside the parent; its object's own scale, mirrored or not, is the largest it is shown at.
  void FitIntoParent();

  std::string look = "Puppets/lanren";  // a look file under the assets, without its ending
  std::string pose = "idle";
  float scale = 1;  // pixels per puppet unit
  bool fitParent = false;

 private:
  std::unique_ptr<puppet::PuppetFrames> frames_;
  bool shown_ = false;
  glm::vec3 authoredScale_{1};
};

}  // namespace rift
