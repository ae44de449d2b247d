/*
 * Drives the fight HUD: one panel per side, the match clock, the pause menu, and the loading and
 * result screens. FighterUICtrler finds each side's fighter, by polling team leaders in Update or
 * through InitFighter, and hands it to that side's FighterUIGroup, which passes it on to its bars,
 * name, faces and skill buttons. From then on the bars read the fighter themselves in FixedUpdate
 * and ease their pictures towards its values. Screens are built from templates when needed, and
 * those put in UIList are later found by component type. Pausing depends on isAllowShiftPause,
 * which Initialize sets and a result screen clears.
 */
#include "match/hud/fighter_ui_ctrler.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "control/input/control_links.h"
#include "control/input/fighter_control.h"
#include "control/net/player_main.h"
#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "foundation/global_data.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/singleton.h"
#include "foundation/ui/ui_utils.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "frontend/loading_state.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/utils_icon_button.h"
#include "foundation/utils.h"
#include "match/camera/camera_ctrl.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/team_vo.h"
#include "match/training_ctrler.h"
#include "match/ui/fight_settle_ui.h"
#include "match/ui/load_fight_stage.h"
#include "progression/adventure/adventure_data.h"

namespace rift {

RIFT_REGISTER(HpBarUI, Component);
RIFT_REGISTER(EnergyBarUI, Component);
RIFT_REGISTER(AoyiBarUI, Component);
RIFT_REGISTER(NameUI, Component);
RIFT_REGISTER(GameTimeUI, Component);
RIFT_REGISTER(FighterUIGroup, Component);
RIFT_REGISTER(FighterUICtrler, Component);

namespace {

// The bars animate in FixedUpdate, so they scale their movement by the fixed step and not by the
// frame time.
float StepTime() { return Runtime::Get().time.fixedDeltaTime; }

// Null while there is no GameCtrl or it holds no run data, so callers test the result before
// reading it.
FightRunData* RunData() {
  GameCtrl* game = GameCtrl::I();
  return game ? game->runData.get() : nullptr;
}

// Mirrors a panel laid out for the left side: every rectangle moves to the other side, pictures are flipped about
// their unmirrored pivot (so slants and fills run the other way) and texts align the other way. Pictures are
// leaves of the layout.
void MirrorLayout(Object& object) {
  // Works on the children and not on the object passed in, so the panel's own placement is left
  // alone. A second pass would undo the first, which is why it must run just once per panel.
  for (auto& child : object.children()) {
    bool isPicture = child->GetComponent<Image>() != nullptr;
    if (auto* rect = child->GetComponent<RectTransform>()) {
      // The two anchors swap roles, so the old minimum has to be kept before it is overwritten: a
      // span of 0.1 to 0.4 becomes 0.6 to 0.9.
      float minX = rect->anchorMin.x;
      rect->anchorMin.x = 1 - rect->anchorMax.x;
      rect->anchorMax.x = 1 - minX;
      if (!isPicture) rect->pivot.x = 1 - rect->pivot.x;
      rect->anchoredPosition.x = -rect->anchoredPosition.x;
    }
    if (isPicture) child->localScale.x = -child->localScale.x;
    if (auto* text = child->GetComponent<Text>()) {
      int a = static_cast<int>(text->alignment);
      // Relies on TextAnchor running in rows of three, with the remainder by 3 as the column.
      // Columns 0 and 2 trade places within their row and the middle stays: 3 becomes 5, 5 becomes
      // 3, 4 is unchanged.
      if (a % 3 != 1) text->alignment = static_cast<TextAnchor>(a - a % 3 + (2 - a % 3));
    }
    MirrorLayout(*child);
  }
}

}  // namespace

// ---- Hp bar ----

void HpBarUI::Register(Type<HpBarUI>& type) {
  type.Field("hpBar", &HpBarUI::hpBar)
      .Field("hpWhiteBar", &HpBarUI::hpWhiteBar)
      .Field("shieldBar", &HpBarUI::shieldBar);
}

void HpBarUI::Awake() {
  // Neither value is among the registered fields, so tuning them means changing them here.
  trackSpeed = 0.5f;
  stopTrackTime = 0.3f;
}

float HpBarUI::GetHpRatio() const {
  FighterMain* f = owner_.get();
  if (!f) return 0;
  // The scale grows when health and shield together exceed the maximum, so the two parts never add
  // up to more than a full bar. With hpMax 100, hp 80 and shield 40 the total is 120: health takes
  // 0.67 and shield 0.33. GetShieldRatio must use the same total, or the two would stop meeting.
  float total = static_cast<float>(std::max(f->hpMax(), f->hp() + f->shield()));
  return total > 0 ? static_cast<float>(f->hp()) / total : 0.0f;
}

float HpBarUI::GetShieldRatio() const {
  FighterMain* f = owner_.get();
  if (!f) return 0;
  float total = static_cast<float>(std::max(f->hpMax(), f->hp() + f->shield()));
  return total > 0 ? static_cast<float>(f->shield()) / total : 0.0f;
}

void HpBarUI::SetOwner(FighterMain* fighter) {
  // Setting the same fighter again keeps the running animation; a new one makes the bars jump
  // straight to its values instead of sliding over from the previous fighter's.
  if (owner_.get() == fighter) return;
  owner_ = fighter;
  float ratio = GetHpRatio();
  if (hpBar) hpBar->fillAmount = ratio;
  if (hpWhiteBar) hpWhiteBar->fillAmount = ratio;
  if (shieldBar) shieldBar->fillAmount = ratio + GetShieldRatio();
}

// Three layers move at different times: the health bar slides to the real ratio, the shield sits
// on its end, and the white bar stays behind to show what was lost. Health is moved last, so the
// other two work from the position it had at the end of the previous step.
void HpBarUI::FixedUpdate() {
  if (!owner_ || !hpBar) return;
  float dt = StepTime();
  float ratio = GetHpRatio();
  Image& hp = *hpBar;
  rest_ += dt;
  // rest_ measures how long the health bar has stood still, so a run of hits keeps holding the
  // white bar back until stopTrackTime has passed after the last slide. The comparison is exact
  // and counts on Num_Attract ending on ratio itself.
  if (hp.fillAmount != ratio) rest_ = 0;
  if (Image* white = hpWhiteBar.get()) {
    if (rest_ > stopTrackTime)
      white->fillAmount = Utils::Num_Attract(hp.fillAmount, white->fillAmount, trackSpeed * dt);
    // When health rises past the white bar, the white bar is lifted with it, so it never ends
    // short of the health bar.
    if (white->fillAmount < hp.fillAmount) white->fillAmount = hp.fillAmount;
  }
  if (Image* shield = shieldBar.get()) shield->fillAmount = GetShieldRatio() + hp.fillAmount;
  hp.fillAmount = Utils::Num_Attract(ratio, hp.fillAmount, trackSpeed * dt * 1.25f);
}

// ---- Character meter ----

void EnergyBarUI::Register(Type<EnergyBarUI>& type) {
  type.Field("barImage", &EnergyBarUI::barImage)
      .Field("lines", &EnergyBarUI::lines)
      .Field("fullParticle", &EnergyBarUI::fullParticle)
      .Field("fullGlow", &EnergyBarUI::fullGlow)
      .Field("width", &EnergyBarUI::width);
}

void EnergyBarUI::SetOwner(FighterMain* owner) {
  owner_ = owner;
  // With no owner the lines keep their old spacing; FixedUpdate then stops at its owner check.
  if (owner) SetEnergyMax(static_cast<float>(owner->energyMax()));
}

void EnergyBarUI::SetEnergyMax(float energy) {
  for (size_t i = 0; i < lines.size(); ++i) {
    Object* line = lines[i].get();
    if (!line) continue;
    bool shown = energy > 0 && static_cast<float>(i) <= std::floor(energy);
    line->SetActive(shown);
    if (auto* rect = line->GetComponent<RectTransform>(); rect && shown)
      rect->anchoredPosition.x = width / energy * static_cast<float>(i);
  }
}

void EnergyBarUI::SetEnable(bool enabled) {
  object().SetActive(enabled);
  // Sets the fill at once, so a bar that has just been shown starts at the right level rather than
  // sliding to it.
  UpdateCurrentEnergy();
}

void EnergyBarUI::UpdateCurrentEnergy() {
  FighterMain* f = owner_.get();
  if (f && barImage && f->energyMax() > 0) barImage->fillAmount = f->energy() / static_cast<float>(f->energyMax());
}

void EnergyBarUI::SetBarColor(glm::vec4 color) {
  if (barImage) barImage->color = color;
  if (fullParticle) fullParticle->startColor = RandomColor{color, color, false};
}

void EnergyBarUI::OnEnterFullBar() {
  if (fullGlow) fullGlow->object().SetActive(true);
  if (!fullParticle) return;
  fullParticle->looping = true;
  fullParticle->Play();
}

void EnergyBarUI::OnExitFullBar() {
  if (fullGlow) fullGlow->object().SetActive(false);
  if (fullParticle) fullParticle->looping = false;  // the sparkle ends its current cycle
}

void EnergyBarUI::FixedUpdate() {
  FighterMain* f = owner_.get();
  if (!f || !barImage || f->energyMax() <= 0) return;
  float target = f->energy() / static_cast<float>(f->energyMax());
  barImage->fillAmount = Utils::Num_Attract(target, barImage->fillAmount, trackSpeed * StepTime());
  // Fullness is judged by the drawn bar and not by the fighter's energy, so the effects wait until
  // the bar has visibly reached its end. isFull_ then makes the enter and exit handlers run on the
  // change alone, not on every step.
  bool full = barImage->fillAmount == 1;
  if (full && fullGlow) {
    double t = Runtime::Get().time.time * 2;
    // The glow breathes between 0.35 and 1 once a second: at 0 s the wave is 0 and alpha 0.35, at
    // 0.25 s it is 0.5 and alpha 0.675, at 0.5 s it is 1 and alpha 1.
    fullGlow->color.a = 0.35f + 0.65f * static_cast<float>(1 - std::abs(std::fmod(t, 2.0) - 1));
  }
  if (full == isFull_) return;
  isFull_ = full;
  if (full) {
    OnEnterFullBar();
  } else {
    OnExitFullBar();
  }
}

// ---- Qi gauge ----

void AoyiBarUI::Register(Type<AoyiBarUI>& type) {
  type.Field("bars", &AoyiBarUI::bars)
      .Field("outlines", &AoyiBarUI::outlines)
      .Field("countText", &AoyiBarUI::countText);
}

void AoyiBarUI::Awake() {
  trackSpeed = 7.5f;
  // The colour of a filled bar is taken from the first bar here, before FixedUpdate starts tinting
  // unfilled bars. The outlines take the same colour with zero alpha, so later code has to change
  // alpha alone.
  if (!bars.empty() && bars[0]) barColor = bars[0]->color;
  for (auto& outline : outlines)
    if (outline) outline->color = {barColor.r, barColor.g, barColor.b, 0};
}

void AoyiBarUI::FixedUpdate() {
  FighterMain* f = Owner.get();
  if (!f) return;
  // trackSpeed is not multiplied by the step time here, unlike in the other bars: it is an amount
  // per fixed step, so changing the fixed step changes how fast the gauge moves.
  NowNum = Utils::Num_Attract(f->qi(), NowNum, trackSpeed);
  bool gaugeFull = !bars.empty() && NowNum >= 100.0f * static_cast<float>(bars.size());
  double t = Runtime::Get().time.time * 2;
  float p = static_cast<float>(1 - std::abs(std::fmod(t, 2.0) - 1));  // ping-pong, a cycle a second
  for (size_t i = 0; i < bars.size(); ++i) {
    Image* bar = bars[i].get();
    if (!bar) continue;
    // Each bar stands for 100 points of qi. At NowNum 250 the first two bars are full, the third
    // is at 0.5 and the count reads 2.
    bar->fillAmount = std::clamp((NowNum - 100.0f * static_cast<float>(i)) / 100.0f, 0.0f, 1.0f);
    Image* outline = i < outlines.size() ? outlines[i].get() : nullptr;
    // The bar's colour doubles as its state: half-transparent white means not yet full, barColor
    // means already announced. The flash therefore plays once per filling, and barColor has to
    // differ from that white for the change to be noticed.
    if (bar->fillAmount < 1) {
      bar->color = {1, 1, 1, 0.5f};
      if (outline) outline->color.a = 0;
    } else if (bar->color != barColor) {
      bar->color = barColor;  // just filled: take the colour and flash once
      if (outline) StartSequence(ShineOnce(outline));
    } else if (outline && gaugeFull) {
      outline->color.a = p;
    }
  }
  if (countText) {
    std::string count = std::to_string(static_cast<int>(NowNum / 100));
    if (countText->text != count) countText->text = count;
  }
}

Sequence AoyiBarUI::ShineOnce(Image* outline) {
  // The sequence lives across frames, during which the picture may be destroyed, so it holds a Ref
  // and tests it again before each write.
  Ref<Image> glow(outline);
  for (float elapsed = 0; elapsed < 0.25f; elapsed += Runtime::Get().time.deltaTime) {
    // Rises and falls in a straight line over a quarter of a second: 0 at the start, 0.5 at 0.0625
    // s, 1 at 0.125 s. Frames rarely land exactly on the end, hence the explicit reset to 0 after
    // the loop.
    float d = 1 - std::abs(elapsed / 0.25f * 2 - 1);
    if (!glow) co_return;
    glow->color.a = d;
    co_await WaitFrame{};
  }
  if (glow) glow->color.a = 0;
}

// ---- Name, wins, timer ----

void NameUI::Register(Type<NameUI>& type) { type.Field("NameText", &NameUI::NameText); }

void NameUI::Awake() {
  if (!NameText) NameText = GetComponent<Text>();
  if (!NameText) Log::Warning("未链接NameText");
}

// Owner has to be set first, as FighterUIGroup::SetOwner does. The text is written once per call,
// so a later change of name needs another call.
void NameUI::RenderText() {
  FighterMain* f = Owner.get();
  if (!f) {
    Log::Error("未定义所有对象");
    return;
  }
  FighterData* data = f->GetFighterData();
  FighterCtrler* ctrler = f->GetCtrler();
  // Falls back from the fighter's data to the controller's name, and to an empty text when there
  // is neither.
  if (NameText) NameText->text = data ? data->GetFullName(".") : ctrler ? ctrler->Name() : "";
}

void GameTimeUI::Register(Type<GameTimeUI>& type) {
  type.Field("timeText", &GameTimeUI::timeText)
      .Field("infinite", &GameTimeUI::infinite)
      .Field("roundText", &GameTimeUI::roundText)
      .Field("frame", &GameTimeUI::frame);
}

// Mode 0 hides the whole clock, 1 shows the digits, 2 shows the infinite sign; the frame is
// visible in both shown modes. Other values are ignored and leave the mode as it was.
void GameTimeUI::SetTimeUI(int index) {
  if (index < 0 || index > 2) return;
  mode_ = index;
  if (timeText) timeText->object().SetActive(index == 1);
  if (infinite) infinite->SetActive(index == 2);
  for (Ref<Object>& part : frame)
    if (part) part->SetActive(index != 0);
}

void GameTimeUI::RenderTimeUI(int Time) {
  if (Time < 0 || !timeText) return;
  // Two digits with a leading zero: 7 gives "07". Hundreds are dropped, which is why Start sends
  // limits of 100 and more to the infinite sign.
  char digits[3] = {static_cast<char>('0' + (Time / 10) % 10), static_cast<char>('0' + Time % 10), 0};
  if (timeText->text != digits) timeText->text = digits;
}

void GameTimeUI::Start() {
  FightRunData* run = RunData();
  // Missing run data counts as a negative limit and hides the clock. The mode is chosen once here,
  // so a limit changed later does not switch it.
  float m = run ? run->gameTimeMax : -1;
  if (m < 0) {
    SetTimeUI(0);
  } else if (m >= 100) {
    SetTimeUI(2);
  } else {
    SetTimeUI(1);
    RenderTimeUI(static_cast<int>(m));
  }
}

void GameTimeUI::Update() {
  FightRunData* run = RunData();
  if (!run) return;
  // Rounding up keeps "01" on screen through the last second, so "00" appears when the time has
  // really run out.
  if (mode_ == 1) RenderTimeUI(static_cast<int>(std::ceil(run->gameTime)));
  static const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  // Rounds outside 1 to 9 have no numeral in the table and leave the text as it was. shownRound_
  // avoids formatting the same text every frame.
  if (roundText && run->round >= 1 && run->round <= 9 && run->round != shownRound_) {
    shownRound_ = run->round;
    roundText->text = fmt::format("第{}回合", kNumerals[run->round - 1]);
  }
}

// ---- One side's panel ----

void FighterUIGroup::Register(Type<FighterUIGroup>& type) {
  type.Field("nameUI", &FighterUIGroup::nameUI)
      .Field("hpBarUI", &FighterUIGroup::hpBarUI)
      .Field("energyBarUI", &FighterUIGroup::energyBarUI)
      .Field("aoyiBarUI", &FighterUIGroup::aoyiBarUI)
      .Field("winsUI", &FighterUIGroup::winsUI)
      .Field("fightFaceGroup", &FighterUIGroup::fightFaceGroup)
      .Field("fightEmojiUI", &FighterUIGroup::fightEmojiUI)
      .Field("skillPack", &FighterUIGroup::_skillPack)
      .Field("portrait", &FighterUIGroup::portrait)
      .Field("isMirror", &FighterUIGroup::isMirror)
      .Field("isLimitedTimeVisble", &FighterUIGroup::isLimitedTimeVisble)
      .Field("limitedTime", &FighterUIGroup::limitedTime);
}

void FighterUIGroup::Awake() {
  if (isMirror) MirrorLayout(object());
  if (isLimitedTimeVisble) object().SetActive(false);
}

void FighterUIGroup::Update() {
  // Panels without a time limit stay until someone hides them. The others hide themselves
  // limitedTime seconds after the last SetActive, which resets the count.
  if (!isLimitedTimeVisble) return;
  shown_ += Runtime::Get().time.deltaTime;
  if (shown_ >= limitedTime) object().SetActive(false);
}

void FighterUIGroup::SetActive(bool enable) {
  shown_ = 0;
  object().SetActive(enable);
}

// Binds the whole panel to a fighter and can be called again for the next one. The panel is shown
// even when the fighter is null, but its parts then keep their previous owner.
void FighterUIGroup::SetOwner(FighterMain* fighter) {
  SetActive(true);
  owner_ = fighter;
  if (!fighter) return;
  if (HpBarUI* hp = GetHpBarUI()) hp->SetOwner(fighter);
  if (AoyiBarUI* qi = GetAoyiBarUI()) qi->Owner = fighter;
  if (NameUI* name = GetNameUI()) {
    name->Owner = fighter;
    name->RenderText();
  }
  if (WinsUI* wins = GetWinsUI()) wins->team = fighter->team.get();
  FighterData* data = fighter->GetFighterData();
  // The portrait is preferred and the face icon stands in for it. With neither, the picture is
  // disabled below so that no blank rectangle is drawn.
  std::shared_ptr<Sprite> face = data ? (data->Portrait ? data->Portrait : data->faceIcon) : nullptr;
  if (Image* image = portrait.get()) {
    if (image->sprite != face) image->sprite = face;
    image->SetEnabled(static_cast<bool>(face));
  }
  if (FightShowFaceGroup* faces = GetFightFaceGroup()) faces->SetFighter(face, data, 0);
  if (EnergyBarUI* energy = GetEnergyBarUI()) {
    // The owner must be in place before SetEnable, which reads the energy from it to set the first
    // fill. Fighters whose controller does not display a meter, or that have no controller, get
    // the bar switched off.
    energy->SetOwner(fighter);
    FighterCtrler* ctrler = fighter->GetCtrler();
    energy->SetEnable(ctrler && ctrler->isDisplayEnergyBar);
    if (ctrler) energy->SetBarColor(ctrler->energyBarColor);
  }
  if (SkillPackCtrler* pack = skillPack()) pack->SetOwner(fighter);
}

void FighterUIGroup::SetFaceGroup(FighterRunGroup* runGroup) {
  if (!runGroup) return;
  if (FightShowFaceGroup* faces = GetFightFaceGroup()) faces->SetGroup(runGroup);
}

// This getter and its siblings below report an unlinked part in the log and still return null, so
// a panel may lack parts as long as callers test what they get.
NameUI* FighterUIGroup::GetNameUI() const {
  if (!nameUI) Log::Warning("nameUI为null");
  return nameUI.get();
}
HpBarUI* FighterUIGroup::GetHpBarUI() const {
  if (!hpBarUI) Log::Warning("hpBarUI为null");
  return hpBarUI.get();
}
EnergyBarUI* FighterUIGroup::GetEnergyBarUI() const {
  if (!energyBarUI) Log::Warning("energyBarUI为null");
  return energyBarUI.get();
}
AoyiBarUI* FighterUIGroup::GetAoyiBarUI() const {
  if (!aoyiBarUI) Log::Warning("aoyiBarUI为null");
  return aoyiBarUI.get();
}
FightShowFaceGroup* FighterUIGroup::GetFightFaceGroup() const {
  if (!fightFaceGroup) Log::Warning("fightFaceGroup为null");
  return fightFaceGroup.get();
}
WinsUI* FighterUIGroup::GetWinsUI() const {
  if (!winsUI) Log::Warning("winsUI为null");
  return winsUI.get();
}
FightEmojiUI* FighterUIGroup::GetEmojiUI() const {
  if (!fightEmojiUI) Log::Warning("fightEmojiUI为null");
  return fightEmojiUI.get();
}

// ---- The HUD ----

namespace {

bool IsLocalNetworkSide(std::string_view team) {
  NetworkData* room = NetworkData::I();
  PlayerMain* local = room ? room->GetLocalPlayer() : nullptr;
  return local && local->teamID == team;
}

std::string LocalNetworkTeam() {
  NetworkData* room = NetworkData::I();
  PlayerMain* local = room ? room->GetLocalPlayer() : nullptr;
  return local ? local->teamID : "";
}

// The links through which the input source reaches the HUD: touch buttons write their key slots, and a computer
// player's emoji go to the bubble of its own side.
void InstallControlLinks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // The links outlive a single HUD: the functions capture nothing and look the HUD up at each
  // call, so installing them once is enough even when a later fight brings a new HUD.
  ControlLinks& links = ControlLinks::Get();
  links.skillPackToKey = [](FighterControl& control) {
    FighterUICtrler* hud = FighterUICtrler::I();
    FighterMain* main = control.Main();
    if (!hud || !main || !main->team || !control.Key) return true;
    FighterUIGroup* group = hud->GetUIGroup(main->team->Name);
    // False is returned in this one case, where a HUD exists but has no panel for the team; having
    // no HUD, no team or no key slots counts as done.
    if (!group) return false;
    SkillPackCtrler* pack = group->skillPack();
    // The owner check keeps one fighter's buttons from writing into another's keys, for instance
    // after the panel has moved on to a different fighter.
    if (pack && pack->Owner() == main) pack->SkillUIToKey(*control.Key);
    return true;
  };
  links.sendEmoji = [](const FighterMain& from, int id) {
    FighterUICtrler* hud = FighterUICtrler::I();
    FighterUIGroup* group = hud && from.team ? hud->GetUIGroup(from.team->Name) : nullptr;
    if (FightEmojiUI* bubble = group ? group->GetEmojiUI() : nullptr) bubble->SendSpriteByID(id);
  };
}

void InstallPauseOnBackground() {
  // Remembers which App carries the listener, so each HUD created under the same App does not add
  // another one, while a new App gets its own.
  static App* installedOn = nullptr;
  App* app = App::Current();
  if (!app || app == installedOn) return;
  installedOn = app;
  app->AddPauseListener([](bool paused) {
    // Coming back to the foreground does not close the menu; the player does that. EnablePauseMenu
    // applies its own checks, so network fights are not paused from here.
    if (!paused) return;
    if (FighterUICtrler* hud = FighterUICtrler::I()) hud->EnablePauseMenu(true);
  });
}

}  // namespace

void FighterUICtrler::Register(Type<FighterUICtrler>& type) {
  type.Field("fighterUIGroups", &FighterUICtrler::fighterUIGroups)
      .Field("pcPanelScale", &FighterUICtrler::pcPanelScale)
      .Field("SkillPackObject", &FighterUICtrler::SkillPackObject)
      .Field("TimeUI", &FighterUICtrler::TimeUI)
      .Field("BroadCast", &FighterUICtrler::BroadCast)
      .Field("PauseMenu", &FighterUICtrler::PauseMenu)
      .Field("LoadFight", &FighterUICtrler::LoadFight)
      .Field("FightSettle", &FighterUICtrler::FightSettle)
      .Field("FightAdvSettle", &FighterUICtrler::FightAdvSettle)
      .Field("FightWaveSettle", &FighterUICtrler::FightWaveSettle)
      .Field("FightTrialSettle", &FighterUICtrler::FightTrialSettle)
      .Field("ChatUI", &FighterUICtrler::ChatUI)
      .Field("TrainToolUI", &FighterUICtrler::TrainToolUI)
      .Field("ResetUI", &FighterUICtrler::ResetUI)
      .Field("KeySetBtn", &FighterUICtrler::KeySetBtn)
      .Field("KeySetting_PE", &FighterUICtrler::KeySetting_PE)
      .Field("KeySetting_PC", &FighterUICtrler::KeySetting_PC)
      .Field("MapSelectBtn", &FighterUICtrler::MapSelectBtn)
      .Field("PhoneUIObject", &FighterUICtrler::PhoneUIObject)
      .Field("pauseButton", &FighterUICtrler::pauseButton)
      .Field("skillPackPos", &FighterUICtrler::skillPackPos)
      .Field("AttackIcon", &FighterUICtrler::AttackIcon)
      .Field("NarutoSkillIcon", &FighterUICtrler::NarutoSkillIcon)
      .Field("BleachSkillIcon", &FighterUICtrler::BleachSkillIcon)
      .Field("OnePieceSkillIcon", &FighterUICtrler::OnePieceSkillIcon)
      .Field("OtherSkillIcon", &FighterUICtrler::OtherSkillIcon)
      .Event("ShiftPauseMenu", &FighterUICtrler::ShiftPauseMenu);
}

FighterUICtrler* FighterUICtrler::I() { return FindSingleInstance(instance_); }

Canvas* FighterUICtrler::canvas() const { return object().GetComponentInParent<Canvas>(); }

void FighterUICtrler::SetCanvasOverlay(bool overlay) {
  Canvas* c = canvas();
  if (!c) return;
  c->renderMode = overlay ? Canvas::RenderMode::ScreenSpaceOverlay : Canvas::RenderMode::ScreenSpaceCamera;
  if (!overlay)
    if (CameraCtrl* fight = CameraCtrl::I()) c->worldCamera = fight->mainCamera();
}

// Network fights can never be paused from the HUD. Elsewhere it is allowed from Initialize until a
// result screen is created.
bool FighterUICtrler::isAllowPause() const { return !GameMode::IsNetworkMode() && isAllowShiftPause; }

void FighterUICtrler::Awake() {
  if (Canvas* c = canvas())
    if (auto* scaler = c->GetComponent<CanvasScaler>())
      GlobalData::SetMatchValueBasedOnRatio(scaler->matchWidthOrHeight);
  CreatFrontRect();
  InstallControlLinks();
  InstallPauseOnBackground();
  // Escape is read in Update, which does not run while F1 has hidden the screens: the press brings them back
  // first, before this frame's updates, so that it opens the pause menu as it does with them shown.
  Ref<FighterUICtrler> self(this);
  Runtime::Get().AddPhaseHook(
      Phase::Input,
      [self] {
        FighterUICtrler* hud = self.get();
        GameCtrl* game = GameCtrl::I();
        // With the screens shown the hook stays out of the way and Update handles the key;
        // otherwise both would answer the same press.
        if (!hud || !game || game->IsScreensShown() || !hud->isAllowPause()) return;
        if (Input::Exists() && Input::Get().GetKeyDown(KeyCode::Escape)) game->ShowScreens();
      },
      this);
}

// The hook was added with this object as its key, and the same key removes it here.
void FighterUICtrler::OnDestroy() { Runtime::Get().RemovePhaseHooks(this); }

void FighterUICtrler::CreatFrontRect() {
  RectTransform* rect = UIUtils::CreatRectObject("FrontRect", &object());
  UIUtils::SetRectToStretch(rect);
  frontRect = rect->gameObject();
  frontRect->SetAsLastSibling();
}

// Returns null just when the template or its root is missing. Without a parent the copy goes under
// the HUD itself.
Object* FighterUICtrler::Create(const std::shared_ptr<Template>& what, Object* parent, bool keepName) {
  if (!what || !what->root) return nullptr;
  Object* made = Runtime::Get().Instantiate(*what->root, parent ? parent : &object());
  if (keepName) made->SetName(what->root->name());
  return made;
}

// Returns the first match and looks at the root of each listed object, not at its children.
// Screens that are not added to UIList, such as the chat, the touch controls and the results, are
// not found this way.
Component* FighterUICtrler::FindInUIList(std::string_view typeName) const {
  const TypeInfo* info = TypeRegistry::Get().Find(typeName);
  if (!info) return nullptr;
  for (const Ref<Object>& ref : UIList)
    if (Object* o = ref.get())
      if (Component* c = o->GetComponent(*info)) return c;
  return nullptr;
}

GameTimeUI* FighterUICtrler::GetTimeUI() const {
  for (const Ref<Object>& ref : UIList)
    if (Object* o = ref.get())
      if (auto* t = o->GetComponent<GameTimeUI>()) return t;
  return nullptr;
}

void FighterUICtrler::Initialize() {
  // Set again on every call, because the result screen of an earlier fight may have cleared it.
  isAllowShiftPause = true;
  if (GameMode::IsNetworkMode() && pauseButton) pauseButton->SetActive(false);
  // Once per fight: a fight rebuilt for its next round keeps what it has.
  if (!GetTimeUI()) {
    if (GameMode::IsTraining(0)) {
      InitialTrainUI();
    } else {
      CreatChatEmojiUI();
    }
    InitialTimeUI();
    InitialBroadCast();
  }
}

int FighterUICtrler::IndexOf(std::string_view team) {
  if (team == "P1") return 0;
  if (team == "P2") return 1;
  return -1;
}

void FighterUICtrler::InitFighter(std::string_view team, FighterMain* main) {
  int i = IndexOf(team);
  if (i < 0) return;
  // Stored before anything is built, because CreatSkillPack asks GetOwner for the fighter and
  // would otherwise bind the buttons to the previous one.
  fighters[static_cast<size_t>(i)] = main;
  FighterUIGroup* group = GetUIGroup(team);
  GlobalData* hub = GlobalData::I();
  int platform = hub ? hub->platformType : 0;
  if (platform == 0) {
    if (group) group->object().localScale = {pcPanelScale, pcPanelScale, 0};
    // On a PC a side gets skill buttons if it is played from this machine: the local player's side
    // in a network fight, P1 against the computer, and both sides in the remaining modes.
    bool own = GameMode::IsNetworkMode() ? IsLocalNetworkSide(team) : (!GameMode::IsVsCPU() || team == "P1");
    if (own) CreatSkillPack(team);
  } else if (platform == 1) {
    CreatPhoneUI();
    if (GameMode::IsTraining(0) && team == "P2") {
      if (SkillPackCtrler* pack = CreatSkillPack(team)) {
        // Up on the left under the player's panel: the stick holds the corner below.
        pack->SetMainPos(trainDummyPackPos);
        glm::vec3& scale = pack->object().localScale;  // set, not multiplied: the next round comes here again
        // copysign keeps the sign that CreatSkillPack may have given x to mirror the pack; writing
        // the plain value would turn the flipped pack back.
        scale = {std::copysign(trainDummyPackScale, scale.x), trainDummyPackScale, scale.z};
        pack->isButtonTriggerSkill = true;
        pack->EnableAttackUI(true);
      }
    }
  }
  if (!group) return;
  group->SetOwner(main);
  FightRunData* run = RunData();
  if (run) group->SetFaceGroup(team == "P1" ? &run->p1FighterGroup : &run->p2FighterGroup);
}

FighterMain* FighterUICtrler::GetOwner(std::string_view team) const {
  int i = IndexOf(team);
  return i < 0 ? nullptr : fighters[static_cast<size_t>(i)].get();
}

FighterUIGroup* FighterUICtrler::GetUIGroup(std::string_view team) const {
  int i = IndexOf(team);
  // The panels are linked from data and may be fewer than two, so the index is checked against the
  // list as well.
  return i < 0 || static_cast<size_t>(i) >= fighterUIGroups.size() ? nullptr
                                                                   : fighterUIGroups[static_cast<size_t>(i)].get();
}

std::string FighterUICtrler::GetCompetitionTeam(std::string_view team) {
  if (team == "P1") return "P2";
  if (team == "P2") return "P1";
  return "";
}

// A null winner means a draw. Outside team mode the winning side gets a win mark, and a draw gives
// one to both. In team mode the losing side moves on to its next face, and a draw moves both.
void FighterUICtrler::OnRoundClosed(TeamVO* winner) {
  bool team = GameMode::IsTeamMode();
  for (const char* side : {"P1", "P2"}) {
    FighterUIGroup* group = GetUIGroup(side);
    if (!group) continue;
    bool won = winner && winner->Name == side;
    bool lost = winner && !won;
    if (!team && (won || !winner))
      if (WinsUI* wins = group->GetWinsUI()) wins->CreatWin();
    FightShowFaceGroup* faces = group->GetFightFaceGroup();
    if (!faces) continue;
    if (team && (lost || !winner)) faces->NextFighter();
    faces->SetLock(false);
  }
}

// ---- Creators ----

SkillPackCtrler* FighterUICtrler::CreatSkillPack(std::string_view team) {
  FighterUIGroup* group = GetUIGroup(team);
  if (!group) return nullptr;
  // The pack is built once per panel; later calls, such as the one for the next round, just give
  // it the current fighter.
  if (!group->skillPack()) {
    Object* made = Create(SkillPackObject, &group->object());
    if (!made) return nullptr;
    auto* pack = made->GetComponent<SkillPackCtrler>();
    if (!pack) {
      Log::Error("所属预制件脚本获取异常！");
      Runtime::Get().Destroy(made);
      return nullptr;
    }
    int side = IsNumTeam(team);
    if (side < 0) {
      // The second side's pack is the first's seen in a mirror: anchored on the other side, drawn flipped.
      made->localScale = {-made->localScale.x, made->localScale.y, 0};
      if (auto* rect = made->GetComponent<RectTransform>()) {
        float minX = rect->anchorMin.x;
        rect->anchorMin.x = 1 - rect->anchorMax.x;
        rect->anchorMax.x = 1 - minX;
      }
    }
    // The sign of side moves the pack to the matching edge: with skillPackPos {300, 80} a side of
    // -1 gives {-300, 80}.
    pack->SetMainPos({static_cast<float>(side) * skillPackPos.x, skillPackPos.y});
    group->_skillPack = pack;
  }
  SkillPackCtrler* pack = group->skillPack();
  pack->SetOwner(GetOwner(team));
  return pack;
}

Object* FighterUICtrler::CreatPhoneUI() {
  // InitFighter comes here for both sides and in every round, so the object is created once and
  // then reused. The controls are reached by type name and event name; if either is renamed,
  // nothing here fails to compile and the binding is skipped.
  if (!PhoneUIObject) {
    Log::Warning("未设置手机UI!");
    return nullptr;
  }
  if (!phoneUI) {
    phoneUI = Create(PhoneUIObject, &object());
    // Under the front layer, so the loading stage between rounds covers the controls too.
    if (phoneUI && frontRect) phoneUI->SetSiblingIndex(frontRect->siblingIndex());
  }
  // The touch controls bind themselves to the local fighter each time (they accept being set up again).
  if (phoneUI)
    if (const TypeInfo* info = TypeRegistry::Get().Find("PhoneUICtrler"))
      if (Component* controls = phoneUI->GetComponent(*info)) CallEvent(*controls, "Initial");
  return phoneUI.get();
}

ChatEmojiUI* FighterUICtrler::CreatChatEmojiUI() {
  if (chatEmojiUI) return chatEmojiUI.get();
  Object* made = Create(ChatUI, &object());
  if (!made) return nullptr;
  chatEmojiUI = made->GetComponent<ChatEmojiUI>();
  return chatEmojiUI.get();
}

GameTimeUI* FighterUICtrler::InitialTimeUI() {
  Object* made = Create(TimeUI, &object());
  if (!made) return nullptr;
  // This entry is what GetTimeUI looks for, and Initialize takes its presence as the sign that the
  // fight's screens already exist.
  UIList.emplace_back(made);
  return made->GetComponent<GameTimeUI>();
}

Object* FighterUICtrler::InitialBroadCast() {
  Object* made = Create(BroadCast, &object());
  if (made) UIList.emplace_back(made);
  return made;
}

void FighterUICtrler::InitialTrainUI() {
  CreatTrainTool();
  CreatResetUI();
  CreatPhoneKeyBtn();
  CreatMapSelectUI();
}

Object* FighterUICtrler::CreatTrainTool() {
  Object* made = Create(TrainToolUI, &object());
  if (made) UIList.emplace_back(made);
  return made;
}

Object* FighterUICtrler::CreatResetUI() {
  Object* made = Create(ResetUI, &object());
  if (!made) return nullptr;
  UIList.emplace_back(made);
  if (auto* button = made->GetComponentInChildren<ButtonCtrler>())
    button->SetAction([] {
      // The training controller is looked up at the click, so the button holds no pointer that
      // could go stale.
      if (TrainingCtrler* training = TrainingCtrler::I()) CallEvent(*training, "ResetFighter");
    });
  return made;
}

Object* FighterUICtrler::CreatPhoneKeyBtn() {
  // Checked up front because the copy is used below without a null test, and Create returns null
  // in exactly these cases.
  if (!KeySetBtn || !KeySetBtn->root) return nullptr;
  GlobalData* hub = GlobalData::I();
  bool phone = hub && hub->platformType == 1;
  Object* made = Create(KeySetBtn, &object());
  if (auto* icon = made->GetComponentInChildren<UtilsIconButton>())
    icon->clickShowObject = phone ? KeySetting_PE : KeySetting_PC;
  UIList.emplace_back(made);
  return made;
}

Object* FighterUICtrler::CreatMapSelectUI() {
  Object* made = Create(MapSelectBtn, &object());
  if (made) UIList.emplace_back(made);
  return made;
}

Object* FighterUICtrler::CreatLoadFight(const std::string& p1fighter, const std::string& p2fighter,
                                        const std::string& p1assSkill, const std::string& p2assSkill,
                                        const std::string& p1assChar, const std::string& p2assChar) {
  if (!LoadFight || !LoadFight->root) {
    Log::Warning("未设置加载界面!");
    return nullptr;
  }
  // Placed in the front layer, which Update keeps last among its siblings, so the stage covers the
  // panels and the controls.
  Object* made = Create(LoadFight, frontRect ? frontRect.get() : &object());
  auto* stage = made->GetComponent<LoadFightStage>();
  if (!stage) {
    Log::Error("所属预制件脚本获取异常！");
    Runtime::Get().Destroy(made);
    return nullptr;
  }
  stage->Initial(p1fighter, p2fighter, p1assSkill, p2assSkill, p1assChar, p2assChar);
  return made;
}

// Collects what the duel result screen shows. The team is the side whose portraits are displayed,
// and an empty one stands for a draw. Names are filled in network fights only, with P1 in slot 0
// and P2 in slot 1.
FighterUICtrler::SettleView FighterUICtrler::GetSettleView(std::string_view team, bool isPerfact) {
  SettleView view;
  bool network = GameMode::IsNetworkMode();
  if (network) {
    view.viewerTeam = LocalNetworkTeam();
    if (NetworkData* room = NetworkData::I()) {
      for (int slot = 0; slot < 2; ++slot)
        if (PlayerMain* p = room->GetPlayMain(slot == 0 ? "P1" : "P2")) view.names[static_cast<size_t>(slot)] = p->Name;
    }
  }
  // The first `count` portraits of a side's line-up.
  FightRunData* run = RunData();
  auto lineUp = [run](std::string_view side, size_t count) {
    std::vector<std::shared_ptr<Sprite>> portraits;
    if (!run) return portraits;
    FighterRunGroup& group = side == "P2" ? run->p2FighterGroup : run->p1FighterGroup;
    for (size_t i = 0; i < std::min(count, group.fighters.size()); ++i) {
      Object* fighter = group.fighters[i].get();
      auto* ctrler = fighter ? fighter->GetComponent<FighterCtrler>() : nullptr;
      FighterData* data = ctrler ? ctrler->fighterData() : nullptr;
      // A fighter without data still adds an empty entry, so the later portraits keep their
      // places.
      portraits.push_back(data ? data->Portrait : nullptr);
    }
    return portraits;
  };
  if (team.empty()) {
    // A draw in every mode: the two leaders side by side in the places beside the front one, which stays empty,
    // so that neither stands as the winner.
    auto p1 = lineUp("P1", 1), p2 = lineUp("P2", 1);
    view.portraits = {nullptr, p1.empty() ? nullptr : p1[0], p2.empty() ? nullptr : p2[0]};
    view.result = 2;
    return view;
  }
  view.portraits = lineUp(team, GameMode::IsTeamMode() ? 3 : 1);
  // Result 0 is a win, 3 a perfect win, 1 a loss and 2 a draw, seen from the viewer's side. For a
  // local player on P2 in a network fight, a P1 victory gives 1 and a perfect P2 victory gives 3.
  // Between two local players there is no losing view, so the win is shown.
  int r = isPerfact ? 3 : 0;
  if (GameMode::IsVsCPU() || network) {
    view.result = team == view.viewerTeam ? r : 1;
  } else if (GameMode::IsVsPeople()) {
    view.result = r;
  }
  return view;
}

Object* FighterUICtrler::CreateSettle(const std::shared_ptr<Template>& screen) {
  // A result screen ends the fight: an open pause menu goes, and Escape no longer opens one over the result, whose
  // own keys lead on.
  if (DyPauseMenu && DyPauseMenu->activeSelf()) EnablePauseMenu(false);
  // Must come after closing the menu: EnablePauseMenu returns at once when pausing is not allowed,
  // and the open menu would stay over the result.
  isAllowShiftPause = false;
  return Create(screen, &object());
}

Object* FighterUICtrler::CreatFightSettle(std::string_view team, bool isPerfact) {
  settleView = GetSettleView(team, isPerfact);
  Object* made = CreateSettle(FightSettle);
  if (auto* screen = made ? made->GetComponent<FightDuelSettleUI>() : nullptr) {
    screen->SetImages(settleView.portraits);
    if (GameMode::IsNetworkMode())
      for (int slot = 0; slot < 2; ++slot) screen->SetName(slot, settleView.names[static_cast<size_t>(slot)]);
    // In modes that GetSettleView sets no result for, the value it starts with is kept, and a
    // negative one leaves the screen's own default.
    if (settleView.result >= 0) screen->SetResult(settleView.result);
  }
  return made;
}

Object* FighterUICtrler::CreatFightWaveSettle(int index, int waveNum) {
  Object* made = CreateSettle(FightWaveSettle);
  if (auto* screen = made ? made->GetComponent<FightWaveSettleUI>() : nullptr) {
    // Index 0 stands for a win here, as in the adventure and trial screens.
    screen->isWin = index == 0;
    screen->SetResultWave(index, waveNum);
  }
  return made;
}

Object* FighterUICtrler::CreatFightAdvSettle(int index, std::vector<std::shared_ptr<Item>> rewards) {
  GlobalData* hub = GlobalData::I();
  // Without a hub, configuration or adventure data, the screen reports stage 1 and round 1.
  const AdventureData* adventure = hub && hub->config ? hub->config->adventureData() : nullptr;
  return CreatFightAdvSettle(index, std::move(rewards), adventure ? adventure->stage : 1,
                             adventure ? adventure->round : 1);
}

Object* FighterUICtrler::CreatFightAdvSettle(int index, std::vector<std::shared_ptr<Item>> rewards, int stage,
                                             int round) {
  // Copied before the list is moved into the screen below, so the HUD still has the rewards
  // afterwards, even if no screen could be created.
  advRewards = rewards;
  Object* made = CreateSettle(FightAdvSettle);
  if (auto* screen = made ? made->GetComponent<FightAdventureSettleUI>() : nullptr) {
    screen->isWin = index == 0;
    screen->SetResultRound(index, stage, round);
    screen->items = std::move(rewards);
  }
  return made;
}

Object* FighterUICtrler::CreatFightTrialSettle(int index, int layNum) {
  Object* made = CreateSettle(FightTrialSettle);
  if (auto* screen = made ? made->GetComponent<FightTrialSettleUI>() : nullptr) {
    screen->isWin = index == 0;
    screen->SetResult(index, layNum);
  }
  return made;
}

// ---- Pause ----

void FighterUICtrler::ShiftPauseMenu() { EnablePauseMenu(!(DyPauseMenu && DyPauseMenu->activeSelf())); }

// Closing passes the same checks as opening, so whoever forbids pausing has to close the menu
// first. The menu is created on the first opening and from then on switched on and off; asking for
// the state it already has changes nothing.
void FighterUICtrler::EnablePauseMenu(bool enable) {
  if (!isAllowPause()) return;
  // Not while a loading screen is up, its fade included: a pause that stops time under the cover would hold it there.
  GlobalData* hub = GlobalData::I();
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  if ((hub && hub->IsLoadState) || (ui && ui->loading)) return;
  if (GameCtrl* game = GameCtrl::I(); enable && game) game->ShowScreens();
  if (!PauseMenu || !PauseMenu->root) {
    Log::Warning("未设置暂停菜单!");
    return;
  }
  if (DyPauseMenu) {
    DyPauseMenu->SetActive(enable);
    return;
  }
  if (!enable) return;
  // The menu goes under the shared UI root when there is one, and under the HUD otherwise.
  Object* root = ui && ui->rectTransform() ? ui->rectTransform()->gameObject() : nullptr;
  DyPauseMenu = Create(PauseMenu, root ? root : &object());
}

void FighterUICtrler::Update() {
  // Repeated every frame because objects created under the HUD in the meantime are added after the
  // front layer and would be drawn over it.
  if (frontRect) frontRect->SetAsLastSibling();
  if (Input::Exists() && Input::Get().GetKeyDown(KeyCode::Escape)) ShiftPauseMenu();
  GameCtrl* game = GameCtrl::I();
  if (!game) return;
  const bool waves = GameMode::IsChallengeMode();
  if (waves) FollowWaveEnemy();
  // A side whose panel has no fighter yet shows the side's leader.
  for (const char* side : {"P1", "P2"}) {
    // In wave fights FollowWaveEnemy looks after the second side. InitFighter would also rebind
    // the touch controls for each enemy.
    if (waves && std::string_view(side) == "P2") continue;
    if (fighters[static_cast<size_t>(IndexOf(side))]) continue;
    TeamVO* team = game->GetTeam(side);
    if (FighterMain* leader = team ? team->Leader() : nullptr) InitFighter(side, leader);
  }
}

// Keeps the second panel on a living enemy in wave fights. While the shown one lives nothing
// changes, even if the team's leader is another; once it falls, the leader is preferred and then
// the first living member.
void FighterUICtrler::FollowWaveEnemy() {
  Ref<FighterMain>& shown = fighters[1];
  if (shown && !shown->isDie()) return;
  GameCtrl* game = GameCtrl::I();
  TeamVO* enemies = game ? game->GetTeam("P2") : nullptr;
  FighterMain* next = enemies ? enemies->Leader() : nullptr;
  if (!next || next->isDie()) {
    next = nullptr;
    for (FighterMain* f : enemies ? enemies->GetFighterMains() : std::vector<FighterMain*>{})
      if (!f->isDie()) {
        next = f;
        break;
      }
  }
  FighterUIGroup* group = GetUIGroup("P2");
  if (!next) {
    // A fallen enemy stays on the panel until it leaves the field; then the panel waits for the next one.
    if (!shown && group && group->object().activeSelf()) group->object().SetActive(false);
    return;
  }
  if (next == shown.get()) return;
  // Only the panel follows: the touch controls and the skill buttons stay with the player.
  shown = next;
  if (!group) return;
  // The PC scale is normally applied by InitFighter, which this path does not go through, so it is
  // set here as well.
  if (GlobalData* hub = GlobalData::I(); hub && hub->platformType == 0)
    group->object().localScale = {pcPanelScale, pcPanelScale, 0};
  group->SetOwner(next);
}

}  // namespace rift
