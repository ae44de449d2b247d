// The small windows of the trial tower's hub: the difficulty choice of a new climb, the life given back after five
// won layers in a row, and the tower's reward. The revival, defeat and victory notices are plain description boxes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "foundation/ui/description_box.h"

namespace rift {

class Button;
class ButtonCtrler;
class RectTransform;
class Text;

// Four cards, one per difficulty; a difficulty needs the one below the previous completed ("困难" a completed
// "普通"), and "地狱" is not even shown before "困难" is completed. The choice is asked once more and then fixed
// for the whole climb.
class SelectTrialDifficultyUI final : public Component {
 public:
  static void Register(Type<SelectTrialDifficultyUI>& type);
  void Awake() override;

  static constexpr float kScaleSeconds = 0.5f;

  void Choose(int index);
  void Exit();
  // The panel's way out: back to the main menu, since a climb needs its difficulty.
  void Leave();

  std::vector<Ref<Button>> cards;
  Ref<RectTransform> rect;

 private:
  void CentreShownCards();
  Sequence RenderExit();
  bool closing_ = false;
};

// Shows the defeats on record falling by one.
class TrialRemoveTimeUI final : public DescriptionBox {
 public:
  static void Register(Type<TrialRemoveTimeUI>& type);

  void Initial(int number);

  Ref<Text> oldNumberText;
  Ref<Text> newNumberText;
  int newNumber = 0;
};

// The tower's reward: the fighter "Tobi_bz", claimed once a climb on "困难" or "地狱" is completed.
class TrialRewardUI final : public DescriptionBox {
 public:
  static void Register(Type<TrialRewardUI>& type);
  void Start() override;

  static constexpr const char* kRewardFighter = "Tobi_bz";

  bool IsAllowClaim() const;
  void UpdateData();
  void Claim();

  Ref<Text> claimText;
  Ref<ButtonCtrler> claimButton;
  // What the text says while the claim is not allowed; kept from the panel's own text.
  std::string conditionText;
};

}  // namespace rift
