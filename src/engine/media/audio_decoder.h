// Reads sound files with libav into the mixer's sample format (16-bit stereo, interleaved).
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rift::AudioDecoder {

// The length the file's header gives, in seconds; negative when the file is not a readable sound.
double ProbeLength(const std::string& file, std::string& error);
// Decodes the whole file, appending to `out`; stops early (returning false) when `cancel` turns true.
bool Decode(const std::string& file, int rate, std::vector<int16_t>& out, const std::atomic<bool>* cancel,
            std::string& error);

// A file read a little at a time, for music that is played as it is decoded instead of held whole. One thread at a
// time.
class Stream {
 public:
  // Null, with the error, when the file is not a readable sound.
  static std::unique_ptr<Stream> Open(const std::string& file, int rate, std::string& error);
  ~Stream();
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  // The next read starts `seconds` into the sound; false when the file cannot go there.
  bool Seek(double seconds);
  // Up to `frames` interleaved stereo frames into `out`; fewer only at the end of the sound.
  size_t Read(int16_t* out, size_t frames);
  // Why the sound ended early; empty when it ran to its end.
  const std::string& error() const;

 private:
  struct Parts;
  explicit Stream(std::unique_ptr<Parts> parts);
  bool Refill();
  std::unique_ptr<Parts> parts_;
};

}  // namespace rift::AudioDecoder
