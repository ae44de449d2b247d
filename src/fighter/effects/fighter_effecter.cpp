/*
 * Ties each effect object to the combat object that carries it. An effect joins a group when the
 * group wakes and gathers what is below it, or when AddEffecter copies a template. From then on
 * FixedUpdate reaches the owner through the group and copies its pause, layer, alpha and facing.
 * Membership is held on both sides, in the group's list and in the effect's group_, so the two
 * must change together. RemoveSelf either destroys the object or, if something on it would still
 * show, detaches it to finish alone.
 */
#include "fighter/effects/fighter_effecter.h"

#include <algorithm>
#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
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

// group_ is set before the walk below, so the mutual calls with SetEffecterInList end: that method
// calls back only while the effect's group differs.
void FighterEffecter::SetGroup(FighterEffectGroup* group) {
  group_ = group;
  if (!group) return;
  std::vector<FighterEffecter*> below;
  object().GetComponentsInChildren<FighterEffecter>(below, true);
  for (FighterEffecter* e : below) {
    if (e == this || e->group_) continue;
    // Added before the child joins, because joining makes the child hand its own offset further
    // down. An offset of 2 over a child's 1 gives 3. The group_ test above keeps a child from
    // being raised twice.
    if (isEnableLayerOffset && isAffectChildLayOffset) e->layerOffset += layerOffset;
    group->SetEffecterInList(e);
  }
}

void FighterEffecter::GoFrame(const std::string& label) {
  if (auto* a = GetComponent<Animator>()) a->Play(label);
}

// Switches only this object's own renderer; the object stays active and its children are not
// touched.
void FighterEffecter::SetVisible(bool isVis) {
  if (auto* r = GetComponent<RendererComponent>()) r->SetEnabled(isVis);
}

void FighterEffecter::DisableEffect() {
  if (auto* r = GetComponent<RendererComponent>()) r->SetEnabled(false);
  if (auto* particles = GetComponent<ParticleSystem>()) {
    particles->Stop();
    // Particles or no Animator: the whole object goes inactive. With an Animator and no particles
    // it stays active, merely hidden, so its animation can run on.
    object().SetActive(false);
  } else if (!GetComponent<Animator>()) {
    object().SetActive(false);
  }
}

namespace {

// Something on the object that would still show after it stops: a trail with places left, or particles that go
// with their last and have some out.
bool PlaysOut(const Object& o) {
  // Two places are the least that span a visible stretch of trail.
  if (auto* trail = o.GetComponent<TrailRenderer>(); trail && trail->enabled() && trail->pointCount() >= 2) return true;
  auto* particles = o.GetComponent<ParticleSystem>();
  return particles && particles->destroyWhenDone && particles->enabled() && particles->particleCount() > 0;
}

// Stops what the object and its children emit and moves it, as it stands, to the scene's root: nothing of its
// carrier's holds it any longer, and it goes by itself once played out.
void PlayOut(Object& o) {
  std::vector<FighterEffecter*> effecters;
  o.GetComponentsInChildren<FighterEffecter>(effecters, true);
  for (FighterEffecter* e : effecters)
    if (FighterEffectGroup* g = e->group()) {
      // Out of the group first, so a later RemoveAllEffecter cannot reach it and FixedUpdate finds
      // no owner to follow.
      g->Leave(e);
      e->SetGroup(nullptr);
    }
  std::vector<TrailRenderer*> trails;
  o.GetComponentsInChildren<TrailRenderer>(trails, true);
  for (TrailRenderer* t : trails) t->LetGo();
  std::vector<ParticleSystem*> systems;
  o.GetComponentsInChildren<ParticleSystem>(systems, true);
  for (ParticleSystem* s : systems) {
    s->Stop();
    s->destroyWhenDone = true;
  }
  if (!o.parent()) return;
  // Read while still parented, since both depend on the parent. At the root local equals world: an
  // effect 2 right of an unscaled carrier at x 10 gets local x 12.
  const glm::vec3 position = o.WorldPosition();
  const glm::vec2 scale = o.WorldScale2();
  o.SetParent(nullptr);
  o.localPosition = position;
  o.localScale = {scale.x, scale.y, 1};
}

}  // namespace

void FighterEffecter::RemoveSelf() {
  // What plays itself out (a wave's trail, sparks in the air, mist drifting off) is let go rather than cut.
  if (PlaysOut(object())) {
    PlayOut(object());
    group_ = nullptr;
    return;
  }
  // OnDestroy takes the effect out of its group's list.
  Runtime::Get().Destroy(gameObject());
}

bool LetEffectsPlayOut(Object& carrier) {
  std::vector<Object*> going;
  // Only collects; PlayOut reparents, which would change the child lists being walked. A child
  // that plays out takes its whole subtree along, so the walk does not go below it.
  std::function<void(Object&)> walk = [&](Object& o) {
    for (auto& child : o.children()) {
      if (!child->activeSelf()) continue;
      if (PlaysOut(*child)) {
        going.push_back(child.get());
      } else {
        walk(*child);
      }
    }
  };
  walk(carrier);
  for (Object* o : going) PlayOut(*o);
  return !going.empty();
}

void FighterEffecter::Awake() {
  GlobalData* hub = GlobalData::I();
  if (!hub || !hub->config) return;
  int level = hub->config->effectVisibleLevel;
  // With level 1, effects marked 0, 1 or -1 show and those marked 2 do not; level -1 hides them
  // all.
  bool shown = level != -1 && (visibleLevel == -1 || visibleLevel <= level) &&
               (!isAdvancedEffect || hub->config->isDisplayAdvancedEffect);
  if (!shown) DisableEffect();
}

void FighterEffecter::OnEnable() {
  // A flipped parent does not flip an effect that keeps its own facing.
  if (isAffectByDirect) return;
  glm::vec3& s = object().localScale;
  // The product is negative when the parents' combined x scale is. Under a parent at -1, local 1
  // becomes -1 and the world scale is 1 again.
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
    // Rewritten each tick to follow the owner: sprite order 10 with offset 1 draws at 11.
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
  // An effect may already have been brought in by one above it earlier in this loop.
  for (FighterEffecter* e : below)
    if (!e->group()) SetEffecterInList(e);
}

FighterEffecter* FighterEffectGroup::AddEffecter(const Object& effObj) {
  Object* copy = Runtime::Get().Instantiate(effObj, &object());
  // Lookup and removal by name compare object names, so the copy must carry its template's.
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
  // Also clears out references whose effect is gone.
  std::erase_if(effecters, [effecter](const Ref<FighterEffecter>& e) { return !e || e.get() == effecter; });
}

FighterEffecter* FighterEffectGroup::GetEffecterByName(const std::string& name) const {
  for (auto& e : effecters)
    if (e && e->object().name() == name) return e.get();
  return nullptr;
}

void FighterEffectGroup::RemoveAllSameNameEffecter(const std::string& name) {
  // Iterates over a copy because RemoveSelf can call Leave, which erases from effecters.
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
