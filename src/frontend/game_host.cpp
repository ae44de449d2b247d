#include "frontend/game_host.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/app_info.h"
#include "engine/core/log.h"
#include "engine/media/audio.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/core/canvas.h"
#include "foundation/global_data.h"
#include "foundation/host_services.h"
#include "frontend/game_startup.h"

namespace rift {

namespace {

// The window opens as it was last left: its size and whether it filled the screen, kept outside the saves
// because the saves are read only after the start button.
std::string WindowStateFile() { return AppInfo::dataPath() + "window.json"; }

}  // namespace

GameHost::GameHost(GameHostSettings settings) : settings_(std::move(settings)) {}

GameHost::~GameHost() {
  // Drawing goes before the runtime it hooks into.
  renderer_.reset();
  app_.reset();
  HostServices::Get() = HostServices{};
}

void GameHost::RestoreWindowSettings() {
  std::ifstream in(WindowStateFile());
  if (!in) return;
  try {
    auto state = nlohmann::json::parse(in);
    auto& w = settings_.app.window;
    w.width = std::clamp(state.value("width", w.width), 640, 7680);
    w.height = std::clamp(state.value("height", w.height), 360, 4320);
    w.fullscreen = state.value("fullscreen", w.fullscreen);
  } catch (const std::exception& e) {
    // Not JSON, or not a file at all (a folder in its place): the window opens at its default.
    Log::Warning("窗口状态无法读取：{} {}", WindowStateFile(), e.what());
  }
}

void GameHost::SaveWindowState() {
  Window* window = app_ ? app_->window() : nullptr;
  if (!settings_.rememberWindow || !window || window->headless()) return;
  glm::ivec2 size =
      window->fullscreen() ? glm::ivec2(settings_.app.window.width, settings_.app.window.height) : window->size();
  nlohmann::json state = {{"width", size.x}, {"height", size.y}, {"fullscreen", window->fullscreen()}};
  std::string file = WindowStateFile();
  std::ofstream out(file + ".tmp", std::ios::trunc);
  out << state.dump();
  out.close();
  std::error_code ec;
  if (out) std::filesystem::rename(file + ".tmp", file, ec);
}

std::string GameHost::Open() {
  // The data folder decides where the window state lives, so it is chosen before the window opens.
  if (settings_.rememberWindow) {
    std::string error;
    if (!AppInfo::UseDataFolder(settings_.app.dataFolder, &error)) return error;
    RestoreWindowSettings();
  }
  const std::string& root = Resources::Root();
  if (!std::filesystem::exists(root + "/Config/project.yaml"))
    return "找不到游戏数据（" + root + "）。请重新安装或重新构建游戏。";

  app_ = std::make_unique<App>(settings_.app);
  if (std::string error = app_->Open(); !error.empty()) return error;
  Window* window = app_->window();
  renderer_ = std::make_unique<Renderer>(*window);
  Audio::Open();

  auto& host = HostServices::Get();
  host.dataFolder = [] { return AppInfo::dataPath(); };
  host.screenSize = [window] { return glm::vec2(window->size()); };
  host.isFullscreen = [window] { return window->fullscreen(); };
  host.setFullscreen = [window](bool on) { window->SetFullscreen(on); };
  host.displaySizes = [window] {
    std::vector<glm::vec2> sizes;
    for (glm::ivec2 size : window->DisplaySizes()) sizes.emplace_back(size);
    return sizes;
  };
  host.setWindowSize = [window](int width, int height) { window->SetSize(width, height); };

  Runtime& runtime = app_->runtime();
  runtime.AddPhaseHook(
      Phase::Input, [window] { Canvas::SetScreenSize(window->drawableSize()); }, this);
  app_->AddQuitHook([this] {
    if (GlobalData* data = GlobalData::I()) data->SaveConfig();
    SaveWindowState();
  });
  GameStartup::Boot();
  return {};
}

}  // namespace rift
