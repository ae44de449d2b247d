// Clip files and picture frames come through the resource cache.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/anim/animation_clip.h"
#include "engine/anim/frame_provider.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace rift {

namespace {

// Clip files are read as text on a worker thread and parsed on the main thread, where the class registry is.
const bool registered [[maybe_unused]] = [] {
  Resources::RegisterLoader({
      .type = typeid(ClipLibrary),
      .extensions = {".yaml"},
      .decode = [](const std::string& file) -> std::shared_ptr<void> {
        std::ifstream in(file, std::ios::binary);
        if (!in) return nullptr;
        std::ostringstream text;
        text << in.rdbuf();
        return std::make_shared<std::string>(text.str());
      },
      .finish = [](std::shared_ptr<void> decoded, const std::string& file) -> std::shared_ptr<Resource> {
        if (!decoded) return nullptr;
        // Messages name the file below the asset root, as the content check shows them.
        std::string shown = std::filesystem::path(file).lexically_relative(Resources::Root()).generic_string();
        return ClipLibrary::Parse(*std::static_pointer_cast<std::string>(decoded), shown.empty() ? file : shown);
      },
      // Clip files sit beside a role's content or in the shared clip folder.
      .folders = {"Roles/", "Clips/"},
      .accepts = [](std::string_view path) { return !path.starts_with("Roles/") || Resources::IsRoleClipPath(path); },
  });
  return true;
}();

}  // namespace

std::shared_ptr<const ClipLibrary> ClipLibrary::Load(std::string_view path) {
  return Resources::Load<ClipLibrary>(path);
}

namespace {

// The clip of "file#state"; null, with the reason in `error`, when there is none.
std::shared_ptr<const AnimationClip> FindClip(const std::string& text, std::string& error) {
  const size_t hash = text.find('#');
  if (hash == std::string::npos || hash == 0 || hash + 1 == text.size()) {
    error = "需要“动作文件#动作”";
    return nullptr;
  }
  auto library = ClipLibrary::Load(std::string_view(text).substr(0, hash));
  // The clip shares ownership with its file, so it stays valid for as long as the field holds it.
  const AnimationClip* clip = library ? library->Find(text.substr(hash + 1)) : nullptr;
  if (!clip) {
    error = "找不到动作 " + text;
    return nullptr;
  }
  return std::shared_ptr<const AnimationClip>(library, clip);
}

}  // namespace

void FieldTraits<std::shared_ptr<const AnimationClip>>::Load(std::shared_ptr<const AnimationClip>& value,
                                                             const YAML::Node& node, LoadContext& ctx) {
  value = nullptr;
  if (node.IsNull() || (node.IsScalar() && node.Scalar().empty())) return;
  std::string error;
  value = FindClip(node.IsScalar() ? node.Scalar() : "", error);
  if (!value) ctx.Error(node, error);
}

std::shared_ptr<const AnimationClip> ClipRef::get() const {
  if (!resolved_) {
    resolved_ = true;
    std::string error;
    clip_ = FindClip(text_, error);
    if (!clip_) Log::Error("{}", error);
  }
  return clip_;
}

void FieldTraits<ClipRef>::Load(ClipRef& value, const YAML::Node& node, LoadContext& ctx) {
  value = ClipRef();
  if (node.IsNull() || (node.IsScalar() && node.Scalar().empty())) {
    value.resolved_ = true;
    return;
  }
  const std::string text = node.IsScalar() ? node.Scalar() : "";
  const size_t hash = text.find('#');
  if (hash == std::string::npos || hash == 0 || hash + 1 == text.size()) {
    ctx.Error(node, "需要“动作文件#动作”");
    value.resolved_ = true;
    return;
  }
  if (Resources::FindFile(std::string_view(text).substr(0, hash), typeid(ClipLibrary)).empty()) {
    ctx.Error(node, "找不到动作 " + text);
    value.resolved_ = true;
    return;
  }
  value.text_ = text;
  if (!LoadContext::ResolveEverything()) return;
  std::string error;
  value.clip_ = FindClip(text, error);
  value.resolved_ = true;
  if (!value.clip_) ctx.Error(node, error);
}

std::shared_ptr<Sprite> LoadPictureFrame(std::string_view path) { return Resources::Load<Sprite>(path); }

}  // namespace rift
