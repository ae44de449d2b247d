// The skill assists that recharge or grow with use, keeping their numbers in the side's record and showing them
// on the assist button: the wind balls, the quake, the space-time warp with its bomb, and the dash.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class GameCtrl;

// One wind ball for the side's first use in a match, two for the second, three for every later one.
class Assister_WindBall : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_WindBall>& type);
  static constexpr const char* kKey = "Assister_WindBall";

  // The side's uses so far.
  float& energy();

  void OnStartRound(FighterMain* fighter) override;
  void OnEndRound(FighterMain* fighter) override;
  void OnInitialized() override;
  void UpdateUI();
  void AddBall();
  // The button of `fighter`: half full after one use, the spinner from the second on.
  static void UpdateUI(FighterMain* fighter);

 private:
  Sequence Throw();
};

// A wind ball that flies, bursts and sucks back.
class Attacker_WindBall : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_WindBall>& type);
  void Start() override;
  void Boom();
};

// A quake; the powered one when its side's gauge filled in 5 s of ready time.
class Assister_StoneQuake : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_StoneQuake>& type);
  static constexpr const char* kKey = "Assister_StoneQuake";
  static constexpr float kFillTime = 5;

  void OnStartRound(FighterMain* fighter) override;
  void OnEndRound(FighterMain* fighter) override;
  void Start() override;
  // The gauge's work for one frame of fighting.
  static void Energy(FighterMain* fighter);

 private:
  struct Listener {
    Ref<FighterMain> fighter;
    Ref<GameCtrl> game;
    int id = 0;
  };
  void RemoveListener(FighterMain* fighter);
  // One per bound fighter, on the fight that bound it.
  std::vector<Listener> listeners_;
};

// A warp that carries its owner 15 units on, with a bomb and a warp mark; a bomb that hits refunds the assist,
// and the refunded use throws no bomb.
class Assister_SpaceTime : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_SpaceTime>& type);
  static constexpr const char* kKey = "Assister_SpaceTime";

  void OnStartRound(FighterMain* fighter) override;
  void OnDestroy() override;
  void SpaceMove();
  void GoMainFrame();
  void SetMainVisible(int num);
  void SetStand(int num);
  void AddBoom();
  void AddShenwei();

 private:
  // Whom the warp hid or crouched, kept: the body may be gone before this script at its removal.
  Ref<FighterMain> hidOwner_, crouchedOwner_;
};

// The warp's bomb: any hit refunds its owner's assist at once.
class Attacker_Bomb : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Bomb>& type);
  void Start() override;
  void Shake();
};

// Its owner dashes; the slot holds up to two charges, one at the round's start and one more every 25 s.
class Assister_Dash : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_Dash>& type);
  void OnStartRound(FighterMain* fighter) override;
  bool OnUseAssister(FighterMain* owner) override;
};

}  // namespace rift
