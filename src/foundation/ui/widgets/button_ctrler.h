// The standard button of every screen: a caption, a set of looks to switch between, and a click sound that plays
// before the button's own action.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class AudioClip;
class Button;
class Image;
class KeyTipUI;
class RectTransform;
class Sprite;
class Text;

class ButtonCtrler : public Component {
 public:
  static void Register(Type<ButtonCtrler>& type);

  void Awake() override;

  // Caption := `text` when given; look := btnSprites[index] at its native size when index is not -1.
  void SetButton(const std::optional<std::string>& text, int index = -1);
  void Initial(const std::optional<std::string>& text = std::nullopt, int index = -1, std::function<void()> call = {});
  // Replaces every click listener by [click sound, call]; an empty call changes nothing.
  void SetAction(std::function<void()> call);
  // Appends after the existing listeners; an empty call changes nothing.
  void AddAction(std::function<void()> call);
  // Removes every click listener, the click sound included.
  void ClearAction();
  void PlaySound();
  RectTransform* rectTransform() const;

  std::vector<std::shared_ptr<Sprite>> btnSprites;
  Ref<Image> ButtonImage;
  Ref<Button> button;
  Ref<Text> txt;
  std::shared_ptr<AudioClip> audioClip;
  Ref<KeyTipUI> keyTip;  // optional; the select screen shows the key beside the button
};

}  // namespace rift
