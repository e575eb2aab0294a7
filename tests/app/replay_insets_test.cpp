// A replay keeps the safe area the player's UI was laid out in, so its taps land on the same
// buttons: the insets round-trip through the file and feed the input as they were fed.

#include <gtest/gtest.h>

#include "app/replay_format.h"
#include "engine/core/input.h"

namespace veldt {
namespace {

TEST(ReplayInsets, TheSafeAreaRoundTripsAndFeedsTheInput) {
  Input live;
  std::vector<InputEvent> fed;
  struct Recorder : InputListener {
    std::vector<InputEvent>* out;
    void fed(const InputEvent& e) override { out->push_back(e); }
  } recorder;
  recorder.out = &fed;
  live.set_listener(&recorder);
  live.set_safe_insets({43.6f, 44, 0, 20.2f});
  live.set_safe_insets({44, 44, 0, 20});  // the same in whole pixels: nothing more is told
  ASSERT_EQ(fed.size(), 1u);

  Replay replay;
  replay.start.scene = "LionMission1";
  replay.start.entered = "LionMission1";
  ReplayStep step;
  step.kind = ReplayStep::Kind::Feed;
  step.event = fed[0];
  replay.steps.push_back(step);
  replay.steps.push_back(ReplayStep{});  // a frame
  replay.outcome = "left";
  std::string error;
  const std::optional<Replay> back = decode_replay(encode_replay(replay), error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->steps.size(), 2u);

  Input played;
  played.apply(back->steps[0].event);
  const ScreenRect area = played.safe_area(1688, 780);
  EXPECT_EQ(area, (ScreenRect{44, 0, 1600, 760}));
  EXPECT_EQ(area, live.safe_area(1688, 780));
}

}  // namespace
}  // namespace veldt
