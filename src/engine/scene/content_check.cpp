/*
 * Gathers content mistakes by listening to the log while everything is built. CheckContent
 * registers a listener, turns on the shared ResolveEverything flag, builds the listed scenes, then
 * loads the paths from TemplatePaths. The built results are dropped; what counts is the
 * error-level messages, which FromLogLine turns into ContentError values.
 */
#include "engine/scene/content_check.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"

namespace rift {

namespace fs = std::filesystem;

namespace {

// Content messages read "file:line: message"; anything else belongs to no file.
ContentError FromLogLine(std::string_view line) {
  size_t colon = line.find(':');
  if (colon != std::string_view::npos) {
    size_t digits = colon + 1;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    if (digits > colon + 1 && line.substr(digits, 2) == ": ")
      return {std::string(line.substr(0, colon)), std::stoi(std::string(line.substr(colon + 1, digits - colon - 1))),
              std::string(line.substr(digits + 2))};
  }
  return {"", 0, std::string(line)};
}

std::vector<std::string> TemplatePaths() {
  std::vector<std::string> paths;
  fs::path root = fs::path(Resources::Root());
  for (const char* folder : {"Prefabs", "Roles"}) {
    // With the error code, a missing folder ends the loop instead of throwing.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root / folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != ".yaml") continue;
      std::string path = fs::relative(it->path(), root).replace_extension().generic_string();
      if (Resources::IsRoleDataPath(path)) continue;
      paths.push_back(std::move(path));
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace

std::string ContentError::ToString() const {
  if (file.empty()) return message;
  return fmt::format("{}:{}: {}", file, line, message);
}

std::vector<ContentError> CheckContent() {
  std::vector<ContentError> errors;
  int listener = Log::AddListener([&errors](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) errors.push_back(FromLogLine(message));
  });
  LoadContext::ResolveEverything() = true;
  for (const std::string& name : SceneManager::List()) SceneManager::BuildScene(name);
  for (const std::string& path : TemplatePaths()) Resources::Load<Template>(path);
  LoadContext::ResolveEverything() = false;
  // The listener holds a reference to the local `errors`, so it has to go before this function
  // returns.
  Log::RemoveListener(listener);
  return errors;
}

}  // namespace rift
