// The match setup panel before a versus match: single or team match, round time, life, starting qi, the computer's
// level (against the computer only) and whether the stronger forms are offered. It keeps the choices for the next
// match and then opens the select screen.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class ButtonCtrler;
class ChooseColumnUI;
class CustomNetworkHUD;
class Text;

class FightConfigUI final : public Component {
 public:
  static void Register(Type<FightConfigUI>& type);

  // Kinds of panel.
  static constexpr int kVsCPU = 0;
  static constexpr int kTwoPlayers = 1;
  static constexpr int kLANHost = 2;
  static constexpr int kLANServer = 3;

  void Awake() override;
  void Start() override;

  bool isVsCPU() const { return gameIndex == kVsCPU; }
  // The kind, and the title that goes with it.
  void SetGameIndex(int index);

  void FightModeLeft();
  void FightModeRight();
  void TimeLeft();
  void TimeRight();
  void LifeLeft();
  void LifeRight();
  void InitQiLeft();
  void InitQiRight();
  void AILevelLeft();
  void AILevelRight();
  void SuperLeft();
  void SuperRight();

  void RenderFightMode();
  void RenderTime();
  void RenderLife();
  void RenderInitQi();
  void RenderAILevel();
  void RenderSuper();

  // Keeps the choices in the hub and the configuration (written to disk with the next save).
  void SaveData();
  void ReadyFight();
  void Exit();
  // Opens the select screen after `time` seconds; it runs on whoever starts it, so it outlives the panel.
  static Sequence DelayLoadSelect(float time, int mode);

  // The mode number a kind plays with the chosen match type; 0 for kinds that start no local match.
  static int ModeFor(int kind, int fightMode);
  // One step of a chooser: `value + step`, wrapped to the other end when it leaves [low, high].
  static float Step(float value, float step, float low, float high);
  // Numbers in their shortest form: 30, 0.5, 150.
  static std::string Number(float value);

  int gameIndex = 0;
  // The lobby panel that opened a room's panel; none for the other kinds.
  Ref<CustomNetworkHUD> networkHUD;
  Ref<Text> titleText;
  Ref<Text> descriptionText;
  Ref<ChooseColumnUI> fightModeChoose;
  Ref<ChooseColumnUI> timeChoose;
  Ref<ChooseColumnUI> lifeChoose;
  Ref<ChooseColumnUI> initQiChoose;
  Ref<ChooseColumnUI> AILevelChoose;
  Ref<ChooseColumnUI> isSuperChoose;
  Ref<ButtonCtrler> readyButton;
  // What grows in and shrinks away (the panel's own object when unset).
  Ref<Object> box;
  // The rows are stacked from the first one down by this much, so that a hidden row leaves no gap.
  float rowStep = 96;

 private:
  void StackRows();
  static void Turn(ChooseColumnUI* chooser, float step, float low, float high);
  bool closing_ = false;
};

}  // namespace rift
