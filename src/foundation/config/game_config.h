// The player's whole saved state. Its own members form the configuration document "save.json"; its records
// (gift codes, achievements, recruit pools, the nine per-mode selections, the adventure, the trial tower and
// the role locks) each live in a file of their own. Saved and loaded only through the global data hub.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "foundation/config/change_event.h"
#include "foundation/config/select_fighter_config.h"
#include "foundation/roles/role_text_data.h"
#include "foundation/save/json_record.h"
#include "fighter/fighter_attribute.h"
#include "progression/abilities/ablity.h"
#include "progression/items/equipment.h"
#include "progression/items/inventory.h"
#include "progression/records/achievement_data_group.h"
#include "progression/records/exchange_data_group.h"
#include "progression/records/global_statistical_data.h"
#include "progression/records/recruit_pool_data_group.h"
#include "progression/records/role_save_data_group.h"
#include "progression/records/sign_in_data.h"

namespace rift {

class AdventureData;
class FighterMain;
class FightRunData;
class TrialTowerData;

class GameConfig {
 public:
  static constexpr int kKeySlots = 14;
  static const std::vector<KeyCode>& DefaultP1Keys();
  static const std::vector<KeyCode>& DefaultP2Keys();

  GameConfig();

  int32_t copper = 0;
  int32_t silver = 0;
  int32_t coin = 0;
  std::string Name = "Player";
  int32_t NormalStateFrame = 60;
  int32_t FightStateFrame = 60;
  ChangeEvent<float> OnChangeMusicValue;
  ChangeEvent<float> OnChangeSoundValue;
  int32_t AILevel = 2;
  int32_t fightModePreference = 0;
  bool isFirstLaunch = true;
  bool isCompatibilityMode = false;
  bool isEnableBloom = true;
  bool isEnableMotionBlur = false;
  bool isDisplayKeyTip = true;
  int32_t effectVisibleLevel = 2;  // -1 hides per-fighter effects; an effect shows when its level is at most this
  bool isDisplayAdvancedEffect = true;
  bool isDisplayDamageNumber = true;
  bool isAISendEmoji = true;
  float fightShakeValue = 1;
  bool isDisplayFPS = false;
  glm::vec2 ScreenSize{1920, 1080};
  glm::vec2 JoyPos{0, 0}, JoyScale{1, 1};
  glm::vec2 FightSkillPos{0, 0}, FightSkillScale{1, 1};
  glm::vec2 SpecialSkillPos{0, 0}, SpecialSkillScale{1, 1};
  glm::vec2 AssSkillPos{0, 0}, AssSkillScale{1, 1};
  glm::vec2 AssCharPos{0, 0}, AssCharScale{1, 1};
  glm::vec2 SubSkill1Pos{0, 0}, SubSkill1Scale{1, 1};
  glm::vec2 SubSkill2Pos{0, 0}, SubSkill2Scale{1, 1};
  ChangeEvent<> OnChangeKeys;
  int32_t NarutoAdvWaveMax = 0;
  GlobalStatisticalData statisticalData;
  SignInData signInData;

  ExchangeDataGroup exchangeDataGroup;
  AssisterTextDataGroup assisterTextDataGroup;
  FighterTextDataGroup fighterTextDataGroup;
  AchievementDataGroup achievementDataGroup;
  SelectFighterConfig p1SingleFighterConfig{3}, p2SingleFighterConfig{3};
  SelectFighterConfig p1TeamFighterConfig{3}, p2TeamFighterConfig{3};
  SelectFighterConfig p1TrainFighterConfig{3}, p2TrainFighterConfig{3};
  SelectFighterConfig LANSingleFighterConfig{3}, LANTeamFighterConfig{3};
  SelectFighterConfig endlessFighterConfig{3};
  std::shared_ptr<RoleSaveDataGroup> roleSaveDataGroup = std::make_shared<RoleSaveDataGroup>();
  RecruitPoolDataGroup recruitPoolDataGroup;

  // ---- Properties ----
  float MusicValue() const { return _MusicValue; }
  void MusicValue(float value);
  float SoundValue() const { return _SoundValue; }
  void SoundValue(float value);
  bool IsFullScreen() const { return _isFullScreen; }
  void IsFullScreen(bool value) { _isFullScreen = value; }
  const std::vector<KeyCode>& p1Keys() const { return _p1Keys; }
  void p1Keys(std::vector<KeyCode> keys);
  const std::vector<KeyCode>& p2Keys() const { return _p2Keys; }
  void p2Keys(std::vector<KeyCode> keys);
  // The maps themselves, for the key panel that edits them in place and calls UpdateKeys when it closes. They
  // stay the same objects for the life of the configuration (the setters and SetDefaultKey assign into them).
  std::vector<KeyCode>& EditP1Keys() { return _p1Keys; }
  std::vector<KeyCode>& EditP2Keys() { return _p2Keys; }
  bool isDisplayShake() const { return fightShakeValue > 0; }
  AdventureData* adventureData() const { return _adventureData.get(); }
  TrialTowerData* trialTowerData() const { return _trialTowerData.get(); }
  // Whether the achievement templates were found; without them the saved progress is left alone.
  bool hasAchievementTemplates() const { return achievementTemplatesLoaded_; }

  // ---- Keys and frame rates ----
  void SetDefaultKey();
  void UpdateKeys();
  static void UpdateFPS(int targetRate);
  void SetNormalFps() const { UpdateFPS(NormalStateFrame); }
  void SetFightFps() const { UpdateFPS(FightStateFrame); }
  // The window size is applied by the settings screen; nothing to do here.
  void SetScreen(int size_x, int size_y) const;

  // ---- Round and match ends ----
  // A round with a winner, or an adventure or endless fight, has ended: the statistics, then the achievements, with
  // the "P1" leader.
  void OnEndRound(FighterMain* fighter, const FightRunData* run);
  // A match has ended: the achievements of its result.
  void OnFightGameOver(FighterMain* fighter, const FightRunData* run);

  // ---- Records ----
  // Writes every record file; "save.json" itself is written by the global data hub afterwards.
  void Save();
  // Loads keys, text tables and every record file, after "save.json" has been read.
  void Load();
  void SaveExchangeDataGroup();
  void SaveAchievementDataGroup();
  void SaveRecruitDataGroup();
  void LoadAchievementDataGroup();
  void LoadExchangeDataGroup();
  void LoadRecruitDataGroup();
  void LoadAdventureData(const std::string& txt);
  void LoadTrialTowerData(const std::string& txt);
  void LoadRoleSaveData(const std::string& txt);
  void LoadFighterTextDataGroup();
  void LoadAssisterTextDataGroup();

  // ---- Selections ----
  static void SaveFighterConfig(const SelectFighterConfig* fighterConfig, const std::string& txt);
  static void LoadFighterConfig(SelectFighterConfig& field, const std::string& txt);
  SelectFighterConfig* GetSingleFighterConfig(std::string_view id);
  SelectFighterConfig* GetTeamFighterConfig(std::string_view id);
  SelectFighterConfig* GetTrainFighterConfig(std::string_view id);
  SelectFighterConfig* GetLANSingleFighterConfig() { return &LANSingleFighterConfig; }
  SelectFighterConfig* GetLANTeamFighterConfig() { return &LANTeamFighterConfig; }
  SelectFighterConfig* GetEndlessFighterConfig() { return &endlessFighterConfig; }

  static void Describe(RecordSchema<GameConfig>& r);

 private:
  float _MusicValue = 1;
  float _SoundValue = 1;
  bool _isFullScreen = true;
  std::vector<KeyCode> _p1Keys;
  std::vector<KeyCode> _p2Keys;
  std::shared_ptr<AdventureData> _adventureData;
  std::shared_ptr<TrialTowerData> _trialTowerData;
  bool achievementTemplatesLoaded_ = false;
};

}  // namespace rift
