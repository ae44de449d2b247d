/*
 * Runs the start scene from a still background to the intro video and opens the start panel. Awake
 * hides the video picture and subscribes to the player, Start ends the loading state and creates
 * the panel, and OnVideoPrepared later swaps the still for the video.
 */
#include "frontend/start_menu.h"

#include "engine/core/runtime.h"
#include "engine/media/video_player.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/core/type.h"
#include "foundation/global_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/fps_show.h"

namespace rift {

namespace {
// Filled on the first call of I() and looked up again once the menu it refers to is gone.
Ref<StartMenu> g_instance;
}

void StartMenu::Register(Type<StartMenu>& type) {
  type.Field("StartState", &StartMenu::StartState)
      .Field("VersonText", &StartMenu::VersonText)
      .Field("BGObj", &StartMenu::BGObj)
      .Field("videoPlayer", &StartMenu::videoPlayer)
      .Field("videoImage", &StartMenu::videoImage)
      .Event("UpdateCompatibilityMode", &StartMenu::UpdateCompatibilityMode);
}
RIFT_REGISTER(StartMenu, Component);

StartMenu* StartMenu::I() {
  // Without a runtime there is nothing to search, so the result is null.
  if (!g_instance && Runtime::Exists()) g_instance = Runtime::Get().FindObjectOfType<StartMenu>();
  return g_instance.get();
}

void StartMenu::Awake() {
  // Hidden in Awake, before the prepared event is subscribed to, so the event is what brings the
  // picture up.
  if (RawImage* picture = videoImage.get()) picture->object().SetActive(false);
  if (VideoPlayer* player = videoPlayer.get())
    player->prepareCompleted.Add(*this, [this](VideoPlayer&) { OnVideoPrepared(); });
}

void StartMenu::Start() {
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  if (ui) {
    ui->FinishLoad();  // nothing to end at program start, but every scene reports
    if (FpsShow* fps = ui->GetFpsShow()) fps->SetVisible(false);
  }
  CreatStartState();
  if (Text* version = VersonText.get()) version->text = "Version : " + GlobalData::Version();
}

void StartMenu::CreatStartState() {
  if (StartState && StartState->root) Runtime::Get().Instantiate(*StartState->root, &object());
}

void StartMenu::UpdateCompatibilityMode() {
  GlobalData* data = GlobalData::I();
  // Without global data the video is allowed to play.
  if (VideoPlayer* player = videoPlayer.get()) player->canPlay = !data || !data->config->isCompatibilityMode;
}

void StartMenu::OnVideoPrepared() {
  if (RawImage* picture = videoImage.get()) {
    // The texture is set before the picture is switched on, so it does not appear without its
    // content.
    if (VideoPlayer* player = videoPlayer.get()) picture->texture = player->texture();
    picture->object().SetActive(true);
  }
  if (Object* still = BGObj.get()) still->SetActive(false);
}

}  // namespace rift
