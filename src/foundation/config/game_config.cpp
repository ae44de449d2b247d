/*
 * Turns the player's state into files and back, and raises events when settings change. Loading
 * starts from the game's own tables and definitions, lays the saved progress over them by id, and
 * falls back to a fresh record where a file gives nothing usable. File reads in this code go into
 * a local object first, so a failed read leaves no half-filled member behind. Describe covers the
 * fields of the configuration's own document, which must have been read before Load runs, because
 * Load checks the key maps that came with it.
 */
#include "foundation/config/game_config.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/save/save_utils.h"
#include "foundation/utils.h"
#include "progression/adventure/adventure_data.h"
#include "progression/records/trial_tower_data.h"

namespace rift {

namespace {

// The file name of each per-mode selection, in the order they are saved and loaded.
struct SelectionFile {
  SelectFighterConfig GameConfig::*field;
  const char* file;
};
// Load addresses this table by position: it runs over nine rows and applies the training defaults
// after rows 2 and 5. Adding, removing or moving a row means changing those numbers too.
constexpr SelectionFile kSelectionFiles[] = {
    {&GameConfig::p1SingleFighterConfig, "p1SingleFighterGroup.json"},
    {&GameConfig::p1TeamFighterConfig, "p1TeamFighterGroup.json"},
    {&GameConfig::p1TrainFighterConfig, "p1TrainFighterGroup.json"},
    {&GameConfig::p2SingleFighterConfig, "p2SingleFighterGroup.json"},
    {&GameConfig::p2TeamFighterConfig, "p2TeamFighterGroup.json"},
    {&GameConfig::p2TrainFighterConfig, "p2TrainFighterGroup.json"},
    {&GameConfig::LANSingleFighterConfig, "LANSingleFighterGroup.json"},
    {&GameConfig::LANTeamFighterConfig, "LANTeamFighterGroup.json"},
    {&GameConfig::endlessFighterConfig, "EndlessFighterGroup.json"},
};

// What the training ground starts with on a fresh install.
struct TrainingDefault {
  SelectFighterConfig GameConfig::*field;
  const char* fighter;
  const char* assSkill;
  const char* assChar;
};
constexpr TrainingDefault kTrainingDefaults[] = {
    {&GameConfig::p1TrainFighterConfig, "Naruto", "YinYvShangMie", "Dogs"},
    {&GameConfig::p2TrainFighterConfig, "Ichigo", "San", "Byakuya"},
};

// Fills in a training selection only when its first fighter place is missing or empty, so a saved
// choice is kept. The assists are not looked at: a selection with assists but no first fighter
// still gets all three values.
void ApplyTrainingDefault(GameConfig& config, const TrainingDefault& d) {
  SelectFighterConfig& selection = config.*d.field;
  if (!selection.fighters.empty() && !selection.fighters.front().empty()) return;
  // The lists may come from a file with any length, even none, so they are brought to three places
  // before index 0 is written.
  selection.SetCount(3);
  selection.fighters[0] = d.fighter;
  selection.skillAssisters[0] = d.assSkill;
  selection.charAssisters[0] = d.assChar;
}

// A table of the game's own content, read strictly: a mistake in it is ours, so nothing of it is used.
template <typename T>
bool ReadContentTable(const char* path, T& table) {
  auto text = Utils::LoadText(path);
  if (!text) {
    Log::Warning("未获取到{}", path);
    return false;
  }
  try {
    // A single note is enough to reject the table, even though parsing went through. Callers
    // therefore pass a local table and use it only when the result is true.
    auto notes = ReadJsonText(*text, table, JsonWriter::Field);
    for (auto& note : notes) Log::Error("{} 的字段 {} {}", path, note.field, note.what);
    return notes.empty();
  } catch (const JsonError& e) {
    Log::Error("{} 解析失败：{}", path, e.what());
    return false;
  }
}

}  // namespace

const std::vector<KeyCode>& GameConfig::DefaultP1Keys() {
  using K = KeyCode;
  // Fourteen entries, as many as kKeySlots. The position in the list is what identifies an action,
  // so the order must agree with that of DefaultP2Keys.
  static const std::vector<KeyCode> keys = {K::W, K::S, K::A, K::D, K::J,     K::K, K::U,
                                            K::I, K::H, K::L, K::O, K::Space, K::N, K::M};
  return keys;
}

const std::vector<KeyCode>& GameConfig::DefaultP2Keys() {
  using K = KeyCode;
  static const std::vector<KeyCode> keys = {K::UpArrow, K::DownArrow, K::LeftArrow, K::RightArrow, K::Keypad1,
                                            K::Keypad2, K::Keypad4,   K::Keypad5,   K::Keypad7,    K::Keypad3,
                                            K::Keypad6, K::Keypad0,   K::Keypad8,   K::Keypad9};
  return keys;
}

GameConfig::GameConfig() {
  // The defaults are set before the logging listener is added, so building a configuration does
  // not log a key change.
  SetDefaultKey();
  OnChangeKeys.Add([] { Log::Info("键位修改"); });
}

// The names given here are the keys in the document, so renaming one cuts it off from the values
// in existing saves. The records with files of their own are left out. isDisplayShake is computed
// from fightShakeValue and has only a getter here.
void GameConfig::Describe(RecordSchema<GameConfig>& r) {
  using C = GameConfig;
  r.Count("copper", &C::copper, kInFull)
      .Count("silver", &C::silver, kInFull)
      .Count("coin", &C::coin, kInFull)
      .Field("Name", &C::Name, kInFull)
      .Field("NormalStateFrame", &C::NormalStateFrame, kInFull)
      .Field("FightStateFrame", &C::FightStateFrame, kInFull)
      .Field("_MusicValue", &C::_MusicValue, kInFull)
      .Field("_SoundValue", &C::_SoundValue, kInFull)
      .Field("AILevel", &C::AILevel, kInFull)
      .Field("fightModePreference", &C::fightModePreference, kInFull)
      .Field("isFirstLaunch", &C::isFirstLaunch, kInFull)
      .Field("isCompatibilityMode", &C::isCompatibilityMode, kInFull)
      .Field("isEnableBloom", &C::isEnableBloom, kInFull)
      .Field("isEnableMotionBlur", &C::isEnableMotionBlur, kInFull)
      .Field("isDisplayKeyTip", &C::isDisplayKeyTip, kInFull)
      .Field("effectVisibleLevel", &C::effectVisibleLevel, kInFull)
      .Field("isDisplayAdvancedEffect", &C::isDisplayAdvancedEffect, kInFull)
      .Field("isDisplayDamageNumber", &C::isDisplayDamageNumber, kInFull)
      .Field("isAISendEmoji", &C::isAISendEmoji, kInFull)
      .Field("fightShakeValue", &C::fightShakeValue, kInFull)
      .Field("isDisplayFPS", &C::isDisplayFPS, kInFull)
      .Field("_isFullScreen", &C::_isFullScreen, kInFull)
      .Field("ScreenSize", &C::ScreenSize, kInFull)
      .Field("JoyPos", &C::JoyPos, kInFull)
      .Field("JoyScale", &C::JoyScale, kInFull)
      .Field("FightSkillPos", &C::FightSkillPos, kInFull)
      .Field("FightSkillScale", &C::FightSkillScale, kInFull)
      .Field("SpecialSkillPos", &C::SpecialSkillPos, kInFull)
      .Field("SpecialSkillScale", &C::SpecialSkillScale, kInFull)
      .Field("AssSkillPos", &C::AssSkillPos, kInFull)
      .Field("AssSkillScale", &C::AssSkillScale, kInFull)
      .Field("AssCharPos", &C::AssCharPos, kInFull)
      .Field("AssCharScale", &C::AssCharScale, kInFull)
      .Field("SubSkill1Pos", &C::SubSkill1Pos, kInFull)
      .Field("SubSkill1Scale", &C::SubSkill1Scale, kInFull)
      .Field("SubSkill2Pos", &C::SubSkill2Pos, kInFull)
      .Field("SubSkill2Scale", &C::SubSkill2Scale, kInFull)
      .Field("_p1Keys", &C::_p1Keys, kInFull)
      .Field("_p2Keys", &C::_p2Keys, kInFull)
      .Count("NarutoAdvWaveMax", &C::NarutoAdvWaveMax, kInFull)
      .Field("statisticalData", &C::statisticalData, kInFull)
      .Field("signInData", &C::signInData, kInFull)
      .Property("isDisplayShake", [](const C& c) { return c.isDisplayShake(); });
}

void GameConfig::MusicValue(float value) {
  // Stored before the event is raised, so a listener that calls MusicValue() already gets the new
  // number.
  _MusicValue = value;
  OnChangeMusicValue.Raise(value);
}

void GameConfig::SoundValue(float value) {
  _SoundValue = value;
  OnChangeSoundValue.Raise(value);
}

void GameConfig::p1Keys(std::vector<KeyCode> keys) {
  _p1Keys = std::move(keys);
  OnChangeKeys.Raise();
}

void GameConfig::p2Keys(std::vector<KeyCode> keys) {
  _p2Keys = std::move(keys);
  OnChangeKeys.Raise();
}

// Listeners run three times in one call: after the first map, after the second, and once more
// through UpdateKeys. During the first run _p2Keys still holds its previous content.
void GameConfig::SetDefaultKey() {
  p1Keys(DefaultP1Keys());
  p2Keys(DefaultP2Keys());
  UpdateKeys();
}

// The inputs of a running match listen to OnChangeKeys and re-read their maps.
void GameConfig::UpdateKeys() { OnChangeKeys.Raise(); }

void GameConfig::UpdateFPS(int targetRate) {
  int applied = targetRate;
  if (Runtime::Exists()) {
    Runtime::Get().vSync = false;
    Runtime::Get().targetFrameRate = targetRate;
    // The rate is read back after it is set, so the log shows the requested value and the one in
    // effect. Without a runtime nothing is applied and both numbers are the request.
    applied = Runtime::Get().targetFrameRate;
  }
  Log::Info("当前帧率：{}({})", targetRate, applied);
}

void GameConfig::SetScreen(int, int) const {}

// Returns the member itself, not a copy, so changes made through the pointer go out with the next
// Save. Ids other than "P1" and "P2" give null; the team and training variants below work the same
// way.
SelectFighterConfig* GameConfig::GetSingleFighterConfig(std::string_view id) {
  if (id == "P1") return &p1SingleFighterConfig;
  if (id == "P2") return &p2SingleFighterConfig;
  return nullptr;
}

SelectFighterConfig* GameConfig::GetTeamFighterConfig(std::string_view id) {
  if (id == "P1") return &p1TeamFighterConfig;
  if (id == "P2") return &p2TeamFighterConfig;
  return nullptr;
}

SelectFighterConfig* GameConfig::GetTrainFighterConfig(std::string_view id) {
  if (id == "P1") return &p1TrainFighterConfig;
  if (id == "P2") return &p2TrainFighterConfig;
  return nullptr;
}

// ---- Round and match ends ----

void GameConfig::OnEndRound(FighterMain* fighter, const FightRunData* run) {
  // The statistics take in the round first, because both achievement calls below read them.
  // Without an adventure record the silver fragment maximum counts as 0.
  statisticalData.OnEndRound(fighter, run);
  achievementDataGroup.OnEndRound(fighter, statisticalData);
  achievementDataGroup.OnUpdateData(statisticalData, _adventureData ? _adventureData->silverFragment_GetMax : 0);
}

void GameConfig::OnFightGameOver(FighterMain* fighter, const FightRunData* run) {
  achievementDataGroup.OnFightGameOver(fighter, run);
}

// ---- Saving ----

void GameConfig::SaveExchangeDataGroup() { SaveUtils::SaveJsonFile(&exchangeDataGroup, "ExchangeData.json", false); }

void GameConfig::SaveAchievementDataGroup() {
  // Without the templates the group is empty; writing it would wipe the player's progress.
  if (!achievementTemplatesLoaded_) return;
  SaveUtils::SaveJsonFile(&achievementDataGroup, "AchievementData.json", true);
}

void GameConfig::SaveRecruitDataGroup() {
  SaveUtils::SaveJsonFile(&recruitPoolDataGroup, "RecruitPoolDataGroup.json", true);
}

void GameConfig::SaveFighterConfig(const SelectFighterConfig* fighterConfig, const std::string& txt) {
  // An empty selection is not written, so the file on disk keeps the last selection that had a
  // first fighter.
  if (!fighterConfig || txt.empty() || fighterConfig->IsEmpty()) return;
  SaveUtils::SaveJsonFile(fighterConfig, txt, false);
}

void GameConfig::Save() {
  SaveExchangeDataGroup();
  SaveAchievementDataGroup();
  SaveRecruitDataGroup();
  for (auto& s : kSelectionFiles) SaveFighterConfig(&(this->*s.field), s.file);
  if (_adventureData) {
    // The record's own Save runs before it is written out, so that whatever it changes in itself
    // still reaches the file. The tower and the role locks below follow the same order.
    _adventureData->Save();
    SaveUtils::SaveJsonFile(_adventureData.get(), "AdventureData.json", true);
  }
  if (_trialTowerData) {
    _trialTowerData->Save();
    SaveUtils::SaveJsonFile(_trialTowerData.get(), "TrialTowerData.json", true);
  }
  if (roleSaveDataGroup) {
    roleSaveDataGroup->Save();
    SaveUtils::SaveJsonFile(roleSaveDataGroup.get(), "RoleSaveDataGroup.json", false);
  }
}

// ---- Loading ----

void GameConfig::Load() {
  // One map of the wrong length resets both players' keys: a saved P1 map with 13 entries also
  // replaces a complete P2 map.
  if (_p1Keys.size() != kKeySlots || _p2Keys.size() != kKeySlots) SetDefaultKey();
  LoadFighterTextDataGroup();
  LoadAssisterTextDataGroup();
  LoadAchievementDataGroup();
  LoadExchangeDataGroup();
  LoadRecruitDataGroup();
  // The defaults follow the load of their row, so a saved selection wins. With no
  // p1TrainFighterGroup.json, row 2 becomes three empty places, and ApplyTrainingDefault then puts
  // "Naruto" in the first one.
  for (int i = 0; i < 9; ++i) {
    LoadFighterConfig(this->*kSelectionFiles[i].field, kSelectionFiles[i].file);
    if (i == 2) ApplyTrainingDefault(*this, kTrainingDefaults[0]);
    if (i == 5) ApplyTrainingDefault(*this, kTrainingDefaults[1]);
  }
  LoadAdventureData("AdventureData.json");
  LoadTrialTowerData("TrialTowerData.json");
  LoadRoleSaveData("RoleSaveDataGroup.json");
  // These calls wait until all three records are in place. The null checks matter little after the
  // loaders above, which each leave an object behind.
  if (_adventureData) _adventureData->Load();
  if (_trialTowerData) _trialTowerData->Load();
  if (roleSaveDataGroup) roleSaveDataGroup->Load();
}

// Replaces the selection in either case: with the file's content, whose list lengths are kept as
// they are, or with three empty places when the file cannot be loaded.
void GameConfig::LoadFighterConfig(SelectFighterConfig& field, const std::string& txt) {
  SelectFighterConfig parsed;
  field = SaveUtils::LoadRecord(txt, parsed, JsonWriter::Field) ? std::move(parsed) : SelectFighterConfig(3);
}

void GameConfig::LoadAchievementDataGroup() {
  AchievementDataGroup group;
  // Leaving here keeps the present group and does not set achievementTemplatesLoaded_, which
  // SaveAchievementDataGroup relies on.
  if (!ReadContentTable("Config/achievementData", group)) return;
  achievementTemplatesLoaded_ = true;

  // Files of an older version named the list and the progress members without the underscore.
  auto upgrade = [](std::string& s) {
    // The old list name marks an old file. After the upgrade the text no longer contains it, so
    // running this on a current file changes nothing.
    if (s.find("\"achievementSaveDatas\"") == std::string::npos) return;
    Log::Info("！！检测到成就文件格式过久，开始更新...！！");
    auto replaceAll = [&s](std::string_view from, std::string_view to) {
      // The search goes on behind the inserted text, so a replacement is not scanned again.
      for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    };
    // The quotes belong to the patterns: "_currentValue" with its opening quote does not match
    // "currentValue", so a name that already has the underscore does not get a second one.
    replaceAll("\"achievementSaveDatas\"", "\"achievements\"");
    replaceAll("\"currentValue\"", "\"_currentValue\"");
    replaceAll("\"isUnlocked\"", "\"_isUnlocked\"");
    replaceAll("\"isFinished\"", "\"_isFinished\"");
    Log::Info("！！更新完成！已自动升级为最新格式！！");
  };
  AchievementDataGroup saved;
  if (SaveUtils::LoadRecord("AchievementData.json", saved, JsonWriter::Field, upgrade)) {
    // Points into saved.achievements, which must not be changed while the map is in use. The
    // templates decide what exists: a saved id without a template is dropped, and a template
    // without a saved entry keeps its starting state.
    std::map<std::string, const Achievement*> byId;
    for (auto& a : saved.achievements) byId.emplace(a.id, &a);  // the first entry of an id wins
    // Merged into the group being loaded: a follow-up that a loaded achievement unlocks is unlocked there.
    for (auto& a : group.achievements)
      if (auto it = byId.find(a.id); it != byId.end()) a.LoadData(*it->second, &group);
  } else {
    Log::Warning("AchievementData.json没有可用的数据，重置成就。");
  }
  achievementDataGroup = std::move(group);
}

void GameConfig::LoadExchangeDataGroup() {
  // The group is built first and the file then contributes only the isExchanged flags. Saved ids
  // that the group does not know are ignored.
  exchangeDataGroup.Load();
  ExchangeDataGroup saved;
  if (!SaveUtils::LoadRecord("ExchangeData.json", saved, JsonWriter::Field)) return;
  for (auto& record : saved.exchangeDatas)
    if (ExchangeData* mine = exchangeDataGroup.GetData(record.id)) mine->isExchanged = record.isExchanged;
}

void GameConfig::LoadRecruitDataGroup() {
  // Starts from a new group, so loading twice does not carry over earlier counters. Initial
  // supplies the pools, and the file adds three progress values to those whose id it knows; the
  // rest of a pool does not come from the save.
  recruitPoolDataGroup = RecruitPoolDataGroup{};
  recruitPoolDataGroup.Initial();
  RecruitPoolDataGroup saved;
  if (!SaveUtils::LoadRecord("RecruitPoolDataGroup.json", saved, JsonWriter::Full)) return;
  std::map<std::string, const RecruitPoolData*> byId;
  for (auto& p : saved.recruitPoolDatas) byId.emplace(p.id, &p);
  for (auto& pool : recruitPoolDataGroup.recruitPoolDatas) {
    auto it = byId.find(pool.id);
    if (it == byId.end()) continue;
    pool.progress = it->second->progress;
    pool.recruitTime = it->second->recruitTime;
    pool.protectionProgressTime = it->second->protectionProgressTime;
  }
}

void GameConfig::LoadAdventureData(const std::string& txt) {
  auto data = std::make_shared<AdventureData>();
  if (SaveUtils::LoadRecord(txt, *data, JsonWriter::Full)) {
    _adventureData = std::move(data);
    return;
  }
  Log::Info("{}：重新生成新冒险数据", txt);
  // A second object is made because the failed load may have written part of its values into data.
  // ResetData is called only on this path, not on a record that was read.
  _adventureData = std::make_shared<AdventureData>();
  _adventureData->ResetData();
}

// Works like LoadAdventureData: the file's record when it can be read, otherwise a new one put
// through ResetData.
void GameConfig::LoadTrialTowerData(const std::string& txt) {
  auto data = std::make_shared<TrialTowerData>();
  if (SaveUtils::LoadRecord(txt, *data, JsonWriter::Full)) {
    _trialTowerData = std::move(data);
    return;
  }
  Log::Info("{}：重新生成新试炼数据", txt);
  _trialTowerData = std::make_shared<TrialTowerData>();
  _trialTowerData->ResetData();
}

void GameConfig::LoadRoleSaveData(const std::string& txt) {
  auto group = std::make_shared<RoleSaveDataGroup>();
  if (!SaveUtils::LoadRecord(txt, *group, JsonWriter::Field)) Log::Info("{}：重新生成新人物数据", txt);
  // The group is stored whether or not the load succeeded, so roleSaveDataGroup is not null
  // afterwards.
  roleSaveDataGroup = std::move(group);
}

void GameConfig::LoadFighterTextDataGroup() {
  FighterTextDataGroup table;
  // When the table is rejected, the texts already held stay in place.
  if (ReadContentTable("Config/fighterTextData", table)) fighterTextDataGroup = std::move(table);
}

void GameConfig::LoadAssisterTextDataGroup() {
  AssisterTextDataGroup table;
  if (ReadContentTable("Config/assisterTextData", table)) assisterTextDataGroup = std::move(table);
}

}  // namespace rift
