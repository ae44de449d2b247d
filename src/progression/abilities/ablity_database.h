// The ability catalogue on the global hub's object: one object of every offered ability class, registered under a
// numeric id when the component wakes, sorted into the adventure's and the trial tower's pick lists by quality,
// with the random picks. A pick hands out the catalogue's own object; an owner keeps a copy of it
// (`FighterAblityCtrler::GrantPick`).
#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type.h"
#include "progression/abilities/ablity.h"

namespace rift {

class Sprite;

class AblityDatabase : public Component {
 public:
  static void Register(Type<AblityDatabase>& type);
  // The catalogue of the loaded objects, or null.
  static AblityDatabase* I();

  static constexpr int mediumAdvAblityIndex = 100;
  static constexpr int highAdvAblityIndex = 200;
  static constexpr int lowTrialAblityIndex = 300;
  static constexpr int mediumTrialAblityIndex = 400;
  static constexpr int highTrialAblityIndex = 500;

  AblityDatabase();
  void Awake() override { Build(); }
  // (Re)builds the catalogue from empty lists.
  void Build();

  std::shared_ptr<Ablity> AddAdvAblity(std::shared_ptr<Ablity> ablity);
  std::shared_ptr<Ablity> AddTrialAblity(std::shared_ptr<Ablity> ablity);
  // The registered object, or null.
  Ablity* GetAblity(int id) const;

  using Pick = std::shared_ptr<Ablity>;
  Pick GetRandomLowAdvAblity() { return GetRandomAblityByList(lowAdvAblities); }
  Pick GetRandomMediumAdvblity() { return GetRandomAblityByList(mediumAdvAblities); }
  Pick GetRandomHighAdvAblity() { return GetRandomAblityByList(highAdvAblities); }
  Pick GetRandomLowTrialAblity() { return GetRandomAblityByList(lowTrialAblities); }
  Pick GetRandomMediumTrialblity() { return GetRandomAblityByList(mediumTrialAblities); }
  Pick GetRandomHighTrialAblity() { return GetRandomAblityByList(highTrialAblities); }
  // From the low, medium or high trial list, each a third of the time.
  Pick GetRandomTrialAblity();
  // An adventure pick of tier 0, 1 or 2.
  Pick GetRandomAdvAblity(int tier);
  // A random member that may be chosen now; the placeholder when none may.
  Pick GetRandomAblityByList(const std::vector<std::shared_ptr<Ablity>>& list);
  static bool IsHasAllowSelectAblity(const std::vector<std::shared_ptr<Ablity>>& list);
  // The card picture of an ability: its class's own, else its family's (the class name without its tier digit).
  std::shared_ptr<Sprite> GetEmblem(const Ablity& ablity) const;
  // The display colour of a quality (white for one outside the list).
  glm::vec4 QualityColor(int quality) const;

  std::map<int, std::shared_ptr<Ablity>> ablitys;
  std::vector<glm::vec4> qualityColors;
  std::map<std::string, std::shared_ptr<Sprite>> emblems;  // by class or family name
  std::shared_ptr<Ablity> nullAblity;
  std::vector<std::shared_ptr<Ablity>> lowAdvAblities, mediumAdvAblities, highAdvAblities;
  std::vector<std::shared_ptr<Ablity>> lowTrialAblities, mediumTrialAblities, highTrialAblities;

 private:
  std::shared_ptr<Ablity> Add(std::shared_ptr<Ablity> ablity, bool trial);
  int _currentIndex = 0;
};

}  // namespace rift
