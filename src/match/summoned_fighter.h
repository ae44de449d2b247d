// A computer-driven fighter that the fight makes during a round (a clone), neither a side's leader nor a player's.
// In a network match only the host makes it, and the network layer gives every device its copy (through the sink
// below); a joined device makes none. Elsewhere it is the match's ordinary fighter spawn.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace rift {

class FighterMain;
class GameCtrl;
class Template;

// Whether this device makes the fight's summoned fighters: not a joined device of a network match.
bool MakesSummonedFighters();
// Null on a joined device of a network match, and for a template that is not there.
FighterMain* AddSummonedFighter(GameCtrl& game, std::string_view team, const std::shared_ptr<Template>& templ,
                                glm::vec3 spawnPos, bool isShowAppearAction);

// Told of the host's summoned fighter just made from the template at `templatePath`: set by the network layer.
using SummonedFighterSink = std::function<void(FighterMain& fighter, const std::string& templatePath,
                                               std::string_view team, glm::vec3 spawnPos, bool isShowAppearAction)>;
SummonedFighterSink& SummonedFighters();

}  // namespace rift
