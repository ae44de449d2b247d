#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "fixtures/test_paths.h"
#include "engine/puppet/figure.h"
#include "engine/puppet/look.h"
#include "engine/puppet/painter.h"

namespace rift::puppet {
namespace {

// A look of nothing but its required colours and a little hair.
constexpr const char* kBareLook =
    "name: t\n"
    "palette: {main: '#404040', second: '#505050', effect: '#606060', skin: '#F0D0B0'}\n"
    "hair: {bang: '-29,4 0,-38 30,2', back: '-10,26 -30,10 20,-40'}\n";

// How many pixels of the look painted in the pose pass the test on their colour.
int CountPixels(const Look& look, const Pose& pose, const std::function<bool(int, int, int)>& pass) {
  PuppetImage image = Paint(Figure(look, pose), look, {.scale = 0.5, .smear = false});
  int n = 0;
  for (size_t i = 0; i < image.rgba.size(); i += 4) n += pass(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]);
  return n;
}

class PainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(library.LoadFolder(std::string(rift::testing::kSourceAssets) + "/Poses"), 0);
    std::vector<std::string> errors;
    look = LoadLookFile(std::string(rift::testing::kSourceAssets) + "/Puppets/lanren.yaml", &errors);
    ASSERT_TRUE(look) << (errors.empty() ? "" : errors[0]);
  }
  PuppetImage PaintPose(const char* name, double scale, bool smear = true) {
    const Pose* pose = FindPose(*look, library, name);
    EXPECT_TRUE(pose) << name;
    return pose ? Paint(Figure(*look, *pose), *look, {.scale = scale, .smear = smear}) : PuppetImage{};
  }
  static int Alpha(const PuppetImage& image, int x, int y) { return image.rgba[(size_t(y) * image.width + x) * 4 + 3]; }

  PoseLibrary library;
  std::shared_ptr<Look> look;
};

TEST_F(PainterTest, SpriteIsTrimmedWithItsPivotAboveTheFeet) {
  for (const char* name : {"idle", "guard", "slash", "crouch"}) {  // poses with a foot on the floor
    SCOPED_TRACE(name);
    const double scale = 0.5;
    PuppetImage image = PaintPose(name, scale, false);
    ASSERT_FALSE(image.empty());
    ASSERT_EQ(image.rgba.size(), size_t(image.width) * image.height * 4);
    // Trimmed: every edge row and column touches the drawing.
    auto rowHas = [&](int y) {
      for (int x = 0; x < image.width; ++x)
        if (Alpha(image, x, y)) return true;
      return false;
    };
    auto columnHas = [&](int x) {
      for (int y = 0; y < image.height; ++y)
        if (Alpha(image, x, y)) return true;
      return false;
    };
    EXPECT_TRUE(rowHas(0) && rowHas(image.height - 1) && columnHas(0) && columnHas(image.width - 1));
    // The feet stand on the bottom rows (the sole's outline reaches a few pixels lower), so the pivot is the
    // fighter's pivot height above the bottom.
    EXPECT_NEAR(image.pivotY * image.height, kPivotHeight * scale, 5);
    EXPECT_GT(image.pivotX, 0);
    EXPECT_LT(image.pivotX, 1);
    EXPECT_DOUBLE_EQ(image.pixelsPerUnit, kUnitsPerWorldUnit * scale);
    // Premultiplied: no channel above its alpha.
    for (size_t i = 0; i < image.rgba.size(); i += 4)
      ASSERT_LE(std::max({image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]}), image.rgba[i + 3]);
  }
}

TEST_F(PainterTest, SizeFollowsScaleAndSmearWidensTheStrike) {
  PuppetImage small = PaintPose("idle", 0.4), large = PaintPose("idle", 0.8);
  EXPECT_NEAR(double(large.height) / small.height, 2, 0.05);
  PuppetImage plain = PaintPose("slash", 0.5, false), trail = PaintPose("slash", 0.5, true);
  EXPECT_GT(trail.width * trail.height, plain.width * plain.height);
}

TEST_F(PainterTest, PortraitsAndCutInsAreWindowsRoundTheHead) {
  const Pose* bust = FindPose(*look, library, "portrait");
  ASSERT_TRUE(bust);
  Figure figure(*look, *bust);
  PuppetImage face = Paint(figure, *look, {.scale = 2, .crop = Crop{}});
  ASSERT_FALSE(face.empty());
  EXPECT_LE(face.width, 240);
  EXPECT_LE(face.height, 240);
  EXPECT_GT(face.width, 180);  // the hat's brim spans the window
  EXPECT_NEAR(face.pivotX, 0.5, 0.1);
  PuppetImage cutIn = Paint(figure, *look, {.scale = 2, .crop = Crop{.halfWidth = 120, .halfHeight = 30}});
  EXPECT_LE(cutIn.height, 120);
  EXPECT_GT(cutIn.width, 2 * cutIn.height);
}

// The figure is built and painted in about the time the sketch took; printed so changes show.
TEST_F(PainterTest, FrameBudget) {
  const Pose* idle = FindPose(*look, library, "idle");
  const double scale = 380.0 / 400;
  auto start = std::chrono::steady_clock::now();
  PuppetImage image;
  const int runs = 5;
  for (int i = 0; i < runs; ++i) image = Paint(Figure(*look, *idle), *look, {.scale = scale});
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs;
  std::cout << "380 px frame: " << ms << " ms, " << image.width << "x" << image.height << ", "
            << image.rgba.size() / 1e6 << " MB\n";
  EXPECT_NEAR(image.height, 380, 60);
}

// Plates over the near arm: the arm and its fist are painted in the armour's colours, the rest of the figure not.
TEST_F(PainterTest, AnArmouredArmIsPaintedInItsPlates) {
  const std::string text = kBareLook;
  std::vector<std::string> errors;
  auto plain = ReadLook(text, "t.yaml", &errors);
  auto armoured = ReadLook(text + "garments: {armour: {colour: '#10E010', trim: '#E010E0'}}\n", "t.yaml", &errors);
  ASSERT_TRUE(plain && armoured) << (errors.empty() ? "" : errors[0]);
  EXPECT_EQ(armoured->armour->shine, Mix(Hex("10E010"), ink::kWhite, 0.45));  // left out, it is the plate lightened
  const Pose* idle = FindPose(*look, library, "idle");
  ASSERT_TRUE(idle);
  // Pixels whose green (the plates) or red and blue (the stripe) stand well above the other channels.
  auto count = [&](const Look& l, bool stripe) {
    return CountPixels(l, *idle, [stripe](int r, int g, int b) {
      return stripe ? (r > g + 60 && b > g + 60) : (g > r + 60 && g > b + 60);
    });
  };
  EXPECT_EQ(count(*plain, false), 0);
  EXPECT_GT(count(*armoured, false), 400);
  EXPECT_GT(count(*armoured, true), 30);
}

// Clouds printed on a coat: painted in their colour on the cloth, with their rims, and nowhere without them.
TEST_F(PainterTest, CloudsPrintedOnACoatArePaintedOnIt) {
  const std::string coat = "garments: {coat: {length: 150, colour: main";
  std::vector<std::string> errors;
  auto plain = ReadLook(std::string(kBareLook) + coat + "}}\n", "t.yaml", &errors);
  auto clouded = ReadLook(std::string(kBareLook) + coat +
                              ", clouds: {colour: '#E01010', edge: '#10E0E0', size: 34, at: '0.4,0.35 0.6,0.7'}}}\n",
                          "t.yaml", &errors);
  ASSERT_TRUE(plain && clouded) << (errors.empty() ? "" : errors[0]);
  const Pose* idle = FindPose(*look, library, "idle");
  ASSERT_TRUE(idle);
  auto count = [&](const Look& l, bool rim) {
    return CountPixels(l, *idle, [rim](int r, int g, int b) {
      return rim ? (r < 80 && g > 170 && b > 170) : (r > 170 && g < 80 && b < 80);
    });
  };
  EXPECT_EQ(count(*plain, false), 0);
  EXPECT_GT(count(*clouded, false), 60);
  EXPECT_GT(count(*clouded, true), 5);
}

// A second blade in the far fist, aimed along the forearm or from the near blade's angle: painted only where that
// hand closes, and the strike trail stays on the near one.
TEST_F(PainterTest, AnOffhandBladeRidesInTheFarFistOnly) {
  const std::string blade =
      "  reach: 200\n"
      "  shapes: [{points: '0,-4! 200,-4! 200,4! 0,4!', colour: '#10E010'}]\n";
  const std::string text = std::string(kBareLook) + "weapon:\n" + blade;
  std::vector<std::string> errors;
  auto one = ReadLook(text, "t.yaml", &errors);
  auto along = ReadLook(text + "offhand:\n" + blade + "  turn: -30\n", "t.yaml", &errors);
  auto aimed = ReadLook(text + "offhand:\n" + blade + "  weaponTurn: -40\n", "t.yaml", &errors);
  ASSERT_TRUE(one && along && aimed) << (errors.empty() ? "" : errors[0]);
  ASSERT_FALSE(one->offhand);
  ASSERT_FALSE(along->offhand->weaponTurn);
  ASSERT_EQ(aimed->offhand->weaponTurn, -40);
  auto green = [&](const Look& l, const char* line) {
    Pose pose;
    EXPECT_TRUE(ParsePose(line, pose));
    PuppetImage image = Paint(Figure(l, pose), l, {.scale = 0.5, .smear = false});
    int n = 0;
    for (size_t i = 0; i < image.rgba.size(); i += 4)
      n += image.rgba[i + 1] > image.rgba[i] + 60 && image.rgba[i + 1] > image.rgba[i + 2] + 60;
    return n;
  };
  const char* fists = "0 -186 9 10 0 3|40 90|-10 80|-88 0 0 .4|78 0 0|20|ff n|172 .5";
  const char* open = "0 -186 9 10 0 3|40 90|-10 80|-88 0 0 .4|78 0 0|20|fo n|172 .5";
  Pose strike;
  ASSERT_TRUE(ParsePose("40 -138 34 14 .9 10|30 98|178 90|-150 -8 42 -.4|128 0 0|20|ff s slash|192 .9", strike));
  for (const auto* two : {&along, &aimed}) {
    EXPECT_GT(green(**two, fists), green(*one, fists) * 3 / 2);
    EXPECT_EQ(green(**two, open), green(*one, open));
    const Figure a(*one, strike), b(**two, strike);
    EXPECT_EQ(a.smear().grip, b.smear().grip);
    EXPECT_EQ(a.smear().weaponDir, b.smear().weaponDir);
  }
}

TEST(LookFile, MistakesNameTheLine) {
  const std::string base =
      "name: t\n"
      "palette: {main: '#101010', second: '#202020', effect: '#303030', skin: '#F0D0B0'}\n"
      "hair: {bang: '-29,4 0,-38 30,2', back: '-10,26 -30,10 20,-40'}\n";
  std::vector<std::string> errors;
  ASSERT_TRUE(ReadLook(base, "t.yaml", &errors)) << (errors.empty() ? "" : errors[0]);

  struct Case {
    std::string extra;
    const char* says;
  };
  const Case cases[] = {
      {"garments: {sleeves: puffy}\n", "t.yaml:4: sleeves: puffy"},
      {"shapes:\n  - {points: '0,0 1,1 2,0', colour: cherry}\n", "t.yaml:5: no colour named cherry"},
      {"shapes:\n  - {colour: main}\n", "t.yaml:5: a shape needs points"},
      {"poses: {idle: '0 0|1'}\n", "t.yaml:4: pose idle"},
      {"build: {chest: wide}\n", "t.yaml:4: chest: needs a number"},
      {"garments: {coat: {colour: main, clouds: {colour: main}}}\n", "t.yaml:4: clouds need 'at'"},
  };
  for (const Case& c : cases) {
    errors.clear();
    EXPECT_FALSE(ReadLook(base + c.extra, "t.yaml", &errors)) << c.extra;
    ASSERT_FALSE(errors.empty()) << c.extra;
    EXPECT_EQ(errors[0].rfind(c.says, 0), 0u) << errors[0];
  }
}

// A form of a fighter starts from his look: the palette's entries and the garments are replaced one by one, a list
// (the ribbons) whole, and a key set to ~ is dropped; the base is found in a folder above the form's.
TEST(LookFile, AFormExtendsTheLookOfItsFighter) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("rift-look-forms-" + std::to_string(::getpid()));
  fs::create_directories(root / "Roles/Him");
  fs::create_directories(root / "Roles/Him_S");
  auto write = [](const fs::path& file, const std::string& text) { std::ofstream(file) << text; };
  write(root / "Roles/Him/look.yaml",
        "name: him\n"
        "palette: {main: '#101010', second: '#202020', effect: '#303030', skin: '#F0D0B0', sleeve: main}\n"
        "hair: {bang: '-29,4 0,-38 30,2', back: '-10,26 -30,10 20,-40'}\n"
        "garments: {sleeves: wide, coat: {length: 120, colour: main}}\n"
        "ribbons:\n  - {space: torso, at: '0,-120', angle: 190, length: 150, widths: [[0, 8], [1, 3]], colour: main}\n"
        "poses: {hero: '0 -202 0 -4 0 -2|90 60|24 56|-80 0 0 .35|62 0 0 -.5|90|fo n|176 .7'}\n");
  write(root / "Roles/Him_S/look.yaml",
        "extends: Roles/Him/look\n"
        "palette: {main: '#E0E0E0'}\n"
        "garments: {coat: ~}\n"
        "ribbons: []\n");
  write(root / "Roles/Him_S/lost.yaml", "extends: Roles/Nobody/look\n");

  std::vector<std::string> errors;
  auto base = LoadLookFile((root / "Roles/Him/look.yaml").string(), &errors);
  auto form = LoadLookFile((root / "Roles/Him_S/look.yaml").string(), &errors);
  ASSERT_TRUE(base && form) << (errors.empty() ? "" : errors[0]);
  EXPECT_EQ(form->Get("main"), Hex("E0E0E0"));
  EXPECT_EQ(form->Get("second"), base->Get("second"));
  EXPECT_EQ(form->Get("sleeve"), Hex("E0E0E0"));  // an entry that names another follows the form's
  EXPECT_EQ(form->sleeves, "wide");
  EXPECT_TRUE(base->coat && base->ribbons.size() == 1);
  EXPECT_FALSE(form->coat);
  EXPECT_TRUE(form->ribbons.empty());
  EXPECT_TRUE(form->poses.contains("hero"));
  EXPECT_EQ(form->id, (root / "Roles/Him_S/look").generic_string());

  errors.clear();
  EXPECT_FALSE(LoadLookFile((root / "Roles/Him_S/lost.yaml").string(), &errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "lost.yaml:1: extends: no look of that name");
  fs::remove_all(root);
}

}  // namespace
}  // namespace rift::puppet
