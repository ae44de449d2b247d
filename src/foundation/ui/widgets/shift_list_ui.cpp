/*
 * Shows a tab as current or not by swapping its text colour and background sprite. SetShift only
 * picks between EnableUI and DisableUI, both virtual, so a derived tab that overrides them changes
 * what SetShift does. No state is stored: the look is that of the last call.
 */
#include "foundation/ui/widgets/shift_list_ui.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/widgets/key_tip_ui.h"

namespace rift {

void ShiftListUI::Register(Type<ShiftListUI>& t) {
  t.Field("type", &ShiftListUI::type)
      .Field("backImage", &ShiftListUI::backImage)
      .Field("EnableSprite", &ShiftListUI::EnableSprite)
      .Field("DisableSprite", &ShiftListUI::DisableSprite)
      .Field("Txt", &ShiftListUI::Txt)
      .Field("keyTip", &ShiftListUI::keyTip);
}
RIFT_REGISTER(ShiftListUI, Component);

void ShiftListUI::Awake() {
  // Only reports a missing link; the other methods test `Txt` and `backImage` themselves before
  // using them.
  if (!backImage || !EnableSprite || !DisableSprite || !Txt)
    Log::Error("{}:未链接元件,请链接后再使用!", object().name());
}

void ShiftListUI::SetText(const std::string& txt) {
  if (Txt) Txt->text = txt;
}

void ShiftListUI::SetShift(bool isEnable) {
  if (isEnable)
    EnableUI();
  else
    DisableUI();
}

void ShiftListUI::EnableUI() {
  if (Txt) Txt->color = {1, 0.95f, 0.8f, 1};
  if (backImage) backImage->sprite = EnableSprite;
}

void ShiftListUI::DisableUI() {
  if (Txt) Txt->color = {0.9f, 0.8f, 0.6f, 1};
  if (backImage) backImage->sprite = DisableSprite;
}

}  // namespace rift
