/*
 * Calls from the fight become changes to the camera, arena, sound, HUD and pools, each looked up
 * when it is needed, so that an absent one drops its own part of the effect. Effects that last run
 * as Sequences and meet through a few shared fields: the performing fighter, isScreenShaking,
 * slowScale and the map shake's handle. A pause made here is lifted by ResumeAll, called directly,
 * through EndPerform or at the end of a cut-in. FixedUpdate closes a performance whose fighter is
 * hurt or idle again.
 */
#include "match/effects/effect_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "foundation/global_data.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/singleton.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/utils.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/ghost_shadow.h"
#include "match/effects/hit_effects.h"
#include "match/game_ctrl.h"
#include "match/hud/aoyi_picture_ctrler.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/sound/sound_ctrl.h"
#include "match/stage/map_main.h"

namespace rift {

RIFT_REGISTER(EffectCtrl, Component);

void EffectCtrl::Register(Type<EffectCtrl>& type) {
  type.Field("SpecialSkill_N", &EffectCtrl::SpecialSkill_N)
      .Field("SpecialSkill_B", &EffectCtrl::SpecialSkill_B)
      .Field("SpecialSkill_O", &EffectCtrl::SpecialSkill_O)
      .Field("SpecialSkill_Other", &EffectCtrl::SpecialSkill_Other)
      .Field("releaseAssSkillPrefab", &EffectCtrl::releaseAssSkillPrefab)
      .Field("releaseAssCharPrefab", &EffectCtrl::releaseAssCharPrefab)
      .Field("AoyiPicture", &EffectCtrl::AoyiPicture)
      .Field("AoyiFinality", &EffectCtrl::AoyiFinality)
      .Field("DefeatBackGround", &EffectCtrl::DefeatBackGround)
      .Field("effectObj", &EffectCtrl::effectObj)
      .Field("buffPrefabs", &EffectCtrl::buffPrefabs);
  RegisterOverlays(type);
}

EffectCtrl* EffectCtrl::I() { return FindSingleInstance(instance_); }

namespace {

// Multiplies the amplitude of both kinds of screen shake. A configured value of 0 or less turns
// them off, and without a config they run at full strength; the map shake does not read it.
float ShakeValue() {
  GameConfig* config = GlobalData::Config();
  return config ? config->fightShakeValue : 1.0f;
}

}  // namespace

// ---- The performing fighter ----

void EffectCtrl::PauseAllBut(BaseFighter* fighter, bool isForcePause, bool isAllowBeHit) {
  if (GameCtrl* game = GameCtrl::I()) game->JustRenderFighter(fighter, isForcePause, isAllowBeHit);
  // A null fighter leaves the former performer in place instead of clearing it.
  if (fighter) currentPerformFighter_ = fighter;
}

void EffectCtrl::ResumeAll() {
  // Once this is cleared FixedUpdate has nothing left to end. The arena's colour and the camera's
  // focus are not touched here; EndPerform is the call that puts them back too.
  currentPerformFighter_ = nullptr;
  if (GameCtrl* game = GameCtrl::I()) game->ResumeAllFighter();
}

void EffectCtrl::Perform(BaseFighter* fighter) {
  // Goes through PauseAllBut so that the performer is recorded, which is what lets FixedUpdate end
  // the performance. The matching undo is EndPerform, not ResumeAll alone, because of the colour
  // and focus set below.
  PauseAllBut(fighter, false, true);
  if (MapMain* map = MapMain::I()) map->SetColor({0.5f, 0.5f, 0.5f, 1});
  if (CameraCtrl* camera = CameraCtrl::I(); camera && fighter) {
    camera->isDyDirect = false;
    camera->currentfocusTarget = fighter->gameObject();
  }
}

void EffectCtrl::EndPerform() {
  ResumeAll();
  if (MapMain* map = MapMain::I()) map->SetColor(glm::vec4(0));  // the all-zero colour reads as white
  if (CameraCtrl* camera = CameraCtrl::I()) camera->SetDefaultFocus();
}

void EffectCtrl::SetFocusFighter(BaseFighter* fighter, bool isDirect) {
  // Unlike PauseAllBut, null is stored here and ends isPerform(). A FighterMain set this way is
  // also watched by FixedUpdate, so the default focus returns when it is hurt or idle.
  currentPerformFighter_ = fighter;
  if (CameraCtrl* camera = CameraCtrl::I()) camera->SetFocusTarget(fighter ? fighter->gameObject() : nullptr, isDirect);
}

void EffectCtrl::FixedUpdate() {
  // The cast gives null both when nobody performs and when the performer is another kind of
  // BaseFighter; the latter is not ended here and needs an explicit EndPerform or ResumeAll.
  auto* main = dynamic_cast<FighterMain*>(currentPerformFighter_.get());
  if (main && (main->IsHurting() || main->IsIdle())) EndPerform();
}

void EffectCtrl::OnDestroy() {
  // A slow motion cut short with the scene must not leave the game slowed.
  if (slowScale != 1 && Runtime::Exists()) Runtime::Get().time.SetScale(1);
}

// ---- Camera ----

Object* EffectCtrl::CameraObject() const {
  // The fight camera comes first and the scene's main camera is the fallback. The result can be
  // null, and callers check it.
  if (CameraCtrl* fight = CameraCtrl::I()) return fight->gameObject();
  Camera* camera = Camera::Main();
  return camera ? camera->gameObject() : nullptr;
}

void EffectCtrl::SetCameraZoom(float zoomAmount, float zoomDuration, float displayTimeMax) {
  if (CameraCtrl* camera = CameraCtrl::I()) camera->ZoomCamera(zoomDuration, zoomAmount, displayTimeMax);
}

void EffectCtrl::ScreenZoom(float zoomDuration, float zoomAmount) {
  if (CameraCtrl* camera = CameraCtrl::I()) camera->ShakeZoom(zoomDuration, zoomAmount);
}

void EffectCtrl::ScreenZoomLoop(float zoomDuration, float zoomAmount, int time) {
  if (CameraCtrl* camera = CameraCtrl::I()) camera->ShakeZoomLoop(zoomDuration, zoomAmount, time);
}

void EffectCtrl::StartScreenShake(float duration, float magnitudeX, float magnitudeY) {
  float shake = ShakeValue();
  if (shake <= 0) return;
  // The sequence is not kept in a handle, so a second shake does not stop the first: both add
  // their offsets to the camera until their own time is up.
  StartSequence(RenderScreenShake(duration, shake * magnitudeX, shake * magnitudeY));
}

void EffectCtrl::StartScreenShakeRange(const Object* shakeTransform, float duration, float magnitudeX, float magnitudeY,
                                       float rangeFade) {
  float shake = ShakeValue();
  if (!shakeTransform || shake <= 0) return;
  float ax = shake * magnitudeX, ay = shake * magnitudeY;
  // The fade is measured from what the camera looks at: its focus, or the camera itself without one.
  CameraCtrl* fight = CameraCtrl::I();
  const Object* focus = fight && fight->currentfocusTarget ? fight->currentfocusTarget.get() : CameraObject();
  if (focus) {
    // Only the distance along x counts, so a source high above the focus shakes at full strength.
    // The pull toward 0 grows with it: at distance 4 and rangeFade 0.1, Num_Attract gets a step of
    // 0.4 for each axis.
    float d = std::abs(focus->WorldPosition().x - shakeTransform->WorldPosition().x);
    if (d != 0) {
      ax = Utils::Num_Attract(0, ax, d * rangeFade);
      ay = Utils::Num_Attract(0, ay, d * rangeFade);
    }
  }
  StartSequence(RenderScreenShake(duration, ax, ay));
}

Sequence EffectCtrl::RenderScreenShake(float duration, float amplitudeX, float amplitudeY) {
  // One flag serves all running shakes, so EndScreenShake ends each of them at its next check,
  // unless a new shake has set the flag again before then.
  isScreenShaking = true;
  float remaining = duration;
  Runtime& rt = Runtime::Get();
  while (remaining > 0 && isScreenShaking) {
    // With time held at 0 the camera is not moved and the remaining time is not spent, so the
    // shake picks up where it was after a pause.
    if (rt.time.timeScale != 0)
      if (Object* camera = CameraObject()) {
        glm::vec3 p = camera->WorldPosition();
        p.x += rt.random.Range(-1.0f, 1.0f) * amplitudeX;
        p.y += rt.random.Range(-1.0f, 1.0f) * amplitudeY;
        camera->SetWorldPosition(p);
        remaining -= rt.time.deltaTime;
      }
    co_await WaitFrame{};
  }
}

void EffectCtrl::StartMapShake(float shakeTime, float shakeScale) {
  // The old shake has to stop first, since two would write the same scale. The new one starts from
  // whatever scale it finds: cut off at 1.05, a shake of 0.1 swells to 1.05 x 1.1 = 1.155 before
  // shrinking to 1.
  mapShake_.Stop();
  mapShake_ = StartSequence(RenderMapShake(shakeTime, shakeScale));
}

Sequence EffectCtrl::RenderMapShake(float shakeTime, float shakeScale) {
  GameCtrl* game = GameCtrl::I();
  // Held as a Ref because the arena may be destroyed during a wait; the loops and setScale test it
  // again each time.
  Ref<MapMain> map = game ? game->map : Ref<MapMain>{};
  if (!map) {
    Log::Info("未找到mapMain类");
    co_return;
  }
  float half = shakeTime * 0.5f;
  float start = map->object().localScale.x;
  float target = start * (1 + shakeScale);
  auto setScale = [&map](float v) {
    if (map) map->object().localScale = {v, v, 1};
  };
  float elapsed = 0;
  // From scale 1 with shakeTime 0.4 and shakeScale 0.1, half is 0.2 and target 1.1, so 0.1 s in
  // the scale is 1.05. A shakeTime of 0 skips this loop, which also avoids dividing by zero.
  while (map && elapsed < half) {
    setScale(start + std::clamp(elapsed / half, 0.0f, 1.0f) * (target - start));
    elapsed += Runtime::Get().time.deltaTime;
    co_await WaitFrame{};
  }
  // The shrink goes back to the arena's own size, not to where the swell started.
  elapsed = 0;
  // Runs until the scale is back at 1. A negative shakeScale leaves the arena below 1, so this
  // loop is skipped and the last setScale brings it back in one step.
  while (map && map->object().localScale.x > 1) {
    setScale(target + (1 - target) * (half > 0 ? std::clamp(elapsed / half, 0.0f, 1.0f) : 1.0f));
    elapsed += Runtime::Get().time.deltaTime;
    co_await WaitFrame{};
  }
  setScale(1);
}

// ---- Time ----

void EffectCtrl::SlowTime(float Scale, float STime) {
  // A scale of 0 is accepted; only negative ones are refused, before any field changes.
  if (Scale < 0) {
    Log::Info("慢动作效果不能为负数");
    return;
  }
  if (STime < 0) Log::Info("慢动作时间确认为0吗？这会导致立刻结束函数！");
  slowTime = STime;
  // Any value but 1 tells OnDestroy that a slow motion is still running; RenderSlowTime sets it
  // back to 1 when it finishes.
  slowScale = Scale;
  StartSequence(RenderSlowTime(Scale, STime));
}

Sequence EffectCtrl::RenderSlowTime(float scale, float time) {
  // Through SetScale: while the pause menu or a pausing video holds time at 0, the slow motion's start and end
  // only change the pace the game returns to.
  Runtime::Get().time.SetScale(scale);
  // Real seconds keep the length independent of the scale just set: 1.5 s at half speed would last
  // 3 s if it were counted in slowed time.
  co_await WaitRealSeconds{time};
  Runtime::Get().time.SetScale(1);
  slowScale = 1;
}

// ---- Spawned effects ----

FighterAttacker* EffectCtrl::SpawnFor(const std::shared_ptr<Template>& templ, FighterMain* owner) {
  // The one way this service spawns attackers. A missing game, owner or template gives null rather
  // than an error, so callers must test the result before using it.
  GameCtrl* game = GameCtrl::I();
  if (!game || !owner || !templ || !templ->root) return nullptr;
  return game->AddAttacker(*templ->root, owner);
}

namespace {

std::shared_ptr<Template> EntryOf(const std::vector<std::shared_ptr<Template>>& list, size_t i) {
  // An index past the end becomes a null template, which SpawnFor turns into no effect, so a short
  // or empty list needs no check by the callers.
  return i < list.size() ? list[i] : nullptr;
}

}  // namespace

FighterAttacker* EffectCtrl::TouchFloor(FighterMain* main) { return SpawnFor(EntryOf(effectObj, 0), main); }
FighterAttacker* EffectCtrl::AddDashEffect(FighterMain* main) { return SpawnFor(EntryOf(effectObj, 1), main); }
FighterAttacker* EffectCtrl::AddDefenseEffect(FighterMain* main) { return SpawnFor(EntryOf(effectObj, 2), main); }

FighterAttacker* EffectCtrl::AddReleaseAssSkill(FighterMain* main) {
  FighterAttacker* flash = SpawnFor(releaseAssSkillPrefab, main);
  if (flash) flash->MoveOnce(1.5f, 0, 0, true);
  return flash;
}

FighterAttacker* EffectCtrl::AddReleaseAssChar(FighterMain* main) {
  FighterAttacker* flash = SpawnFor(releaseAssCharPrefab, main);
  if (flash) flash->MoveOnce(1.5f, 0, 0, true);
  return flash;
}

// ---- Buffs ----

FighterAttacker* EffectCtrl::ApplyBuff(int index, FighterMain* fighter, float power, float duration, float param1,
                                       float param2, float param3, float param4) {
  // Tested before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0) return nullptr;
  FighterAttacker* buff = SpawnFor(EntryOf(buffPrefabs, static_cast<size_t>(index)), fighter);
  // Takes the spawned attacker even when it is null, as the other overload checks for that. The
  // attacker is returned whether or not its display turned out to be a buff.
  ApplyBuff(buff, power, duration, param1, param2, param3, param4);
  return buff;
}

void EffectCtrl::ApplyBuff(FighterAttacker* attacker, float power, float duration, float param1, float param2,
                           float param3, float param4) {
  FighterAttackerMainCtrler* ctrler = attacker ? attacker->Main_Ctrler() : nullptr;
  // The buff is reached through the attacker's controller and its display. A missing link, or a
  // display that does not implement IBuffCtrler, leaves buff null and nothing is started.
  auto* buff = dynamic_cast<IBuffCtrler*>(ctrler ? ctrler->GetFighterAttackerDisplay() : nullptr);
  if (buff) buff->StartBuff(power, duration, param1, param2, param3, param4);
}

// ---- The counter move ----

void EffectCtrl::RenderSpecialSkill(FighterMain* main, bool isGain) {
  if (!main) return;
  float invincible = isGain ? 3.0f : 2.0f;
  FighterData* data = main->GetFighterData();
  // A fighter without data gets the Other show, so it still receives its invincibility.
  FighterType franchise = data ? data->Cartoon_Type : FighterType::Other;
  FighterMainCtrler* ctrl = main->Main_Ctrler();
  switch (franchise) {
    case FighterType::Naruto: {
      SpawnFor(SpecialSkill_N, main);
      FighterMain* target = main->GetTargetMain();
      // Measured before the fighter is moved, and along x only. With the target 12 away the
      // fighter is moved to it and turned; at 13 it only drops to the floor and squats. No target
      // counts as distance 0, hence the separate test for one.
      float d = target ? std::abs(main->x() - target->x()) : 0.0f;
      main->MoveToFloor(0);
      main->Squat(0.25f);
      if (target && d <= 12.5f && ctrl) {
        ctrl->MoveToTarget(-5.0f, std::nullopt, 0.0f, true);
        // The facing is set after the move, because the move can change the side on which the
        // target stands.
        ctrl->SetDirectToTarget();
      }
      break;
    }
    case FighterType::Bleach:
      SpawnFor(SpecialSkill_B, main);
      main->Fall("下落", "蹲下");
      if (main->isInAir()) {
        main->Move(0, -15, 0);
        main->SetDamping(0, -2, 0);
        // The height is read here, on the way through the Bleach case, and only for an airborne
        // fighter: at y = 6 with isGain the total is 3 + 0.5 = 3.5 s.
        if (main->y() >= 5) invincible += 0.5f;
      }
      break;
    case FighterType::One_Plece:
      SpawnFor(SpecialSkill_O, main);
      main->MoveToFloor(0);
      main->Dash(2);
      break;
    case FighterType::Other:
      SpawnFor(SpecialSkill_Other, main);
      break;
  }
  // Applied last, once the franchise case has had its chance to lengthen it.
  main->DoCantBeHit(invincible);
}

// ---- Pictures ----

Sequence EffectCtrl::CreatAoyiPicture(const AoyiPictureData* data) {
  // Both pictures are required; without them the sequence ends before the sound is lowered or
  // anyone is paused, so there is nothing to undo.
  if (!data || !data->picture || !data->blurPicture) co_return;
  FighterUICtrler* hud = FighterUICtrler::I();
  // A missing template or HUD costs only the picture: the lowered sound and the pause still run
  // their 3.5 s.
  if (AoyiPicture && AoyiPicture->root && hud) {
    Object* shown = Runtime::Get().Instantiate(*AoyiPicture->root, hud->gameObject());
    if (auto* cutIn = shown->GetComponent<AoyiPictureCtrler>()) cutIn->Initial(*data);
  }
  SoundCtrl* sound = SoundCtrl::I();
  if (sound) sound->SetVolume(0.1f);
  if (GameCtrl* game = GameCtrl::I()) game->PauseAllFighter(true, true);
  co_await WaitSeconds{3.5f};
  // Also clears the performing fighter, since it is the full ResumeAll and not just the end of
  // this pause.
  ResumeAll();
  // Looked up again because the sound controller found before the wait may have gone in the
  // meantime.
  if ((sound = SoundCtrl::I())) sound->ResetVolume();
}

Sequence EffectCtrl::CreatAoyiFinality() {
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  if (!AoyiFinality || !AoyiFinality->root || !ui) co_return;
  Ref<Object> picture = Runtime::Get().Instantiate(*AoyiFinality->root, ui->gameObject());
  // This Ref is what isShowingFinality reports.
  finalityPicture_ = picture.get();
  // Its sting plays at the sound setting.
  if (AudioSource* sting = picture->GetComponent<AudioSource>())
    if (GameConfig* config = GlobalData::Config()) sting->volume = config->SoundValue();
  if (GameCtrl* game = GameCtrl::I()) game->PauseAllFighter(false, true);
  Ref<Animator> animator = picture->GetComponent<Animator>();
  co_await WaitFrame{};  // its clip starts with the animator's first frame
  // A picture without a clip (or one taken away early) ends at once rather than holding the fight.
  while (picture && animator && animator->currentClip() && animator->normalizedTime() < 1) co_await WaitFrame{};
  // The picture goes first and the fight stays paused for another quarter second, so play does not
  // resume on the same frame.
  if (picture) Runtime::Get().Destroy(picture.get());
  co_await WaitSeconds{0.25f};
  ResumeAll();
}

void EffectCtrl::CreatDefeatBackGround() {
  GameCtrl* game = GameCtrl::I();
  // The backdrop needs its template and the GameState object as parent. Without them it is left
  // out, and the slow motion below still runs.
  if (DefeatBackGround && DefeatBackGround->root && game && game->GameState) {
    Object* camera = CameraObject();
    glm::vec3 at = camera ? camera->WorldPosition() : glm::vec3(0);
    Object* back = Runtime::Get().Instantiate(*DefeatBackGround->root, game->GameState.get());
    back->SetWorldPosition({at.x, at.y, 0});
  }
  // 1.5 real seconds at half speed let 0.75 s of fight time pass.
  SlowTime(0.5f, 1.5f);
}

// ---- Hit effects, numbers, after-images ----

HitEffectDisplay* EffectCtrl::AddHitEffect(int HitID, BaseFighter* target) {
  // ID 0 means no effect and returns before the pools are looked up. For other IDs a gap anywhere
  // in the chain below gives null.
  if (HitID == 0) return nullptr;
  FightStatePools* pools = FightStatePools::OfRound();
  HitEffectCtrler* ctrler = pools ? pools->hitEffectCtrler.get() : nullptr;
  HitEffectVOPool* pool = ctrler ? ctrler->GetHitEffectVOPool(HitID) : nullptr;
  HitEffectDisplay* display = pool ? pool->Get() : nullptr;
  if (display) display->Initial(pool, target);
  return display;
}

namespace {

bool NumbersOn(int Num) {
  GameConfig* config = GlobalData::Config();
  // Zero and negative amounts show no number, whatever the setting. Without a config, numbers are
  // on.
  return Num > 0 && (!config || config->isDisplayDamageNumber);
}

}  // namespace

void EffectCtrl::AddNumberObjectHit(BaseFighter* fighter, int Num) {
  FightStatePools* pools = NumbersOn(Num) ? FightStatePools::OfRound() : nullptr;
  if (NumberPool_Hit* pool = pools ? pools->numberPool_Hit.get() : nullptr)
    if (NumberCtrler_Hit* n = pool->Get()) n->Initial(pool, fighter, Num);
}

void EffectCtrl::AddNumberObjectCrit(BaseFighter* fighter, int Num) {
  FightStatePools* pools = NumbersOn(Num) ? FightStatePools::OfRound() : nullptr;
  if (NumberPool_Crit* pool = pools ? pools->numberPool_Crit.get() : nullptr)
    if (NumberCtrler_Crit* n = pool->Get()) n->Initial(pool, fighter, Num);
}

void EffectCtrl::AddNumberObjectHeal(BaseFighter* fighter, int Num) {
  FightStatePools* pools = NumbersOn(Num) ? FightStatePools::OfRound() : nullptr;
  if (NumberPool_Heal* pool = pools ? pools->numberPool_Heal.get() : nullptr)
    if (NumberCtrler_Heal* n = pool->Get()) n->Initial(pool, fighter, Num);
}

namespace {

// Each fighter keeps one GhostShadowCtrler, added at first use and found again later, so the three
// functions below share its settings.
GhostShadowCtrler* GhostCtrlerOf(BaseFighter* target) {
  if (!target) return nullptr;
  GhostShadowCtrler* ctrler = target->GetComponent<GhostShadowCtrler>();
  return ctrler ? ctrler : target->object().AddComponent<GhostShadowCtrler>();
}

}  // namespace

GhostShadowCtrler* EffectCtrl::StartGhostShadow(BaseFighter* target, float activeTime, float appearTime,
                                                float DecayTime) {
  GhostShadowCtrler* ctrler = GhostCtrlerOf(target);
  if (!ctrler) return nullptr;
  // A reused component may be switched off, so it is enabled before its new times are written.
  ctrler->SetEnabled(true);
  ctrler->activeTime = activeTime;
  ctrler->appearTime = appearTime;
  ctrler->decayTime = DecayTime;
  return ctrler;
}

void EffectCtrl::EndGhostShadow(BaseFighter* target) {
  // The trail is ended by running its active time down to 0; the component stays on the fighter
  // for the next start.
  if (GhostShadowCtrler* ctrler = GhostCtrlerOf(target)) ctrler->activeTime = 0;
}

GhostShadowObject* EffectCtrl::GhostShadow(BaseFighter* target, float DecayTime) {
  GhostShadowCtrler* ctrler = GhostCtrlerOf(target);
  if (!ctrler) return nullptr;
  // Written to the shared component, so it also replaces the decay time an earlier
  // StartGhostShadow gave.
  ctrler->decayTime = DecayTime;
  return ctrler->CreatShadowObject();
}

}  // namespace rift
