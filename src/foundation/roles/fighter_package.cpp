/*
 * Finds roles and maps in the catalogue by id, by filter or by random draw, and turns an entry
 * into its real template. Lookups give the small catalogue entry or its role data; the prefab
 * methods go on from there through prefabUrl to the loadTemplate function of HostServices.
 * Filtered draws build on GetDisplayList, so lists on screen and draws with the same flags agree
 * on who is eligible.
 */
#include "foundation/roles/fighter_package.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "foundation/host_services.h"
#include "foundation/singleton.h"
#include "foundation/utils.h"

namespace rift {

namespace {
Ref<FighterPackage> g_instance;

// Range has to leave out its upper bound: with 3 candidates the index must be 0 to 2, as 3 would
// read past the end. The empty case returns first because no index would be valid.
template <typename T>
T* Draw(const std::vector<T*>& candidates) {
  if (candidates.empty()) return nullptr;
  return candidates[Runtime::Get().random.Range(0, static_cast<int>(candidates.size()))];
}
}  // namespace

void FighterPackage::Register(Type<FighterPackage>& type) {
  type.Field("randomData", &FighterPackage::randomData)
      .Field("Fighter", &FighterPackage::Fighter)
      .Field("AssSkill", &FighterPackage::AssSkill)
      .Field("AssChar", &FighterPackage::AssChar)
      .Field("Map", &FighterPackage::Map)
      .Field("Enemy", &FighterPackage::Enemy);
}
RIFT_REGISTER(FighterPackage, Component);

FighterPackage* FighterPackage::I() { return FindSingleInstance(g_instance); }

// I() may find this very component, so `first == this` counts as being the first as well. The
// catalogue is then kept across scene changes.
void FighterPackage::Awake() {
  FighterPackage* first = I();
  if (!first || first == this) {
    g_instance = this;
    Runtime::Get().DontDestroyOnLoad(&object());
    return;
  }
  // One catalogue for the whole run: a later copy removes itself.
  object().SetActive(false);
  Runtime::Get().Destroy(&object());
}

// Null for an empty reference and for an object without role data. Callers test the result, so a
// gap in a list is skipped.
BaseRoleData* FighterPackage::DataOf(const Ref<Object>& entry) {
  return entry ? entry->GetComponent<BaseRoleData>() : nullptr;
}

// Returns the member itself, not a copy; FindInList compares its address. "Map" is not a kind here
// and would give the fighters.
const std::vector<Ref<Object>>& FighterPackage::GetList(std::string_view type) const {
  if (type == "AssSkill") return AssSkill;
  if (type == "AssChar") return AssChar;
  if (type == "Enemy") return Enemy;
  return Fighter;
}

std::vector<Object*> FighterPackage::GetDisplayList(std::string_view type, bool isRemoveLock,
                                                    bool isRemoveSuper) const {
  std::vector<Object*> out;
  for (auto& entry : GetList(type)) {
    BaseRoleData* data = DataOf(entry);
    if (!data || !data->isAllowDisplay) continue;
    if (isRemoveLock && data->isLocked()) continue;
    // Only FighterData carries isSuper, so assists pass this filter whatever the flag says.
    if (auto* fighter = dynamic_cast<FighterData*>(data); isRemoveSuper && fighter && fighter->isSuper) continue;
    out.push_back(entry.get());
  }
  return out;
}

// Keeps the order of GetDisplayList, so index i names the same role in both results when the flags
// are the same. That list holds only entries with role data, which is why the pointer is used
// untested.
std::vector<std::string> FighterPackage::GetDisplayListToString(std::string_view type, bool isRemoveLock,
                                                                bool isRemoveSuper) const {
  std::vector<std::string> ids;
  for (Object* entry : GetDisplayList(type, isRemoveLock, isRemoveSuper))
    ids.push_back(entry->GetComponent<BaseRoleData>()->id);
  return ids;
}

// The index counts within the filtered list, not the catalogue. With a, b (locked) and c, the role
// c is at 1 when locked roles are removed and at 2 when they are kept. Use it only with a list
// built from the same flags; -1 means the id is not in it.
int FighterPackage::GetDisplayListIndex(std::string_view type, std::string_view id, bool isRemoveLock,
                                        bool isRemoveSuper) const {
  auto ids = GetDisplayListToString(type, isRemoveLock, isRemoveSuper);
  auto it = std::find(ids.begin(), ids.end(), id);
  return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

// Hidden and locked super fighters are included, and the assist kinds give an empty list.
std::vector<Object*> FighterPackage::GetSuperList(std::string_view type) const {
  std::vector<Object*> out;
  for (auto& entry : GetList(type))
    if (auto* fighter = dynamic_cast<FighterData*>(DataOf(entry)); fighter && fighter->isSuper)
      out.push_back(entry.get());
  return out;
}

Object* FighterPackage::FindInList(std::string_view type, std::string_view id) const {
  for (auto& entry : GetList(type))
    if (BaseRoleData* data = DataOf(entry); data && data->id == id) return entry.get();
  // The address test holds for every type that GetList answers with the fighters, unknown names
  // included. Enemies come second, so a fighter wins when both share an id.
  if (&GetList(type) == &Fighter)
    for (auto& entry : Enemy)
      if (BaseRoleData* data = DataOf(entry); data && data->id == id) return entry.get();
  Log::Warning("{}类型未获取到id: {}的类型!!", type, id);
  return nullptr;
}

Object* FighterPackage::GetRole(std::string_view type, std::string_view id) const {
  if (id.empty()) {
    Log::Warning("获取角色ID为空");
    return nullptr;
  }
  // "Random" is answered before the search and for every type, so it gives the placeholder entry
  // and not a drawn role.
  if (id == "Random") return randomData ? randomData->gameObject() : nullptr;
  return FindInList(type, id);
}

BaseRoleData* FighterPackage::GetRoleData(std::string_view type, std::string_view id) const {
  Object* role = GetRole(type, id);
  return role ? role->GetComponent<BaseRoleData>() : nullptr;
}

// The kind is fixed to "Fighter", so wave enemies are found too. An entry whose role data is not
// FighterData gives null.
FighterData* FighterPackage::GetFighterData(std::string_view id) const {
  Object* role = GetRole("Fighter", id);
  return role ? role->GetComponent<FighterData>() : nullptr;
}

Object* FighterPackage::LoadObject(std::string_view url) {
  Object* found = HostServices::Get().loadTemplate ? HostServices::Get().loadTemplate(url) : nullptr;
  if (!found) Log::Error("未能找到指定路径的预制件，请检查路径是否正确：\n{}", url);
  return found;
}

// Takes the path from the entry's role data. Unlike LoadObject, it logs no error of its own when
// nothing is found.
Object* FighterPackage::LoadObjectByObjectData(const Object* ObjectData) {
  const BaseRoleData* data = ObjectData ? ObjectData->GetComponent<BaseRoleData>() : nullptr;
  if (!data || !HostServices::Get().loadTemplate) return nullptr;
  return HostServices::Get().loadTemplate(data->prefabUrl);
}

Object* FighterPackage::GetFighterPrefab(std::string_view type, std::string_view id) const {
  // Here "Random" draws a real role, while GetRole gives the placeholder. Both filters are off, so
  // hidden, locked and super roles can come up.
  if (id == "Random") return GetRandomFighterPrefab(type, false, false);
  Object* entry = FindInList(type, id);
  return entry ? LoadObject(entry->GetComponent<BaseRoleData>()->prefabUrl) : nullptr;
}

// Goes by the entry's object name, not its id: "X" looks for an entry named "X_Data". Fighters
// come before skill assists and character assists; maps and enemies are not searched, and a miss
// is silent.
Object* FighterPackage::GetObjectByName(std::string_view name) const {
  std::string wanted = std::string(name) + "_Data";
  for (auto* list : {&Fighter, &AssSkill, &AssChar})
    for (auto& entry : *list)
      if (entry && entry->name() == wanted) return LoadObjectByObjectData(entry.get());
  return nullptr;
}

Object* FighterPackage::GetRandomFighterPrefab(std::string_view type, bool isRemoveLock, bool isRemoveSuper) const {
  // With a filter the draw keeps to the shown roles that pass it; without, any entry of the list may come.
  std::vector<Object*> candidates;
  if (isRemoveLock || isRemoveSuper) {
    candidates = GetDisplayList(type, isRemoveLock, isRemoveSuper);
  } else {
    for (auto& entry : GetList(type))
      if (DataOf(entry)) candidates.push_back(entry.get());
  }
  Object* drawn = Draw(candidates);
  return drawn ? LoadObjectByObjectData(drawn) : nullptr;
}

// Hidden and locked roles are left out, but an unlocked super fighter can still be drawn.
Object* FighterPackage::GetRandomUnlockDisplayFighterPrefab(std::string_view type) const {
  Object* drawn = Draw(GetDisplayList(type, true, false));
  return drawn ? LoadObjectByObjectData(drawn) : nullptr;
}

// Gives the id without loading the template. An empty string means no role passed the filters, and
// GetRole answers that with null.
std::string FighterPackage::GetRandomDisplayFighterID(std::string_view type, bool isRemoveLock,
                                                      bool isRemoveSuper) const {
  Object* drawn = Draw(GetDisplayList(type, isRemoveLock, isRemoveSuper));
  return drawn ? drawn->GetComponent<BaseRoleData>()->id : std::string();
}

// Walks Map directly, since GetList has no kind for maps. An entry counts only if it carries
// MapData.
Object* FighterPackage::GetMapByID(std::string_view id) const {
  for (auto& entry : Map)
    if (auto* data = entry ? entry->GetComponent<MapData>() : nullptr; data && data->id == id) return entry.get();
  Log::Warning("未找到id为{}的地图", id);
  return nullptr;
}

Object* FighterPackage::GetMapPrefabByID(std::string_view id) const {
  Object* entry = GetMapByID(id);
  return entry ? LoadObject(entry->GetComponent<MapData>()->prefabUrl) : nullptr;
}

// True widens the draw: with one shown and two hidden maps, false picks among 1 and true among 3.
// Locks are not looked at.
MapData* FighterPackage::GetRandomMapData(bool isAllowDIsplay) const {
  // Drawn among the eligible maps at once, so a catalogue without a shown map cannot spin.
  std::vector<MapData*> candidates;
  for (auto& entry : Map)
    if (auto* data = entry ? entry->GetComponent<MapData>() : nullptr; data && (isAllowDIsplay || data->isAllowDisplay))
      candidates.push_back(data);
  return Draw(candidates);
}

std::string FighterPackage::GetRandomMapID(bool isAllowDIsplay) const {
  MapData* data = GetRandomMapData(isAllowDIsplay);
  return data ? data->id : std::string();
}

Object* FighterPackage::GetRandomMapPrefrab() const {
  MapData* data = GetRandomMapData(false);
  return data ? LoadObject(data->prefabUrl) : nullptr;
}

}  // namespace rift
