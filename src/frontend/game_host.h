// The running game: the application with its window, drawing, sound and input, the services the foundation
// takes from it, the start-up templates and the first scene. The game's main and the lab both boot through it.
#pragma once
#include <memory>
#include <string>

#include "engine/app/app.h"

namespace rift {

class Renderer;

struct GameHostSettings {
  AppSettings app;
  // Where the window state is kept between runs; empty: beside the saves in the data folder.
  bool rememberWindow = true;
};

class GameHost {
 public:
  explicit GameHost(GameHostSettings settings);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Opens everything and loads the first scene; returns an error message for the player on failure
  // (no display, no game data).
  std::string Open();
  int Run() { return app_->Run(); }
  bool RunFrame() { return app_->RunFrame(); }
  void Quit() { app_->Quit(); }

  App& app() { return *app_; }
  Renderer* renderer() { return renderer_.get(); }

 private:
  void RestoreWindowSettings();
  void SaveWindowState();

  GameHostSettings settings_;
  std::unique_ptr<App> app_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace rift
