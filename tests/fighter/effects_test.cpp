#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter_fixture.h"

namespace rift {
namespace {

using test::Arena;

// Effect templates kept switched off under the character template, as content keeps them.
FighterEffectCtrl* GiveEffects(Arena& arena, FighterMain* f, std::initializer_list<std::pair<const char*, bool>> list) {
  auto* ctrl = f->FighterObject->AddComponent<FighterEffectCtrl>();
  for (auto [name, persistent] : list) {
    Object* t = arena.rt.CreateObject(name, f->FighterObject.get());
    t->AddComponent<FighterEffecter>()->isNotGoFrameDestroy = persistent;
    t->SetActive(false);
    ctrl->EffectObjectList.emplace_back(t);
  }
  ctrl->Initial(f);
  return ctrl;
}

TEST(Effects, ALabelChangeKeepsOnlyPersistentEffectsAndNamesRemoveAllCopies) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterEffectCtrl* ctrl = GiveEffects(arena, f, {{"spark", false}, {"aura", true}});
  EXPECT_EQ(ctrl->AddEffecter(2), nullptr);
  ctrl->AddEffecter(0);
  ctrl->AddEffecter(0);
  ctrl->AddEffecter(1);
  EXPECT_EQ(f->EffectGroup()->effecters.size(), 3u);
  ctrl->RemoveEffecterByName("spark");
  arena.Frames(1);
  EXPECT_EQ(f->EffectGroup()->effecters.size(), 1u);
  ctrl->AddEffecter(0);
  f->GoToAndPlay("招1");
  arena.Frames(1);
  ASSERT_EQ(f->EffectGroup()->effecters.size(), 1u);
  EXPECT_EQ(f->EffectGroup()->effecters[0]->object().name(), "aura");
}

TEST(Effects, SoundIndicesOutsideTheListWarnButMinusOneIsSilent) {
  Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  auto* audio = f->FighterObject->AddComponent<FighterAudioCtrl>();
  audio->SoundClipList.resize(5);
  std::vector<std::string> warnings;
  int id = Log::AddListener([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Warning) warnings.emplace_back(m);
  });
  audio->PlaySound(-1);
  EXPECT_TRUE(warnings.empty());
  audio->PlaySound(5);
  Log::RemoveListener(id);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Sound列表所引用元素超出索引：5");
}

}  // namespace
}  // namespace rift
