// The quick duel, until the select screen exists: the match setup panel and the training ground start a single or
// team match, against a second player or the computer, or the training ground against a dummy, between the
// fighters the catalogue has ("Ichigo" and "Naruto" first).
#pragma once
#include <string>
#include <vector>

#include "engine/core/type.h"

namespace rift {

class SelectFighterConfig;

class DuelEntryPanel final : public Component {
 public:
  static void Register(Type<DuelEntryPanel>& type);

  // Modes 10, 11 (single match), 20, 21 (team of three) and 40 (training).
  void StartDuel(int mode) { StartQuickDuel(mode); }
  static void StartQuickDuel(int mode);
  // The two sides' line-ups: three places each, P2 starting with the other fighter.
  static void FillSelections(const std::vector<std::string>& roster, SelectFighterConfig& p1, SelectFighterConfig& p2);
};

}  // namespace rift
