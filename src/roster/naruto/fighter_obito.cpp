/*
 * Drives a fighter whose defence is a span of intangibility paid for in energy. Using skill 2
 * unhurt starts Intangibility, which sets the energy, enables the two sub-skills and drains it
 * away, while DodgeWindow keeps a short window open in which a hit becomes PerfectDodge and brings
 * the powered state. The flags _isAllowBeHit, _isPrefact, isPower, isCheckPrefact and
 * _isInShenweiMap are shared by the collision hooks, the clip events and the sequences, so
 * changing one reaches several paths. Entering the Kamui stage raises the energy cap, and some
 * moves behave differently there.
 */
#include "roster/naruto/fighter_obito.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_get_qi.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "fighter/skills/fighter_skill.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/global_volume.h"
#include "match/game_ctrl.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/stage/map_main.h"
#include "match/team_vo.h"
#include "roster/common/roster_hits.h"
#include "roster/common/screen_shine.h"
#include "roster/naruto/obito_attackers.h"

namespace rift {

RIFT_REGISTER(Fighter_Obito_rz, FighterDisplay);

void Fighter_Obito_rz::Register(Type<Fighter_Obito_rz>& type) {
  type.Field("xvhuaEffect", &Fighter_Obito_rz::xvhuaEffect)
      .Field("shineTime", &Fighter_Obito_rz::shineTime)
      .Event("StartCheckPrefeat", &Fighter_Obito_rz::StartCheckPrefeat)
      .Event("EndCheckPrefeat", &Fighter_Obito_rz::EndCheckPrefeat)
      .Event("SetAllowBehit", &Fighter_Obito_rz::SetAllowBehit)
      .Event("ClearEnergy", &Fighter_Obito_rz::ClearEnergy)
      .Event("CheckEnergyToEnableSubSkill", &Fighter_Obito_rz::CheckEnergyToEnableSubSkill)
      .Event("SetBishaSQi", &Fighter_Obito_rz::SetBishaSQi)
      .Event("StartShenwei", &Fighter_Obito_rz::StartShenwei)
      .Event("LoopShenwei", &Fighter_Obito_rz::LoopShenwei)
      .Event("EndShenwei", &Fighter_Obito_rz::EndShenwei)
      .Event("ShenWeiAoyi", &Fighter_Obito_rz::ShenWeiAoyi)
      .Event("EnterShenweiMap", &Fighter_Obito_rz::EnterShenweiMap)
      .Event("ShiftExitShenweiMap", &Fighter_Obito_rz::ShiftExitShenweiMap)
      .Event("ShenweiGrab", &Fighter_Obito_rz::ShenweiGrab)
      .Event("EndHitGrab", &Fighter_Obito_rz::EndHitGrab)
      .Event("JustHitSubSkill2", &Fighter_Obito_rz::JustHitSubSkill2)
      .Event("SetShenweiPowerEffect", &Fighter_Obito_rz::SetShenweiPowerEffect)
      .Event("SetSkillPowerIco", &Fighter_Obito_rz::SetSkillPowerIco)
      .Event("SetSkillPowerLabel", &Fighter_Obito_rz::SetSkillPowerLabel)
      .Event("SetPrefectHitEffect", &Fighter_Obito_rz::SetPrefectHitEffect)
      .Event("SetSkill1Two", &Fighter_Obito_rz::SetSkill1Two)
      .Event("AddZh2CD", &Fighter_Obito_rz::AddZh2CD)
      .Event("SetSkill1Move", &Fighter_Obito_rz::SetSkill1Move)
      .Event("SetBishaMove", &Fighter_Obito_rz::SetBishaMove)
      .Event("SubSkill2Move", &Fighter_Obito_rz::SubSkill2Move)
      .Event("RecordK4Direct", &Fighter_Obito_rz::RecordK4Direct)
      .Event("SetK4Direct", &Fighter_Obito_rz::SetK4Direct)
      .Event("K4Move", &Fighter_Obito_rz::K4Move)
      .Event("SubSkillEffect", &Fighter_Obito_rz::SubSkillEffect)
      .Event("SubSkillHitEffect", &Fighter_Obito_rz::SubSkillHitEffect)
      .Event("ShenWeiTip", &Fighter_Obito_rz::ShenWeiTip);
}

namespace {

// The body box that StartCheckPrefeat switches on and EndCheckPrefeat switches off; the name after
// it is the effect a perfect dodge takes away.
constexpr const char* kDodgeBox = "shenwei";
constexpr const char* kDodgeEffect = "神威效果";

// Intangibility rests its drain while one of these states plays, so a long attack does not also
// use up energy by the second.
bool IsEnergyState(int state) { return state == kStateSkill1 || state == kStateSubSkill1 || state == kStateSubSkill2; }

EffectCtrl* Effects() { return EffectCtrl::I(); }

}  // namespace

// Skills by number: 1-4 the skills, 5 and 6 the sub-skills.
FighterSkill* Fighter_Obito_rz::Slot(int n) const {
  // The table holds pointers to members, not to skills, so the live Action is read at each call.
  // Numbers start at 1: n = 5 reads entry 4, subSkill1. The result is borrowed and may be null.
  static constexpr std::unique_ptr<FighterSkill> FighterAction::*kSlots[] = {
      &FighterAction::skill1, &FighterAction::skill2,    &FighterAction::skill3,
      &FighterAction::skill4, &FighterAction::subSkill1, &FighterAction::subSkill2};
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!ctrl || n < 1 || n > 6) return nullptr;
  return (ctrl->Action.*kSlots[n - 1]).get();
}

// ---- The powered state ----

void Fighter_Obito_rz::SetPrefact(bool value) {
  // The speed is changed by a difference of 5, so an unchanged value must return early. Two
  // perfect dodges in a row would otherwise add 10, and the single -5 at the end would leave him 5
  // too fast.
  if (_isPrefact == value || !Main_Data) return;
  _isPrefact = value;
  FighterEffectCtrl* fx = FighterEffects();
  if (value) {
    Main_Data->SetSpeed(Main_Data->speed() + 5);
    if (fx)
      // (135, 0, 255) in bytes: the Kamui's violet, not the magenta those numbers clamp to as components.
      if (GhostShadowCtrler* ghosts = fx->GhostShadowLoop(3, 0.2f, 0.75f))
        ghosts->color = glm::vec4(135 / 255.f, 0, 1, 1);
  } else {
    Main_Data->SetSpeed(Main_Data->speed() - 5);
    if (fx) fx->EndGhostShadow();
  }
}

// ---- Start ----

void Fighter_Obito_rz::Start() {
  if (!Main_Data) return;
  UpdateEnergyMax();
  FighterData* data = Fighter_Data();
  for (int n : {5, 6})
    if (FighterSkill* sub = Slot(n)) {
      // Sub-skill 5 takes icon 0 and 6 takes icon 1. The size is tested first, so a short icon
      // list gives a null icon instead of a read past its end.
      const size_t icon = n == 5 ? 0 : 1;
      sub->Initial(0, data && data->AdditonalIcons.size() > icon ? data->AdditonalIcons[icon] : nullptr);
      sub->SetSegmentSkill(true, false);
    }
  // Asked for at the start because EnterShenweiMap switches to this stage in the middle of a
  // match.
  if (GameCtrl* game = GameCtrl::I()) game->CacheMap(kShenweiMap);
  if (HitGetQiFighterCtrler* qi = Main_Data->hitGetQiCtrler()) {
    for (const char* group : {"skill1", "skill2"})
      if (HitGetQiFighterVO* vo = qi->GetHitGetQiVO(group)) vo->SetQi(75);
    qi->CreatGetQiVO("skill10", SkillType::skill1, 50);
  }
  DefineRecords();
  hits().EnableAllBoxCollider(false);
  // Puts the flag and the dodge box into the same state, both off, before the first hit can
  // arrive.
  EndCheckPrefeat();
}

// The drain may be waiting between two steps when he goes; stopping it keeps it from resuming on a
// removed fighter.
void Fighter_Obito_rz::OnDestroy() { xvhua_.Stop(); }

// zh200 and zh210 are the opening blows of the sub-skills. Each gets a wood link and a hit
// listener that jumps to the matching hit clip, so these names tie together the records, the
// listeners and the clip events further down.
void Fighter_Obito_rz::DefineRecords() {
  HitModel& m = hits();
  using roster::DefineHit;
  DefineHit(m, "k1", 150, 1, 1, [](HitVODef& r) {
    r.hitX = 10, r.hitAirY = 8, r.hurtTime = 0.55f, r.screenZoomScale = 0.05f, r.isSweep = false;
  });
  roster::DefinePush(m, "k2R", [](RepelVODef& d) { d.speedX = 1.5f, d.isJustHitHurting = false; });
  DefineHit(m, "k2", 200, 1, 20,
            [](HitVODef& r) { r.hitX = 6, r.hitAirY = 12, r.hurtTime = 0.55f, r.isSweep = false; });
  DefineHit(m, "k3", 200, 1, 1, [](HitVODef& r) {
    r.hitX = 10, r.hitY = 10, r.hurtTime = 0.55f, r.screenZoomScale = 0.05f, r.isSweep = false;
  });
  DefineHit(m, "k4", 250, 1, 1, [](HitVODef& r) { r.hitX = 10, r.hitY = 20, r.hurtTime = 0.55f; });
  DefineHit(m, "k5", 100, 1, 1, [](HitVODef& r) {
    r.ignoreHitTime = 0.1f, r.hitY = 20, r.hitDamTimeY = 1.25f, r.screenZoomScale = 0.05f, r.isSweep = false;
  });
  roster::DefinePull(m, "k5A", [](AttractVODef& d) {
    d.attackLevel = 1, d.speedX = 1, d.speedY = 0.8f, d.breakArmor = -1, d.isSweep = false, d.isAttactZ = false;
  });
  // Makes the setter the sub-skill records share. It copies its three values, since it is used
  // after this call has returned. zh202 runs it for hitY 25 and zoom 0.15, then adds its own hitX
  // 10 and hitDamTimeY 1.5; the own values must come second or shared ones could overwrite them.
  auto sub = [](float y, float zoom, bool sweep) {
    return [=](HitVODef& r) {
      r.hitY = y, r.getQiGroup = "skill2", r.screenZoomScale = zoom, r.breakArmor = 4, r.isSweep = sweep;
    };
  };
  DefineHit(m, "zh200", 600, 2, 20, sub(15, 0.05f, false));
  DefineHit(m, "zh201", 200, 2, 20, sub(15, 0.05f, false));
  DefineHit(m, "zh202", 600, 2, 20, [&](HitVODef& r) {
    sub(25, 0.15f, false)(r);
    r.hitX = 10, r.hitDamTimeY = 1.5f;
  });
  Ref<Fighter_Obito_rz> self(this);
  // A fighter bound by the wood counts as hit, though a grabbed fighter takes no effective hit; the binding ends.
  auto woodLink = [self](const char* box) {
    return [self, box](FighterMain* f) {
      if (!self || !self->woodHit) return;
      HitModel* wood = roster::AttackerHits(*self->woodHit);
      // Only a fighter the wood's own k1 has hit gets the forced hit. For anyone else the link
      // returns here, and the wood stays.
      if (!wood || !wood->IsHit("k1", f, false)) return;
      if (HitVO* mine = self->hits().GetHitVO(box)) mine->EffectiveHit(f);
      self->woodHit->End();
    };
  };
  m.AddHitFightersAction("zh200", woodLink("zh200"), false, false);
  roster::OnHit(*this, m.GetHitVO("zh200"), true, [](Fighter_Obito_rz& s) {
    FighterMain* me = s.Main_Data.get();
    me->GoToAndPlay("子技能1命中", 0, true);
    // In the powered state a landed sub-skill sets the ultimate's usedQi to 100; it stays so until
    // SetBishaSQi(0) puts it back.
    if (s.isPrefact()) s.SetBishaSQi(100);
    const float facing = static_cast<float>(me->direct());
    s.hits().JustHitFightersAction("zh200", [facing](FighterMain* f) {
      // Turned over under his hand; the grab gives the rotation back as it was, whatever turned it meanwhile.
      Object* body = f->fighterTransform();
      if (!body) return;
      // The release writes this angle back rather than turning by the opposite amount: from 10
      // with facing -1 the body goes to -150 and then back to 10.
      const float before = body->localRotation;
      body->localRotation = before + 160 * facing;
      f->SetGrab(1, 0, 0.11f, 1.25f, true);
      Ref<Object> turned(body);
      f->endGrabAction.push_back([turned, before] {
        if (turned) turned->localRotation = before;
      });
    });
  });
  DefineHit(m, "zh210", 600, 2, 20, sub(15, 0.05f, true));
  DefineHit(m, "zh211", 900, 2, 20, [&](HitVODef& r) {
    sub(17, 0.3f, true)(r);
    r.hitX = 3, r.hitDamTimeY = 1.5f;
  });
  m.AddHitFightersAction("zh210", woodLink("zh210"), false, false);
  // Follows the pattern of zh200 without the turn and with a hold of 1.2 instead of 1.
  // JustHitSubSkill2 later works on the same victims through the same box name.
  roster::OnHit(*this, m.GetHitVO("zh210"), true, [](Fighter_Obito_rz& s) {
    s.Main_Data->GoToAndPlay("子技能2命中", 0, true);
    if (s.isPrefact()) s.SetBishaSQi(100);
    if (EffectCtrl* fx = Effects()) fx->SetScreenBlur(0.2f, 0.2f);
    s.hits().JustHitFightersAction("zh210", [](FighterMain* f) { f->SetGrab(1.2f, 0, 0.11f, 1.25f, true); });
  });
  roster::OnHit(*this, m.GetHitVO("zh211"), true, [](Fighter_Obito_rz&) {
    if (EffectCtrl* fx = Effects()) fx->SetScreenBlur(0.4f, 0.2f);
  });
  roster::DefinePull(m, "attract", [](AttractVODef& d) { d.isSweep = false; });
  // The wider pull, opened by ShenWeiAoyi for the ultimate inside the Kamui space.
  roster::DefinePull(m, "attract1", [](AttractVODef& d) {
    d.hitZRange = 5, d.speedX = 3, d.speedY = 3, d.speedZ = 1.5f, d.isSweep = false, d.isJustHitHurting = false;
  });
}

// ---- Every frame ----

void Fighter_Obito_rz::FighterUpdate() {
  FighterMain* me = Main_Data.get();
  if (!me) return;
  // Any other label on skill 2 lasts only as long as he is hurt; the first frame out of it brings
  // the default back.
  if (!me->IsHurting())
    if (FighterSkill* s2 = Slot(2); s2 && s2->label != "default") s2->SetLabel("default");
  // Hurt inside the Kamui space, skill 3 plays nothing and throws him out: open while that holds, shut again while
  // he is held or the foe's ultimate runs.
  if (FighterSkill* s3 = Slot(3); s3 && _isInShenweiMap && me->IsHurting()) {
    const bool escape = IsAllowUseHurtBisha();
    if (escape) s3->SetLabel("null");
    s3->isCanUseSkill = escape;
  }
  // Energy drains in fractions while the sub-skills count whole charges. Rounding up lets the last
  // scrap buy one more use: 2.3 shows as 3, 0.1 as 1, and 0 as none.
  const int charges = static_cast<int>(std::ceil(me->energy()));
  for (int n : {5, 6})
    if (FighterSkill* sub = Slot(n)) sub->SetEnergy(charges);
  // Intangible, his body itself turns grey and half there, whatever pose it strikes.
  if (ghosted_ == _isAllowBeHit) {
    // ghosted_ follows the opposite of _isAllowBeHit, so finding the two equal means the state has
    // just changed. The tint is written only then, not every frame.
    ghosted_ = !_isAllowBeHit;
    animationColor = ghosted_ ? glm::vec4(0.72f, 0.72f, 0.82f, 0.5f) : glm::vec4(1);
  }
  if (SpriteRenderer* ghost = xvhuaEffect.get()) {
    ghost->SetEnabled(!_isAllowBeHit);
    // The ghost picture takes its greyness from the screen effect each frame, so it fades together
    // with the rest of the view. The value is read under one property name and written under
    // another.
    if (!_isAllowBeHit) {
      EffectCtrl* fx = Effects();
      SpriteRenderer* screen = fx ? fx->screenEffectRenderer() : nullptr;
      if (screen) ghost->material().SetFloat("_GrayAmount", screen->material().GetFloat("_Gray_Amount"));
    }
  }
}

// ---- Hooks ----

bool Fighter_Obito_rz::OnAboutToCollide(FighterAttackBoxVO* boxVO, FighterMain*) {
  // Intangible, he gives true only for boxes whose owner is an attack object. A null box gives
  // false, and so does a null owner, because a dynamic_cast of null is null.
  if (_isAllowBeHit) return true;
  return boxVO && dynamic_cast<FighterAttacker*>(boxVO->owner.get()) != nullptr;
}

// True during the dodge window even though he is intangible: contact has to be accepted for
// OnBeHit to be reached and the dodge to count.
bool Fighter_Obito_rz::OnBeCollide(FighterAttackBoxVO*) { return isCheckPrefact || _isAllowBeHit; }

// PerfectDodge leaves _isAllowBeHit as it is, so a dodged blow still returns false while he is
// intangible.
bool Fighter_Obito_rz::OnBeHit(HitVO* hitVO) {
  FighterDisplay::OnBeHit(hitVO);
  if (isCheckPrefact) PerfectDodge();
  return _isAllowBeHit;
}

void Fighter_Obito_rz::PerfectDodge() {
  FighterMain* me = Main_Data.get();
  if (!me || !Fighter_Ctrler) return;
  if (FighterAudioCtrl* audio = Fighter_Ctrler->Audio_Ctrl.get()) {
    audio->PlaySound(3);
    audio->PlaySound(7);
  }
  // Shut at once, so a second hit in the same window cannot count as another dodge.
  EndCheckPrefeat();
  FighterEffectCtrl* fx = Fighter_Ctrler->Effect_Ctrl.get();
  if (fx) fx->RemoveEffecterByName(kDodgeEffect);
  Fighter_Ctrler->AddAttacker(kDodgeEntry);
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText("神威！", 1, 0.25f, 0.25f);
  SetPrefact(true);
  const std::string& state = me->currentAction();
  // Caught during a sub-skill, he gets a cap one above the usual, 4 or 5 inside the space, and it
  // is filled to the top. Otherwise the usual cap is set again and one unit is added, so 1.4
  // becomes 2.4.
  if (state == "子技能1" || state == "子技能2") {
    const int max = _isInShenweiMap ? 5 : 4;
    me->SetEnergyMax(max);
    me->SetEnergy(static_cast<float>(max));
  } else {
    UpdateEnergyMax();
    me->SetEnergy(me->energy() + 1);
  }
  RefreshEnergyBar(false);
  if (fx) fx->SlowTime(0.3f, 0.5f);
  if (GameCtrl* game = GameCtrl::I())
    if (MapMain* map = game->map.get()) map->SetColorFade({0.5f, 0.5f, 0.5f, 1}, 0.5f, 0.5f);
  ScreenShine(0, 0.1f, shineTime);
}

void Fighter_Obito_rz::ScreenShine(float rangeX, float rangeY, float seconds) {
  StartSequence(roster::ScreenShine({rangeX, rangeY}, seconds));
}

void Fighter_Obito_rz::OnUseSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUseSkill(skill, currentAction);
  FighterMain* me = Main_Data.get();
  FighterMainCtrler* ctrl = Main_Ctrler();
  if (!me || !ctrl || !skill) return;
  // While the Kamui object is still following, the first basic blow is replaced by the third.
  if (currentAction == "砍1" && IsShenweiFollowing()) me->GoToAndPlay("砍3", 0, true);
  // Slot 4 is not in this list: the ultimate, like the basic blows, ends the powered state when it
  // is used with no energy left.
  const bool ownSkill =
      skill == Slot(1) || skill == Slot(2) || skill == Slot(3) || skill == Slot(5) || skill == Slot(6);
  if (!ownSkill && me->energy() <= 0) {
    SetPrefact(false);
    isPower = false;
  }
  // The running check keeps a second use from starting another drain beside the first, which would
  // empty the energy twice as fast.
  if (skill == Slot(2) && !me->IsHurting() && !isIntangibilityRunning()) StartIntangibility();
  // This is the way out that FighterUpdate opens while he is hurt. Outside the Kamui space
  // ExitShenweiMap returns without doing anything.
  if (skill == Slot(3) && IsAllowUseHurtBisha()) ExitShenweiMap();
  // A sub-skill costs one whole unit, taken here because the steady drain rests in these states.
  // If that was the last, Intangibility finds it once the attack is over.
  if ((skill == Slot(5) || skill == Slot(6)) && (currentAction == "子技能1" || currentAction == "子技能2")) {
    Log::Info("扣除能量");
    me->SetEnergy(me->energy() - 1);
  }
  // The lastAction test keeps the chain powered after its first step even if isPower has been
  // cleared meanwhile. 招10 splits by height: at 3.5 or above it becomes 招10强化1, below that 招10强化.
  // Any other action is replayed under its own name.
  if (skill == Slot(1) && (isPower || IsShenweiFollowing() || me->lastAction() == "招1强化")) {
    std::string next = currentAction;
    if (next == "招1")
      next = "招1强化";
    else if (next == "招10")
      next = me->y() >= 3.5f ? "招10强化1" : "招10强化";
    // Intangibility is given up before the powered clip starts, so he can be hit while he strikes.
    _isAllowBeHit = true;
    me->GoToAndPlay(next, 0, true);
  }
}

void Fighter_Obito_rz::OnUsedSkill(FighterSkill* skill, const std::string& currentAction) {
  FighterDisplay::OnUsedSkill(skill, currentAction);
  // Inside the Kamui space skill 1 has its cooldown shortened by 1 after each use.
  if (skill && skill == Slot(1) && _isInShenweiMap) skill->AddCD(-1);
}

void Fighter_Obito_rz::OnEnterIdle() {
  FighterDisplay::OnEnterIdle();
  // At rest with no energy, the powered state, isPower and the changed cost of the ultimate are
  // dropped together. With energy left they carry over into the next move.
  if (!Main_Data || Main_Data->energy() > 0) return;
  SetPrefact(false);
  isPower = false;
  SetBishaSQi(0);
}

// ---- Queries ----

bool Fighter_Obito_rz::IsAllowUseHurtBisha() const {
  FighterMain* me = Main_Data.get();
  // Both the button's state in FighterUpdate and the escape in OnUseSkill ask here, so the two
  // follow the same rule. With no foe the escape is allowed.
  if (!me || !me->IsHurting() || me->IsGrab()) return false;
  FighterMain* foe = GetTargetMain();
  return !foe || foe->actionState() != kStateSkill4;
}

// Gates the powered icons and labels: inside the Kamui space they are not applied, even in the
// powered state.
bool Fighter_Obito_rz::IsAllowUsePowerSkill() const { return !_isInShenweiMap && _isPrefact; }

bool Fighter_Obito_rz::IsEnergyAttacking() const { return Main_Data && IsEnergyState(Main_Data->actionState()); }

bool Fighter_Obito_rz::IsShenweiFollowing() const { return shenwei && shenwei->isFollow(); }

// ---- Intangibility ----

void Fighter_Obito_rz::StartIntangibility() { xvhua_ = StartSequence(Intangibility()); }

// Sets up the span in one go, then loops until the energy is gone. The fighter can vanish during
// any wait, so the loop reads Main_Data afresh and no longer uses the pointer taken at the start.
Sequence Fighter_Obito_rz::Intangibility() {
  FighterMain* me = Main_Data.get();
  if (!me) co_return;
  SetBishaSQi(0);
  if (FighterAudioCtrl* audio = Fighter_Ctrler ? Fighter_Ctrler->Audio_Ctrl.get() : nullptr) {
    audio->PlaySound(2);
    audio->PlayRandomVoice({0, 1, 2, 3, 4});
  }
  Log::Info("虚化");
  isPower = true;
  _isAllowBeHit = false;
  // Started beside this sequence and not awaited, so the setup and the drain go on while the
  // window is still open.
  StartSequence(DodgeWindow());
  EnableSubSkills(true);
  if (FighterEffectCtrl* fx = FighterEffects()) fx->AddEffecter(0);
  // He starts with 2 units, or 3 inside the Kamui space, less one when this begins out of skill 1,
  // which leaves 1 or 2.
  float energy = _isInShenweiMap ? 3.0f : 2.0f;
  if (me->actionState() == kStateSkill1) energy -= 1;
  me->SetEnergy(energy);
  RefreshEnergyBar(false);
  // Each round first waits out a running skill 1 or sub-skill, then looks for empty energy, then
  // takes one step. The order matters: a sub-skill that spent the last unit is finished before he
  // becomes solid again.
  while (true) {
    while (Main_Data && IsEnergyState(Main_Data->actionState())) co_await WaitFrame{};
    if (!Main_Data) co_return;
    if (Main_Data->energy() <= 0) {
      Log::Info("结束虚化");
      _isAllowBeHit = true;
      const int state = Main_Data->actionState();
      if (state != kStateSubSkill1 && state != kStateSubSkill2) EnableSubSkills(false);
      co_return;
    }
    Main_Data->SetEnergy(Main_Data->energy() - kDrainStep);
    co_await WaitFighterForSecond(kDrainWait);
  }
}

// PerfectDodge may already have shut the window by the time the wait ends; closing it again
// changes nothing.
Sequence Fighter_Obito_rz::DodgeWindow() {
  StartCheckPrefeat();
  co_await WaitFighterForSecond(kDodgeWindow);
  EndCheckPrefeat();
}

void Fighter_Obito_rz::EnableSubSkills(bool enable) {
  for (int n : {5, 6})
    if (FighterSkill* sub = Slot(n)) sub->SetEnable(enable);
}

void Fighter_Obito_rz::RefreshEnergyBar(bool layout) {
  FighterUICtrler* hud = FighterUICtrler::I();
  FighterUIGroup* group = hud && Main_Data && Main_Data->team ? hud->GetUIGroup(Main_Data->team->Name) : nullptr;
  EnergyBarUI* bar = group ? group->GetEnergyBarUI() : nullptr;
  // The team's bar may be showing another fighter, and only its present owner may write to it.
  // With layout set the cap is passed on as well as the fill.
  if (!bar || bar->Owner() != Main_Data.get()) return;
  if (layout) bar->SetEnergyMax(static_cast<float>(Main_Data->energyMax()));
  bar->UpdateCurrentEnergy();
}

void Fighter_Obito_rz::UpdateEnergyMax() {
  if (!Main_Data) return;
  // The cap is one above what Intangibility normally hands out, 3 against 2 outside and 4 against
  // 3 inside, which leaves room for the unit a perfect dodge adds.
  Main_Data->SetEnergyMax(_isInShenweiMap ? 4 : 3);
  RefreshEnergyBar(true);
}

// ---- Clip events ----

void Fighter_Obito_rz::StartCheckPrefeat() {
  // The flag is set whether or not the body has such a box, since the collision hooks read the
  // flag and not the box.
  isCheckPrefact = true;
  if (Main_Data && Main_Data->behitModel)
    if (BeHitVO* box = Main_Data->behitModel->GetBeHitVOByName(kDodgeBox)) box->object().SetActive(true);
}

void Fighter_Obito_rz::EndCheckPrefeat() {
  isCheckPrefact = false;
  if (Main_Data && Main_Data->behitModel)
    if (BeHitVO* box = Main_Data->behitModel->GetBeHitVOByName(kDodgeBox)) box->object().SetActive(false);
}

// 1 makes him solid, any other number intangible. The grey tint follows at the next FighterUpdate.
void Fighter_Obito_rz::SetAllowBehit(int num) { _isAllowBeHit = num == 1; }

// Empty energy also ends a running Intangibility at its next check. _isAllowBeHit is not touched
// here; that loop is what sets it back to true.
void Fighter_Obito_rz::ClearEnergy() {
  if (Main_Data) Main_Data->SetEnergy(0);
  EnableSubSkills(false);
  isPower = false;
}

// OnUseSkill takes the unit for a sub-skill but leaves both sub-skills enabled; this event shuts
// them when that unit was the last.
void Fighter_Obito_rz::CheckEnergyToEnableSubSkill() {
  if (Main_Data && Main_Data->energy() <= 0) EnableSubSkills(false);
}

void Fighter_Obito_rz::SetBishaSQi(int num) {
  FighterSkill* s4 = Slot(4);
  if (!s4) return;
  // 0 is the signal to go back to the skill's own cost, so a free ultimate cannot be asked for
  // through this event.
  if (num == 0)
    s4->ResetUsedQi();
  else
    s4->usedQi = static_cast<float>(num);
}

void Fighter_Obito_rz::StartShenwei(float offsetY) {
  if (!Fighter_Ctrler) return;
  // The offset is added to the place where the object appears; if none is made, there is nothing
  // to move.
  if (FighterAttacker* made = Fighter_Ctrler->AddAttacker(kShenweiEntry))
    made->SetPos(made->x(), made->y() + offsetY, made->z());
}

// The move that keeps the Kamui open holds its victims as long: the object lengthens every grab with its own.
void Fighter_Obito_rz::LoopShenwei() {
  if (shenwei) shenwei->AddLoopTime(2);
}

void Fighter_Obito_rz::EndShenwei(float offsetY) {
  if (shenwei) shenwei->End(offsetY);
}

void Fighter_Obito_rz::ShenWeiAoyi() {
  // Works only in the Kamui space and while no Kamui object is live, so a repeated event cannot
  // open a second one over the first.
  if (!_isInShenweiMap || shenwei) return;
  if (HitModel* m = &hits()) m->SetBoxColliderEnabled("attract1", true);
  StartShenwei(0);
}

void Fighter_Obito_rz::EnterShenweiMap() {
  if (GameCtrl* game = GameCtrl::I()) game->SetMapMain(kShenweiMap, 0);
  // Must be set before UpdateEnergyMax, which reads it to choose the cap of 4.
  _isInShenweiMap = true;
  UpdateEnergyMax();
}

void Fighter_Obito_rz::ShiftExitShenweiMap() {
  _isInShenweiMap = false;
  if (GameCtrl* game = GameCtrl::I()) game->SetDefaultMap();
}

// Leaves the stage itself as it is: it clears the flag, lowers the cap to 3 and adds the exit
// object, while the event ShiftExitShenweiMap puts the default map back. The flag test makes a
// second call do nothing.
void Fighter_Obito_rz::ExitShenweiMap() {
  if (!_isInShenweiMap) return;
  _isInShenweiMap = false;
  // Lets this one effect play on through a pause; the same effect made by the clip event keeps its
  // usual setting.
  if (FighterEffecter* effect = PowerEffect(0)) effect->isAffectByPause = false;
  UpdateEnergyMax();
  if (Fighter_Ctrler) Fighter_Ctrler->AddAttacker(kExitEntry);
}

void Fighter_Obito_rz::ShenweiGrab(std::string id) {
  FighterMain* me = Main_Data.get();
  if (!me) return;
  // Read now and copied into the release, so the victim flies the way he faced at the grab even if
  // he has turned since.
  const float facing = static_cast<float>(me->direct());
  hits().JustHitFightersAction(id, [facing](FighterMain* f) {
    f->SetVisible(false, true);
    f->SetGrab(1, 0, 0.11f, 1.25f, true);
    Ref<FighterMain> held(f);
    f->endGrabAction.push_back([held, facing] {
      if (!held) return;
      // Undoes the hiding above. Without it the victim would be thrown out with speed 5 along and
      // 20 up but never be seen again.
      held->SetVisible(true, false);
      held->SetVelocity(5 * facing, 20, 0);
      held->SetDampTime(1, 1.5f);
    });
  });
}

void Fighter_Obito_rz::EndHitGrab(std::string id) {
  // Ending the hold also sets off what was queued for the release: for victims of ShenweiGrab that
  // means being shown and thrown at this moment.
  hits().JustHitFightersAction(id, [](FighterMain* f) { f->EndGrab(); });
}

void Fighter_Obito_rz::JustHitSubSkill2() {
  hits().JustHitFightersAction("zh210", [](FighterMain* f) {
    // Speed and damping are both cleared, so no earlier push carries the victim out of the
    // follow-up.
    f->SetVelocity(0, 0, 0);
    f->SetDamping(0, 0, 0);
  });
}

// Shared by the clip event and by the exit from the Kamui space. The darkening, blur and shake
// happen even when no effect can be made, in which case null comes back. The offset is added to
// the effect's own local height.
FighterEffecter* Fighter_Obito_rz::PowerEffect(float offsetY) {
  if (GameCtrl* game = GameCtrl::I())
    if (MapMain* map = game->map.get()) map->SetColorFade({0.1f, 0.1f, 0.1f, 1}, 0.5f, 1);
  if (GlobalVolume* volume = GlobalVolume::I()) volume->SetChromaticAberration(0.3f, 0.3f);
  if (EffectCtrl* fx = Effects()) {
    fx->SetScreenBlur(0.5f, 0.1f);
    fx->StartScreenShake(0.4f, 0.5f, 0.5f);
  }
  FighterEffectCtrl* own = FighterEffects();
  FighterEffecter* effect = own ? own->AddEffecter(3) : nullptr;
  if (effect) {
    Object& o = effect->object();
    glm::vec3 p = o.localPosition;
    o.localPosition = {p.x, p.y + offsetY, p.z};
  }
  return effect;
}

void Fighter_Obito_rz::SetShenweiPowerEffect(float offsetY) { PowerEffect(offsetY); }

void Fighter_Obito_rz::SetSkillPowerIco() {
  if (!IsAllowUsePowerSkill()) return;
  if (FighterSkill* s = Slot(1)) s->SetSegmentSkillICO(3);
  if (FighterSkill* s = Slot(3)) s->SetSegmentSkillICO(5);
  if (FighterSkill* s = Slot(4)) s->SetSegmentSkillICO(4);
}

void Fighter_Obito_rz::SetSkillPowerLabel(std::string label) {
  // The clip gives only the front part of the label and each skill adds its own ending: A becomes
  // A火, A手 and A神威.
  if (!IsAllowUsePowerSkill()) return;
  if (FighterSkill* s = Slot(1)) s->SetLabel(label + "火", 3);
  if (FighterSkill* s = Slot(4)) s->SetLabel(label + "手", 4);
  if (FighterSkill* s = Slot(3)) s->SetLabel(label + "神威");
}

void Fighter_Obito_rz::SetPrefectHitEffect() {
  if (!_isPrefact) return;
  if (FighterEffectCtrl* fx = FighterEffects()) fx->SlowTime(0.5f, 0.4f);
}

void Fighter_Obito_rz::SetSkill1Two() {
  // Offers 招10 as a second step of skill 1 for a limited time. When it is used, OnUseSkill may
  // still swap in a powered version.
  if (FighterSkill* s = Slot(1)) s->SetLimitedTimeSkill(5, "招10", 2, true, true, false);
}

void Fighter_Obito_rz::AddZh2CD() {
  if (FighterSkill* s = Slot(2)) s->AddCD(2);
}

void Fighter_Obito_rz::SetSkill1Move() {
  if (Main_Data) Main_Data->ControlingMove(30, 15, 0.1f);
}

void Fighter_Obito_rz::SetBishaMove() {
  if (Main_Data) Main_Data->ControlingMove(17.5f, 5, 1);
}

void Fighter_Obito_rz::SubSkill2Move() {
  FighterMain* me = Main_Data.get();
  if (!me) return;
  me->MoveToFloor(7);
  // Scaled by his speed, so the powered state's +5 lengthens the rush: a speed of 10 gives 66.6
  // and 13.3, while 15 gives 99.9 and 19.95.
  me->ControlingMove(me->speed() * 6.66f, me->speed() * 1.33f, 0.1f);
}

void Fighter_Obito_rz::RecordK4Direct() {
  if (Main_Data) k4Direct = Main_Data->direct();
}

void Fighter_Obito_rz::SetK4Direct() {
  // Turns him against the recorded facing, not the present one, so the result is the same however
  // he has turned in between. RecordK4Direct has to fire earlier in the clip; recorded 1 gives -1.
  if (Main_Data) Main_Data->FaceTo(-k4Direct);
}

void Fighter_Obito_rz::K4Move() {
  if (Main_Data) Main_Data->MoveToFloor(5);
}

void Fighter_Obito_rz::SubSkillEffect() {
  if (EffectCtrl* fx = Effects()) fx->SetScreenGray(0.2f, 0.1f);
}

void Fighter_Obito_rz::SubSkillHitEffect() {
  // The Ref is a parameter and not a capture, so it lives in the coroutine's frame across the
  // wait. The effect controller is asked for again afterwards, since it may be gone by then.
  StartSequence([](Ref<Fighter_Obito_rz> self) -> Sequence {
    if (EffectCtrl* fx = Effects()) fx->SetScreenGray(0.2f, 0);
    if (!self) co_return;
    co_await self->WaitFighterForSecond(0.1f);
    if (EffectCtrl* fx = Effects()) fx->SetScreenInvert(0.1f, 0);
  }(Ref<Fighter_Obito_rz>(this)));
}

void Fighter_Obito_rz::ShenWeiTip() {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->ScreenText("进垃圾桶去吧！", 1, 0.25f, 0.25f);
}

}  // namespace rift
