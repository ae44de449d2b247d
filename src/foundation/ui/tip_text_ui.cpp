/*
 * Fills the label once, in Awake, with the prefix and a randomly picked tip; without a label, a
 * data hub or any tips, the text stays as it was.
 */
#include "foundation/ui/tip_text_ui.h"

#include "engine/core/runtime.h"
#include "engine/ui/graphics/text.h"
#include "engine/core/type.h"
#include "foundation/global_data.h"

namespace rift {

void TipTextUI::Register(Type<TipTextUI>& type) {
  type.Field("prefix", &TipTextUI::prefix).Field("tipText", &TipTextUI::tipText);
}
RIFT_REGISTER(TipTextUI, Component);

// Points into the hub's own list, so the result must not be kept longer than the hub.
const std::vector<std::string>* TipTextUI::texts() const {
  GlobalData* data = GlobalData::I();
  return data ? &data->tipTexts : nullptr;
}

void TipTextUI::Awake() {
  Text* label = tipText.get();
  const std::vector<std::string>* tips = texts();
  if (!label || !tips || tips->empty()) return;
  label->text = prefix + (*tips)[Runtime::Get().random.Range(0, static_cast<int>(tips->size()))];
}

}  // namespace rift
