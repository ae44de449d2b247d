// A role as shipped, on the fighter fixture's small fight: its real template placed for a side, two of them face
// to face as the sides' leaders, its label, and running until something happens. And the check every role's look
// owes its clips: each picture a clip names is a pose the look can paint.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/puppet/look.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/scene/template.h"
#include "fighter/fighter_fixture.h"
#include "foundation/global_data.h"

namespace rift::test {

class RoleFight : public ::testing::Test {
 protected:
  explicit RoleFight(std::string templatePath) : path_(std::move(templatePath)) {}

  void SetUp() override {
    hub = arena.rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    hub->GameMode = 11;
    role = Resources::Load<Template>(path_);
    ASSERT_TRUE(role) << path_;
  }

  // The role at x for `side`, idle; the second side faces left.
  FighterMain* Add(const std::string& side, float x) {
    FighterMain* f = arena.Place(*role->root, side);
    f->SetPos(x, 0, 0);
    if (side == "P2") f->FaceTo(-1);
    f->Main_Ctrler()->Idle();
    return f;
  }
  // The role at 0 and another of it `distance` ahead facing it, both leaders of their sides.
  std::pair<FighterMain*, FighterMain*> Face(float distance) {
    FighterMain* f = Add("P1", 0);
    FighterMain* other = Add("P2", distance);
    arena.game->GetTeam("P1")->SetLeader(f);
    arena.game->GetTeam("P2")->SetLeader(other);
    arena.Frames(2);
    return {f, other};
  }
  // Takes fighters off the field before the next case of a table.
  void Remove(std::initializer_list<FighterMain*> fighters) {
    for (FighterMain* f : fighters)
      if (f) arena.rt.Destroy(&f->object());
    arena.Frames(1);
  }
  static std::string Label(FighterMain* f) { return f->animator()->currentLabel(); }
  template <typename F>
  int RunUntil(F done, int limit = 400) {
    int n = 0;
    for (; !done() && n < limit; ++n) arena.Frames(1);
    return n;
  }

  Arena arena;
  GlobalData* hub = nullptr;
  std::shared_ptr<Template> role;

 private:
  std::string path_;
};

// Every picture of the clips at `clipPaths` that is not a picture file names a pose `look` paints, so none shows a
// stand-in; in-betweens name two.
inline void ExpectEveryFrameIsAPoseOf(const puppet::Look& look, const puppet::PoseLibrary& library,
                                      const std::vector<std::string>& clipPaths) {
  for (const std::string& path : clipPaths) {
    auto clips = ClipLibrary::Load(path);
    ASSERT_TRUE(clips) << path;
    for (const auto& clip : clips->clips()) {
      for (const AnimationFrame& f : clip->frames) {
        if (f.IsPicture()) continue;
        puppet::PoseFrame want;
        ASSERT_TRUE(puppet::ParseFrame(f.sprite, f.tags, want)) << clip->label << " " << f.sprite;
        EXPECT_NE(puppet::FindPose(look, library, want.pose), nullptr) << clip->label << " " << want.pose;
        if (!want.blendTo.empty()) {
          EXPECT_NE(puppet::FindPose(look, library, want.blendTo), nullptr) << clip->label;
        }
      }
    }
  }
}

}  // namespace rift::test
