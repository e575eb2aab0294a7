// "Watch replay" on a panel: the attempt just played, played again in a game of its own at the
// player's pace, while the live game and its store wait unchanged.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/play_loop.h"
#include "app/replay_state.h"
#include "app/replay_watch.h"
#include "app/runtime.h"
#include "app/screen.h"
#include "game/panels/watch_replay_button.h"
#include "game/shooting/vz_bullet.h"
#include "render/audio/audio_device.h"
#include "render/audio/sound_set.h"
#include "tests/support/temp_folder.h"

namespace veldt {
namespace {

namespace fs = std::filesystem;
constexpr double kDt = 1.0 / 60;

// Every file of the data folder but the recordings, by name.
std::map<std::string, std::string> store_files(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file() || e.path().parent_path().filename() == "replays") continue;
    std::ifstream in(e.path(), std::ios::binary);
    out[e.path().string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return out;
}

// A mission played with the mouse, firing now and then, until a panel offers its button.
class WatchReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    RuntimeOptions options;
    options.data_dir = data_.path();
    options.replay_dir = data_.path() / "replays";
    options.boot = false;
    live_ = std::make_unique<Runtime>(options);
    live_->world().answer_app_request(game::WatchReplayButton::kRequest);  // as the window does
    live_->set_desktop_controls(true);
    Input& in = live_->world().input();
    in.note_mouse();
    in.set_pointer_locked(true);
    live_->world().load_scene("LionMission1", World::Opening::skip);
    for (int i = 0; i < 60 * 240 && !button(); ++i) {
      if (i % 9 == 0) in.mouse_delta({float(i % 13) - 6, float(i % 5) - 2});
      if (i % 240 == 120) in.mouse_button(0, true);
      if (i % 240 == 122) in.mouse_button(0, false);
      live_->tick(kDt);
    }
    ASSERT_NE(button(), nullptr) << "no panel came up";
  }

  game::WatchReplayButton* button() {
    auto found = live_->world().find_components<game::WatchReplayButton>();
    return found.empty() ? nullptr : found.front();
  }

  std::unique_ptr<ReplayWatch> press(AudioDevice* audio = nullptr) {
    button()->Watch();
    return requested_watch(*live_, audio);
  }

  test_support::TempFolder data_{"veldt-watch"};
  std::unique_ptr<Runtime> live_;
};

TEST_F(WatchReplay, TheButtonPlaysTheAttemptToItsEndAndLeavesTheLiveGameAndStoreAsTheyWere) {
  const std::string outcome = attempt_outcome(*live_);
  const uint64_t digest = final_digest(*live_);
  const auto store = store_files(data_.path());
  auto watch = press();
  ASSERT_NE(watch, nullptr);
  EXPECT_EQ(requested_watch(*live_), nullptr) << "one press, one watch";
  watch->control(ReplayWatch::Control::fast);
  while (!watch->done()) watch->frame(kDt);
  EXPECT_EQ(watch->frame_shown(), watch->frames());
  EXPECT_EQ(attempt_outcome(watch->runtime()), outcome);
  EXPECT_EQ(final_digest(watch->runtime()), digest);
  watch->control(ReplayWatch::Control::back);
  EXPECT_TRUE(watch->leaving());
  watch.reset();
  EXPECT_EQ(store_files(data_.path()), store);
  EXPECT_EQ(attempt_outcome(*live_), outcome);
  EXPECT_EQ(final_digest(*live_), digest);
  EXPECT_NE(button(), nullptr) << "the panel is still up";
}

TEST_F(WatchReplay, PauseAndTheSpeedsPlayWhatTheySay) {
  auto watch = press();
  ASSERT_NE(watch, nullptr);
  using C = ReplayWatch::Control;
  struct Row {
    C control;
    int frames_in_a_second;
  };
  for (const Row& row : {Row{C::normal, 60}, Row{C::slow, 15}, Row{C::fast, 240}}) {
    watch->control(row.control);
    const int before = watch->frame_shown();
    for (int i = 0; i < 60; ++i) watch->frame(kDt);
    EXPECT_NEAR(watch->frame_shown() - before, row.frames_in_a_second, 1) << int(row.control);
  }
  watch->control(C::pause);
  const int held = watch->frame_shown();
  for (int i = 0; i < 60; ++i) watch->frame(kDt);
  EXPECT_EQ(watch->frame_shown(), held);
  watch->control(C::pause);
  watch->frame(kDt);
  EXPECT_GT(watch->frame_shown(), held);
}

TEST_F(WatchReplay, EachJumpLandsJustBeforeItsShotForwardAndBack) {
  auto watch = press();
  ASSERT_NE(watch, nullptr);
  const auto& shots = watch->shots();
  ASSERT_GE(shots.size(), 2u);
  auto lands = [&](size_t i) { return std::max(0, shots[i] - ReplayWatch::kLeadFrames); };
  watch->control(ReplayWatch::Control::next_shot);
  EXPECT_EQ(watch->frame_shown(), lands(0));
  watch->control(ReplayWatch::Control::next_shot);
  EXPECT_EQ(watch->frame_shown(), lands(1));
  watch->jump_to_shot(0);  // back: the game starts again and plays up to it
  EXPECT_EQ(watch->frame_shown(), lands(0));
  // The shot is fired where it was: a bullet appears on its frame.
  size_t bullets = 0;
  while (watch->frame_shown() < shots[0]) {
    bullets = watch->runtime().world().find_components<game::Vz_Bullet>().size();
    watch->frame(kDt);
  }
  EXPECT_GT(watch->runtime().world().find_components<game::Vz_Bullet>().size(), bullets);
}

// On OpenAL's "null" driver. playing_count() counts the sounds started since the last stop, as
// this test never calls update() (which would return the sources of ended ones, in real time).
TEST_F(WatchReplay, TheWatchIsHeardAt1xOnlyAndFallsSilentOnPauseAndOnLeaving) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  AudioDevice audio;
  ASSERT_TRUE(audio.is_open());
  load_sound_set(audio);
  auto watch = press(&audio);
  ASSERT_NE(watch, nullptr);
  const int shot = watch->shots().at(0);
  using C = ReplayWatch::Control;
  struct Row {
    C speed;
    bool heard;
  };
  for (const Row& row : {Row{C::normal, true}, Row{C::slow, false}, Row{C::fast, false}}) {
    SCOPED_TRACE(int(row.speed));
    watch->jump_to_shot(0);
    EXPECT_EQ(audio.playing_count(), 0) << "the frames a jump passes over are not heard";
    watch->control(row.speed);
    int before = 0;
    while (watch->frame_shown() < shot) {
      before = audio.playing_count();
      watch->frame(kDt);
    }
    if (row.heard) {
      EXPECT_GE(before, 1) << "the place's bed";
      EXPECT_GT(audio.playing_count(), before) << "the shot";
    } else {
      EXPECT_EQ(audio.playing_count(), 0);
    }
  }
  watch->control(C::normal);
  watch->frame(kDt);
  ASSERT_GT(audio.playing_count(), 0);
  watch->control(C::pause);
  EXPECT_EQ(audio.playing_count(), 0) << "paused at once";
  for (int i = 0; i < 30; ++i) watch->frame(kDt);
  EXPECT_EQ(audio.playing_count(), 0);
  watch->control(C::pause);
  watch->frame(kDt);
  EXPECT_EQ(audio.playing_count(), 1) << "the bed again";
  watch->control(C::back);
  EXPECT_EQ(audio.playing_count(), 0) << "silent on the way back to the panel";
  watch.reset();
  EXPECT_EQ(audio.playing_count(), 0);
}

// The played frame as the window runs it: while the watch plays, the live game's bed is silent
// and the watch's takes its place; back at the panel, the live bed sounds again.
TEST_F(WatchReplay, ThePlayedFrameHandsTheSoundToTheWatchAndBack) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  AudioDevice audio;
  ASSERT_TRUE(audio.is_open());
  load_sound_set(audio);
  std::string error;
  auto context = render::HeadlessContext::create(160, 90, render::GlApi::desktop_gl, &error);
  ASSERT_NE(context, nullptr) << error;
  auto screen = Screen::create(*context, &error);
  ASSERT_NE(screen, nullptr) << error;
  live_->world().set_audio(&audio);
  PlayLoop loop(*live_, *screen, audio, /*host_view=*/false);
  loop.offer_watching();
  loop.frame(kDt);
  EXPECT_EQ(audio.looping_count(), 1) << "the live game's bed";
  button()->Watch();
  loop.frame(kDt);
  ASSERT_NE(loop.watch(), nullptr);
  EXPECT_EQ(audio.looping_count(), 0) << "the live bed stops as the watch begins";
  loop.frame(kDt);
  EXPECT_EQ(audio.looping_count(), 1) << "the watched place's bed, and only it";
  loop.watch()->control(ReplayWatch::Control::back);
  EXPECT_EQ(audio.looping_count(), 0);
  loop.frame(kDt);
  EXPECT_EQ(loop.watch(), nullptr);
  EXPECT_EQ(audio.looping_count(), 1) << "the live bed again";
  live_->world().set_audio(nullptr);
}

}  // namespace
}  // namespace veldt
