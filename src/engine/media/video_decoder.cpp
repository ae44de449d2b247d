/*
 * Opens a video with libav and turns it into a short queue of timed RGBA pictures on a worker
 * thread. Run fills the queue, TakeFrameAt drains it against the player's clock, and Seek empties
 * it and leaves a request that the worker carries out, because only the worker touches its libav
 * contexts. The queue and the state flags are shared under mutex_, and changed_ wakes either side.
 * Probe uses the same Demuxer for the header without starting a thread.
 */
#include "engine/media/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <chrono>
#include <cmath>
#include <memory>

namespace rift {
namespace {

// Frames decoded ahead of the player: enough to ride out a slow frame, few enough to keep memory small.
constexpr size_t kFramesAhead = 4;

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct Demuxer {
  AVFormatContext* format = nullptr;
  int stream = -1;
  ~Demuxer() {
    if (format) avformat_close_input(&format);
  }
  bool Open(const std::string& file, std::string& error) {
    if (int r = avformat_open_input(&format, file.c_str(), nullptr, nullptr); r < 0) {
      error = AvError(r);
      return false;
    }
    if (int r = avformat_find_stream_info(format, nullptr); r < 0) {
      error = AvError(r);
      return false;
    }
    stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream < 0) {
      error = "没有视频轨";
      return false;
    }
    return true;
  }
  VideoDecoder::Info Describe() const {
    const AVStream* s = format->streams[stream];
    VideoDecoder::Info info;
    info.width = s->codecpar->width;
    info.height = s->codecpar->height;
    // Falls back from the average rate to libav's base rate, then to 25, so that frameRate is not
    // zero when divided by.
    AVRational rate = s->avg_frame_rate.num ? s->avg_frame_rate : s->r_frame_rate;
    info.frameRate = rate.num ? av_q2d(rate) : 25.0;
    // Stream durations count time_base ticks: 450000 ticks of 1/90000 are 5 seconds.
    if (s->duration != AV_NOPTS_VALUE)
      info.length = s->duration * av_q2d(s->time_base);
    else if (format->duration != AV_NOPTS_VALUE)
      info.length = format->duration / static_cast<double>(AV_TIME_BASE);
    // Without a stored count, it is estimated: 5 seconds at 25 frames per second give 125. The
    // next line does the reverse when the length is missing.
    info.frameCount = s->nb_frames > 0 ? static_cast<long>(s->nb_frames) : std::lround(info.length * info.frameRate);
    if (info.length <= 0) info.length = info.frameCount / info.frameRate;
    return info;
  }
};

}  // namespace

bool VideoDecoder::Probe(const std::string& file, Info& info, std::string& error) {
  Demuxer demuxer;
  if (!demuxer.Open(file, error)) return false;
  info = demuxer.Describe();
  return true;
}

VideoDecoder::VideoDecoder(std::string file) : file_(std::move(file)) {
  worker_ = std::thread([this] { Run(); });
}

// Setting stop_ under the lock keeps the worker from missing the wake-up between its test and its
// sleep. The join must come before the members it uses go away.
VideoDecoder::~VideoDecoder() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

bool VideoDecoder::ready() const {
  std::lock_guard lock(mutex_);
  return ready_;
}

bool VideoDecoder::failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

std::string VideoDecoder::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

bool VideoDecoder::finished() const {
  std::lock_guard lock(mutex_);
  return endOfFile_ && queue_.empty() && !seekTo_;
}

void VideoDecoder::Seek(double time) {
  {
    std::lock_guard lock(mutex_);
    seekTo_ = time;
    queue_.clear();
    endOfFile_ = false;
  }
  changed_.notify_all();
}

// With 0.04, 0.08 and 0.12 queued and a time of 0.10, 0.04 is dropped and 0.08 returned, since
// 0.12 shows that nothing newer is due.
std::optional<VideoDecoder::Frame> VideoDecoder::TakeFrameAt(double time, double maxWait) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxWait);
  std::unique_lock lock(mutex_);
  while (true) {
    while (queue_.size() >= 2 && queue_[1].time <= time) queue_.pop_front();
    if (!queue_.empty() && queue_.front().time > time) return std::nullopt;
    // The front is due; it is the right one once the frame after it is known to be later.
    bool settled = queue_.size() >= 2 || (endOfFile_ && !seekTo_) || failed_;
    // Once the deadline passes, a due front is handed out even though a newer one might follow.
    if (settled || !changed_.wait_until(lock, deadline, [&] { return queue_.size() >= 2 || endOfFile_ || failed_; })) {
      if (queue_.empty() || queue_.front().time > time) return std::nullopt;
      Frame frame = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      changed_.notify_all();
      return frame;
    }
  }
}

void VideoDecoder::Run() {
  auto fail = [this](std::string error) {
    std::lock_guard lock(mutex_);
    failed_ = true;
    // A failure counts as ready, so a player polling ready() gets to see it.
    ready_ = true;
    error_ = std::move(error);
    changed_.notify_all();
  };
  Demuxer demuxer;
  std::string error;
  if (!demuxer.Open(file_, error)) return fail(error);
  AVStream* stream = demuxer.format->streams[demuxer.stream];
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) return fail("不支持的视频编码");
  auto freeCodec = [](AVCodecContext* c) { avcodec_free_context(&c); };
  std::unique_ptr<AVCodecContext, decltype(freeCodec)> decoder(avcodec_alloc_context3(codec), freeCodec);
  avcodec_parameters_to_context(decoder.get(), stream->codecpar);
  decoder->thread_count = 2;
  if (int r = avcodec_open2(decoder.get(), codec, nullptr); r < 0) return fail(AvError(r));
  {
    std::lock_guard lock(mutex_);
    info_ = demuxer.Describe();
  }
  const int width = decoder->width, height = decoder->height;
  auto freeFrame = [](AVFrame* f) { av_frame_free(&f); };
  auto freePacket = [](AVPacket* p) { av_packet_free(&p); };
  std::unique_ptr<AVFrame, decltype(freeFrame)> picture(av_frame_alloc(), freeFrame);
  std::unique_ptr<AVPacket, decltype(freePacket)> packet(av_packet_alloc(), freePacket);
  SwsContext* scaler = nullptr;
  const double timeBase = av_q2d(stream->time_base);
  const double startTime = stream->start_time != AV_NOPTS_VALUE ? stream->start_time * timeBase : 0;
  const double halfFrame = 0.5 / info_.frameRate;
  bool draining = false;
  double dropBefore = 0;

  // Feeds packets until the decoder gives a picture. At the end of the file a null packet makes it
  // release the pictures it still holds, and false follows when those are out.
  auto nextPicture = [&]() -> bool {
    while (true) {
      int r = avcodec_receive_frame(decoder.get(), picture.get());
      if (r == 0) return true;
      if (r != AVERROR(EAGAIN) || draining) return false;
      if (av_read_frame(demuxer.format, packet.get()) < 0) {
        avcodec_send_packet(decoder.get(), nullptr);
        draining = true;
        continue;
      }
      if (packet->stream_index == demuxer.stream) avcodec_send_packet(decoder.get(), packet.get());
      av_packet_unref(packet.get());
    }
  };

  while (true) {
    {
      std::unique_lock lock(mutex_);
      // At the end of the file the worker sleeps here until a seek or stop, so the thread stays
      // usable for looping.
      changed_.wait(lock, [&] { return stop_ || seekTo_ || (queue_.size() < kFramesAhead && !endOfFile_); });
      if (stop_) break;
      if (seekTo_) {
        dropBefore = *seekTo_;
        seekTo_.reset();
        lock.unlock();
        // Seeking aims for a keyframe at or before the target, so decoding resumes early and
        // dropBefore discards the lead-in. For 2 seconds with a start of 0.5 and ticks of 1/1000
        // the target is 2500.
        auto target = static_cast<int64_t>((dropBefore + startTime) / timeBase);
        av_seek_frame(demuxer.format, demuxer.stream, target, AVSEEK_FLAG_BACKWARD);
        // Clears pictures from the old position and lets a drained decoder take packets again.
        avcodec_flush_buffers(decoder.get());
        draining = false;
        continue;
      }
    }
    if (!nextPicture()) {
      std::lock_guard lock(mutex_);
      endOfFile_ = true;
      ready_ = true;
      changed_.notify_all();
      continue;
    }
    int64_t pts = picture->best_effort_timestamp;
    Frame frame;
    frame.time = pts == AV_NOPTS_VALUE ? 0 : pts * timeBase - startTime;
    // Half a frame of slack absorbs rounding: at 25 frames per second, a seek to 2 seconds keeps
    // pictures from 1.98 on.
    if (frame.time < dropBefore - halfFrame) {
      av_frame_unref(picture.get());
      continue;
    }
    scaler = sws_getCachedContext(scaler, width, height, static_cast<AVPixelFormat>(picture->format), width, height,
                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    frame.rgba.resize(static_cast<size_t>(width) * height * 4);
    uint8_t* planes[1] = {frame.rgba.data()};
    int strides[1] = {width * 4};
    sws_scale(scaler, picture->data, picture->linesize, 0, height, planes, strides);
    av_frame_unref(picture.get());
    // Locked only now, so the slow conversion does not hold up the player.
    std::lock_guard lock(mutex_);
    if (seekTo_) continue;  // decoded before a seek arrived: not wanted any more
    queue_.push_back(std::move(frame));
    ready_ = true;
    changed_.notify_all();
  }
  sws_freeContext(scaler);
}

}  // namespace rift
