#include "lab_game.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/app_info.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "foundation/web/services_config.h"

namespace rift::lab {

LabGame::LabGame(const LabOptions& options, bool drawing) : realtime_(options.realtime) {
  GameHostSettings settings;
  settings.app.window.headless = !drawing;
  settings.rememberWindow = false;  // every run starts at the same size
  settings.app.seed = options.seed;
  settings.app.virtualFrameSeconds = options.realtime ? 0 : kFrameSeconds;
  if (auto it = options.extra.find("size"); it != options.extra.end()) {
    char x = 0;
    std::istringstream in(it->second);
    in >> settings.app.window.width >> x >> settings.app.window.height;
  }
  // Off-screen unless a window was asked for (the lab never needs a display).
  if (options.extra.count("window") == 0) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  AppInfo::openLinks = false;  // a click on a link never starts a browser from the lab
  if (!options.dataDir.empty()) {
    settings.app.dataFolder = options.dataDir;
  } else {
    std::string pattern = (std::filesystem::temp_directory_path() / "rift-lab-XXXXXX").string();
    if (mkdtemp(pattern.data())) tempData_ = pattern;
    settings.app.dataFolder = tempData_;
  }
  // The lab asks no web or time service unless it is pointed at one (a test's server on loopback).
  ServicesConfig services;
  if (auto it = options.extra.find("services"); it != options.extra.end()) {
    std::ifstream in(it->second);
    std::stringstream text;
    text << in.rdbuf();
    services = ServicesConfig::Parse(text.str());
  }
  ServicesConfig::Set(std::move(services));
  // Another asset folder (a fixture, a generated catalogue) in place of the build's.
  if (auto it = options.extra.find("assets"); it != options.extra.end()) Resources::SetRoot(it->second);
  host_ = std::make_unique<GameHost>(std::move(settings));
}

LabGame::~LabGame() {
  host_.reset();
  if (!tempData_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempData_, ec);
  }
}

std::string LabGame::Open() { return host_->Open(); }

bool LabGame::RunFor(double seconds) {
  // On the wall clock a frame lasts as long as the machine takes: the game's own clock tells when the time is up,
  // so that a wait lasts what it says on a busy machine too.
  if (realtime_) {
    const double end = Runtime::Get().time.unscaledTime + seconds - 1e-9;
    while (Runtime::Get().time.unscaledTime < end) {
      if (!host_->RunFrame()) return false;
      if (afterFrame) afterFrame();
    }
    return true;
  }
  for (double t = 0; t < seconds - 1e-9; t += kFrameSeconds) {
    if (!host_->RunFrame()) return false;
    if (afterFrame) afterFrame();
  }
  return true;
}

bool LabGame::RunUntil(const std::function<bool()>& done, double timeout) {
  // On the wall clock the time-out is the game's clock too, as RunFor's seconds are: counting frames as sixtieths
  // would make it shorter than it says whenever the game runs faster than 60 frames a second.
  const double end = realtime_ ? Runtime::Get().time.unscaledTime + timeout : 0;
  for (double t = 0; realtime_ ? Runtime::Get().time.unscaledTime <= end : t <= timeout; t += kFrameSeconds) {
    if (done()) return true;
    if (!host_->RunFrame()) return false;
    if (afterFrame) afterFrame();
  }
  return done();
}

}  // namespace rift::lab
