// Decodes one video file on a worker thread, a few frames ahead of the player, converted to RGBA.
// The player asks for the picture due at its clock; frames that fell behind are dropped, never shown late.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace rift {

class VideoDecoder {
 public:
  struct Frame {
    double time = 0;            // seconds from the start of the clip
    std::vector<uint8_t> rgba;  // top row first
  };
  struct Info {
    int width = 0;
    int height = 0;
    double frameRate = 0;
    long frameCount = 0;
    double length = 0;
  };

  // Reads the header only (for clips).
  static bool Probe(const std::string& file, Info& info, std::string& error);

  explicit VideoDecoder(std::string file);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // The worker has opened the file and decoded the first frame (or failed).
  bool ready() const;
  bool failed() const;
  std::string error() const;
  const Info& info() const { return info_; }  // valid once ready

  // The latest frame due at `time`, or nothing when the one shown is still current. Waits up to `maxWait` seconds
  // for the worker when it has not got that far yet.
  std::optional<Frame> TakeFrameAt(double time, double maxWait);
  // Every frame has been handed out.
  bool finished() const;
  // Starts decoding again from `time` (0 for a loop).
  void Seek(double time);

 private:
  void Run();

  std::string file_;
  Info info_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Frame> queue_;
  bool ready_ = false;
  bool failed_ = false;
  bool endOfFile_ = false;
  bool stop_ = false;
  std::optional<double> seekTo_;
  std::string error_;
  std::thread worker_;
};

}  // namespace rift
