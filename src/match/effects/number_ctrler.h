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
  // The row it took among the fighter's pop-ups still fresh when it appeared (0 at the fighter), and the shift
  // that row gives it; a fast chain of hits stacks its numbers instead of drawing them over each other.
  int stackRow = 0;
  glm::vec2 stackOffset{0, 0};
  double shownAt = -1;

  // How long a pop-up holds its row, how many rows there are before they start again at the bottom, and how far
  // each row stands above and beside the last.
  static constexpr double kStackSeconds = 0.45;
  static constexpr int kStackRows = 4;
  static constexpr glm::vec2 kStackStep{0.55f, 1.05f};

  void Initial(BaseFighter* target, int Num);
  void CorrectPos();
  void InitSpriteRenderer();
  // Called by the pop-up's clip at its end.
  virtual void Destroy();
  void FixedUpdate() override;

 protected:
  void PlayState(const char* label);
  // The lowest row no fresh pop-up of the same fighter holds, among those under the same parent.
  int FreeStackRow() const;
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
