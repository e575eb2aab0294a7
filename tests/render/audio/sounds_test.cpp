// The generated sound set, as the game loads it: every name the scripts play is there, with a
// plausible length, audible, and peaking under the generator's ceiling (-1 dBFS) without
// clipping. How they balance by loudness is the generator's test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "render/audio/wav_file.h"

namespace veldt {
namespace {

struct Expected {
  std::string name;
  double min_seconds, max_seconds;
};

// The files; the long sounds (the shot, the ambience) are made at load, not shipped.
const std::vector<Expected> kSounds = {
    {"bolt", 0.2, 0.6},    {"reload", 0.5, 1.2}, {"lion_roar", 1.5, 4.0},
    {"wolf_howl", 2.0, 5.0}, {"zebra", 0.8, 2.0},   {"cow", 1.0, 2.5},    {"sheep", 0.6, 1.6},
    {"goat", 0.5, 1.5},      {"click", 0.02, 0.15}, {"hit", 0.1, 0.5},    {"scope", 0.05, 0.3},
};

double dbfs(double level) {
  return 20 * std::log10(level / 32768.0);
}

TEST(Sounds, FolderHoldsExactlyTheGamesSounds) {
  std::set<std::string> found, expected;
  for (const auto& entry : std::filesystem::directory_iterator(VELDT_SOUNDS_DIR)) {
    if (entry.path().extension() == ".wav") found.insert(entry.path().stem().string());
  }
  for (const Expected& e : kSounds) expected.insert(e.name);
  EXPECT_EQ(found, expected);
}

TEST(Sounds, EachIsMonoPlausiblyLongAudibleAndUnclipped) {
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.name);
    WavData wav;
    ASSERT_EQ(read_wav(std::filesystem::path(VELDT_SOUNDS_DIR) / (e.name + ".wav"), wav), "");
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sample_rate, 44100);
    EXPECT_GE(wav.seconds(), e.min_seconds);
    EXPECT_LE(wav.seconds(), e.max_seconds);

    int peak = 0;
    double energy = 0;
    for (int16_t s : wav.samples) {
      peak = std::max(peak, std::abs(int(s)));
      energy += double(s) * s;
    }
    double rms = std::sqrt(energy / wav.samples.size());
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_LE(dbfs(peak), -1.0 + 0.05);
    EXPECT_GT(dbfs(rms), -30.0) << "too quiet to hear";
  }
}

}  // namespace
}  // namespace veldt
