#include "engine/app/app.h"

#include <SDL2/SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/app/app_info.h"
#include "engine/core/log.h"
#include "engine/input/interface_forwarding.h"
#include "engine/render/picture_cache.h"

namespace rift {

namespace {
App* g_app = nullptr;
std::atomic<bool> g_terminate{false};

extern "C" void OnTerminate(int) { g_terminate.store(true); }

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

App::App(AppSettings settings) : settings_(std::move(settings)) { g_app = this; }

App::~App() {
  RunQuitHooks();
  // Requests in flight are abandoned first, then the game's objects go, then the window and the devices.
  http_.reset();
  runtime_.reset();
  input_.reset();
  window_.reset();
  if (sdlStarted_) SDL_Quit();
  if (g_app == this) g_app = nullptr;
}

App* App::Current() { return g_app; }

std::string App::Open() {
  std::string error;
  if (!AppInfo::UseDataFolder(settings_.dataFolder, &error)) return error;
  Log::OpenFile(AppInfo::dataPath() + "game.log");
  Log::Info("裂界斗士 {}，{}", AppInfo::version(), AppInfo::platformName());
  PictureCache::TidyNowAndThen();
#ifdef __GLIBC__
  // Pictures and sounds come and go with the scenes. Each time a big block is freed, the C library raises the size
  // from which it maps blocks of their own, and keeps the next ones in a heap that never shrinks: a game that went
  // through a few scenes held tens of megabytes more than it used. The size stays where it began.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif

  // Termination is the window's close: the game quits as usual and saves.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::signal(SIGTERM, OnTerminate);
  std::signal(SIGINT, OnTerminate);
  if (SDL_Init(SDL_INIT_EVENTS) != 0) return fmt::format("无法初始化事件系统：{}", SDL_GetError());
  sdlStarted_ = true;

  window_ = Window::Open(settings_.window, &error);
  if (!window_) return error.empty() ? std::string("无法打开窗口") : error;

  runtime_ = std::make_unique<Runtime>();
  runtime_->random.Seed(settings_.seed);
  runtime_->looks.Seed(settings_.seed);
  runtime_->targetFrameRate = settings_.targetFrameRate;
  input_ = std::make_unique<Input>();
  input_->SetWindowSize(window_->size());
  input_->systemEventHandler = [this](const SDL_Event& e) { OnSystemEvent(e); };
  input_->Attach(*runtime_);
  ForwardInputToInterface(*input_, *runtime_);
  http_ = std::make_unique<HttpClient>();
  http_->Attach(*runtime_);
  // Frame caps are ours: the display's refresh must not throttle a run.
  runtime_->AddPhaseHook(
      Phase::Draw,
      [this] {
        if (window_) window_->Present();
      },
      this);
  return {};
}

void App::OnSystemEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Quit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          input_->SetWindowSize({e.window.data1, e.window.data2});
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetPaused(false);
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void App::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Log::Info("{}", paused ? "应用暂停" : "应用恢复");
  auto listeners = pauseListeners_;
  for (auto& listener : listeners) listener(paused);
}

void App::ToggleFullscreen() {
  if (window_ && !window_->headless()) window_->SetFullscreen(!window_->fullscreen());
}

void App::Quit() {
  if (quitting_) return;
  quitting_ = true;
  RunQuitHooks();
}

void App::RunQuitHooks() {
  if (quitHooksRan_) return;
  quitHooksRan_ = true;
  Log::Info("游戏退出");
  auto hooks = quitHooks_;
  for (auto& hook : hooks) hook();
}

bool App::RunFrame() {
  if (g_terminate.load()) Quit();
  if (runtime_->quitRequested) Quit();
  if (quitting_) return false;

  double seconds;
  if (settings_.virtualFrameSeconds > 0) {
    seconds = settings_.virtualFrameSeconds;
  } else {
    double now = Now();
    // The game's settings change the cap at run time through the runtime.
    const int rate = runtime_->targetFrameRate;
    if (rate > 0 && lastFrameTime_ >= 0) {
      double due = lastFrameTime_ + 1.0 / rate;
      if (due > now) std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
      now = Now();
    }
    seconds = lastFrameTime_ < 0 ? 1.0 / std::max(rate, 60) : now - lastFrameTime_;
    lastFrameTime_ = now;
  }
  runtime_->Frame(seconds);
  if (runtime_->quitRequested || g_terminate.load()) Quit();
  return !quitting_;
}

int App::Run() {
  while (RunFrame()) {
  }
  return 0;
}

}  // namespace rift
