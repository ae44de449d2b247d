/*
 * Drives one button's caption, look and click list. Awake finds the image and button on its own
 * object and puts the click sound first in the list; SetAction then rebuilds that list and
 * AddAction extends it. Both silently drop their call while `button` is unset, so they need Awake
 * to have run.
 */
#include "foundation/ui/widgets/button_ctrler.h"

#include "engine/core/log.h"
#include "engine/media/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/key_tip_ui.h"

namespace rift {

void ButtonCtrler::Register(Type<ButtonCtrler>& type) {
  type.Field("btnSprites", &ButtonCtrler::btnSprites)
      .Field("txt", &ButtonCtrler::txt)
      .Field("audioClip", &ButtonCtrler::audioClip)
      .Field("keyTip", &ButtonCtrler::keyTip)
      .Event("PlaySound", &ButtonCtrler::PlaySound);
}
RIFT_REGISTER(ButtonCtrler, Component);

void ButtonCtrler::Awake() {
  if (btnSprites.empty()) Log::Warning("未链接元件！");
  ButtonImage = object().GetComponent<Image>();
  button = object().GetComponent<Button>();
  if (Button* b = button.get()) b->onClick.AddListener([this] { PlaySound(); }, this);
}

void ButtonCtrler::SetButton(const std::optional<std::string>& text, int index) {
  if (text && txt) txt->text = *text;
  if (index == -1) return;
  // With three sprites the valid looks are 0 to 2; index 3 logs and keeps the old look, though the
  // caption has already changed by then.
  if (index < 0 || index >= static_cast<int>(btnSprites.size())) {
    Log::Warning("{}: 按钮外观序号越界 {}", object().name(), index);
    return;
  }
  if (Image* image = ButtonImage.get()) {
    // The sprite goes in first because the native size is taken from it.
    image->sprite = btnSprites[index];
    image->SetNativeSize();
  }
}

void ButtonCtrler::Initial(const std::optional<std::string>& text, int index, std::function<void()> call) {
  SetButton(text, index);
  SetAction(std::move(call));
}

void ButtonCtrler::SetAction(std::function<void()> call) {
  if (!call || !button) return;
  // The clear also removes the sound hooked up in Awake, so it is added again, ahead of `call`.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([this] { PlaySound(); }, this);
  button->onClick.AddListener(std::move(call), this);
}

void ButtonCtrler::AddAction(std::function<void()> call) {
  if (call && button) button->onClick.AddListener(std::move(call), this);
}

void ButtonCtrler::ClearAction() {
  if (button) button->onClick.RemoveAllListeners();
}

void ButtonCtrler::PlaySound() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->PlayAudioOnce(audioClip);
}

RectTransform* ButtonCtrler::rectTransform() const { return object().GetComponent<RectTransform>(); }

}  // namespace rift
