// Compares the game's version with the published version file once per run, offers the update when they differ,
// and keeps the file's temporary notice for the main menu.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class VersionChecker : public Component {
 public:
  // The version file as published.
  struct VersionConfig {
    std::string latestVersion;
    std::vector<std::string> bugVersions;
    std::string updateUrl;
    std::string updateLog;  // rich text
    std::string temporaryNotice;

    // Any difference counts, older or newer: versions are compared as plain text.
    bool IsNewVersion(const std::string& localVersion) const { return localVersion != latestVersion; }
    bool IsBugVersion(const std::string& localVersion) const;
    // Reads the file; none when it is not a JSON object. Missing members stay empty.
    static std::optional<VersionConfig> Parse(const std::string& json, std::string* error = nullptr);
  };

  static void Register(Type<VersionChecker>& type);

  // The address of the version file, from the service list.
  static std::string VERSION_URL();

  // Starts the check and returns at once.
  void CheckGameVersion();
  // The notice of the received file; empty when none arrived or it has none.
  std::string GetTemporaryNotice() const;
  void OnClickUpdate();

  // The text of the update offer for a local version.
  static std::string UpdateBoxText(const VersionConfig& config, const std::string& localVersion);
  // Shows the offer: a tip box whose confirm button ("前往更新") runs OnClickUpdate and whose cancel button reads
  // "我知道了". The interface toolkit sets this when it starts; without it the offer stays in the log.
  static inline std::function<void(VersionChecker& checker, const std::string& text)> openUpdateBox;

  std::optional<VersionConfig> serverVersionConfig;

 private:
  Sequence Check();
};

}  // namespace rift
