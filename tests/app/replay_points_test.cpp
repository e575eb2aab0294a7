// Screen points in a replay: the file keeps them as the input had them, from the top left; the
// game's files of format 1 counted them from the bottom of the screen they were fed on, and
// still play as recorded.

#include <gtest/gtest.h>

#include "app/replay_format.h"

namespace veldt {
namespace {

using K = InputEvent::Kind;

TEST(ReplayPoints, FormatOnePointsAreReadFromTheBottomOfTheScreenTheyWereFedOn) {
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
  feed(K::MouseDelta, 0, {4, -3, 0});  // a motion, y up in either format
  feed(K::Screen, 844, {390, 0, 0});   // the player turned the phone
  feed(K::Touch, 2, {50, 300.25f, 0});
  replay.steps.push_back(ReplayStep{});  // a frame
  replay.outcome = "left";
  const std::string bytes = encode_replay(replay);
  std::string old = bytes;
  old[4] = 1;  // the format's version
  seal_replay(old);

  std::string error;
  const std::optional<Replay> now = decode_replay(bytes, error);
  ASSERT_TRUE(now) << error;
  const std::optional<Replay> before = decode_replay(old, error);
  ASSERT_TRUE(before) << error;
  struct Row {
    size_t step;
    Vec3 as_fed, from_format_one;
  };
  const Row rows[] = {
      {0, {100.5f, 700.25f, 0}, {100.5f, 19.75f, 0}},
      {1, {300, 20, 0}, {300, 700, 0}},
      {2, {4, -3, 0}, {4, -3, 0}},
      {4, {50, 300.25f, 0}, {50, 89.75f, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    EXPECT_EQ(now->steps[row.step].event.value, row.as_fed);
    EXPECT_EQ(before->steps[row.step].event.value, row.from_format_one);
  }
}

}  // namespace
}  // namespace veldt
