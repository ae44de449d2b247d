// Reads sound files with libav into the mixer's sample format (16-bit stereo, interleaved).
#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace rift::AudioDecoder {

// The length the file's header gives, in seconds; negative when the file is not a readable sound.
double ProbeLength(const std::string& file, std::string& error);
// Decodes the whole file, appending to `out`; stops early (returning false) when `cancel` turns true.
bool Decode(const std::string& file, int rate, std::vector<int16_t>& out, const std::atomic<bool>* cancel,
            std::string& error);

}  // namespace rift::AudioDecoder
