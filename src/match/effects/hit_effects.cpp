/*
 * Shows hit effects on fighters and keeps them, with the round's other pools, for reuse. The
 * round's state object carries the pools, added when first asked for; the hit effect controller
 * among them reads a list of ids and prefab paths, and makes one pool per id on demand. Initial
 * binds an effect to its pool and fighter and resets what the last use left behind. Release gives
 * it back, but waits for its live particles to fade first. Effects can also be read ahead, in
 * steps spread over several frames.
 */
#include "match/effects/hit_effects.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/audio_clip.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "fighter/body/base_fighter.h"
#include "foundation/utils.h"
#include "match/effects/ghost_shadow.h"
#include "match/game_ctrl.h"
#include "match/sound/sound_ctrl.h"

namespace rift {

RIFT_REGISTER(HitEffectDisplay, Component);
RIFT_REGISTER(NoRotation, Component);
RIFT_REGISTER(HitEffectVOPool, Component);
RIFT_REGISTER(HitEffectCtrler, Component);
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

void HitEffectDisplay::Awake() {
  // The orders written in the template are relative to the effect's own renderer.
  const SpriteRenderer* own = GetComponent<SpriteRenderer>();
  // Orders are kept as distances from the effect's own renderer, so SortAbove can move the whole
  // effect and keep its layering: an own order of 3 and a part at 5 store 2.
  const int base = own ? own->sortingOrder : 0;
  std::vector<SpriteRenderer*> renderers;
  object().GetComponentsInChildren<SpriteRenderer>(renderers, true);
  for (SpriteRenderer* r : renderers)
    if (r != own) parts_.push_back({Ref<SpriteRenderer>(r), r->sortingOrder - base});
  std::vector<ParticleSystem*> systems;
  object().GetComponentsInChildren<ParticleSystem>(systems, true);
  for (ParticleSystem* s : systems) {
    s->playOnAwake = false;      // each use starts them, where it stands
    s->destroyWhenDone = false;  // and the pool keeps them
    s->Stop();
    particles_.emplace_back(s);
  }
}

void HitEffectDisplay::Initial(HitEffectVOPool* owner, BaseFighter* target) {
  pool = owner;
  id = owner ? owner->hitEffectLoadVO.id : 0;
  fighter_ = target;
  ResetData();
}

void HitEffectDisplay::ResetData() {
  BaseFighter* target = fighter_.get();
  if (target) object().SetWorldPosition(FighterDrawnPosition(*target));
  // The angle has to be final before the parts are straightened below, since they cancel the sum
  // of their parents' rotations.
  object().localRotation += static_cast<float>(Runtime::Get().random.Range(0, 360));
  // Parts that must not turn stand straight before the effect is first drawn.
  std::vector<NoRotation*> upright;
  object().GetComponentsInChildren<NoRotation>(upright, true);
  for (NoRotation* part : upright) part->Straighten();
  if (!RandomAudio.empty())
    if (SoundCtrl* sound = SoundCtrl::I()) sound->PlayOnce(Utils::RandomVoice(RandomAudio), false);
  if (colorTime > 0 && target) target->SetSpriteColor(colorTime, hitColor);
  // A timer left from the last use would end this one early.
  CancelInvoke("Destroy");
  // With a display time of zero no timer is set, and the effect stays until something else ends
  // it.
  if (displayTime > 0) Invoke("Destroy", displayTime);
  // A pooled effect starts its own clip again.
  if (Animator* a = GetComponent<Animator>(); a && !a->defaultState.empty()) a->Play(a->defaultState, 0, true);
  // Must come before RestartParticles, which takes its sorting order from the effect's own
  // renderer.
  SortAbove(target);
  ShowPictures(true);
  lingering_ = false;
  RestartParticles();
}

void HitEffectDisplay::RestartParticles() {
  for (auto& ref : particles_)
    if (ParticleSystem* s = ref.get()) {
      // Removes particles of the last use, which would otherwise still be in the air at the new
      // hit.
      s->Clear();
      s->Stop();
      s->Play();
      if (const SpriteRenderer* own = GetComponent<SpriteRenderer>()) {
        s->sortingLayerName = own->sortingLayerName;
        s->sortingOrder = own->sortingOrder + 1;
      }
    }
}

bool HitEffectDisplay::HasLiveParticles() const {
  for (const auto& ref : particles_)
    if (const ParticleSystem* s = ref.get(); s && s->particleCount() > 0) return true;
  return false;
}

// Hiding remembers the renderers it turned off, and showing turns on just those, so a part that
// was already off stays off.
void HitEffectDisplay::ShowPictures(bool shown) {
  if (shown) {
    for (auto& ref : hidden_)
      if (SpriteRenderer* r = ref.get()) r->SetEnabled(true);
    hidden_.clear();
    return;
  }
  auto hide = [this](SpriteRenderer* r) {
    // Also makes a second hide harmless: what is already off is not listed again.
    if (!r || !r->enabled()) return;
    r->SetEnabled(false);
    hidden_.emplace_back(r);
  };
  hide(GetComponent<SpriteRenderer>());
  for (const Part& part : parts_) hide(part.renderer.get());
}

void HitEffectDisplay::SortAbove(const BaseFighter* target) {
  const SpriteRenderer* source = target ? target->spriteRenderer.get() : nullptr;
  // With the fighter at order 20 the effect is drawn at 30, and a part stored as 2 at 32. Without
  // a fighter the base is 10.
  const int order = (source ? source->sortingOrder : 0) + 10;
  if (SpriteRenderer* r = GetComponent<SpriteRenderer>()) {
    if (r->sortingLayerName == "Default") Log::Warning("攻击特效(ID:{})的排序图层在Default!", id);
    r->sortingOrder = order;
  }
  for (const Part& part : parts_)
    if (SpriteRenderer* r = part.renderer.get()) r->sortingOrder = order + part.order;
}

// Works in two stages. If particles are alive, the first call stops the emitters, hides the
// pictures and returns; FixedUpdate calls again once the last particle is gone. A second call from
// elsewhere in the meantime skips the wait and finishes at once.
void HitEffectDisplay::Release() {
  CancelInvoke("Destroy");
  if (!lingering_ && HasLiveParticles()) {
    lingering_ = true;
    for (auto& ref : particles_)
      if (ParticleSystem* s = ref.get()) s->Stop();
    ShowPictures(false);
    return;
  }
  lingering_ = false;
  // Turns the hidden renderers back on before the effect leaves, so the next user does not get an
  // invisible one.
  ShowPictures(true);
  if (HitEffectVOPool* p = pool.get()) {
    p->Release(this);
  } else {
    Runtime::Get().Destroy(gameObject());
  }
}

void HitEffectDisplay::FixedUpdate() {
  if (lingering_ && !HasLiveParticles()) Release();
  if (isFollow)
    if (BaseFighter* f = fighter_.get()) object().SetWorldPosition(FighterDrawnPosition(*f));
}

void NoRotation::Register(Type<NoRotation>& type) { type.Field("hitEffectDisplay", &NoRotation::hitEffectDisplay); }

// Cancels the rotation of all parents: with parents at 90 and 30 degrees the part gets -120, and
// the sum is zero.
void NoRotation::ClearRotation() {
  float parents = 0;
  for (const Object* o = object().parent(); o; o = o->parent()) parents += o->localRotation;
  object().localRotation = -parents;
}

void NoRotation::Straighten() {
  ClearRotation();
  // The fighter the effect is shown on now, not the one of its last use.
  const HitEffectDisplay* display = hitEffectDisplay.get();
  const BaseFighter* f = display ? display->fighter() : nullptr;
  if (!f) return;
  float& sx = object().localScale.x;
  // Flips only when the signs differ, so repeated calls do not undo each other: a scale of -1.5 on
  // a fighter facing 1 becomes 1.5 and then stays.
  if ((sx < 0) != (f->direct() < 0)) sx = -sx;
}

void NoRotation::OnEnable() { Straighten(); }

// The parents may turn while the effect plays, so the rotation is cancelled each frame; the
// mirroring is left as Straighten set it.
void NoRotation::LateUpdate() { ClearRotation(); }

void HitEffectVOPool::Initialize(const HitEffectLoadVO& loadVO, Object* parent) {
  hitEffectLoadVO = loadVO;
  parentTransform = parent;
  Object* templ = Utils::LoadPrefab(loadVO.path);
  BasePool<HitEffectDisplay>::Initialize(templ ? templ->GetComponent<HitEffectDisplay>() : nullptr, 5, 10);
}

// Finds the controller without creating anything, and gives null when there is no game or no pools
// yet.
HitEffectCtrler* HitEffectCtrler::OfRound() {
  GameCtrl* game = GameCtrl::I();
  auto* pools = game ? dynamic_cast<FightStatePools*>(game->statePools.get()) : nullptr;
  return pools ? pools->hitEffectCtrler.get() : nullptr;
}

void HitEffectCtrler::Awake() {
  GameCtrl* game = GameCtrl::I();
  Object* root = game && game->GameState ? game->GameState.get() : &object();
  // Must exist before the first pool is made, because GetHitEffectVOPool passes it on as the
  // parent.
  hitEffectParentObj = Utils::CreatObject(root, "HitEffects");
  LoadHitEffectConfig();
}

void HitEffectCtrler::LoadHitEffectConfig() {
  std::optional<std::string> text = Utils::LoadText("Config/hitEffectConfig");
  if (!text) {
    Log::Warning("未获取到hitEffectConfig");
    return;
  }
  // Parsing without exceptions turns broken text into a discarded value, which is not an array, so
  // one check covers both cases.
  nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
  if (!list.is_array()) {
    Log::Error("hitEffectConfig格式有误");
    return;
  }
  // Cleared only after the text has proved to be a list, so a failed read keeps the entries
  // already there.
  hitEffectLoadVOs.clear();
  for (const auto& entry : list) {
    if (!entry.is_object()) continue;
    HitEffectLoadVO vo{entry.value("id", 0), entry.value("path", std::string{})};
    // If an id appears twice, the later entry wins.
    hitEffectLoadVOs[vo.id] = vo;
  }
  Log::Info("已读取攻击特效配置共 {} 个", list.size());
}

// The first request for an id builds its pool, and later ones find it by searching the list. An id
// that is not configured gives null.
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

void HitEffectCtrler::Prepare(int id) {
  // An id missing from the list says so at its first hit.
  auto entry = hitEffectLoadVOs.find(id);
  // The insert comes last, so an id is marked as prepared only when a read really starts; an
  // unknown one can be tried again later.
  if (id == 0 || entry == hitEffectLoadVOs.end() || !prepared_.insert(id).second) return;
  loading_.push_back(Resources::LoadAsync<Template>(entry->second.path));
}

// Follows the reads in waves: a finished template queues the clip files of its animators, and a
// finished clip file queues the sprites of its frames.
void HitEffectCtrler::Update() {
  if (loading_.empty()) return;
  // A template names its clips, a clip file its pictures: each read that ends starts the reads it names.
  std::vector<std::shared_ptr<LoadOperation>> next;
  for (const auto& op : loading_) {
    if (!op->isDone()) {
      next.push_back(op);
      continue;
    }
    // A read that failed is dropped and not tried again, since its id stays marked as prepared.
    if (!op->result) continue;
    held_.push_back(op->result);
    if (const auto* templ = dynamic_cast<const Template*>(op->result.get())) {
      std::vector<Animator*> animators;
      templ->root->GetComponentsInChildren<Animator>(animators, true);
      for (const Animator* a : animators)
        if (!a->clips.empty()) next.push_back(Resources::LoadAsync<ClipLibrary>(a->clips));
    } else if (const auto* clips = dynamic_cast<const ClipLibrary*>(op->result.get())) {
      for (const auto& clip : clips->clips())
        for (const AnimationFrame& frame : clip->frames)
          if (frame.IsPicture()) next.push_back(Resources::LoadAsync<Sprite>(frame.sprite));
    }
  }
  // Swapped in after the loop, because adding to `loading_` while walking through it could
  // invalidate the iteration.
  loading_ = std::move(next);
}

// ---- The round's pools ----

FightStatePools* FightStatePools::OfRound() {
  // Without a round state object there is nowhere to put the pools, so callers must be ready for
  // null.
  GameCtrl* game = GameCtrl::I();
  Object* root = game ? game->GameState.get() : nullptr;
  if (!root) return nullptr;
  FightStatePools* pools = root->GetComponent<FightStatePools>();
  return pools ? pools : root->AddComponent<FightStatePools>();
}

void FightStatePools::Awake() {
  // The three number pools share this one parent.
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
