// Resources by path under the asset root, like "Prefabs/FighterPack" or "Art/UI/start_bg".
// A path has no extension; each resource kind registers the file endings it reads.
// Loads are cached; an asynchronous load works on worker threads where the kind allows and reports progress.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/field_traits.h"

namespace rift {

// Base of everything the cache holds: pictures, sounds, templates, text.
class Resource {
 public:
  virtual ~Resource() = default;
  const std::string& path() const { return path_; }

 private:
  friend class Resources;
  std::string path_;
};

// A plain text asset (JSON tables, XML, lists).
class TextAsset final : public Resource {
 public:
  std::string text;
};

// Progress of an asynchronous load; polled once a frame by sequences.
class LoadOperation {
 public:
  virtual ~LoadOperation() = default;
  virtual float progress() const = 0;  // 0 to 1
  virtual bool isDone() const = 0;
  // The loaded resource once done, or null when nothing was found.
  std::shared_ptr<Resource> result;
};

// Main thread only; the workers of an asynchronous load run nothing but the loaders' decode and dependencies.
class Resources {
 public:
  // How one kind of resource is read. `decode` may run on a worker thread and must touch no runtime state;
  // `finish` runs on the main thread (uploading a texture, building a template tree).
  struct Request {
    std::string path;
    std::type_index type;
  };
  struct Loader {
    std::type_index type;
    std::vector<std::string> extensions;  // ".png", ".yaml", ...
    std::function<std::shared_ptr<void>(const std::string& file)> decode;
    std::function<std::shared_ptr<Resource>(std::shared_ptr<void> decoded, const std::string& file)> finish;
    // Folders the kind lives in ("Prefabs/"); empty: anywhere. Keeps kinds that share an ending apart.
    std::vector<std::string> folders = {};
    // Other resources a decoded file names, loaded first by an asynchronous load so its progress is true.
    // Runs on the worker after `decode`.
    std::function<std::vector<Request>(const std::shared_ptr<void>& decoded)> dependencies = {};
    // Which paths inside those folders the kind reads, where kinds share a folder and an ending; empty: all.
    std::function<bool(std::string_view path)> accepts = {};
    // Files that a scene rarely shares with the next (music, pictures): let go at a scene change once nobody holds
    // them. What such a loader made is let go, even where another loader reads the same kind.
    bool releaseWithScene = false;
  };
  static void RegisterLoader(Loader loader);

  // The folder that holds the assets: beside the executable in a build, or the installed share folder.
  static const std::string& Root();
  static void SetRoot(std::string root);
  // The file behind a path for a kind, or "" when there is none.
  static std::string FindFile(std::string_view path, std::type_index type);
  // The first kind other than `except` that has a file at `path`; for finding what a content text names.
  static bool FindAnyKind(std::string_view path, std::type_index except, std::type_index& found);
  // A file below the root as content messages show it: "Prefabs/UI/TipBox.yaml".
  static std::string RelativeFile(std::string_view file);
  // Every resource path of a kind directly inside a folder, sorted.
  // A role's folder holds its templates beside files of other kinds with the same ending: its clips
  // ("Roles/<Id>/clips", also under Attackers/ and Effects/, and shared ones such as "Roles/Common/assister_clips"),
  // its look and its move list.
  static bool IsRoleDataPath(std::string_view path);
  static bool IsRoleClipPath(std::string_view path);
  static std::vector<std::string> List(std::string_view folder, std::type_index type);

  static std::shared_ptr<Resource> Load(std::string_view path, std::type_index type);
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(path, typeid(T)));
  }
  static std::shared_ptr<LoadOperation> LoadAsync(std::string_view path, std::type_index type);
  template <typename T>
  static std::shared_ptr<LoadOperation> LoadAsync(std::string_view path) {
    return LoadAsync(path, typeid(T));
  }
  // How many resources of a kind the cache holds now: what a screen has loaded.
  static size_t CachedCount(std::type_index type);
  // Drops cached resources nobody else holds.
  static void UnloadUnused();
  // Drops those of the kinds whose loader says `releaseWithScene`; the scene manager calls it after a switch.
  // Then runs the hooks of other caches that keep things for scenes, in the order they were added.
  static void ReleaseSceneResources();
  static void AddSceneReleaseHook(std::function<void()> hook);
  // Lets go of one cached resource of such a kind now, when nobody else holds it: what a cover that outlives a
  // scene change showed.
  static void Release(std::string_view path, std::type_index type);
  // Moves asynchronous loads on: decoded files are finished on the main thread. Runs once a frame from the
  // runtime's input phase; a file handed to the workers is always finished by the next frame, so runs repeat.
  static void Pump();
};

// A field that names a resource by path, like `std::shared_ptr<Sprite> icon` or `std::shared_ptr<Template>`.
// It is loaded with its owner; a path that names no file is a content error.
template <typename T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Resource, T>>> {
  static void Load(std::shared_ptr<T>& value, const YAML::Node& node, LoadContext& ctx) {
    value = nullptr;
    if (node.IsNull() || (node.IsScalar() && node.Scalar().empty())) return;
    if (!node.IsScalar()) {
      ctx.Error(node, "需要一个资源路径");
      return;
    }
    if (Resources::FindFile(node.Scalar(), typeid(T)).empty()) {
      ctx.Error(node, "找不到资源 " + node.Scalar());
      return;
    }
    value = Resources::Load<T>(node.Scalar());
    if (!value) ctx.Error(node, "无法读取资源 " + node.Scalar());
  }
  static void Copy(const std::shared_ptr<T>& src, std::shared_ptr<T>& dst, CopyContext&) { dst = src; }
};

}  // namespace rift
