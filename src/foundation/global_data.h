// The hub that outlives every scene: the saved configuration and through it every saved record, the mode and
// fight settings the next match reads, both sides' selections, the templates to preload before the next scene,
// and the load sequence that reads the save once the role catalogue exists.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/core/sequence.h"
#include "foundation/config/game_config.h"
#include "foundation/config/select_fighter_config.h"

namespace rift {

class GlobalData : public Component {
 public:
  static void Register(Type<GlobalData>& type);
  static GlobalData* I();
  // The saved configuration of the running game, or none before the hub exists.
  static GameConfig* Config();

  static constexpr bool isEncryptConfig = true;
  static std::string Version();
  static glm::vec2 GetDefaultScreenSize() { return {1920, 1080}; }
  static float GetDefaultScreenRatio() { return 1920.0f / 1080.0f; }
  // 0 (match width) when the screen is less than twice as wide as high, else 1 (match height).
  static float MatchValueForScreen(glm::vec2 screen);
  static void SetMatchValueBasedOnRatio(float& matchWidthOrHeight);

  std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();
  bool isDisplayedOnceTemporaryNotice = false;
  int32_t GameMode = 0;
  int32_t fightRoundTime = 60;
  float fightHpRate = 1;
  float fightInitQi = 100;
  bool isDisplaySuper = false;
  SelectFighterConfig p1SelectFighter{3}, p2SelectFighter{3};
  SelectFighterConfig p1FightFighter{3}, p2FightFighter{3};
  // Preload queue: team id + roster kind + place (such as "P1Fighter0") to a template path, in queue order.
  nlohmann::ordered_map<std::string, std::string> loadObjectUrls;
  nlohmann::ordered_map<std::string, Ref<Object>> loadedObjects;
  int32_t platformType = 0;  // 0 PC presentation, 1 phone (adds the touch controls); never saved
  bool IsLoadState = false;  // a loading screen exists
  std::vector<std::string> tipTexts;
  Ref<Component> networkManager;
  glm::vec2 InitialScreenSize{1920, 1080};

  bool isLoaded() const { return isLoaded_; }
  glm::vec2 GetInitialScreenSize() const { return InitialScreenSize; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  Sequence LoadData();
  void LoadConfig();
  // Writes the record files, then "save.json". Nothing is written before the save has been read, so a quit on
  // the start screen cannot put defaults over the player's progress. Returns whether "save.json" was written.
  bool SaveConfig();
  void ResetState();

  // ---- Selections ----
  SelectFighterConfig* GetSelectFighterConfig(std::string_view id);
  SelectFighterConfig* GetFightFighterConfig(std::string_view id);
  void LoadConfigSelectToFight();
  void CheckAndSetRandomFighterConfig(SelectFighterConfig& fighterConfig);
  void CheckAndSetRandomList(std::string_view type, std::vector<std::string>& list);
  static bool IsHasString(const std::vector<std::string>& list, std::string_view str);
  void SaveFighterInSingleConfig();
  void SaveFighterInTeamConfig();
  void SaveFighterInTrainConfig();
  void SaveFighterInLANSingleConfig(std::string_view team);
  void SaveFighterInLANTeamConfig(std::string_view team);
  void SaveFighterInEndlessConfig();
  static void CloneFighterConfig(SelectFighterConfig& field, const SelectFighterConfig& from) { field = from.Clone(); }

  // ---- Preloading ----
  void AddLoadPrefabsByFighterConfig(std::string_view id);
  void AddFighterPrefabByListString(std::string_view teamID, std::string_view type,
                                    const std::vector<std::string>& list);

 private:
  Sequence QueryNetworkDate();
  // The version check and the item catalogue are components of their own subsystems on this object.

  bool isLoaded_ = false;
};

}  // namespace rift
