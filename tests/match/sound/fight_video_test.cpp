// An ultimate's cinematic in a real duel: prepared on the fight camera's pool, played over the fight with the game
// stopped, the round clock standing still, a slow motion that ends meanwhile waiting for it, and the fight going on
// once it has run.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "match/camera/camera_ctrl.h"
#include "match/duel_fixture.h"
#include "match/effects/effect_ctrl.h"
#include "match/sound/video_player_ctrler.h"
#include "match/sound/video_player_list.h"

namespace rift {
namespace {

TEST(FightVideo, TheCinematicStopsTheFightWhileItPlaysAndTheFightGoesOnAfter) {
  test::Duel duel(11);
  duel.Start();
  ASSERT_TRUE(duel.RunUntilState(FightRunData::kFighting));
  CameraCtrl* camera = CameraCtrl::I();
  ASSERT_TRUE(camera);
  VideoPlayerList* videos = camera->videoPlayerList.get();
  ASSERT_TRUE(videos);
  EXPECT_EQ(VideoPlayerList::I(), videos);

  auto cinematic = Resources::Load<VideoClip>("Video/rift_strike");
  ASSERT_TRUE(cinematic);
  EXPECT_GT(cinematic->length(), 2.5);
  EXPECT_LT(cinematic->length(), 5.0);
  videos->PreloadVideo(cinematic);
  ASSERT_EQ(videos->videoPlayerCtrlers.size(), 1u);
  VideoPlayerCtrler* ctrler = videos->videoPlayerCtrlers[0].get();
  for (int i = 0; i < 4000 && !ctrler->isPreloaded(); ++i) {
    duel.rt.Frame(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(ctrler->isPreloaded());

  // A slow motion that runs out while the video plays waits for it.
  EffectCtrl* effects = EffectCtrl::I();
  ASSERT_TRUE(effects);
  effects->SlowTime(0.5f, 0.5f);
  duel.Frames(5);
  const float clock = duel.run().gameTime;
  videos->PlayPreloadedVideo(cinematic);
  EXPECT_EQ(duel.rt.time.timeScale, 0);
  EXPECT_TRUE(duel.rt.time.IsHeld());
  EXPECT_EQ(ctrler->videoPlayer()->targetCamera.get(), camera->mainCamera());
  duel.Frames(static_cast<int>(cinematic->length() * 0.8 / TimeState::kStep));
  EXPECT_EQ(duel.rt.time.timeScale, 0);
  EXPECT_FLOAT_EQ(duel.run().gameTime, clock);
  EXPECT_TRUE(ctrler->videoPlayer()->isPlaying());

  ASSERT_TRUE(duel.RunUntil([&] { return duel.rt.time.timeScale != 0; }, cinematic->length()));
  EXPECT_EQ(duel.rt.time.timeScale, 1);
  EXPECT_FALSE(duel.rt.time.IsHeld());
  EXPECT_FALSE(ctrler->videoPlayer()->isPlaying());
  duel.Frames(60);
  EXPECT_LT(duel.run().gameTime, clock);  // the round clock counts down again
  EXPECT_EQ(duel.run().runState(), FightRunData::kFighting);
}

}  // namespace
}  // namespace rift
