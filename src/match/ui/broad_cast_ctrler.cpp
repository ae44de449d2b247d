/*
 * Shows the fight's announcements one at a time and plays their voices. The announcer makes each
 * piece from a template under its own object, destroys the one still showing, and then passes the
 * new one its round number or its winner. The shared motion works from the piece's own elapsed
 * time, so nothing has to tell a piece to end. Start of a round is a sequence: the round piece, a
 * wait, then the fight banner.
 */
#include "match/ui/broad_cast_ctrler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/audio_clip.h"
#include "engine/scene/template.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "fighter/fighter_main.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/utils.h"
#include "match/sound/sound_ctrl.h"
#include "match/team_vo.h"

namespace rift {

RIFT_REGISTER(BroadCastPiece, Component);
RIFT_REGISTER(RoundCtrler, Component);
RIFT_REGISTER(RoundOverUI, Component);
RIFT_REGISTER(BroadCastCtrler, Component);

namespace {

// A null clip or a missing sound controller means silence, so callers pass on whatever they hold
// without testing it.
void PlaySound(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  if (SoundCtrl* sound = SoundCtrl::I()) sound->PlayOnce(clip);
}

// Eases in and out: 0.25 gives 0.16, 0.5 gives 0.5. The clamp keeps times before the start at 0
// and after the end at 1, which the fade-out relies on.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

// ---- The shared motion ----

void BroadCastPiece::Register(Type<BroadCastPiece>& type) {
  type.Field("life", &BroadCastPiece::life)
      .Field("fadeIn", &BroadCastPiece::fadeIn)
      .Field("fadeOut", &BroadCastPiece::fadeOut)
      .Field("zoomFrom", &BroadCastPiece::zoomFrom)
      .Field("slideFrom", &BroadCastPiece::slideFrom)
      .Field("voice", &BroadCastPiece::voice);
}

void BroadCastPiece::Start() { PlaySound(voice); }

// Stores the template's scale and position as the resting pose before the motion changes them. The
// direct Update then sets the opening pose at once, so the piece does not appear at its resting
// size first.
void BroadCastPiece::Awake() {
  group_ = GetComponent<CanvasGroup>();
  if (!group_) group_ = object().AddComponent<CanvasGroup>();
  scale_ = object().localScale;
  if (auto* rect = GetComponent<RectTransform>()) position_ = glm::vec3(rect->anchoredPosition, 0);
  Update();
}

void BroadCastPiece::Update() {
  float in = fadeIn > 0 ? Smooth(elapsed_ / fadeIn) : 1.0f;
  // With the defaults the fade-out starts at 1.5 - 0.3 = 1.2 s and is half done at 1.35 s. A life
  // of 0 has no end to count back from, so it stays fully visible.
  float out = life > 0 && fadeOut > 0 ? 1 - Smooth((elapsed_ - (life - fadeOut)) / fadeOut) : 1.0f;
  // Runs from zoomFrom to 1 times the resting scale: from 1.8, halfway through the easing gives
  // 1.8 - 0.8 * 0.5 = 1.4.
  object().localScale = scale_ * (zoomFrom + (1 - zoomFrom) * in);
  if (auto* rect = GetComponent<RectTransform>())
    rect->anchoredPosition = glm::vec2(position_.x + slideFrom * (1 - in), position_.y);
  // The smaller value wins, so a life too short for both fades still ends at 0 instead of jumping.
  if (group_) group_->alpha = std::min(in, out);
  if (life > 0 && elapsed_ >= life) {
    Runtime::Get().Destroy(&object());
    return;
  }
  elapsed_ += Runtime::Get().time.deltaTime;
}

// ---- Round number ----

void RoundCtrler::Register(Type<RoundCtrler>& type) {
  type.Field("roundImage", &RoundCtrler::roundImage)
      .Field("NumImage", &RoundCtrler::NumImage)
      .Field("NumVoice", &RoundCtrler::NumVoice);
}

void RoundCtrler::Start() {
  if (!roundImage) Log::Warning("未链接roundImage!");
}

// Round 1 is entry 0. Pictures and voices are checked against their own list lengths, so a shorter
// voice list still lets the picture change.
void RoundCtrler::SetRoundNum(int Num) {
  Image* image = roundImage.get();
  if (!image || Num < 1 || Num > 5) return;
  auto i = static_cast<size_t>(Num - 1);
  if (i < NumImage.size()) image->sprite = NumImage[i];
  if (i < NumVoice.size()) PlaySound(NumVoice[i]);
  // Must follow the sprite change, because the size is taken from the new picture.
  image->SetNativeSize();
}

// ---- Round over ----

void RoundOverUI::Register(Type<RoundOverUI>& type) {
  type.Field("face", &RoundOverUI::face)
      .Field("winnerText", &RoundOverUI::winnerText)
      .Field("teamIco", &RoundOverUI::teamIco)
      .Field("p1TeamSprite", &RoundOverUI::p1TeamSprite)
      .Field("p2TeamSprite", &RoundOverUI::p2TeamSprite)
      .Field("overVoice", &RoundOverUI::overVoice);
}

void RoundOverUI::Start() {
  StartSequence(DestroyLater());
  if (!face || !teamIco) Log::Error("{}:请链接后再试！", object().name());
  PlaySound(Utils::RandomVoice(overVoice));
}

Sequence RoundOverUI::DestroyLater() {
  co_await WaitSeconds{2};
  Runtime::Get().Destroy(&object());
}

// A null fighter leaves the piece as it stands; a fighter without data gets an empty face and an
// empty name.
void RoundOverUI::SetWinner(FighterMain* fighter) {
  if (!fighter) return;
  FighterData* data = fighter->GetFighterData();
  if (Image* image = face.get()) {
    // Undoes ClearWinner, which switches the face off.
    image->SetEnabled(true);
    image->sprite = data ? data->faceIcon : nullptr;
  }
  if (Text* text = winnerText.get()) text->text = data ? data->GetFullName(".") : "";
  TeamVO* team = fighter->team.get();
  // P1's sign is also the fallback when the fighter has no team.
  if (Image* sign = teamIco.get()) sign->sprite = team && team->Name == "P2" ? p2TeamSprite : p1TeamSprite;
}

// Clears the face and the name only; the side's sign stays.
void RoundOverUI::ClearWinner() {
  if (Image* image = face.get()) image->SetEnabled(false);
  if (Text* text = winnerText.get()) text->text.clear();
}

// ---- The announcer ----

void BroadCastCtrler::Register(Type<BroadCastCtrler>& type) {
  type.Field("RoundBlock", &BroadCastCtrler::RoundBlock)
      .Field("FinRoundBlock", &BroadCastCtrler::FinRoundBlock)
      .Field("StartFight", &BroadCastCtrler::StartFight)
      .Field("RoundOver", &BroadCastCtrler::RoundOver)
      .Field("TimeOver", &BroadCastCtrler::TimeOver)
      .Field("DrawGame", &BroadCastCtrler::DrawGame)
      .Field("startVoices", &BroadCastCtrler::startVoices)
      .Field("startSounds", &BroadCastCtrler::startSounds)
      .Field("finalVoices", &BroadCastCtrler::finalVoices);
}

// The template is checked before anything is destroyed, so a missing one logs a warning and leaves
// the present piece on screen.
Object* BroadCastCtrler::Show(const std::shared_ptr<Template>& what, const char* label) {
  if (!what || !what->root) {
    Log::Warning("未设置播报预制件：{}", label);
    return nullptr;
  }
  // current_ is empty once a piece has removed itself, and then there is nothing to destroy.
  if (Object* old = current_.get()) Runtime::Get().Destroy(old);
  Object* made = Runtime::Get().Instantiate(*what->root, &object());
  current_ = made;
  return made;
}

void BroadCastCtrler::DoStartBlock(int roundNum) { StartSequence(RenderStartBlock(roundNum)); }

Sequence BroadCastCtrler::RenderStartBlock(int roundNum) {
  if (roundNum == -1)
    CreatFinRoundBlock();
  else
    CreatRoundBlock(roundNum);
  // Longer than the default life of a piece (1.5 s), so the round number has normally faded by
  // then; Show replaces one that has not.
  co_await WaitSeconds{2};
  CreatStartFight();
}

RoundCtrler* BroadCastCtrler::CreatRoundBlock(int roundNum) {
  Object* made = Show(RoundBlock, "RoundBlock");
  auto* round = made ? made->GetComponentInChildren<RoundCtrler>(true) : nullptr;
  if (round) round->SetRoundNum(roundNum);
  return round;
}

Object* BroadCastCtrler::CreatFinRoundBlock() {
  Object* made = Show(FinRoundBlock, "FinRoundBlock");
  // The call is tied to the piece: without a template neither is shown or heard.
  if (made) PlaySound(Utils::RandomVoice(finalVoices));
  return made;
}

Object* BroadCastCtrler::CreatStartFight() {
  Object* made = Show(StartFight, "StartFight");
  if (!made) return nullptr;
  PlaySound(Utils::RandomVoice(startVoices));
  // The voice is drawn at random, but the sound under it is the first entry each time.
  if (!startSounds.empty()) PlaySound(startSounds.front());
  return made;
}

// Returns null when the template is missing or holds no RoundOverUI; in the second case the piece
// is still shown.
RoundOverUI* BroadCastCtrler::CreatRoundOver(FighterMain* winner) {
  Object* made = Show(RoundOver, "RoundOver");
  auto* over = made ? made->GetComponentInChildren<RoundOverUI>(true) : nullptr;
  if (over) over->SetWinner(winner);
  return over;
}

Object* BroadCastCtrler::CreatDrawGame() { return Show(DrawGame, "DrawGame"); }

Object* BroadCastCtrler::CreatTimeOver() { return Show(TimeOver, "TimeOver"); }

}  // namespace rift
