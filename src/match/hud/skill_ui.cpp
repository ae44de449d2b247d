/*
 * Draws one fighter's skill buttons and turns presses on them into key states. Each button names a
 * skill by its type number, looks it up on its owner and subscribes to that skill's events for
 * icons, energy and the enabled state. Cooldown, ring and readiness are instead polled in every
 * physics step, which also notices when the lookup yields another skill and moves the
 * subscriptions over. Binding starts with SetOwner, or with a sequence begun in Awake that waits
 * for a skill. The pack passes the owner to its buttons, copies their pressed state into an
 * InputCtrl and refreshes the key labels when bindings change.
 */
#include "match/hud/skill_ui.h"

#include <algorithm>
#include <cmath>

#include "control/input/fighter_control.h"
#include "control/input/input_ctrl.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/skills/fighter_action.h"
#include "fighter/skills/skill_type.h"
#include "foundation/global_data.h"
#include "foundation/ui/animation/an_button.h"
#include "foundation/ui/widgets/key_tip_ui.h"
#include "foundation/utils.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/relay_fighter_vo.h"
#include "match/team_vo.h"

namespace rift {

RIFT_REGISTER(SkillUICtrler, Component);
RIFT_REGISTER(SkillPackCtrler, Component);

namespace {

constexpr glm::vec4 kReadyTint{1, 1, 1, 1};
constexpr glm::vec4 kWaitTint{0.75f, 0.75f, 0.75f, 1};

// True while the left mouse button or any finger is down anywhere on the screen, so a caller must
// already know that the press belongs to its button.
bool PrimaryHeld() {
  if (!Input::Exists()) return false;
  const Input& input = Input::Get();
  return input.GetKey(KeyCode::Mouse0) || !input.touches().empty();
}

// Compares with the current state first, because the physics step calls this repeatedly and
// SetActive should run just on a real change. A null object is ignored.
void Show(Object* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}
void Show(const Ref<Image>& image, bool on) {
  if (image) Show(&image->object(), on);
}

}  // namespace

// The position in the table is the type number, and the same string serves as the id for both the
// skill lookup and the key lookup, so reordering an entry changes which skill and key a button
// gets. Type 3 gives "skill3"; 0, 11 or a negative number gives an empty string.
const char* SkillUICtrler::TypeName(int type) {
  static const char* const names[] = {"",           "skill1",       "skill2", "skill3",    "skill4",   "assistSkill",
                                      "assistChar", "specialSkill", "attack", "subSkill1", "subSkill2"};
  return type >= 1 && type <= 10 ? names[type] : "";
}

void SkillUICtrler::Register(rift::Type<SkillUICtrler>& type) {
  type.Field("Type", &SkillUICtrler::Type)
      .Field("scale", &SkillUICtrler::scale)
      .Field("IsReadyEnableRole", &SkillUICtrler::IsReadyEnableRole)
      .Field("mainRect", &SkillUICtrler::mainRect)
      .Field("mainImage", &SkillUICtrler::mainImage)
      .Field("segmentImage", &SkillUICtrler::segmentImage)
      .Field("disableImage", &SkillUICtrler::disableImage)
      .Field("assistProcess", &SkillUICtrler::assistProcess)
      .Field("CDText", &SkillUICtrler::CDText)
      .Field("CDRing", &SkillUICtrler::CDRing)
      .Field("CDMask", &SkillUICtrler::CDMask)
      .Field("Role", &SkillUICtrler::Role)
      .Field("EnergyPoints", &SkillUICtrler::EnergyPoints)
      .Field("energyText", &SkillUICtrler::energyText)
      .Field("energyProcessRect", &SkillUICtrler::energyProcessRect)
      .Field("keyTip", &SkillUICtrler::keyTip)
      .Field("tipParticle", &SkillUICtrler::tipParticle)
      .Field("AnButton", &SkillUICtrler::AnButton)
      .Event("OnButtonEnter", &SkillUICtrler::OnButtonEnter)
      .Event("OnButtonExit", &SkillUICtrler::OnButtonExit);
}

// References already set are kept; the children "CDNum" and "CDRing" are searched for just where a
// field is empty.
void SkillUICtrler::Awake() {
  if (Object* body = mainRect.get()) {
    if (!CDText)
      if (Object* o = body->Find("CDNum")) CDText = o->GetComponent<Text>();
    if (!CDRing)
      if (Object* o = body->Find("CDRing")) CDRing = o->GetComponent<Image>();
    body->localScale = {scale, scale, 1};
  }
  if (!AnButton) AnButton = object().GetComponentInChildren<AN_Button>(true);
  EnableRole(false);
  EnableAssistProcess(false);
  // The sprites from the layout are remembered before a skill's icons replace them, since the icon
  // handlers fall back to them when a skill reports no sprite.
  if (mainImage) defaultMainSprite = mainImage->sprite;
  if (segmentImage) defaultSegmentSprite = segmentImage->sprite;
  StartSequence(WaitInitialize());
}

// Covers a button whose skill does not exist yet at Awake. If SetOwner has subscribed in the
// meantime, the check skips a second initialization.
Sequence SkillUICtrler::WaitInitialize() {
  co_await WaitUntil{[this] { return GetSkill() != nullptr; }};
  if (subscribed_ == nullptr) Initialize();
}

// The old skill's handlers are removed before the owner changes. That also clears the
// subscription, so setting the same fighter again subscribes anew and redraws the current values.
void SkillUICtrler::SetOwner(FighterMain* main) {
  UnloadEvent();
  owner_ = main;
  Initialize();
}

// Looks the skill up afresh on each call, and "default" stands for the button's own type. The
// result is null while there is no owner or the owner has no controller yet, so callers have to
// check it. With isDebug a missing owner is also logged.
FighterSkill* SkillUICtrler::GetSkill(const std::string& type, bool isDebug) const {
  FighterMain* owner = owner_.get();
  if (!owner) {
    if (isDebug) Log::Warning("未设置{}Owner", TypeName(Type));
    return nullptr;
  }
  FighterMainCtrler* ctrler = owner->Main_Ctrler();
  if (!ctrler) return nullptr;
  return ctrler->Action.GetSkillByID(type == "default" ? TypeName(Type) : type);
}

// Rounds up, so 0.2 seconds left still reads 1 and the number reaches 0 just when the cooldown has
// ended. Without a skill the result is -1, which RenderCDText leaves blank like 0.
int SkillUICtrler::CD() const {
  FighterSkill* skill = GetSkill();
  return skill ? static_cast<int>(std::ceil(skill->CD)) : -1;
}

std::string SkillUICtrler::GetTypeToControl(const std::string& type) const {
  if (!owner_) {
    Log::Warning("Owner为Null,无法获取动作！！");
    return {};
  }
  return type == "default" ? TypeName(Type) : type;
}

// Being over the button is not enough: one of the pointers that entered it must still be down. A
// finger held elsewhere therefore does not press this button while the mouse merely hovers over
// it.
bool SkillUICtrler::IsPointDown() const {
  if (!IsPointEnter || !Input::Exists()) return false;
  if (pointers_.empty()) return PrimaryHeld();  // entered by a call, not by a pointer
  const Input& input = Input::Get();
  for (int id : pointers_) {
    if (id == PointerEventData::kMouseId) {
      if (input.GetKey(KeyCode::Mouse0)) return true;
      continue;
    }
    for (const Touch& t : input.touches())
      if (t.fingerId == id) return true;
  }
  return false;
}

void SkillUICtrler::OnPointerEnter(PointerEventData& e) {
  if (std::find(pointers_.begin(), pointers_.end(), e.pointerId) == pointers_.end()) pointers_.push_back(e.pointerId);
  OnButtonEnter();
}

// With two fingers on the button, lifting one leaves the other in the list and the button stays
// entered; the exit handling runs when the last one leaves.
void SkillUICtrler::OnPointerExit(PointerEventData& e) {
  std::erase(pointers_, e.pointerId);
  if (pointers_.empty()) OnButtonExit();
}

void SkillUICtrler::ClearPointers() {
  pointers_.clear();
  IsPointEnter = false;
}

void SkillUICtrler::Initialize() {
  FighterSkill* skill = GetSkill();
  if (disableImage) Utils::SetTransformLossyScaleXPositive(disableImage->object());
  if (CDText) Utils::SetTransformLossyScaleXPositive(CDText->object());
  if (energyText) Utils::SetTransformLossyScaleXPositive(energyText->object());
  if (keyTip) Utils::SetTransformLossyScaleXPositive(keyTip->object());
  // Applies the tint by hand, because the physics step calls OnChangeReady just when readiness
  // changes and a newly bound button may see no change.
  OnChangeReady(isReady_);
  UpdateKeyTip();
  // The main icon is set here because LoadEvent, which pushes the skill's other current values,
  // leaves it out. A skill without an icon keeps the picture already shown.
  if (skill && mainImage && skill->mainIcon()) mainImage->sprite = skill->mainIcon();
  if (skill && segmentImage && skill->segmentIcon()) segmentImage->sprite = skill->segmentIcon();
  EnableRole(false);
  EnableAssistProcess(false);
  LoadEvent();
}

void SkillUICtrler::LoadEvent() {
  FighterSkill* skill = GetSkill();
  // Returning for a skill already subscribed makes repeated calls harmless; otherwise each call
  // would add a second set of handlers.
  if (!skill || skill == subscribed_) return;
  UnloadEvent();
  subscribed_ = skill;
  // The owner is kept beside the raw skill pointer so that UnloadEvent can tell whether the
  // fighter, and with it the skill, still exists.
  subscribedOwner_ = owner_;
  enableId_ = skill->OnChangeEnable.Add([this](bool on) { OnChangeEnable(on); });
  mainIconId_ = skill->OnChangeMainIcon.Add([this](std::shared_ptr<Sprite> s) { OnChangeMainIcon(std::move(s)); });
  segmentIconId_ =
      skill->OnChangeSegmentIcon.Add([this](std::shared_ptr<Sprite> s) { OnChangeSegmentIcon(std::move(s)); });
  energyId_ = skill->OnChangeEnergy.Add([this](int n) { OnChangeEnergy(n); });
  energyTimeId_ = skill->OnChangeEnergyTime.Add([this](float t) { OnChangeEnergyTime(t); });
  // The events report later changes, so the present values are pushed once by hand; without this
  // the button would show the previous skill's state until something changed.
  OnChangeEnable(skill->isEnable());
  OnChangeSegmentIcon(skill->segmentIcon());
  energy = skill->energy();
  RenderEnergy();
  OnChangeEnergyTime(skill->energyTime);
}

void SkillUICtrler::UnloadEvent() {
  // The skill lives with its fighter: once the fighter is gone there is nothing to leave.
  if (subscribed_ && subscribedOwner_) {
    subscribed_->OnChangeEnable.Remove(enableId_);
    subscribed_->OnChangeMainIcon.Remove(mainIconId_);
    subscribed_->OnChangeSegmentIcon.Remove(segmentIconId_);
    subscribed_->OnChangeEnergy.Remove(energyId_);
    subscribed_->OnChangeEnergyTime.Remove(energyTimeId_);
  }
  subscribed_ = nullptr;
  subscribedOwner_ = nullptr;
}

void SkillUICtrler::UpdateKeyTip() {
  if (!owner_) {
    Log::Warning("未链接Owner");
    return;
  }
  if (!keyTip) return;
  FighterControl* control = owner_->GetFighterControl();
  InputKey* key = control && control->Key ? control->Key->GetKeyByID(TypeName(Type)) : nullptr;
  keyTip->SetKey(key ? key->GetKey() : KeyCode::None);
  FitKeyLabel();
}

void SkillUICtrler::FitKeyLabel() {
  Text* label = keyTip ? keyTip->keyText.get() : nullptr;
  if (!label) return;
  // The designed size is stored once, before any shrinking, and serves as the base for later
  // labels.
  if (keyFontSize_ <= 0) keyFontSize_ = label->fontSize;
  // A key's name stays on one line inside its plate: a long one (Num7, UpArrow) is set smaller instead of
  // breaking in the middle of the word.
  label->wrap = false;
  // Restores the full size before measuring, so that a short name after a long one grows back and
  // shrinking does not add up. With size 30, room 60 and a needed width of 90, the label is set to
  // floor(30 * 60 / 90) = 20.
  label->fontSize = keyFontSize_;
  RectTransform* box = label->rectTransform();
  float room = box ? box->size().x : 0;
  float need = label->preferredSize().x;
  if (room > 0 && need > room) label->fontSize = std::floor(keyFontSize_ * room / need);
}

void SkillUICtrler::SetMainActive(bool isEnable) {
  Object* body = mainRect.get();
  if (!body) return;
  // A button hidden in the middle of a press may still be scaled down, so it gets its original
  // scale back when it reappears.
  if (isEnable && !body->activeSelf() && AnButton) AnButton->object().localScale = AnButton->originalScale();
  if (!isEnable) IsPointEnter = false;
  Show(body, isEnable);
}

void SkillUICtrler::EnableRole(bool isEnable) { Show(Role, isEnable); }

void SkillUICtrler::EnableAssistProcess(bool isEnable) { Show(assistProcess, isEnable); }

void SkillUICtrler::SetAssistProcess(float num) {
  if (assistProcess) assistProcess->fillAmount = std::clamp(num, 0.0f, 1.0f);
}

// Lights the first points up to the energy: with energy 2 and three points, the first two show.
// The number appears just for skills that require energy or have a maximum, and a negative energy
// is written as 0.
void SkillUICtrler::RenderEnergy() {
  for (size_t i = 0; i < EnergyPoints.size(); ++i) Show(EnergyPoints[i], static_cast<int>(i) < energy);
  if (Text* text = energyText.get()) {
    FighterSkill* skill = GetSkill();
    bool shown = skill && (skill->isUseRequireEnergy || skill->energyMax > 0);
    Show(&text->object(), shown);
    std::string value = std::to_string(std::max(energy, 0));
    if (shown && text->text != value) text->text = value;
  }
}

void SkillUICtrler::SetText(const std::string& value) {
  if (CDText && CDText->text != value) CDText->text = value;
}

// Does nothing while ready, since OnChangeReady has already emptied the text. It uses the
// readiness of the previous physics step, because FixedUpdate calls it before working out the new
// one.
void SkillUICtrler::RenderCDText() {
  if (isReady_) return;
  int cd = CD();
  SetText(cd > 0 ? std::to_string(cd) : "");
}

void SkillUICtrler::RenderRole() {
  Image* role = Role.get();
  if (!role || !role->enabled() || !role->object().activeSelf()) return;
  role->object().localRotation = std::fmod(role->object().localRotation - 5.0f, 360.0f);
}

// The full length is taken as the highest cooldown seen since the last time it was 0. A cooldown
// first seen at 8 fills the mask to 0.75 at 6; if it is then raised to 10, 10 becomes the new full
// length and the mask is whole again. Resetting at 0 lets a shorter cooldown start with a full
// mask too. The division is sound because cdFull_ is at least the positive CD here.
void SkillUICtrler::RenderCDMask(const FighterSkill& skill) {
  Image* mask = CDMask.get();
  if (!mask) return;
  if (skill.CD <= 0) {
    cdFull_ = 0;
    Show(&mask->object(), false);
    return;
  }
  if (skill.CD > cdFull_) cdFull_ = skill.CD;
  Show(&mask->object(), true);
  mask->fillAmount = skill.CD / cdFull_;
}

void SkillUICtrler::OnButtonEnter() {
  IsPointEnter = true;
  if (owner_)
    if (FighterControl* control = owner_->GetFighterControl()) control->UpdatePlayer();
}

void SkillUICtrler::OnButtonExit() {
  if (AnButton) AnButton->DoScaleUpAnimation();
  IsPointEnter = false;
}

void SkillUICtrler::OnChangeEnable(bool enable) { Show(disableImage, !enable); }

void SkillUICtrler::OnChangeMainIcon(std::shared_ptr<Sprite> sprite) {
  if (mainImage) mainImage->sprite = sprite ? std::move(sprite) : defaultMainSprite;
}

// Unlike the main icon, a missing segment icon hides the image; the default sprite is put back
// underneath.
void SkillUICtrler::OnChangeSegmentIcon(std::shared_ptr<Sprite> sprite) {
  if (!segmentImage) return;
  Show(segmentImage, static_cast<bool>(sprite));
  segmentImage->sprite = sprite ? std::move(sprite) : defaultSegmentSprite;
}

void SkillUICtrler::OnChangeEnergy(int n) {
  energy = n;
  RenderEnergy();
}

void SkillUICtrler::OnChangeEnergyTime(float t) { Show(energyProcessRect, t != 0); }

void SkillUICtrler::OnChangeReady(bool ready) {
  if (ready) SetText("");
  glm::vec4 tint = ready ? kReadyTint : kWaitTint;
  if (mainImage) mainImage->color = tint;
  if (segmentImage) segmentImage->color = tint;
  if (IsReadyEnableRole) EnableRole(ready);
}

void SkillUICtrler::FixedUpdate() {
  FighterMain* owner = owner_.get();
  FighterSkill* skill = owner ? GetSkill() : nullptr;
  if (!skill) return;
  if (skill != subscribed_) LoadEvent();
  RenderCDText();
  RenderRole();
  RenderCDMask(*skill);
  if (Image* ring = CDRing.get()) {
    // A time-limited skill shows the share of its time left, even at 0, and a maximum of 0 gives
    // an empty ring instead of a division by zero. Other skills show ringValue and hide the ring
    // when it is not above 0.
    if (skill->isTimeLimited) {
      Show(&ring->object(), true);
      ring->fillAmount = skill->limitedTimeMax > 0 ? skill->limitedTime / skill->limitedTimeMax : 0;
    } else {
      Show(&ring->object(), skill->ringValue > 0);
      ring->fillAmount = skill->ringValue;
    }
  }
  // Turns progress into clockwise degrees: 0.25 becomes -90.
  if (energyProcessRect) energyProcessRect->object().localRotation = skill->energyProgress * -360.0f;
  bool ready = skill->IsCanReady();
  bool boss = GameMode::IsBossTeamRelayMode();
  auto type = static_cast<SkillType>(Type);
  // In boss relay mode both assist buttons take their readiness from the team's relay fighter
  // instead of the skill, and a missing team or relay fighter counts as not ready. This case must
  // come first, or the branches below would show or hide the buttons by the skill's icon.
  if ((type == SkillType::assistSkill || type == SkillType::assistChar) && boss) {
    ready = owner->team && owner->team->relayFighter && owner->team->relayFighter->IsCanUse();
  } else if (type == SkillType::assistSkill) {
    SetMainActive(static_cast<bool>(skill->mainIcon()));
  } else if (type == SkillType::assistChar) {
    SetMainActive(static_cast<bool>(skill->mainIcon()));
    // The assist character also needs energy left, on top of the skill's own readiness.
    ready = ready && energy > 0;
  } else if (type == SkillType::specialSkill) {
    if (ParticleSystem* tip = tipParticle.get()) {
      bool loop = energy <= 0 && ready && owner->actionState() != 14;
      if (loop && !tip->isPlaying()) {
        tip->looping = true;
        tip->Play();
      } else if (!loop && tip->looping) {
        // Clears looping instead of stopping the effect. If the condition returns while the effect
        // is still playing, it is restarted once isPlaying turns false.
        tip->looping = false;
      }
    }
  } else if (type == SkillType::subSkill1 || type == SkillType::subSkill2) {
    SetMainActive(skill->isEnable());
  }
  // isReady_ is stored after the comparison, so OnChangeReady runs once per change. When the skill
  // becomes ready, that call also wipes the cooldown text written earlier in this step.
  if (ready != isReady_) OnChangeReady(ready);
  isReady_ = ready;
  if (IsPointDown() && AnButton) AnButton->DoScaleDownAnimation();
}

// ---- The pack ----

void SkillPackCtrler::Register(Type<SkillPackCtrler>& type) {
  type.Field("attackUI", &SkillPackCtrler::attackUI)
      .Field("isButtonTriggerSkill", &SkillPackCtrler::isButtonTriggerSkill)
      .Field("SkillUIList", &SkillPackCtrler::SkillUIList);
}

void SkillPackCtrler::SetOwner(FighterMain* main) {
  owner_ = main;
  for (Ref<SkillUICtrler>& button : SkillUIList)
    if (button) button->SetOwner(main);
}

bool SkillPackCtrler::IsTriggerSkill() const {
  if (!isButtonTriggerSkill || !owner_) return false;
  FighterControl* control = owner_->GetFighterControl();
  return control && control->isAllowControl;
}

// Writes the state of each button whose key slot exists, released ones included, so a false here
// overwrites a press that another source put into the same slot. When buttons do not trigger
// skills or the fighter's control is not allowed, the keys are left untouched.
void SkillPackCtrler::SkillUIToKey(InputCtrl& key) {
  if (!IsTriggerSkill()) return;
  for (Ref<SkillUICtrler>& button : SkillUIList)
    if (button)
      if (InputKey* slot = key.GetKeyByID(SkillUICtrler::TypeName(button->Type)))
        slot->isPressing = button->IsPointDown();
}

void SkillPackCtrler::EnableSkillUI(bool isEnable) {
  for (Ref<SkillUICtrler>& button : SkillUIList)
    if (button) button->SetEnabled(isEnable);
}

void SkillPackCtrler::EnableAttackUI(bool isEnable) {
  if (attackUI) attackUI->object().SetActive(isEnable);
}

// Returns the first match in list order, or null when the pack has no button of that type.
SkillUICtrler* SkillPackCtrler::GetSkillUIByType(int skillType) const {
  for (const Ref<SkillUICtrler>& button : SkillUIList)
    if (button && button->Type == skillType) return button.get();
  return nullptr;
}

// Buttons without an owner are skipped, since UpdateKeyTip would just log a warning for them.
void SkillPackCtrler::OnChangeKeys() {
  for (Ref<SkillUICtrler>& button : SkillUIList)
    if (button && button->Owner()) button->UpdateKeyTip();
}

glm::vec2 SkillPackCtrler::mainPos() const {
  auto* rect = GetComponent<RectTransform>();
  return rect ? rect->anchoredPosition : glm::vec2(0);
}

void SkillPackCtrler::SetMainPos(glm::vec2 pos) {
  if (auto* rect = GetComponent<RectTransform>()) rect->anchoredPosition = pos;
}

void SkillPackCtrler::Start() {
  // The handler captures this pack and is registered under it, so OnDestroy can remove it by
  // owner; left in place, a later key change would call into a destroyed pack.
  if (GlobalData* hub = GlobalData::I()) hub->config->OnChangeKeys.Add([this] { OnChangeKeys(); }, this);
}

void SkillPackCtrler::OnDestroy() {
  if (GlobalData* hub = GlobalData::I()) hub->config->OnChangeKeys.RemoveOwnedBy(this);
}

}  // namespace rift
