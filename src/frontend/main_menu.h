// The main menu: two group buttons fold out the modes (the versus matches, the challenges), the training ground,
// the icon buttons of the windows (settings, galleries, notice, links) and the credits. It ends the loading screen
// when the scene wakes, opens the notice by itself once a run when the version file carries one, and is the one
// place where the game can be quit (Escape, or its exit button, then "确认").
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "foundation/singleton.h"

namespace rift {

class AudioSource;
class FightMenuButtonGroup;
class RectTransform;
class Template;
class Text;
class UtilsIconButton;

class MainMenu final : public Singleton<MainMenu> {
 public:
  static void Register(Type<MainMenu>& type);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void UpdateUI();
  // The menus' key hint for the first player's keys as set: moving the focus, then pressing; empty before the
  // configuration is read.
  static std::string KeysHint();
  void CreatSignInMenu();
  // A new box for every press.
  void CreatExitTip();
  void BuildAdventureButton();
  void BuildFightButton();
  void CreatVSCPUObject();
  void CreatVSPlayerObject();
  // 0 against the computer, 1 two players on one device.
  void CreatFightConfigObject(int index);

  void GoAdventure();
  void GoTrialTower();
  void GoBoss();
  void GoEndLess();
  void GoTrain();
  void GoSingleVsNetwork();
  void GoProductionTeam();
  // A mode that is not open yet.
  void Null();
  void GetAchieve();
  void ExitGame();
  void DelayLoad(float time, std::function<void()> action);

  // Whether the scenes a mode needs are in this version.
  static bool IsOpen(std::initializer_list<const char*> scenes);

  Ref<RectTransform> mainScene;
  Ref<UtilsIconButton> noticeButton;
  Ref<FightMenuButtonGroup> AdvGrounp;
  Ref<FightMenuButtonGroup> FightGroup;
  std::shared_ptr<Template> fightConfigObj;
  Ref<AudioSource> BgmCtrler;
  std::shared_ptr<Template> signInObj;
  // The links window's button: hidden while no channel has an address.
  Ref<Object> linksButton;
  // The top bar's line on the keys that work the menu, written with the first player's keys as bound.
  Ref<Text> keyHint;

 private:
  Sequence RunDelayed(float time, std::function<void()> action);
  static bool OpenOnly(FightMenuButtonGroup* group, FightMenuButtonGroup* other);
  void AddModeButton(FightMenuButtonGroup& group, int type, const std::string& txt, std::function<void()> call,
                     bool open);
};

}  // namespace rift
