// What every assist script shares: its hit records written in the order of our move tables, the numbers an
// assist keeps for a side in that side's team record, the small look-ups on its body and its owner, and the
// owner's assist button.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "fighter/hits/hit_model.h"

namespace rift {
class FighterAssisterDisplay;
class FighterAttackerDisplay;
class FighterAttacker;
class FighterMain;
class FighterSkill;
class SkillUICtrler;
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

// The owner's skill-assist slot; none without an owner.
FighterSkill* AssistSlot(FighterMain* fighter);
// The fighter's character id; empty without one.
std::string IdOf(const FighterMain* fighter);
// Whether the fighter's character script is of the named class or derives from it. A class the game does not
// have yet is never matched.
bool ScriptIs(const FighterMain* fighter, std::string_view className);
// Calls an event of the fighter's character script by name, for characters that bring their own answers.
bool CallScript(FighterMain* fighter, std::string_view event, float arg);
bool CallScript(FighterMain* fighter, std::string_view event);
// The events the assists call by name on a fighter's script: a script registers them for that, and no clip of
// its own needs to call them.
inline constexpr std::string_view kAddEnergyEvent = "AddEnergy";  // the power assist's point of energy
inline constexpr std::string_view kGoFangfanEvent = "GoFangfan";  // the restraint assist's release
inline constexpr std::string_view kEventsCalledByName[] = {kAddEnergyEvent, kGoFangfanEvent};

// A number the fighter's side keeps for the whole match; a key nobody wrote yet reads 0.
float& SideNumber(FighterMain* fighter, const std::string& key);

// The skill-assist button of the fighter's HUD panel; none when the fight shows no such button.
SkillUICtrler* AssistButton(const FighterMain* fighter);
// Shows the progress image with its fill and the spinner on that button; nothing without one.
void ShowAssistProgress(const FighterMain* fighter, bool showProgress, float fill, bool showSpinner);
void ShowAssistSpinner(const FighterMain* fighter, bool showSpinner);

// The caption in the middle of the screen.
void Caption(const std::string& text);
// A buff of the effect service's list on `fighter`.
FighterAttacker* ApplyBuff(int index, FighterMain* fighter, float power, float duration);

}  // namespace rift::assists
