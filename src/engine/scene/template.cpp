/*
 * Turns content files under Prefabs/ and Roles/ into Template resources and copies them into
 * scenes. The registered loader works in two steps: decode parses a file, and finish builds its
 * object tree and runs the fixups. A stack of the paths under construction lets IsBuilding report
 * a template that is reached again from inside its own build.
 */
#include "engine/scene/template.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/content_reader.h"

namespace rift {

namespace {

// Paths of the templates being built, innermost last: a template that copies itself, directly or through
// others, is stopped here.
std::vector<std::string>& Building() {
  static std::vector<std::string> paths;
  return paths;
}

std::shared_ptr<Resource> FinishTemplate(std::shared_ptr<void> decoded, const std::string&) {
  auto parsed = std::static_pointer_cast<ParsedContent>(decoded);
  // A parse error travels inside the decoded result; it is logged here and no resource comes out.
  if (!parsed->error.empty()) {
    Log::Error("{}:{}: {}", parsed->file, parsed->errorLine, parsed->error);
    return nullptr;
  }
  // A file Prefabs/Door.yaml gives the path Prefabs/Door and the name Door; without a slash,
  // rfind's npos plus one wraps to 0 and the whole path is the name.
  std::string path = parsed->file.substr(0, parsed->file.rfind('.'));
  std::string name = path.substr(path.rfind('/') + 1);
  Building().push_back(path);
  LoadContext ctx(parsed->file, nullptr);
  ContentReader reader(ctx);
  auto loaded = std::make_shared<Template>();
  loaded->root = reader.BuildRoot(parsed->document, name);
  ctx.RunFixups();
  Building().pop_back();
  return loaded;
}

const bool templateLoaderRegistered [[maybe_unused]] = [] {
  Resources::RegisterLoader({
      .type = typeid(Template),
      .extensions = {".yaml"},
      .decode = [](const std::string& file) -> std::shared_ptr<void> { return ParseContentFile(file); },
      .finish = FinishTemplate,
      // Roles keep their character templates beside their clips: Roles/<Id>/<Id>.yaml and Roles/<Id>/Attackers/.
      .folders = {"Prefabs/", "Roles/"},
      .dependencies =
          [](const std::shared_ptr<void>& decoded) {
            return std::static_pointer_cast<ParsedContent>(decoded)->dependencies;
          },
      .accepts = [](std::string_view path) { return !Resources::IsRoleDataPath(path); },
  });
  return true;
}();

}  // namespace

Object* Template::Instantiate(Object* parent) const { return Runtime::Get().Instantiate(*root, parent); }

bool Template::IsBuilding(std::string_view path) {
  auto& paths = Building();
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

}  // namespace rift
