#include "engine/media/audio_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

namespace rift::AudioDecoder {
namespace {

// libav's own chatter (recoverable stream quirks) would drown the game's log; real failures come back as errors.
const bool quietLibav = [] {
  av_log_set_level(AV_LOG_ERROR);
  return true;
}();

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct FormatCloser {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct SwrCloser {
  void operator()(SwrContext* s) const { swr_free(&s); }
};
struct FrameCloser {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};

using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;

FormatPtr OpenFile(const std::string& file, int& stream, std::string& error) {
  AVFormatContext* raw = nullptr;
  if (int r = avformat_open_input(&raw, file.c_str(), nullptr, nullptr); r < 0) {
    error = AvError(r);
    return nullptr;
  }
  FormatPtr format(raw);
  if (int r = avformat_find_stream_info(raw, nullptr); r < 0) {
    error = AvError(r);
    return nullptr;
  }
  stream = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (stream < 0) {
    error = "没有音轨";
    return nullptr;
  }
  return format;
}

// What a plain wave file holds: 16-bit PCM, mono or stereo. The baked sounds are all of this kind, and reading them
// directly spares the container probe, which costs more than the samples themselves for a short sound.
struct PlainWave {
  int channels = 0;
  int rate = 0;
  std::streamoff dataAt = 0;
  uint32_t dataBytes = 0;
};

uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

// False when the file is not a wave file of that kind (libav then reads it).
bool ReadPlainWave(std::ifstream& in, PlainWave& wave) {
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) || std::memcmp(riff + 8, "WAVE", 4))
    return false;
  bool haveFormat = false;
  unsigned char head[8];
  while (in.read(reinterpret_cast<char*>(head), 8)) {
    const uint32_t size = Le32(head + 4);
    if (!std::memcmp(head, "fmt ", 4)) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return false;
      const uint16_t tag = Le16(fmt);
      wave.channels = Le16(fmt + 2);
      wave.rate = static_cast<int>(Le32(fmt + 4));
      const uint16_t bits = Le16(fmt + 14);
      if (tag != 1 || bits != 16 || wave.channels < 1 || wave.channels > 2 || wave.rate <= 0) return false;
      haveFormat = true;
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (!std::memcmp(head, "data", 4)) {
      if (!haveFormat) return false;
      wave.dataAt = in.tellg();
      wave.dataBytes = size;
      return true;
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
  return false;
}

// Reads a plain wave file at `rate` into interleaved stereo; false (with nothing appended) when it is not one.
bool DecodePlainWave(const std::string& file, int rate, std::vector<int16_t>& out) {
  std::ifstream in(file, std::ios::binary);
  PlainWave wave;
  if (!in || !ReadPlainWave(in, wave) || wave.rate != rate) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff available = in.tellg() - wave.dataAt;
  // A header that claims more than the file holds (a cut-off file) keeps what is there.
  const size_t bytes =
      static_cast<size_t>(std::min<std::streamoff>(wave.dataBytes, std::max<std::streamoff>(0, available)));
  std::vector<int16_t> samples(bytes / 2);
  in.seekg(wave.dataAt);
  if (!in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2))) return false;
  const size_t frames = samples.size() / static_cast<size_t>(wave.channels);
  const size_t at = out.size();
  out.resize(at + frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    const int16_t left = samples[i * wave.channels];
    out[at + i * 2] = left;
    out[at + i * 2 + 1] = wave.channels == 2 ? samples[i * 2 + 1] : left;
  }
  return true;
}

bool IsWaveName(const std::string& file) { return file.size() > 4 && file.compare(file.size() - 4, 4, ".wav") == 0; }

}  // namespace

double ProbeLength(const std::string& file, std::string& error) {
  if (IsWaveName(file)) {
    std::ifstream in(file, std::ios::binary);
    PlainWave wave;
    if (in && ReadPlainWave(in, wave)) return static_cast<double>(wave.dataBytes) / (2.0 * wave.channels * wave.rate);
  }
  int stream = -1;
  FormatPtr format = OpenFile(file, stream, error);
  if (!format) return -1;
  const AVStream* s = format->streams[stream];
  if (s->duration != AV_NOPTS_VALUE) return s->duration * av_q2d(s->time_base);
  if (format->duration != AV_NOPTS_VALUE) return format->duration / static_cast<double>(AV_TIME_BASE);
  return 0;
}

bool Decode(const std::string& file, int rate, std::vector<int16_t>& out, const std::atomic<bool>* cancel,
            std::string& error) {
  if (IsWaveName(file) && DecodePlainWave(file, rate, out)) return true;
  std::unique_ptr<Stream> stream = Stream::Open(file, rate, error);
  if (!stream) return false;
  constexpr size_t kFrames = 8192;
  std::vector<int16_t> part(kFrames * 2);
  while (size_t got = stream->Read(part.data(), kFrames)) {
    if (cancel && cancel->load(std::memory_order_relaxed)) return false;
    out.insert(out.end(), part.begin(), part.begin() + static_cast<std::ptrdiff_t>(got * 2));
  }
  error = stream->error();
  return error.empty();
}

struct Stream::Parts {
  FormatPtr format;
  int stream = -1;
  std::unique_ptr<AVCodecContext, CodecCloser> decoder;
  std::unique_ptr<SwrContext, SwrCloser> swr;
  std::unique_ptr<AVPacket, PacketCloser> packet{av_packet_alloc()};
  std::unique_ptr<AVFrame, FrameCloser> frame{av_frame_alloc()};
  int rate = 0;
  std::vector<int16_t> pending;  // converted, not read yet, from `pendingAt` on
  size_t pendingAt = 0;
  bool inputDone = false;  // the last packet has gone to the decoder
  bool ended = false;
  size_t skip = 0;  // frames still to drop after a seek
  std::string error;
};

Stream::Stream(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
Stream::~Stream() = default;

std::unique_ptr<Stream> Stream::Open(const std::string& file, int rate, std::string& error) {
  auto p = std::make_unique<Parts>();
  p->rate = rate;
  p->format = OpenFile(file, p->stream, error);
  if (!p->format) return nullptr;
  const AVCodecParameters* params = p->format->streams[p->stream]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(params->codec_id);
  if (!codec) {
    error = "不支持的编码";
    return nullptr;
  }
  p->decoder.reset(avcodec_alloc_context3(codec));
  avcodec_parameters_to_context(p->decoder.get(), params);
  if (int r = avcodec_open2(p->decoder.get(), codec, nullptr); r < 0) {
    error = AvError(r);
    return nullptr;
  }
  AVCodecContext& decoder = *p->decoder;
  if (decoder.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
    av_channel_layout_default(&decoder.ch_layout, decoder.ch_layout.nb_channels);
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  SwrContext* rawSwr = nullptr;
  if (int r = swr_alloc_set_opts2(&rawSwr, &stereo, AV_SAMPLE_FMT_S16, rate, &decoder.ch_layout, decoder.sample_fmt,
                                  decoder.sample_rate, 0, nullptr);
      r < 0) {
    error = AvError(r);
    return nullptr;
  }
  p->swr.reset(rawSwr);
  if (int r = swr_init(p->swr.get()); r < 0) {
    error = AvError(r);
    return nullptr;
  }
  return std::unique_ptr<Stream>(new Stream(std::move(p)));
}

bool Stream::Seek(double seconds) {
  Parts& p = *parts_;
  // Back to the start, and the samples before the place counted off as they are decoded: a jump into the file
  // lands on a packet whose time the decoder knows only roughly, and music would be heard some milliseconds off.
  // A voice starts mid-way only when it is resumed or sent somewhere, so that decoding is rare.
  const int64_t start = p.format->streams[p.stream]->start_time;
  if (av_seek_frame(p.format.get(), p.stream, start == AV_NOPTS_VALUE ? 0 : start, AVSEEK_FLAG_BACKWARD) < 0)
    return false;
  avcodec_flush_buffers(p.decoder.get());
  // The resampler's held samples belong to the old place.
  swr_close(p.swr.get());
  if (swr_init(p.swr.get()) < 0) return false;
  p.pending.clear();
  p.pendingAt = 0;
  p.inputDone = p.ended = false;
  p.skip = static_cast<size_t>(std::llround(std::max(0.0, seconds) * p.rate));
  p.error.clear();
  return true;
}

bool Stream::Refill() {
  Parts& p = *parts_;
  p.pending.clear();
  p.pendingAt = 0;
  auto convert = [&](const AVFrame* in) {
    const int room = swr_get_out_samples(p.swr.get(), in ? in->nb_samples : 0);
    if (room <= 0) return;
    p.pending.resize(static_cast<size_t>(room) * 2);
    uint8_t* dst = reinterpret_cast<uint8_t*>(p.pending.data());
    const int got = swr_convert(p.swr.get(), &dst, room, in ? const_cast<const uint8_t**>(in->extended_data) : nullptr,
                                in ? in->nb_samples : 0);
    size_t frames = static_cast<size_t>(std::max(got, 0));
    p.pending.resize(frames * 2);
    const size_t drop = std::min(frames, p.skip);
    p.pendingAt = drop * 2;
    p.skip -= drop;
  };
  while (p.pendingAt >= p.pending.size()) {
    if (p.ended) return false;
    const int r = avcodec_receive_frame(p.decoder.get(), p.frame.get());
    if (r == 0) {
      convert(p.frame.get());
      av_frame_unref(p.frame.get());
    } else if (r == AVERROR_EOF) {
      convert(nullptr);
      p.ended = true;
    } else if (r != AVERROR(EAGAIN) || p.inputDone) {
      p.error = AvError(r);
      p.ended = true;
    } else if (av_read_frame(p.format.get(), p.packet.get()) < 0) {
      avcodec_send_packet(p.decoder.get(), nullptr);
      p.inputDone = true;
    } else {
      // A damaged packet is skipped rather than ending the sound.
      if (p.packet->stream_index == p.stream) avcodec_send_packet(p.decoder.get(), p.packet.get());
      av_packet_unref(p.packet.get());
    }
  }
  return true;
}

size_t Stream::Read(int16_t* out, size_t frames) {
  Parts& p = *parts_;
  size_t done = 0;
  while (done < frames) {
    if (p.pendingAt >= p.pending.size() && !Refill()) break;
    const size_t n = std::min(frames - done, (p.pending.size() - p.pendingAt) / 2);
    std::memcpy(out + done * 2, p.pending.data() + p.pendingAt, n * 2 * sizeof(int16_t));
    p.pendingAt += n * 2;
    done += n;
  }
  return done;
}

const std::string& Stream::error() const { return parts_->error; }

}  // namespace rift::AudioDecoder
