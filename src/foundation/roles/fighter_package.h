// The role catalogue: every fighter, skill assist, character assist and map a player can bring or fight on.
// One template, kept for the whole run once the start screen has loaded it. Each entry is a small object
// carrying role data; the role's real template is loaded from the entry's resource path on demand.
// The lists are append-only: the place of a role decides its saved item id.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "foundation/roles/base_role_data.h"

namespace rift {

class FighterPackage : public Component {
 public:
  static void Register(Type<FighterPackage>& type);
  // The catalogue that was created first; null until the start screen has loaded it.
  static FighterPackage* I();

  Ref<BaseRoleData> randomData;  // the entry shown for "Random"
  std::vector<Ref<Object>> Fighter;
  std::vector<Ref<Object>> AssSkill;
  std::vector<Ref<Object>> AssChar;
  std::vector<Ref<Object>> Map;
  // The wave enemies of the challenge modes: never shown or drawn, but found by id as fighters are.
  std::vector<Ref<Object>> Enemy;

  void Awake() override;

  // The list of a roster kind; anything but "AssSkill", "AssChar" and "Enemy" gives the fighters.
  const std::vector<Ref<Object>>& GetList(std::string_view type) const;
  // The shown entries of a kind in catalogue order, without locked or super roles when asked.
  std::vector<Object*> GetDisplayList(std::string_view type, bool isRemoveLock, bool isRemoveSuper) const;
  std::vector<std::string> GetDisplayListToString(std::string_view type, bool isRemoveLock, bool isRemoveSuper) const;
  int GetDisplayListIndex(std::string_view type, std::string_view id, bool isRemoveLock, bool isRemoveSuper) const;
  std::vector<Object*> GetSuperList(std::string_view type) const;

  // The entry of a kind and id ("Random" gives the random entry); null with a warning when missing. A fighter's
  // id may also name a wave enemy, since the waves ask for their enemies as fighters.
  Object* GetRole(std::string_view type, std::string_view id) const;
  BaseRoleData* GetRoleData(std::string_view type, std::string_view id) const;
  FighterData* GetFighterData(std::string_view id) const;

  // The role's own template, loaded from its resource path.
  Object* GetFighterPrefab(std::string_view type, std::string_view id) const;
  Object* GetObjectByName(std::string_view name) const;
  static Object* LoadObject(std::string_view url);
  static Object* LoadObjectByObjectData(const Object* ObjectData);

  // Uniform draws; each gives null when there is no candidate.
  Object* GetRandomFighterPrefab(std::string_view type, bool isRemoveLock, bool isRemoveSuper) const;
  Object* GetRandomUnlockDisplayFighterPrefab(std::string_view type) const;
  std::string GetRandomDisplayFighterID(std::string_view type, bool isRemoveLock, bool isRemoveSuper) const;

  Object* GetMapByID(std::string_view id) const;
  Object* GetMapPrefabByID(std::string_view id) const;
  // A map, among the shown ones unless `isAllowDIsplay` lets every map be drawn.
  MapData* GetRandomMapData(bool isAllowDIsplay) const;
  std::string GetRandomMapID(bool isAllowDIsplay) const;
  Object* GetRandomMapPrefrab() const;

 private:
  static BaseRoleData* DataOf(const Ref<Object>& entry);
  Object* FindInList(std::string_view type, std::string_view id) const;
};

}  // namespace rift
