/*
 * Checks how events that arrive between frames are shown to the game frame by frame. Tests queue
 * touches or keys, then read the state between begin_frame and end_frame, the pair that brackets
 * each frame.
 */
#include <gtest/gtest.h>

#include "engine/core/input.h"

namespace veldt {
namespace {

// A frame without touches adds nothing, so the result can be shorter than the number of frames.
std::vector<TouchPhase> phases_over_frames(Input& in, int frames) {
  std::vector<TouchPhase> seen;
  for (int i = 0; i < frames; ++i) {
    in.begin_frame(1.0f / 60);
    for (const Touch& t : in.touches()) seen.push_back(t.phase);
    in.end_frame();
  }
  return seen;
}

TEST(Input, AQuickTapBetweenTwoFramesShowsItsPressThenItsRelease) {
  Input in;
  in.touch(0, {10, 10}, TouchPhase::Began);
  // Both events arrive before the first frame. Showing only the latest would lose the press, so
  // the release waits for the second frame and the third is empty.
  in.touch(0, {10, 10}, TouchPhase::Ended);
  EXPECT_EQ(phases_over_frames(in, 3),
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST(Input, AHeldFingerBeginsStaysAndMoves) {
  Input in;
  in.touch(3, {10, 10}, TouchPhase::Began);
  EXPECT_EQ(phases_over_frames(in, 2),
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary}));
  in.touch(3, {30, 10}, TouchPhase::Moved);
  in.begin_frame(1.0f / 60);
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  // The delta is the way moved since the last position, 30 - 10 on x.
  EXPECT_EQ(in.touches()[0].delta, (Vec2{20, 0}));
  in.end_frame();
}

TEST(Input, KeysPressedForOneFrameAndTheSmoothedAxes) {
  Input in;
  in.press_key("space");
  in.begin_frame(1.0f / 60);
  EXPECT_TRUE(in.get_button_down("Jump"));
  EXPECT_TRUE(in.get_key("space"));
  in.end_frame();
  in.begin_frame(1.0f / 60);
  EXPECT_FALSE(in.get_key("space"));
  EXPECT_TRUE(in.get_key_up("space"));
  in.end_frame();

  in.key_down("d");
  float last = 0;
  // 30 frames at 3 units a second would reach 1.5; the axis gets to 1 after about 20 and is held
  // there.
  for (int i = 0; i < 30; ++i) {
    in.begin_frame(1.0f / 60);
    EXPECT_GE(in.get_axis("Horizontal"), last);
    last = in.get_axis("Horizontal");
    in.end_frame();
  }
  EXPECT_FLOAT_EQ(last, 1.0f);  // eases in at 3 units a second
  EXPECT_FLOAT_EQ(in.get_axis_raw("Horizontal"), 1.0f);
}

}  // namespace
}  // namespace veldt
