// The fight's pool of full-screen video players: preparing ahead, playing with the game stopped, rewinding at the
// end, one player per clip, and no video at all in compatibility mode.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "fixtures/test_paths.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/render/camera.h"
#include "foundation/global_data.h"
#include "match/sound/video_player_ctrler.h"
#include "match/sound/video_player_list.h"

namespace rift {
namespace {

// Ten frames a second for one second, baked with the assets.
const std::string kCounterVideo = std::string(rift::testing::kBuildAssets) + "/../test-media/counter.webm";

class VideoPool : public ::testing::Test {
 protected:
  void SetUp() override {
    hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>();
    Object* cameraObject = rt.CreateObject("Main Camera");
    camera = cameraObject->AddComponent<Camera>();
    list = cameraObject->AddComponent<VideoPlayerList>();
    list->targetCamera = camera;
    clip = VideoClip::FromFile(kCounterVideo);
    other = VideoClip::FromFile(kCounterVideo);
    ASSERT_TRUE(clip && other);
    logId = Log::AddListener([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override { Log::RemoveListener(logId); }

  // Preparation finishes on a worker; frames of no game time pass until it reports back.
  bool WaitPrepared(VideoPlayerCtrler* ctrler) {
    for (int i = 0; i < 4000 && !ctrler->isPreloaded(); ++i) {
      rt.Frame(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ctrler->isPreloaded();
  }
  // Real time passes whatever the time scale says.
  void Advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) rt.Frame(0.05);
  }
  bool Logged(std::string_view line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  float timeScale() { return rt.time.timeScale; }

  Runtime rt;
  GlobalData* hub = nullptr;
  Camera* camera = nullptr;
  VideoPlayerList* list = nullptr;
  std::shared_ptr<VideoClip> clip, other;
  std::vector<std::string> log;
  int logId = 0;
};

TEST_F(VideoPool, APreparedClipPlaysWithTheGameStoppedAndRewindsAtItsEnd) {
  list->PreloadVideo(clip);
  ASSERT_EQ(list->videoPlayerCtrlers.size(), 1u);
  VideoPlayerCtrler* ctrler = list->videoPlayerCtrlers[0].get();
  VideoPlayer* player = ctrler->videoPlayer();
  ASSERT_TRUE(player);
  EXPECT_TRUE(Logged("开始预加载视频：counter"));
  // Asked for again while it prepares, and once it is ready: the same player, nothing new.
  list->PreloadVideo(clip);
  EXPECT_EQ(list->videoPlayerCtrlers.size(), 1u);
  list->PlayPreloadedVideo(clip);  // not ready yet
  EXPECT_TRUE(Logged("并没有预加载该视频"));
  EXPECT_EQ(timeScale(), 1);
  ASSERT_TRUE(WaitPrepared(ctrler));
  EXPECT_TRUE(Logged("视频预加载完成：counter"));
  log.clear();
  list->PreloadVideo(clip);
  EXPECT_TRUE(Logged("已预加载视频：counter"));
  EXPECT_EQ(list->videoPlayerCtrlers.size(), 1u);
  EXPECT_NE(player->renderMode, VideoRenderMode::CameraNearPlane);  // prepared, not shown

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    list->PlayPreloadedVideo(clip);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->renderMode, VideoRenderMode::CameraNearPlane);
    EXPECT_EQ(player->targetCamera.get(), camera);
    Advance(0.5);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_GE(player->frame(), 4);  // it runs on real time
    Advance(0.7);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 0);
    EXPECT_NE(player->renderMode, VideoRenderMode::CameraNearPlane);
    EXPECT_TRUE(ctrler->isPreloaded());  // still bound to its clip
    EXPECT_EQ(ctrler->preloadVideoClip, clip);
  }

  // Another clip takes a new player; the first stays with its own.
  list->PreloadVideo(other);
  ASSERT_EQ(list->videoPlayerCtrlers.size(), 2u);
  EXPECT_EQ(list->GetPrepareTheVideoCtrler(clip), ctrler);
  EXPECT_EQ(list->GetPrepareTheVideoCtrler(other), nullptr);
  EXPECT_TRUE(WaitPrepared(list->videoPlayerCtrlers[1].get()));
  EXPECT_EQ(list->GetPrepareTheVideoCtrler(other), list->videoPlayerCtrlers[1].get());
}

TEST_F(VideoPool, PlayingAnotherClipLetsThePreparedOneGoAndLoopingNeverGivesTimeBack) {
  list->PreloadVideo(clip);
  VideoPlayerCtrler* ctrler = list->videoPlayerCtrlers[0].get();
  ASSERT_TRUE(WaitPrepared(ctrler));
  ctrler->videoPlayer()->isLooping = true;
  ctrler->PlayVideo(other, true);
  EXPECT_TRUE(Logged("清除预加载视频：counter"));
  EXPECT_EQ(ctrler->preloadVideoClip, nullptr);
  EXPECT_EQ(list->GetFreeCtrler(), ctrler);
  for (int i = 0; i < 4000 && !ctrler->videoPlayer()->isPrepared(); ++i) {
    rt.Frame(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Advance(2.5);
  EXPECT_TRUE(ctrler->videoPlayer()->isPlaying());
  EXPECT_EQ(timeScale(), 0);

  // A player that goes with its scene in the middle of a stop gives the time back.
  rt.Destroy(ctrler);
  rt.Frame(0);
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(VideoPool, CompatibilityModeNeitherPreparesNorPlaysNorTouchesTime) {
  hub->config->isCompatibilityMode = true;
  list->PreloadVideo(clip);
  EXPECT_TRUE(list->videoPlayerCtrlers.empty());
  list->PlayPreloadedVideo(clip);
  EXPECT_EQ(timeScale(), 1);

  // Switched on while a stopping video plays: the video goes and the game goes on.
  hub->config->isCompatibilityMode = false;
  list->PreloadVideo(clip);
  VideoPlayerCtrler* ctrler = list->videoPlayerCtrlers[0].get();
  ASSERT_TRUE(WaitPrepared(ctrler));
  list->PlayPreloadedVideo(clip);
  EXPECT_EQ(timeScale(), 0);
  hub->config->isCompatibilityMode = true;
  rt.Frame(0.05);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(ctrler->videoPlayer()->isPlaying());
  ctrler->PlayVideo(clip, true);
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(VideoPool, AClipThatCannotBeReadLeavesItsPlayerFree) {
  auto copy = std::filesystem::temp_directory_path() / "rift_video_pool_test.webm";
  std::filesystem::copy_file(kCounterVideo, copy, std::filesystem::copy_options::overwrite_existing);
  auto broken = VideoClip::FromFile(copy.string());
  std::filesystem::remove(copy);
  ASSERT_TRUE(broken);
  list->PreloadVideo(broken);
  VideoPlayerCtrler* ctrler = list->videoPlayerCtrlers[0].get();
  for (int i = 0; i < 4000 && ctrler->preloadVideoClip; ++i) {
    rt.Frame(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(ctrler->preloadVideoClip, nullptr);
  EXPECT_FALSE(ctrler->isPreloaded());
  EXPECT_TRUE(
      std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("视频预加载失败："); }));
  list->PreloadVideo(clip);
  EXPECT_EQ(list->videoPlayerCtrlers.size(), 1u);
}

}  // namespace
}  // namespace rift
