#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "fixtures/test_paths.h"
#include "engine/core/runtime.h"
#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/render/texture.h"

namespace rift {
namespace {

// Ten frames a second for one second, baked with the assets.
const std::string kCounterVideo = std::string(rift::testing::kBuildAssets) + "/../test-media/counter.webm";

class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clip = VideoClip::FromFile(kCounterVideo);
    ASSERT_TRUE(clip);
    listener = rt.CreateObject("listener");
    player = rt.CreateObject("screen")->AddComponent<VideoPlayer>();
    player->playOnAwake = false;
    player->renderMode = VideoRenderMode::RenderTexture;
    player->clip = clip;
    player->prepareCompleted.Add(*listener, [this](VideoPlayer&) { ++prepared; });
    player->started.Add(*listener, [this](VideoPlayer&) { ++started; });
    player->loopPointReached.Add(*listener, [this](VideoPlayer&) { ++loops; });
  }
  // Preparing finishes on a worker; frames of no game time pass until it reports back.
  bool WaitPrepared() {
    for (int i = 0; i < 4000 && !player->isPrepared(); ++i) {
      rt.Frame(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return player->isPrepared();
  }
  void Advance(double seconds, double frame = 0.1) {
    for (double t = 0; t < seconds - 1e-9; t += frame) rt.Frame(frame);
  }

  Runtime rt;
  std::shared_ptr<VideoClip> clip;
  Object* listener = nullptr;
  VideoPlayer* player = nullptr;
  int prepared = 0, started = 0, loops = 0;
};

TEST_F(VideoTest, PrepareReportsOnceAndShowsTheFirstPicture) {
  EXPECT_EQ(clip->width(), 64);
  EXPECT_EQ(clip->frameCount(), 10);
  EXPECT_NEAR(clip->length(), 1.0, 1e-3);

  player->Prepare();
  EXPECT_FALSE(player->isPrepared());
  ASSERT_TRUE(WaitPrepared());
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(player->frame(), 0);
  EXPECT_FALSE(player->isPlaying());
  ASSERT_TRUE(player->texture());
  EXPECT_EQ(player->texture()->width(), 64);

  player->Prepare();  // already prepared: nothing new
  rt.Frame(0.1);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(player->frame(), 0);  // not playing: the clock stands
}

TEST_F(VideoTest, FramesFollowTheClockAndPauseHoldsThePicture) {
  player->Play();  // prepares first, then starts by itself
  ASSERT_TRUE(WaitPrepared());
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(player->isPlaying());
  Advance(0.3);
  EXPECT_EQ(player->frame(), 3);
  EXPECT_NEAR(player->time(), 0.3, 1e-6);

  player->Pause();
  Advance(0.4);
  EXPECT_EQ(player->frame(), 3);
  EXPECT_TRUE(player->isPaused());

  // A pausing video sets the time scale to 0; only a player on unscaled time keeps going.
  player->Play();
  rt.time.timeScale = 0;
  Advance(0.2);
  EXPECT_EQ(player->frame(), 3);
  player->useUnscaledTime = true;
  Advance(0.2);
  EXPECT_EQ(player->frame(), 5);

  player->playbackSpeed = 2;
  Advance(0.1);
  EXPECT_EQ(player->frame(), 7);
}

TEST_F(VideoTest, TheEndRaisesTheLoopPointAndLoopingStartsAgain) {
  player->isLooping = true;
  player->Play();
  ASSERT_TRUE(WaitPrepared());
  Advance(0.9);
  EXPECT_EQ(player->frame(), 9);
  EXPECT_EQ(loops, 0);
  Advance(0.3);
  EXPECT_EQ(loops, 1);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->frame(), 2);
  EXPECT_EQ(started, 1);  // looping is not a new start

  player->isLooping = false;
  Advance(1.0);
  EXPECT_EQ(loops, 2);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->frame(), 9);  // the last picture stays up
  // Rewinding a finished clip, as the fight's video pool does, shows the first picture again.
  player->SetFrame(0);
  EXPECT_EQ(player->frame(), 0);
  EXPECT_TRUE(player->isPrepared());
}

TEST_F(VideoTest, CompatibilityModeRefusesPlayback) {
  player->canPlay = false;
  player->Prepare();
  player->Play();
  for (int i = 0; i < 20; ++i) {
    rt.Frame(0.1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(player->isPrepared());
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(prepared + started, 0);

  // Switching it off mid-play stops the player.
  player->canPlay = true;
  player->Play();
  ASSERT_TRUE(WaitPrepared());
  player->canPlay = false;
  rt.Frame(0.1);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FALSE(player->isPrepared());
}

TEST_F(VideoTest, ABrokenFileReportsAnErrorAndListenersEndWithTheirOwner) {
  EXPECT_FALSE(VideoClip::FromFile("/nonexistent/intro.webm"));
  std::string message;
  player->errorReceived.Add(*listener, [&](VideoPlayer& p) { message = p.lastError(); });
  Object* gone = rt.CreateObject("gone");
  int goneCalls = 0;
  player->prepareCompleted.Add(*gone, [&](VideoPlayer&) { ++goneCalls; });
  rt.Destroy(gone);

  player->Prepare();
  ASSERT_TRUE(WaitPrepared());
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(goneCalls, 0);

  // A clip whose file disappeared after it was read.
  player->Stop();
  auto copy = std::filesystem::temp_directory_path() / "rift_video_test.webm";
  std::filesystem::copy_file(kCounterVideo, copy, std::filesystem::copy_options::overwrite_existing);
  player->clip = VideoClip::FromFile(copy.string());
  std::filesystem::remove(copy);
  player->Prepare();
  for (int i = 0; i < 4000 && message.empty(); ++i) {
    rt.Frame(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(message.empty());
  EXPECT_FALSE(player->isPrepared());
}

}  // namespace
}  // namespace rift
