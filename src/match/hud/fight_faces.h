// Three small parts of a side's HUD panel: the portrait row (the current fighter first, then its team-mates,
// beaten ones marked), the wins row (one mark per round won) and the emoji bubble, with the emoji panel every
// player picks from.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/tween.h"
#include "engine/core/type.h"

namespace rift {

class ButtonCtrler;
class FighterData;
class FighterMain;
class FighterRunGroup;
class Image;
class Sprite;
class TeamVO;

// One place of the portrait row: a face, the mark of a beaten fighter and, in the boss relay, a small hp bar.
class FightShowFaceUI : public Component {
 public:
  static void Register(Type<FightShowFaceUI>& type);
  Ref<Image> faceImage, signImage, hpBarImage;
  Ref<Object> hpBarRect;
  std::vector<std::shared_ptr<Sprite>> signSprites;  // 0 beaten, 1 beaten by an ultimate
  glm::vec3 defaultFaceScale{1};
  // A face drawn to fit its frame keeps its rectangle; otherwise it is placed at the role's head position and
  // scale, at its native size.
  bool fitToFrame = false;
  bool usePortrait = false;  // the role's portrait rather than its small face

  void SetFace(std::shared_ptr<Sprite> faceSprite, glm::vec2 pos, float scale);
  // A marked face is drawn grey.
  void SetSignVisible(bool enable);
  void SetSignSprite(int index);
  bool IsSigned() const;
  void EnableHpBar(FighterMain* fighter);
  void DisableHpBar();
  void UpdateData();
  FighterMain* fighter() const { return fighter_.get(); }

  void Awake() override;
  void FixedUpdate() override { UpdateData(); }

 private:
  Ref<FighterMain> fighter_;
};

// The side's face: the portrait row, a shine round the leader's portrait that shows the fighter's hurt
// protection, and a lock over it that blinks while a desperate counter recovers.
class FightShowFaceGroup : public Component {
 public:
  static void Register(Type<FightShowFaceGroup>& type);
  std::vector<Ref<FightShowFaceUI>> showfaces;  // place 0 is the current fighter
  Ref<Image> shine;
  Ref<Object> lockRect;
  std::string teamID;
  int currentFristFighterIndex = 0;

  FighterRunGroup* runGroup() const { return runGroup_; }
  void SetGroup(FighterRunGroup* runGroup);
  // One portrait: place `index`, or `faceUI` when given.
  void SetFighter(std::shared_ptr<Sprite> faceSprite, const FighterData* data, int index,
                  FightShowFaceUI* faceUI = nullptr);
  // Lays out the whole row with the line-up's fighter `index` in place 0.
  void SetCurrentIndex(int index, bool isSignBefore, bool isEnableRelayTeamHpBar, int signIndex = 0);
  // After a lost team round: the next fighter of the line-up comes first.
  void NextFighter();
  void SetLock(bool enable);
  // Blinks of the lock; 0 holds it fully shown.
  void SetLockFadeSpeed(float speed);
  void SetShineColor(float r, float g, float b);

  void Awake() override { SetLock(false); }
  void Update() override;

 private:
  void LayoutRelay(int index);
  void LayoutRound(int index, bool isSignBefore);
  FighterRunGroup* runGroup_ = nullptr;  // the run record's, which outlives the HUD
  float lockFadeSpeed_ = 0;
  float lockPhase_ = 0;
};

// The wins row: a mark for every round the side has won, "P1" growing to the right and "P2" to the left.
class WinsUI : public Component {
 public:
  static void Register(Type<WinsUI>& type);
  Ref<TeamVO> team;
  std::shared_ptr<Sprite> winSprite;
  float spacing = 50;
  float markScale = 2;
  std::vector<Ref<Object>> winObj;

  Object* CreatWin();
  void DestroyAllWin();
  void Awake() override;
};

class ChatEmojiUI;

// One emoji of the panel.
class ChatEmojiButton : public Component {
 public:
  static void Register(Type<ChatEmojiButton>& type);
  Ref<ChatEmojiUI> emojiMainUI;
  int id = 0;
  Ref<ButtonCtrler> button;

  Image* image() const;
  glm::vec2 GetImageScale() const { return imageScale_; }
  // Shows the emoji in the player's own bubble (through the host in a LAN match) and closes the panel.
  void SendEmoji();
  // Finds the button and its picture; the panel binds its buttons itself while they are still hidden.
  void Bind();
  void Awake() override { Bind(); }
  void Start() override;

 private:
  Ref<Image> image_;
  glm::vec2 imageScale_{1};
};

// The emoji panel: a toggle button that opens a row of emoji.
class ChatEmojiUI : public Component {
 public:
  static void Register(Type<ChatEmojiUI>& type);
  Ref<ButtonCtrler> button;
  Ref<Object> targetTransform;
  Ref<Object> emojiTransform;
  std::vector<Ref<ChatEmojiButton>> emojis;

  void OnButtonUI();
  void EnableUI();
  void DisableUI();
  void SetActive(bool enable);
  bool GetActive() const;
  void SetDisActive() { SetActive(false); }
  ChatEmojiButton* GetEmojiButtonByID(int id) const;

  void Awake() override;
  void Start() override;

 private:
  Tween tween_;
  SequenceHandle closing_;
};

// One side's bubble: an emoji pops up over the panel for 2.5 s; a new one replaces it at once.
class FightEmojiUI : public Component {
 public:
  static void Register(Type<FightEmojiUI>& type);
  static constexpr float kShowTime = 2.5f;
  static constexpr float kPopTime = 0.3f;
  Ref<Image> emoImage;
  glm::vec3 initScale{1};

  void SendSprite(std::shared_ptr<Sprite> sprite, glm::vec2 scale);
  void SendSpriteByID(int id);
  void SetActive(bool enable);
  bool isShowing() const { return show_.running(); }

  void Awake() override;

 private:
  Sequence IESendSprite(std::shared_ptr<Sprite> sprite);
  SequenceHandle show_;
  Tween pop_;
};

}  // namespace rift
