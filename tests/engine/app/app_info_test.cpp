/*
 * Checks which strings AppInfo accepts as web links, and that its device identifier survives being
 * loaded again from the same data folder.
 */
#include "engine/app/app_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace rift {
namespace {

TEST(AppInfoTest, OnlyPlainWebLinksAreOpened) {
  struct Case {
    const char* url;
    bool web;
  };
  const Case cases[] = {
      {"https://example.com/update", true},
      {"HTTP://EXAMPLE.COM/", true},
      {"http://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.com", false},
      {"https://a.com/ --new-window", false},
      {"https://a.com/\";rm -rf ~", false},
      {"https://a.com/\n", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(AppInfo::IsWebLink(c.url), c.web) << c.url;
  EXPECT_FALSE(AppInfo::OpenURL("file:///etc/passwd"));
}

TEST(AppInfoTest, DeviceIdentifierIsMadeOnceAndKept) {
  namespace fs = std::filesystem;
  // The process id keeps runs at the same time out of each other's folders. Neither this folder
  // nor nested exists yet, so UseDataFolder has to cope with a missing parent.
  fs::path folder = fs::temp_directory_path() / ("rift-data-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  ASSERT_TRUE(AppInfo::UseDataFolder((folder / "nested").string()));
  EXPECT_EQ(AppInfo::dataPath(), (folder / "nested").string() + "/");
  std::string first = AppInfo::deviceUniqueIdentifier();
  EXPECT_EQ(first.size(), 32u);
  // Choosing the folder again makes the identifier be read anew, as the damaged file below shows,
  // so a match means it was stored.
  ASSERT_TRUE(AppInfo::UseDataFolder((folder / "nested").string()));
  EXPECT_EQ(AppInfo::deviceUniqueIdentifier(), first);
  // A damaged file gets a fresh identifier.
  std::ofstream(folder / "nested" / "device_id") << "garbage";
  ASSERT_TRUE(AppInfo::UseDataFolder((folder / "nested").string()));
  EXPECT_NE(AppInfo::deviceUniqueIdentifier(), first);
  EXPECT_EQ(AppInfo::deviceUniqueIdentifier().size(), 32u);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace rift
