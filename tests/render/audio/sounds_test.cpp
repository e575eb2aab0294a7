// The generated sound set: the files the tool writes hold every name the scripts play, with a
// plausible length, audible, and peaking under the generator's ceiling (-1 dBFS) without
// clipping; and the game, making them at load, plays exactly those samples. How they balance
// by loudness is the generator's test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "render/audio/wav_file.h"
#include "tools/soundgen/sounds.h"
#include "tools/soundgen/wav_writer.h"

namespace veldt {
namespace {

struct Expected {
  std::string name;
  double min_seconds, max_seconds;
  double min_rms_db = -30;  // the beds, looped under everything, are meant to be quieter
};

const std::vector<Expected> kSounds = {
    {"shot", 1.5, 3.0},
    {"impact_rock", 0.2, 0.8},
    {"impact_wood", 0.1, 0.5},
    {"impact_ground", 0.1, 0.6},
    {"bird_call", 0.3, 1.5},
    {"ambience_day", 8.0, 8.0, -40},
    {"ambience_dusk", 8.0, 8.0, -40},
    {"bolt", 0.2, 0.6},
    {"reload", 0.5, 1.2},
    {"lion_roar", 1.5, 4.0},
    {"wolf_howl", 2.0, 5.0},
    {"zebra", 0.8, 2.0},
    {"cow", 1.0, 2.5},
    {"sheep", 0.6, 1.6},
    {"goat", 0.5, 1.5},
    {"click", 0.02, 0.15},
    {"hit", 0.1, 0.5},
    {"scope", 0.05, 0.3},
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
    EXPECT_GT(dbfs(rms), e.min_rms_db) << "too quiet to hear";
  }
}

TEST(Sounds, TheGameMakesTheSamplesTheFilesHold) {
  for (const soundgen::SoundRecipe& recipe : soundgen::sound_recipes()) {
    SCOPED_TRACE(recipe.name);
    WavData wav;
    ASSERT_EQ(
        read_wav(std::filesystem::path(VELDT_SOUNDS_DIR) / (std::string(recipe.name) + ".wav"),
                 wav),
        "");
    EXPECT_EQ(wav.sample_rate, soundgen::kSampleRate);
    EXPECT_TRUE(wav.samples == soundgen::pcm16(soundgen::finished(recipe)));
  }
}

}  // namespace
}  // namespace veldt
