/*
 * Finds the file behind a path and kind through the registered loaders and caches what they make
 * under that pair. A synchronous load decodes and finishes on the spot; an asynchronous one
 * decodes on a worker, and the per-frame pump then takes it through its dependencies and the
 * finish. Both end in the same cache, where the first entry for a key stays. The shared store has
 * no lock, so a worker touches only the operation it was given. The release functions drop entries
 * that nothing but the cache holds.
 */
#include "engine/scene/resources.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/runtime_service.h"
#include "engine/scene/worker_pool.h"

namespace rift {

namespace fs = std::filesystem;

namespace {

using Key = std::pair<std::string, std::type_index>;

// An asynchronous load: decoded on a worker, then the files it names, then finished on the main thread.
class ResourceOperation final : public LoadOperation {
 public:
  ResourceOperation(Key key, const Resources::Loader& loader, std::string file)
      : key(std::move(key)), loader(loader), file(std::move(file)) {}

  float progress() const override {
    if (done) return 1;
    // The file itself, each file it names and the finish weigh the same; the names are known once decoded.
    float have = decoded ? 1.0f : 0.0f;
    for (auto& d : dependencies) have += d->progress();
    // The 2 covers the file itself and the finish. A decoded file that names two others, one done
    // and one half loaded, gives (1 + 1 + 0.5) / 4 = 0.625.
    return have / static_cast<float>(wanted.size() + 2);
  }
  bool isDone() const override { return done; }

  Key key;
  const Resources::Loader& loader;
  std::string file;
  // Written by the worker before `ready` is set; read on the main thread after waiting for it.
  std::shared_ptr<void> data;
  // Doubles as the failure flag: when it is not empty, the pump starts no dependencies and never
  // calls the finish.
  std::string error;
  std::vector<Resources::Request> wanted;
  std::future<void> ready;

  // The main thread's own mark that it has waited for `ready`; the worker does not set it.
  bool decoded = false;
  bool dependenciesStarted = false;
  // While the load runs, these also keep the results in use, so unloading unused resources cannot
  // drop a dependency before the finish that needs it.
  std::vector<std::shared_ptr<LoadOperation>> dependencies;
  bool done = false;
};

// A load that was over before it began: found in the cache, or nothing to find.
class FinishedOperation final : public LoadOperation {
 public:
  explicit FinishedOperation(std::shared_ptr<Resource> loaded) { result = std::move(loaded); }
  float progress() const override { return 1; }
  bool isDone() const override { return true; }
};

// Moves the loads on from each runtime's input phase.
struct ResourcePump {
  void Install(Runtime& rt, const std::shared_ptr<ResourcePump>& self) {
    rt.AddPhaseHook(
        Phase::Input, [self] { Resources::Pump(); }, self.get());
  }
};

struct ResourceState {
  std::deque<Resources::Loader> loaders;  // a deque, so operations may keep a reference to their loader
  std::string root;
  bool rootFound = false;
  std::map<Key, std::shared_ptr<Resource>> cache;
  std::set<Key> releasedWithScene;  // cached by a loader that lets its kind go at a scene change
  // The same operations as in `pending`, by key, so that a second request for a running load gets
  // the operation already under way. The pump takes a finished load out of both.
  std::map<Key, std::shared_ptr<ResourceOperation>> inFlight;
  std::vector<std::shared_ptr<ResourceOperation>> pending;  // in the order they began
  std::vector<std::function<void()>> releaseHooks;
};

// A function-local static is built on first use. Loaders register while statics are being
// initialized, when a plain global in another source file might not exist yet.
ResourceState& Store() {
  static ResourceState state;
  return state;
}

// Follows the Linux link to the running executable and prefers the folder beside it over the
// installed one. When neither exists it still returns the first, so later lookups simply find no
// file. If the link cannot be read, the relative path depends on the working directory.
std::string FindRoot() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "assets";
  fs::path dir = exe.parent_path();
  if (fs::is_directory(dir / "assets")) return (dir / "assets").string();
  fs::path installed = dir / ".." / "share" / "rift-fighters" / "assets";
  if (fs::is_directory(installed)) return fs::weakly_canonical(installed).string();
  return (dir / "assets").string();
}

// `accepts` can refuse a path whatever its folder. Folders match as plain prefixes, so the closing
// slash matters: "Prefabs/" does not take in "PrefabsOld/Box".
bool InFolders(std::string_view path, const Resources::Loader& loader) {
  if (loader.accepts && !loader.accepts(path)) return false;
  if (loader.folders.empty()) return true;
  return std::any_of(loader.folders.begin(), loader.folders.end(),
                     [&](const std::string& f) { return path.starts_with(f); });
}

// The loader and file of a path for a kind; null when none reads it.
const Resources::Loader* Locate(std::string_view path, std::type_index type, std::string& file) {
  for (auto& loader : Store().loaders) {
    if (loader.type != type || !InFolders(path, loader)) continue;
    // The first file found wins, by order of registration and then of endings: the text loader
    // takes a.json before a.txt when both exist.
    for (auto& ext : loader.extensions) {
      std::string candidate = fmt::format("{}/{}{}", Resources::Root(), path, ext);
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec)) {
        file = std::move(candidate);
        return &loader;
      }
    }
  }
  return nullptr;
}

// Turns an exception from the finish into a logged null, so one broken file ends its own load and
// not the whole pump pass.
std::shared_ptr<Resource> Finish(const Resources::Loader& loader, std::shared_ptr<void> data, const std::string& file) {
  std::shared_ptr<Resource> res;
  try {
    res = loader.finish(std::move(data), file);
  } catch (const std::exception& e) {
    Log::Error("[Resources] {}: {}", Resources::RelativeFile(file), e.what());
    return nullptr;
  }
  return res;
}

// Whether `op` waits, directly or through others, for `target`; a cycle of names must not stall both loads.
bool WaitsFor(const LoadOperation& op, const LoadOperation& target) {
  // An operation of another class is already over and waits for nothing, which ends the recursion.
  auto* running = dynamic_cast<const ResourceOperation*>(&op);
  if (!running) return false;
  for (auto& d : running->dependencies)
    if (d.get() == &target || WaitsFor(*d, target)) return true;
  return false;
}

// Without a runtime there is no phase to hook into, and loads move on only when something calls
// Pump directly.
void EnsurePumpHook() {
  if (Runtime::Exists()) RuntimeService<ResourcePump>();
}

bool ReadFile(const std::string& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  // An empty file sets the fail bit of `text`, which is not looked at, so it reads as an empty
  // string and counts as success.
  text << in.rdbuf();
  out = std::move(text).str();
  return true;
}

// Text assets: JSON tables, XML documents and plain lists.
const bool textLoaderRegistered [[maybe_unused]] = [] {
  Resources::RegisterLoader({
      .type = typeid(TextAsset),
      .extensions = {".json", ".txt", ".xml"},
      .decode = [](const std::string& file) -> std::shared_ptr<void> {
        auto text = std::make_shared<std::string>();
        // Throwing is how a decode reports failure; both kinds of load catch it and log the
        // message with the file.
        if (!ReadFile(file, *text)) throw std::runtime_error("无法读取文件");
        return text;
      },
      .finish = [](std::shared_ptr<void> decoded, const std::string&) -> std::shared_ptr<Resource> {
        auto asset = std::make_shared<TextAsset>();
        // The text is moved out, so decoded data can be finished only once.
        asset->text = std::move(*std::static_pointer_cast<std::string>(decoded));
        return asset;
      },
  });
  return true;
}();

}  // namespace

void Resources::RegisterLoader(Loader loader) { Store().loaders.push_back(std::move(loader)); }

const std::string& Resources::Root() {
  ResourceState& s = Store();
  if (!s.rootFound) {
    s.root = FindRoot();
    s.rootFound = true;
  }
  return s.root;
}

// Trailing slashes are cut because RelativeFile expects the separator right after the root:
// "data//" becomes "data", while a lone "/" stays.
void Resources::SetRoot(std::string root) {
  ResourceState& s = Store();
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  s.root = std::move(root);
  s.rootFound = true;
  // Whatever was cached came from the old root.
  s.cache.clear();
}

std::string Resources::FindFile(std::string_view path, std::type_index type) {
  // Locate writes here only on a match, so a miss returns the empty string.
  std::string file;
  Locate(path, type, file);
  return file;
}

// `found` is left as it was when the result is false.
bool Resources::FindAnyKind(std::string_view path, std::type_index except, std::type_index& found) {
  for (auto& loader : Store().loaders) {
    if (loader.type == except) continue;
    std::string file;
    if (Locate(path, loader.type, file)) {
      found = loader.type;
      return true;
    }
  }
  return false;
}

std::string Resources::RelativeFile(std::string_view file) {
  const std::string& root = Root();
  // The slash test keeps look-alike folders apart: under the root "assets", "assets/a.yaml"
  // becomes "a.yaml" but "assets_old/a.yaml" comes back whole.
  if (file.size() > root.size() && file.starts_with(root) && file[root.size()] == '/')
    return std::string(file.substr(root.size() + 1));
  return std::string(file);
}

namespace {
std::string_view LastPart(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Only the start and the last part count, so depth does not matter: "Roles/Effects/Spark/clips"
// matches, "Roles/Spark/clipset" does not.
bool Resources::IsRoleClipPath(std::string_view path) {
  std::string_view last = LastPart(path);
  return path.starts_with("Roles/") && (last == "clips" || last.ends_with("_clips"));
}

bool Resources::IsRoleDataPath(std::string_view path) {
  std::string_view last = LastPart(path);
  return IsRoleClipPath(path) || (path.starts_with("Roles/") && (last == "look" || last == "moves"));
}

std::vector<std::string> Resources::List(std::string_view folder, std::type_index type) {
  std::vector<std::string> out;
  std::string base(folder);
  while (!base.empty() && base.back() == '/') base.pop_back();
  // With an error code, a missing folder gives an empty iteration instead of an exception, and so
  // an empty list.
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(fs::path(Root()) / base, ec)) {
    if (!entry.is_regular_file()) continue;
    std::string ext = entry.path().extension().string();
    std::string path = base + "/" + entry.path().stem().string();
    for (auto& loader : Store().loaders)
      if (loader.type == type && InFolders(path, loader) &&
          std::find(loader.extensions.begin(), loader.extensions.end(), ext) != loader.extensions.end()) {
        out.push_back(path);
        break;
      }
  }
  std::sort(out.begin(), out.end());
  // Files that differ only in their ending give the same path, so a.json and a.txt are listed
  // once. unique drops neighbours only, hence the sort before it.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::shared_ptr<Resource> Resources::Load(std::string_view path, std::type_index type) {
  ResourceState& s = Store();
  Key key{std::string(path), type};
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  std::string file;
  const Loader* loader = Locate(path, type, file);
  // Failures are not cached, so each later call searches and logs again.
  if (!loader) {
    Log::Warning("[Resources] 找不到资源：{}", path);
    return nullptr;
  }
  std::shared_ptr<void> data;
  try {
    data = loader->decode(file);
  } catch (const std::exception& e) {
    Log::Error("[Resources] {}: {}", RelativeFile(file), e.what());
    return nullptr;
  }
  auto res = Finish(*loader, std::move(data), file);
  if (!res) return nullptr;
  res->path_ = key.first;
  // A load inside the finish (a template naming itself) may already have cached it; the first one stays.
  if (loader->releaseWithScene) s.releasedWithScene.insert(key);
  auto [it, inserted] = s.cache.emplace(std::move(key), res);
  // Not `res`: if the key was already there, emplace kept the older entry, and returning that one
  // gives all callers the same object.
  return it->second;
}

std::shared_ptr<LoadOperation> Resources::LoadAsync(std::string_view path, std::type_index type) {
  ResourceState& s = Store();
  Key key{std::string(path), type};
  if (auto it = s.cache.find(key); it != s.cache.end()) return std::make_shared<FinishedOperation>(it->second);
  if (auto it = s.inFlight.find(key); it != s.inFlight.end()) return it->second;
  std::string file;
  const Loader* loader = Locate(path, type, file);
  if (!loader) {
    Log::Warning("[Resources] 找不到资源：{}", path);
    return std::make_shared<FinishedOperation>(nullptr);
  }
  auto op = std::make_shared<ResourceOperation>(key, *loader, file);
  // A promise can only be moved; sharing it keeps the lambda copyable.
  auto ready = std::make_shared<std::promise<void>>();
  op->ready = ready->get_future();
  WorkerPool::Shared().Submit([op, ready] {
    try {
      op->data = op->loader.decode(op->file);
      if (op->loader.dependencies) op->wanted = op->loader.dependencies(op->data);
    } catch (const std::exception& e) {
      op->error = e.what();
    }
    // Set after a failed decode as well, because the pump waits for it without a time limit.
    ready->set_value();
  });
  s.inFlight.emplace(key, op);
  s.pending.push_back(op);
  EnsurePumpHook();
  return op;
}

size_t Resources::CachedCount(std::type_index type) {
  const auto& cache = Store().cache;
  return static_cast<size_t>(
      std::count_if(cache.begin(), cache.end(), [&](const auto& entry) { return entry.first.second == type; }));
}

// A use count of 1 means that only the cache holds the entry. This is a single pass in key order:
// a picture under "Art/" held only by a template under "Prefabs/" is passed before the template
// goes, and stays until the next call.
void Resources::UnloadUnused() {
  ResourceState& s = Store();
  std::erase_if(s.cache, [&](const auto& entry) {
    if (entry.second.use_count() != 1) return false;
    // The mark goes with the entry, or a later load by a loader that keeps its resources would
    // inherit it.
    s.releasedWithScene.erase(entry.first);
    return true;
  });
}

void Resources::ReleaseSceneResources() {
  ResourceState& s = Store();
  std::erase_if(s.cache, [&](const auto& entry) {
    // The order of the two tests matters: the mark may go only together with the entry. Swapped, a
    // resource still in use would lose its mark and be passed over at later scene changes.
    return entry.second.use_count() == 1 && s.releasedWithScene.erase(entry.first) > 0;
  });
  for (auto& hook : s.releaseHooks) hook();
}

void Resources::AddSceneReleaseHook(std::function<void()> hook) { Store().releaseHooks.push_back(std::move(hook)); }

void Resources::Release(std::string_view path, std::type_index type) {
  ResourceState& s = Store();
  const Key key{std::string(path), type};
  auto it = s.cache.find(key);
  if (it != s.cache.end() && it->second.use_count() == 1 && s.releasedWithScene.erase(key) > 0) s.cache.erase(it);
}

// A load needs at least two passes. The first waits for the worker and stops there; the second
// finishes the load if it has nothing to wait for, or else starts its dependencies and leaves the
// finish to a later pass.
void Resources::Pump() {
  ResourceState& s = Store();
  // Finishing may begin new loads; those move on from the next frame.
  auto ops = s.pending;
  for (auto& op : ops) {
    if (!op->decoded) {
      // The worker had the whole last frame; waiting here keeps the frame a load ends on the same every run.
      op->ready.wait();
      op->decoded = true;
      continue;
    }
    if (!op->dependenciesStarted && op->error.empty()) {
      op->dependenciesStarted = true;
      for (auto& want : op->wanted) {
        // A file that names itself would otherwise wait for its own end.
        if (want.path == op->key.first && want.type == op->key.second) continue;
        auto dependency = LoadAsync(want.path, want.type);
        // When A and B name each other and A starts first, A waits for B; B then finds A already
        // waiting for it, leaves it out and finishes first.
        if (!WaitsFor(*dependency, *op)) op->dependencies.push_back(std::move(dependency));
      }
      if (!op->dependencies.empty()) continue;
    }
    bool waiting = std::any_of(op->dependencies.begin(), op->dependencies.end(),
                               [](const std::shared_ptr<LoadOperation>& d) { return !d->isDone(); });
    if (waiting) continue;
    if (auto it = s.cache.find(op->key); it != s.cache.end()) {
      op->result = it->second;  // loaded in the meantime by a synchronous load
    } else if (!op->error.empty()) {
      Log::Error("[Resources] {}: {}", RelativeFile(op->file), op->error);
    } else if (auto res = Finish(op->loader, std::move(op->data), op->file)) {
      res->path_ = op->key.first;
      if (op->loader.releaseWithScene) s.releasedWithScene.insert(op->key);
      // The finish may itself have loaded this key; emplace then returns the entry already there.
      op->result = s.cache.emplace(op->key, res).first->second;
    }
    // Reached after a failure too, with `result` left null, so loads that wait for this one still
    // go on.
    op->done = true;
    op->dependencies.clear();
    s.inFlight.erase(op->key);
  }
  // Filters `pending` itself, not the copy, so loads begun during this pass are kept.
  std::erase_if(s.pending, [](const std::shared_ptr<ResourceOperation>& op) { return op->done; });
}

}  // namespace rift
