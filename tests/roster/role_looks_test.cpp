// What every fighter's and wave enemy's look owes the game, one test for each role of the catalogue: each frame of
// its clips is a pose it paints, it has an id of its own, each of its own poses paints a whole fighter, its face,
// portrait and cut-in are pictures of it, and in black outline, standing and running, no role is taken for another
// of its kind (`build/rift-lab silhouettes out.png` draws them all).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string_view>
#include <utility>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/puppet/figure.h"
#include "engine/puppet/look.h"
#include "engine/puppet/painter.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/puppet_sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fixtures/catalogue_table.h"
#include "fixtures/test_paths.h"
#include "roster/role_fixture.h"

namespace rift::puppet {
namespace {

using rift::testing::CatalogueRole;
using rift::testing::CatalogueRoles;

// How many poses of its own a look has at least: a fighter's moves need many, a sailor's few. A look that loses
// poses would leave its clips to the shared ones.
const std::map<std::string, size_t> kOwnPosesAtLeast = {{"Sasuke", 20},      {"Luffy", 30},         {"Byakuya", 20},
                                                        {"SoundNinja", 2},   {"SoundNinja_Big", 2}, {"Navy_Minion", 7},
                                                        {"Navy_Minion1", 7}, {"Navy_MinionAxe", 9}, {"Navy_FatMan", 6},
                                                        {"Navy_Giant", 3},   {"Navy_Giant-B", 3},   {"Rukia", 25}};
size_t OwnPosesAtLeast(const CatalogueRole& role) {
  auto it = kOwnPosesAtLeast.find(role.id);
  return it != kOwnPosesAtLeast.end() ? it->second : role.kind == "Fighter" ? 15 : 1;
}

// A role as its template draws it: the look its drawn child names (else the one beside its template), the clips it
// plays, and the scale the fight draws it at. Two forms of one body play the same clips.
struct DrawnRole {
  std::string look;   // resource path, "Roles/Byakuya/look"; empty for a role drawn in pictures of its own
  std::string clips;  // "Roles/Byakuya/clips"
  double size = 1;
};

std::string LookFile(const std::string& look) {
  return std::string(rift::testing::kSourceAssets) + "/" + look + ".yaml";
}

DrawnRole Drawn(const CatalogueRole& role) {
  Runtime rt;
  DrawnRole out;
  auto templ = Resources::Load<Template>(role.prefab);
  Animator* animator = templ ? templ->root->GetComponentInChildren<Animator>(true) : nullptr;
  if (!animator) return out;
  out.clips = animator->clips;
  out.size = animator->object().localScale.x;
  const auto* puppet = animator->object().GetComponent<PuppetSprite>();
  out.look = puppet && !puppet->look.empty() ? puppet->look : role.prefab.substr(0, role.prefab.rfind('/')) + "/look";
  if (!std::filesystem::exists(LookFile(out.look))) out.look.clear();
  return out;
}

// The clip libraries of a role and of its attack objects: every clips file in the folder of the clips it plays,
// each with the look that draws it. A sub-folder with a look of its own (a second body drawn beside the fighter,
// such as 承太郎's Stand) holds the clips of that body, which its own look paints; the others are the role's.
struct ClipsAndLook {
  std::string clips;
  std::string look;  // resource path; empty for the role's own
};

std::vector<ClipsAndLook> ClipPaths(const std::string& clips) {
  std::vector<ClipsAndLook> paths;
  const std::filesystem::path assets(rift::testing::kSourceAssets);
  const std::filesystem::path root = assets / clips.substr(0, clips.rfind('/'));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().filename() != "clips.yaml") continue;
    std::string look;
    for (auto dir = entry.path().parent_path(); dir != root && dir.has_relative_path(); dir = dir.parent_path())
      if (std::filesystem::exists(dir / "look.yaml")) {
        look = (std::filesystem::relative(dir, assets) / "look").generic_string();
        break;
      }
    auto relative = std::filesystem::relative(entry.path(), assets).replace_extension();
    paths.push_back({relative.generic_string(), look});
  }
  return paths;
}

// The black outline of a role in one pose, on a canvas centred on its pivot: what a player reads at a glance.
struct Silhouette {
  static constexpr int kSize = 200;
  std::vector<uint8_t> inside = std::vector<uint8_t>(kSize * kSize, 0);
  int area = 0;
};

// `look` is the look's resource path.
Silhouette Outline(const std::string& lookPath, const std::string& poseName, const PoseLibrary& library, double size) {
  Silhouette s;
  auto look = LoadLookFile(LookFile(lookPath));
  const Pose* pose = look ? FindPose(*look, library, poseName) : nullptr;
  if (!pose) return s;
  PuppetImage image = Paint(Figure(*look, *pose), *look, {.scale = 0.25 * size});
  const int px = static_cast<int>(image.pivotX * image.width);
  const int py = static_cast<int>((1 - image.pivotY) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int cx = x - px + Silhouette::kSize / 2, cy = y - py + Silhouette::kSize / 2;
      if (cx < 0 || cy < 0 || cx >= Silhouette::kSize || cy >= Silhouette::kSize) continue;
      if (image.rgba[(y * image.width + x) * 4 + 3] > 128 && !s.inside[cy * Silhouette::kSize + cx]) {
        s.inside[cy * Silhouette::kSize + cx] = 1;
        ++s.area;
      }
    }
  }
  return s;
}

// Of what either outline covers, the share both cover.
double Overlap(const Silhouette& a, const Silhouette& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.inside.size(); ++i) {
    both += a.inside[i] && b.inside[i];
    either += a.inside[i] || b.inside[i];
  }
  return either ? static_cast<double>(both) / either : 1;
}

class RosterLooks : public ::testing::TestWithParam<CatalogueRole> {
 protected:
  void SetUp() override {
    ASSERT_GT(library.LoadFolder(std::string(rift::testing::kSourceAssets) + "/Poses"), 10);
    drawn = Drawn(GetParam());
    ASSERT_FALSE(drawn.clips.empty()) << GetParam().prefab << " has no drawn child with clips";
    // A wave beast drawn in pictures of its own has no look; its sheet shows its frames.
    if (drawn.look.empty()) GTEST_SKIP() << "drawn in pictures of its own";
  }
  // The other roles of its kind that are not a form of its body, with how they are drawn.
  std::vector<std::pair<CatalogueRole, DrawnRole>> Others() const {
    std::vector<std::pair<CatalogueRole, DrawnRole>> out;
    for (const CatalogueRole& other : CatalogueRoles({GetParam().kind})) {
      if (other.id == GetParam().id) continue;
      DrawnRole d = Drawn(other);
      // A wave enemy's stronger kind (the giant and his commander) plays his clips and is told by colour and size.
      const bool sameBody = GetParam().kind == "Enemy" && d.clips == drawn.clips;
      if (!d.look.empty() && !sameBody) out.push_back({other, d});
    }
    return out;
  }

  PoseLibrary library;
  DrawnRole drawn;
};

TEST_P(RosterLooks, EveryFrameOfItsClipsIsAPoseItPaints) {
  auto look = LoadLookFile(LookFile(drawn.look));
  ASSERT_TRUE(look);
  const auto paths = ClipPaths(drawn.clips);
  EXPECT_FALSE(paths.empty());
  std::map<std::string, std::vector<std::string>> byLook;
  for (const ClipsAndLook& p : paths) byLook[p.look].push_back(p.clips);
  for (const auto& [lookPath, clipPaths] : byLook) {
    if (lookPath.empty()) {
      test::ExpectEveryFrameIsAPoseOf(*look, library, clipPaths);
      continue;
    }
    auto own = LoadLookFile(LookFile(lookPath));
    ASSERT_TRUE(own) << lookPath;
    test::ExpectEveryFrameIsAPoseOf(*own, library, clipPaths);
  }
}

// Its look has an id that no other look of a fighter or wave enemy has.
TEST_P(RosterLooks, EveryOwnPosePaintsAWholeFighter) {
  std::vector<std::string> errors;
  auto look = LoadLookFile(LookFile(drawn.look), &errors);
  ASSERT_TRUE(look) << (errors.empty() ? "" : errors[0]);
  EXPECT_TRUE(errors.empty()) << errors[0];
  for (const CatalogueRole& other : CatalogueRoles({"Fighter", "Enemy"}))
    if (const DrawnRole d = Drawn(other); !d.look.empty() && d.look != drawn.look) {
      auto theirs = LoadLookFile(LookFile(d.look));
      EXPECT_TRUE(theirs && theirs->id != look->id) << look->id << " is " << other.id << "'s look id too";
    }
  EXPECT_GE(look->poses.size(), OwnPosesAtLeast(GetParam()));
  for (const auto& [name, pose] : look->poses) {
    PuppetImage image = Paint(Figure(*look, pose), *look, {.scale = 0.25});
    EXPECT_GT(image.width * image.height, 60 * 20) << name;
    EXPECT_LT(image.width * image.height, 400 * 400) << name;
  }
}

// A run that draws nothing gets empty pictures, but every one of them is there. A wave enemy has a face for the
// fight screen but no portrait or cut-in.
TEST_P(RosterLooks, FacePortraitAndCutInArePicturesOfTheLook) {
  const std::string folder = drawn.look.substr(0, drawn.look.rfind('/'));
  const std::string art = "Art/" + folder;
  const bool fighter = GetParam().kind == "Fighter";
  for (const char* picture : {"face", "portrait", "cutin"}) {
    if (!fighter && std::string_view(picture) != "face") continue;
    const std::string path = art + "/" + picture;
    auto sprite = Resources::Load<Sprite>(path);
    ASSERT_TRUE(sprite) << path;
    if (fighter) {
      EXPECT_FALSE(sprite->texture) << path;
    }
  }
}

// Against every other role of its kind: the fighters among themselves, the wave enemies among themselves. A fighter's
// forms differ in outline too (白哉's released form casts off his coat); a wave enemy's two kinds of one body may not.
TEST_P(RosterLooks, InBlackOutlineItIsTakenForNoOtherOfItsKind) {
  const auto others = Others();
  for (const char* pose : {"idle", "run"}) {
    const Silhouette mine = Outline(drawn.look, pose, library, drawn.size);
    ASSERT_GT(mine.area, 1000) << pose;
    for (const auto& [other, d] : others) {
      const Silhouette theirs = Outline(d.look, pose, library, d.size);
      ASSERT_GT(theirs.area, 1000) << other.id << " " << pose;
      EXPECT_LT(Overlap(mine, theirs), 0.7) << other.id << " " << pose;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RosterLooks, ::testing::ValuesIn(CatalogueRoles({"Fighter", "Enemy"})),
                         rift::testing::CatalogueRoleName);

}  // namespace
}  // namespace rift::puppet
