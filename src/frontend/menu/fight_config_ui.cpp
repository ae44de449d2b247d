/*
 * Runs the match setup panel: choosers hold the options as plain numbers, the arrows step and wrap
 * them, and a render method turns each number into its caption. Start fills the choosers from the
 * hub and the configuration and decides from the kind whether the level row is shown, so
 * SetGameIndex has to come before it. ReadyFight saves the choices, starts either a delayed load
 * of the select screen or the lobby's networking, and closes the panel through Exit. Exit saves as
 * well, so closing without a match still keeps the choices.
 */
#include "frontend/menu/fight_config_ui.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "control/net/lobby/custom_network_hud.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/an_transition.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/choose_column_ui.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "frontend/main_game.h"

namespace rift {

void FightConfigUI::Register(Type<FightConfigUI>& type) {
  type.Field("gameIndex", &FightConfigUI::gameIndex)
      .Field("titleText", &FightConfigUI::titleText)
      .Field("descriptionText", &FightConfigUI::descriptionText)
      .Field("fightModeChoose", &FightConfigUI::fightModeChoose)
      .Field("timeChoose", &FightConfigUI::timeChoose)
      .Field("lifeChoose", &FightConfigUI::lifeChoose)
      .Field("initQiChoose", &FightConfigUI::initQiChoose)
      .Field("AILevelChoose", &FightConfigUI::AILevelChoose)
      .Field("isSuperChoose", &FightConfigUI::isSuperChoose)
      .Field("readyButton", &FightConfigUI::readyButton)
      .Field("box", &FightConfigUI::box)
      .Field("rowStep", &FightConfigUI::rowStep)
      .Event("SetGameIndex", &FightConfigUI::SetGameIndex)
      .Event("ReadyFight", &FightConfigUI::ReadyFight)
      .Event("Exit", &FightConfigUI::Exit);
}
RIFT_REGISTER(FightConfigUI, Component);

namespace {

// Shared by the growing, the shrinking and the delayed destruction, so that the object lasts as
// long as its closing animation.
constexpr float kPanelTime = 0.5f;

}  // namespace

// The wrap lands exactly on the other end and carries no excess over: with a range of 30 to 120
// and steps of 30, 120 + 30 = 150 gives 30, and 30 - 30 = 0 gives 120.
float FightConfigUI::Step(float value, float step, float low, float high) {
  const float next = value + step;
  if (next < low) return high;
  if (next > high) return low;
  return next;
}

std::string FightConfigUI::Number(float value) {
  // A value within 0.0001 of a whole number is printed as that number, so rounding noise from a
  // multiplication does not reach the caption.
  if (std::abs(value - std::round(value)) < 1e-4f) return fmt::format("{}", static_cast<long>(std::lround(value)));
  return fmt::format("{}", value);
}

// The tens digit is the match type (1 single, 2 team) and the units digit follows the kind: a team
// match against the computer is 21, a single match over the network 12. Every fightMode other than
// 0 counts as a team match.
int FightConfigUI::ModeFor(int kind, int fightMode) {
  const bool single = fightMode == 0;
  switch (kind) {
    case kVsCPU:
      return single ? 11 : 21;
    case kTwoPlayers:
      return single ? 10 : 20;
    case kLANHost:
    case kLANServer:
      return single ? 12 : 22;
    default:
      return 0;
  }
}

void FightConfigUI::Awake() {
  Object* target = box ? box.get() : &object();
  // The size set in the scene is read before it is zeroed, because it is what the tween grows back
  // to.
  const glm::vec3 size = target->localScale;
  target->localScale = glm::vec3(0);
  Tween::Scale(target, size, kPanelTime).SetEase(Ease::OutBack);
}

void FightConfigUI::SetGameIndex(int index) {
  gameIndex = index;
  // Kinds without a title of their own, kLANServer among them, get the general one.
  const char* title = index == kVsCPU        ? "单人对战"
                      : index == kTwoPlayers ? "双人对战"
                      : index == kLANHost    ? "房间对战"
                                             : "对战";
  if (titleText) titleText->text = std::string(title) + "配置";
}

void FightConfigUI::Start() {
  GlobalData* hub = GlobalData::I();
  GameConfig* config = GlobalData::Config();
  // Sets both arrows of a row together; an unset chooser is skipped, so a panel can do without
  // that row.
  auto wire = [](ChooseColumnUI* chooser, auto left, auto right) {
    if (!chooser) return;
    chooser->SetLeftAction(left);
    chooser->SetRightAction(right);
  };
  wire(
      fightModeChoose.get(), [this] { FightModeLeft(); }, [this] { FightModeRight(); });
  wire(
      timeChoose.get(), [this] { TimeLeft(); }, [this] { TimeRight(); });
  wire(
      lifeChoose.get(), [this] { LifeLeft(); }, [this] { LifeRight(); });
  wire(
      initQiChoose.get(), [this] { InitQiLeft(); }, [this] { InitQiRight(); });
  wire(
      isSuperChoose.get(), [this] { SuperLeft(); }, [this] { SuperRight(); });
  // The numbers have to be in place before the render calls below, which read them back from the
  // choosers. Without a hub or configuration the panel falls back to a single match, 60 seconds,
  // full life, no starting qi and the last option off.
  if (fightModeChoose) fightModeChoose->number = config ? static_cast<float>(config->fightModePreference) : 0;
  if (timeChoose) timeChoose->number = hub ? static_cast<float>(hub->fightRoundTime) : 60;
  if (lifeChoose) lifeChoose->number = hub ? hub->fightHpRate : 1;
  if (initQiChoose) initQiChoose->number = hub ? hub->fightInitQi : 0;
  if (isSuperChoose) isSuperChoose->number = hub && hub->isDisplaySuper ? 1 : 0;
  RenderFightMode();
  RenderTime();
  RenderLife();
  RenderInitQi();
  RenderSuper();
  if (ChooseColumnUI* ai = AILevelChoose.get()) {
    if (isVsCPU()) {
      wire(
          ai, [this] { AILevelLeft(); }, [this] { AILevelRight(); });
      ai->number = config ? static_cast<float>(config->AILevel) : 2;
      RenderAILevel();
    } else {
      ai->object().SetActive(false);
    }
  }
  // Comes after the level row may have been hidden, since the stacking goes by which rows are
  // active.
  StackRows();
  if (readyButton) readyButton->SetAction([this] { ReadyFight(); });
}

// Keeps the first row's height as the start and gives each active row the next place. With rowStep
// 96, a first row at 0 and the level row hidden, the last row lands at -384 instead of -480 and
// the box loses 96. The box is shortened relative to its present height, so this must run only
// once per panel.
void FightConfigUI::StackRows() {
  RectTransform* first = fightModeChoose ? fightModeChoose->object().GetComponent<RectTransform>() : nullptr;
  if (!first) return;
  float y = first->anchoredPosition.y;
  int hidden = 0;
  for (ChooseColumnUI* row : {fightModeChoose.get(), timeChoose.get(), lifeChoose.get(), initQiChoose.get(),
                              AILevelChoose.get(), isSuperChoose.get()}) {
    // An unset row takes no place and does not count as hidden, so it leaves the box's height
    // alone.
    if (!row) continue;
    if (!row->object().activeSelf()) {
      ++hidden;
      continue;
    }
    if (RectTransform* rect = row->object().GetComponent<RectTransform>()) rect->anchoredPosition.y = y;
    y -= rowStep;
  }
  // The box is as much shorter as rows are hidden.
  if (RectTransform* frame = box ? box->GetComponent<RectTransform>() : nullptr) frame->sizeDelta.y -= hidden * rowStep;
}

// ---- The choosers ----

// One step of a chooser; each arrow then shows the new value.
void FightConfigUI::Turn(ChooseColumnUI* chooser, float step, float low, float high) {
  // Changes only the number; the caption stays old until the matching render method runs.
  if (chooser) chooser->number = Step(chooser->number, step, low, high);
}

// With only the values 0 and 1 both arrows act as a toggle: 0 - 1 = -1 is below the range and
// wraps to 1.
void FightConfigUI::FightModeLeft() { Turn(fightModeChoose.get(), -1, 0, 1), RenderFightMode(); }
void FightConfigUI::FightModeRight() { Turn(fightModeChoose.get(), 1, 0, 1), RenderFightMode(); }
void FightConfigUI::TimeLeft() { Turn(timeChoose.get(), -30, 30, 120), RenderTime(); }
void FightConfigUI::TimeRight() { Turn(timeChoose.get(), 30, 30, 120), RenderTime(); }
// Life is kept as a factor: one step up from 5 leaves the range and wraps to 0.5, which reads 50%.
void FightConfigUI::LifeLeft() { Turn(lifeChoose.get(), -0.5f, 0.5f, 5), RenderLife(); }
void FightConfigUI::LifeRight() { Turn(lifeChoose.get(), 0.5f, 0.5f, 5), RenderLife(); }
void FightConfigUI::InitQiLeft() { Turn(initQiChoose.get(), -50, 0, 400), RenderInitQi(); }
void FightConfigUI::InitQiRight() { Turn(initQiChoose.get(), 50, 0, 400), RenderInitQi(); }
void FightConfigUI::AILevelLeft() { Turn(AILevelChoose.get(), -1, 0, 5), RenderAILevel(); }
void FightConfigUI::AILevelRight() { Turn(AILevelChoose.get(), 1, 0, 5), RenderAILevel(); }
void FightConfigUI::SuperLeft() { Turn(isSuperChoose.get(), -1, 0, 1), RenderSuper(); }
void FightConfigUI::SuperRight() { Turn(isSuperChoose.get(), 1, 0, 1), RenderSuper(); }

void FightConfigUI::RenderFightMode() {
  if (!fightModeChoose) return;
  const float mode = fightModeChoose->number;
  const char* name = nullptr;
  const char* description = nullptr;
  if (mode == 0) name = "单人对决", description = "每名玩家选择一个人物和支援进行1v1单人对局";
  if (mode == 1) name = "小队对决", description = "每名玩家选择三个人物和支援进行3v3小队对局";
  // A number other than 0 or 1, say from the stored preference, leaves both the caption and the
  // description as they were.
  if (!name) return;
  fightModeChoose->SetChooseText(name);
  if (descriptionText) descriptionText->text = description;
}

void FightConfigUI::RenderTime() {
  if (!timeChoose) return;
  // Of the steps 30, 60, 90 and 120 only the last reaches 100, so it is the one shown as
  // unlimited; the number saved is still 120.
  timeChoose->SetChooseText(timeChoose->number < 100 ? Number(timeChoose->number) + "s" : "无限制");
}

void FightConfigUI::RenderLife() {
  if (lifeChoose) lifeChoose->SetChooseText(Number(lifeChoose->number * 100) + "%");
}

void FightConfigUI::RenderInitQi() {
  if (initQiChoose) initQiChoose->SetChooseText(Number(initQiChoose->number) + "点");
}

void FightConfigUI::RenderAILevel() {
  static constexpr std::array<const char*, 6> kNames{"入门", "简单", "适中", "较难", "困难", "极难"};
  if (!AILevelChoose) return;
  const float level = AILevelChoose->number;
  // The level is an index into the names; one outside 0 to 5 matches none and keeps the old
  // caption.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (level == static_cast<float>(i)) AILevelChoose->SetChooseText(kNames[i]);
}

void FightConfigUI::RenderSuper() {
  if (!isSuperChoose) return;
  if (isSuperChoose->number == 0) isSuperChoose->SetChooseText("关");
  if (isSuperChoose->number == 1) isSuperChoose->SetChooseText("开");
}

// ---- Start and close ----

void FightConfigUI::SaveData() {
  GlobalData* hub = GlobalData::I();
  if (!hub) return;
  if (timeChoose) hub->fightRoundTime = static_cast<int>(timeChoose->number);
  if (lifeChoose) hub->fightHpRate = lifeChoose->number;
  if (initQiChoose) hub->fightInitQi = initQiChoose->number;
  if (isSuperChoose) hub->isDisplaySuper = isSuperChoose->number > 0;
  if (GameConfig* config = hub->config.get()) {
    // Only a panel against the computer fills this chooser in Start. Saving it for the other kinds
    // would overwrite the stored level with a number nobody chose.
    if (isVsCPU() && AILevelChoose) config->AILevel = static_cast<int>(AILevelChoose->number);
    if (fightModeChoose) config->fightModePreference = static_cast<int>(fightModeChoose->number);
  }
}

void FightConfigUI::ReadyFight() {
  // The button can still be pressed while the panel shrinks; a second press must not start a
  // second match.
  if (closing_) return;
  SaveData();
  const int fightMode = fightModeChoose ? static_cast<int>(fightModeChoose->number) : 0;
  switch (gameIndex) {
    case kVsCPU:
    case kTwoPlayers: {
      const int mode = ModeFor(gameIndex, fightMode);
      if (AN_Transition* transition = AN_Transition::I()) transition->FadeInBlackBar(0.5f, true);
      // The wait belongs to the screen under the panel: the panel is gone by the time it ends.
      Object* keeper = object().parent() ? object().parent() : &object();
      // A sequence needs a component to run on, and the parent's RectTransform serves as one.
      if (Component* owner = keeper->GetComponent<RectTransform>()) owner->StartSequence(DelayLoadSelect(0.5f, mode));
      break;
    }
    case kLANHost:
    case kLANServer: {
      // Opened without the lobby: the panel stays open and starts nothing.
      if (!networkHUD) {
        Log::Warning("未启用局域网对决!");
        return;
      }
      // The mode is in the hub before the lobby starts networking, so it is already there for
      // whatever the start sets off.
      if (GlobalData* hub = GlobalData::I()) hub->GameMode = ModeFor(gameIndex, fightMode);
      if (gameIndex == kLANHost)
        networkHUD->DoStartHost();
      else
        networkHUD->DoStartServer();
      break;
    }
    // An unknown kind starts nothing, but unlike a room without its lobby it still closes the
    // panel.
    default:
      Log::Warning("未配置index{}", gameIndex);
      break;
  }
  Exit();
}

Sequence FightConfigUI::DelayLoadSelect(float time, int mode) {
  co_await WaitSeconds{time};
  MainGame::LoadSelect(mode);
}

void FightConfigUI::Exit() {
  // Both the close button and ReadyFight end up here; the flag keeps a second call from starting
  // another tween and another destruction.
  if (closing_) return;
  closing_ = true;
  EscapeLayer::Release(object());
  SaveData();
  Object* target = box ? box.get() : &object();
  Tween::Scale(target, glm::vec3(0), kPanelTime).SetEase(Ease::InBack);
  Runtime::Get().Destroy(&object(), kPanelTime);
}

}  // namespace rift
