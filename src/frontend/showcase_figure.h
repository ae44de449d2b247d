// A drawn fighter standing on a menu: one look in one pose, painted at the size it is shown and put on the
// image of its object once the painting is ready.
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

  std::string look = "Puppets/lanren";  // a look file under the assets, without its ending
  std::string pose = "idle";
  float scale = 1;  // pixels per puppet unit

 private:
  std::unique_ptr<puppet::PuppetFrames> frames_;
  bool shown_ = false;
};

}  // namespace rift
