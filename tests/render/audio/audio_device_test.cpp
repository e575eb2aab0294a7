// The audio output on OpenAL's own test drivers: "null" mixes into nothing, "wave" records the
// mix to a file, and an unknown driver leaves no device at all. OpenAL reads its settings once
// per process, so each test sets them before its first device, and the tests on another driver
// than "null" run in processes of their own (APART in CMakeLists.txt).

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/res/log.h"
#include "render/audio/audio_device.h"
#include "render/audio/sound_set.h"
#include "render/audio/wav_file.h"
#include "tests/support/temp_folder.h"

namespace veldt {
namespace {

namespace fs = std::filesystem;

constexpr Vec3 kNowhere{};
// The sounds the first menu plays (the button's click), made before it.
constexpr int kMenuSounds = 1;

// The drivers mix on their own thread in real time: poll, boundedly, until every one-shot
// has ended and been recycled.
void wait_for_one_shots(AudioDevice& audio, int loops_left = 0) {
  // Running out of time is not reported here; a test that depends on the end checks
  // playing_count() afterwards. A loop never ends, so a caller that has one running must pass it
  // in loops_left or wait the full 10 s.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (audio.playing_count() > loops_left && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Ended sources are recycled by update(), so sleeping alone would not bring the count down.
    audio.update();
  }
}

TEST(AudioDevice, NullDriverPlaysAndRecyclesSources) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  AudioDevice audio;
  ASSERT_TRUE(audio.is_open());
  ASSERT_EQ(load_sound_set(audio), kMenuSounds);

  audio.play("click", kNowhere, false, 1);
  audio.play("click", {5, 0, 3}, true, 0.5f);
  int ambience = audio.play_loop("click", 0.3f);
  EXPECT_NE(ambience, 0);
  EXPECT_EQ(audio.playing_count(), 3);

  wait_for_one_shots(audio, 1);
  EXPECT_EQ(audio.playing_count(), 1) << "the one-shots end, the loop goes on";
  // Further updates must not recycle the loop as if it had ended.
  for (int i = 0; i < 20; ++i) audio.update();
  EXPECT_EQ(audio.playing_count(), 1);

  audio.stop_loop(ambience);
  EXPECT_EQ(audio.playing_count(), 0);
}

TEST(AudioDevice, NewShotsTakeTheOldestShotsSourcesButNeverALoop) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  AudioDevice audio;
  ASSERT_EQ(load_sound_set(audio), kMenuSounds);
  int wind = audio.play_loop("wolf_howl", 1);
  // The loop holds one source, which leaves kMaxSources - 1 for kMaxSources + 10 shots: the last
  // 11 have to take sources from older ones.
  for (int i = 0; i < AudioDevice::kMaxSources + 10; ++i) audio.play("shot", kNowhere, false, 1);
  EXPECT_EQ(audio.playing_count(), AudioDevice::kMaxSources);
  audio.stop_loop(wind);
  EXPECT_EQ(audio.playing_count(), AudioDevice::kMaxSources - 1) << "the loop kept its source";

  audio.stop_all();
  EXPECT_EQ(audio.playing_count(), 0);
  for (int i = 0; i < AudioDevice::kMaxSources; ++i) EXPECT_NE(audio.play_loop("cow", 1), 0);
  EXPECT_EQ(audio.play_loop("cow", 1), 0) << "every source holds a loop";
  // With loops on all sources there is nothing to take over, so the shot is dropped and the count
  // stays as it was.
  audio.play("shot", kNowhere, false, 1);
  EXPECT_EQ(audio.playing_count(), AudioDevice::kMaxSources);
}

TEST(AudioDevice, TheMenusSoundComesFirstTheRestOneAFrameOrOnFirstUseTheBedsWhenNeeded) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  AudioDevice audio;
  // The log outlives a single device, so the test compares just the lines added after this point.
  size_t mark = platform_log().size();
  ASSERT_EQ(load_sound_set(audio), kMenuSounds);
  EXPECT_TRUE(audio.has_sound("click"));
  EXPECT_FALSE(audio.has_sound("shot"));

  audio.play("lion_roar", kNowhere, false, 1);
  EXPECT_EQ(audio.playing_count(), 1) << "played before its turn, made there and then";
  LaterSounds later;
  int frames = 0;
  while (later.make_next(audio)) ++frames;
  // Fourteen sounds wait for their turn: the 13 named below and the roar, which its early play has
  // already made.
  EXPECT_EQ(frames, 13) << "one a frame, the roar not made twice";
  for (const char* name :
       {"shot", "hit", "impact_rock", "impact_wood", "impact_ground", "wolf_howl", "zebra", "cow",
        "sheep", "goat", "bolt", "reload", "scope"}) {
    EXPECT_TRUE(audio.has_sound(name)) << name;
  }
  for (const char* bed : {"ambience_day", "ambience_dusk", "bird_call"}) {
    EXPECT_FALSE(audio.has_sound(bed)) << bed << " waits for a scene that needs it";
  }
  EXPECT_TRUE(make_sound(audio, "ambience_day"));
  // An unknown name is answered with false alone; the check below shows that it adds no line to
  // the log.
  EXPECT_FALSE(make_sound(audio, "no such sound"));
  EXPECT_EQ(platform_log().since(mark), std::vector<std::string>{});
}

TEST(AudioDevice, MissingSoundsAndBrokenFilesAreLoggedOnce) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  test_support::TempFolder folder("veldt-broken-sounds");
  const fs::path& dir = folder.path();
  fs::copy_file(fs::path(VELDT_SOUNDS_DIR) / "click.wav", dir / "click.wav");
  // The right first four bytes and nothing after them, so the file must be refused for its
  // content, without stopping the load of click.wav.
  std::ofstream(dir / "broken.wav") << "RIFF";
  AudioDevice audio;
  size_t mark = platform_log().size();

  EXPECT_EQ(audio.load_folder(dir), 1);
  EXPECT_TRUE(audio.has_sound("click"));
  EXPECT_FALSE(audio.has_sound("broken"));
  // Played twice on purpose: the expected log has one line for the name, not two.
  audio.play("roar", kNowhere, false, 1);
  audio.play("roar", kNowhere, false, 1);
  EXPECT_EQ(audio.playing_count(), 0);
  EXPECT_EQ(platform_log().since(mark),
            (std::vector<std::string>{
                "audio: " + (dir / "broken.wav").string() + ": not a RIFF WAVE file",
                "audio: no sound named \"roar\""}));
}

// Energy of each channel of a stereo recording.
struct Loudness {
  double left = 0, right = 0;
};
Loudness loudness(const WavData& wav) {
  Loudness l;
  // Samples alternate left and right. The bound i + 1 skips an unpaired last sample and copes with
  // an empty recording. The sums are doubles because a few full-scale squares, about 2^30 each,
  // would overflow an int.
  for (size_t i = 0; i + 1 < wav.samples.size(); i += 2) {
    l.left += double(wav.samples[i]) * wav.samples[i];
    l.right += double(wav.samples[i + 1]) * wav.samples[i + 1];
  }
  return l;
}

// Records what the device mixes while `play` runs, into `recording` (a fresh device each time:
// closing it finishes the file).
template <typename Play>
WavData record(const fs::path& dir, Play play) {
  // The same path for each recording in a folder: the settings are read once per process, so a new
  // name given to a later device would not be noticed. Each result is therefore read into memory
  // before the next call overwrites the file.
  const fs::path recording = dir / "out.wav";
  std::ofstream(dir / "alsoft.conf") << "[general]\ndrivers=wave\nchannels=stereo\n"
                                        "sample-type=int16\nfrequency=44100\ndither=false\n"
                                        "[wave]\nfile="
                                     << recording.string() << "\n";
  setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
  {
    AudioDevice audio;
    EXPECT_TRUE(audio.is_open());
    EXPECT_EQ(load_sound_set(audio), kMenuSounds);
    // Facing +z with +y up. In OpenAL's right-handed axes that would put +x on the left, whereas
    // the test below expects a shot at x = 20 on the right, so the conversion between the two is
    // covered too.
    audio.set_listener({0, 1.7f, 0}, {0, 0, 1}, {0, 1, 0});
    play(audio);
  }
  WavData wav;
  EXPECT_EQ(read_wav(recording, wav), "");
  return wav;
}

TEST(AudioDevice, WaveDriverRecordsAShotFromTheListenersRight) {
  test_support::TempFolder folder("veldt-wave-driver");
  const fs::path& dir = folder.path();

  struct Case {
    float listener_volume;
    bool heard;
  };
  for (Case c : {Case{1, true}, Case{0, false}}) {
    SCOPED_TRACE(c.listener_volume);
    const WavData wav = record(dir, [&](AudioDevice& audio) {
      audio.set_listener_volume(c.listener_volume);
      audio.play("shot", {20, 1.7f, 0}, true, 1);
      wait_for_one_shots(audio);
      EXPECT_EQ(audio.playing_count(), 0);
    });
    ASSERT_EQ(wav.channels, 2);
    // Holds for the muted case as well: its zero energy must come from a real recording of
    // silence, not from an empty file.
    EXPECT_GT(wav.seconds(), 1.0);
    Loudness l = loudness(wav);
    if (c.heard) {
      // The sum covers both channels and samples.size() counts both, so this is the RMS over all
      // samples; 300 is about -41 dBFS.
      EXPECT_GT(std::sqrt((l.left + l.right) / wav.samples.size()), 300) << "audible";
      EXPECT_GT(l.right, 2 * l.left) << "a shot on the right sounds in the right ear";
    } else {
      EXPECT_EQ(l.left + l.right, 0) << "the sound switch is off";
    }
  }
}

// As the ear takes it: the RMS of the loudest 100 ms of both channels, in dBFS.
double loudest_db(const WavData& wav) {
  // 100 ms at 44100 Hz is 4410 frames of two samples, so 8820 samples.
  const size_t window = 4410 * 2;
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < wav.samples.size(); ++i) {
    sum += double(wav.samples[i]) * wav.samples[i];
    // Slides the window along: at i = 8820 sample 0 drops out. The squares are whole numbers and
    // their sum stays far below 2^53, so adding and subtracting them in a double leaves no
    // rounding error.
    if (i >= window) sum -= double(wav.samples[i - window]) * wav.samples[i - window];
    // The first full window ends at i = 8819. A recording shorter than that leaves loudest at 0.
    if (i + 1 >= window) loudest = std::max(loudest, sum / window);
  }
  // The mean is of squares, hence 10 and not 20 times the logarithm. The floor keeps total silence
  // away from log(0) and gives about -180 dB.
  return 10 * std::log10(std::max(loudest, 1e-9) / (32768.0 * 32768.0));
}

TEST(AudioDevice, TheShotIsLoudestTheAmbienceWellUnderItAndFarAnimalsFainter) {
  test_support::TempFolder folder("veldt-wave-mix");
  const fs::path& dir = folder.path();
  // A silent one-shot times each recording: the loop sounds until it has played out.
  auto timed = [](AudioDevice& audio) {
    audio.play("shot", kNowhere, false, 0);
    wait_for_one_shots(audio, 1);
  };
  const double shot = loudest_db(record(dir, [](AudioDevice& audio) {
    audio.play("shot", kNowhere, false, 1);
    wait_for_one_shots(audio);
  }));
  for (const char* bed : {"ambience_day", "ambience_dusk"}) {
    const double ambience = loudest_db(record(dir, [&](AudioDevice& audio) {
      // The beds are not part of the initial set, so they are made first. A failed ASSERT_TRUE
      // leaves just this lambda; the recording is still finished and measured.
      ASSERT_TRUE(make_sound(audio, bed));
      audio.play_loop(bed, 1);
      timed(audio);
    }));
    EXPECT_GT(ambience, -60) << bed << " is heard";
    // 18 dB is about an eighth of the amplitude.
    EXPECT_LT(ambience, shot - 18) << bed << " sits well under the shot";
  }
  const double muted = loudest_db(record(dir, [&](AudioDevice& audio) {
    audio.set_mix_volume(AudioDevice::Mix::ambience, 0);
    ASSERT_TRUE(make_sound(audio, "ambience_day"));
    audio.play_loop("ambience_day", 1);
    timed(audio);
  }));
  EXPECT_LT(muted, -80) << "the ambience slider at nothing silences the bed";

  auto roar_at = [&](float metres) {
    return loudest_db(record(dir, [&](AudioDevice& audio) {
      audio.play("lion_roar", {0, 1.7f, metres}, true, 1);
      wait_for_one_shots(audio);
    }));
  };
  // Ten times the distance. Loudness falling with the inverse of distance would lose 20 dB, so the
  // 12 asked for below leaves room for a gentler curve.
  const double near = roar_at(12), far = roar_at(120);
  EXPECT_LT(near, shot) << "a lion close by is still quieter than the shot";
  EXPECT_GT(near - far, 12) << "a roar fades with distance";
}

TEST(AudioDevice, WithoutADeviceLogsOneLineAndDoesNothing) {
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  // Taken before the device is made, because the constructor writes the line that is expected.
  size_t mark = platform_log().size();
  AudioDevice audio;
  EXPECT_FALSE(audio.is_open());
  ASSERT_EQ(platform_log().since(mark),
            std::vector<std::string>{"audio: no output device, sound is off"});

  EXPECT_EQ(load_sound_set(audio), 0);
  EXPECT_FALSE(audio.has_sound("shot"));
  audio.set_listener({1, 2, 3}, {0, 0, 1}, {0, 1, 0});
  audio.play("shot", {1, 2, 3}, true, 1);
  // On an open device an unknown name is logged; here it must stay silent, which the final count
  // of one new line confirms.
  audio.play("no such sound", kNowhere, false, 1);
  EXPECT_EQ(audio.play_loop("wolf_howl", 1), 0);
  audio.update();
  audio.stop_all();
  EXPECT_EQ(audio.playing_count(), 0);
  audio.set_listener_volume(0);
  EXPECT_EQ(audio.listener_volume(), 0) << "the switch still reads back";
  EXPECT_EQ(platform_log().size(), mark + 1);
}

}  // namespace
}  // namespace veldt
