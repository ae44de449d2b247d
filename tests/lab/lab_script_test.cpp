/*
 * Checks how ParseScript turns the text of a play script, one command to a line, into a flat list
 * of lines plus a list of errors. Blocks and includes leave no nesting behind: a repeat and its
 * end hold each other's index in that list, and an included script is spliced in where it is
 * named. Files are reached only through the reader the caller hands over, so the include test runs
 * on a map in memory.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "lab_script.h"

namespace rift::lab {
namespace {

TEST(LabScript, ParsesEveryCommandAndKeepsHashInsideText) {
  // Sixteen lines of text give fifteen entries, since the comment line leaves none. A hash after
  // spaces starts a comment, while the one inside 礼包#1 belongs to the text.
  auto s = ParseScript(
      "# a comment\n"
      "click 开始游戏\n"
      "until 主菜单  # trailing comment\n"
      "tap Escape\n"
      "touch 2 move 100.5 200\n"
      "wait 1.5\n"
      "type 礼包#1\n"
      "texts\n"
      "shot out.png\n"
      "buff P2 3 480 6.5\n"
      "effect dust P1\n"
      "set fightShakeValue 0.5\n"
      "hp P2 1\n"
      "await Fighting\n"
      "sounds\n"
      "select 21\n");
  ASSERT_TRUE(s.errors.empty()) << s.errors.front();
  ASSERT_EQ(s.lines.size(), 15u);
  EXPECT_EQ(s.lines[0].text, "开始游戏");
  EXPECT_EQ(s.lines[1].text, "主菜单");
  EXPECT_EQ(s.lines[3].touchId, 2);
  EXPECT_FLOAT_EQ(s.lines[3].x, 100.5f);
  EXPECT_EQ(s.lines[3].text, "move");
  EXPECT_FLOAT_EQ(s.lines[4].seconds, 1.5f);
  EXPECT_EQ(s.lines[5].text, "礼包#1");
  EXPECT_EQ(s.lines[6].kind, ScriptLine::Kind::Texts);
  EXPECT_EQ(s.lines[8].side, "P2");
  // The numbers of a buff are read by position: index 3, power 480, 6.5 seconds.
  EXPECT_EQ(s.lines[8].index, 3);
  EXPECT_FLOAT_EQ(s.lines[8].power, 480);
  EXPECT_FLOAT_EQ(s.lines[8].seconds, 6.5f);
  EXPECT_EQ(s.lines[9].text, "dust");
  EXPECT_EQ(s.lines[9].side, "P1");
  EXPECT_EQ(s.lines[10].text, "fightShakeValue");
  EXPECT_EQ(s.lines[10].value, "0.5");
  EXPECT_EQ(s.lines[11].side, "P2");
  EXPECT_EQ(s.lines[11].points, 1);
  EXPECT_EQ(s.lines[12].kind, ScriptLine::Kind::Await);
  EXPECT_EQ(s.lines[12].text, "Fighting");
  EXPECT_EQ(s.lines[13].kind, ScriptLine::Kind::Sounds);
  EXPECT_EQ(s.lines[14].kind, ScriptLine::Kind::Select);
  EXPECT_EQ(s.lines[14].index, 21);
}

TEST(LabScript, ReportsBadLinesWithTheirNumbers) {
  auto s = ParseScript(
      "wait soon\nclick\nfly away\ntouch 1 press 1 2\nbuff P1 speed 2 5\neffect dust\nset isEnableBloom\nhp P1 -5\n"
      "hp P1\nawait\n");
  ASSERT_EQ(s.errors.size(), 10u);
  EXPECT_EQ(s.errors[0].rfind("line 1:", 0), 0u);
  EXPECT_EQ(s.errors[3].rfind("line 4:", 0), 0u);
  EXPECT_TRUE(s.lines.empty());
}

TEST(LabScript, RepeatsPairWithTheirEndsAndBadOnesAreReported) {
  auto s = ParseScript("repeat 40 until 按任意键继续\ntap J\nrepeat 2\nwait 0.1\nend\nend\n");
  ASSERT_TRUE(s.errors.empty()) << s.errors.front();
  ASSERT_EQ(s.lines.size(), 6u);
  EXPECT_EQ(s.lines[0].index, 40);
  EXPECT_EQ(s.lines[0].text, "按任意键继续");
  // Partners are zero-based indexes into lines, not line numbers: the outer pair is 0 and 5, the
  // inner one 2 and 4.
  EXPECT_EQ(s.lines[0].partner, 5u);
  EXPECT_EQ(s.lines[5].partner, 0u);
  EXPECT_EQ(s.lines[2].partner, 4u);
  EXPECT_TRUE(s.lines[2].text.empty());

  auto bad = ParseScript("end\nrepeat 0\nrepeat 3 while X\nrepeat 2\n");
  ASSERT_EQ(bad.errors.size(), 4u);
  EXPECT_EQ(bad.errors[0].rfind("line 1:", 0), 0u);
  EXPECT_EQ(bad.errors[3], "line 4: repeat without end");
}

}  // namespace
// Included scripts are read relative to the one that names them; their lines keep the include's line number and
// their own place, repeats pair up across the splice, and a missing file or a script including itself is reported.
TEST(LabScript, IncludesPlayOtherScriptsInPlace) {
  std::map<std::string, std::string> files = {
      {"play/parts/menu.play", "until Version\nrepeat 3 until 退出游戏\nclick 开始游戏\nend\n"},
      {"play/parts/pick.play", "include menu.play\ntap J\n"},
      {"play/parts/loop.play", "include loop.play\n"},
  };
  // An empty optional tells the parser that the file cannot be read.
  ScriptReader read = [&](const std::string& path) -> std::optional<std::string> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
  auto s = ParseScript("repeat 2\ninclude parts/pick.play\nend\nstate\n", "play/duel.play", read);
  ASSERT_TRUE(s.errors.empty()) << s.errors.front();
  // One repeat, four lines from menu.play, the tap from pick.play, then end and state make eight;
  // the include lines themselves leave no entry.
  ASSERT_EQ(s.lines.size(), 8u);
  EXPECT_EQ(s.lines[0].partner, 6u);
  EXPECT_EQ(s.lines[2].partner, 4u);  // the included repeat pairs with its own end
  EXPECT_EQ(s.lines[3].text, "开始游戏");
  // The click came through two includes, yet its number is that of the include in the outermost
  // script.
  EXPECT_EQ(s.lines[3].lineNumber, 2);
  EXPECT_EQ(s.lines[3].from, "play/parts/menu.play:3");
  EXPECT_EQ(s.lines[5].from, "play/parts/pick.play:2");
  EXPECT_EQ(s.lines[7].lineNumber, 4);
  EXPECT_TRUE(s.lines[7].from.empty());

  auto bad = ParseScript("include parts/none.play\ninclude parts/loop.play\ninclude menu.play\n", "play/x.play", read);
  ASSERT_EQ(bad.errors.size(), 3u);
  EXPECT_EQ(bad.errors[0], "line 1: cannot read play/parts/none.play");
  EXPECT_EQ(bad.errors[1].rfind("line 2: play/parts/loop.play:1: includes nest deeper", 0), 0u);
  // The name is resolved beside play/x.play, so the menu.play under play/parts is not found.
  EXPECT_EQ(bad.errors[2], "line 3: cannot read play/menu.play");
  EXPECT_FALSE(ParseScript("include a.play\n").errors.empty());  // no reader, no includes
}

}  // namespace rift::lab
