// The result window of the recruit draws: one card per draw in a row, revealed one after another with a sound,
// then its way out. A card shows a fighter's portrait with its quality mark, or the bond points won.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class AudioClip;
class Image;
class RectTransform;
class Sprite;
class Template;
class Text;
class TransitionalUI;

class RecruitShowBarUI final : public Component {
 public:
  static void Register(Type<RecruitShowBarUI>& type);
  void Awake() override;
  void Update() override;

  // No picture hides the main image; else it shows at the picture's own proportions, `size` wide, moved by
  // `offset`.
  void SetSprite(const std::shared_ptr<Sprite>& sprite, float size, glm::vec2 offset = {0, 0});
  // The dye colour, quality mark and decoration of quality `index`.
  void SetIndex(int index, bool isShowLevel);
  void SetNumText(const std::string& txt);
  void ApplyColors();

  glm::vec4 color{1, 1, 1, 1};
  Ref<Image> mainImage;
  Ref<Text> numText;
  Ref<Image> signImage;
  std::vector<glm::vec4> presetColors;
  std::vector<std::shared_ptr<Sprite>> presetSprites;
  std::vector<Ref<Object>> showObj;
  float mainAlpha = 1;
  std::vector<Ref<Image>> dyeImages;
  std::vector<Ref<Image>> allImages;

 private:
  std::vector<glm::vec3> ownColors_;
};

class RecruitShowUI final : public Component {
 public:
  static void Register(Type<RecruitShowUI>& type);

  static constexpr float kCardSpacing = 155;
  static constexpr float kRevealSeconds = 0.15f;
  static constexpr float kExitDelay = 0.5f;

  // Draws `num` times from pool `id`, builds the cards and starts the reveal. Returns the draws that granted
  // nothing.
  int Initial(const std::string& id, int num);
  Sequence RenderInitial();
  // The way out once every card is shown (its exit button, Escape); ignored during the reveal.
  void Close();
  bool revealed() const { return revealed_; }
  // A line under the cards, shown once they all are (the coins given back); false when the window has no place
  // for one.
  bool SetNote(const std::string& text);

  Ref<TransitionalUI> transitionalUI;
  std::shared_ptr<Template> showBarPrefab;
  std::vector<Ref<RecruitShowBarUI>> showBars;
  Ref<RectTransform> showBarsRect;
  std::shared_ptr<Sprite> progressSprite;
  std::shared_ptr<Sprite> missingSprite;  // a fighter still to come
  std::shared_ptr<AudioClip> showAudio;
  Ref<Text> noteText;

 private:
  bool revealed_ = false;
  std::string note_;
};

}  // namespace rift
