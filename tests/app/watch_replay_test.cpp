// "Watch replay" on a panel: the attempt just played, played again in a game of its own at the
// player's pace, while the live game and its store wait unchanged.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/replay_state.h"
#include "app/replay_watch.h"
#include "app/runtime.h"
#include "game/panels/watch_replay_button.h"
#include "game/shooting/vz_bullet.h"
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

  std::unique_ptr<ReplayWatch> press() {
    button()->Watch();
    return requested_watch(*live_);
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

}  // namespace
}  // namespace veldt
