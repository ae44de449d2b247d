// What a landed hit shows: the hit effect of the hit record's id (from the list "Config/hitEffectConfig") and a
// floating number for damage, a critical hit or a heal. Both come from pools that belong to the round: the
// round's root object carries a FightStatePools with the number pools, the hit-effect pools (one per id, made on
// first use) and the after-image pool.
#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type.h"
#include "foundation/base_pool.h"

namespace rift {

class Animator;
class AudioClip;
class BaseFighter;
class GhostShadowPool;
class HitEffectVOPool;
class Sprite;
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
  void Release();
  // Back to the pool; also the clip event that ends the effect.
  void Destroy() { Release(); }
  void FixedUpdate() override;

 private:
  Ref<BaseFighter> fighter_;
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
  std::map<int, HitEffectLoadVO> hitEffectLoadVOs;
  std::vector<Ref<HitEffectVOPool>> hitEffectVOPools;
  Ref<Object> hitEffectParentObj;

  void Awake() override;
  void LoadHitEffectConfig();
  HitEffectVOPool* GetHitEffectVOPool(int id);
};

// The base of the number pop-ups: seven digit renderers "One" … "Seven" (ones first) showing the digit sprites.
class NumberCtrler : public Component {
 public:
  static void Register(Type<NumberCtrler>& type);

  std::vector<std::shared_ptr<Sprite>> SPNumber;  // index = digit
  std::vector<Ref<SpriteRenderer>> SPRender;
  Ref<Object> numbersTranform;
  int number = 0;
  float posOffset = 0;
  bool isFollowing = false;
  Ref<BaseFighter> fighter;

  void Initial(BaseFighter* target, int Num);
  void CorrectPos();
  void InitSpriteRenderer();
  // Called by the pop-up's clip at its end.
  virtual void Destroy();
  void FixedUpdate() override;

 protected:
  void PlayState(const char* label);
};

class NumberPool_Hit;
class NumberPool_Crit;
class NumberPool_Heal;

class NumberCtrler_Hit : public NumberCtrler {
 public:
  static void Register(Type<NumberCtrler_Hit>&) {}
  Ref<NumberPool_Hit> pool;
  void Initial(NumberPool_Hit* owner, BaseFighter* target, int Num);
  void Destroy() override;
};

class NumberCtrler_Crit : public NumberCtrler {
 public:
  static void Register(Type<NumberCtrler_Crit>& type);
  Ref<NumberPool_Crit> pool;
  std::vector<std::shared_ptr<Sprite>> backGroundSprites;
  Ref<SpriteRenderer> backGroundRenderer;
  void Initial(NumberPool_Crit* owner, BaseFighter* target, int Num);
  void Destroy() override;
};

class NumberCtrler_Heal : public NumberCtrler {
 public:
  static void Register(Type<NumberCtrler_Heal>&) {}
  Ref<NumberPool_Heal> pool;
  void Initial(NumberPool_Heal* owner, BaseFighter* target, int Num);
  void Destroy() override;
};

// A number pool loads its template and sets itself up when it first wakes.
template <typename T>
class NumberPool : public BasePool<T> {
 public:
  void Setup(const char* path, int capacity, int maxKept);
};

class NumberPool_Hit : public NumberPool<NumberCtrler_Hit> {
 public:
  static void Register(Type<NumberPool_Hit>&) {}
  void Awake() override { Setup("Prefabs/Number_HitDamage", 5, 10); }
};
class NumberPool_Crit : public NumberPool<NumberCtrler_Crit> {
 public:
  static void Register(Type<NumberPool_Crit>&) {}
  void Awake() override { Setup("Prefabs/Number_Crit", 5, 10); }
};
class NumberPool_Heal : public NumberPool<NumberCtrler_Heal> {
 public:
  static void Register(Type<NumberPool_Heal>&) {}
  void Awake() override { Setup("Prefabs/Number_Heal", 1, 5); }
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
