#include "roster/assists/assist_common.h"
#include "roster/assists/restraint_assists.h"

#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/global_volume.h"
#include "match/game_ctrl.h"

namespace rift {

RIFT_REGISTER(Assister_IceFeng, FighterAssisterDisplay);
RIFT_REGISTER(Assister_SeastoneBullet, FighterAssisterDisplay);
RIFT_REGISTER(Attacker_Attacker_Buff_ConfineIdle, FighterBuffDisplay);
RIFT_REGISTER(Assister_DisableSkills, FighterAssisterDisplay);
RIFT_REGISTER(AssisterDataDisplayEvent_DisableSkills, BaseRoleDataDisplayEvent);
RIFT_REGISTER(Assister_Aizen_dz, FighterAssisterDisplay);

using assists::kGround;
using assists::kLevel;
using assists::OwnerOf;
using assists::Row;

namespace {

// A pull box that snaps a target already in hurt onto itself on all three axes.
AttractVODef SnapPull(const char* id, bool sweep) {
  AttractVODef pull;
  pull.id = id;
  pull.attackLevel = 2;
  pull.breakArmor = 4;
  pull.isSweep = sweep;
  pull.isJustHitHurting = true;
  return pull;
}

}  // namespace

// ---- Ice prison ----

void Assister_IceFeng::Register(Type<Assister_IceFeng>& type) { type.Event("End", &Assister_IceFeng::End); }

void Assister_IceFeng::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  model->DefineHitVO(Row("hit", 450, 2, 0, 4, true, 0.4f, 6, 0, 1, 8, 1.6f, 1));
  model->DefineHitVO(Row("boom", 600, 2, 80, kLevel, true, 1, 0, 20, 1, kGround, 1.6f, 0.55f));
  model->DefineAttractVO(SnapPull("A", true));
  // Every box waits for its clip.
  model->EnableAllBoxCollider(false);
  Ref<Assister_IceFeng> self(this);
  model->AddHitFightersAction("hit", [self](FighterMain* f) {
    FighterAttacker* body = self ? self->Attacker_Data.get() : nullptr;
    FighterAttackerCtrler* ctrler = self ? self->Attacker_Ctrler.get() : nullptr;
    if (!body || !ctrler) return;
    int facing = f->direct();
    ctrler->EnableBoxVO("A");
    ctrler->DisableBoxVO("hit");
    body->SetFighterGrab(f, kHoldTime, 1, "A", 20, 1.25f, true, false, 1);
    f->SetDirect(facing);
    assists::ApplyBuff(6, f, 0.2f, 6);
  });
}

void Assister_IceFeng::End() {
  if (Attacker_Ctrler) Attacker_Ctrler->DisableBoxVO("A");
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  FighterMain* owner = OwnerOf(*this);
  bool rukia = assists::ScriptIs(owner, "Fighter_Rukia");
  model->JustHitFightersAction("hit", [rukia](FighterMain* f) {
    if (rukia) assists::ApplyBuff(1, f, 2, 4);
    f->EndGrab();
  });
}

// ---- Sea-stone bullet ----

void Assister_SeastoneBullet::Register(Type<Assister_SeastoneBullet>&) {}

void Assister_SeastoneBullet::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  HitVODef hit = Row("hit", 600, 2, 20, 4, false, 0.3f, 0, 15, 1, kGround, 1.6f, 1);
  hit.screenZoomScale = 0.05f;
  HitVODef boom = Row("boom", 600, 2, 20, kLevel, false, 0.5f, 10, 25, 1.5f, kGround, 1.6f, 1);
  boom.screenZoomScale = 0.3f;
  HitVO* shot = model->DefineHitVO(hit);
  model->DefineHitVO(boom);
  model->DefineAttractVO(SnapPull("attract", false));
  // Every box waits for its clip.
  model->EnableAllBoxCollider(false);
  Ref<Assister_SeastoneBullet> self(this);
  if (shot)
    shot->AddHitEvent(
        [self] {
          FighterAttacker* body = self ? self->Attacker_Data.get() : nullptr;
          HitModel* hits = self ? assists::ModelOf(*self) : nullptr;
          if (!body || !hits) return;
          body->GoToAndPlay("Boom", 0, true);
          body->SetAllowCrossMap(false);
          float tilt = kTilt * static_cast<float>(body->direct());
          hits->JustHitFightersAction("hit", [tilt](FighterMain* f) {
            Ref<Object> drawn(f->fighterTransform());
            if (drawn) drawn->localRotation += tilt;
            f->SetGrab(0.75f, 0, 0.11f, 1.25f, true);
            f->endGrabAction.push_back([drawn, tilt] {
              if (drawn) drawn->localRotation -= tilt;
            });
          });
        },
        true, false);
  model->AddHitFightersAction(
      "boom",
      [self](FighterMain* f) {
        FighterAttackerCtrler* ctrler = self ? self->Attacker_Ctrler.get() : nullptr;
        Template* confine = ctrler ? ctrler->GetAttackerObjectByList(0) : nullptr;
        GameCtrl* game = GameCtrl::I();
        EffectCtrl* effects = EffectCtrl::I();
        if (!confine || !confine->root || !game) return;
        FighterAttacker* buff = game->AddAttacker(*confine->root, f);
        if (effects && buff) effects->ApplyBuff(buff, 0, kConfineTime);
      },
      false);
}

// ---- Confinement ----

void Attacker_Attacker_Buff_ConfineIdle::Register(Type<Attacker_Attacker_Buff_ConfineIdle>&) {}

void Attacker_Attacker_Buff_ConfineIdle::Update() {
  FighterMain* bearer = OwnerOf(*this);
  if (isEnded() || !bearer || !bearer->IsHurting()) return;
  bearer->hurtTime = kHold;
  bearer->standDyTime = kHold;
}

// ---- Seal ----

void Assister_DisableSkills::Register(Type<Assister_DisableSkills>& type) {
  type.Field("hurtObj", &Assister_DisableSkills::hurtObj).Event("SetHurtHit", &Assister_DisableSkills::SetHurtHit);
}

void Assister_DisableSkills::OnStartRound(FighterMain* fighter) { assists::SideNumber(fighter, kKey) = 0; }

bool Assister_DisableSkills::OnUseAssister(FighterMain* owner) {
  // 水门 turns the seal into his own counter stance.
  if (!assists::ScriptIs(owner, "Fighter_Minato")) return true;
  assists::CallScript(owner, assists::kGoFangfanEvent);
  return false;
}

void Assister_DisableSkills::OnLongPressAssistSkill(FighterMain* fighter) {
  FighterSkill* slot = assists::AssistSlot(fighter);
  GameCtrl* game = GameCtrl::I();
  if (!fighter->IsHurting() || !slot || slot->CD > 0 || !hurtObj || !hurtObj->root || !game) return;
  slot->SetCD(kBreakFreeCD);
  if (FighterAttacker* breakFree = game->AddAttacker(*hurtObj->root, fighter)) {
    breakFree->MoveToFloor(0);
    breakFree->GoToAndPlay("Hurt", 0, true);
  }
}

void Assister_DisableSkills::Start() {
  FighterMain* owner = OwnerOf(*this);
  float& count = assists::SideNumber(owner, kKey);
  count += 1;
  count_ = static_cast<int>(count);
  assists::ShowAssistSpinner(owner, count_ >= 2);
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  HitVODef seal = Row("feng", 750, 2, 2, kLevel, true, 0.3f, 8, 0, 1.25f, 15, 1.6f, 1);
  seal.hitZRangeOffset = 0.3f;
  model->DefineHitVO(seal);
  // Every box waits for its clip.
  model->EnableAllBoxCollider(false);
  // The break-free clip may already have asked for its harder seal before this start.
  if (hurtHit_) {
    ApplyHurtHit();
  } else {
    fengTime = 5;
  }
  Ref<Assister_DisableSkills> self(this);
  model->AddHitFightersAction(
      "feng",
      [self](FighterMain* f) {
        if (self) assists::ApplyBuff(3, f, static_cast<float>(MaskFor(self->count_)), self->fengTime);
      },
      false);
}

void Assister_DisableSkills::SetHurtHit() {
  hurtHit_ = true;
  ApplyHurtHit();
}

void Assister_DisableSkills::ApplyHurtHit() {
  if (HitModel* model = assists::ModelOf(*this))
    if (HitVO* seal = model->GetHitVO("feng")) {
      seal->diffuse = true;
      seal->hurtTime = 2.5f;
    }
  fengTime = 7.5f;
}

void AssisterDataDisplayEvent_DisableSkills::Register(Type<AssisterDataDisplayEvent_DisableSkills>&) {}

std::shared_ptr<Sprite> AssisterDataDisplayEvent_DisableSkills::OnGetFaceIcon(const BaseRoleData* data) const {
  auto* own = GetComponent<BaseRoleData>();
  if (!data || data->id != "Minato" || !own || own->AdditonalIcons.empty()) return nullptr;
  return own->AdditonalIcons.front();
}

std::string AssisterDataDisplayEvent_DisableSkills::OnGetName(const BaseRoleData* data) const {
  return data && data->id == "Minato" ? "飞雷神导雷" : "";
}

// ---- Spiritual pressure ----

void Assister_Aizen_dz::Register(Type<Assister_Aizen_dz>& type) {
  type.Field("time", &Assister_Aizen_dz::time)
      .Event("YaEffect", &Assister_Aizen_dz::YaEffect)
      .Event("Loop", &Assister_Aizen_dz::Loop);
}

void Assister_Aizen_dz::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  HitVODef crush = Row("zhen", 450, 2, 0, kLevel, true, 0.3f, 0, 0, 1, kGround, 5, 1);
  crush.stopFrame = 1;
  HitVODef weight = Row("loop", 50, 1, 0, kLevel, true, 0.3f, 0, 0, 1, 5, 5, 1);
  weight.stopFrame = 0.2f;
  model->DefineHitVO(crush);
  model->DefineHitVO(weight);
  // Every box waits for its clip.
  model->EnableAllBoxCollider(false);
  Ref<Assister_Aizen_dz> self(this);
  model->AddHitFightersAction("zhen", [self](FighterMain* f) {
    if (self) assists::ApplyBuff(1, f, 0.9f * f->speed(), self->time + 3);
  });
}

void Assister_Aizen_dz::YaEffect() {
  GlobalVolume* volume = GlobalVolume::I();
  if (!volume || !GlobalVolume::PulsesAllowed()) return;
  volume->SetFilm(time + 1, 0.5f);
  volume->SetLift(glm::vec4(-0.1f), time + 1, 0.5f);
}

void Assister_Aizen_dz::Loop() {
  FighterAttacker* body = Attacker_Data.get();
  if (!body) return;
  if (time > 0) {
    body->GoToAndPlay("Loop", 0, true);
    time -= 1;
  } else {
    body->GoToAndPlay("End", 0, true);
  }
}

}  // namespace rift
