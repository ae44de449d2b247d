// The assists that hold, pin, confine, slow or seal the opponent: the ice prison, the sea-stone bullet with its
// confinement, the seal and the spiritual pressure.
#pragma once
#include <memory>

#include "engine/core/sequence.h"
#include "fighter/display/fighter_attacker_display.h"
#include "foundation/roles/base_role_data.h"

namespace rift {

class Template;

// Freezes the first enemy it catches into a block of ice and holds it there; the block bursts at the clip's End.
class Assister_IceFeng : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_IceFeng>& type);
  static constexpr float kHoldTime = 5;

  void Start() override;
  void End();
};

// A bullet that pins and tilts whoever it hits, then bursts and confines everybody the burst caught.
class Assister_SeastoneBullet : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_SeastoneBullet>& type);
  static constexpr float kTilt = 80;
  static constexpr float kConfineTime = 4;

  void Start() override;
};

// Keeps a hurt bearer in hurt until it ends: it cannot get up or recover.
class Attacker_Attacker_Buff_ConfineIdle : public FighterBuffDisplay {
 public:
  static void Register(Type<Attacker_Attacker_Buff_ConfineIdle>& type);
  static constexpr float kHold = 0.5f;
  void Update() override;
};

// Seals the opponent's skills, more of them with each use in a round; a long press while hurt breaks free.
class Assister_DisableSkills : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_DisableSkills>& type);
  static constexpr const char* kKey = "Assister_DisableSkills";
  static constexpr float kBreakFreeCD = 40;

  std::shared_ptr<Template> hurtObj;  // the break-free version of the body
  float fengTime = 5;

  // The seal's mask for the n-th seal of the round.
  static int MaskFor(int count) { return count <= 1 ? 480 : count == 2 ? 486 : 487; }

  void OnStartRound(FighterMain* fighter) override;
  bool OnUseAssister(FighterMain* owner) override;
  void OnLongPressAssistSkill(FighterMain* fighter) override;
  void Start() override;
  void SetHurtHit();

 private:
  void ApplyHurtHit();
  int count_ = 0;  // the seals of the side this round when this body came
  bool hurtHit_ = false;
};

// Names the seal another way, and shows another icon, for the one fighter who turns it into his own move.
class AssisterDataDisplayEvent_DisableSkills : public BaseRoleDataDisplayEvent {
 public:
  static void Register(Type<AssisterDataDisplayEvent_DisableSkills>& type);
  std::shared_ptr<Sprite> OnGetFaceIcon(const BaseRoleData* data) const override;
  std::string OnGetName(const BaseRoleData* data) const override;
};

// Crushing spiritual pressure: a dark, grainy screen and a heavy slow on whoever it hits, looping `time` times.
class Assister_Aizen_dz : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_Aizen_dz>& type);

  float time = 2;

  void Start() override;
  void YaEffect();
  void Loop();
};

}  // namespace rift
