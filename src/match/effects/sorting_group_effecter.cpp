/*
 * Decides once, on waking, whether an effect may show, then keeps a shown one in step with its
 * fighter. Awake finds the effect's own components and applies the settings; Start finds the
 * fighter's group through effectGroup. Each FixedUpdate then copies pause, sorting and facing from
 * that group's fighter, and does nothing while there is no group or fighter. The clip can also
 * change state, switch the drawing or end the effect through the registered events.
 */
#include "match/effects/sorting_group_effecter.h"

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/body/base_fighter.h"
#include "fighter/effects/fighter_effecter.h"
#include "foundation/global_data.h"

namespace rift {

RIFT_REGISTER(SortingGroupEffecter, Component);

void SortingGroupEffecter::Register(Type<SortingGroupEffecter>& type) {
  type.Field("effectGroup", &SortingGroupEffecter::effectGroup)
      .Field("effectRenderer", &SortingGroupEffecter::effectRenderer)
      .Field("animator", &SortingGroupEffecter::animator)
      .Field("_isAffectByPause", &SortingGroupEffecter::isAffectByPause_)
      .Field("isFollowLayer", &SortingGroupEffecter::isFollowLayer)
      .Field("isAffectByDirect", &SortingGroupEffecter::isAffectByDirect)
      .Field("isFollowDirect", &SortingGroupEffecter::isFollowDirect)
      .Field("visibleLevel", &SortingGroupEffecter::visibleLevel)
      .Field("isAdvancedEffect", &SortingGroupEffecter::isAdvancedEffect)
      .Field("layerOffset", &SortingGroupEffecter::layerOffset)
      .Event("GoFrame", &SortingGroupEffecter::GoFrame)
      .Event("SetVisible", &SortingGroupEffecter::SetVisibleByEvent)
      .Event("RemoveSelf", &SortingGroupEffecter::RemoveSelf);
}

// A setting of -1 hides every effect, even one whose own level is -1. With setting 1, a level 1
// effect shows and a level 2 effect does not; an advanced one also needs showAdvanced.
bool SortingGroupEffecter::IsShown(int settingLevel, bool showAdvanced, int level, bool advanced) {
  return settingLevel != -1 && (level == -1 || settingLevel >= level) && (!advanced || showAdvanced);
}

void SortingGroupEffecter::Awake() {
  // These replace whatever was set through the registered fields, and must come before
  // DisableEffect, which reads both.
  effectRenderer = GetComponent<SortingGroup>();
  animator = GetComponent<Animator>();
  GlobalData* hub = GlobalData::I();
  // Without settings the effect stays shown.
  if (!hub || !hub->config) return;
  if (!IsShown(hub->config->effectVisibleLevel, hub->config->isDisplayAdvancedEffect, visibleLevel, isAdvancedEffect))
    DisableEffect();
}

namespace {

// A sorting group only orders what is under it; hiding the effect means its drawers.
void ShowDrawers(Object& root, bool show) {
  std::vector<RendererComponent*> drawers;
  root.GetComponentsInChildren<RendererComponent>(drawers, true);
  for (RendererComponent* r : drawers) r->SetEnabled(show);
}

}  // namespace

void SortingGroupEffecter::DisableEffect() {
  if (SortingGroup* g = effectRenderer.get()) g->SetEnabled(false);
  // Particles take precedence: an effect that also has an animator is still switched off whole.
  if (auto* particles = GetComponent<ParticleSystem>()) {
    particles->Stop();
    object().SetActive(false);
  } else if (!animator) {
    object().SetActive(false);
  } else {
    // It stays active, drawing nothing, so that its clip's own events still end it.
    ShowDrawers(object(), false);
  }
}

void SortingGroupEffecter::Start() {
  if (Object* holder = effectGroup.get()) group_ = holder->GetComponent<FighterEffectGroup>();
}

void SortingGroupEffecter::OnEnable() {
  if (isAffectByDirect) return;
  glm::vec3& s = object().localScale;
  // The signs differ when a parent mirrors the effect. A local x of 1 seen as -1 in the world
  // becomes -1, so the world x is positive again.
  if (s.x * object().WorldScale2().x < 0) s.x = -s.x;
}

void SortingGroupEffecter::FixedUpdate() {
  FighterEffectGroup* g = group_.get();
  BaseFighter* fighter = g ? g->fighter.get() : nullptr;
  if (!fighter) return;
  // The fighter's component being disabled is what counts as paused; the animator runs again when
  // it is enabled.
  if (Animator* a = animator.get(); a && isAffectByPause_) a->SetEnabled(fighter->enabled());
  SortingGroup* sorting = effectRenderer.get();
  const SpriteRenderer* drawn = fighter->spriteRenderer.get();
  if (sorting && drawn) {
    if (isFollowLayer) sorting->sortingLayerName = drawn->sortingLayerName;
    // The order follows the fighter even when the layer does not: a fighter at 10 with an offset
    // of 1 puts the effect at 11.
    sorting->sortingOrder = drawn->sortingOrder + layerOffset;
  }
  if (isFollowDirect) {
    glm::vec3& s = object().localScale;
    // Only the sign changes, so the size is kept: 1.5 with a facing of -1 becomes -1.5.
    if (s.x * static_cast<float>(fighter->direct()) < 0) s.x = -s.x;
  }
}

void SortingGroupEffecter::GoFrame(const std::string& Label) {
  if (Animator* a = animator.get()) a->Play(Label);
}

void SortingGroupEffecter::SetVisible(bool isVis) {
  if (SortingGroup* g = effectRenderer.get()) g->SetEnabled(isVis);
  ShowDrawers(object(), isVis);
}

void SortingGroupEffecter::RemoveSelf() { Runtime::Get().Destroy(gameObject()); }

}  // namespace rift
