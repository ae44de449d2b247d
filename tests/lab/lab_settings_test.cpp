// Every graphics setting changes the picture of a fight, and only where it should: the same moment of a duel is
// played once with the default settings and once for each setting changed (ctest runs them first, see
// CMakeLists.txt), and the pictures of the runs are compared here.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

Picture Load(const std::string& path) {
  Picture p;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return p;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return p;
  p.width = rgba->w;
  p.height = rgba->h;
  p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
  for (int y = 0; y < p.height; ++y)
    std::memcpy(p.rgba.data() + static_cast<size_t>(y) * p.width * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(p.width) * 4);
  SDL_FreeSurface(rgba);
  return p;
}

// Parts of the screen, as fractions of its width and height from the top left: the fight between the HUD's bars and the
// skill buttons, and the first player's skill buttons with their key tips.
struct Part {
  float left, top, right, bottom;
};
constexpr Part kWhole{0, 0, 1, 1};
constexpr Part kFight{0, 0.22f, 1, 0.75f};
constexpr Part kSkillKeys{0.68f, 0.86f, 0.92f, 0.97f};

// The share of the part's pixels that differ by more than a trace in some channel.
double Changed(const Picture& a, const Picture& b, Part part) {
  long changed = 0, all = 0;
  for (int y = static_cast<int>(part.top * a.height); y < static_cast<int>(part.bottom * a.height); ++y)
    for (int x = static_cast<int>(part.left * a.width); x < static_cast<int>(part.right * a.width); ++x, ++all) {
      const uint8_t* p = a.rgba.data() + (static_cast<size_t>(y) * a.width + x) * 4;
      const uint8_t* q = b.rgba.data() + (static_cast<size_t>(y) * a.width + x) * 4;
      for (int c = 0; c < 3; ++c)
        if (std::abs(p[c] - q[c]) > 6) {
          ++changed;
          break;
        }
    }
  return all ? static_cast<double>(changed) / static_cast<double>(all) : 0;
}

struct Case {
  const char* run;   // the run with a setting changed
  const char* than;  // the run it is compared with
  const char* shot;
  Part part;
  bool differs;
};

// Bloom and compatibility mode change the fight's picture at rest; motion blur shows only while
// the camera moves; shake, damage numbers and the effect levels each change their own moment of the fight and
// leave the fight at rest alone: the low level takes the glows and the colour fringes, none takes the fighters'
// own effects as well, and without advanced effects only the glows go. Key tips sit on the skill buttons.
const Case kCases[] = {
    {"bloom_off", "base", "still.png", kFight, true},
    {"compat_on", "base", "still.png", kFight, true},
    {"compat_on", "bloom_off", "effects.png", kFight, true},  // no colour fringes either
    {"motionblur_on", "base", "still.png", kWhole, false},
    {"motionblur_on", "base", "shake.png", kFight, true},
    {"shake_off", "base", "still.png", kWhole, false},
    {"shake_off", "base", "shake.png", kFight, true},
    {"numbers_off", "base", "still.png", kWhole, false},
    {"numbers_off", "base", "hit.png", kFight, true},
    {"effects_low", "base", "still.png", kWhole, false},
    {"effects_low", "base", "effects.png", kFight, true},
    {"effects_low", "base", "hit.png", kFight, false},  // the slash and the hit effect show at every level
    {"effects_none", "effects_low", "hit.png", kFight, true},
    {"advanced_off", "base", "still.png", kWhole, false},
    {"advanced_off", "base", "effects.png", kFight, true},
    {"advanced_off", "effects_low", "effects.png", kFight, true},  // the fringes stay
    {"keytips_off", "base", "still.png", kSkillKeys, true},
    {"keytips_off", "base", "still.png", kFight, false},
};

TEST(SettingsAtWork, EachSettingChangesItsPartOfTheFight) {
  const char* root = std::getenv("RIFT_SETTING_SHOTS");
  if (!root) GTEST_SKIP() << "runs as ctest's settings.compare, after the settings' playthroughs";
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.run) + " against " + c.than + ", " + c.shot);
    Picture a = Load(std::string(root) + "/" + c.run + "/" + c.shot);
    Picture b = Load(std::string(root) + "/" + c.than + "/" + c.shot);
    ASSERT_GT(a.width, 0);
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    double changed = Changed(a, b, c.part);
    if (c.differs)
      EXPECT_GT(changed, 0.0005);
    else
      EXPECT_LT(changed, 0.0001);
  }
}

}  // namespace
