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

class Resources {
 public:
  // How one kind of resource is read. `decode` may run on a worker thread and must touch no runtime state;
  // `finish` runs on the main thread (uploading a texture, building a template tree).
  struct Loader {
    std::type_index type;
    std::vector<std::string> extensions;  // ".png", ".yaml", ...
    std::function<std::shared_ptr<void>(const std::string& file)> decode;
    std::function<std::shared_ptr<Resource>(std::shared_ptr<void> decoded, const std::string& file)> finish;
  };
  static void RegisterLoader(Loader loader);

  // The folder that holds the assets: beside the executable in a build, or the installed share folder.
  static const std::string& Root();
  static void SetRoot(std::string root);
  // The file behind a path for a kind, or "" when there is none.
  static std::string FindFile(std::string_view path, std::type_index type);
  // Every resource path of a kind directly inside a folder, sorted.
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
  // Drops cached resources nobody else holds.
  static void UnloadUnused();
};

}  // namespace rift
