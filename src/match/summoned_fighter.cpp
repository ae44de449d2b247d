/*
 * Spawns a fighter through the match controller unless this device is a network client; on a host
 * it then reports the new fighter to one shared callback.
 */
#include "match/summoned_fighter.h"

#include "engine/scene/template.h"
#include "fighter/fighter_main.h"
#include "fighter/net/fighter_net.h"
#include "match/game_ctrl.h"

namespace rift {

SummonedFighterSink& SummonedFighters() {
  static SummonedFighterSink sink;
  return sink;
}

bool MakesSummonedFighters() { return FighterNet::Role() != NetRole::Client; }

FighterMain* AddSummonedFighter(GameCtrl& game, std::string_view team, const std::shared_ptr<Template>& templ,
                                glm::vec3 spawnPos, bool isShowAppearAction) {
  const NetRole role = FighterNet::Role();
  if (!MakesSummonedFighters() || !templ || !templ->root) return nullptr;
  FighterMain* made = game.AddFighter(team, false, templ->root.get(), false, spawnPos, isShowAppearAction);
  // Only a spawn that succeeded is reported. The sink is tested because calling an empty
  // std::function throws.
  if (made && role == NetRole::Host && SummonedFighters())
    SummonedFighters()(*made, templ->path(), team, spawnPos, isShowAppearAction);
  return made;
}

}  // namespace rift
