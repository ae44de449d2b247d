/*
 * Builds copies of the caller from the character template that CharacterOf finds. The shadow clone
 * is a full fighter: Start creates it, Act gives it its move, Update passes on the caller's
 * arrows, and each way out meets in End, which leads through Finish to the removal of clone and
 * body. The look-alike is only an effect on the assist's own body, with a hit box that serves as a
 * trigger, while the caller is hidden on a timer. Both scripts undo what they did to the field in
 * OnDestroy, so an early removal leaves no clone behind and no caller hidden.
 */
#include "roster/assists/clones.h"

#include <algorithm>
#include <utility>

#include "control/input/fighter_control.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/puppet/puppet_sprite.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/skills/fighter_action.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "match/fight_run_data.h"
#include "match/fighter_run_group.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"
#include "roster/assists/assist_common.h"

namespace rift {

using assists::kGround;
using assists::kLevel;
using assists::Row;

RIFT_REGISTER(Assister_ShadowCloneSkill, FighterAssisterDisplay);
RIFT_REGISTER(ShadowCloneBoom, FighterAttackerDisplay);

namespace {

// The caller's own character template: the side's line-up for this round when it brings that character, else the
// catalogue's entry for the caller's id.
Object* CharacterOf(FighterMain* owner) {
  if (!owner || !owner->team) return nullptr;
  GameCtrl* game = GameCtrl::I();
  FightRunData* run = game ? game->runData.get() : nullptr;
  FighterRunGroup* group = run ? run->GetFighterRunGroup(owner->team->Name) : nullptr;
  Object* templ = group ? group->GetCurrentPrefab("Fighter") : nullptr;
  FighterData* data = owner->GetFighterData();
  if (FighterPackage* catalogue = FighterPackage::I(); catalogue && data) {
    Object* own = catalogue->GetFighterPrefab("Fighter", data->id);
    FighterCtrler* ctrler = templ ? templ->GetComponent<FighterCtrler>() : nullptr;
    FighterData* lineup = ctrler ? ctrler->fighterData() : nullptr;
    // The line-up's template is kept only when its id matches the fighter's. If the line-up holds
    // A while the caller is B, the catalogue's B is taken; if the catalogue has no B either, the
    // line-up's A stays. Without a catalogue or fighter data the line-up's template is returned
    // unchecked, and it may be null.
    if (!lineup || lineup->id != data->id) templ = own ? own : templ;
  }
  return templ;
}

// A puff of the body's first listed object, at `place`.
void Puff(FighterAttackerDisplay& script, glm::vec3 place) {
  FighterAttackerCtrler* ctrler = script.Attacker_Ctrler.get();
  if (FighterAttacker* smoke = ctrler ? ctrler->AddAttacker(0) : nullptr) smoke->SetPos(place.x, place.y, place.z);
}

}  // namespace

// ---- 影分身 ----

void Assister_ShadowCloneSkill::Register(Type<Assister_ShadowCloneSkill>& type) {
  type.Field("skillType", &Assister_ShadowCloneSkill::skillType)
      .Field("isAction", &Assister_ShadowCloneSkill::isAction)
      .Field("isHasNoLabel", &Assister_ShadowCloneSkill::isHasNoLabel);
}

FighterControl* Assister_ShadowCloneSkill::mainControl() const {
  FighterMain* owner = assists::OwnerOf(*this);
  return owner ? owner->GetFighterControl() : nullptr;
}

FighterControl* Assister_ShadowCloneSkill::cloneControl() const {
  return cloneFighter ? cloneFighter->GetFighterControl() : nullptr;
}

bool Assister_ShadowCloneSkill::OnUseAssister(FighterMain* fighter) {
  // True lets the assist body come as usual; false means the fighter has answered the call with a
  // move of his own.
  if (assists::IdOf(fighter) != "Naruto_xx") return true;
  fighter->GoToAndPlay("辅助", 0, true);
  return false;
}

void Assister_ShadowCloneSkill::Start() {
  FighterAttacker* body = Attacker_Data.get();
  FighterMain* owner = assists::OwnerOf(*this);
  GameCtrl* game = GameCtrl::I();
  if (!body || !owner || !owner->team || !game) return;
  const glm::vec3 place = body->GetPos();
  Puff(*this, place);
  // Always a fighter object of its own, never one of a seat's: the clone is made here on every device.
  FighterMain* clone = game->AddFighter(owner->team->Name, false, CharacterOf(owner), false, place, false);
  // With no clone there is nothing to wait for, but End still runs so that the cooldown starts and
  // the body is removed.
  if (!clone) {
    End();
    return;
  }
  cloneFighter = clone;
  clone->PushAllowBeHit(false);
  clone->FaceTo(body->direct());
  // Down is tested first, so holding both arrows gives skill 1. A caller without a control leaves
  // skillType at the value it already had.
  if (FighterControl* own = mainControl()) skillType = own->IsDown() ? 1 : own->IsUp() ? 2 : 0;
  FighterMainCtrler* ctrl = clone->Main_Ctrler();
  FighterSkill* slot = !ctrl            ? nullptr
                       : skillType == 1 ? ctrl->Action.skill1.get()
                       : skillType == 2 ? ctrl->Action.skill2.get()
                                        : ctrl->Action.attack.get();
  // A character without the chosen move may never leave idle and come back to it, so the idle
  // listener cannot be relied on to end the clone. Act checks this flag a second after the order
  // instead.
  isHasNoLabel = !slot || !clone->IsHasLabelAction(slot->BaseLabel, true);
  StartSequence(Act());
  // The backstop for a clone whose move never returns to idle: End comes at 10 seconds at the
  // latest, and the removal half a second after it.
  StartSequence(Overstay());
}

Sequence Assister_ShadowCloneSkill::Act() {
  co_await WaitFighterForSecond(0.1f);
  FighterMain* clone = cloneFighter.get();
  FighterMainCtrler* ctrl = clone ? clone->Main_Ctrler() : nullptr;
  if (!ctrl) {
    End();
    co_return;
  }
  // From here Update steers the clone, and for the attack chain it also repeats the attack order
  // every frame.
  isAction = true;
  if (skillType == 2) {
    ctrl->Skill2Control();
  } else if (skillType == 1) {
    ctrl->Skill1Control();
  } else {
    // Each blow of the chain once: one that comes round again sends the clone back to idle.
    Ref<Assister_ShadowCloneSkill> self(this);
    // Called for each skill the clone uses; other ids than the attack are ignored. With a chain of
    // a, b, c the fourth blow is a again, it is found in usedLabels, and Idle cuts it off, which
    // in turn sets off the idle listener below.
    ctrl->useSkillAction = [self](FighterSkill* used) {
      FighterMain* c = self ? self->cloneFighter.get() : nullptr;
      if (!c || !used || used->id != "attack") return;
      const std::string label = c->currentAction();
      if (std::find(self->usedLabels.begin(), self->usedLabels.end(), label) != self->usedLabels.end())
        if (FighterMainCtrler* cc = c->Main_Ctrler()) cc->Idle();
      self->usedLabels.push_back(label);
    };
  }
  Ref<Assister_ShadowCloneSkill> self(this);
  // Set only after the move has been ordered, so the idle the clone stood in while waiting is not
  // taken for its end. The listener only starts the end; the callbacks are cleared later, in
  // Finish, and not while one of them is running.
  ctrl->idleAction = [self] {
    if (self) self->End();
  };
  co_await WaitFighterForSecond(1);
  if (isHasNoLabel) End();
}

Sequence Assister_ShadowCloneSkill::Overstay() {
  co_await WaitFighterForSecond(kLongestStay);
  End();
}

// Only the held state of the four arrows is copied; the attack and skill orders come from this
// script. Nothing is passed on before Act has given the order or after End has begun.
void Assister_ShadowCloneSkill::Update() {
  FighterMain* clone = cloneFighter.get();
  if (!clone || !isAction) return;
  FighterControl* own = mainControl();
  FighterControl* copy = cloneControl();
  if (own && own->Key && copy && copy->Key) {
    copy->Key->up.isPressing = own->Key->up.isPressing;
    copy->Key->down.isPressing = own->Key->down.isPressing;
    copy->Key->right.isPressing = own->Key->right.isPressing;
    copy->Key->left.isPressing = own->Key->left.isPressing;
  }
  if (skillType == 0)
    if (FighterMainCtrler* ctrl = clone->Main_Ctrler()) ctrl->AttackControl();
}

void Assister_ShadowCloneSkill::End() {
  // The idle listener, the missing move check and Overstay can all arrive here. A second pass
  // would set the cooldown again and start a second Finish.
  if (ending_) return;
  ending_ = true;
  isAction = false;
  if (FighterSkill* slot = assists::AssistSlot(assists::OwnerOf(*this))) slot->SetCD(-1);
  StartSequence(Finish());
}

Sequence Assister_ShadowCloneSkill::Finish() {
  co_await WaitFighterForSecond(0.5f);
  // The clone goes first, because its puff and its sound are made through this body's controller,
  // which RemoveSelf gives up.
  RemoveClone();
  if (Attacker_Ctrler) Attacker_Ctrler->RemoveSelf();
}

// Empties the member as it hands the clone over, so whoever asks second gets nothing and the clone
// is not removed twice. The callbacks are cleared before the clone dies or is destroyed; otherwise
// an idle on the way out could call End on a body that is itself going.
Ref<FighterMain> Assister_ShadowCloneSkill::TakeClone() {
  Ref<FighterMain> clone = std::exchange(cloneFighter, Ref<FighterMain>());
  if (FighterMainCtrler* ctrl = clone ? clone->Main_Ctrler() : nullptr) {
    ctrl->useSkillAction = nullptr;
    ctrl->idleAction = nullptr;
  }
  return clone;
}

void Assister_ShadowCloneSkill::RemoveClone() {
  Ref<FighterMain> clone = TakeClone();
  if (!clone) return;
  // The place is read while the clone still stands, before its death can move or remove it.
  Puff(*this, clone->GetPos());
  if (FighterAudioCtrl* audio = Attacker_Ctrler ? Attacker_Ctrler->Audio_Ctrl.get() : nullptr) audio->PlaySound(0);
  // The death may already take the object away, which is why the reference is tested once more
  // afterwards.
  clone->Die();
  // Gone at once, even where a death does not end a fighter (the training ground) or a fall would linger.
  if (clone) Runtime::Get().Destroy(clone->gameObject());
}

void Assister_ShadowCloneSkill::OnDestroy() {
  // A body taken away early (the round's end) takes its clone with it.
  if (Ref<FighterMain> clone = TakeClone()) Runtime::Get().Destroy(clone->gameObject());
}

// ---- 分身爆破 ----

void ShadowCloneBoom::Register(Type<ShadowCloneBoom>& type) {
  type.Event("AddFenshen", &ShadowCloneBoom::AddFenshen)
      .Event("SetBlackShadow", &ShadowCloneBoom::SetBlackShadow)
      .Event("EndBuff", &ShadowCloneBoom::EndBuff);
}

void ShadowCloneBoom::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  //                     id    power lv fx break  sweep ignore x  y  dampY airY    reach hurt
  model->DefineHitVO(Row("check", 0, 1, 1, kLevel, true, 0.3f, 0, 0, 1, kGround, 1.6f, 1));
  model->DefineHitVO(Row("boom", 160, 2, 1, kLevel, true, 0.15f, 0, 8, 1, kGround, 1.6f, 1.5f));
  model->DefineHitVO(Row("boom1", 750, 2, 70, kLevel, true, 0.5f, 0, 20, 1, kGround, 1.6f, 1.5f));
  // All three boxes start closed, so an enemy already standing here does not set off the check
  // before AddFenshen has armed it.
  model->EnableAllBoxCollider(false);
  FighterMain* owner = assists::OwnerOf(*this);
  if (!owner) return;
  owner->MoveOnce(-kLeap, 0, 0, true);
  // The handle is kept so that EndBuff can stop the timer when the clip or the removal of the body
  // ends the hiding early.
  buffCoroutine = StartSequence(Hide());
}

Sequence ShadowCloneBoom::Hide() {
  // The caller is remembered here, and this same fighter is shown again later even if the owner
  // can no longer be reached through the body.
  fighter = assists::OwnerOf(*this);
  if (fighter) fighter->SetVisible(false, false);
  co_await WaitFighterForSecond(kHidden);
  EndBuff();
}

void ShadowCloneBoom::EndBuff() {
  // The exchange makes this harmless to repeat: the clip event, the timer and OnDestroy may all
  // call it, and only the first finds a fighter to show.
  if (Ref<FighterMain> hidden = std::exchange(fighter, Ref<FighterMain>())) hidden->SetVisible(true, false);
  buffCoroutine.Stop();
}

void ShadowCloneBoom::OnDestroy() {
  // Removed before its four seconds were over: the caller still shows again.
  EndBuff();
}

void ShadowCloneBoom::AddFenshen() {
  FighterMain* owner = assists::OwnerOf(*this);
  FighterAttacker* body = Attacker_Data.get();
  Object* templ = CharacterOf(owner);
  FighterCtrler* templCtrler = templ ? templ->GetComponent<FighterCtrler>() : nullptr;
  // Position and scale come from the template, not from the live caller, who is hidden and may be
  // in the middle of any pose. A template whose controller names no figure is searched for a child
  // called Sprite. If neither is found no image appears, but the steps below still run and the
  // touch is still armed.
  Object* drawn = templCtrler ? templCtrler->GetFighterTransform() : nullptr;
  if (!drawn && templ) drawn = templ->Find("Sprite");
  FighterEffectCtrl* effects = Attacker_Ctrler ? Attacker_Ctrler->Effect_Ctrl.get() : nullptr;
  if (FighterEffecter* image = effects && drawn ? effects->AddEffecter(0) : nullptr) {
    Object& shown = image->object();
    shown.localPosition = drawn->localPosition;
    shown.localScale = drawn->localScale;
    // The caller's own figure, in the look-alike's own poses.
    if (auto* look = shown.GetComponent<PuppetSprite>())
      if (auto* own = drawn->GetComponent<PuppetSprite>()) look->look = own->look;
  }
  if (body && owner && owner->team) body->SetRenderShadow(owner->team->Name, 1);
  // The touch opens the box and sets the look-alike off instead of striking.
  if (FighterAttackerMainCtrler* ctrl = Main_Ctrler()) ctrl->SetHitTarget("check", "Boom");
}

void ShadowCloneBoom::SetBlackShadow() {
  // Replaces the team's shadow that AddFenshen put on this same body.
  if (FighterAttacker* body = Attacker_Data.get()) body->SetRenderShadow("Null", 1);
}

}  // namespace rift
