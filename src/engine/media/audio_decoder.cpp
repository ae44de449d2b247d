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
  int stream = -1;
  FormatPtr format = OpenFile(file, stream, error);
  if (!format) return false;
  const AVCodecParameters* params = format->streams[stream]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(params->codec_id);
  if (!codec) {
    error = "不支持的编码";
    return false;
  }
  std::unique_ptr<AVCodecContext, CodecCloser> decoder(avcodec_alloc_context3(codec));
  avcodec_parameters_to_context(decoder.get(), params);
  if (int r = avcodec_open2(decoder.get(), codec, nullptr); r < 0) {
    error = AvError(r);
    return false;
  }
  if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
    av_channel_layout_default(&decoder->ch_layout, decoder->ch_layout.nb_channels);

  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  SwrContext* rawSwr = nullptr;
  if (int r = swr_alloc_set_opts2(&rawSwr, &stereo, AV_SAMPLE_FMT_S16, rate, &decoder->ch_layout, decoder->sample_fmt,
                                  decoder->sample_rate, 0, nullptr);
      r < 0) {
    error = AvError(r);
    return false;
  }
  std::unique_ptr<SwrContext, SwrCloser> swr(rawSwr);
  if (int r = swr_init(swr.get()); r < 0) {
    error = AvError(r);
    return false;
  }

  std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
  std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
  auto convert = [&](const AVFrame* in) {
    int room = swr_get_out_samples(swr.get(), in ? in->nb_samples : 0);
    if (room <= 0) return;
    size_t at = out.size();
    out.resize(at + static_cast<size_t>(room) * 2);
    uint8_t* dst = reinterpret_cast<uint8_t*>(out.data() + at);
    int got = swr_convert(swr.get(), &dst, room, in ? const_cast<const uint8_t**>(in->extended_data) : nullptr,
                          in ? in->nb_samples : 0);
    out.resize(at + static_cast<size_t>(std::max(got, 0)) * 2);
  };
  auto drain = [&]() -> bool {
    while (true) {
      int r = avcodec_receive_frame(decoder.get(), frame.get());
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
      if (r < 0) {
        error = AvError(r);
        return false;
      }
      convert(frame.get());
      av_frame_unref(frame.get());
    }
  };

  while (av_read_frame(format.get(), packet.get()) >= 0) {
    if (cancel && cancel->load(std::memory_order_relaxed)) return false;
    bool ok = true;
    if (packet->stream_index == stream) {
      // A damaged packet is skipped rather than ending the sound.
      if (avcodec_send_packet(decoder.get(), packet.get()) >= 0) ok = drain();
    }
    av_packet_unref(packet.get());
    if (!ok) return false;
  }
  avcodec_send_packet(decoder.get(), nullptr);
  if (!drain()) return false;
  convert(nullptr);
  return true;
}

}  // namespace rift::AudioDecoder
