// The result screens at the end of a fight. The challenge screens (waves, adventure, trial tower) take the player
// to the mode's hub, and accept leaving only after a short delay and only once; the duel screen leaves for the
// select screen (or the network room) on the first key or click.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class AudioClip;
class Button;
class DragCtrler;
class Image;
class Item;
class RectTransform;
class Sprite;
class Template;
class Text;

class FightSettleUI : public Component {
 public:
  static void Register(Type<FightSettleUI>& type);

  float waitBackTime = 1;
  std::vector<std::shared_ptr<Sprite>> resultSprites;    // 0 won, 1 lost
  std::vector<std::shared_ptr<AudioClip>> resultVoices;  // the stinger of each result
  Ref<Image> resultImage;
  Ref<Button> backButtom;
  bool isWin = false;
  bool isAllowBack = false;
  bool isBacking = false;

  void Awake() override;
  void Update() override;
  void AllowBack() { isAllowBack = true; }
  virtual void SetResult(int index);
  virtual void Back();

 protected:
  // True once, for the first leave asked after the delay.
  bool BeginBack();

 private:
  Sequence WaitAllowBack();
};

class FightWaveSettleUI : public FightSettleUI {
 public:
  static void Register(Type<FightWaveSettleUI>& type);

  int waveNum = 0;
  Ref<Text> waveText;

  void SetResultWave(int index, int num);
  void SetResultRound(int index, int stage, int round);
  // The adventure's hub, the endless hub, or the main menu after a boss team relay.
  void Back() override;
};

class FightAdventureSettleUI : public FightWaveSettleUI {
 public:
  static void Register(Type<FightAdventureSettleUI>& type);

  static constexpr float kSlotStep = 105;
  static constexpr float kRowShift = 55;
  static constexpr float kSlotTime = 0.25f;

  std::shared_ptr<Template> rewardSlot;  // an ItemFrameUI
  Ref<RectTransform> rewardTrans;
  std::vector<std::shared_ptr<Item>> items;
  Ref<RectTransform> winSign, loseSign;
  Ref<DragCtrler> dragCtrler;

  void Start() override;
  void Back() override;

 private:
  Sequence RenderRewards();
};

class FightTrialSettleUI : public FightSettleUI {
 public:
  static void Register(Type<FightTrialSettleUI>& type);

  Ref<Text> laysNameText, laysText, rebornText;

  using FightSettleUI::SetResult;
  void SetResult(int index, int layNum);
  void Back() override;
};

// The duel's result: the winning side's portraits, the players' names in a network match, and the stamp of a win,
// loss, draw or perfect win inside its ring.
class FightDuelSettleUI : public Component {
 public:
  static void Register(Type<FightDuelSettleUI>& type);

  std::vector<Ref<Image>> fighterImage;  // 3
  std::vector<Ref<Text>> textNames;
  Ref<Image> ringImage;
  std::vector<std::shared_ptr<Sprite>> ringSprite;  // 0 otherwise, 1 a loss
  Ref<Image> resultImage;
  std::vector<std::shared_ptr<Sprite>> resultSprite;  // 0 won, 1 lost, 2 draw, 3 perfect
  std::vector<std::shared_ptr<AudioClip>> resultVoices;
  Ref<Button> button;

  void Start() override;
  void FixedUpdate() override;
  void QuitGame();
  // A missing sprite hides its image; a shown one keeps its width, the height follows the picture.
  void SetImages(const std::vector<std::shared_ptr<Sprite>>& sprites);
  void SetName(int index, const std::string& name);
  void SetResult(int index);
};

}  // namespace rift
