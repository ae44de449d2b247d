/*
 * Builds scenes from YAML object lists, in one call or spread over frames, and gives them to the
 * runtime in its input phase. Both ways share one work record: it takes the parsed content, builds
 * the roots under a temporary holder and then moves them into a scene. A synchronous load leaves
 * its scene as the pending switch for the next pump. An asynchronous load moves through its
 * stages, at most one per pump, and can wait fully built until activation is allowed.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <filesystem>
#include <future>

#include "engine/core/log.h"
#include "engine/core/runtime_service.h"
#include "engine/scene/content_reader.h"
#include "engine/scene/worker_pool.h"

namespace rift {

namespace fs = std::filesystem;

namespace {

// Objects built in one frame of an asynchronous load, at least one root: small enough to keep a frame smooth,
// and counted rather than timed, so a run repeats.
constexpr int kObjectsPerFrame = 64;

// Shares of the progress bar: reading the file, loading what it names, building its objects.
constexpr float kReadShare = 0.1f;
constexpr float kDependencyShare = 0.5f;
constexpr float kBuildShare = 0.3f;
// Adds up to 0.9, where progress stays while a built scene waits for activation; the last tenth
// comes with the switch.
constexpr float kHeldProgress = kReadShare + kDependencyShare + kBuildShare;

std::string SceneFile(std::string_view name) { return fmt::format("{}/Scenes/{}.yaml", Resources::Root(), name); }

// Counts the node and everything below its `children`: a root with two children, one of which has
// a child, gives 4. An instance of a template counts as one object, however large the template is.
int CountObjects(const YAML::Node& node) {
  int count = 1;
  if (node.IsMap())
    if (const YAML::Node children = node["children"]; children && children.IsSequence())
      for (const auto& child : children) count += CountObjects(child);
  return count;
}

}  // namespace

// A scene's objects being built under one holder, so that paths from the scene's top reach every root.
struct SceneLoadOperation::Work {
  enum class Stage { Reading, Dependencies, Building, Ready, Done };

  bool Begin(std::shared_ptr<ParsedContent> parsed) {
    content = std::move(parsed);
    if (!content->error.empty()) {
      Log::Error("{}:{}: {}", content->file, content->errorLine, content->error);
      return false;
    }
    const YAML::Node& doc = content->document;
    // A null document passes and becomes a scene without roots.
    if (!doc.IsNull() && !doc.IsSequence()) {
      Log::Error("{}:{}: 场景文件需要一个对象列表", content->file, doc.Mark().line + 1);
      return false;
    }
    holder = Runtime::Get().CreateTemplate("(scene)");
    context = std::make_unique<LoadContext>(content->file, holder.get());
    return true;
  }

  // Builds roots until `budget` objects are done; returns true when every root is built.
  bool Build(int budget) {
    const YAML::Node& doc = content->document;
    const size_t total = doc.IsSequence() ? doc.size() : 0;
    ContentReader reader(*context);
    int spent = 0;
    // The budget is checked between roots, never inside one. With 64 and roots of 40, 30 and 10
    // objects, the first call builds two roots (70 objects) and the next call the third.
    while (built < total && (spent == 0 || spent < budget)) {
      spent += CountObjects(doc[built]);
      reader.BuildObject(doc[built], holder.get());
      ++built;
    }
    if (built < total) return false;
    // Runs once all roots exist, since a path may lead to a root later in the list, and before the
    // roots leave the holder that paths start from.
    context->RunFixups();
    scene = std::make_unique<Scene>(name);
    for (auto& root : holder->ReleaseChildren()) scene->AddRoot(std::move(root));
    return true;
  }

  // Measured in roots, not objects; an empty scene counts as fully built, which also avoids
  // dividing by zero.
  float BuildFraction() const {
    const YAML::Node& doc = content->document;
    return doc.IsSequence() && doc.size() > 0 ? static_cast<float>(built) / static_cast<float>(doc.size()) : 1.0f;
  }

  std::string name;
  Stage stage = Stage::Reading;
  std::future<std::shared_ptr<ParsedContent>> reading;
  std::shared_ptr<ParsedContent> content;
  std::vector<std::shared_ptr<LoadOperation>> dependencies;
  std::unique_ptr<Object> holder;
  // Made with a pointer to the holder and declared after it, so it is destroyed first.
  std::unique_ptr<LoadContext> context;
  // Index of the next root, kept between calls so that each frame goes on where the last one
  // stopped.
  size_t built = 0;
  std::unique_ptr<Scene> scene;
};

namespace {

// The loads and the pending switch of one runtime; a new runtime starts with none.
struct SceneLoads {
  void Install(Runtime& rt, const std::shared_ptr<SceneLoads>& self) {
    rt.AddPhaseHook(
        Phase::Input, [self] { SceneManager::Pump(); }, self.get());
  }
  std::vector<std::shared_ptr<SceneLoadOperation>> loads;  // in the order they began
  std::unique_ptr<Scene> pendingSwitch;
};

SceneLoads& Loads() { return RuntimeService<SceneLoads>(); }

}  // namespace

float SceneLoadOperation::progress() const {
  // A failed load reports full progress and counts as done, so a loop that waits for it ends.
  if (failed_ || !work_) return 1;
  using Stage = Work::Stage;
  switch (work_->stage) {
    case Stage::Reading:
      return 0;
    case Stage::Dependencies: {
      if (work_->dependencies.empty()) return kReadShare + kDependencyShare;
      float sum = 0;
      for (auto& d : work_->dependencies) sum += d->progress();
      // Two dependencies at 1 and 0.5 give 0.1 + 0.5 * 1.5 / 2 = 0.475.
      return kReadShare + kDependencyShare * sum / static_cast<float>(work_->dependencies.size());
    }
    case Stage::Building:
      return kReadShare + kDependencyShare + kBuildShare * work_->BuildFraction();
    case Stage::Ready:
      return kHeldProgress;
    case Stage::Done:
      return 1;
  }
  return 1;
}

bool SceneLoadOperation::isDone() const { return failed_ || !work_ || work_->stage == Work::Stage::Done; }

bool SceneManager::Exists(std::string_view name) {
  std::error_code ec;
  return !name.empty() && fs::is_regular_file(SceneFile(name), ec);
}

std::vector<std::string> SceneManager::List() {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(fs::path(Resources::Root()) / "Scenes", ec))
    if (entry.is_regular_file() && entry.path().extension() == ".yaml") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Falls back to "Start" when the file is missing, cannot be parsed or has no scalar `startScene`.
std::string SceneManager::StartSceneName() {
  std::string file = Resources::Root() + "/Config/project.yaml";
  std::error_code ec;
  if (fs::is_regular_file(file, ec)) {
    try {
      if (YAML::Node start = YAML::LoadFile(file)["startScene"]; start && start.IsScalar()) return start.Scalar();
    } catch (const YAML::Exception& e) {
      Log::Error("Config/project.yaml:{}: {}", e.mark.line + 1, e.msg);
    }
  }
  return "Start";
}

const std::string& SceneManager::activeSceneName() { return Runtime::Get().activeScene().name(); }

std::unique_ptr<Scene> SceneManager::BuildScene(std::string_view name) {
  if (!Exists(name)) {
    Log::Error("找不到场景：{}（Scenes/{}.yaml）", name, name);
    return nullptr;
  }
  SceneLoadOperation::Work work;
  work.name = std::string(name);
  if (!work.Begin(ParseContentFile(SceneFile(name)))) return nullptr;
  // The largest budget builds all roots in this one call. The content's dependency list is not
  // used here, so resources are loaded as the fields that name them are read.
  work.Build(std::numeric_limits<int>::max());
  return std::move(work.scene);
}

void SceneManager::LoadScene(std::string_view name) {
  auto scene = BuildScene(name);
  if (!scene) return;
  // A second call before the next pump replaces this scene, which then never becomes active; a
  // failed build leaves an earlier pending one in place.
  Loads().pendingSwitch = std::move(scene);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->sceneName_ = std::string(name);
  if (!Exists(name)) {
    Log::Error("找不到场景：{}（Scenes/{}.yaml）", name, name);
    // Returned without being queued, so the pump can rely on `work_` being set.
    op->failed_ = true;
    return op;
  }
  op->work_ = std::make_shared<SceneLoadOperation::Work>();
  op->work_->name = op->sceneName_;
  // A packaged task can only be moved, hence the shared pointer. An exception from the parse is
  // stored and thrown again by `reading.get()` in the pump.
  auto task = std::make_shared<std::packaged_task<std::shared_ptr<ParsedContent>()>>(
      [file = SceneFile(name)] { return ParseContentFile(file); });
  op->work_->reading = task->get_future();
  WorkerPool::Shared().Submit([task] { (*task)(); });
  Loads().loads.push_back(op);
  return op;
}

void SceneManager::Pump() {
  SceneLoads& s = Loads();
  if (s.pendingSwitch) {
    Runtime::Get().SwitchScene(std::move(s.pendingSwitch));
    // Comes after the switch, when the new scene already holds what it uses, because only
    // resources held by nobody else are dropped.
    Resources::ReleaseSceneResources();
  }
  // A copy, since a load begun during the loop adds to `s.loads` and would invalidate its
  // iterators.
  auto loads = s.loads;
  using Stage = SceneLoadOperation::Work::Stage;
  for (auto& op : loads) {
    auto& work = *op->work_;
    switch (work.stage) {
      case Stage::Reading:
        // The worker had the whole last frame; waiting here keeps the frame a load ends on the same every run.
        if (!work.Begin(work.reading.get())) {
          op->failed_ = true;
          break;
        }
        for (auto& want : work.content->dependencies)
          work.dependencies.push_back(Resources::LoadAsync(want.path, want.type));
        work.stage = Stage::Dependencies;
        break;
      case Stage::Dependencies:
        if (std::all_of(work.dependencies.begin(), work.dependencies.end(),
                        [](const std::shared_ptr<LoadOperation>& d) { return d->isDone(); }))
          work.stage = Stage::Building;
        break;
      case Stage::Building:
        if (work.Build(kObjectsPerFrame)) work.stage = Stage::Ready;
        break;
      case Stage::Ready:
        if (op->allowSceneActivation) {
          Runtime::Get().SwitchScene(std::move(work.scene));
          // Until now these kept the loaded resources in use. They go before the release, which
          // would otherwise have to keep even those the scene does not hold.
          work.dependencies.clear();
          Resources::ReleaseSceneResources();
          work.stage = Stage::Done;
        }
        break;
      case Stage::Done:
        break;
    }
  }
  std::erase_if(s.loads, [](const std::shared_ptr<SceneLoadOperation>& op) { return op->isDone(); });
}

}  // namespace rift
