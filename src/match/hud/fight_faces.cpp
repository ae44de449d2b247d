/*
 * Runs the portrait row, the win marks, and the emoji panel and bubble of the fight HUD.
 * FightShowFaceGroup turns a line-up or a relay team into places and fills them through
 * SetFighter; a place with an hp bar then follows its fighter in FixedUpdate. A picked emoji goes
 * straight to the P1 bubble, or in a network mode leaves as an id through the local player, and
 * SendSpriteByID turns such an id back into a sprite. Panel and bubble keep handles to their
 * tweens and sequences and stop the old ones before starting new ones.
 */
#include "match/hud/fight_faces.h"

#include <algorithm>
#include <cmath>

#include "control/net/player_main.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/ui_utils.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/utils.h"
#include "match/fight_run_data.h"
#include "match/fighter_run_group.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/relay_fighter_vo.h"
#include "match/team_vo.h"

namespace rift {

RIFT_REGISTER(FightShowFaceUI, Component);
RIFT_REGISTER(FightShowFaceGroup, Component);
RIFT_REGISTER(WinsUI, Component);
RIFT_REGISTER(ChatEmojiButton, Component);
RIFT_REGISTER(ChatEmojiUI, Component);
RIFT_REGISTER(FightEmojiUI, Component);

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGrey{0.75f, 0.75f, 0.75f, 1};

// Looks for the data on the role itself first, then through its controller. Null means neither has
// it, and LayoutRound then skips that fighter.
const FighterData* DataOf(const Object* role) {
  if (!role) return nullptr;
  if (auto* data = role->GetComponent<FighterData>()) return data;
  auto* ctrler = role->GetComponent<FighterCtrler>();
  return ctrler ? ctrler->fighterData() : nullptr;
}

// The small face of a role: its face icon, or its portrait when it has none.
std::shared_ptr<Sprite> FaceOf(const FighterData* data) {
  if (!data) return nullptr;
  return data->faceIcon ? data->faceIcon : data->Portrait;
}

}  // namespace

// ---- One place of the portrait row ----

void FightShowFaceUI::Register(Type<FightShowFaceUI>& type) {
  type.Field("faceImage", &FightShowFaceUI::faceImage)
      .Field("signImage", &FightShowFaceUI::signImage)
      .Field("signSprites", &FightShowFaceUI::signSprites)
      .Field("hpBarRect", &FightShowFaceUI::hpBarRect)
      .Field("hpBarImage", &FightShowFaceUI::hpBarImage)
      .Field("fitToFrame", &FightShowFaceUI::fitToFrame)
      .Field("usePortrait", &FightShowFaceUI::usePortrait);
}

void FightShowFaceUI::Awake() {
  SetSignVisible(false);
  if (Image* sign = signImage.get()) Utils::SetTransformLossyScaleXPositive(sign->object());
  // Remembered before SetFace first changes the scale, since SetFace multiplies from this value.
  if (faceImage) defaultFaceScale = faceImage->object().localScale;
}

void FightShowFaceUI::SetFace(std::shared_ptr<Sprite> faceSprite, glm::vec2 pos, float scale) {
  Image* face = faceImage.get();
  if (!face) return;
  if (face->sprite != faceSprite) face->sprite = std::move(faceSprite);
  face->SetEnabled(static_cast<bool>(face->sprite));
  if (fitToFrame) return;
  if (auto* rect = face->GetComponent<RectTransform>()) rect->anchoredPosition = pos;
  // Scaled from the stored default and not from the current scale, so repeated calls do not add
  // up: a factor of 0.8 gives 0.8 of the default each time.
  face->object().localScale = {defaultFaceScale.x * scale, defaultFaceScale.y * scale, 0};
  face->SetNativeSize();
}

// The active state of the sign object is the only record of the mark; IsSigned reads it back.
void FightShowFaceUI::SetSignVisible(bool enable) {
  if (signImage) signImage->object().SetActive(enable);
  if (faceImage) faceImage->color = enable ? kGrey : kWhite;
}

void FightShowFaceUI::SetSignSprite(int index) {
  // An index without a sprite leaves the previous mark picture in place.
  if (!signImage || index < 0 || static_cast<size_t>(index) >= signSprites.size()) return;
  signImage->sprite = signSprites[static_cast<size_t>(index)];
}

bool FightShowFaceUI::IsSigned() const { return signImage && signImage->object().activeSelf(); }

void FightShowFaceUI::EnableHpBar(FighterMain* fighter) {
  fighter_ = fighter;
  if (hpBarRect) hpBarRect->SetActive(fighter != nullptr);
  // Filled at once, or the bar would show the last fighter's hp until the next FixedUpdate.
  UpdateData();
}

void FightShowFaceUI::DisableHpBar() {
  fighter_ = nullptr;
  if (hpBarRect) hpBarRect->SetActive(false);
}

void FightShowFaceUI::UpdateData() {
  FighterMain* f = fighter_.get();
  // Without a fighter the bar keeps its last fill, which is why DisableHpBar also hides it.
  if (f && hpBarImage) hpBarImage->fillAmount = f->hp_Percent();
}

// ---- The portrait row ----

void FightShowFaceGroup::Register(Type<FightShowFaceGroup>& type) {
  type.Field("showfaces", &FightShowFaceGroup::showfaces)
      .Field("shine", &FightShowFaceGroup::shine)
      .Field("lockRect", &FightShowFaceGroup::lockRect);
}

void FightShowFaceGroup::SetGroup(FighterRunGroup* runGroup) {
  if (!runGroup) return;
  // Selecting the same group again must not lay out the row from index 0, which would lose the
  // marks and the current fighter.
  if (runGroup == runGroup_) {
    Log::Info("头像列表已选中该队伍");
    return;
  }
  // Set before SetCurrentIndex, because LayoutRound takes its line-up from here.
  runGroup_ = runGroup;
  teamID = runGroup->id;
  SetCurrentIndex(0, false, false);
  SetLock(false);
}

void FightShowFaceGroup::SetFighter(std::shared_ptr<Sprite> faceSprite, const FighterData* data, int index,
                                    FightShowFaceUI* faceUI) {
  // A given faceUI wins over the index. An index outside the row finds no place, and the call does
  // nothing.
  if (!faceUI && index >= 0 && static_cast<size_t>(index) < showfaces.size())
    faceUI = showfaces[static_cast<size_t>(index)].get();
  if (!faceUI || !data) return;
  if (faceUI->usePortrait && data->Portrait) faceSprite = data->Portrait;
  // Clears the mark of whoever stood here before, so a layout has to set its own mark after this
  // call.
  faceUI->SetSignVisible(false);
  // A sprite scale of 10 keeps the face at its default size; 8 draws it at 0.8 of that.
  faceUI->SetFace(std::move(faceSprite), data->HeadPos, data->GetSpriteScale() / 10);
}

void FightShowFaceGroup::SetCurrentIndex(int index, bool isSignBefore, bool isEnableRelayTeamHpBar, int) {
  currentFristFighterIndex = index;
  if (isEnableRelayTeamHpBar) {
    LayoutRelay(index);
  } else {
    LayoutRound(index, isSignBefore);
  }
  // Outside the team modes, 20 to 25 and 33, only place 0 may stay visible, whatever the layout
  // has switched on.
  if (!GameMode::IsTeamMode())
    for (size_t i = 1; i < showfaces.size(); ++i)
      if (showfaces[i]) showfaces[i]->object().SetActive(false);
}

// Lines up the living first, turned so that the fighter at index leads, then the fallen in the
// reverse of the order deadFighters gives. Places left over are hidden.
void FightShowFaceGroup::LayoutRelay(int index) {
  GameCtrl* game = GameCtrl::I();
  TeamVO* team = game ? game->GetTeam(teamID) : nullptr;
  if (!team || !team->relayFighter) return;
  std::vector<FighterMain*> living = team->relayFighter->aliveFighters();
  std::vector<FighterMain*> fallen = team->relayFighter->deadFighters();
  std::reverse(fallen.begin(), fallen.end());
  // Guards the modulo below against a team with nobody left alive.
  if (!living.empty()) {
    int n = static_cast<int>(living.size());
    // The double modulo also brings a negative index into range. For A, B and C, index 1 gives B,
    // C, A and index -1 gives C, A, B.
    std::rotate(living.begin(), living.begin() + ((index % n) + n) % n, living.end());
  }
  for (size_t i = 0; i < showfaces.size(); ++i) {
    FightShowFaceUI* place = showfaces[i].get();
    if (!place) continue;
    FighterMain* fighter = nullptr;
    bool beaten = false;
    if (i < living.size()) {
      // With two living, one fallen and four places, places 0 and 1 take the living, place 2 the
      // fallen, and place 3 is hidden.
      fighter = living[i];
    } else if (i - living.size() < fallen.size()) {
      fighter = fallen[i - living.size()];
      beaten = true;
    }
    place->object().SetActive(fighter != nullptr);
    if (!fighter) continue;
    const FighterData* data = fighter->GetFighterData();
    SetFighter(FaceOf(data), data, 0, place);
    // The leader in place 0 gets no small hp bar; the others do, the fallen included.
    if (i == 0) {
      place->DisableHpBar();
    } else {
      place->EnableHpBar(fighter);
    }
    // Has to follow SetFighter, which takes the mark off.
    place->SetSignVisible(beaten);
  }
}

// Walks the line-up and works out a place for each fighter, so that the one at index lands in
// place 0 and those before it wrap round to the end of the row.
void FightShowFaceGroup::LayoutRound(int index, bool isSignBefore) {
  if (!runGroup_) return;
  const auto& lineUp = runGroup_->fighters;
  size_t places = showfaces.size();
  // The number of places is the divisor below and must not be 0.
  if (places == 0) return;
  FightRunData* run = GameCtrl::I() ? GameCtrl::I()->runData.get() : nullptr;
  int marked = 0;
  for (size_t k = 0; k < lineUp.size(); ++k) {
    // Place of line-up position k once the row is turned by -index.
    int p = ((static_cast<int>(k) - index) % static_cast<int>(places) + static_cast<int>(places)) %
            static_cast<int>(places);
    // With three fighters, three places and index 1, position 0 goes to place 2, position 1 to
    // place 0 and position 2 to place 1. Adding the number of places is needed because the
    // remainder of a negative number is negative or zero in C++.
    FightShowFaceUI* place = showfaces[static_cast<size_t>(p)].get();
    const FighterData* data = DataOf(lineUp[k].get());
    if (!place || !data) continue;
    place->object().SetActive(true);
    place->DisableHpBar();
    SetFighter(FaceOf(data), data, 0, place);
    // Fighters before index count as beaten. The first one marked reads round record 0, the second
    // record 1, and that record picks the ordinary or the ultimate mark; without a record the
    // ordinary one is used.
    if (isSignBefore && static_cast<int>(k) < index) {
      place->SetSignVisible(true);
      bool byUltimate = run && static_cast<size_t>(marked) < run->fightRoundDatas.size() &&
                        run->fightRoundDatas[static_cast<size_t>(marked)].isAoyiFinality;
      place->SetSignSprite(byUltimate ? 1 : 0);
      ++marked;
    }
  }
  for (size_t p = lineUp.size(); p < places; ++p)
    if (showfaces[p]) showfaces[p]->object().SetActive(false);
}

void FightShowFaceGroup::NextFighter() {
  Log::Info("头像更新");
  // At least 1, so that the modulo below is defined for an empty row.
  int places = std::max<int>(1, static_cast<int>(showfaces.size()));
  SetCurrentIndex((currentFristFighterIndex + 1) % places, true, false);
  SetLock(false);
}

// Switching either way ends the blinking and restores full alpha, so a lock hidden while half
// faded comes back opaque. SetLockFadeSpeed therefore has to be called after this, not before.
void FightShowFaceGroup::SetLock(bool enable) {
  lockFadeSpeed_ = 0;
  lockPhase_ = 0;
  Object* lock = lockRect.get();
  if (!lock) return;
  lock->SetActive(enable);
  std::vector<Image*> images;
  lock->GetComponentsInChildren<Image>(images, true);
  for (Image* image : images) image->color.a = 1;
}

void FightShowFaceGroup::SetLockFadeSpeed(float speed) { lockFadeSpeed_ = speed; }

void FightShowFaceGroup::SetShineColor(float r, float g, float b) {
  if (!shine) {
    Log::Info("未链接shine！");
    return;
  }
  shine->color = {r, g, b, 1};
}

void FightShowFaceGroup::Update() {
  Object* lock = lockRect.get();
  if (!lock || !lock->activeSelf() || lockFadeSpeed_ <= 0) return;
  lockPhase_ += Runtime::Get().time.deltaTime * lockFadeSpeed_ * 10;
  // Starts at 1 and swings down to 0 and back once per whole phase. The phase grows by ten times
  // the speed each second, so a speed of 0.1 blinks once a second.
  float a = 0.5f + 0.5f * std::cos(lockPhase_ * 6.2831853f);
  std::vector<Image*> images;
  lock->GetComponentsInChildren<Image>(images, true);
  for (Image* image : images) image->color.a = a;
}

// ---- Wins ----

void WinsUI::Register(Type<WinsUI>& type) {
  type.Field("winSprite", &WinsUI::winSprite).Field("spacing", &WinsUI::spacing).Field("markScale", &WinsUI::markScale);
}

void WinsUI::Awake() {
  if (!winSprite) Log::Error("未链接sprite");
}

Object* WinsUI::CreatWin() {
  Object* mark = UIUtils::CreatImage("win", &object());
  auto* rect = mark->GetComponent<RectTransform>();
  // The sign picks the edge the marks start from and the direction they grow in. A row without a
  // team is treated as P1.
  int side = FighterUICtrler::IsNumTeam(team ? team->Name : "P1");
  rect->anchorMin = rect->anchorMax = {side > 0 ? 0.0f : 1.0f, 0.5f};
  rect->pivot = {side > 0 ? 0.0f : 1.0f, 0.5f};
  // The count is taken before the new mark is added, so the first sits at 0. With a spacing of 50
  // the third is at 100 for a side of 1 and at -100 for a side of -1.
  rect->anchoredPosition = {static_cast<float>(winObj.size()) * static_cast<float>(side) * spacing, 0};
  mark->localScale = {markScale, markScale, 0};
  auto* image = mark->GetComponent<Image>();
  image->sprite = winSprite;
  image->SetNativeSize();
  winObj.emplace_back(mark);
  return mark;
}

void WinsUI::DestroyAllWin() {
  for (Ref<Object>& mark : winObj)
    if (mark) Runtime::Get().Destroy(mark.get());
  // Emptying the list also brings the next mark back to offset 0.
  winObj.clear();
}

// ---- The emoji panel ----

void ChatEmojiButton::Register(Type<ChatEmojiButton>& type) {
  type.Field("button", &ChatEmojiButton::button).Event("SendEmoji", &ChatEmojiButton::SendEmoji);
}

Image* ChatEmojiButton::image() const { return image_.get(); }

// May run more than once, from the panel and from the button's own Awake. A linked button is kept,
// and the picture is the button's own image or, failing that, the first one found among the
// children.
void ChatEmojiButton::Bind() {
  if (!button) button = GetComponent<ButtonCtrler>();
  image_ = button && button->ButtonImage ? button->ButtonImage.get() : object().GetComponentInChildren<Image>(true);
  if (image_) imageScale_ = {image_->object().localScale.x, image_->object().localScale.y};
}

void ChatEmojiButton::Start() {
  if (button) button->SetAction([this] { SendEmoji(); });
}

// In a network mode only the id is sent and no bubble is opened here. Otherwise the sprite goes to
// the P1 bubble along with its scale in the panel. The panel closes either way.
void ChatEmojiButton::SendEmoji() {
  if (GameMode::IsNetworkMode()) {
    NetworkData* room = NetworkData::I();
    if (PlayerMain* local = room ? room->GetLocalPlayer() : nullptr) local->CmdSendFightEmoji(id);
  } else if (FighterUICtrler* hud = FighterUICtrler::I()) {
    FighterUIGroup* group = hud->GetUIGroup("P1");
    if (FightEmojiUI* bubble = group ? group->GetEmojiUI() : nullptr)
      bubble->SendSprite(image_ ? image_->sprite : nullptr, imageScale_);
  }
  if (emojiMainUI) emojiMainUI->DisableUI();
}

void ChatEmojiUI::Register(Type<ChatEmojiUI>& type) {
  type.Field("button", &ChatEmojiUI::button)
      .Field("targetTransform", &ChatEmojiUI::targetTransform)
      .Field("emojiTransform", &ChatEmojiUI::emojiTransform)
      .Event("OnButtonUI", &ChatEmojiUI::OnButtonUI);
}

void ChatEmojiUI::Start() {
  // The toggle's own button is there once its object has woken.
  if (button) button->SetAction([this] { OnButtonUI(); });
  SetActive(false);
}

void ChatEmojiUI::Awake() {
  emojis.clear();
  std::vector<ChatEmojiButton*> found;
  if (emojiTransform) emojiTransform->GetComponentsInChildren<ChatEmojiButton>(found, true);
  for (size_t i = 0; i < found.size(); ++i) {
    found[i]->emojiMainUI = this;
    // The id is the position among the panel's children and is what a network match sends, so the
    // order has to be the same for all players.
    found[i]->id = static_cast<int>(i);
    found[i]->Bind();
    emojis.emplace_back(found[i]);
  }
}

void ChatEmojiUI::SetActive(bool enable) {
  Object* panel = targetTransform.get();
  if (!panel) return;
  panel->SetActive(enable);
  // Undoes the shrinking of DisableUI, which ends at scale 0; without it a panel switched on
  // directly would be invisible.
  panel->localScale = {1, 1, 1};
}

bool ChatEmojiUI::GetActive() const { return targetTransform && targetTransform->activeSelf(); }

// The panel counts as active until its closing has finished, so a click during those 0.3 s starts
// the closing again.
void ChatEmojiUI::OnButtonUI() {
  if (GetActive()) {
    DisableUI();
  } else {
    EnableUI();
  }
}

void ChatEmojiUI::EnableUI() {
  Object* panel = targetTransform.get();
  if (!panel) return;
  // A close still waiting would otherwise hide the panel shortly after it opens.
  closing_.Stop();
  tween_.Kill();
  SetActive(true);
  // Comes after SetActive, which sets the scale to 1 and would spoil the start of the pop.
  panel->localScale = {0, 0, 1};
  tween_ = Tween::Scale(panel, glm::vec3(1), 0.3f).SetEase(Ease::OutBack);
}

void ChatEmojiUI::DisableUI() {
  Object* panel = targetTransform.get();
  if (!panel || !panel->activeSelf()) return;
  tween_.Kill();
  tween_ = Tween::Scale(panel, glm::vec3(0, 0, 1), 0.3f);
  closing_.Stop();
  // Hides the panel once the shrink is over. The lambda takes the panel as a parameter and
  // captures nothing, because a coroutine keeps its parameters in its frame, while captures would
  // vanish with the temporary lambda at the first wait.
  closing_ = StartSequence([](ChatEmojiUI* self) -> Sequence {
    co_await WaitSeconds{0.3f};
    self->SetDisActive();
  }(this));
}

ChatEmojiButton* ChatEmojiUI::GetEmojiButtonByID(int id) const {
  for (const Ref<ChatEmojiButton>& b : emojis)
    if (b && b->id == id) return b.get();
  return nullptr;
}

// ---- The bubble ----

void FightEmojiUI::Register(Type<FightEmojiUI>& type) { type.Field("emoImage", &FightEmojiUI::emoImage); }

void FightEmojiUI::Awake() {
  // Taken before the first pop, which starts from scale 0; IESendSprite grows the bubble back to
  // this size.
  initScale = object().localScale;
  UIUtils::EnableChildImage(&object(), false);
}

void FightEmojiUI::SetActive(bool enable) { UIUtils::EnableChildImage(&object(), enable); }

void FightEmojiUI::SendSprite(std::shared_ptr<Sprite> sprite, glm::vec2 scale) {
  // No sprite means no change: an emoji already on show stays.
  if (!sprite) return;
  UIUtils::EnableChildImage(&object(), true);
  // The old sequence has to stop first, or its remaining waits would shrink and hide the new emoji
  // too early.
  show_.Stop();
  pop_.Kill();
  if (emoImage) emoImage->object().localScale = {scale.x, scale.y, 0};
  show_ = StartSequence(IESendSprite(std::move(sprite)));
}

// Takes the sprite by value, so the coroutine holds its own reference.
Sequence FightEmojiUI::IESendSprite(std::shared_ptr<Sprite> sprite) {
  glm::vec3 full{initScale.x, initScale.y, 0};
  object().localScale = {0, 0, 0};
  if (emoImage) {
    emoImage->sprite = std::move(sprite);
    emoImage->SetNativeSize();
  }
  pop_ = Tween::Scale(&object(), full, kPopTime).SetEase(Ease::OutBack);
  object().SetAsLastSibling();
  // The wait starts together with the pop, so of the 2.5 s about 2.2 are at full size. The shrink
  // adds 0.3 s, and the images go off after 2.8 s.
  co_await WaitSeconds{kShowTime};
  pop_ = Tween::Scale(&object(), glm::vec3(0), kPopTime);
  co_await WaitSeconds{kPopTime};
  UIUtils::EnableChildImage(&object(), false);
}

// Looks the id up in this HUD's own panel and borrows that button's picture and scale. A failed
// lookup is logged and leaves the bubble as it is.
void FightEmojiUI::SendSpriteByID(int id) {
  FighterUICtrler* hud = FighterUICtrler::I();
  ChatEmojiButton* button = hud && hud->chatEmojiUI ? hud->chatEmojiUI->GetEmojiButtonByID(id) : nullptr;
  if (!button) {
    Log::Warning("未找到表情ID");
    return;
  }
  if (!button->image() || !button->image()->sprite) {
    Log::Warning("未找到表情sprite");
    return;
  }
  SendSprite(button->image()->sprite, button->GetImageScale());
}

}  // namespace rift
