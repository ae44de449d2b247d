// Scenes by name: assets/Scenes/NAME.yaml, a list of root objects. A load builds the objects as an inactive
// tree and then switches the runtime to it; an asynchronous load spreads the work over frames and can hold
// its activation until the caller allows it.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/scene/resources.h"

namespace rift {

// A running asynchronous scene load. Progress runs from 0 to 0.9 over reading the file, loading what it names
// and building its objects; while `allowSceneActivation` is false it stops at 0.9 and the scene waits.
class SceneLoadOperation final : public LoadOperation {
 public:
  bool allowSceneActivation = true;
  float progress() const override;
  bool isDone() const override;
  const std::string& sceneName() const { return sceneName_; }
  // Nothing was loaded: no such scene or an unreadable file. The operation is done at once.
  bool failed() const { return failed_; }

 private:
  friend class SceneManager;
  struct Work;
  std::string sceneName_;
  bool failed_ = false;
  std::shared_ptr<Work> work_;
};

class SceneManager {
 public:
  // Builds the scene now and switches to it at the start of the next frame, so the code that asked finishes
  // its frame in the old scene. An unknown name logs an error and changes nothing.
  static void LoadScene(std::string_view name);
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
  // The name of the scene the runtime runs now ("" before the first load).
  static const std::string& activeSceneName();
  static bool Exists(std::string_view name);
  // Every scene under Scenes/, sorted.
  static std::vector<std::string> List();
  // The first scene of the program, named by `startScene` in Config/project.yaml ("Start" when unset).
  static std::string StartSceneName();

  // The scene's objects as an inactive tree, not switched to. Content mistakes are logged with file and line;
  // returns null when the file is missing or not a list of objects.
  static std::unique_ptr<Scene> BuildScene(std::string_view name);

  // Runs from the runtime's input phase: moves asynchronous loads on and makes pending switches.
  static void Pump();
};

}  // namespace rift
