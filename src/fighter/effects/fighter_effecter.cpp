#include "fighter/effects/fighter_effecter.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/body/base_fighter.h"
#include "foundation/global_data.h"

namespace rift {

RIFT_REGISTER(FighterEffecter, Component);
RIFT_REGISTER(FighterEffectGroup, Component);

void FighterEffecter::Register(Type<FighterEffecter>& type) {
  type.Field("isAffectByPause", &FighterEffecter::isAffectByPause)
      .Field("isFollowOwnerAlpha", &FighterEffecter::isFollowOwnerAlpha)
      .Field("isFollowLayer", &FighterEffecter::isFollowLayer)
      .Field("isNotGoFrameDestroy", &FighterEffecter::isNotGoFrameDestroy)
      .Field("isAffectByDirect", &FighterEffecter::isAffectByDirect)
      .Field("isFollowDirect", &FighterEffecter::isFollowDirect)
      .Field("visibleLevel", &FighterEffecter::visibleLevel)
      .Field("isAdvancedEffect", &FighterEffecter::isAdvancedEffect)
      .Field("isEnableLayerOffset", &FighterEffecter::isEnableLayerOffset)
      .Field("layerOffset", &FighterEffecter::layerOffset)
      .Field("isAffectChildLayOffset", &FighterEffecter::isAffectChildLayOffset)
      .Event("GoFrame", &FighterEffecter::GoFrame)
      .Event("RemoveSelf", &FighterEffecter::RemoveSelf);
}

void FighterEffecter::SetGroup(FighterEffectGroup* group) {
  group_ = group;
  if (!group) return;
  std::vector<FighterEffecter*> below;
  object().GetComponentsInChildren<FighterEffecter>(below, true);
  for (FighterEffecter* e : below) {
    if (e == this || e->group_) continue;
    if (isEnableLayerOffset && isAffectChildLayOffset) e->layerOffset += layerOffset;
    group->SetEffecterInList(e);
  }
}

void FighterEffecter::GoFrame(const std::string& label) {
  if (auto* a = GetComponent<Animator>()) a->Play(label);
}

void FighterEffecter::SetVisible(bool isVis) {
  if (auto* r = GetComponent<RendererComponent>()) r->SetEnabled(isVis);
}

void FighterEffecter::DisableEffect() {
  if (auto* r = GetComponent<RendererComponent>()) r->SetEnabled(false);
  if (auto* particles = GetComponent<ParticleSystem>()) {
    particles->Stop();
    object().SetActive(false);
  } else if (!GetComponent<Animator>()) {
    object().SetActive(false);
  }
}

void FighterEffecter::RemoveSelf() {
  // Particles that play themselves out (sparks in the air, mist drifting off) are let go rather than cut: the
  // system stops emitting, leaves the group and goes with its last particle.
  if (auto* particles = GetComponent<ParticleSystem>();
      particles && particles->destroyWhenDone && particles->particleCount() > 0) {
    particles->Stop();
    if (FighterEffectGroup* g = group_.get()) g->Leave(this);
    group_ = nullptr;
    return;
  }
  Runtime::Get().Destroy(gameObject());
}

void FighterEffecter::Awake() {
  GlobalData* hub = GlobalData::I();
  if (!hub || !hub->config) return;
  int level = hub->config->effectVisibleLevel;
  bool shown = level != -1 && (visibleLevel == -1 || visibleLevel <= level) &&
               (!isAdvancedEffect || hub->config->isDisplayAdvancedEffect);
  if (!shown) DisableEffect();
}

void FighterEffecter::OnEnable() {
  // A flipped parent does not flip an effect that keeps its own facing.
  if (isAffectByDirect) return;
  glm::vec3& s = object().localScale;
  if (s.x * object().WorldScale2().x < 0) s.x = -s.x;
}

void FighterEffecter::FixedUpdate() {
  FighterEffectGroup* g = group_.get();
  BaseFighter* owner = g ? g->fighter.get() : nullptr;
  if (!owner) return;
  if (isAffectByPause)
    if (auto* a = GetComponent<Animator>()) a->speed = owner->IsPauseFighter() ? 0.0f : 1.0f;
  SpriteRenderer* ownerSprite = owner->spriteRenderer.get();
  if (auto* r = GetComponent<RendererComponent>(); r && ownerSprite) {
    if (isFollowLayer) r->sortingLayerName = ownerSprite->sortingLayerName;
    if (isEnableLayerOffset) r->sortingOrder = ownerSprite->sortingOrder + layerOffset;
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(r); sprite && isFollowOwnerAlpha)
      sprite->color.a = ownerSprite->color.a;
  }
  if (isFollowDirect) {
    glm::vec3& s = object().localScale;
    if (s.x * static_cast<float>(owner->direct()) < 0) s.x = -s.x;
  }
}

void FighterEffecter::OnDestroy() {
  if (FighterEffectGroup* g = group_.get()) g->Leave(this);
}

void FighterEffectGroup::Register(Type<FighterEffectGroup>&) {}

void FighterEffectGroup::Awake() {
  fighter = object().GetComponentInParent<BaseFighter>();
  std::vector<FighterEffecter*> below;
  object().GetComponentsInChildren<FighterEffecter>(below, true);
  for (FighterEffecter* e : below)
    if (!e->group()) SetEffecterInList(e);
}

FighterEffecter* FighterEffectGroup::AddEffecter(const Object& effObj) {
  Object* copy = Runtime::Get().Instantiate(effObj, &object());
  copy->SetName(effObj.name());
  copy->SetActive(true);
  auto* effecter = copy->GetComponent<FighterEffecter>();
  if (!effecter) effecter = copy->AddComponent<FighterEffecter>();
  SetEffecterInList(effecter);
  return effecter;
}

void FighterEffectGroup::SetEffecterInList(FighterEffecter* effecter) {
  if (std::find(effecters.begin(), effecters.end(), effecter) == effecters.end()) effecters.emplace_back(effecter);
  if (effecter->group() != this) effecter->SetGroup(this);
}

void FighterEffectGroup::Leave(FighterEffecter* effecter) {
  std::erase_if(effecters, [effecter](const Ref<FighterEffecter>& e) { return !e || e.get() == effecter; });
}

FighterEffecter* FighterEffectGroup::GetEffecterByName(const std::string& name) const {
  for (auto& e : effecters)
    if (e && e->object().name() == name) return e.get();
  return nullptr;
}

void FighterEffectGroup::RemoveAllSameNameEffecter(const std::string& name) {
  auto all = effecters;
  std::erase_if(effecters, [](const Ref<FighterEffecter>& e) { return !e; });
  for (auto& e : all)
    if (e && e->object().name() == name) e->RemoveSelf();
}

void FighterEffectGroup::RemoveAllEffecter(bool isAll) {
  auto all = effecters;
  std::erase_if(effecters, [](const Ref<FighterEffecter>& e) { return !e; });
  for (auto& e : all)
    if (e && (isAll || !e->isNotGoFrameDestroy)) e->RemoveSelf();
}

}  // namespace rift
