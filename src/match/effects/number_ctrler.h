// The floating numbers of a fight: damage, critical hits and heals. Each kind is a template with seven digit
// renderers "One" … "Seven" (ones first) and a clip that pops, rises, fades and sends it back to its pool.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/type.h"
#include "foundation/base_pool.h"

namespace rift {

class BaseFighter;
class Sprite;
class SpriteRenderer;

// Where a fighter is drawn (its drawn character stands above its feet): where its effects and numbers appear.
glm::vec3 FighterDrawnPosition(const BaseFighter& fighter);

class NumberCtrler : public Component {
 public:
  static void Register(Type<NumberCtrler>& type);
  // Seven digits is all a pop-up has; anything larger shows as seven nines.
  static constexpr int kLargestShown = 9999999;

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

}  // namespace rift
