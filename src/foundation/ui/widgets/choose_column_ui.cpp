/*
 * Forwards texts to two labels and actions to two arrow buttons, skipping whichever is not linked.
 * No method here reads `number`, so changing it redraws nothing: the owner sets the text too.
 */
#include "foundation/ui/widgets/choose_column_ui.h"

#include "engine/ui/graphics/text.h"
#include "foundation/ui/widgets/button_ctrler.h"

namespace rift {

void ChooseColumnUI::Register(Type<ChooseColumnUI>& type) {
  type.Field("topText", &ChooseColumnUI::topText)
      .Field("chooseText", &ChooseColumnUI::chooseText)
      .Field("leftButton", &ChooseColumnUI::leftButton)
      .Field("rightButton", &ChooseColumnUI::rightButton)
      .Field("number", &ChooseColumnUI::number);
}
RIFT_REGISTER(ChooseColumnUI, Component);

void ChooseColumnUI::SetChooseText(const std::string& text) {
  if (chooseText) chooseText->text = text;
}
void ChooseColumnUI::SetTopText(const std::string& text) {
  if (topText) topText->text = text;
}
// Setting an action again swaps it instead of stacking a second one.
void ChooseColumnUI::SetLeftAction(std::function<void()> call) {
  if (leftButton) leftButton->SetAction(std::move(call));
}
void ChooseColumnUI::SetRightAction(std::function<void()> call) {
  if (rightButton) rightButton->SetAction(std::move(call));
}

}  // namespace rift
