// The game's window and its OpenGL ES 3.0 context, or a headless stand-in that opens nothing.
//
// A headless window keeps a size for layout and cameras but has no GL: textures keep their size and pixels,
// nothing is uploaded and the renderer skips drawing. The lab runs fights that way.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace rift {

struct WindowSettings {
  std::string title = "裂界斗士";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool resizable = true;
  bool headless = false;  // no window, no GL, no drawing
};

class Window {
 public:
  // Opens the window and its context and makes it current. On failure returns null and puts a message that
  // the app can print into `error` (for instance when no display can be reached).
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window that is open, or null.
  static Window* Current();

  bool headless() const { return sdl_ == nullptr; }
  // Under SDL's offscreen driver nothing is ever shown: presenting only waits for the frame to be drawn, and the
  // last frame stays readable.
  bool offscreen() const { return offscreen_; }
  // In screen coordinates; `drawableSize` is in pixels (they differ on high-density screens).
  glm::ivec2 size() const;
  glm::ivec2 drawableSize() const;
  void SetSize(int width, int height);
  // The sizes of the display's modes, in the order the system lists them; none for a headless window.
  std::vector<glm::ivec2> DisplaySizes() const;
  bool fullscreen() const { return fullscreen_; }
  // Desktop-sized full screen without a mode change, so switching is instant and keeps the context.
  void SetFullscreen(bool fullscreen);
  void SetTitle(const std::string& title);
  // Shows the finished frame.
  void Present();

  SDL_Window* sdlWindow() const { return sdl_; }

 private:
  Window() = default;
  SDL_Window* sdl_ = nullptr;
  void* context_ = nullptr;
  glm::ivec2 headlessSize_{0, 0};
  bool fullscreen_ = false;
  bool offscreen_ = false;
};

}  // namespace rift
