#include "roster/assists/summons.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/media/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_vo.h"
#include "match/sound/sound_ctrl.h"
#include "roster/assists/assist_common.h"

namespace rift {

using assists::kGround;
using assists::kLevel;
using assists::ModelOf;
using assists::OwnerOf;
using assists::Row;

RIFT_REGISTER(Assister_OiiaiCat, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_NinjaDogs, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_NinjaDog, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Slug, FighterAttackerDisplay);
RIFT_REGISTER(Assister_LingGanMushroom, FighterAssisterDisplay);
RIFT_REGISTER(Attacker_LingGanMushroom, FighterAttackerDisplay);
RIFT_REGISTER(Assister_BodyguardBladeCtrler, FighterAssisterDisplay);
RIFT_REGISTER(Attacker_BodyguardBlade, FighterAttackerDisplay);
RIFT_REGISTER(Assister_LightningStrike, FighterAttackerDisplay);

namespace {

constexpr int kVertigo = 2;  // the effect service's buff list

FighterAudioCtrl* AudioOf(const FighterAttackerDisplay& script) {
  return script.Attacker_Ctrler ? script.Attacker_Ctrler->Audio_Ctrl.get() : nullptr;
}
void Sound(const FighterAttackerDisplay& script, int n) {
  if (FighterAudioCtrl* audio = AudioOf(script)) audio->PlaySound(n);
}
void Voice(const FighterAttackerDisplay& script, int n) {
  if (FighterAudioCtrl* audio = AudioOf(script)) audio->PlayVoice(n);
}
void Effect(const FighterAttackerDisplay& script, int n) {
  if (FighterEffectCtrl* fx = script.Attacker_Ctrler ? script.Attacker_Ctrler->Effect_Ctrl.get() : nullptr)
    fx->AddEffecter(n);
}
void Play(const FighterAttackerDisplay& script, const std::string& label) {
  if (script.Attacker_Ctrler) script.Attacker_Ctrler->GoToAndPlay(label);
}
void Dizzy(FighterMain* fighter, float duration) { assists::ApplyBuff(kVertigo, fighter, 2, duration); }

}  // namespace

// ---- The spinning cat ----

void Assister_OiiaiCat::Register(Type<Assister_OiiaiCat>& type) {
  type.Field("isLingGan", &Assister_OiiaiCat::isLingGan)
      .Field("LingGanEffect", &Assister_OiiaiCat::LingGanEffect)
      .Field("xiTrans", &Assister_OiiaiCat::xiTrans)
      .Event("Rotate", &Assister_OiiaiCat::Rotate)
      .Event("SetRotateSpeed", &Assister_OiiaiCat::SetRotateSpeed)
      .Event("SetPower", &Assister_OiiaiCat::SetPower);
}

void Assister_OiiaiCat::Start() {
  HitModel* model = ModelOf(*this);
  if (!model) return;
  //                      id      power lv fx  break  sweep ignore x  y   dampY  airY    reach hurt
  model->DefineHitVO(Row("touch", 450, 2, 1, kLevel, true, 0.3f, 0, 15, 1.5f, kGround, 2, 1));
  model->DefineHitVO(Row("cat0", 55, 2, 1, kLevel, true, 0.3f, 0, 4, 1, kGround, 1.6f, 0.55f));
  model->DefineHitVO(Row("cat1", 150, 2, 1, kLevel, true, 0.3f, 0, 18, 1, kGround, 1.6f, 0.55f));
  model->DefineAttractVO({.id = "attract",
                          .attackLevel = 2,
                          .hitZRange = 2,
                          .speedX = 0.15f,
                          .speedZ = 0.05f,
                          .breakArmor = 4,
                          .isAttactY = false});
  model->EnableAllBoxCollider(false);
  Ref<Assister_OiiaiCat> self(this);
  model->AddHitFightersAction("cat1", [self](FighterMain* f) {
    if (self && self->isLingGan) Dizzy(f, 6);
  });
}

void Assister_OiiaiCat::SetRotateSpeed(float speed) {
  if (Animator* animator = Attacker_Data ? Attacker_Data->animator() : nullptr)
    animator->SetFloat("rotateSpeed", speed);
}

void Assister_OiiaiCat::SetPower(float num) {
  if (Object* swirl = xiTrans.get()) Tween::Scale(swirl, num, 0.5f);
  HitModel* model = ModelOf(*this);
  if (!model) return;
  if (HitVO* spin = model->GetHitVO("cat0")) spin->ignoreHitTime = 0.3f - 0.035f * num;
  if (AttractVO* pull = model->GetAttractVO("attract")) {
    pull->hitZRange = 1.8f + 0.5f * num;
    pull->speed = {0.15f + 0.04f * num, 0, 0.02f + 0.02f * num};
    // The box lies on an object drawn at a tenth of its size: at power 5 it holds 7.5 by 5 units of the stage.
    if (BoxCollider* box = pull->Box()) box->size = {15 * num, 10 * num};
  }
}

void Assister_OiiaiCat::Rotate() {
  if (auto* field = Runtime::Get().FindObjectOfType<Assister_LingGanMushroom>()) {
    if (AudioSource* song = field->source.get()) song->Stop();
    StartSequence(MushroomSpin());
  } else {
    StartSequence(Spin());
  }
}

Sequence Assister_OiiaiCat::Spin() {
  Play(*this, "旋转");
  SetRotateSpeed(2);
  SetPower(2);
  Voice(*this, 1);
  co_await WaitFighterForSecond(1.5f);
  // Each step spins faster, pulls wider and bursts out a ring.
  constexpr float kSteps[] = {1.25f, 1.2f, 1};
  for (int step = 0; step < 3; ++step) {
    Effect(*this, step);
    SetRotateSpeed(float(step + 3));
    SetPower(float(step + 3));
    Voice(*this, step + 2);
    co_await WaitFighterForSecond(kSteps[step]);
  }
  Play(*this, "结束");
}

Sequence Assister_OiiaiCat::MushroomSpin() {
  isLingGan = true;
  Play(*this, "旋转");
  if (Object* spores = LingGanEffect.get()) spores->SetActive(true);
  SetRotateSpeed(2);
  SetPower(3);
  Voice(*this, 6);
  co_await WaitFighterForSecond(8);
  Play(*this, "结束");
  co_await WaitFighterForSecond(1);
}

// ---- The ninja dogs ----

void Attacker_NinjaDogs::Register(Type<Attacker_NinjaDogs>& type) {
  type.Event("DoReleaseDog", &Attacker_NinjaDogs::DoReleaseDog);
}

void Attacker_NinjaDogs::Start() {
  if (!Attacker_Data) return;
  StartSequence(Release());
  Sound(*this, 0);
  Sound(*this, 1);
}

void Attacker_NinjaDogs::DoReleaseDog() {
  if (Attacker_Data) StartSequence(Release());
}

Sequence Attacker_NinjaDogs::Release() {
  for (int dog = 0; dog < 5; ++dog) {
    co_await WaitFighterForSecond(kDogInterval);
    if (Attacker_Ctrler) Attacker_Ctrler->AddAttacker(dog);
  }
  co_await WaitFighterForSecond(kStayAfterLastDog);
  if (Attacker_Ctrler) Attacker_Ctrler->RemoveSelf();
}

void Attacker_NinjaDog::Register(Type<Attacker_NinjaDog>& type) {
  type.Field("dashTime", &Attacker_NinjaDog::dashTime).Event("Rush", &Attacker_NinjaDog::Rush);
}

void Attacker_NinjaDog::Start() {
  HitModel* model = ModelOf(*this);
  if (!model || !Attacker_Ctrler) return;
  Sound(*this, 3);
  Attacker_Ctrler->AddAttacker(0);  // the puff it comes out of
  const bool big = Attacker_Ctrler->object().name() == kBigDog;
  dashTime = big ? 4 : 3.25f;
  //                               id    power lv fx  break  sweep ignore  x   y dampY airY reach  hurt
  model->DefineHitVO(big ? Row("k1", 75, 2, 1, kLevel, true, 0.4f, 22, 0, 1, 10, 2.5f, 1.5f)
                         : Row("k1", 55, 2, 1, kLevel, true, 0.5f, 16, 0, 1, 8, 1.75f, 1.5f));
  model->EnableAllBoxCollider(false);
  Attacker_Ctrler->EnableBoxVO("k1");
}

void Attacker_NinjaDog::Update() {
  if (gone_ || !Attacker_Data || !Attacker_Ctrler) return;
  dashTime -= Runtime::Get().time.deltaTime;
  if (dashTime >= 0) return;
  gone_ = true;
  Sound(*this, 3);
  Attacker_Ctrler->AddAttacker(0);
  Attacker_Ctrler->RemoveSelf();
}

void Attacker_NinjaDog::Rush() {
  FighterAttacker* dog = Attacker_Data.get();
  if (!dog) return;
  dog->SetVelX(kDashSpeed * float(dog->direct()));
  dog->SetDampX(0);
  if (FighterAudioCtrl* audio = AudioOf(*this)) audio->PlayRandomSound({1, 2, 0});
}

// ---- The slug ----

void Attacker_Slug::Register(Type<Attacker_Slug>& type) {
  type.Event("Touch", &Attacker_Slug::Touch).Event("Heal", &Attacker_Slug::Heal);
}

void Attacker_Slug::Start() {
  HitModel* model = ModelOf(*this);
  if (!model) return;
  //                    id   power lv fx  break  sweep ignore x  y  dampY airY    reach hurt
  model->DefineHitVO(Row("k1", 900, 2, 10, kLevel, true, 0.4f, 0, 30, 1, kGround, 6, 1.5f));
  model->EnableAllBoxCollider(false);
  Sound(*this, 0);
}

void Attacker_Slug::Touch() {
  FighterAttacker* slug = Attacker_Data.get();
  if (!slug) return;
  Ref<Attacker_Slug> self(this);
  slug->AddTouchFloorActionEvent([self] {
    if (!self || !self->Attacker_Ctrler) return;
    Play(*self, "touch");
    if (FighterEffectCtrl* fx = self->Attacker_Ctrler->Effect_Ctrl.get()) fx->ScreenShake(0.3f, 0.1f, 0.5f);
    Effect(*self, 1);
    Effect(*self, 2);
    Sound(*self, 1);
  });
}

void Attacker_Slug::Heal(int num) {
  FighterMain* owner = OwnerOf(*this);
  if (!owner || num <= 0) return;
  if (FighterMainCtrler* ctrler = owner->Main_Ctrler()) ctrler->HealHp(num);
}

// ---- The mushroom field ----

void Assister_LingGanMushroom::Register(Type<Assister_LingGanMushroom>& type) {
  type.Field("spawnNum", &Assister_LingGanMushroom::spawnNum)
      .Field("spawnInterval", &Assister_LingGanMushroom::spawnInterval)
      .Field("source", &Assister_LingGanMushroom::source);
}

void Assister_LingGanMushroom::Start() {
  if (!Attacker_Data) return;
  // One time in five the song comes in its other arrangement.
  const int r = Runtime::Get().random.Range(0, 5);
  FighterAudioCtrl* audio = AudioOf(*this);
  const size_t song = r < 4 ? 0 : 2;
  if (AudioSource* player = source.get(); player && audio && song < audio->SoundClipList.size()) {
    player->clip = audio->SoundClipList[song];
    player->Play();
  }
  StartSequence(Spawn());
}

Sequence Assister_LingGanMushroom::Spawn() {
  if (SoundCtrl* sound = SoundCtrl::I()) {
    sound->SetBgmVolume(0);
    muted_ = true;
  }
  Random& random = Runtime::Get().random;
  for (int i = 0; i <= spawnNum; ++i) {
    FighterAttacker* mushroom = Attacker_Ctrler ? Attacker_Ctrler->AddAttacker(0) : nullptr;
    const float dx = float(random.Range(-8, 8)), dz = float(random.Range(-2, 2));
    if (mushroom) mushroom->MoveOnce(dx, 0, dz, false);
    co_await WaitSeconds{spawnInterval};
  }
  co_await WaitSeconds{3};
  if (SoundCtrl* sound = SoundCtrl::I(); sound && muted_) sound->ResetVolume();
  muted_ = false;
}

void Assister_LingGanMushroom::OnDestroy() {
  if (!muted_) return;
  muted_ = false;
  if (SoundCtrl* sound = SoundCtrl::I()) sound->ResetVolume();
}

void Attacker_LingGanMushroom::Register(Type<Attacker_LingGanMushroom>& type) {
  type.Field("mushRoomRenderer", &Attacker_LingGanMushroom::mushRoomRenderer);
}

glm::vec4 Attacker_LingGanMushroom::HueTint(int degrees) {
  // The drawing is pale and glowing; a strong tint of the turned hue colours it.
  const float h = std::fmod(float(degrees) + 360.0f, 360.0f) / 60.0f;
  const float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
  constexpr float kLow = 0.35f;
  glm::vec3 rgb = h < 1   ? glm::vec3(1, x, 0)
                  : h < 2 ? glm::vec3(x, 1, 0)
                  : h < 3 ? glm::vec3(0, 1, x)
                  : h < 4 ? glm::vec3(0, x, 1)
                  : h < 5 ? glm::vec3(x, 0, 1)
                          : glm::vec3(1, 0, x);
  rgb = kLow + (1 - kLow) * rgb;
  return {rgb, 1};
}

void Attacker_LingGanMushroom::Start() {
  SpriteRenderer* renderer = mushRoomRenderer.get();
  HitModel* model = ModelOf(*this);
  if (!renderer || !model) return;
  Random& random = Runtime::Get().random;
  const float s = random.Range(kMinScale, kMaxScale);
  if (Object* stalk = renderer->object().parent()) {
    stalk->localScale = {s, s, s};
    stalk->localPosition.y += (s - 1) * 0.2f;
  }
  renderer->color = HueTint(random.Range(-180, 180));
  if (Attacker_Data) Attacker_Data->SetRenderShadow("Default", 0.75f * s);
  //                         id   power lv fx  break  sweep ignore x  y       dampY  airY    reach  hurt
  model->DefineHitVO(Row("ding", 200, 2, 1, kLevel, true, 0.5f, 6, 10 * s, 1.5f, kGround, 1.6f, 0.55f));
  model->EnableAllBoxCollider(false);
  model->AddHitFightersAction("ding", [s](FighterMain* f) { Dizzy(f, s + 6); });
}

// ---- The bodyguard blades ----

void Assister_BodyguardBladeCtrler::Register(Type<Assister_BodyguardBladeCtrler>&) {}

void Assister_BodyguardBladeCtrler::Start() {
  if (!Attacker_Ctrler || !Attacker_Data) return;
  constexpr float kPhases[] = {0, 0.33f, 0.66f};
  for (float phase : kPhases) {
    FighterAttacker* blade = Attacker_Ctrler->AddAttacker(0);
    if (blade && phase > 0) blade->GoToAndPlay("Loop", phase, true);
  }
}

void Attacker_BodyguardBlade::Register(Type<Attacker_BodyguardBlade>& type) {
  type.Field("loopTime", &Attacker_BodyguardBlade::loopTime)
      .Field("anLabel", &Attacker_BodyguardBlade::anLabel)
      .Field("progress", &Attacker_BodyguardBlade::progress)
      .Event("Loop", &Attacker_BodyguardBlade::Loop);
}

void Attacker_BodyguardBlade::Start() {
  HitModel* model = ModelOf(*this);
  if (!model) return;
  followObj = OwnerOf(*this);
  //                           id   power lv fx  break  sweep  ignore x  y dampY airY reach hurt
  HitVODef cut = Row("hit", 75, 2, 20, kLevel, false, 0.5f, 4, 0, 1, 8, 1.4f, 1);
  cut.diffuse = true;
  model->DefineHitVO(cut);
  model->DefineHitVO(Row("k2", 200, 1, 1, kLevel, false, 0.3f, 6, 0, 1, 12, 1.6f, 0.55f));
  model->EnableAllBoxCollider(false);
  if (Attacker_Ctrler) Attacker_Ctrler->EnableBoxVO("hit");
}

void Attacker_BodyguardBlade::LateUpdate() {
  FighterAttacker* blade = Attacker_Data.get();
  BaseGameSprite* owner = followObj.get();
  if (!blade || !owner) return;
  const glm::vec3 at = owner->GetPos() + glm::vec3(0, 0.5f * progress, -0.5f * progress);
  blade->SetPos(at.x, at.y, at.z);
}

void Attacker_BodyguardBlade::Loop(float time) {
  if (loopTime > 0)
    loopTime -= time;
  else
    End();
}

void Attacker_BodyguardBlade::End() { Play(*this, "End"); }

// ---- The lightning ----

void Assister_LightningStrike::Register(Type<Assister_LightningStrike>&) {}

void Assister_LightningStrike::Start() {
  HitModel* model = ModelOf(*this);
  if (!model) return;
  //                     id    power lv fx  break  sweep  ignore x  y  dampY  airY reach hurt
  model->DefineHitVO(Row("lei1", 700, 2, 95, kLevel, false, 0.3f, 0, 0, 1.25f, 18, 1.6f, 1.5f));
  HitVO* probe = model->DefineHitVO(Row("test", 0, 2, 0, kLevel, true, 0.3f, 0, 0, 1, kGround, 2.5f, 0));
  model->EnableAllBoxCollider(false);
  if (Attacker_Ctrler) Attacker_Ctrler->EnableBoxVO("test");
  if (!probe) return;
  Ref<Assister_LightningStrike> self(this);
  probe->AddHitEvent(
      [self] {
        if (!self || !self->Attacker_Data) return;
        FighterAttacker* spark = self->Attacker_Data.get();
        if (HitModel* m = ModelOf(*self))
          m->JustHitFightersAction(
              "test", [spark](FighterMain* f) { spark->SetPos(f->x(), spark->y(), f->z()); }, false);
        if (self->Attacker_Ctrler) self->Attacker_Ctrler->DisableBoxVO("test");
      },
      false, true);
}

}  // namespace rift
