// A role as shipped, on the fighter fixture's small fight: its real template placed for a side, two of them face
// to face as the sides' leaders, its label, and running until something happens. The check every role's records
// owe their table, and the one every role's look owes its clips: each picture a clip names is a pose it can paint.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/puppet/look.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/scene/template.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_fixture.h"
#include "fighter/hits/hit_vo.h"
#include "foundation/global_data.h"
#include "foundation/ui/ui_utils_ctrler.h"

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
  // The attack object of `f` whose script is T, if one is on the field.
  template <typename T>
  T* Piece(FighterMain* f) {
    for (const auto& ref : arena.game->FighterList) {
      auto* a = dynamic_cast<FighterAttacker*>(ref.get());
      if (!a || a->Owner.get() != f || !a->GetCtrler()) continue;
      if (auto* script = dynamic_cast<T*>(a->GetCtrler()->GetFighterAttackerDisplay())) return script;
    }
    return nullptr;
  }

  // The fight's centre-screen caption, as the interface root carries it: made at the first call.
  Text* Caption() {
    if (caption_) return caption_;
    Object* root = arena.rt.CreateObject("UIRoot");
    root->SetActive(false);
    root->AddComponent<RectTransform>();
    Object* line = arena.rt.CreateObject("ScreenText", root);
    line->AddComponent<RectTransform>();
    caption_ = line->AddComponent<Text>();
    root->AddComponent<UIUtilsCtrler>()->screenTxt = caption_;
    root->SetActive(true);
    return caption_;
  }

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
  Text* caption_ = nullptr;
};

// What pressing attack did: the presses that started nothing, and whether the foe, once struck, stood free again
// before the chain was over.
struct Chain {
  std::vector<int> startedNothing;
  int firstHitStep = -1;  // the step of the first blow; -1 if none struck
  bool droppedOut = false;
};

// Presses attack once for each wait, and runs that long after it, a step at a time.
inline Chain PressChain(
    FighterMain* fighter, FighterMain* foe, const std::vector<float>& waits, const std::function<void()>& step,
    const std::function<bool()>& over = [] { return false; }) {
  Chain chain;
  const int hp = foe->hp();
  int steps = 0;
  for (size_t press = 0; press < waits.size(); ++press) {
    const std::string before = fighter->animator()->currentLabel();
    fighter->Main_Ctrler()->AttackControl();
    if (fighter->animator()->currentLabel() == before) chain.startedNothing.push_back(static_cast<int>(press) + 1);
    for (int i = 0; i < static_cast<int>(waits[press] / 0.02f + 0.5f); ++i, ++steps) {
      step();
      const bool struck = chain.firstHitStep >= 0;
      if (struck && !foe->IsHurting() && !over()) chain.droppedOut = true;
      if (!struck && foe->hp() < hp) chain.firstHitStep = steps;
    }
  }
  return chain;
}

// The ids of a role's records, in the order its table defines them.
inline std::vector<std::string> RecordIds(const std::vector<Ref<HitVO>>& boxes) {
  std::vector<std::string> ids;
  for (const auto& box : boxes) ids.push_back(box->id);
  return ids;
}

// One row of a role's record table: the values a test checks, the others left out.
struct HitRow {
  const char* id;
  std::optional<int> power, level;
  std::optional<float> breakArmor, hitX, hitY, airX, airY, zRange, hurt, pause, zoom, rehit, stop;
  std::optional<bool> sweep;
};

inline void ExpectHitRows(const HitModel& model, std::initializer_list<HitRow> rows) {
  for (const HitRow& r : rows) {
    HitVO* box = model.GetHitVO(r.id);
    ASSERT_NE(box, nullptr) << r.id;
    auto expect = [&r](const char* field, auto want, auto got) {
      if (want) {
        EXPECT_FLOAT_EQ(static_cast<float>(got), static_cast<float>(*want)) << r.id << " " << field;
      }
    };
    expect("power", r.power, box->power);
    expect("level", r.level, box->attackLevel());
    expect("breakArmor", r.breakArmor, box->breakArmor);
    expect("hitX", r.hitX, box->hitX);
    expect("hitY", r.hitY, box->hitY);
    expect("hitAirX", r.airX, box->hitAirX);
    expect("hitAirY", r.airY, box->hitAirY);
    expect("hitZRange", r.zRange, box->hitZRange);
    expect("hurtTime", r.hurt, box->hurtTime);
    expect("pauseTime", r.pause, box->pauseTime);
    expect("screenZoomScale", r.zoom, box->screenZoomScale);
    expect("ignoreHitTime", r.rehit, box->ignoreHitTime);
    expect("stopFrame", r.stop, box->stopFrame);
    if (r.sweep) {
      EXPECT_EQ(box->isSweep, *r.sweep) << r.id << " isSweep";
    }
  }
}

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
