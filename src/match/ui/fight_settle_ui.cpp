/*
 * Fills in the result screens and takes the player on from them. On the challenge screens a key or
 * the button calls the virtual Back; each override first asks BeginBack, which lets a single call
 * through after the delay, and then loads its destination. The duel screen is separate, has no
 * delay, and hands the leave to the fight controller. Results are indexes into sprite and voice
 * lists, and an index outside a list gives no picture or no sound.
 */
#include "match/ui/fight_settle_ui.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/media/audio_clip.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/animation/an_button.h"
#include "foundation/ui/frames/item_frame_ui.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "frontend/main_game.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "progression/records/trial_tower_data.h"

namespace rift {

RIFT_REGISTER(FightSettleUI, Component);
RIFT_REGISTER(FightWaveSettleUI, FightSettleUI);
RIFT_REGISTER(FightAdventureSettleUI, FightWaveSettleUI);
RIFT_REGISTER(FightTrialSettleUI, FightSettleUI);
RIFT_REGISTER(FightDuelSettleUI, Component);

namespace {

// Gives null both for an index outside the list and for an entry that is not linked. The sign is
// tested before the cast, since -1 as size_t would be a huge index.
template <typename T>
T* Entry(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

std::shared_ptr<Sprite> SpriteAt(const std::vector<std::shared_ptr<Sprite>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

// Without an input system no key counts as pressed.
bool AnyKeyDown() { return Input::Exists() && Input::Get().anyKeyDown(); }

void PlayResultVoice(const std::vector<std::shared_ptr<AudioClip>>& voices, int index) {
  if (index < 0 || index >= static_cast<int>(voices.size())) return;
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->PlayAudioOnce(voices[static_cast<size_t>(index)]);
}

}  // namespace

// ---- The challenge screens ----

void FightSettleUI::Register(Type<FightSettleUI>& type) {
  type.Field("waitBackTime", &FightSettleUI::waitBackTime)
      .Field("resultSprites", &FightSettleUI::resultSprites)
      .Field("resultVoices", &FightSettleUI::resultVoices)
      .Field("resultImage", &FightSettleUI::resultImage)
      .Field("backButtom", &FightSettleUI::backButtom)
      .Event("Back", &FightSettleUI::Back);
}

void FightSettleUI::Awake() {
  // Back is virtual, so the button runs the override of the actual screen, the same one Update
  // calls for a key.
  if (Button* button = backButtom.get()) button->onClick.AddListener([this] { Back(); }, this);
  StartSequence(WaitAllowBack());
}

// Presses during the delay are dropped, not kept: with the default 1 s, a key at 0.4 s does
// nothing and has to be pressed again.
Sequence FightSettleUI::WaitAllowBack() {
  co_await WaitSeconds{waitBackTime};
  AllowBack();
}

void FightSettleUI::Update() {
  if (AnyKeyDown()) Back();
}

void FightSettleUI::SetResult(int index) {
  if (Image* image = resultImage.get()) image->sprite = SpriteAt(resultSprites, index);
  PlayResultVoice(resultVoices, index);
}

// A click can reach Back twice in one frame, through the button and through the key test.
// isBacking is never cleared here, so the second call gets false and the scene is loaded once.
bool FightSettleUI::BeginBack() {
  if (isBacking || !isAllowBack) return false;
  isBacking = true;
  return true;
}

// The base screen has no destination: it uses up the one leave, and the overrides add the loading.
void FightSettleUI::Back() { BeginBack(); }

void FightWaveSettleUI::Register(Type<FightWaveSettleUI>& type) {
  type.Field("waveNum", &FightWaveSettleUI::waveNum).Field("waveText", &FightWaveSettleUI::waveText);
}

void FightWaveSettleUI::SetResultWave(int index, int num) {
  SetResult(index);
  waveNum = num;
  if (Text* text = waveText.get()) text->text = fmt::format("{}波", num);
}

// Stage 2, round 3 reads "2-3"; waveNum keeps only the round.
void FightWaveSettleUI::SetResultRound(int index, int stage, int round) {
  SetResult(index);
  waveNum = round;
  if (Text* text = waveText.get()) text->text = fmt::format("{}-{}", stage, round);
}

void FightWaveSettleUI::Back() {
  if (!BeginBack()) return;
  // The mode is read when the player leaves, not when the screen is made, so it must still be that
  // of the finished fight.
  if (GameMode::IsAdventureMode())
    MainGame::LoadAdventure();
  else if (GameMode::IsEndlessMode())
    MainGame::LoadEndless();
  else if (GameMode::IsBossTeamRelayMode())
    MainGame::LoadMenu();
}

void FightAdventureSettleUI::Register(Type<FightAdventureSettleUI>& type) {
  type.Field("rewardSlot", &FightAdventureSettleUI::rewardSlot)
      .Field("rewardTrans", &FightAdventureSettleUI::rewardTrans)
      .Field("winSign", &FightAdventureSettleUI::winSign)
      .Field("loseSign", &FightAdventureSettleUI::loseSign)
      .Field("dragCtrler", &FightAdventureSettleUI::dragCtrler);
}

// isWin is read once here, so whoever makes the screen sets it before Start runs.
void FightAdventureSettleUI::Start() {
  if (RectTransform* sign = winSign.get()) sign->object().SetActive(isWin);
  if (RectTransform* sign = loseSign.get()) sign->object().SetActive(!isWin);
  if (isWin) StartSequence(RenderRewards());
}

// Lays out one reward every 0.25 s. The third (i = 2) sits at x = 210, moves the row to -110 and
// opens the drag range down to -210, so a long row stays reachable by dragging.
Sequence FightAdventureSettleUI::RenderRewards() {
  for (size_t i = 0; i < items.size(); ++i) {
    RectTransform* row = rewardTrans.get();
    // Looked up again for each item, because the row may have gone during the wait; the sequence
    // then simply ends.
    if (!rewardSlot || !rewardSlot->root || !row) co_return;
    const float at = static_cast<float>(i);
    Object* made = Runtime::Get().Instantiate(*rewardSlot->root, &row->object());
    made->SetName(rewardSlot->root->name() + std::to_string(i));
    if (auto* rect = made->GetComponent<RectTransform>()) rect->anchoredPosition = {at * kSlotStep, 0};
    // The template's scale is read before it is set to 0; it is the size the slot grows back to.
    glm::vec3 own = made->localScale;
    made->localScale = glm::vec3(0);
    Tween::Scale(made, own, kSlotTime);
    if (auto* slot = made->GetComponent<ItemFrameUI>()) {
      slot->SetItem(items[i]);
      // The slot is still at scale 0 at this point, so the button is given its resting scale
      // explicitly.
      if (AN_Button* press = slot->anButton()) press->SetOriginalScale(glm::vec3(1));
    }
    if (DragCtrler* drag = dragCtrler.get()) drag->limitRangeX.x = at * -kSlotStep;
    Object* rowObject = &row->object();
    // Starts from where the row is now, so a row that was moved meanwhile does not jump back
    // first.
    float fromX = row->anchoredPosition.x;
    // The tween runs on after this step, so it reaches the row through a Ref and skips it once it
    // is gone.
    Ref<RectTransform> rowRef(row);
    Tween::Value(rowObject, fromX, at * -kRowShift, kSlotTime, [rowRef](float x) {
      if (RectTransform* r = rowRef.get()) r->anchoredPosition.x = x;
    });
    // As long as both tweens, so one slot has settled before the next appears.
    co_await WaitSeconds{kSlotTime};
  }
}

// Goes to the adventure hub without asking the mode, unlike the wave screen it derives from.
void FightAdventureSettleUI::Back() {
  if (!BeginBack()) return;
  MainGame::LoadAdventure();
}

void FightTrialSettleUI::Register(Type<FightTrialSettleUI>& type) {
  type.Field("laysNameText", &FightTrialSettleUI::laysNameText)
      .Field("laysText", &FightTrialSettleUI::laysText)
      .Field("rebornText", &FightTrialSettleUI::rebornText);
}

// Takes the layer reached as well as the result. With 2 failures on record, a loss (index 1) shows
// 3 and a win shows 2; only the displayed number is raised, the tower's data is left alone.
void FightTrialSettleUI::SetResult(int index, int layNum) {
  FightSettleUI::SetResult(index);
  GlobalData* hub = GlobalData::I();
  const TrialTowerData* tower = hub ? hub->config->trialTowerData() : nullptr;
  int retries = tower ? tower->failedTime : 0;
  if (index == 1) {
    ++retries;
    // Only a loss changes the label; otherwise the template's text stays.
    if (Text* name = laysNameText.get()) name->text = "最终层数：";
  }
  if (Text* lays = laysText.get()) lays->text = fmt::format("{}层", layNum);
  if (Text* reborn = rebornText.get()) reborn->text = fmt::format("{}次", retries);
}

void FightTrialSettleUI::Back() {
  if (!BeginBack()) return;
  MainGame::LoadTrialTower();
}

// ---- The duel screen ----

void FightDuelSettleUI::Register(Type<FightDuelSettleUI>& type) {
  type.Field("fighterImage", &FightDuelSettleUI::fighterImage)
      .Field("textNames", &FightDuelSettleUI::textNames)
      .Field("ringImage", &FightDuelSettleUI::ringImage)
      .Field("ringSprite", &FightDuelSettleUI::ringSprite)
      .Field("resultImage", &FightDuelSettleUI::resultImage)
      .Field("resultSprite", &FightDuelSettleUI::resultSprite)
      .Field("resultVoices", &FightDuelSettleUI::resultVoices)
      .Field("button", &FightDuelSettleUI::button)
      .Event("QuitGame", &FightDuelSettleUI::QuitGame);
}

void FightDuelSettleUI::Start() {
  if (Button* b = button.get()) b->onClick.AddListener([this] { QuitGame(); }, this);
  if (Image* ring = ringImage.get()) {
    Object& o = ring->object();
    // The final angle comes from the template and is read before the ring is turned to -180, so
    // the 1 s spin ends where the ring was placed.
    float rotation = o.localRotation;
    o.localRotation = -180;
    Tween::Rotate(&o, rotation, 1);
  }
  if (Image* stamp = resultImage.get()) {
    Object& o = stamp->object();
    // Stored before the stamp is blown up to 4, as the target of the tween. OutBack runs slightly
    // past that scale and then settles, which gives the stamp its impact.
    glm::vec3 scale = o.localScale;
    o.localScale = glm::vec3(4, 4, 1);
    Tween::Scale(&o, scale, 0.5f).SetEase(Ease::OutBack);
  }
}

void FightDuelSettleUI::FixedUpdate() {
  if (AnyKeyDown()) QuitGame();
}

void FightDuelSettleUI::QuitGame() {
  if (GameCtrl* game = GameCtrl::I()) game->QuitGameSense();
}

void FightDuelSettleUI::SetImages(const std::vector<std::shared_ptr<Sprite>>& sprites) {
  // Stops at the shortest of the sprites, the images and 3; with one sprite, the second and third
  // images stay as they were.
  for (size_t i = 0; i < sprites.size() && i < 3 && i < fighterImage.size(); ++i) {
    Image* image = fighterImage[i].get();
    if (!image) continue;
    if (!sprites[i]) {
      image->object().SetActive(false);
      continue;
    }
    // An earlier call may have hidden this image for want of a sprite.
    image->object().SetActive(true);
    RectTransform* rect = image->rectTransform();
    // Read before the sprite changes, because SetNativeSize overwrites it.
    float width = rect ? rect->sizeDelta.x : 0;
    image->sprite = sprites[i];
    image->SetNativeSize();
    // Scales both sides by one factor: a width of 200 and a picture of 400 x 600 give 0.5, so 200
    // x 300. The test on the new width avoids dividing by 0.
    if (rect && rect->sizeDelta.x > 0) rect->sizeDelta = rect->sizeDelta * (width / rect->sizeDelta.x);
  }
}

void FightDuelSettleUI::SetName(int index, const std::string& name) {
  Text* text = Entry(textNames, index);
  // Entry returns null in two cases; this test separates them, so only a bad index is logged and
  // an unlinked text is passed over quietly.
  if (index < 0 || index >= static_cast<int>(textNames.size())) {
    Log::Info("索引超出！！");
    return;
  }
  if (text) text->text = name;
}

void FightDuelSettleUI::SetResult(int index) {
  if (Image* stamp = resultImage.get()) {
    stamp->sprite = SpriteAt(resultSprite, index);
    stamp->SetNativeSize();
  }
  if (Image* ring = ringImage.get()) {
    // Only a loss has its own ring; win, draw and perfect win share entry 0, while the stamp above
    // differs for each.
    ring->sprite = SpriteAt(ringSprite, index == 1 ? 1 : 0);
    ring->SetNativeSize();
  }
  PlayResultVoice(resultVoices, index);
}

}  // namespace rift
