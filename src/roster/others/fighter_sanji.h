// 山治: a cook who fights with his legs only, hands in his pockets or at his cigarette. His chain ends with a
// leap that lands him on the foe, his first skill is a steered run of spinning kicks, his second a burning leg;
// his special move grabs with a low sweep and kicks the foe across the stage into the wall, after which a heavy
// burning follow-up costs no qi for a moment; his ultimate pins the foe to the floor under a storm of kicks.
// The script fills his records, chains his moves through hit listeners and answers his clips' events; it
// overrides no hook.
#pragma once
#include <functional>

#include "fighter/display/fighter_display.h"

namespace rift {

class FighterEffectCtrl;

class Fighter_Sanji : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Sanji>& type);

  // The label skill 3 plays in the window after the special move, free of qi.
  static constexpr const char* kHeavyFollow = "必杀重击";
  static constexpr float kHeavyFollowTime = 2;
  // The line he throws at his green-haired rival when the special move's last kick sends him flying.
  static constexpr const char* kRivalId = "Zoro";
  static constexpr const char* kRivalLine = "你个绿藻头！";
  // The attack object laid where the foe he kicked away meets the wall.
  static constexpr int kWallImpact = 7;
  // Above this armour the last kick of the special move does not send the foe away.
  static constexpr int kBlowAwayArmour = 4;
  static constexpr float kBlowAwaySpeed = 100;

  void Start() override;

  // ---- Clip events ----
  void K5Move();
  void Skill1Move();
  void Skill3Effect();
  void Skill3Move();
  void SetSkill3TimeAction();
  void Bsjc();
  void BsHit();
  void Skill4Move();

 private:
  void DefineRecords();
  // The special move's last kick: the rival's line, then the foe sent across the stage into the wall.
  void BlowAway(FighterMain* f);
};

}  // namespace rift
