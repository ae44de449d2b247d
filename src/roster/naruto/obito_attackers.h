// 带土's attack objects: plain blows, the wood family (a strike, a binding that fire sets alight, an air strike
// and the two fire attacks that ignite the binding), the Kamui family (his Kamui grab, the Kamui space, the way out
// of it, two finishing cut-ins and the ultimate's stage object) and a fan of nails.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "fighter/display/fighter_attacker_display.h"
#include "roster/naruto/attacker_shenwei.h"

namespace rift {

class Animator;
class Fighter_Obito_rz;
class SpriteRenderer;

// The owner's script when it is his; none otherwise.
Fighter_Obito_rz* ObitoOf(const FighterAttackerDisplay& script);

class Attacker_Obito_rz_Hand_Sword : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Obito_rz_Hand_Sword>& type);
  void Start() override;
};

class Attacker_Attacker_Obito_rz_ShenweiDuoChongShoulijian : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Attacker_Obito_rz_ShenweiDuoChongShoulijian>& type);
  void Start() override;
};

class Attacker_Obito_rz_Aoyi : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Obito_rz_Aoyi>& type);
  void Start() override;
};

// The wood strike: a hit of "hit2" places the binding (its object 0) on the first fighter it can hit.
class Attacker_Obito_rz_Wood : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Obito_rz_Wood>& type);
  void Start() override;
  void JustHit();
};

// The wood binding: holds what "k1" takes, burns once when fire touches it, and lets go at its end.
class Attacker_Obito_rz_WoodHit : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Obito_rz_WoodHit>& type);
  bool isFire = false;
  bool isHited = false;  // set by the air strike that spawns it: it grabs whatever it touches
  void OnInitialized() override;
  void Start() override;
  void Fire();
  void End();
};

// The wood strike from the air: a binding placed on each of its victims in turn.
class Attacker_Obito_AirWood : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Obito_AirWood>& type);
  void Start() override;
  void JustHit();
};

// The two fire attacks: their boxes set the wood binding alight.
class Attacker_Obito_rz_BFLW : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Obito_rz_BFLW>& type);
  void Start() override;
};

class Attacker_Obito_rz_BFLWAir : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Obito_rz_BFLWAir>& type);
  void Start() override;
};

// One nail of a fan of three; `type` picks its flight.
class Attacker_Obito_rz_Nail : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Obito_rz_Nail>& type);
  int type = 0;
  void Start() override;
  void NailMove();
  void JustHitAttract();
  void JustHitGrab();
};

// His Kamui grab: besides the shared grab, a fighter his sub-skill boxes hold is swallowed even when the grab's own
// hit on it breaks no armour; the attack button shows the grab's time running out.
class Attacker_Obito_rz_Shenwei : public Attacker_Shenwei {
 public:
  static void Register(Type<Attacker_Obito_rz_Shenwei>& type);
  void OnInitialized() override;
  void JustHit() override;
  void OnShenWeiEnd() override;

 protected:
  void StartRecords(HitModel& model) override;
};

// The way out of the Kamui space: it holds its owner paused and unhittable until it throws him out, and gives him
// back however it goes.
class Attacker_Obito_rz_ExitShenweiSpace : public Attacker_Obito_rz_Shenwei {
 public:
  static void Register(Type<Attacker_Obito_rz_ExitShenweiSpace>& type);
  void OnDestroy() override;
  void ScreenText1();
  void ScreenText2();
  void ResetMap();
  void SetCamera();
  void SetOwnerVisible(int num);
  void SetOwnerAction();
  void SetOwnerExitEffect();

 protected:
  void StartRecords(HitModel& model) override;
  Ref<FighterMain> fighter;

 private:
  void GiveOwnerBack();
  bool holding_ = false;
};

// The Kamui space: it takes over the sub-skills' victims and shines the screen.
class Attacker_Obito_rz_ShenweiSpace : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Obito_rz_ShenweiSpace>& type);
  void Start() override;
  void OnDestroy() override;
  void SetCamera();
  void SetView1();
  void Transition();
};

// The finishing cut-ins: a still of the victim, who is held meanwhile.
class Attacker_Obito_rz_Xiaoshou : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Obito_rz_Xiaoshou>& type);
  Ref<SpriteRenderer> spriteRenderer;
  std::vector<Ref<Animator>> updateAnimators;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void SetCamera();
  void Transition();
};

class Attacker_Obito_rz_ShenweiFire : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Obito_rz_ShenweiFire>& type);
  Ref<SpriteRenderer> spriteRenderer;
  void Start() override;
  void OnDestroy() override;
  void SetCamera();
  void TransitionBlack();
  void TransitionWhite();
};

// The ultimate's stage: music down, its camera on `focus`.
class Attacker_Obito_rz_AoyiMap : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Obito_rz_AoyiMap>& type);
  Ref<Object> focus;
  void Start() override;
  void OnDestroy() override;
  void SetCamera();
  void EndCamera();
};

}  // namespace rift
