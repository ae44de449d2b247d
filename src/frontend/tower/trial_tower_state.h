// The trial tower's hub: the climb's progress up the tower, its difficulty, layer, lives and healing, the
// attributes the fighter carries, the blessings the tower's opponents carry (and their re-roll), the run's fighter
// and assists with the role picker, and the start of the next layer's duel. After a fight it plays, one after
// another, the panels the run record asks for: a life restored, a revival, a defeat, a victory, and the difficulty
// choice when none is chosen.
#pragma once
#include <memory>
#include <string>

#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "foundation/singleton.h"

namespace rift {

class ButtonCtrler;
class FighterAttributeUI;
class Image;
class ShowFighterUI;
class Template;
class Text;
class TrialRemoveTimeUI;
class TrialTowerData;

// Who waits on a layer: a fighter and a skill assist, never a character assist.
struct TrialOpponent {
  std::string fighter;
  std::string assSkill;
};

class TrialTowerState final : public Singleton<TrialTowerState> {
 public:
  static void Register(Type<TrialTowerState>& type);

  // From this layer on a random opponent is never a super role.
  static constexpr int kNoSuperFromLayer = 50;
  static constexpr int kBlessingEvery = 5;
  static constexpr float kFirstUpdateDelay = 0.1f;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void UpdateUI();
  // Checks the run's selection and starts the layer's duel; false with a tip when a place is empty.
  bool StartGame();
  void ResetDataUI();
  void ResetData();
  void RefrashBuff();
  void Back();
  void OpenReward();

  TrialRemoveTimeUI* CreatRemoveTimeUI();
  Object* CreatSelectDifficulty();
  Object* CreatReborn();
  Object* CreatLose();
  Object* CreatWin();

  // The layer's opponent: the tower's fixed guardians on their layers, when the catalogue has them; otherwise a
  // random shown fighter (locked ones too, super ones only below layer 50) with a random shown skill assist.
  static TrialOpponent OpponentFor(int layer);
  // The blessings' text: one line per ability, or the note that there are none.
  static std::string BlessingsText(const TrialTowerData& tower);
  // Layers left until the blessings are drawn again: 5 on layers 5, 10, ...; 1 on 4, 9, ...
  static int LayersToBlessing(int layer) { return kBlessingEvery - layer % kBlessingEvery; }

  Ref<Image> processImage;
  Ref<Text> difficultText;
  Ref<Text> layerText;
  Ref<Text> buffText;
  Ref<Text> buffDistanceText;
  Ref<Text> rebornText;
  Ref<Text> recoverHPText;
  Ref<ButtonCtrler> startButton;
  Ref<FighterAttributeUI> attributeUI;
  Ref<ShowFighterUI> showFighterUI;
  std::shared_ptr<Template> SelectDifficultyPrefab;
  std::shared_ptr<Template> rebornPrefab;
  std::shared_ptr<Template> losePrefab;
  std::shared_ptr<Template> winPrefab;
  std::shared_ptr<Template> removeTimePrefab;
  std::shared_ptr<Template> rewardPrefab;

 private:
  Sequence RenderPanels();
  Object* CreatPanel(const std::shared_ptr<Template>& panel);
  void RefreshLives();
  SequenceHandle panels_;
  bool isLeaving_ = false;
};

}  // namespace rift
