// What every assist script shares: its hit records written in the order of our move tables, the numbers an
// assist keeps for a side in that side's team record, and the small look-ups on its body.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "fighter/hits/hit_model.h"

namespace rift {
class FighterAssisterDisplay;
class FighterAttackerDisplay;
class FighterMain;
class TeamVO;
}  // namespace rift

namespace rift::assists {

// "break armour" at the record's own attack level, and a vertical knock-back in the air equal to the one on the
// ground.
constexpr int kLevel = -1;
constexpr float kGround = HitModel::kAirSameAsGround;

// A damaging record from one row of a move table: id, power, attack level, hit effect, armour break, sweep,
// re-hit time, knock-back x and y, vertical damping, vertical knock-back in the air, reach in depth, hurt time.
// Everything else keeps the usual values: no qi group, no shake, a small punch-in, no pause.
HitVODef Row(const char* id, int power, int level, int effect, int breakArmor, bool sweep, float ignore, float hitX,
             float hitY, float dampY, float airY, float reach, float hurt);

// The side's number under `key`; a number nobody has written yet reads as 0.
float TeamNumber(const TeamVO* team, std::string_view key);
void SetTeamNumber(TeamVO* team, std::string_view key, float value);

// The hit model of the body a script drives; null on the catalogue's own template.
HitModel* ModelOf(const FighterAttackerDisplay& script);
// The fighter who called the body in; null once it is gone.
FighterMain* OwnerOf(const FighterAttackerDisplay& script);

// The first effective hit of the box `hitId` lays every fighter it hit down in a grab of `grabTime` seconds (launched
// 10 up as it ends), opens the pull box `pullId` that keeps them on the body, and closes `hitId`, so that only its
// first contact counts.
void HoldFirstCatch(FighterAttackerDisplay& script, const std::string& hitId, const std::string& pullId,
                    float grabTime);

// An assist called by its own character: the fighter plays its own move `label` at once instead and true comes
// back; for anyone else nothing happens.
bool PlaySelfPair(const FighterAssisterDisplay& script, FighterMain* fighter, const std::string& label);

// Armour 4 and damage taken halved while it lives: made when a guard starts, gone when it ends, whether the guard
// ran its time or its body was removed with the wait still running.
class GuardScope {
 public:
  explicit GuardScope(Ref<FighterMain> fighter);
  ~GuardScope();
  GuardScope(const GuardScope&) = delete;
  GuardScope& operator=(const GuardScope&) = delete;

 private:
  Ref<FighterMain> fighter_;
};

}  // namespace rift::assists
