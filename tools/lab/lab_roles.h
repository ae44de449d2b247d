// The role catalogue as the lab reads it: `rift-lab roster`, where a role's template lives, and what the first
// screens load of it: `rift-lab resident`.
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

// `rift-lab roster`; with `--widen N --out DIR` it first writes DIR, an asset folder whose catalogue holds N
// fighters, the first ones as they are and the rest copies of them under new ids, and lists that catalogue.
int RunRoster(const LabOptions& options);
int RunWidenRoster(const LabOptions& options);
// `rift-lab resident`: how many templates, clip files, pictures and sounds are loaded at the start screen, the main
// menu and the select screen, without drawing, and how many pictures had their pixels read.
int RunResident(const LabOptions& options);

}  // namespace rift::lab
