#pragma once
// Reading 16-bit PCM WAV files: the sounds the generator writes, and what a recording audio
// device writes back.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace veldt {

struct WavData {
  int sample_rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved by channel

  size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const { return sample_rate > 0 ? double(frames()) / sample_rate : 0; }
};

// Returns an empty string on success, else the error, naming the file and what is wrong.
std::string read_wav(const std::filesystem::path& path, WavData& out);

}  // namespace veldt
