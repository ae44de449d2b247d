/*
 * Owns the configuration and carries it through the program's life. Awake starts a sequence that
 * waits for the role catalogue, loads the saves, allows saving through isLoaded_ and then asks for
 * the network date. Selections go from the select pair to the fight pair, where random places are
 * settled, and from there to the prefabs to preload. The SaveFighterIn methods copy the select
 * pair into the configuration instead; they use config directly, so they need it to exist.
 */
#include "foundation/global_data.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/input/input.h"
#include "foundation/host_services.h"
#include "foundation/loading_tips.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/save/save_utils.h"
#include "foundation/singleton.h"
#include "foundation/utils.h"
#include "foundation/web/ntp_time.h"
#include "foundation/web/version_checker.h"
#include "progression/items/item_database.h"

namespace rift {

namespace {

Ref<GlobalData> g_instance;

constexpr const char* kConfigFile = "save.json";
// Each name must be one that SelectFighterConfig::GetListByType knows, because the loop over
// random places dereferences its result without a null check.
constexpr const char* kRosterKinds[] = {"Fighter", "AssSkill", "AssChar"};

// The presentation this device starts in: the touch controls only on phones.
constexpr int32_t kDevicePlatformType =
#if defined(__ANDROID__) || defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    1;
#else
    0;
#endif

}  // namespace

void GlobalData::Register(Type<GlobalData>&) {}
RIFT_REGISTER(GlobalData, Component);

GlobalData* GlobalData::I() { return FindSingleInstance(g_instance); }

GameConfig* GlobalData::Config() {
  GlobalData* hub = I();
  return hub ? hub->config.get() : nullptr;
}

std::string GlobalData::Version() { return RIFT_VERSION; }

float GlobalData::MatchValueForScreen(glm::vec2 screen) {
  // The height is kept at 1 or more to avoid dividing by zero. The division below is between
  // integers: 1920x1080 gives 1 and so 0.0, while 2400x1080 gives 2 and so 1.0.
  int width = static_cast<int>(screen.x), height = std::max(1, static_cast<int>(screen.y));
  return width / height < 2 ? 0.0f : 1.0f;
}

void GlobalData::SetMatchValueBasedOnRatio(float& matchWidthOrHeight) {
  matchWidthOrHeight = MatchValueForScreen(Utils::ScreenSize());
}

void GlobalData::Awake() {
  platformType = kDevicePlatformType;
  Runtime::Get().DontDestroyOnLoad(&object());
  InitialScreenSize = Utils::ScreenSize();
  Log::Info("当前分辨率为{}x{}", InitialScreenSize.x, InitialScreenSize.y);
  tipTexts = LoadingTips(Version());
  GameConfig::UpdateFPS(60);
  // Loading only starts here and finishes in later frames, so config can still be null after
  // Awake.
  StartSequence(LoadData());
}

void GlobalData::Update() {
  if (!config || !Input::Exists() || !Input::Get().GetKeyDown(KeyCode::F11)) return;
  // The preference follows the window, so the first press always switches what the player sees.
  auto& host = HostServices::Get();
  // The window's real state is asked for where the host can tell it, and the stored preference is
  // used otherwise. If the preference says fullscreen but the window is not, next is true.
  bool next = host.isFullscreen ? !host.isFullscreen() : !config->IsFullScreen();
  config->IsFullScreen(next);
  if (host.setFullscreen) host.setFullscreen(next);
}

// The hub goes only when the program ends.
void GlobalData::OnDestroy() { SaveConfig(); }

Sequence GlobalData::LoadData() {
  // The catalogue comes with the start button, so the save is read only after its first press.
  co_await WaitUntil{[] { return FighterPackage::I() != nullptr; }};
  if (auto* checker = GetComponent<VersionChecker>()) checker->CheckGameVersion();
  if (auto* items = GetComponent<ItemDatabase>()) items->LoadItemData();
  LoadConfig();
  config->SetNormalFps();
  config->SetScreen(0, 0);
  // Set only after everything has been read; until then SaveConfig refuses, so quitting early
  // cannot write defaults over the player's files.
  isLoaded_ = true;
  Log::Info("加载配置完成");
  StartSequence(QueryNetworkDate());
}

void GlobalData::LoadConfig() {
  auto parsed = std::make_shared<GameConfig>();
  if (!SaveUtils::LoadRecord(kConfigFile, *parsed, JsonWriter::Full))
    Log::Info("未获取到存储数据，正在进行初始化。。。");
  // Published before Load runs, so code reached from there can find it through Config(). When
  // save.json cannot be read, the same object goes on with what it holds.
  config = std::move(parsed);
  config->Load();
}

bool GlobalData::SaveConfig() {
  if (!config) {
    Log::Warning("配置为空，无法保存！");
    return false;
  }
  if (!isLoaded_) {
    Log::Info("存档尚未读取，不进行保存");
    return false;
  }
  config->Save();
  // Comes after the record files. The returned result speaks for this document only, not for the
  // records written by Save.
  if (!SaveUtils::SaveJsonFile(config.get(), kConfigFile, true)) return false;
  Log::Info("保存设置");
  return true;
}

void GlobalData::ResetState() {
  GameMode = 0;
  fightRoundTime = 60;
  fightHpRate = 1;
  fightInitQi = 200;
}

Sequence GlobalData::QueryNetworkDate() {
  Log::Info("正在获取网络时间...");
  auto task = NTPTime::GetBeijingTimeAsync();
  // The lambda refers to task, which lives in the suspended coroutine and so outlasts the wait.
  co_await WaitUntil{[&task] { return task->IsCompleted(); }};
  if (task->IsFaulted()) {
    Log::Warning("获取北京时间失败: {}", task->Exception());
    co_return;
  }
  std::string today = FormatDate(task->Result());
  if (config) {
    config->signInData.todayDate = today;
    config->signInData.lastSignInDate = today;
  }
  Log::Info("当前时间：{}", FormatDateTime(task->Result()));
}

// ---- Selections ----

SelectFighterConfig* GlobalData::GetSelectFighterConfig(std::string_view id) {
  if (id == "P1") return &p1SelectFighter;
  if (id == "P2") return &p2SelectFighter;
  Log::Warning("未找到id为{}的FighterConfig", id);
  return nullptr;
}

SelectFighterConfig* GlobalData::GetFightFighterConfig(std::string_view id) {
  if (id == "P1") return &p1FightFighter;
  if (id == "P2") return &p2FightFighter;
  Log::Warning("未找到id为{}的FighterConfig", id);
  return nullptr;
}

void GlobalData::LoadConfigSelectToFight() {
  // Draws are made on copies, so the select pair keeps its "Random" places and the next fight
  // draws again.
  p1FightFighter = p1SelectFighter.Clone();
  p2FightFighter = p2SelectFighter.Clone();
  CheckAndSetRandomFighterConfig(p1FightFighter);
  CheckAndSetRandomFighterConfig(p2FightFighter);
}

void GlobalData::CheckAndSetRandomFighterConfig(SelectFighterConfig& fighterConfig) {
  for (const char* kind : kRosterKinds) CheckAndSetRandomList(kind, *fighterConfig.GetListByType(kind));
}

// Results are written into the list at once, so later draws exclude them. In {"Random", "Naruto",
// "Random"} the first draw leaves out "Naruto", and the second leaves out both "Naruto" and the
// first result. Without a catalogue there are no candidates and each random place is emptied.
void GlobalData::CheckAndSetRandomList(std::string_view type, std::vector<std::string>& list) {
  FighterPackage* catalogue = FighterPackage::I();
  for (auto& place : list) {
    if (place != SelectFighterConfig::kRandom) continue;
    // Drawn among the shown, unlocked roles this side does not bring yet, so a side never brings a role
    // twice and a draw with nothing left ends with an empty place instead of spinning.
    std::vector<std::string> candidates;
    if (catalogue)
      for (auto& id : catalogue->GetDisplayListToString(type, true, !isDisplaySuper))
        if (!IsHasString(list, id)) candidates.push_back(id);
    if (candidates.empty()) {
      Log::Warning("{}类型没有可随机的角色", type);
      place.clear();
      continue;
    }
    place = candidates[Runtime::Get().random.Range(0, static_cast<int>(candidates.size()))];
  }
}

bool GlobalData::IsHasString(const std::vector<std::string>& list, std::string_view str) {
  return std::find(list.begin(), list.end(), str) != list.end();
}

// Stores the select pair rather than the fight pair, so "Random" is saved as such. SaveConfig then
// writes the whole configuration, not just this selection.
void GlobalData::SaveFighterInSingleConfig() {
  config->p1SingleFighterConfig = p1SelectFighter.Clone();
  config->p2SingleFighterConfig = p2SelectFighter.Clone();
  SaveConfig();
}

void GlobalData::SaveFighterInTeamConfig() {
  config->p1TeamFighterConfig = p1SelectFighter.Clone();
  config->p2TeamFighterConfig = p2SelectFighter.Clone();
  SaveConfig();
}

void GlobalData::SaveFighterInTrainConfig() {
  config->p1TrainFighterConfig = p1SelectFighter.Clone();
  config->p2TrainFighterConfig = p2SelectFighter.Clone();
  SaveConfig();
}

void GlobalData::SaveFighterInLANSingleConfig(std::string_view team) {
  // Only the side named by team is kept. An unknown id leaves the stored selection alone, and the
  // configuration is still saved.
  if (SelectFighterConfig* selection = GetSelectFighterConfig(team))
    config->LANSingleFighterConfig = selection->Clone();
  SaveConfig();
}

void GlobalData::SaveFighterInLANTeamConfig(std::string_view team) {
  if (SelectFighterConfig* selection = GetSelectFighterConfig(team)) config->LANTeamFighterConfig = selection->Clone();
  SaveConfig();
}

void GlobalData::SaveFighterInEndlessConfig() {
  config->endlessFighterConfig = p1SelectFighter.Clone();
  SaveConfig();
}

// ---- Preloading ----

void GlobalData::AddLoadPrefabsByFighterConfig(std::string_view id) {
  SelectFighterConfig* selection = GetFightFighterConfig(id);
  // Reads the fight pair, so LoadConfigSelectToFight has to come first. A selection without a
  // first fighter preloads nothing, even if it has assists.
  if (!selection || selection->IsEmpty()) return;
  for (const char* kind : kRosterKinds) AddFighterPrefabByListString(id, kind, *selection->GetListByType(kind));
}

void GlobalData::AddFighterPrefabByListString(std::string_view teamID, std::string_view type,
                                              const std::vector<std::string>& list) {
  FighterPackage* catalogue = FighterPackage::I();
  if (!catalogue) return;
  for (size_t i = 0; i < list.size(); ++i) {
    BaseRoleData* role = catalogue->GetRoleData(type, list[i]);
    if (!role) continue;
    // The key is built from side, kind and place, such as "P1AssSkill0". Skipped places still
    // count, so a role in the third place gets 2 even when the second is empty.
    std::string key = fmt::format("{}{}{}", teamID, type, i);
    loadObjectUrls[key] = role->prefabUrl;
    Log::Info("已将{}:{}挂载至待加载区", key, role->prefabUrl);
  }
}

}  // namespace rift
