/*
 * Stops the fight while the menu is up and carries the player out of it. Enabling the menu takes a
 * hold on time and disabling it gives the hold back. Each exit passes through PrepareLoad, which
 * sets leaving_ for good, and then RenderLoad, which fades, switches the scene and removes the
 * menu. The two paid exits first ask through a tip box, whose answer calls back into the menu.
 */
#include "match/ui/fight_pause_menu.h"

#include "engine/core/runtime.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "fighter/fighter_main.h"
#include "foundation/config/game_config.h"
#include "foundation/global_data.h"
#include "foundation/ui/an_transition.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "frontend/main_game.h"
#include "match/game_mode.h"
#include "match/hud/fighter_ui_ctrler.h"

namespace rift {

RIFT_REGISTER(FightPauseMenu, Component);

namespace {

// An unlinked button is skipped, so a menu template may leave out exits.
void SetShown(const Ref<Button>& button, bool shown) {
  if (Button* b = button.get()) b->object().SetActive(shown);
}

}  // namespace

void FightPauseMenu::Register(Type<FightPauseMenu>& type) {
  type.Field("mainRect", &FightPauseMenu::mainRect)
      .Field("backGame", &FightPauseMenu::backGame)
      .Field("backSelect", &FightPauseMenu::backSelect)
      .Field("backMain", &FightPauseMenu::backMain)
      .Field("backAdv", &FightPauseMenu::backAdv)
      .Field("backTrial", &FightPauseMenu::backTrial)
      .Event("Resume", &FightPauseMenu::Resume)
      .Event("LoadSelect", &FightPauseMenu::LoadSelect)
      .Event("LoadMain", &FightPauseMenu::LoadMain)
      .Event("BackAdvEvent", &FightPauseMenu::BackAdvEvent)
      .Event("BackTrialEvent", &FightPauseMenu::BackTrialEvent);
}

void FightPauseMenu::Awake() {
  // Made by the fight's HUD: that is the fight it belongs to, unless its maker says otherwise.
  if (!fight)
    if (FighterUICtrler* hud = FighterUICtrler::I()) fight = hud->gameObject();
  // Watched every frame, also while the menu is hidden (and so not updated): the menu goes with its fight.
  Ref<FightPauseMenu> self(this);
  // Registered under this menu as owner, which is how OnDestroy finds and removes it. The hook
  // holds a Ref and not the bare pointer.
  Runtime::Get().AddPhaseHook(
      Phase::Input,
      [self] {
        FightPauseMenu* menu = self.get();
        // An unset fight counts as a gone one, so without a HUD the maker has to set it before the
        // next Input phase.
        if (menu && !menu->fight) menu->Destroy();
      },
      this);
}

void FightPauseMenu::OnDestroy() {
  Runtime::Get().RemovePhaseHooks(this);
  // The hold is keyed by this object; left behind, nobody could release it and time would stay
  // stopped.
  HoldTime(false);
}

void FightPauseMenu::HoldTime(bool hold) {
  // A hold, not a plain scale of 0: a slow motion that ends while the menu shows does not start time again.
  TimeState& time = Runtime::Get().time;
  if (hold)
    time.Hold(this);
  else
    time.Release(this);
}

// Adventure and trial offer only their own paid exit; other modes offer both the select screen and
// the main menu. backGame is not touched here.
void FightPauseMenu::ShowExits(bool shown) {
  const bool adventure = GameMode::IsAdventureMode(), trial = GameMode::IsTrialMode();
  SetShown(backAdv, shown && adventure);
  SetShown(backTrial, shown && trial);
  SetShown(backSelect, shown && !adventure && !trial);
  SetShown(backMain, shown && !adventure && !trial);
}

void FightPauseMenu::OnEnable() {
  // PrepareLoad has already let time go, and enabling the menu again must not stop it in the
  // middle of leaving.
  if (leaving_) return;
  HoldTime(true);
  ShowExits(true);
}

void FightPauseMenu::OnDisable() {
  HoldTime(false);
  ShowExits(false);
}

void FightPauseMenu::Resume() {
  if (!leaving_) object().SetActive(false);
}

// Lets time run without hiding the menu, unlike Resume.
void FightPauseMenu::Disable() { HoldTime(false); }

void FightPauseMenu::SetVisible(bool isEnable) {
  if (RectTransform* rect = mainRect.get()) rect->object().SetActive(isEnable);
}

// Sets leaving_ first: from then on Resume, the exits and OnEnable do nothing.
void FightPauseMenu::PrepareLoad() {
  leaving_ = true;
  if (FighterUICtrler* hud = FighterUICtrler::I()) hud->isAllowShiftPause = false;
  HoldTime(false);
  SetVisible(false);
}

void FightPauseMenu::LoadMain() {
  if (leaving_) return;
  PrepareLoad();
  StartSequence(RenderLoad(Exit::Main));
}

void FightPauseMenu::LoadSelect() {
  if (leaving_) return;
  PrepareLoad();
  StartSequence(RenderLoad(Exit::Select));
}

// Only asks; the coins are taken by the confirm method. With 99 coins the player gets poorTip,
// with 100 the question, and a missing config counts as too poor.
void FightPauseMenu::AskToPay(const char* poorTip, const char* askText, void (FightPauseMenu::*confirm)()) {
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  GameConfig* config = GlobalData::Config();
  if (!ui || leaving_) return;
  if (!config || config->coin < kLeaveCost) {
    ui->CreatTip(poorTip);
    return;
  }
  // The box can still be open when the menu is gone; through the Ref a late answer then does
  // nothing.
  Ref<FightPauseMenu> self(this);
  if (TipBoxCtrler* box = ui->CreatTipBox(askText))
    box->InitialTipBoxButton([self, confirm] {
      if (FightPauseMenu* menu = self.get()) (menu->*confirm)();
    });
}

void FightPauseMenu::BackAdvEvent() {
  AskToPay("你迷路了，找不到之前的营地。", "你迷路了，旁边的路人可以引导你返回，但是要花费100金币。",
           &FightPauseMenu::LoadAdv);
}

void FightPauseMenu::BackTrialEvent() {
  AskToPay("到达胜利之前，无法回头！", "你迷路了，旁边的孤魂可以引导你返回，但是要花费100金币。",
           &FightPauseMenu::LoadTrial);
}

void FightPauseMenu::LoadAdv() {
  // Tested again because another exit may have begun while the question was open; it also keeps a
  // second confirmation from charging twice.
  if (leaving_) return;
  if (GameConfig* config = GlobalData::Config()) config->coin -= kLeaveCost;
  PrepareLoad();
  StartSequence(RenderLoad(Exit::Adventure));
}

void FightPauseMenu::LoadTrial() {
  if (leaving_) return;
  if (GameConfig* config = GlobalData::Config()) config->coin -= kLeaveCost;
  PrepareLoad();
  StartSequence(RenderLoad(Exit::Trial));
}

// The main menu is reached through white, the others through black bars. The wait equals the 0.5 s
// fade, so the scene changes only once the fade has had its time.
Sequence FightPauseMenu::RenderLoad(Exit exit) {
  if (AN_Transition* transition = AN_Transition::I()) {
    if (exit == Exit::Main)
      transition->FadeInWhite(0.5f, true);
    else
      transition->FadeInBlackBar(0.5f, true);
  }
  co_await WaitSeconds{0.5f};
  switch (exit) {
    case Exit::Main:
      MainGame::LoadMenu();
      break;
    case Exit::Select:
      // The mode stays, so the select screen of the same mode opens.
      MainGame::LoadSelect(GameMode::GetMode());
      break;
    case Exit::Adventure:
      MainGame::LoadAdventure();
      break;
    case Exit::Trial:
      MainGame::LoadTrialTower();
      break;
  }
  if (GameConfig* config = GlobalData::Config()) config->SetNormalFps();
  // The menu stays a second longer, unless the Input hook removes it earlier because its fight
  // went with the old scene.
  co_await WaitSeconds{1};
  Destroy();
}

void FightPauseMenu::Destroy() { Runtime::Get().Destroy(&object()); }

}  // namespace rift
