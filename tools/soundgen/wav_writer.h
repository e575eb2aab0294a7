#pragma once
// Writes sounds as 16-bit mono PCM WAV files, the one format the game's audio output loads.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/soundgen/synth.h"

namespace veldt::soundgen {

// Samples in [-1, 1] (clamped beyond). Returns an empty string on success, else the error.
std::string write_wav(const std::filesystem::path& path, const Samples& samples);
// The same samples as 16-bit PCM, as the file holds them and the audio output takes them.
std::vector<int16_t> pcm16(const Samples& samples);

}  // namespace veldt::soundgen
