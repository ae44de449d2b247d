// A drawn fighter in the fight: gives the object's animator the frames of one look in the shared poses,
// paints the pictures of its clips ahead on worker threads, and shows the animator's current picture on the
// object's sprite renderer. Facing needs nothing here: the fighter mirrors its whole object, and the sprite with it.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class ClipLibrary;

namespace puppet {
class PuppetCache;
class PuppetFrames;
}  // namespace puppet

class PuppetSprite final : public Component {
 public:
  static void Register(Type<PuppetSprite>& type);
  PuppetSprite();
  ~PuppetSprite() override;

  std::string look;  // resource path of a look, e.g. "Roles/Ichigo/look"
  // Pixels per puppet unit. 0 paints at the size the fight camera shows a fighter in the current window.
  float scale = 0;
  // Not content: whether anything is painted (by default, whether a window shows pictures) and the cache that
  // paints (the shared one when null). Read once, when the component starts.
  std::optional<bool> drawing;
  puppet::PuppetCache* cache = nullptr;

  void Start() override;
  void LateUpdate() override;
  // Draws another look from now on (a preview that shows one fighter after another).
  void SetLook(const std::string& path);
  // Queues in the shared cache every pose of the clips of the looks under `root`, a template that has not started,
  // at the size a started copy paints them: the first time a copy comes on the field, its pictures are ready.
  static void PreloadLooks(const Object& root);

  // Null until the component started and found its look.
  puppet::PuppetFrames* frames() const { return frames_.get(); }
  // The pixels per puppet unit actually painted.
  double paintedScale() const { return paintedScale_; }

 private:
  void Setup();
  void ShowCurrent();

  std::shared_ptr<puppet::PuppetFrames> frames_;
  double paintedScale_ = 0;
  const ClipLibrary* preloaded_ = nullptr;
};

}  // namespace rift
