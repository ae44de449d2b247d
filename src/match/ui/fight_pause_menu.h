// The pause menu of a fight. It lives under the persistent UI root, outside the fight's canvas, so that it outlasts
// the switch it starts; it holds time at 0 while shown, offers the exits of the mode (the adventure and the trial
// tower charge 100 coins to leave) and goes once its fight is gone, however the fight was left.
#pragma once
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class Button;
class RectTransform;

class FightPauseMenu : public Component {
 public:
  static void Register(Type<FightPauseMenu>& type);

  static constexpr int kLeaveCost = 100;

  Ref<RectTransform> mainRect;
  Ref<Button> backGame, backSelect, backMain, backAdv, backTrial;
  // An object of the fight scene (the HUD's by default); when it goes, the menu goes with it.
  Ref<Object> fight;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Hides the menu, which resumes the fight.
  void Resume();
  void Disable();
  void SetVisible(bool isEnable);
  // No more toggling, time running again, the panel hidden: the menu is about to leave the fight.
  void PrepareLoad();
  void LoadMain();
  void LoadSelect();
  void BackAdvEvent();
  void LoadAdv();
  void BackTrialEvent();
  void LoadTrial();
  void Destroy();
  bool isLeaving() const { return leaving_; }

 private:
  enum class Exit { Main, Select, Adventure, Trial };
  Sequence RenderLoad(Exit exit);
  void AskToPay(const char* poorTip, const char* askText, void (FightPauseMenu::*confirm)());
  void HoldTime(bool hold);
  void ShowExits(bool shown);
  bool leaving_ = false;
};

}  // namespace rift
