// The daily sign-in window: a week of reward frames, one claim per network date. Frame i is the claim at week count
// i - 1, so a week is frames 1 to 7; the claim of frame 7 starts the next week at 1. The main menu opens it by itself
// whenever a reward is due, and its icon button at any time.
#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class Button;
class Image;
class Text;
class TransitionalUI;
struct SignInData;

// One reward frame: its day, its amount, the reward's picture and the "signed" mark.
class SignInFrameUI final : public Component {
 public:
  static void Register(Type<SignInFrameUI>& type);
  void Awake() override;

  Ref<Text> dayText;
  Ref<Text> numText;
  Ref<Image> itemImage;
  Ref<Button> button;
  Ref<Object> signedObj;
};

class SignInMenu final : public Component {
 public:
  static void Register(Type<SignInMenu>& type);
  void Start() override;

  // The week line.
  void UpdateUI();
  // The claim of frame `index`: refused with a tip, or paid, recorded and the window closed 2 s later.
  void OnClaimReward(int index);
  // Pays frame `index` in coins and shows the new-item strip.
  void GiveReward(int index);
  void Exit();

  // Why frame `index` cannot be claimed now ("网络异常！" ...), or null when it can.
  static const char* Refusal(const SignInData& data, int index);
  // A claim today: the date, the total, and the week count, which goes from 7 back to 1.
  static void RecordClaim(SignInData& data);

  std::vector<Ref<SignInFrameUI>> signInFrames;
  std::vector<int> coins;  // the coins of frame i at entry i
  Ref<TransitionalUI> transitionalUI;
  Ref<Object> blockRect;
  Ref<Text> dayText;

 private:
  Sequence ExitLater(float seconds);
  bool claimed_ = false;
};

}  // namespace rift
