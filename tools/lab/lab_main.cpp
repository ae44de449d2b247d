// rift-lab: the developers' way into the game. It boots the real game off-screen on a virtual clock; results go to
// standard output, the log to standard error, and it exits 0 only on success.
#include <cstdio>
#include <string>
#include <vector>

#include "lab_bench.h"
#include "lab_call.h"
#include "lab_check.h"
#include "lab_duel.h"
#include "lab_hits.h"
#include "lab_monkey.h"
#include "lab_moves.h"
#include "lab_options.h"
#include "lab_play.h"
#include "lab_roles.h"
#include "lab_sheet.h"
#include "lab_tower.h"

namespace {

// Printed after the error message when the options do not parse or the command is unknown. Nothing
// ties this text to the comparisons in main, so a new command has to be added in both places. The
// literals are joined into one string, which is why each line carries its own newline. The
// monkey's --part and --first are not listed: it passes them itself to the processes it starts.
constexpr const char* kUsage =
    "usage: rift-lab COMMAND [ARGS] [--seed N] [--data DIR]\n"
    "  check          load every scene and template; report mistakes with file and line\n"
    "  play SCRIPT    start at the start screen and run the script [--realtime] [--size WxH]\n"
    "  duel P1 P2 [--ai A,B] [--assists random] [--map ID] [--shots DIR]\n"
    "                 a whole match between two computer players; ids with commas make teams of three\n"
    "  bench [--map ID] [--fighters A,B] [--wave E,E,...] [--frames N] [--half sim|draw|matches]\n"
    "                 speed of a level-5 duel without and with drawing, launch and fight load times, memory;\n"
    "                 --frames: how many frames of the fight to draw, --half: only that part, in this process\n"
    "  moves ID [--kind KIND] [--with FIGHTER] [--shots DIR]\n"
    "                 plays the role's move list against a dummy with key presses; an assist is called by FIGHTER;\n"
    "                 --shots: a picture every tenth of a second of game time\n"
    "  call ID [--with FIGHTER] [--after SECONDS]\n"
    "                 calls the assist in a round that ends while it is on the field; stats before and after\n"
    "  tower [--difficulty N] [--ai A] [--strength K] [--fighter ID]\n"
    "                 a whole trial-tower climb with the computer at the player's controls, to its end\n"
    "  roster [--widen N --out DIR]\n"
    "                 the ids of the catalogue's roles, by kind; --widen first writes DIR, the assets with a\n"
    "                 catalogue of N fighters, copies of the first ones under new ids\n"
    "  resident       what the start screen, the main menu and the select screen load: counts by kind\n"
    "  sheet ID OUT.png [--kind KIND]\n"
    "                 every clip of a role as a strip of frames with its boxes\n"
    "  silhouettes OUT.png\n"
    "                 every fighter of the catalogue in a few telling frames, filled black\n"
    "  hits OUT.png   every hit effect on a fighter, three moments each, side by side [--size WxH]\n"
    "  monkey [--events N] [--home-every N] [--headless] [--trace] [--size WxH]\n"
    "                 random clicks, keys, drags and fingers across the screens; fails on a crash, a loading screen\n"
    "                 that stays or a screen that cannot be left\n";

}  // namespace

int main(int argc, char** argv) {
  // Drops the program name, so `rift-lab hits a.png` is parsed as the two words hits and a.png.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  // An empty result means the command line was refused, and error then holds the reason to print.
  auto options = rift::lab::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "rift-lab: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  // Names are compared exactly, case included, and what the chosen function returns becomes the
  // exit status of the process.
  if (options->command == "check") return rift::lab::RunCheck(*options);
  if (options->command == "play") return rift::lab::RunPlay(*options);
  if (options->command == "duel") return rift::lab::RunDuel(*options);
  if (options->command == "bench") return rift::lab::RunBench(*options);
  if (options->command == "moves") return rift::lab::RunMoves(*options);
  if (options->command == "call") return rift::lab::RunCall(*options);
  if (options->command == "tower") return rift::lab::RunTower(*options);
  if (options->command == "roster") return rift::lab::RunRoster(*options);
  if (options->command == "resident") return rift::lab::RunResident(*options);
  if (options->command == "sheet") return rift::lab::RunSheet(*options);
  if (options->command == "silhouettes") return rift::lab::RunSilhouettes(*options);
  if (options->command == "hits") return rift::lab::RunHits(*options);
  // This line is reached twice over in a monkey run. Without --part, RunMonkey plays nothing
  // itself but starts this same executable again with `monkey --part 0 --first 0` and so on, and
  // each of those processes comes back through main to play its share. The word monkey is also
  // written into that command in lab_monkey.cpp, so renaming it here alone would make every part
  // end as an unknown command.
  if (options->command == "monkey") return rift::lab::RunMonkey(*options);
  // Only a command that matched none of the names gets here; no game has been booted, and the
  // status is 2 as for options that do not parse.
  std::fprintf(stderr, "rift-lab: unknown command %s\n%s", options->command.c_str(), kUsage);
  return 2;
}
