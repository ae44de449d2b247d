#include "match/effects/hit_effects.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/animator.h"
#include "engine/media/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/body/base_fighter.h"
#include "foundation/utils.h"
#include "match/effects/ghost_shadow.h"
#include "match/game_ctrl.h"
#include "match/sound/sound_ctrl.h"

namespace rift {

namespace {

// Where a fighter is drawn: its drawn character stands above its feet.
glm::vec3 DrawnPosition(const BaseFighter& f) {
  const Object* drawn = f.fighterTransform();
  return (drawn ? *drawn : f.object()).WorldPosition();
}

}  // namespace

RIFT_REGISTER(HitEffectDisplay, Component);
RIFT_REGISTER(HitEffectVOPool, Component);
RIFT_REGISTER(HitEffectCtrler, Component);
RIFT_REGISTER(NumberCtrler, Component);
RIFT_REGISTER(NumberCtrler_Hit, NumberCtrler);
RIFT_REGISTER(NumberCtrler_Crit, NumberCtrler);
RIFT_REGISTER(NumberCtrler_Heal, NumberCtrler);
RIFT_REGISTER(NumberPool_Hit, Component);
RIFT_REGISTER(NumberPool_Crit, Component);
RIFT_REGISTER(NumberPool_Heal, Component);
RIFT_REGISTER(FightStatePools, Component);

// ---- Hit effects ----

void HitEffectDisplay::Register(Type<HitEffectDisplay>& type) {
  type.Field("hitColor", &HitEffectDisplay::hitColor)
      .Field("colorTime", &HitEffectDisplay::colorTime)
      .Field("displayTime", &HitEffectDisplay::displayTime)
      .Field("triggerHurtVoiceRate", &HitEffectDisplay::triggerHurtVoiceRate)
      .Field("isFollow", &HitEffectDisplay::isFollow)
      .Field("RandomAudio", &HitEffectDisplay::RandomAudio)
      .Event("Destroy", &HitEffectDisplay::Destroy);
}

void HitEffectDisplay::Initial(HitEffectVOPool* owner, BaseFighter* target) {
  pool = owner;
  id = owner ? owner->hitEffectLoadVO.id : 0;
  fighter_ = target;
  ResetData();
}

void HitEffectDisplay::ResetData() {
  BaseFighter* target = fighter_.get();
  if (target) object().SetWorldPosition(DrawnPosition(*target));
  object().localRotation += static_cast<float>(Runtime::Get().random.Range(0, 360));
  if (!RandomAudio.empty())
    if (SoundCtrl* sound = SoundCtrl::I()) sound->PlayOnce(Utils::RandomVoice(RandomAudio), false);
  if (colorTime > 0 && target) target->SetSpriteColor(colorTime, hitColor);
  CancelInvoke("Destroy");
  if (displayTime > 0) Invoke("Destroy", displayTime);
  // A pooled effect starts its own clip again.
  if (Animator* a = GetComponent<Animator>(); a && !a->defaultState.empty()) a->Play(a->defaultState, 0, true);
  if (SpriteRenderer* r = GetComponent<SpriteRenderer>()) {
    if (r->sortingLayerName == "Default") Log::Warning("攻击特效(ID:{})的排序图层在Default!", id);
    SpriteRenderer* source = target ? target->spriteRenderer.get() : nullptr;
    r->sortingOrder = (source ? source->sortingOrder : 0) + 10;
  }
}

void HitEffectDisplay::Release() {
  CancelInvoke("Destroy");
  if (HitEffectVOPool* p = pool.get()) {
    p->Release(this);
  } else {
    Runtime::Get().Destroy(gameObject());
  }
}

void HitEffectDisplay::FixedUpdate() {
  if (isFollow)
    if (BaseFighter* f = fighter_.get()) object().SetWorldPosition(DrawnPosition(*f));
}

void HitEffectVOPool::Initialize(const HitEffectLoadVO& loadVO, Object* parent) {
  hitEffectLoadVO = loadVO;
  parentTransform = parent;
  Object* templ = Utils::LoadPrefab(loadVO.path);
  BasePool<HitEffectDisplay>::Initialize(templ ? templ->GetComponent<HitEffectDisplay>() : nullptr, 5, 10);
}

void HitEffectCtrler::Awake() {
  GameCtrl* game = GameCtrl::I();
  Object* root = game && game->GameState ? game->GameState.get() : &object();
  hitEffectParentObj = Utils::CreatObject(root, "HitEffects");
  LoadHitEffectConfig();
}

void HitEffectCtrler::LoadHitEffectConfig() {
  std::optional<std::string> text = Utils::LoadText("Config/hitEffectConfig");
  if (!text) {
    Log::Warning("未获取到hitEffectConfig");
    return;
  }
  nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
  if (!list.is_array()) {
    Log::Error("hitEffectConfig格式有误");
    return;
  }
  hitEffectLoadVOs.clear();
  for (const auto& entry : list) {
    HitEffectLoadVO vo{entry.value("id", 0), entry.value("path", std::string{})};
    hitEffectLoadVOs[vo.id] = vo;
  }
  Log::Info("已读取攻击特效配置共 {} 个", list.size());
}

HitEffectVOPool* HitEffectCtrler::GetHitEffectVOPool(int id) {
  for (auto& pool : hitEffectVOPools)
    if (pool && pool->hitEffectLoadVO.id == id) return pool.get();
  auto entry = hitEffectLoadVOs.find(id);
  if (entry == hitEffectLoadVOs.end()) {
    Log::Error("未找到ID为{}的hitEffect", id);
    return nullptr;
  }
  auto* pool = object().AddComponent<HitEffectVOPool>();
  pool->Initialize(entry->second, hitEffectParentObj.get());
  hitEffectVOPools.emplace_back(pool);
  return pool;
}

// ---- Numbers ----

void NumberCtrler::Register(Type<NumberCtrler>& type) {
  type.Field("SPNumber", &NumberCtrler::SPNumber)
      .Field("numbersTranform", &NumberCtrler::numbersTranform)
      .Field("posOffset", &NumberCtrler::posOffset)
      .Event("Destroy", &NumberCtrler::Destroy);
}

void NumberCtrler::Initial(BaseFighter* target, int Num) {
  if (Num < 0) {
    Destroy();
    return;
  }
  fighter = target;
  number = Num;
  std::string digits = std::to_string(Num);
  posOffset = (static_cast<float>(digits.size()) - 7) * 0.4f;
  CorrectPos();
  InitSpriteRenderer();
  for (size_t i = 0; i < digits.size() && i < SPRender.size(); ++i) {
    SpriteRenderer* r = SPRender[i].get();
    if (!r) continue;
    int digit = digits[digits.size() - 1 - i] - '0';
    r->SetEnabled(true);
    if (static_cast<size_t>(digit) < SPNumber.size()) r->sprite = SPNumber[static_cast<size_t>(digit)];
  }
}

void NumberCtrler::CorrectPos() {
  if (BaseFighter* f = fighter.get()) {
    glm::vec3 p = DrawnPosition(*f);
    object().SetWorldPosition({p.x + posOffset, p.y, 0});
  }
}

void NumberCtrler::InitSpriteRenderer() {
  static constexpr const char* kNames[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven"};
  Object& holder = numbersTranform ? *numbersTranform : object();
  SPRender.clear();
  for (const char* name : kNames) {
    Object* child = holder.Find(name);
    SpriteRenderer* r = child ? child->GetComponent<SpriteRenderer>() : nullptr;
    if (r) r->SetEnabled(false);
    SPRender.emplace_back(r);
  }
}

void NumberCtrler::Destroy() { Runtime::Get().Destroy(gameObject()); }

void NumberCtrler::FixedUpdate() {
  if (isFollowing && fighter) CorrectPos();
}

void NumberCtrler::PlayState(const char* label) {
  if (Animator* a = GetComponent<Animator>()) a->Play(label, 0, true);
}

void NumberCtrler_Hit::Initial(NumberPool_Hit* owner, BaseFighter* target, int Num) {
  pool = owner;
  isFollowing = false;
  NumberCtrler::Initial(target, Num);
  PlayState("hit");
}

void NumberCtrler_Hit::Destroy() {
  if (pool) {
    pool->Release(this);
  } else {
    NumberCtrler::Destroy();
  }
}

void NumberCtrler_Crit::Register(Type<NumberCtrler_Crit>& type) {
  type.Field("backGroundSprites", &NumberCtrler_Crit::backGroundSprites)
      .Field("backGroundRenderer", &NumberCtrler_Crit::backGroundRenderer);
}

void NumberCtrler_Crit::Initial(NumberPool_Crit* owner, BaseFighter* target, int Num) {
  pool = owner;
  isFollowing = false;
  NumberCtrler::Initial(target, Num);
  PlayState("crit");
  std::shared_ptr<Sprite> back = Utils::RandomVoice(backGroundSprites);
  if (SpriteRenderer* r = backGroundRenderer.get()) {
    glm::vec3& p = r->object().localPosition;
    p.x = static_cast<float>(std::to_string(Num).size()) * -0.25f + 1.5f;
    if (back) r->sprite = back;
  }
}

void NumberCtrler_Crit::Destroy() {
  if (pool) {
    pool->Release(this);
  } else {
    NumberCtrler::Destroy();
  }
}

void NumberCtrler_Heal::Initial(NumberPool_Heal* owner, BaseFighter* target, int Num) {
  pool = owner;
  NumberCtrler::Initial(target, Num);
  PlayState("heal");
  isFollowing = true;
}

void NumberCtrler_Heal::Destroy() {
  if (pool) {
    pool->Release(this);
  } else {
    NumberCtrler::Destroy();
  }
}

template <typename T>
void NumberPool<T>::Setup(const char* path, int capacity, int maxKept) {
  Object* templ = Utils::LoadPrefab(path);
  this->Initialize(templ ? templ->GetComponent<T>() : nullptr, capacity, maxKept);
}

template class NumberPool<NumberCtrler_Hit>;
template class NumberPool<NumberCtrler_Crit>;
template class NumberPool<NumberCtrler_Heal>;

// ---- The round's pools ----

FightStatePools* FightStatePools::OfRound() {
  GameCtrl* game = GameCtrl::I();
  Object* root = game ? game->GameState.get() : nullptr;
  if (!root) return nullptr;
  FightStatePools* pools = root->GetComponent<FightStatePools>();
  return pools ? pools : root->AddComponent<FightStatePools>();
}

void FightStatePools::Awake() {
  Object* numbers = Utils::CreatObject(&object(), "Numbers");
  numberPool_Hit = object().AddComponent<NumberPool_Hit>();
  numberPool_Heal = object().AddComponent<NumberPool_Heal>();
  numberPool_Crit = object().AddComponent<NumberPool_Crit>();
  numberPool_Hit->parentTransform = numbers;
  numberPool_Heal->parentTransform = numbers;
  numberPool_Crit->parentTransform = numbers;
  hitEffectCtrler = object().AddComponent<HitEffectCtrler>();
  ghostShadowPool = object().AddComponent<GhostShadowPool>();
}

}  // namespace rift
