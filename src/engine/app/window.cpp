#include "engine/app/window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/gpu.h"

namespace rift {
namespace {

Window* current = nullptr;

std::string Fail(std::string* error, std::string message) {
  if (error) *error = message;
  return message;
}

}  // namespace

Window* Window::Current() { return current; }

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string* error) {
  if (current) {
    Fail(error, "窗口已经打开");
    return nullptr;
  }
  std::unique_ptr<Window> window(new Window());
  if (settings.headless) {
    window->headlessSize_ = {settings.width, settings.height};
    Gpu::SetAvailable(false);
    current = window.get();
    return window;
  }

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Fail(error, fmt::format("无法打开显示: {}", SDL_GetError()));
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  window->offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;
  // With no display the window system falls back to drawing nowhere; only a run that asked for that gets it,
  // so that a player without a display is told so instead of facing an invisible game.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  bool askedForIt = asked && driver && std::strcmp(asked, driver) == 0;
  if (driver && (window->offscreen_ || std::strcmp(driver, "dummy") == 0) && !askedForIt) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail(error, "找不到显示器：没有可以打开窗口的图形环境（DISPLAY 或 WAYLAND_DISPLAY）。");
    return nullptr;
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window->sdl_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
  if (!window->sdl_) {
    Fail(error, fmt::format("无法创建窗口: {}", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->sdl_);
  if (!window->context_) {
    Fail(error, fmt::format("无法创建 OpenGL ES 3.0 上下文: {}", SDL_GetError()));
    SDL_DestroyWindow(window->sdl_);
    window->sdl_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->sdl_, window->context_);
  // Frame pacing is the game loop's business; waiting on the display here would hide slow frames.
  SDL_GL_SetSwapInterval(0);
  window->fullscreen_ = settings.fullscreen;
  Gpu::SetAvailable(true);
  Log::Info("图形: {} ({}), 驱动 {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)), driver ? driver : "?");
  current = window.get();
  return window;
}

Window::~Window() {
  if (current == this) current = nullptr;
  if (sdl_) {
    Gpu::SetAvailable(false);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(sdl_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

glm::ivec2 Window::size() const {
  if (!sdl_) return headlessSize_;
  glm::ivec2 s;
  SDL_GetWindowSize(sdl_, &s.x, &s.y);
  return s;
}

glm::ivec2 Window::drawableSize() const {
  if (!sdl_) return headlessSize_;
  glm::ivec2 s;
  SDL_GL_GetDrawableSize(sdl_, &s.x, &s.y);
  return s;
}

std::vector<glm::ivec2> Window::DisplaySizes() const {
  std::vector<glm::ivec2> sizes;
  if (!sdl_) return sizes;
  int display = std::max(0, SDL_GetWindowDisplayIndex(sdl_));
  int count = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) == 0) sizes.emplace_back(mode.w, mode.h);
  }
  return sizes;
}

void Window::SetSize(int width, int height) {
  if (!sdl_) {
    headlessSize_ = {width, height};
    return;
  }
  if (fullscreen_) SetFullscreen(false);
  SDL_SetWindowSize(sdl_, width, height);
}

void Window::SetFullscreen(bool fullscreen) {
  if (!sdl_) {
    fullscreen_ = fullscreen;
    return;
  }
  if (fullscreen == fullscreen_) return;
  if (SDL_SetWindowFullscreen(sdl_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning("无法切换全屏: {}", SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
}

void Window::SetTitle(const std::string& title) {
  if (sdl_) SDL_SetWindowTitle(sdl_, title.c_str());
}

void Window::Present() {
  if (!sdl_) return;
  if (!offscreen_) {
    SDL_GL_SwapWindow(sdl_);
    return;
  }
  // A swap hands the frame to the rasteriser and waits for it. Without one, the processor rasteriser queues the draws
  // of frame after frame, several frames of binned commands at once (some seventy megabytes in a fight), and a later
  // wait pays for all of them; so each frame is finished here, as a swap would.
  glFinish();
}

}  // namespace rift
