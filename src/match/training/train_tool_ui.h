// The training ground's tool panel: it slides in from the left edge and holds the switches of the training
// ground (damage counter, no cooldowns, full qi, critical hits, the dummy attacking, the camera) and the button
// that brings the dummy to the player. It creates the damage counter beside itself.
#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/tween.h"
#include "engine/core/type.h"
#include "match/training/damage_data_ctrler.h"

namespace rift {

class ButtonCtrler;
class Template;

class TrainToolUI : public Component {
 public:
  static void Register(Type<TrainToolUI>& type);
  // The panel of this fight, once it woke; none outside training. Every hit asks, so nothing is searched.
  static TrainToolUI* I() { return instance_.get(); }

  // How far the panel slides out, and how long sliding out and back take.
  static constexpr float kSlideDistance = 1010;
  static constexpr float kSlideOutTime = 0.25f;
  static constexpr float kSlideBackTime = 0.5f;
  // Where the counter stands while its switch is off.
  static constexpr float kCounterHiddenX = -2000;

  glm::vec2 initPos{0, 0};
  bool isEnableTool = false;
  Ref<ButtonCtrler> DamageDataButton;
  int damDataState = 0;
  Ref<ButtonCtrler> CDButton;
  int cdState = 0;
  Ref<ButtonCtrler> CritButton;
  int critState = 0;
  Ref<ButtonCtrler> PositionButton;
  Ref<ButtonCtrler> BaoQiButton;
  int qiState = 0;
  Ref<ButtonCtrler> CPUButton;
  int CPUState = 0;
  Ref<ButtonCtrler> CameraButton;
  int CameraState = 0;
  std::shared_ptr<Template> damageDataBlock;
  Ref<DamageDataCtrler> damageData;

  void Awake() override { instance_ = this; }
  void Start() override;
  // Shows every switch and applies it: damage counter, no cooldowns, full qi, critical hits, enemy attack,
  // camera. Also run after the training fight was rebuilt on another map.
  void Render();
  // Slides the panel out or back; with `isShift` it first turns the other way.
  void Back(bool isShift);
  DamageDataCtrler* GetDamageData() const { return damageData.get(); }

  void DamageDataClickEvent();
  void CDClickEvent();
  void QiClickEvent();
  void CritClickEvent();
  void PosClickEvent();
  void CPUClickEvent();
  void CameraClickEvent();

 private:
  void CreatDamageData();
  void RenderDamageData();
  void RenderCD();
  void RenderQi();
  void RenderCrit();
  void RenderCPU();
  void RenderCamera();
  // A switch's click: its state goes 0 -> 1 -> 0 and shows.
  void Toggle(int& state, void (TrainToolUI::*render)());
  void SlideButton(int isShift) { Back(isShift != 0); }
  Tween slide_;
  static inline Ref<TrainToolUI> instance_;
};

}  // namespace rift
