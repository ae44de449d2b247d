/*
 * Prints the ids of the role catalogue as JSON, writes an asset folder with a widened catalogue,
 * and counts the resources loaded at three screens of the game. Catalogue lookups go through the
 * resource system, which works from one shared root, so UseAssetsOption has to run before the
 * first load. Widening instead reads and edits the catalogue's YAML directly, then hands the new
 * folder to RunRoster to be listed. The commands return 0 on success, 1 on failure and, for a bad
 * --widen call, 2.
 */
#include "lab_roles.h"

#include <yaml-cpp/yaml.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/core/runtime.h"
#include "engine/media/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "foundation/global_data.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "frontend/main_game.h"
#include "frontend/start_state.h"
#include "lab_duel.h"
#include "lab_game.h"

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
  // Entries that are null, lack role data or have no prefabUrl are passed over and the search goes
  // on. With no match, or no catalogue, the id "Abc" gives "Roles/Abc/Abc".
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
  // RunWidenRoster comes back here with options that hold no "widen", so the two don't call each
  // other for ever.
  if (options.extra.count("widen")) return RunWidenRoster(options);
  Runtime runtime;
  UseAssetsOption(options);
  FighterPackage* package = LoadCatalogue();
  if (!package) {
    std::fprintf(stderr, "rift-lab roster: no role catalogue at Prefabs/FighterPack\n");
    return 1;
  }
  auto ids = [](const std::vector<Ref<Object>>& list) {
    // Starts as an array so that an empty list prints as [] and not null; entries without role
    // data are left out.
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

namespace {

namespace fs = std::filesystem;

constexpr const char* kCatalogueFile = "Prefabs/FighterPack.yaml";

// Every entry of `from` linked into `to`, but those named in `except`.
void LinkEntries(const fs::path& from, const fs::path& to, const std::vector<std::string>& except) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (std::find(except.begin(), except.end(), name) != except.end()) continue;
    // The target is made absolute because a relative one would be looked up from the link's own
    // folder. A name already present in `to` makes this throw, hence the emptied folder in
    // WriteWidened.
    fs::create_directory_symlink(fs::absolute(entry.path()), to / name);
  }
}

// `text` with its leading "Roles/<from>/" turned into "Roles/<to>/".
std::string MovedToFolder(const std::string& text, const std::string& from, const std::string& to) {
  // The closing slash keeps folder "A" from matching "Roles/AB/x". From "A" to "A_4", "Roles/A/A"
  // becomes "Roles/A_4/A": the file keeps its name, since the new folder is a link to the old one.
  const std::string prefix = "Roles/" + from + "/";
  return text.starts_with(prefix) ? "Roles/" + to + "/" + text.substr(prefix.size()) : text;
}

// The asset folder with a catalogue of `fighters` fighters: the first ones as they are, the others copies of them
// under new ids, each with a role folder of its own (a link to its model's), so that its template, clips and look
// are other resources than its model's. Their pictures are their models'.
std::string WriteWidened(const fs::path& out, int fighters) {
  const fs::path root = Resources::Root();
  YAML::Node pack;
  try {
    pack = YAML::LoadFile((root / kCatalogueFile).string());
  } catch (const YAML::Exception& e) {
    return std::string("no catalogue to widen: ") + e.what();
  }
  // YAML nodes are handles to shared data: what is pushed to `list` and `children` below ends up
  // in `pack`, which is written out at the end.
  YAML::Node package = pack["components"][0];
  YAML::Node list = package["Fighter"];
  YAML::Node children = pack["children"];
  std::vector<YAML::Node> models;
  for (const YAML::Node& name : list)
    for (const YAML::Node& child : children)
      if (child["name"].as<std::string>() == name.as<std::string>()) models.push_back(child);
  // Checked before anything is deleted, and needed because the loop below takes a remainder by
  // models.size().
  if (models.empty()) return "the catalogue has no fighter";
  std::error_code ec;
  fs::remove_all(out, ec);
  // Prefabs and Roles become real folders whose entries are linked one by one. Were Prefabs a
  // single link, the new catalogue would be written through it into the source assets.
  LinkEntries(root, out, {"Prefabs", "Roles"});
  LinkEntries(root / "Prefabs", out / "Prefabs", {"FighterPack.yaml"});
  LinkEntries(root / "Roles", out / "Roles", {});
  // With 3 models and 5 fighters, i runs over 3 and 4 and copies models 0 and 1, whose ids gain
  // "_4" and "_5". Asking for no more than the catalogue has adds nothing and removes nothing.
  for (int i = static_cast<int>(models.size()); i < fighters; ++i) {
    const YAML::Node& model = models[static_cast<size_t>(i) % models.size()];
    // A plain copy of the node would share its data, and the new id would overwrite the model's.
    YAML::Node data = YAML::Clone(model["components"][0]["FighterData"]);
    const std::string from = data["id"].as<std::string>();
    const std::string id = from + "_" + std::to_string(i + 1);
    const std::string url = data["prefabUrl"].as<std::string>();  // Roles/<folder>/<template>
    // 6 is the length of "Roles/", so "Roles/Abc/Def" gives "Abc".
    const std::string folder = url.substr(6, url.find('/', 6) - 6);
    fs::create_directory_symlink(fs::absolute(root / "Roles" / folder), out / "Roles" / id);
    data["id"] = id;
    data["prefabUrl"] = MovedToFolder(data["prefabUrl"].as<std::string>(), folder, id);
    if (data["ShowAnimation"])
      data["ShowAnimation"] = MovedToFolder(data["ShowAnimation"].as<std::string>(), folder, id);
    data["Name"][0] = data["Name"][0].as<std::string>() + std::to_string(i + 1);
    YAML::Node entry;
    entry["name"] = id + "_Data";
    entry["components"].push_back(YAML::Node());
    entry["components"][0]["FighterData"] = data;
    children.push_back(entry);
    list.push_back(id + "_Data");
  }
  std::ofstream file(out / kCatalogueFile);
  YAML::Emitter emitter;
  emitter << pack;
  file << "# A catalogue widened by rift-lab roster --widen.\n" << emitter.c_str() << "\n";
  return file ? "" : "cannot write " + (out / kCatalogueFile).string();
}

nlohmann::ordered_json ResidentCounts() {
  return {{"templates", Resources::CachedCount(typeid(Template))},
          {"clips", Resources::CachedCount(typeid(ClipLibrary))},
          {"pictures", Resources::CachedCount(typeid(Sprite)) + Resources::CachedCount(typeid(Texture))},
          {"sounds", Resources::CachedCount(typeid(AudioClip))},
          {"decodedPictures", Texture::RealisedCount()}};
}

}  // namespace

int RunWidenRoster(const LabOptions& options) {
  UseAssetsOption(options);
  auto out = options.extra.find("out");
  // Stays 0 when the number is missing, unreadable or out of range, so these cases share the usage
  // message below.
  int fighters = 0;
  try {
    fighters = std::stoi(options.extra.at("widen"));
  } catch (const std::exception&) {
  }
  if (out == options.extra.end() || fighters <= 0) {
    std::fprintf(stderr, "rift-lab roster: --widen N needs --out DIR\n");
    return 2;
  }
  if (std::string error = WriteWidened(out->second, fighters); !error.empty()) {
    std::fprintf(stderr, "rift-lab roster: %s\n", error.c_str());
    return 1;
  }
  return RunRoster(LabOptions{.command = "roster", .extra = {{"assets", out->second}}});
}

int RunResident(const LabOptions& options) {
  LabGame game(options, false);
  if (std::string error = game.Open(); !error.empty()) {
    std::fprintf(stderr, "rift-lab resident: %s\n", error.c_str());
    return 1;
  }
  auto settled = [] {
    GlobalData* data = GlobalData::I();
    return !data || !data->IsLoadState;
  };
  nlohmann::ordered_json out;
  if (!game.RunUntil([] { return Runtime::Get().FindObjectOfType<StartState>() != nullptr; }, 60)) {
    std::fprintf(stderr, "rift-lab resident: no start screen\n");
    return 1;
  }
  game.RunFor(1);
  // The counts are gathered here and printed only once all three screens are reached, so a failed
  // run prints none of them.
  out["start"] = ResidentCounts();
  if (std::string error = ToMainMenu(game); !error.empty()) {
    std::fprintf(stderr, "rift-lab resident: %s\n", error.c_str());
    return 1;
  }
  game.RunFor(1);
  out["menu"] = ResidentCounts();
  constexpr int kSingleVsCpu = 10;
  MainGame::LoadSelect(kSingleVsCpu);
  if (!game.RunUntil([&] { return SceneManager::activeSceneName() == "SelectFighter" && settled(); }, 120)) {
    std::fprintf(stderr, "rift-lab resident: no select screen\n");
    return 1;
  }
  game.RunFor(1);
  out["select"] = ResidentCounts();
  std::printf("%s\n", out.dump().c_str());
  return 0;
}

}  // namespace rift::lab
