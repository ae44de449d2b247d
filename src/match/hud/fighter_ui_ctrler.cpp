#include "match/hud/fighter_ui_ctrler.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/singleton.h"
#include "foundation/utils.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"

namespace rift {

RIFT_REGISTER(HpBarUI, Component);
RIFT_REGISTER(EnergyBarUI, Component);
RIFT_REGISTER(AoyiBarUI, Component);
RIFT_REGISTER(NameUI, Component);
RIFT_REGISTER(WinsUI, Component);
RIFT_REGISTER(GameTimeUI, Component);
RIFT_REGISTER(FightShowFaceGroup, Component);
RIFT_REGISTER(FighterUIGroup, Component);
RIFT_REGISTER(FighterUICtrler, Component);

namespace {

float StepTime() { return Runtime::Get().time.fixedDeltaTime; }

FightRunData* RunData() {
  GameCtrl* game = GameCtrl::I();
  return game ? game->runData.get() : nullptr;
}

// Mirrors a panel laid out for the left side: every rectangle moves to the other side, pictures are flipped about
// their unmirrored pivot (so slants and fills run the other way) and texts align the other way. Pictures are
// leaves of the layout.
void MirrorLayout(Object& object) {
  for (auto& child : object.children()) {
    bool isPicture = child->GetComponent<Image>() != nullptr;
    if (auto* rect = child->GetComponent<RectTransform>()) {
      float minX = rect->anchorMin.x;
      rect->anchorMin.x = 1 - rect->anchorMax.x;
      rect->anchorMax.x = 1 - minX;
      if (!isPicture) rect->pivot.x = 1 - rect->pivot.x;
      rect->anchoredPosition.x = -rect->anchoredPosition.x;
    }
    if (isPicture) child->localScale.x = -child->localScale.x;
    if (auto* text = child->GetComponent<Text>()) {
      int a = static_cast<int>(text->alignment);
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
  trackSpeed = 0.5f;
  stopTrackTime = 0.3f;
}

float HpBarUI::GetHpRatio() const {
  FighterMain* f = owner_.get();
  if (!f) return 0;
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
  if (owner_.get() == fighter) return;
  owner_ = fighter;
  float ratio = GetHpRatio();
  if (hpBar) hpBar->fillAmount = ratio;
  if (hpWhiteBar) hpWhiteBar->fillAmount = ratio;
  if (shieldBar) shieldBar->fillAmount = ratio + GetShieldRatio();
}

void HpBarUI::FixedUpdate() {
  if (!owner_ || !hpBar) return;
  float dt = StepTime();
  float ratio = GetHpRatio();
  Image& hp = *hpBar;
  rest_ += dt;
  if (hp.fillAmount != ratio) rest_ = 0;
  if (Image* white = hpWhiteBar.get()) {
    if (rest_ > stopTrackTime)
      white->fillAmount = Utils::Num_Attract(hp.fillAmount, white->fillAmount, trackSpeed * dt);
    if (white->fillAmount < hp.fillAmount) white->fillAmount = hp.fillAmount;
  }
  if (Image* shield = shieldBar.get()) shield->fillAmount = GetShieldRatio() + hp.fillAmount;
  hp.fillAmount = Utils::Num_Attract(ratio, hp.fillAmount, trackSpeed * dt * 1.25f);
}

// ---- Character meter ----

void EnergyBarUI::Register(Type<EnergyBarUI>& type) {
  type.Field("barImage", &EnergyBarUI::barImage)
      .Field("lines", &EnergyBarUI::lines)
      .Field("width", &EnergyBarUI::width);
}

void EnergyBarUI::SetOwner(FighterMain* owner) {
  owner_ = owner;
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
  UpdateCurrentEnergy();
}

void EnergyBarUI::UpdateCurrentEnergy() {
  FighterMain* f = owner_.get();
  if (f && barImage && f->energyMax() > 0) barImage->fillAmount = f->energy() / static_cast<float>(f->energyMax());
}

void EnergyBarUI::SetBarColor(glm::vec4 color) {
  if (barImage) barImage->color = color;
}

void EnergyBarUI::FixedUpdate() {
  FighterMain* f = owner_.get();
  if (!f || !barImage || f->energyMax() <= 0) return;
  float target = f->energy() / static_cast<float>(f->energyMax());
  barImage->fillAmount = Utils::Num_Attract(target, barImage->fillAmount, trackSpeed * StepTime());
  isFull_ = barImage->fillAmount == 1;
}

// ---- Qi gauge ----

void AoyiBarUI::Register(Type<AoyiBarUI>& type) {
  type.Field("bars", &AoyiBarUI::bars)
      .Field("outlines", &AoyiBarUI::outlines)
      .Field("countText", &AoyiBarUI::countText);
}

void AoyiBarUI::Awake() {
  trackSpeed = 7.5f;
  if (!bars.empty() && bars[0]) barColor = bars[0]->color;
  for (auto& outline : outlines)
    if (outline) outline->color = {barColor.r, barColor.g, barColor.b, 0};
}

void AoyiBarUI::FixedUpdate() {
  FighterMain* f = Owner.get();
  if (!f) return;
  NowNum = Utils::Num_Attract(f->qi(), NowNum, trackSpeed);
  bool gaugeFull = !bars.empty() && NowNum >= 100.0f * static_cast<float>(bars.size());
  double t = Runtime::Get().time.time * 2;
  float p = static_cast<float>(1 - std::abs(std::fmod(t, 2.0) - 1));  // ping-pong, a cycle a second
  for (size_t i = 0; i < bars.size(); ++i) {
    Image* bar = bars[i].get();
    if (!bar) continue;
    bar->fillAmount = std::clamp((NowNum - 100.0f * static_cast<float>(i)) / 100.0f, 0.0f, 1.0f);
    Image* outline = i < outlines.size() ? outlines[i].get() : nullptr;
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
  if (countText) countText->text = std::to_string(static_cast<int>(NowNum / 100));
}

Sequence AoyiBarUI::ShineOnce(Image* outline) {
  Ref<Image> glow(outline);
  for (float elapsed = 0; elapsed < 0.25f; elapsed += Runtime::Get().time.deltaTime) {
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

void NameUI::RenderText() {
  FighterMain* f = Owner.get();
  if (!f) {
    Log::Error("未定义所有对象");
    return;
  }
  FighterData* data = f->GetFighterData();
  FighterCtrler* ctrler = f->GetCtrler();
  if (NameText) NameText->text = data ? data->GetFullName(".") : ctrler ? ctrler->Name() : "";
}

void WinsUI::Register(Type<WinsUI>& type) {
  type.Field("marks", &WinsUI::marks).Field("onSprite", &WinsUI::onSprite).Field("offSprite", &WinsUI::offSprite);
}

void WinsUI::Update() {
  FightRunData* run = RunData();
  int wins = 0;
  if (run && team)
    for (const FightRoundData& r : run->fightRoundDatas) wins += r.winnerTeam.get() == team.get() ? 1 : 0;
  for (size_t i = 0; i < marks.size(); ++i)
    if (Image* mark = marks[i].get()) mark->sprite = static_cast<int>(i) < wins ? onSprite : offSprite;
}

void GameTimeUI::Register(Type<GameTimeUI>& type) {
  type.Field("timeText", &GameTimeUI::timeText)
      .Field("infinite", &GameTimeUI::infinite)
      .Field("roundText", &GameTimeUI::roundText);
}

void GameTimeUI::SetTimeUI(int index) {
  if (index < 0 || index > 2) return;
  mode_ = index;
  if (timeText) timeText->object().SetActive(index == 1);
  if (infinite) infinite->SetActive(index == 2);
}

void GameTimeUI::RenderTimeUI(int Time) {
  if (Time < 0 || !timeText) return;
  timeText->text = fmt::format("{}{}", (Time / 10) % 10, Time % 10);
}

void GameTimeUI::Start() {
  FightRunData* run = RunData();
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
  if (mode_ == 1) RenderTimeUI(static_cast<int>(std::ceil(run->gameTime)));
  static const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  if (roundText && run->round >= 1 && run->round <= 9)
    roundText->text = fmt::format("第{}回合", kNumerals[run->round - 1]);
}

// ---- The face ----

void FightShowFaceGroup::Register(Type<FightShowFaceGroup>& type) {
  type.Field("shine", &FightShowFaceGroup::shine).Field("lockRect", &FightShowFaceGroup::lockRect);
}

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
  float a = 0.5f + 0.5f * std::cos(lockPhase_ * 6.2831853f);
  std::vector<Image*> images;
  lock->GetComponentsInChildren<Image>(images, true);
  for (Image* image : images) image->color.a = a;
}

// ---- One side's panel ----

void FighterUIGroup::Register(Type<FighterUIGroup>& type) {
  type.Field("nameUI", &FighterUIGroup::nameUI)
      .Field("hpBarUI", &FighterUIGroup::hpBarUI)
      .Field("energyBarUI", &FighterUIGroup::energyBarUI)
      .Field("aoyiBarUI", &FighterUIGroup::aoyiBarUI)
      .Field("winsUI", &FighterUIGroup::winsUI)
      .Field("fightFaceGroup", &FighterUIGroup::fightFaceGroup)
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
  if (!isLimitedTimeVisble) return;
  shown_ += Runtime::Get().time.deltaTime;
  if (shown_ >= limitedTime) object().SetActive(false);
}

void FighterUIGroup::SetActive(bool enable) {
  shown_ = 0;
  object().SetActive(enable);
}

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
  if (Image* face = portrait.get()) {
    face->sprite = data ? (data->Portrait ? data->Portrait : data->faceIcon) : nullptr;
    face->SetEnabled(static_cast<bool>(face->sprite));
  }
  if (EnergyBarUI* energy = GetEnergyBarUI()) {
    energy->SetOwner(fighter);
    FighterCtrler* ctrler = fighter->GetCtrler();
    energy->SetEnable(ctrler && ctrler->isDisplayEnergyBar);
    if (ctrler) energy->SetBarColor(ctrler->energyBarColor);
  }
}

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

// ---- The HUD ----

void FighterUICtrler::Register(Type<FighterUICtrler>& type) {
  type.Field("P1Group", &FighterUICtrler::p1Group_)
      .Field("P2Group", &FighterUICtrler::p2Group_)
      .Field("timeUI", &FighterUICtrler::timeUI)
      .Field("AttackIcon", &FighterUICtrler::AttackIcon)
      .Field("NarutoSkillIcon", &FighterUICtrler::NarutoSkillIcon)
      .Field("BleachSkillIcon", &FighterUICtrler::BleachSkillIcon)
      .Field("OnePieceSkillIcon", &FighterUICtrler::OnePieceSkillIcon)
      .Field("OtherSkillIcon", &FighterUICtrler::OtherSkillIcon);
}

FighterUICtrler* FighterUICtrler::I() { return FindSingleInstance(instance_); }

Canvas* FighterUICtrler::canvas() const { return object().GetComponentInParent<Canvas>(); }

void FighterUICtrler::Initialize() { isAllowShiftPause = true; }

int FighterUICtrler::IndexOf(std::string_view team) {
  if (team == "P1") return 0;
  if (team == "P2") return 1;
  return -1;
}

void FighterUICtrler::InitFighter(std::string_view team, FighterMain* main) {
  int i = IndexOf(team);
  if (i < 0) return;
  fighters[static_cast<size_t>(i)] = main;
  if (FighterUIGroup* group = GetUIGroup(team)) group->SetOwner(main);
}

FighterMain* FighterUICtrler::GetOwner(std::string_view team) const {
  int i = IndexOf(team);
  return i < 0 ? nullptr : fighters[static_cast<size_t>(i)].get();
}

FighterUIGroup* FighterUICtrler::GetUIGroup(std::string_view team) const {
  if (team == "P1") return p1Group_.get();
  if (team == "P2") return p2Group_.get();
  return nullptr;
}

std::string FighterUICtrler::GetCompetitionTeam(std::string_view team) {
  if (team == "P1") return "P2";
  if (team == "P2") return "P1";
  return "";
}

void FighterUICtrler::Update() {
  GameCtrl* game = GameCtrl::I();
  if (!game) return;
  for (const char* side : {"P1", "P2"}) {
    int i = IndexOf(side);
    if (fighters[static_cast<size_t>(i)]) continue;
    TeamVO* team = game->GetTeam(side);
    if (FighterMain* leader = team ? team->Leader() : nullptr) InitFighter(side, leader);
  }
}

}  // namespace rift
