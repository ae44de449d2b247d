/*
 * Shows a panel only when the running game mode equals its own, and writes the best wave into its
 * text, counting 0 when there is no config.
 */
#include "frontend/select/challenge_foe_ui.h"

#include <fmt/format.h>

#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "match/game_mode.h"

namespace rift {

void ChallengeFoeUI::Register(Type<ChallengeFoeUI>& type) {
  type.Field("mode", &ChallengeFoeUI::mode)
      .Field("recordText", &ChallengeFoeUI::recordText)
      .Field("recordSuffix", &ChallengeFoeUI::recordSuffix);
}
RIFT_REGISTER(ChallengeFoeUI, Component);

void ChallengeFoeUI::Awake() {
  // A panel hidden here returns early, so its text is left unfilled.
  if (GameMode::GetMode() != mode) {
    object().SetActive(false);
    return;
  }
  GlobalData* hub = GlobalData::I();
  const int best = hub && hub->config ? hub->config->NarutoAdvWaveMax : 0;
  if (Text* record = recordText.get()) record->text = fmt::format("{}{}", best, recordSuffix);
}

}  // namespace rift
