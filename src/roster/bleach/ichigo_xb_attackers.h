// The hollow double's attack objects: the crescent of his first skill, the great crescent a full meter throws,
// and the three pieces of his ultimate (the stunning crescent, the giant one, and the slash a full meter adds).
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/fighter_main.h"
#include "roster/bleach/attacker_yueyatianchong.h"

namespace rift {

// Skill 1's crescent: flies until its probe touches someone, then bursts on them ("命中").
class Attacker_Yytc_skill1 : public CrescentWave {
 public:
  static void Register(Type<Attacker_Yytc_skill1>& type);
  void Start() override;

 protected:
  const char* HitState() const override { return "命中"; }
};

// The great crescent of a full meter: its first touch stops it on the victim ("hit"), where it grinds and breaks.
class Attacker_Xb_YueYa2 : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Xb_YueYa2>& type);
  void Start() override;
  void SetAllowCrossMap(int num);
  // A short blur of the whole screen as it breaks.
  void HitEffect();
};

// The ultimate's first crescent: its probe turns it into the stunning burst ("命中特效").
class Attacker_Ichigo_xb_Ayyy1 : public CrescentWave {
 public:
  static void Register(Type<Attacker_Ichigo_xb_Ayyy1>& type);
  void Start() override;

 protected:
  const char* HitState() const override { return "命中特效"; }
};

// The ultimate's giant crescent. The camera rides on `CameraTra` while it cuts; with a full meter its last cut
// turns into the meter slash on every foe it left hurting.
class Attacker_Ichigo_xb_Ayyybig1 : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Ichigo_xb_Ayyybig1>& type);

  Ref<Object> CameraTra;

  void Start() override;
  void OnDestroy() override;
  void SetCameraOffset();
  void JustHitCamera();
  void Power();

 private:
  bool followed_ = false;
};

// The meter slash: its victims vanish into its grip while their frozen pictures are cut apart, then come back
// and are thrown away.
class Attacker_Ichigo_xb_AyyySlash : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Ichigo_xb_AyyySlash>& type);

  std::vector<Ref<FighterMain>> targetFighters;
  std::vector<Ref<SpriteRenderer>> spriteRenderers;

  void Start() override;
  // Lets go of every victim it still holds: each comes back and is thrown away.
  void OnDestroy() override;
  void SetCamera();
  void SetEffect();
};

}  // namespace rift
