// The round's map: which one a fight shows, and the hidden maps a character can switch the stage to and back.
#include <algorithm>

#include "control/net/player_main.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/net/fighter_net.h"
#include "foundation/roles/fighter_package.h"
#include "match/camera/camera_ctrl.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/sound/sound_ctrl.h"
#include "match/stage/map_main.h"

namespace rift {

namespace {

// Yields an empty id for a null map as well as for one without data, so two missing maps compare
// as equal.
std::string IdOf(const MapMain* map) {
  const MapData* data = map ? map->mapData() : nullptr;
  return data ? data->id : std::string();
}

}  // namespace

// The id comes from the argument, then from the run's defaultMapid, then from a random pick. On a
// client of a network match the host's choice replaces all three.
Sequence GameCtrl::CreatMapMain(std::string id) {
  if (map) {
    Log::Info("当前场上存在地图，无法生成");
    co_return;
  }
  FightRunData* run = runData.get();
  if (id.empty() && run) id = run->defaultMapid;
  FighterPackage* catalogue = FighterPackage::I();
  if (!GameMode::IsNetworkMode()) {
    if (id.empty() && catalogue) id = catalogue->GetRandomMapID(false);
    // Kept in the run record because SetDefaultMap reads it to find the way back from a hidden
    // map.
    if (run) run->defaultMapid = id;
  } else {
    NetworkData* room = NetworkData::I();
    PlayerMain* local = room ? room->GetLocalPlayer() : nullptr;
    if (local) {
      co_await local->WaitAllPlayerState("loadingMap", {}, 10);
    } else if (room) {
      // A dedicated server waits for the players' own barrier, so that they are there to hear its choice.
      float waited = 0;
      // Gives up after about 50 rounds of 0.2 s, or as soon as the connection ends, and goes on to
      // choose anyway.
      while (!room->IsAllPlayerState("loadingMap") && waited < 10 &&
             PlayerMain::IsConnected(net::NetworkManager::Active())) {
        co_await WaitSeconds{0.2f};
        waited += 0.2f;
      }
    }
    if (FighterNet::Role() == NetRole::Host) {
      if (id.empty() && catalogue) {
        id = catalogue->GetRandomMapID(false);
        Log::Info("正在随机选择地图...");
      }
      if (local)
        local->CmdSetMapID(id);
      else
        PlayerMain::ServerSetMapID(id);  // a dedicated server chooses for itself
    } else {
      // The host answers in time or not at all: once the connection is gone nobody will.
      while (runData && runData->defaultMapid.empty() && PlayerMain::IsConnected(net::NetworkManager::Active())) {
        Log::Info("等待房间选择地图...");
        co_await WaitSeconds{0.2f};
      }
      // Read through runData again and not through run, since the record may have gone while the
      // loop was suspended. After a lost connection the id can still be empty.
      if (runData) id = runData->defaultMapid;
    }
    Log::Info("房间选择地图：{}", id);
  }
  // An empty or unknown id ends as a null map, which SetMapMain ignores, so the stage keeps what
  // it has.
  Object* templ = catalogue && !id.empty() ? catalogue->GetMapPrefabByID(id) : nullptr;
  Object* made = templ ? Runtime::Get().Instantiate(*templ, GameState.get()) : nullptr;
  SetMapMain(made ? made->GetComponent<MapMain>() : nullptr, 0);
}

// Instantiates the map ahead of time and keeps it hidden, so that SetMapMain can later switch to
// it by activating it.
void GameCtrl::CacheMap(std::string_view id) {
  for (auto& cached : cacheMaps)
    if (IdOf(cached.get()) == id) {
      Log::Info("地图 {} 已缓存", id);
      return;
    }
  FighterPackage* catalogue = FighterPackage::I();
  Object* templ = catalogue ? catalogue->GetMapPrefabByID(id) : nullptr;
  // The component is looked for on the prefab, so nothing is instantiated that could not serve as
  // a map.
  if (!templ || !templ->GetComponent<MapMain>()) {
    Log::Warning("未找到id为{}的地图预制体或缺少MapMain组件", id);
    return;
  }
  Object* made = Runtime::Get().Instantiate(*templ, GameState.get());
  made->SetActive(false);
  cacheMaps.emplace_back(made->GetComponent<MapMain>());
  Log::Info("缓存地图：{}", id);
}

MapMain* GameCtrl::GetCacheMap(std::string_view id) {
  for (auto& cached : cacheMaps)
    if (cached && IdOf(cached.get()) == id) return cached.get();
  Log::Warning("未找到id为{}的缓存地图", id);
  return nullptr;
}

// Keeps a switched map either shown or in cacheMaps. With A shown and B cached, choosing B first
// adds A, giving B and A, then takes B out, leaving A cached and B shown.
void GameCtrl::SetMapMain(MapMain* next, float shiftTime) {
  (void)shiftTime;
  if (!next) return;
  // Choosing the shown map again must not hide it, hence the second test.
  if (MapMain* shown = map.get(); shown && shown != next) {
    cacheMaps.emplace_back(shown);
    shown->object().SetActive(false);
  }
  // A newly instantiated map is not in the list and skips this step.
  if (auto it = std::find(cacheMaps.begin(), cacheMaps.end(), next); it != cacheMaps.end()) {
    cacheMaps.erase(it);
    next->object().SetActive(true);
  }
  map = next;
  if (SoundCtrl* sound = SoundCtrl::I()) {
    sound->SetAmbientSound(next->ambientSoundClip);
    sound->SetBGM(next->BGMClip);
  }
  if (CameraCtrl* camera = CameraCtrl::I()) camera->ResetCameraBottomX();
}

void GameCtrl::SetMapMain(std::string_view id, float shiftTime) {
  if (map && IdOf(map.get()) == id) return;  // shown already: it is not among the cached ones
  if (MapMain* cached = GetCacheMap(id)) SetMapMain(cached, shiftTime);
}

void GameCtrl::SetDefaultMap() {
  const std::string fightMap = runData ? runData->defaultMapid : std::string();
  if (IdOf(map.get()) == fightMap) {
    Log::Info("当前地图已经是默认地图了");
    return;
  }
  // Finds the default map among the cached ones, where it landed when another map took its place.
  SetMapMain(fightMap, 0);
}

}  // namespace rift
