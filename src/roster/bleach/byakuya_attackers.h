// 白哉's summoned weapons: the sword that pins its victim and holds it for his grab, the cherry-blossom ball that
// strikes and then guards him, the light cage, the barrier wall, the fire blast and the blade storm of his
// ultimate. His stronger form is told apart by its role data; every rule that differs for it reads IsSuperForm.
#pragma once
#include <string>

#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class FighterMain;
class HitModel;

// Whether `fighter` is the stronger form (its role data says so); false for no fighter.
bool IsSuperForm(const FighterMain* fighter);

// What every one of his objects shares: its hit model, its owner and whether the owner is the stronger form.
class ByakuyaObject : public FighterAttackerDisplay {
 public:
  static void Register(Type<ByakuyaObject>& type);

 protected:
  HitModel* hits() const;
  FighterMain* owner() const;
  bool isSuper() const { return IsSuperForm(owner()); }
  void Play(const std::string& label);
};

class Attacker_SakuraSword : public ByakuyaObject {
 public:
  static void Register(Type<Attacker_SakuraSword>& type);

  bool isEnd = false;

  void Start() override;
  // "hit1" has pinned someone and the sword has not ended.
  bool IsHit() const;
  // The grab of the combination: the sword's own state, its pull box, and every pinned fighter held 3.3 s.
  void AddGrab();
  // Lets go of every fighter it pinned.
  void End();
};

class Attacker_SakuraBall : public ByakuyaObject {
 public:
  static void Register(Type<Attacker_SakuraBall>& type);

  bool isDefense = false;

  void Start() override;
  void FixedUpdate() override;
  // Flies back to its owner and guards him there.
  void Back();

 private:
  bool returning_ = false;
};

class Attacker_LiuZhangGuangLao : public ByakuyaObject {
 public:
  static void Register(Type<Attacker_LiuZhangGuangLao>& type);

  void Start() override;
  // The cage closes on nothing: it breaks.
  void JustHit();
};

class Attacker_DuanKong : public ByakuyaObject {
 public:
  static void Register(Type<Attacker_DuanKong>& type);

  int actionType = 0;  // 1 when the skill-1 key was held as the wall rose
  bool isRun = false;  // the stronger form's jump ahead has been taken

  void Start() override;
  // The stronger form, once per wall: the wall's clip jumps to its second second.
  void AddTime();
  // Goes on with the running state from `targetSecond` (kept within the clip) without starting anything else.
  void JumpToTimeNoRestart(float targetSecond);
};

class Attacker_Soukatsui : public ByakuyaObject {
 public:
  static void Register(Type<Attacker_Soukatsui>& type);
  void Start() override;
  void Move();
};

class Attacker_Byakuya_Aoyi : public ByakuyaObject {
 public:
  static void Register(Type<Attacker_Byakuya_Aoyi>& type);
  void Start() override;
};

}  // namespace rift
