// The training ground's damage counter: the total damage and the number of hits of the player's combo, cleared
// once the player's side has landed nothing for 6 s.
#pragma once
#include "engine/core/type.h"

namespace rift {

class FighterMain;
class Text;

class DamageDataCtrler : public Component {
 public:
  static void Register(Type<DamageDataCtrler>& type);

  // Seconds without a hit of the owner's side after which the counter starts again.
  static constexpr float kResetTime = 6;

  Ref<FighterMain> Owner;  // whose side's hits are counted
  Ref<Text> DamText, DamNumber, HitNumber;
  int TotalDamage = 0;
  int TotalHitNumber = 0;

  // The fighter whose side is counted: the HUD's "P1" fighter, again after a rebuilt fight replaced it.
  FighterMain* GetOwner();
  // Whether a hit landed by `attacker`'s side counts here.
  bool IsCounted(const class BaseFighter* attacker);
  void RenderDamage(int Damage);
  // Back to 0 (+0) and 0 hits.
  void ClearData();

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace rift
