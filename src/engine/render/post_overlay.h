// A full-screen overlay of the cameras with `postProcessing`, kept in the material of a renderer on its object
// (a sprite renderer without a picture: it draws nothing by itself).
//
// A filter (the default) reads the material's floats into the picture's final pass:
//   "_BlurAmount"    0 sharp, growing blurs;
//   "_Gray_Amount"   the colour kept: 1 full colour (at rest), 0 gray;
//   "_Invert_Amount" 0 as it is (at rest), 1 inverted.
// A float the material lacks stays at rest. Several filters combine: the strongest of each wins.
//
// A layer (`layer: true`) is its material drawn over the whole view, after the other effects; it shows while its
// material's "_Range" (from, to) is not empty, so a layer at rest costs nothing.
#pragma once
#include <vector>

#include "engine/core/object.h"

namespace rift {

template <typename T>
class Type;
class Material;

class PostOverlay : public Component {
 public:
  static void Register(Type<PostOverlay>& type);

  bool layer = false;

  // The material the overlay reads: the renderer's own once it has one, else its shared one; null without either.
  const Material* material() const;
  // A layer that shows now.
  bool showsLayer() const;

  // Every enabled overlay of the loaded scenes, in the order they were enabled.
  static std::vector<PostOverlay*> Enabled();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace rift
