/*
 * Ties a character's content to the running fighter and carries out the small operations its clips
 * ask for. Initialize stores the link to the fighter, fills the skill slots with icons and
 * cooldowns from the role data, and points the receivers on the drawn child back here. From then
 * on an operation goes either straight to Main_Data or through Main_Ctrler to the action slots.
 * Attack objects come from a template list, which StatAllAttackerObject flattens for lookup by
 * name, and the cut-in runs as a sequence.
 */
#include "fighter/fighter_ctrler.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/media/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include <algorithm>

#include "fighter/body/clip_motion.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/display/fighter_display.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/events/fighter_animation_event.h"
#include "fighter/events/fight_effect_animation_event.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_model.h"
#include "foundation/roles/base_role_data.h"
#include "match/effects/effect_ctrl.h"
#include "match/game_ctrl.h"
#include "match/hud/fighter_ui_ctrler.h"

namespace rift {

RIFT_REGISTER(FighterCtrler, Component);

// Begins from an empty value, so a key left out leaves its member null even if the value held
// something before. An unknown key is reported and the remaining keys still load.
void FieldTraits<AoyiPictureData>::Load(AoyiPictureData& value, const YAML::Node& node, LoadContext& ctx) {
  value = {};
  if (!node.IsMap()) {
    ctx.Error(node, "需要一个映射");
    return;
  }
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string key = it->first.Scalar();
    if (key == "picture") {
      FieldTraits<std::shared_ptr<Sprite>>::Load(value.picture, it->second, ctx);
    } else if (key == "blurPicture") {
      FieldTraits<std::shared_ptr<Sprite>>::Load(value.blurPicture, it->second, ctx);
    } else if (key == "textSprite") {
      FieldTraits<std::shared_ptr<Sprite>>::Load(value.textSprite, it->second, ctx);
    } else if (key == "audio") {
      FieldTraits<std::shared_ptr<AudioClip>>::Load(value.audio, it->second, ctx);
    } else {
      ctx.Error(it->first, "未知的键 " + key);
    }
  }
}

// The links to the fighter, effects and audio and the gathered template list are not registered,
// because Initialize and StatAllAttackerObject fill them at run time.
void FighterCtrler::Register(Type<FighterCtrler>& type) {
  type.Field("fighterTransform", &FighterCtrler::fighterTransform)
      .Field("_name", &FighterCtrler::_name)
      .Field("_fighterData", &FighterCtrler::_fighterData)
      .Field("isDisplayEnergyBar", &FighterCtrler::isDisplayEnergyBar)
      .Field("energyBarColor", &FighterCtrler::energyBarColor)
      .Field("AttackerObjectList", &FighterCtrler::AttackerObjectList)
      .Field("HurtVoices", &FighterCtrler::HurtVoices)
      .Field("DieVoices", &FighterCtrler::DieVoices)
      .Field("aoyiPicture", &FighterCtrler::aoyiPicture)
      .Field("aoyiPicture_Special", &FighterCtrler::aoyiPicture_Special)
      .Event("AoyiPicture", &FighterCtrler::AoyiPicture);
}

FighterMainCtrler* FighterCtrler::Main_Ctrler() const { return Main_Data ? Main_Data->Main_Ctrler() : nullptr; }

// The role data's name wins; _name counts only for a character without role data.
std::string FighterCtrler::Name() const { return _fighterData ? _fighterData->GetName(".") : _name; }

// Can end early at two points. A null controller clears the fighter link and changes nothing else.
// Missing role data leaves the effect, audio and attack-slot set-up in place, but the skill slots
// stay unfilled and the drawn child is not linked.
void FighterCtrler::Initialize(FighterMainCtrler* mainCtrler) {
  Main_Data = mainCtrler ? mainCtrler->main() : nullptr;
  if (!mainCtrler) return;
  // The effect and audio links must be found before InitFighterTransfrom, which copies them into
  // the event receivers.
  Effect_Ctrl = GetComponent<FighterEffectCtrl>();
  if (Effect_Ctrl) Effect_Ctrl->Initial(Main_Data.get());
  Audio_Ctrl = GetComponent<FighterAudioCtrl>();
  // Unlike the skills below, the attack slot takes no cooldown from the role data.
  mainCtrler->Action.attack->CDMax = 0;
  FighterUICtrler* hud = FighterUICtrler::I();
  if (hud && hud->AttackIcon) mainCtrler->Action.attack->SetMainIcon(hud->AttackIcon);
  FighterData* data = fighterData();
  if (!data) {
    Log::Error("未连接FighterData！");
    return;
  }
  if (hud) {
    // The counter skill shows the icon of the fighter's story.
    const std::shared_ptr<Sprite>& counter = data->Cartoon_Type == FighterType::Naruto      ? hud->NarutoSkillIcon
                                             : data->Cartoon_Type == FighterType::Bleach    ? hud->BleachSkillIcon
                                             : data->Cartoon_Type == FighterType::One_Plece ? hud->OnePieceSkillIcon
                                                                                            : hud->OtherSkillIcon;
    // When the HUD has no icon for this story, the slot keeps the one it had.
    if (counter) mainCtrler->Action.specialSkill->SetMainIcon(counter);
  }
  mainCtrler->Action.skill1->Initial(data->Skill1CD, data->Skill1Icon);
  mainCtrler->Action.skill2->Initial(data->Skill2CD, data->Skill2Icon);
  mainCtrler->Action.skill3->Initial(data->Skill3CD, data->Skill3Icon);
  // The first argument is a fixed 3 here, where the other skills take theirs from the role data.
  mainCtrler->Action.skill4->Initial(3, data->AoyiIcon);
  InitFighterTransfrom();
}

// Each script or receiver is optional on the drawn child, and those present get their link here. A
// clip's event reaches the fighter through that link.
void FighterCtrler::InitFighterTransfrom() {
  Object* drawn = fighterTransform.get();
  if (!drawn) {
    Log::Error("未设置fighterTransform");
    return;
  }
  if (FighterDisplay* script = drawn->GetComponent<FighterDisplay>()) script->Initialize(this);
  if (auto* receiver = drawn->GetComponent<FighterAnimationEvent>()) receiver->fighterCtrler = this;
  if (auto* receiver = drawn->GetComponent<FighterExtraAnimationEvent>()) receiver->fighterCtrler = this;
  if (auto* receiver = drawn->GetComponent<FightEffectAnimationEvent>()) receiver->effectCtrl = Effect_Ctrl;
  if (auto* receiver = drawn->GetComponent<FightAudioAnimationEvent>()) receiver->audioCtrl = Audio_Ctrl;
  // Activation comes last, so that scripts and clips that start with the child find their links
  // already set.
  drawn->SetActive(true);
}

Object* FighterCtrler::GetFighterTransform() const {
  if (!fighterTransform) Log::Error("未设置fighterTransform");
  return fighterTransform.get();
}

// Gives null without a log entry when the child or its animator is missing, so callers have to
// test the result.
Animator* FighterCtrler::GetAnimator() const {
  return fighterTransform ? fighterTransform->GetComponent<Animator>() : nullptr;
}

FighterDisplay* FighterCtrler::GetFighterDisplay() const {
  FighterDisplay* script = fighterTransform ? fighterTransform->GetComponent<FighterDisplay>() : nullptr;
  if (!script) Log::Warning("角色未装载FighterDisplay");
  return script;
}

// With three icons, 0 to 2 are valid; -1, 3 and missing role data give the first warning and null.
// An empty entry within the range gives null with the second warning.
std::shared_ptr<Sprite> FighterCtrler::GetIconByList(int num) const {
  FighterData* data = fighterData();
  if (!data || num < 0 || num >= static_cast<int>(data->AdditonalIcons.size())) {
    Log::Warning("超出索引！");
    return nullptr;
  }
  auto icon = data->AdditonalIcons[static_cast<size_t>(num)];
  if (!icon) Log::Warning("当前索引为null");
  return icon;
}

// The raw pointer stays owned by the list's shared_ptr, so it must not be kept beyond the life of
// that entry.
Template* FighterCtrler::GetAttackerObjectByList(int num) const {
  if (num < 0 || num >= static_cast<int>(AttackerObjectList.size())) {
    Log::Warning("超出索引！");
    return nullptr;
  }
  Template* t = AttackerObjectList[static_cast<size_t>(num)].get();
  if (!t) Log::Warning("当前索引为null");
  return t;
}

// A template without a root object and a missing GameCtrl also give null, not just a bad index.
FighterAttacker* FighterCtrler::AddAttacker(int num) {
  Template* t = GetAttackerObjectByList(num);
  GameCtrl* game = GameCtrl::I();
  if (!t || !t->root || !game) return nullptr;
  return game->AddAttacker(*t->root, Main_Data.get());
}

// Builds the list aside and replaces the old one at the end, so it has to run again after the
// lists or the assists change. Nesting goes one level deep: with own entries A and B, where A's
// sub-list holds C and A, the result is A, C, B.
void FighterCtrler::StatAllAttackerObject() {
  std::vector<std::shared_ptr<Template>> all;
  auto add = [&all](const std::shared_ptr<Template>& t) {
    // Repeats are found by pointer, so two different templates with the same root name both stay
    // in the list.
    if (t && std::find(all.begin(), all.end(), t) == all.end()) all.push_back(t);
  };
  // A list ends at its first empty entry; each template's own sub-list joins after it.
  auto addList = [&](const std::vector<std::shared_ptr<Template>>& list) {
    for (auto& t : list) {
      if (!t) break;
      add(t);
      if (auto* sub = t->root ? t->root->GetComponent<FighterAttackerCtrler>() : nullptr)
        for (auto& nested : sub->AttackerObjectList) {
          if (!nested) break;
          add(nested);
        }
    }
  };
  // The assist's template itself is not added, only the attack objects it lists and those nested
  // in them.
  auto addAssist = [&](const std::shared_ptr<Template>& assist) {
    auto* ctrler = assist && assist->root ? assist->root->GetComponent<FighterAttackerCtrler>() : nullptr;
    if (ctrler) addList(ctrler->AttackerObjectList);
  };
  addList(AttackerObjectList);
  if (FighterMain* f = Main_Data.get()) {
    for (auto& assist : f->CharAssister) {
      if (!assist) break;
      addAssist(assist);
    }
    // Stands outside the queue, so it is gathered even when the first CharAssister slot is empty.
    addAssist(f->SkillAssister);
  }
  AllAttackerObjectList = std::move(all);
}

// Searches what the last StatAllAttackerObject gathered and finds nothing before the first such
// call. Of several templates with the same name the first one wins, so the fighter's own list goes
// before those of the assists.
Template* FighterCtrler::GetAllAttackerObjectByName(const std::string& name) const {
  for (auto& t : AllAttackerObjectList)
    if (t && t->root && t->root->name() == name) return t.get();
  return nullptr;
}

// ---- The character's vocabulary ----

void FighterCtrler::SetDirectControl() {
  if (FighterMainCtrler* c = Main_Ctrler()) c->SetDirectControl();
}

// Mirrors the horizontal speed along with the facing, so a fighter moving forward keeps moving
// forward: direction 1 with speed 8 becomes -1 with -8.
void FighterCtrler::SetDirect() {
  if (FighterMain* f = Main_Data.get()) {
    f->FaceTo(-f->direct());
    f->SetVelX(-f->Velocity().x);
  }
}

void FighterCtrler::SetDirectToTarget() {
  if (FighterMainCtrler* c = Main_Ctrler()) c->SetDirectToTarget();
}

void FighterCtrler::EnableBoxVO(const std::string& id) {
  FighterMain* f = Main_Data.get();
  if (HitModel* model = f ? f->hitModel.get() : nullptr) model->SetBoxColliderEnabled(id, true);
}

void FighterCtrler::DisableBoxVO(const std::string& id) {
  FighterMain* f = Main_Data.get();
  HitModel* model = f ? f->hitModel.get() : nullptr;
  // Switching the collider off is not the whole job: the attack box that the call returns is also
  // told through Disable. A null result skips this step.
  if (FighterAttackBoxVO* box = model ? model->SetBoxColliderEnabled(id, false) : nullptr) box->Disable();
}

void FighterCtrler::MoveX(float num) { ClipMotion::MoveX(Main_Data.get(), num); }
void FighterCtrler::MoveY(float num) { ClipMotion::MoveY(Main_Data.get(), num); }
void FighterCtrler::MovePercentX(float num) { ClipMotion::MovePercentX(Main_Data.get(), num); }
void FighterCtrler::MovePercentY(float num) { ClipMotion::MovePercentY(Main_Data.get(), num); }
void FighterCtrler::DampX(float num) { ClipMotion::DampX(Main_Data.get(), num); }
void FighterCtrler::DampY(float num) { ClipMotion::DampY(Main_Data.get(), num); }
void FighterCtrler::DampPercentX(float num) { ClipMotion::DampPercentX(Main_Data.get(), num); }
void FighterCtrler::DampPercentY(float num) { ClipMotion::DampPercentY(Main_Data.get(), num); }

void FighterCtrler::StopMove() {
  if (FighterMain* f = Main_Data.get()) f->StopMove();
}

void FighterCtrler::MoveOnce(float distanceX, float distanceY, float distanceZ) {
  if (FighterMain* f = Main_Data.get()) f->MoveOnce(distanceX, distanceY, distanceZ, true);
}

// Adds walking and the basic attack to what SetAttackAllowAction opens, since that call leaves
// both alone.
void FighterCtrler::SetAllowAllAction() {
  SetAttackAllowAction();
  SetAllowMove();
  SetAttack("default", -1);
}

// The attack slot is missing from this list on purpose of the split above: a clip can open the
// skills and assists while the attack keeps the label it was given earlier.
void FighterCtrler::SetAttackAllowAction() {
  FighterMainCtrler* c = Main_Ctrler();
  if (!c) return;
  c->isInterruptAction = true;
  FighterAction& a = c->Action;
  // Each slot is dereferenced without a test, so FighterAction must have created all eight before
  // a clip event arrives.
  for (FighterSkill* s : {a.skill1.get(), a.skill2.get(), a.skill3.get(), a.skill4.get(), a.assistSkill.get(),
                          a.assistChar.get(), a.subSkill1.get(), a.subSkill2.get()})
    s->SetLabel("default");
}

void FighterCtrler::SetAllowMove() {
  if (FighterMainCtrler* c = Main_Ctrler()) c->Action.isAllowMove = true;
}

namespace {
// The slot comes as a pointer to member because it can be looked up only after the controller has
// been tested. Passing the slot itself would make each caller dereference a controller that may be
// null.
void SetSlotLabel(FighterMainCtrler* c, std::unique_ptr<FighterSkill> FighterAction::*slot, const std::string& action,
                  int icoIndex) {
  if (c) (c->Action.*slot)->SetLabel(action, icoIndex);
}
}  // namespace

void FighterCtrler::SetAttack(const std::string& a, int i) {
  SetSlotLabel(Main_Ctrler(), &FighterAction::attack, a, i);
}
void FighterCtrler::SetSkill1(const std::string& a, int i) {
  SetSlotLabel(Main_Ctrler(), &FighterAction::skill1, a, i);
}
void FighterCtrler::SetSkill2(const std::string& a, int i) {
  SetSlotLabel(Main_Ctrler(), &FighterAction::skill2, a, i);
}
// The names differ from the slots: SetBisha labels skill3 and SetBishaSuper labels skill4.
void FighterCtrler::SetBisha(const std::string& a, int i) { SetSlotLabel(Main_Ctrler(), &FighterAction::skill3, a, i); }
void FighterCtrler::SetBishaSuper(const std::string& a, int i) {
  SetSlotLabel(Main_Ctrler(), &FighterAction::skill4, a, i);
}
void FighterCtrler::SetAssistSkill(const std::string& a, int i) {
  SetSlotLabel(Main_Ctrler(), &FighterAction::assistSkill, a, i);
}
void FighterCtrler::SetAssistChar(const std::string& a, int i) {
  SetSlotLabel(Main_Ctrler(), &FighterAction::assistChar, a, i);
}
void FighterCtrler::SetSubSkill1(const std::string& a, int i) {
  SetSlotLabel(Main_Ctrler(), &FighterAction::subSkill1, a, i);
}
void FighterCtrler::SetSubSkill2(const std::string& a, int i) {
  SetSlotLabel(Main_Ctrler(), &FighterAction::subSkill2, a, i);
}

// Opens the two assist slots alone, without the skills and without setting isInterruptAction.
void FighterCtrler::SetAllowAssist() {
  if (FighterMainCtrler* c = Main_Ctrler()) {
    c->Action.assistSkill->SetLabel("default");
    c->Action.assistChar->SetLabel("default");
  }
}

void FighterCtrler::SetHurtAction(const std::string& action) {
  if (FighterMainCtrler* c = Main_Ctrler()) c->SetHurtAction(action);
}

void FighterCtrler::EndAct() {
  if (FighterMainCtrler* c = Main_Ctrler()) c->EndAct();
}

// Plays from time 0 with an immediate update. The fighter's own method passes the host gate, so on
// a client this clip event starts nothing by itself.
void FighterCtrler::GoToAndPlay(const std::string& label) {
  if (FighterMain* f = Main_Data.get()) f->GoToAndPlay(label, 0, true);
}

void FighterCtrler::GoFrame(const std::string& label) {
  if (FighterMain* f = Main_Data.get()) f->GoFrame(label);
}

void FighterCtrler::Fall(const std::string& fallAction, const std::string& touchAction) {
  if (FighterMain* f = Main_Data.get()) f->Fall(fallAction, touchAction);
}

void FighterCtrler::ClearTouch() {
  if (FighterMain* f = Main_Data.get()) f->ClearTouchFloorActionEvent();
}

void FighterCtrler::Idle() {
  if (FighterMainCtrler* c = Main_Ctrler()) c->Idle();
}

void FighterCtrler::SetApplyG(bool enable) {
  if (FighterMain* f = Main_Data.get()) f->SetApplyG(enable);
}

// ---- The ultimate's cut-in ----

void FighterCtrler::AoyiPicture(int index) { StartSequence(RenderAoyiPicture(index)); }

// With three pictures, index 1 takes the second, while -1 or 3 draws one from 0 to 2. The
// character's script may then replace the choice for the current opponent. An empty ordinary list
// ends the sequence first, so a special picture does not show either.
Sequence FighterCtrler::RenderAoyiPicture(int index) {
  if (aoyiPicture.empty()) co_return;
  int count = static_cast<int>(aoyiPicture.size());
  if (index < 0 || index >= count) index = Runtime::Get().random.Range(0, count);
  const AoyiPictureData* pick = &aoyiPicture[static_cast<size_t>(index)];
  if (FighterDisplay* script = GetFighterDisplay()) {
    // The script is asked even without a fighter or an opponent, and then receives null.
    FighterMain* f = Main_Data.get();
    if (const AoyiPictureData* special = script->OnAoyiPicture(f ? f->GetTargetMain() : nullptr)) pick = special;
  }
  AoyiPictureData data = *pick;  // the list may change while the cut-in runs
  // EffectCtrl gets only the address of data, so the sequence must be awaited: this keeps the
  // coroutine's frame, and data in it, alive until the cut-in ends.
  if (EffectCtrl* effects = EffectCtrl::I()) co_await effects->CreatAoyiPicture(&data);
}

}  // namespace rift
