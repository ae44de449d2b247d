// What the game knows about where it runs: its version, the platform, the per-user data folder and the device's
// identifier; and the one way it opens a web page.
#pragma once
#include <string>
#include <string_view>

namespace rift {

class AppInfo {
 public:
  // The application's version string, compared as plain text.
  static std::string_view version() { return RIFT_VERSION; }
  // The name of the platform the game runs on ("Linux", "Windows", "Android", ...).
  static std::string platformName();
  // The per-user data folder, with a trailing slash; saves and the log live here.
  static const std::string& dataPath();
  // A random identifier made at the first launch and kept in the data folder.
  static const std::string& deviceUniqueIdentifier();

  // Chooses the data folder (made when missing) and reads or makes the device identifier in it.
  // Empty `folder`: the platform's per-user folder for the game. Returns false when the folder cannot be made.
  static bool UseDataFolder(const std::string& folder, std::string* error = nullptr);

  // Whether a link is one the game may open: http or https, nothing that a command line could misread.
  static bool IsWebLink(std::string_view url);
  // Opens a web link in the browser, directly and never through a shell; other links are refused and logged.
  static bool OpenURL(std::string_view url);
  // Off in runs without a player (the lab): a link is then logged and not opened.
  static inline bool openLinks = true;
};

}  // namespace rift
