// The portrait panel of the select screen, the pre-fight screen, the gallery and the new-role panel: a large
// picture with the name and its affix. The second side's panel is the first one mirrored.
#pragma once
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class FighterData;
class Image;
class RectTransform;
class Sprite;
class Text;

class PortraitUICtrler final : public Component {
 public:
  static void Register(Type<PortraitUICtrler>& type);

  // Native-size portrait; for side "P2" the name block moves to the other side (each call flips it again).
  void Initial();
  void RenderPort(FighterData* fighterData);
  // A null face keeps the picture shown before.
  void RenderPort(std::shared_ptr<Sprite> face, bool isSuper, const std::string& text, const std::string& text1);

  static constexpr float kPortraitWidth = 400;

  std::string id;
  Ref<Image> face;
  Ref<RectTransform> nameTrans;
  Ref<Text> nameText;
  Ref<Text> nameText1;
  // Tints the portrait of a super fighter; the picture has no material of its own on the interface.
  glm::vec4 superColor{1, 0.86f, 0.55f, 1};
};

}  // namespace rift
