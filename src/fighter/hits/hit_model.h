// The two box registries of a combat object: the hit model with the attack boxes it deals hits with, defined
// once by record id when the character starts, and the hurt-box model with the boxes in which it can be hit.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/type.h"

namespace rift {

class AttractVO;
class BaseFighter;
class BeHitVO;
class FighterAttackBoxVO;
class FighterMain;
class HitVO;
class IHitGetQiCtrler;
class RepelVO;

// A damaging box's record. -1 for breakArmor means the attack level, -1 for screenShakeXY keeps the separate
// magnitudes, and exactly 0.11 for hitAirX or hitAirY means the ground value.
struct HitVODef {
  std::string id;
  int power = 0;
  int attackLevel = 1;
  int beHitEffectID = 1;
  float ignoreHitTime = 0.3f;
  float hitX = 0;
  float hitY = 0;
  float hitDamTimeX = 0.5f;
  float hitDamTimeY = 1;
  float hitAirX = 0.11f;
  float hitAirY = 0.11f;
  float hitZRange = 1.6f;
  float hitZRangeOffset = 0;
  float hurtTime = 1;
  std::string getQiGroup;
  float screenShakeXY = -1;
  float screenShakeX = 0;
  float screenShakeY = 0;
  float screenZoomTime = 0.1f;
  float screenZoomScale = 0.025f;
  int breakArmor = -1;
  bool isSweep = false;
  float pauseTime = 0;
  float stopFrame = 0;
  bool isUpdateNowAN = true;
  bool isHitEnemyIntoFriend = false;
  bool diffuse = false;
};

struct RepelVODef {
  std::string id;
  int attackLevel = 1;
  float hitZRange = 1.6f;
  float hitZRangeOffset = 0;
  float speedX = 0;
  float speedY = 0;
  int breakArmor = -1;
  bool isSweep = false;
  bool isJustHitHurting = false;
};

struct AttractVODef {
  std::string id;
  int attackLevel = 1;
  float hitZRange = 1.6f;
  float hitZRangeOffset = 0;
  float speedX = 0;
  float speedY = 0;
  float speedZ = 0;
  int breakArmor = -1;
  bool isSweep = false;
  bool isAttactX = true;
  bool isAttactY = true;
  bool isAttactZ = true;
  float ZOffset = 0;
  bool isJustHitHurting = false;
  bool isJustAttractInAir = false;
};

struct FighterBoxVODef {
  std::string id;
  int attackLevel = 1;
  float hitZRange = 1.6f;
  float hitZRangeOffset = 0;
  float ignoreHitTime = 0.3f;
  int breakArmor = -1;
  bool isSweep = false;
  bool isJustHitHurting = false;
};

class HitModel : public Component {
 public:
  static void Register(Type<HitModel>& type);
  static constexpr float kAirSameAsGround = 0.11f;

  Ref<BaseFighter> fighter;
  std::vector<Ref<FighterAttackBoxVO>> boxVOs;
  std::vector<Ref<HitVO>> hitList;
  std::vector<Ref<RepelVO>> repelVOs;
  std::vector<Ref<AttractVO>> attactVOs;

  void Initialize(BaseFighter* owner) { fighter = owner; }
  HitVO* DefineHitVO(const HitVODef& def);
  RepelVO* DefineRepelVO(const RepelVODef& def);
  AttractVO* DefineAttractVO(const AttractVODef& def);
  FighterAttackBoxVO* DefineFighterBoxVO(const FighterBoxVODef& def);

  Object* GetBoxTransform(const std::string& name) const;
  HitVO* GetHitVO(const std::string& hitid) const;
  RepelVO* GetRepelVO(const std::string& id) const;
  AttractVO* GetAttractVO(const std::string& id) const;
  // Plain, damaging, push and pull boxes in that order; a miss is silent.
  FighterAttackBoxVO* GetBoxVO(const std::string& id) const;
  // Switches the collider of a record's box on or off, as clip events do; the box, or null when there is none.
  FighterAttackBoxVO* SetBoxColliderEnabled(const std::string& id, bool enabled) const;
  std::vector<FighterAttackBoxVO*> GetAllBoxs() const;
  void EnableAllBoxVO(bool isEnable = true);
  void EnableAllBoxCollider(bool isEnable = true);
  void SetAllBreakArmor(float num);
  void ClearHit();
  void AddHitQiLabel(const std::string& id, const std::string& qiGroup);
  void AddAllHitVOToQiLabel(const std::string& qiGroup);
  IHitGetQiCtrler* GetHitGetQiCtrler() const;
  void SetAttractVOToGrab(const std::string& id, FighterMain* target);

  bool JustHit(const std::string& id, bool isEffective = true) const;
  bool IsHit(const std::string& id, FighterMain* target, bool isEffective = true) const;
  void JustHitFightersAction(const std::string& id, const std::function<void(FighterMain*)>& fighterAction,
                             bool isEffective = true, bool isJustHurting = false) const;
  void JustHitFighterAction(const std::string& id, const std::function<void(FighterMain*)>& fighterAction,
                            bool isEffective = true, bool isJustHurting = false) const;
  void AddHitFightersAction(const std::string& id, std::function<void(FighterMain*)> fighterAction,
                            bool isEffective = true, bool isJustHurting = false);
  void Hit(HitVO*) {}

 private:
  template <typename T>
  T* TakeBox(const std::string& id, const char* missing);
};

class BeHitModel : public Component {
 public:
  static void Register(Type<BeHitModel>& type);

  Ref<BaseFighter> fighter;
  Ref<BeHitVO> mainBehitVO;
  std::vector<Ref<BeHitVO>> beHitVOs;

  // Takes every hurt box below, inactive ones included, in hierarchy order, as "bdmn0", "bdmn1", ...
  void Initialize(BaseFighter* owner);
  void DefineBeHitVO(BeHitVO* boxData, const std::string& id);
  bool IsAllBoxEnable(bool enable) const;
  BeHitVO* GetBeHitVOByName(const std::string& name) const;
  Object* GetBoxTransform(const std::string& name) const;
};

}  // namespace rift
