/*
 * Plays the panel's sound once when the component starts, or nothing if there is no UIUtilsCtrler;
 * the portrait is only registered here.
 */
#include "foundation/ui/get_new_role_ui.h"

#include "engine/media/audio_clip.h"
#include "foundation/ui/frames/portrait_ui_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"

namespace rift {

void GetNewRoleUI::Register(Type<GetNewRoleUI>& type) {
  type.Field("portrait", &GetNewRoleUI::portrait).Field("audioClip", &GetNewRoleUI::audioClip);
}
RIFT_REGISTER(GetNewRoleUI, Component);

void GetNewRoleUI::Start() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->PlayAudioOnce(audioClip);
}

}  // namespace rift
