/*
 * Holds what all waves share and the endless and relay challenges. WaveCtrl drives a wave: Initial
 * when it becomes current, OnStartWave for each run, OnAddFighter for each enemy made, and
 * OnEndWave once none remain. The base versions only pass the event to an optional callback, so an
 * override must call them to keep those callbacks working.
 */
#include "match/waves/wave.h"

#include <fmt/format.h>

#include "control/input/fighter_control.h"
#include "engine/core/runtime.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/waves/wave_ctrl.h"

namespace rift {

void Wave::OnStartWave() {
  // Calling an empty std::function throws, so each of these hooks tests it first.
  if (StartWaveAction) StartWaveAction();
}

void Wave::OnEndWave() {
  if (EndWaveAction) EndWaveAction();
}

void Wave::OnAddFighter(FighterMain* fighter) {
  if (AddFighterAction) AddFighterAction(fighter);
}

void Wave::OnDeath(FighterMain* fighter) {
  if (DeathAction) DeathAction(fighter);
}

Object* Wave::GetRandomTarget() const {
  FighterPackage* pack = FighterPackage::I();
  // An empty list has to leave here, since there would be no index to draw.
  if (!pack || targetID.empty()) return nullptr;
  const int pick = Runtime::Get().random.Range(0, static_cast<int>(targetID.size()));
  return pack->GetFighterPrefab("Fighter", targetID[static_cast<size_t>(pick)]);
}

// ---- The endless challenge ----

namespace {

void HealPlayer(WaveCtrl* ctrl, int amount) {
  FighterMain* player = ctrl ? ctrl->Player() : nullptr;
  if (FighterMainCtrler* main = player ? player->Main_Ctrler() : nullptr) main->HealHp(amount);
}

// The computer plays the wave's enemies at `level`, reacting after `delay` seconds, without power moves or assists.
void SetEnemyControl(FighterMain* fighter, int level, float delay) {
  FighterControl* control = fighter->GetFighterControl();
  if (!control) return;
  control->SetAILevel(level);
  control->delayTime = delay;
  control->isAllowControl = true;
  control->isDisablePowerSkill = true;
  control->isDisableAssist = true;
}

}  // namespace

void Wave_Naruto::Initial(WaveCtrl* ctrl) {
  Wave::Initial(ctrl);
  targetID = {"Naruto"};
  count = 1;
  // With -1 WaveCtrl never moves past this wave, so Initial runs once and the growing count is
  // kept from run to run.
  repeatTime = -1;
  spawnInterval = 0.1f;
}

void Wave_Naruto::OnStartWave() {
  // currentRepeatTime starts at 0, so the first run is shown as wave 1.
  const int number = _waveCtrl ? _waveCtrl->currentRepeatTime + 1 : 1;
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I())
    ui->ScreenText(fmt::format("第{}波开始，共生成{}个敌人", number, count), 2, 0.25f, 0.25f);
  Wave::OnStartWave();
}

void Wave_Naruto::OnEndWave() {
  // The fifth cleared run brings addTimes to 5: runs 1 to 5 have one enemy, 6 to 10 two. WaveCtrl
  // calls this before it starts the next run, which therefore already uses the new count.
  if (++addTimes > 4) {
    addTimes = 0;
    ++count;
    HealPlayer(_waveCtrl, kHealPerFifthWave);
  }
  Wave::OnEndWave();
}

void Wave_Naruto::OnAddFighter(FighterMain* fighter) {
  Wave::OnAddFighter(fighter);
  if (!fighter) return;
  fighter->SetHpMax(static_cast<int>(static_cast<float>(fighter->hpMax()) * 0.25f));
  fighter->FaceTo(-1);
  SetEnemyControl(fighter, 1, 1);
}

void Wave_Naruto::OnDeath(FighterMain* fighter) {
  // The kill that clears a fifth run earns both heals, first 2000 and then 200.
  HealPlayer(_waveCtrl, kHealPerKill);
  Wave::OnDeath(fighter);
}

// ---- The boss team relay ----

void Wave_RelayTeam::Initial(WaveCtrl* ctrl) {
  Wave::Initial(ctrl);
  targetID = {"Navy_Giant-B"};
  count = 1;
  // One run only; when it is cleared no wave is left, and WaveCtrl ends the relay as won.
  repeatTime = 0;
  spawnInterval = 1;
}

void Wave_RelayTeam::OnAddFighter(FighterMain* fighter) {
  Wave::OnAddFighter(fighter);
  if (!fighter) return;
  SetEnemyControl(fighter, 3, 0.6f);
}

}  // namespace rift
