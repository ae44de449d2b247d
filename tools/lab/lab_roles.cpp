#include "lab_roles.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"

namespace rift::lab {

std::string RoleKind(const LabOptions& options) {
  auto it = options.extra.find("kind");
  if (it == options.extra.end()) return "Fighter";
  for (const char* kind : {"Fighter", "AssSkill", "AssChar", "Enemy"})
    if (it->second == kind) return kind;
  return "";
}

FighterPackage* LoadCatalogue() {
  auto pack = Resources::Load<Template>("Prefabs/FighterPack");
  return pack ? pack->GetComponent<FighterPackage>() : nullptr;
}

std::string RolePrefabPath(std::string_view kind, std::string_view id) {
  if (FighterPackage* package = LoadCatalogue())
    for (const Ref<Object>& entry : package->GetList(kind))
      if (auto* data = entry ? entry->GetComponent<BaseRoleData>() : nullptr; data && data->id == id)
        if (!data->prefabUrl.empty()) return data->prefabUrl;
  return "Roles/" + std::string(id) + "/" + std::string(id);
}

void UseAssetsOption(const LabOptions& options) {
  if (auto it = options.extra.find("assets"); it != options.extra.end()) Resources::SetRoot(it->second);
}

int RunRoster(const LabOptions& options) {
  Runtime runtime;
  UseAssetsOption(options);
  FighterPackage* package = LoadCatalogue();
  if (!package) {
    std::fprintf(stderr, "rift-lab roster: no role catalogue at Prefabs/FighterPack\n");
    return 1;
  }
  auto ids = [](const std::vector<Ref<Object>>& list) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Ref<Object>& entry : list)
      if (auto* data = entry ? entry->GetComponent<BaseRoleData>() : nullptr) out.push_back(data->id);
    return out;
  };
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["Fighter"] = ids(package->Fighter);
  out["AssSkill"] = ids(package->AssSkill);
  out["AssChar"] = ids(package->AssChar);
  out["Enemy"] = ids(package->Enemy);
  out["Map"] = ids(package->Map);
  std::printf("%s\n", out.dump().c_str());
  return 0;
}

}  // namespace rift::lab
