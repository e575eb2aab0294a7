// Screen points in a replay: the file keeps them as the input had them, from the top left; the
// game's older files, which counted them from the bottom, are refused.

#include <gtest/gtest.h>

#include "app/replay_format.h"

namespace veldt {
namespace {

using K = InputEvent::Kind;

TEST(ReplayPoints, PointsAreKeptAsFedAndOlderFormatsAreRefused) {
  Replay replay;
  replay.start.scene = replay.start.entered = "LionMission1";
  replay.start.height = 720;
  auto feed = [&](K kind, int id, Vec3 value) {
    ReplayStep s;
    s.kind = ReplayStep::Kind::Feed;
    s.event.kind = kind;
    s.event.id = id;
    s.event.value = value;
    replay.steps.push_back(s);
  };
  feed(K::Touch, 2, {100.5f, 700.25f, 0});
  feed(K::MouseMove, 0, {300, 20, 0});
  feed(K::MouseDelta, 0, {4, -3, 0});  // a motion, y up
  feed(K::Screen, 844, {390, 0, 0});   // the player turned the phone
  feed(K::Touch, 2, {50, 300.25f, 0});
  replay.steps.push_back(ReplayStep{});  // a frame
  replay.outcome = "left";
  const std::string bytes = encode_replay(replay);

  std::string error;
  const std::optional<Replay> read = decode_replay(bytes, error);
  ASSERT_TRUE(read) << error;
  for (size_t step : {0u, 1u, 2u, 4u}) {
    SCOPED_TRACE(step);
    EXPECT_EQ(read->steps[step].event.value, replay.steps[step].event.value);
  }
  // Older files counted points from the bottom and kept the class-wide values by position:
  // they are refused rather than played wrong.
  for (char version : {1, 2}) {
    std::string old = bytes;
    old[4] = version;
    seal_replay(old);
    EXPECT_FALSE(decode_replay(old, error));
    EXPECT_EQ(error,
              "replay format " + std::to_string(int(version)) + ", this build reads format 3");
  }
}

}  // namespace
}  // namespace veldt
