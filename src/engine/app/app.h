// The application: the runtime, the window (or none), the devices and the web client, and the loop that runs
// frames until the game quits.
//
// The game runs on the wall clock with a frame-rate cap; the lab runs on a virtual clock, a fixed time per frame,
// with or without a window, so that a run with the same seed repeats exactly.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/window.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/net/http.h"

namespace rift {

struct AppSettings {
  WindowSettings window;
  uint64_t seed = 1;
  // Frames a second at most on the wall clock; 0 for no cap.
  int targetFrameRate = 60;
  // Above 0: a virtual clock that advances this much every frame and never waits.
  double virtualFrameSeconds = 0;
  // The per-user data folder; empty for the platform's own.
  std::string dataFolder;
};

class App {
 public:
  explicit App(AppSettings settings);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  static App* Current();

  // Opens the data folder, the log file, the window and the devices. Returns an error message on failure
  // (for instance no display), which main prints before exiting with a non-zero code.
  std::string Open();
  // Runs frames until the game quits; returns the exit code.
  int Run();
  // One frame; false once the game has quit.
  bool RunFrame();

  // The game's own quit; closing the window and a termination signal come here too. The quit hooks run once.
  void Quit();
  bool quitting() const { return quitting_; }
  // Called once when the game quits, before anything is torn down: the place to save.
  void AddQuitHook(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }
  // Called with true when the window loses focus (the game is paused in the background), false when it regains it.
  void AddPauseListener(std::function<void(bool)> listener) { pauseListeners_.push_back(std::move(listener)); }
  bool paused() const { return paused_; }

  void ToggleFullscreen();

  Runtime& runtime() { return *runtime_; }
  Input& input() { return *input_; }
  HttpClient& http() { return *http_; }
  Window* window() { return window_.get(); }
  const AppSettings& settings() const { return settings_; }

 private:
  void OnSystemEvent(const union SDL_Event& event);
  void SetPaused(bool paused);
  void RunQuitHooks();

  AppSettings settings_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<Window> window_;
  std::vector<std::function<void()>> quitHooks_;
  std::vector<std::function<void(bool)>> pauseListeners_;
  bool sdlStarted_ = false;
  bool quitting_ = false;
  bool quitHooksRan_ = false;
  bool paused_ = false;
  double lastFrameTime_ = -1;
};

}  // namespace rift
