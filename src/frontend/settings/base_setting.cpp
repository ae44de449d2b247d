/*
 * Moves the settings between the game configuration and the controls of one page. Start copies the
 * configuration into the controls, and RecordData later copies the controls back, so nothing the
 * player changes reaches the configuration in between. Small static functions translate both ways:
 * values become box positions on loading, and box names become values on recording, so the order
 * and the names of the boxes must agree. The level chooser keeps its state in its own number,
 * which the two arrow handlers step and RenderAILevel turns into text.
 */
#include "frontend/settings/base_setting.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/log.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/mask.h"
#include "foundation/global_data.h"
#include "foundation/host_services.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/choose_column_ui.h"
#include "foundation/ui/widgets/dropdown_ui.h"
#include "foundation/ui/widgets/enable_box.h"
#include "frontend/main_menu.h"

namespace rift {

namespace {

// Highest level, and also the wrap point of the arrows and the size of the name table. Raising it
// without adding a name leaves a null entry in that table.
constexpr int kAILevelMax = 5;
constexpr std::array<glm::vec2, 5> kStandardSizes{
    {{1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}, {7680, 4320}}};

// A missing group and a group with nothing selected both give an empty name, which each reader
// below turns into its own fallback.
std::string SelectedName(EnableBoxGroup* group) {
  EnableBoxCtrler* box = group && group->selectBox ? group->selectBox.get() : nullptr;
  return box ? box->object().name() : std::string();
}

void Tick(EnableBoxCtrler* box, bool on) {
  if (box) box->SetSelect(on);
}

// Callers pass the current setting as the fallback, so a box that is not wired up leaves its
// setting as it was.
bool Ticked(EnableBoxCtrler* box, bool fallback) { return box ? box->isEnable() : fallback; }

void SelectIn(EnableBoxGroup* group, int index) {
  if (group) group->SelectBox(index);
}

// The menu owns the way to the training ground (its wipe, the reset fight settings, the select screen); from any
// other screen the prompt leads nowhere.
void GoToTraining() {
  if (MainMenu* menu = MainMenu::I()) CallEvent(*menu, "GoTrain");
}

}  // namespace

void BaseSetting::Register(Type<BaseSetting>& type) {
  type.Field("dropdownUI", &BaseSetting::dropdownUI)
      .Field("ScreenBox", &BaseSetting::ScreenBox)
      .Field("NormalBoxs", &BaseSetting::NormalBoxs)
      .Field("FightBoxs", &BaseSetting::FightBoxs)
      .Field("MotionBlurBox", &BaseSetting::MotionBlurBox)
      .Field("BloomBox", &BaseSetting::BloomBox)
      .Field("MusicSlider", &BaseSetting::MusicSlider)
      .Field("SoundSlider", &BaseSetting::SoundSlider)
      .Field("EffectBoxs", &BaseSetting::EffectBoxs)
      .Field("AdvancedEffectBox", &BaseSetting::AdvancedEffectBox)
      .Field("AILevelChoose", &BaseSetting::AILevelChoose)
      .Field("DamageNumberBox", &BaseSetting::DamageNumberBox)
      .Field("AIEmojiBox", &BaseSetting::AIEmojiBox)
      .Field("ShakeBoxs", &BaseSetting::ShakeBoxs)
      .Field("keyboardButton", &BaseSetting::keyboardButton)
      .Field("screenRow", &BaseSetting::screenRow)
      .Event("AILevelLeft", &BaseSetting::AILevelLeft)
      .Event("AILevelRight", &BaseSetting::AILevelRight)
      .Event("KeyBoardTip", &BaseSetting::KeyBoardTip)
      .Event("GoTrain", &BaseSetting::GoTrain);
}
RIFT_REGISTER(BaseSetting, Component);

GameConfig* BaseSetting::Config() { return GlobalData::Config(); }

// Keeps the order of the supported list and compares sizes exactly. For example 1920x1080,
// 1366x768, 1920x1080, 1280x720 gives 1920x1080, 1280x720: the second drops out as non-standard,
// the third as a duplicate.
std::vector<glm::vec2> BaseSetting::OfferedSizes(const std::vector<glm::vec2>& supported) {
  std::vector<glm::vec2> offered;
  for (glm::vec2 size : supported) {
    if (std::find(offered.begin(), offered.end(), size) != offered.end()) continue;
    if (std::find(kStandardSizes.begin(), kStandardSizes.end(), size) == kStandardSizes.end()) continue;
    offered.push_back(size);
  }
  return offered;
}

// The result is a position in the group, so the boxes must stand in the order 30, 60, 90, 120. A
// recorded rate of 144 has no box and selects position 0.
int BaseSetting::FrameBoxIndex(int frameRate) {
  switch (frameRate) {
    case 60:
      return 1;
    case 90:
      return 2;
    case 120:
      return 3;
    default:
      return 0;
  }
}

// The whole name has to match, suffix included: with 'N', "60_N" gives 60 but "60_F" gives 30. An
// empty name from an unselected group also gives 30.
int BaseSetting::FrameOfBox(const std::string& name, char suffix) {
  for (int rate : {30, 60, 90, 120})
    if (name == std::to_string(rate) + "_" + suffix) return rate;
  return 30;
}

// RecordData reads the level from the box's name, not from its position. For a level to survive
// loading and recording, the box at position 3 must therefore be named "-1", and those at 0 and 1
// must be named "0" and "1".
int BaseSetting::EffectBoxIndex(int level) {
  switch (level) {
    case 0:
      return 0;
    case 1:
      return 1;
    case -1:
      return 3;
    default:
      return 2;
  }
}

// Exact comparison works here because 0, 0.5 and 1, the values ShakeOfBox produces, are all exact
// in a float. Any other value, such as 0.3, falls to the last box.
int BaseSetting::ShakeBoxIndex(float shake) {
  if (shake == 0) return 0;
  if (shake == 0.5f) return 1;
  return 2;
}

float BaseSetting::ShakeOfBox(const std::string& name) {
  if (name == "0") return 0;
  if (name == "1") return 0.5f;
  return 1;
}

// Out of range gives an empty string, which RenderAILevel takes as a sign to leave the shown text
// alone.
std::string BaseSetting::AILevelName(int level) {
  static const std::array<const char*, kAILevelMax + 1> kNames{"入门", "简单", "适中", "较难", "困难", "极难"};
  return level >= 0 && level <= kAILevelMax ? kNames[level] : std::string();
}

void BaseSetting::Awake() {
  // The page scrolls inside its own rectangle.
  if (RectMask2D* mask = object().GetComponent<RectMask2D>()) mask->SetEnabled(true);
}

// Loads each control from the configuration; a control that is not wired up is skipped, and
// without a configuration the page stays untouched.
void BaseSetting::Start() {
  GameConfig* config = Config();
  if (!config) return;
  const bool phone = GlobalData::I()->platformType == 1;

  if (DropdownUIVector2* list = dropdownUI.get()) {
    auto& host = HostServices::Get();
    // The host's size query may be unset; that counts as an empty list and ends in the fallback
    // below.
    std::vector<glm::vec2> sizes = OfferedSizes(host.displaySizes ? host.displaySizes() : std::vector<glm::vec2>{});
    // A screen that reports none of the standard sizes still shows the size on record.
    if (sizes.empty()) sizes.push_back(config->ScreenSize);
    list->vector2s = sizes;
    list->SetCurrentVector2(config->ScreenSize);
    // The list is filled even when a phone hides it, because RecordData reads its current size
    // whether it is shown or not.
    list->object().SetActive(!phone);
  }
  Tick(ScreenBox.get(), config->IsFullScreen());
  SelectIn(NormalBoxs.get(), FrameBoxIndex(config->NormalStateFrame));
  SelectIn(FightBoxs.get(), FrameBoxIndex(config->FightStateFrame));
  Tick(MotionBlurBox.get(), config->isEnableMotionBlur);
  Tick(BloomBox.get(), config->isEnableBloom);
  // The sliders are set without notifying, so loading the page does not run their change
  // listeners.
  if (Slider* music = MusicSlider.get()) music->SetValueWithoutNotify(config->MusicValue());
  if (Slider* sound = SoundSlider.get()) sound->SetValueWithoutNotify(config->SoundValue());
  SelectIn(EffectBoxs.get(), EffectBoxIndex(config->effectVisibleLevel));
  Tick(AdvancedEffectBox.get(), config->isDisplayAdvancedEffect);
  if (ChooseColumnUI* chooser = AILevelChoose.get()) {
    chooser->SetLeftAction([this] { AILevelLeft(); });
    chooser->SetRightAction([this] { AILevelRight(); });
    // The number has to be set before RenderAILevel, which reads it to find the name.
    chooser->number = static_cast<float>(config->AILevel);
    RenderAILevel();
  }
  Tick(DamageNumberBox.get(), config->isDisplayDamageNumber);
  Tick(AIEmojiBox.get(), config->isAISendEmoji);
  SelectIn(ShakeBoxs.get(), ShakeBoxIndex(config->fightShakeValue));
  if (ButtonCtrler* keys = keyboardButton.get()) keys->Initial("设置键位", -1, [this] { KeyBoardTip(); });
  if (phone) {
    if (EnableBoxCtrler* box = ScreenBox.get()) box->object().SetActive(false);
    if (Object* row = screenRow.get()) row->SetActive(false);
  }
}

// Settings whose control is missing keep their value. A group that exists but has no selection is
// different: its empty name records 30 for a frame rate and 1 for the shake, while the effect
// level stays as it was.
void BaseSetting::RecordData() {
  GameConfig* config = Config();
  if (!config) return;
  if (DropdownUIVector2* list = dropdownUI.get()) config->ScreenSize = list->currentVector2();
  config->IsFullScreen(Ticked(ScreenBox.get(), config->IsFullScreen()));
  if (NormalBoxs) config->NormalStateFrame = FrameOfBox(SelectedName(NormalBoxs.get()), 'N');
  if (FightBoxs) config->FightStateFrame = FrameOfBox(SelectedName(FightBoxs.get()), 'F');
  config->isEnableMotionBlur = Ticked(MotionBlurBox.get(), config->isEnableMotionBlur);
  config->isEnableBloom = Ticked(BloomBox.get(), config->isEnableBloom);
  if (Slider* music = MusicSlider.get()) config->MusicValue(music->value);
  if (Slider* sound = SoundSlider.get()) config->SoundValue(sound->value);
  if (EffectBoxs) {
    std::string name = SelectedName(EffectBoxs.get());
    int level = config->effectVisibleLevel;
    // The entire name must be a number. "-1" gives -1, while "1_E" stops at the underscore and is
    // rejected; by then the level already holds 1, so it is taken from the configuration again. An
    // empty name fails as well.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
    if (error != std::errc() || end != name.data() + name.size()) {
      Log::Warning("特效等级选项名不是数字：{}", name);
      level = config->effectVisibleLevel;
    }
    config->effectVisibleLevel = level;
  }
  config->isDisplayAdvancedEffect = Ticked(AdvancedEffectBox.get(), config->isDisplayAdvancedEffect);
  if (ChooseColumnUI* chooser = AILevelChoose.get()) config->AILevel = static_cast<int>(chooser->number);
  config->isDisplayDamageNumber = Ticked(DamageNumberBox.get(), config->isDisplayDamageNumber);
  config->isAISendEmoji = Ticked(AIEmojiBox.get(), config->isAISendEmoji);
  if (ShakeBoxs) config->fightShakeValue = ShakeOfBox(SelectedName(ShakeBoxs.get()));
}

// Steps down and wraps: from 0 the number becomes -1 and then 5. Only the chooser changes here;
// the configuration follows in RecordData.
void BaseSetting::AILevelLeft() {
  ChooseColumnUI* chooser = AILevelChoose.get();
  if (!chooser) return;
  chooser->number -= 1;
  if (chooser->number < 0) chooser->number = kAILevelMax;
  RenderAILevel();
}

// The mirror of the left arrow: from 5 the number becomes 6 and then 0.
void BaseSetting::AILevelRight() {
  ChooseColumnUI* chooser = AILevelChoose.get();
  if (!chooser) return;
  chooser->number += 1;
  if (chooser->number > kAILevelMax) chooser->number = 0;
  RenderAILevel();
}

void BaseSetting::RenderAILevel() {
  ChooseColumnUI* chooser = AILevelChoose.get();
  if (!chooser) return;
  std::string name = AILevelName(static_cast<int>(chooser->number));
  if (!name.empty()) chooser->SetChooseText(name);
}

void BaseSetting::KeyBoardTip() {
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  TipBoxCtrler* box = ui ? ui->CreatTipBox("设置键位需前往训练场，是否立刻前往？") : nullptr;
  if (!box) return;
  // The action captures nothing of this page, so it does not depend on the page still existing
  // when the player confirms.
  box->InitialTipBoxButton([] { GoToTraining(); });
  if (ButtonCtrler* ok = box->confirmButton.get()) ok->SetButton("前往设置");
  if (ButtonCtrler* cancel = box->cancelButton.get()) cancel->SetButton("暂时算了");
}

void BaseSetting::GoTrain() { GoToTraining(); }

}  // namespace rift
