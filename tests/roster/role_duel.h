// A role from its real template against another of itself standing still, for the move tests of every role:
// the fighter on the left, its foe `distance` ahead, both facing each other, and every box of the fighter and of
// its attack objects that has struck, by "object/record". With it the two checks every role's moves owe: its
// chain is one combo, and each skill, started by its key, lands every blow and hands control back.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/anim/animator.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_fixture.h"
#include "fighter/fighter_main_ctrler.h"
#include "roster/role_fixture.h"

namespace rift::test {

struct RoleDuel {
  Arena arena;
  std::shared_ptr<Template> role;
  FighterMain* fighter = nullptr;
  FighterMain* foe = nullptr;
  std::set<std::string> landed;

  RoleDuel(const std::string& rolePath, float distance, float qi = 0) : role(Resources::Load<Template>(rolePath)) {
    if (!role) return;
    fighter = arena.Place(*role->root, "P1");
    foe = arena.Place(*role->root, "P2");
    fighter->SetPos(0, 0, 0);
    foe->SetPos(distance, 0, 0);
    arena.Frames(2);
    fighter->Main_Ctrler()->SetDirectToTarget();
    foe->Main_Ctrler()->SetDirectToTarget();
    if (qi > 0) fighter->AddQi(qi);
  }

  void Step() {
    arena.Frames(1);
    for (const auto& ref : arena.game->FighterList) {
      BaseFighter* body = ref.get();
      if (!body || !body->hitModel) continue;
      auto* attacker = dynamic_cast<FighterAttacker*>(body);
      if (body != fighter && !(attacker && attacker->Owner.get() == fighter)) continue;
      for (const auto& box : body->hitModel->hitList)
        if (box && box->isHit) landed.insert(body->FighterObject->name() + "/" + box->id);
    }
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Step();
  }
  // Runs until `done` or `seconds` have passed; whether `done` came.
  template <typename F>
  bool RunUntil(float seconds, F done) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
      Step();
      if (done()) return true;
    }
    return false;
  }
  bool Landed(const std::string& key) const { return landed.count(key) > 0; }
  // The first attack object on the field whose script is a `T`, or none.
  template <typename T>
  T* Find() const {
    for (const auto& ref : arena.game->FighterList)
      if (auto* a = dynamic_cast<FighterAttacker*>(ref.get()))
        if (auto* s = a->GetCtrler() ? dynamic_cast<T*>(a->GetCtrler()->GetFighterAttackerDisplay()) : nullptr)
          return s;
    return nullptr;
  }

  // Presses attack once for each wait and runs that long after it; the chain is over once `lastBlow` has landed.
  Chain PressChain(const std::vector<float>& waits, const std::string& lastBlow = "") {
    return test::PressChain(
        fighter, foe, waits, [this] { Step(); }, [&] { return !lastBlow.empty() && Landed(lastBlow); });
  }
};

// A skill started by its key, maybe a second key a while later, and what must have landed when it is over.
struct MoveCase {
  const char* name;
  const char* role;  // the role's template
  float distance, qi;
  void (FighterMainCtrler::*key)();
  std::vector<std::string> lands;
  void (FighterMainCtrler::*then)() = nullptr;
  float thenAfter = 0;
  float lasts = 4;
};

inline void ExpectEveryMoveLands(std::initializer_list<MoveCase> cases) {
  for (const MoveCase& c : cases) {
    RoleDuel d(c.role, c.distance, c.qi);
    ASSERT_TRUE(d.role) << c.name;
    (d.fighter->Main_Ctrler()->*c.key)();
    if (c.then) {
      d.Run(c.thenAfter);
      (d.fighter->Main_Ctrler()->*c.then)();
    }
    d.Run(c.lasts);
    for (const std::string& key : c.lands) EXPECT_TRUE(d.Landed(key)) << c.name << ": " << key;
    EXPECT_TRUE(d.fighter->IsIdle()) << c.name;
  }
}

}  // namespace rift::test
