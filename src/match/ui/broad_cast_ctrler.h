// The fight's announcements on the HUD canvas: the round number or the final round with its call, the "fight"
// banner, the round's winner, time over and a draw. The code decides what shows and which voice plays; the
// pieces' pictures and motion are their templates.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class AudioClip;
class CanvasGroup;
class FighterMain;
class Image;
class Sprite;
class Template;
class Text;

// The motion every announcement shares: it stamps in from a larger scale and slides in, holds, fades out and
// removes itself after `life` seconds of game time (0 keeps it until something else removes it). Its own sound,
// if it has one, plays when it starts.
class BroadCastPiece : public Component {
 public:
  static void Register(Type<BroadCastPiece>& type);

  float life = 1.5f;
  float fadeIn = 0.18f;
  float fadeOut = 0.3f;
  float zoomFrom = 1.8f;
  float slideFrom = 0;  // x offset at the start, in canvas units
  std::shared_ptr<AudioClip> voice;

  void Awake() override;
  void Start() override;
  void Update() override;
  float elapsed() const { return elapsed_; }

 private:
  Ref<CanvasGroup> group_;
  glm::vec3 scale_{1, 1, 1};
  glm::vec3 position_{0, 0, 0};
  float elapsed_ = 0;
};

// The round-number piece.
class RoundCtrler : public Component {
 public:
  static void Register(Type<RoundCtrler>& type);

  Ref<Image> roundImage;
  // One entry per round number 1-5.
  std::vector<std::shared_ptr<Sprite>> NumImage = std::vector<std::shared_ptr<Sprite>>(5);
  std::vector<std::shared_ptr<AudioClip>> NumVoice = std::vector<std::shared_ptr<AudioClip>>(5);

  void Start() override;
  // Rounds 1-5; another number changes nothing.
  void SetRoundNum(int Num);
};

// The round's winner: face, name and the side's sign; it removes itself after 2 s.
class RoundOverUI : public Component {
 public:
  static void Register(Type<RoundOverUI>& type);

  Ref<Image> face;
  Ref<Text> winnerText;
  Ref<Image> teamIco;
  std::shared_ptr<Sprite> p1TeamSprite, p2TeamSprite;
  std::vector<std::shared_ptr<AudioClip>> overVoice;

  void Start() override;
  void SetWinner(FighterMain* fighter);
  void ClearWinner();

 private:
  Sequence DestroyLater();
};

class BroadCastCtrler : public Component {
 public:
  static void Register(Type<BroadCastCtrler>& type);

  std::shared_ptr<Template> RoundBlock, FinRoundBlock, StartFight, RoundOver, TimeOver, DrawGame;
  std::vector<std::shared_ptr<AudioClip>> startVoices, startSounds, finalVoices;

  // The round number (-1 for the final round), 2 s later the fight banner.
  void DoStartBlock(int roundNum);
  RoundCtrler* CreatRoundBlock(int roundNum);
  Object* CreatFinRoundBlock();
  Object* CreatStartFight();
  RoundOverUI* CreatRoundOver(FighterMain* winner);
  Object* CreatDrawGame();
  Object* CreatTimeOver();
  // The piece shown now, if it is still there.
  Object* current() const { return current_.get(); }

 private:
  Sequence RenderStartBlock(int roundNum);
  // A new piece takes the place of one still showing.
  Object* Show(const std::shared_ptr<Template>& what, const char* label);
  Ref<Object> current_;
};

}  // namespace rift
