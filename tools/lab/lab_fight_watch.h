// Watches a fight from outside without changing it: every physics step folds the position of every combat object
// and the hp of every fighter into a digest, counts the hits each side lands on the other side's fighters, and
// keeps every damaging record of every combat object as it was when first seen, with whether it ever landed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {
class BaseFighter;
class HitModel;
}  // namespace rift

namespace rift::lab {

class FightWatch final : public Component {
 public:
  static void Register(Type<FightWatch>& type);

  struct Record {
    std::string script;  // the class of the character or attack-object script; "" without one
    std::string id;
    int power = 0;
    int attackLevel = 0;
    std::string team;
    bool landed = false;
  };

  // The watch on a persistent object of its own.
  static FightWatch* Create();

  uint64_t digest() const { return digest_; }
  long steps() const { return steps_; }  // physics steps while a fight scene was up
  int hits(int side) const { return hits_[side]; }
  const std::vector<Record>& records() const { return records_; }
  // Forgets whether records landed, for the next attempt.
  void ClearLanded();

  void FixedUpdate() override;
  void Update() override;

 private:
  void Scan();
  void Hook(BaseFighter& fighter, HitModel& model);

  uint64_t digest_ = 1469598103934665603ull;
  long steps_ = 0;
  int hits_[2] = {0, 0};
  std::vector<Record> records_;
  struct Hooked {
    Ref<HitModel> model;
    std::string id;
  };
  std::vector<Hooked> hooked_;
};

// The script class that drives a combat object: the character's or the attack object's display class.
std::string ScriptOf(const BaseFighter& fighter);

}  // namespace rift::lab
