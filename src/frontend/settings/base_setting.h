// The "Base" page of the settings: screen, frame rates of the menus and of fights, motion blur and bloom, music
// and sound, how many effects show, the computer's level and emoji, damage numbers, shake, and the way to the key
// bindings (set in the training ground).
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class ButtonCtrler;
class ChooseColumnUI;
class DropdownUIVector2;
class EnableBoxCtrler;
class EnableBoxGroup;
class GameConfig;
class Slider;

class BaseSetting final : public Component {
 public:
  static void Register(Type<BaseSetting>& type);
  void Awake() override;
  void Start() override;

  // Writes the page's controls into the configuration.
  void RecordData();
  void AILevelLeft();
  void AILevelRight();
  void RenderAILevel();
  // Asks whether to go to the training ground, where the keys are set.
  void KeyBoardTip();
  void GoTrain();

  // ---- The rules of the page, for the page and its tests ----
  // The sizes offered: the first of each distinct size the screen supports, only the standard wide ones.
  static std::vector<glm::vec2> OfferedSizes(const std::vector<glm::vec2>& supported);
  // A frame rate's box: 60 is 1, 90 is 2, 120 is 3, anything else 0 (30).
  static int FrameBoxIndex(int frameRate);
  // The rate of a box by its name ("60_N", "120_F"): 30 for any other name.
  static int FrameOfBox(const std::string& name, char suffix);
  // The effect level's box: 0 and 1 their own, -1 the fourth, anything else the third.
  static int EffectBoxIndex(int level);
  static int ShakeBoxIndex(float shake);
  static float ShakeOfBox(const std::string& name);
  static std::string AILevelName(int level);

  Ref<DropdownUIVector2> dropdownUI;
  Ref<EnableBoxCtrler> ScreenBox;
  Ref<EnableBoxGroup> NormalBoxs;
  Ref<EnableBoxGroup> FightBoxs;
  Ref<EnableBoxCtrler> MotionBlurBox;
  Ref<EnableBoxCtrler> BloomBox;
  Ref<Slider> MusicSlider;
  Ref<Slider> SoundSlider;
  Ref<EnableBoxGroup> EffectBoxs;
  Ref<EnableBoxCtrler> AdvancedEffectBox;
  Ref<ChooseColumnUI> AILevelChoose;
  Ref<EnableBoxCtrler> DamageNumberBox;
  Ref<EnableBoxCtrler> AIEmojiBox;
  Ref<EnableBoxGroup> ShakeBoxs;
  Ref<ButtonCtrler> keyboardButton;
  // The rows hidden on a phone, which has no window to size.
  Ref<Object> screenRow;

 private:
  static GameConfig* Config();
};

}  // namespace rift
