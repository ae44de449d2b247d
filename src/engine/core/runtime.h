// The runtime: owns the scenes and runs one frame in a fixed order of phases.
//
// One frame: input and network; pending starts; zero or more physics steps (scripts, move bodies, overlaps,
// step waits, the host's calls to itself); per-frame scripts; sequences, delayed calls and tweens; animation;
// late scripts; deferred destruction; drawing; end-of-frame waits.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace rift {

class Scene final {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
  Object* Find(std::string_view path) const;
  // Adds a root built by a loader before the scene is switched to; SwitchScene wakes it.
  void AddRoot(std::unique_ptr<Object> root);

 private:
  friend class Runtime;
  friend class Object;
  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
};

struct TimeState {
  static constexpr float kStep = 0.02f;  // the physics step, the same on every device
  float deltaTime = 0;                   // scaled frame time
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = kStep;
  float timeScale = 1;
  double time = 0;          // scaled time since start
  double unscaledTime = 0;  // real time since start
  double fixedTime = 0;     // physics-step time
  long frameCount = 0;
  long stepCount = 0;
  bool inFixedStep = false;
  float stepAlpha = 1;  // how far drawing is between the last two physics steps

  // Holds that stop time: the pause menu and a video that pauses the game each take one, keyed by themselves, and
  // let it go when they close (also from their destruction). While any hold stands the scale stays 0, and a scale
  // asked for meanwhile through SetScale (the end of a slow motion) waits until the last hold is let go.
  void Hold(const void* holder) {
    if (std::find(holders_.begin(), holders_.end(), holder) != holders_.end()) return;
    if (holders_.empty()) resumeScale_ = timeScale;
    holders_.push_back(holder);
    timeScale = 0;
  }
  void Release(const void* holder) {
    auto it = std::find(holders_.begin(), holders_.end(), holder);
    if (it == holders_.end()) return;
    holders_.erase(it);
    if (holders_.empty()) timeScale = resumeScale_;
  }
  // Time is held at 0 by the pause menu or a pausing video.
  bool IsHeld() const { return !holders_.empty(); }
  // The scale for effects that change the pace of the game: now, or once the last hold is let go.
  void SetScale(float scale) {
    if (IsHeld())
      resumeScale_ = scale;
    else
      timeScale = scale;
  }
  float resumeScale() const { return IsHeld() ? resumeScale_ : timeScale; }

 private:
  std::vector<const void*> holders_;
  float resumeScale_ = 1;
};

// The uniform random source of the game. Integer draws exclude the upper bound.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  float Value();  // 0 to 1
  std::mt19937_64& engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

enum class Phase {
  Input,         // devices and network
  StepMove,      // inside a physics step, after scripts: move bodies
  StepContacts,  // inside a physics step: report overlaps
  StepLate,      // inside a physics step, after step waits: the host's calls to itself
  Tweens,        // after sequences and delayed calls
  Animation,
  Draw,
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  static Runtime& Get();
  static bool Exists();

  TimeState time;
  Random random;
  // The draws of what is only looked at (particles): apart from the game's, so that an effect added or taken away
  // leaves every match as it was. Seeded with the game's seed.
  Random looks;
  Scheduler scheduler;

  // Objects
  Object* CreateObject(std::string name, Object* parent = nullptr);
  // A template root is inactive and owned by the caller (the resource cache).
  std::unique_ptr<Object> CreateTemplate(std::string name);
  // Deep copy with inner references remapped; Awake runs inside.
  Object* Instantiate(const Object& original, Object* parent = nullptr);
  Object* Instantiate(const Object& original, Object* parent, glm::vec3 localPosition);
  void Destroy(Object* object, float delay = 0);
  void Destroy(Component* component);
  void DontDestroyOnLoad(Object* object);
  // Runs the lifecycle of a tree built by hand or by a loader: Awake, OnEnable, Start queued.
  void Activate(Object* object);

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  // Replaces the active scene: the old one is torn down (destruction hooks run), the new one wakes.
  void SwitchScene(std::unique_ptr<Scene> scene);

  template <typename T>
  T* FindObjectOfType() const {
    for (Scene* s : {active_.get(), persistent_.get()})
      for (auto& root : s->roots_)
        if (T* t = root->GetComponentInChildren<T>(false)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Scene* s : {active_.get(), persistent_.get()})
      for (auto& root : s->roots_)
        if (root->activeSelf()) root->GetComponentsInChildren<T>(out, false);
    return out;
  }
  Object* FindObject(std::string_view name) const;

  // Frames
  void AddPhaseHook(Phase phase, std::function<void()> hook, const void* key = nullptr);
  void RemovePhaseHooks(const void* key);
  // Runs one frame that took `realSeconds` of wall-clock time.
  void Frame(double realSeconds);
  int maxStepsPerFrame = 8;
  // What the main loop aims for; the game's settings change it.
  int targetFrameRate = 60;
  bool vSync = false;
  bool quitRequested = false;
  void Quit() { quitRequested = true; }

  // Called by Object and Component.
  void OnComponentAwake(Component* c);
  void QueueStart(Component* c);

 private:
  void RunPendingStarts();
  void RunStep();
  void RunHooks(Phase phase);
  void ProcessDestroyQueue();
  void DestroyNow(Object* object);
  void TearDown(Object* object);
  void RunInvokes();
  // Takes the components that `drop` picks out of every list of updating components.
  template <typename F>
  void DropUpdating(F&& drop);
  friend class Component;

  struct Hook {
    Phase phase;
    std::function<void()> fn;
    const void* key;
  };
  struct DelayedDestroy {
    Ref<Object> object;
    double at;
  };
  struct Invocation {
    Ref<Component> target;
    std::string method;
    double at;
  };

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Hook> hooks_;
  // The awoken components whose class has a FixedUpdate, an Update and a LateUpdate of its own, each in the order
  // they woke. Destroyed ones stay until the frame's end.
  std::vector<Component*> fixedUpdating_, updating_, lateUpdating_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Object*> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroy_;
  std::vector<Invocation> invocations_;
  std::vector<Component*> destroyedComponents_;
  double stepAccumulator_ = 0;
  Runtime* previous_ = nullptr;
};

}  // namespace rift
