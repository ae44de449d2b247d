#include "frontend/endless/endless_state.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/graphics/text.h"
#include "foundation/config/game_config.h"
#include "foundation/global_data.h"
#include "foundation/ui/an_transition.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "frontend/main_game.h"

namespace rift {

RIFT_REGISTER(EndLessShowCtrler, Component);
RIFT_REGISTER(EndlessState, Component);

// ---- The challenge card ----

void EndLessShowCtrler::Register(Type<EndLessShowCtrler>& type) {
  type.Field("recordNum", &EndLessShowCtrler::recordNum)
      .Field("decorativeSuffix", &EndLessShowCtrler::decorativeSuffix)
      .Field("modeName", &EndLessShowCtrler::modeName)
      .Field("content", &EndLessShowCtrler::content)
      .Field("recordText", &EndLessShowCtrler::recordText)
      .Field("startButton", &EndLessShowCtrler::startButton)
      .Field("descriptionButton", &EndLessShowCtrler::descriptionButton)
      .Event("Describe", &EndLessShowCtrler::Describe);
}

void EndLessShowCtrler::Start() {
  if (Button* button = descriptionButton.get()) button->onClick.AddListener([this] { Describe(); }, this);
  Render();
}

void EndLessShowCtrler::Intial(int num, std::function<void()> action, std::string name, std::string text) {
  SetCall(std::move(action));
  recordNum = num;
  modeName = std::move(name);
  content = std::move(text);
}

void EndLessShowCtrler::SetCall(std::function<void()> action) {
  if (Button* button = startButton.get(); button && action) button->onClick.AddListener(std::move(action), this);
}

void EndLessShowCtrler::Render() {
  if (Text* text = recordText.get()) text->text = fmt::format("{}{}", recordNum, decorativeSuffix);
}

void EndLessShowCtrler::Describe() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatDescriptionBox(modeName, content);
}

// ---- The hub ----

void EndlessState::Register(Type<EndlessState>& type) {
  type.Field("NarutoShow", &EndlessState::NarutoShow)
      .Event("GoNarutoAdventure", &EndlessState::GoNarutoAdventure)
      .Event("Back", &EndlessState::Back);
}

void EndlessState::Awake() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->FinishLoad();
  if (CanvasScaler* scaler = object().GetComponent<CanvasScaler>())
    GlobalData::SetMatchValueBasedOnRatio(scaler->matchWidthOrHeight);
}

void EndlessState::Start() {
  GlobalData* hub = GlobalData::I();
  const int record = hub && hub->config ? hub->config->NarutoAdvWaveMax : 0;
  if (EndLessShowCtrler* card = NarutoShow.get())
    card->Intial(
        record, [this] { GoNarutoAdventure(); }, kNarutoName, kNarutoContent);
}

void EndlessState::FixedUpdate() {
  // Escape leaves unless a box over the hub takes it; read in the physics step, as the boxes read it.
  if (Input::Exists() && Input::Get().GetKeyDown(KeyCode::Escape) && !EscapeLayer::TakesEscape()) Back();
}

void EndlessState::GoNarutoAdventure() {
  if (isLeaving_) return;
  isLeaving_ = true;
  if (AN_Transition* transition = AN_Transition::I()) transition->FadeInBlackBar(kWipeTime, true);
  if (GlobalData* hub = GlobalData::I()) hub->ResetState();
  DelayLoadSelect(kWipeTime, 31);
}

void EndlessState::DelayLoadSelect(float time, int mode) {
  // Refused while a loading screen is still up (the trial chosen as the hub's cover leaves): the hub stays usable,
  // and the trial or the way back can be chosen again.
  DelayLoad(time, [this, mode] { isLeaving_ = MainGame::LoadSelect(mode); });
}

void EndlessState::DelayLoad(float time, std::function<void()> action) {
  StartSequence(RunDelayed(time, std::move(action)));
}

Sequence EndlessState::RunDelayed(float time, std::function<void()> action) {
  co_await WaitSeconds{time};
  if (action) action();
}

void EndlessState::Back() {
  // Refused while a loading screen is still up (a key pressed as the hub's cover leaves): it can be asked again.
  if (!isLeaving_) isLeaving_ = MainGame::LoadMenu();
}

}  // namespace rift
