/*
 * Keeps each training switch as an int and pushes it into what it governs: the training
 * controller, the dummy's control, the camera or the damage counter. A click runs Toggle, which
 * flips the int and calls that switch's render method, and this both applies the state and
 * rewrites the caption. Because the ints hold the state, Render can apply everything again to
 * newly created fighters. Sliding the panel is a separate path through Back, with a single tween
 * handle.
 */
#include "match/training/train_tool_ui.h"

#include <cmath>
#include <string>

#include "control/input/fighter_control.h"
#include "engine/core/runtime.h"
#include "engine/scene/template.h"
#include "engine/ui/core/rect_transform.h"
#include "fighter/fighter_main.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "match/camera/camera_ctrl.h"
#include "match/game_ctrl.h"
#include "match/training/damage_data_ctrler.h"
#include "match/training_ctrler.h"

namespace rift {

RIFT_REGISTER(TrainToolUI, Component);

void TrainToolUI::Register(Type<TrainToolUI>& type) {
  type.Field("initPos", &TrainToolUI::initPos)
      .Field("isEnableTool", &TrainToolUI::isEnableTool)
      .Field("DamageDataButton", &TrainToolUI::DamageDataButton)
      .Field("damDataState", &TrainToolUI::damDataState)
      .Field("CDButton", &TrainToolUI::CDButton)
      .Field("cdState", &TrainToolUI::cdState)
      .Field("CritButton", &TrainToolUI::CritButton)
      .Field("critState", &TrainToolUI::critState)
      .Field("PositionButton", &TrainToolUI::PositionButton)
      .Field("BaoQiButton", &TrainToolUI::BaoQiButton)
      .Field("qiState", &TrainToolUI::qiState)
      .Field("CPUButton", &TrainToolUI::CPUButton)
      .Field("CPUState", &TrainToolUI::CPUState)
      .Field("CameraButton", &TrainToolUI::CameraButton)
      .Field("CameraState", &TrainToolUI::CameraState)
      .Field("damageDataBlock", &TrainToolUI::damageDataBlock)
      .Event("Back", &TrainToolUI::SlideButton)
      .Event("Render", &TrainToolUI::Render);
}

namespace {

// Null as soon as the game, the side or its leader is absent, so callers test one pointer.
FighterMain* LeaderOf(const char* side) {
  GameCtrl* game = GameCtrl::I();
  TeamVO* team = game ? game->GetTeam(side) : nullptr;
  return team ? team->Leader() : nullptr;
}

// A switch's caption: its name and whether it is on.
void ShowState(ButtonCtrler* button, const char* name, int state) {
  // Only the value 1 reads as on; any other value shows as off.
  if (button) button->SetButton(std::string(name) + (state == 1 ? "：开" : "：关"), -1);
}

}  // namespace

void TrainToolUI::Start() {
  // Read before the first slide, because Back measures both of its end points from this resting
  // position.
  if (auto* rect = object().GetComponent<RectTransform>()) initPos = rect->anchoredPosition;
  // The counter has to exist before the Render below, which places it according to its switch.
  CreatDamageData();
  struct Entry {
    Ref<ButtonCtrler>& button;
    const char* label;
    void (TrainToolUI::*click)();
  };
  const Entry entries[] = {
      {DamageDataButton, "伤害统计", &TrainToolUI::DamageDataClickEvent},
      {CDButton, "无尽火力", &TrainToolUI::CDClickEvent},
      {BaoQiButton, "爆气", &TrainToolUI::QiClickEvent},
      {CritButton, "暴击", &TrainToolUI::CritClickEvent},
      {PositionButton, "改变敌人位置", &TrainToolUI::PosClickEvent},
      {CPUButton, "敌人攻击", &TrainToolUI::CPUClickEvent},
      {CameraButton, "视角", &TrainToolUI::CameraClickEvent},
  };
  // The table is local to Start, so each callback copies its member pointer instead of referring
  // to the entry.
  for (const Entry& e : entries)
    if (ButtonCtrler* button = e.button.get())
      button->Initial(e.label, 0, [this, click = e.click] { (this->*click)(); });
  // Critical hits start switched on, whatever value the field held; set before Render so that the
  // controller and the caption both get it.
  critState = 1;
  Render();
  // Passing false keeps isEnableTool and only slides the panel to the place that belongs to it.
  Back(false);
}

void TrainToolUI::CreatDamageData() {
  if (!damageDataBlock || !damageDataBlock->root) return;
  // Made under the panel's parent rather than the panel, so the counter does not move along when
  // the panel slides.
  Object* made = Runtime::Get().Instantiate(*damageDataBlock->root, object().parent());
  if (auto* rect = made->GetComponent<RectTransform>()) rect->anchoredPosition = {0, 0};
  damageData = made->GetComponent<DamageDataCtrler>();
}

void TrainToolUI::Render() {
  RenderDamageData();
  RenderCD();
  RenderQi();
  RenderCrit();
  RenderCPU();
  RenderCamera();
}

void TrainToolUI::RenderDamageData() {
  // Switching off moves the counter out of view instead of deactivating it, so it goes on counting
  // meanwhile.
  if (DamageDataCtrler* counter = damageData.get())
    if (auto* rect = counter->object().GetComponent<RectTransform>())
      rect->anchoredPosition.x = damDataState == 1 ? 0 : kCounterHiddenX;
  ShowState(DamageDataButton.get(), "伤害统计", damDataState);
}

void TrainToolUI::RenderCD() {
  // Without a training controller only the caption changes.
  if (TrainingCtrler* training = TrainingCtrler::I()) training->isNoCD = cdState == 1;
  ShowState(CDButton.get(), "无尽火力", cdState);
}

void TrainToolUI::RenderQi() {
  if (TrainingCtrler* training = TrainingCtrler::I()) training->isFirePower = qiState == 1;
  ShowState(BaoQiButton.get(), "爆气", qiState);
}

void TrainToolUI::RenderCrit() {
  if (TrainingCtrler* training = TrainingCtrler::I()) training->isAllowCrit = critState == 1;
  ShowState(CritButton.get(), "暴击", critState);
}

void TrainToolUI::RenderCPU() {
  // The argument is inverted: the switch on passes false, off passes true. The dummy is looked up
  // on each call, so a replaced fighter gets the setting as well.
  if (FighterMain* dummy = LeaderOf("P2"))
    if (FighterControl* control = dummy->GetFighterControl()) control->SetControlType(CPUState != 1);
  ShowState(CPUButton.get(), "敌人攻击", CPUState);
}

void TrainToolUI::RenderCamera() {
  if (CameraCtrl* camera = CameraCtrl::I()) {
    // The single view focuses on the leader of "P1"; the other view, or a missing leader, passes
    // null as the target.
    FighterMain* player = CameraState == 1 ? LeaderOf("P1") : nullptr;
    camera->SetDefaultFocusTarget(player ? &player->object() : nullptr);
    camera->SetDefaultFocus();
  }
  if (ButtonCtrler* button = CameraButton.get()) button->SetButton(CameraState == 1 ? "视角：单人" : "视角：多人", -1);
}

void TrainToolUI::Back(bool isShift) {
  // Turned before the end point is chosen, so the slide heads for the new state.
  if (isShift) isEnableTool = !isEnableTool;
  auto* rect = object().GetComponent<RectTransform>();
  if (!rect) return;
  // End points are absolute. From a resting x of -1500 the panel goes out to -490, and a slide
  // interrupted halfway starts at the current x yet still ends exactly there or back at -1500.
  const float to = isEnableTool ? initPos.x + kSlideDistance : initPos.x;
  const float duration = isEnableTool ? kSlideOutTime : kSlideBackTime;
  // Otherwise a slide still under way would keep writing the same x.
  slide_.Kill();
  Ref<RectTransform> target(rect);
  slide_ = Tween::Value(this, rect->anchoredPosition.x, to, duration, [target](float x) {
             // Keeps the panel on whole units while it moves, and does nothing if the rect is
             // gone.
             if (target) target->anchoredPosition.x = std::round(x);
           }).SetEase(Ease::OutQuad);
}

void TrainToolUI::Toggle(int& state, void (TrainToolUI::*render)()) {
  // Any value other than 1 turns to 1, so an unexpected stored number counts as off and the first
  // click switches on.
  state = state == 1 ? 0 : 1;
  (this->*render)();
}

void TrainToolUI::DamageDataClickEvent() { Toggle(damDataState, &TrainToolUI::RenderDamageData); }
void TrainToolUI::CDClickEvent() { Toggle(cdState, &TrainToolUI::RenderCD); }
void TrainToolUI::QiClickEvent() { Toggle(qiState, &TrainToolUI::RenderQi); }
void TrainToolUI::CritClickEvent() { Toggle(critState, &TrainToolUI::RenderCrit); }
void TrainToolUI::CPUClickEvent() { Toggle(CPUState, &TrainToolUI::RenderCPU); }
void TrainToolUI::CameraClickEvent() { Toggle(CameraState, &TrainToolUI::RenderCamera); }

void TrainToolUI::PosClickEvent() {
  FighterMain* player = LeaderOf("P1");
  FighterMain* dummy = LeaderOf("P2");
  if (!player || !dummy) return;
  // The dummy takes the player's x and depth but keeps its own y.
  dummy->SetPos(player->x(), dummy->y(), player->z());
  dummy->FaceTo(player->direct());
}

}  // namespace rift
