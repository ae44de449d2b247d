// What the foundation takes from the application around it: the per-user data folder, the screen size, the
// network clock and content by resource path. The app fills these in at start-up; tests put in their own.
#pragma once
#include <chrono>
#include <functional>
#include <future>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rift {

class Object;

struct HostServices {
  // The per-user data folder; the save folder lives inside it.
  std::function<std::string()> dataFolder;
  // The screen's size in pixels.
  std::function<glm::vec2()> screenSize;
  // The window's full-screen state, read and set at once (empty without a window).
  std::function<bool()> isFullscreen;
  std::function<void(bool)> setFullscreen;
  // The sizes the screen supports, in the order the system lists them, and the window's size (both empty
  // without a window).
  std::function<std::vector<glm::vec2>()> displaySizes;
  std::function<void(int width, int height)> setWindowSize;

  // Content by resource path: an object template (owned by the resource cache), every template of a folder,
  // and a text asset. The scene module's resource cache serves these.
  std::function<Object*(std::string_view path)> loadTemplate;
  std::function<std::vector<Object*>(std::string_view folder)> loadTemplates;
  std::function<std::optional<std::string>(std::string_view path)> loadText;

  static HostServices& Get();
};

}  // namespace rift
