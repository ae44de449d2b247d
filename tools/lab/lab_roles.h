// The role catalogue as the lab reads it: `rift-lab roster`, and where a role's template lives.
#pragma once
#include <string>
#include <string_view>

#include "lab_options.h"

namespace rift {
class FighterPackage;
}

namespace rift::lab {

// KIND is Fighter (the default), AssSkill, AssChar or Enemy; an unknown kind gives "".
std::string RoleKind(const LabOptions& options);
// The catalogue template's component, loaded (not instantiated); null without one. Needs a Runtime.
FighterPackage* LoadCatalogue();
// The resource path of a role's template: its catalogue entry's, else the fixed place Roles/<id>/<id>.
std::string RolePrefabPath(std::string_view kind, std::string_view id);
// The asset folder of --assets, for a fixture or a mod's content.
void UseAssetsOption(const LabOptions& options);

int RunRoster(const LabOptions& options);

}  // namespace rift::lab
