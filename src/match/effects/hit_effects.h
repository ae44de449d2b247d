// What a landed hit shows: the hit effect of the hit record's id (from the list "Config/hitEffectConfig") and a
// floating number for damage, a critical hit or a heal. Both come from pools that belong to the round: the
// round's root object carries a FightStatePools with the number pools, the hit-effect pools (one per id, made on
// first use) and the after-image pool.
#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/type.h"
#include "foundation/base_pool.h"
#include "match/effects/number_ctrler.h"

namespace rift {

class AudioClip;
class BaseFighter;
class GhostShadowPool;
class HitEffectVOPool;
class LoadOperation;
class Resource;
class NoRotation;
class ParticleSystem;
class SpriteRenderer;

struct HitEffectLoadVO {
  int id = 0;
  std::string path;
};

// The component on a hit-effect template.
class HitEffectDisplay : public Component {
 public:
  static void Register(Type<HitEffectDisplay>& type);

  Ref<HitEffectVOPool> pool;
  int id = 0;
  glm::vec4 hitColor{1, 1, 1, 1};  // flashed on the target
  float colorTime = 0;
  float displayTime = -1;  // seconds until it goes back; -1 or 0: its own clip sends it back
  float triggerHurtVoiceRate = 0.2f;
  bool isFollow = false;
  std::vector<std::shared_ptr<AudioClip>> RandomAudio;

  BaseFighter* fighter() const { return fighter_.get(); }
  void Initial(HitEffectVOPool* owner, BaseFighter* target);
  void ResetData();
  // Back to the pool; sparks and chips still in the air first play out with the pictures hidden.
  void Release();
  bool isLingering() const { return lingering_; }
  // Back to the pool; also the clip event that ends the effect.
  void Destroy() { Release(); }
  void Awake() override;
  void FixedUpdate() override;

 private:
  // Every renderer of the effect sorts just above the target; the parts keep their order among themselves.
  void SortAbove(const BaseFighter* target);
  // The particles under the effect start again from where it now stands.
  void RestartParticles();
  bool HasLiveParticles() const;
  void ShowPictures(bool shown);

  Ref<BaseFighter> fighter_;
  struct Part {
    Ref<SpriteRenderer> renderer;
    int order = 0;  // relative to the effect's own renderer
  };
  std::vector<Part> parts_;
  std::vector<Ref<ParticleSystem>> particles_;
  std::vector<Ref<SpriteRenderer>> hidden_;  // pictures hidden while the particles play out
  bool lingering_ = false;
};

// A part of a hit effect that never turns (flames stand up, a bolt comes from the sky) and faces the way its
// fighter faces.
class NoRotation : public Component {
 public:
  static void Register(Type<NoRotation>& type);

  Ref<HitEffectDisplay> hitEffectDisplay;

  // Its world rotation back to none, and its horizontal scale to its fighter's facing.
  void Straighten();
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void ClearRotation();
};

class HitEffectVOPool : public BasePool<HitEffectDisplay> {
 public:
  static void Register(Type<HitEffectVOPool>&) {}
  HitEffectLoadVO hitEffectLoadVO;
  void Initialize(const HitEffectLoadVO& loadVO, Object* parent);
};

class HitEffectCtrler : public Component {
 public:
  static void Register(Type<HitEffectCtrler>&) {}
  // The controller of the round being played, if there is one.
  static HitEffectCtrler* OfRound();

  std::map<int, HitEffectLoadVO> hitEffectLoadVOs;
  std::vector<Ref<HitEffectVOPool>> hitEffectVOPools;
  Ref<Object> hitEffectParentObj;

  void Awake() override;
  void Update() override;
  void LoadHitEffectConfig();
  HitEffectVOPool* GetHitEffectVOPool(int id);
  // Starts reading the effect of `id` on the loading threads (its template, its clip's pictures and its sounds),
  // so that its first hit in the fight costs no file read. A record calls it when it is defined.
  void Prepare(int id);
  // No effect is still being read.
  bool isPrepared() const { return loading_.empty(); }

 private:
  std::set<int> prepared_;
  std::vector<std::shared_ptr<LoadOperation>> loading_;
  std::vector<std::shared_ptr<Resource>> held_;  // what was read, kept for the round
};

// On the round's root object: every pool of the round.
class FightStatePools : public Component {
 public:
  static void Register(Type<FightStatePools>&) {}
  // The pools of the current round, made on the round's root object when it has none yet.
  static FightStatePools* OfRound();

  Ref<NumberPool_Hit> numberPool_Hit;
  Ref<NumberPool_Heal> numberPool_Heal;
  Ref<NumberPool_Crit> numberPool_Crit;
  Ref<HitEffectCtrler> hitEffectCtrler;
  Ref<GhostShadowPool> ghostShadowPool;

  void Awake() override;
};

}  // namespace rift
