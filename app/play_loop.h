#pragma once
// One frame of the played game, the same in the window and the browser page: the world's
// tick, the host's update, the audio (with the ambience) and the drawing. Each platform keeps only its events and
// its presenting of the drawn frame.

#include "app/ambience.h"
#include "app/quality_choice.h"
#include "app/runtime.h"
#include "app/screen.h"

namespace veldt {

class AudioDevice;

class PlayLoop {
 public:
  // `host_view`: the simulated host's parts are drawn over the game (the page shows its own).
  PlayLoop(Runtime& runtime, Screen& screen, AudioDevice& audio, bool host_view)
      : runtime_(runtime), screen_(screen), audio_(audio), host_view_(host_view) {
    runtime.set_desktop_controls(true);
  }

  // One frame of `real_dt` real seconds; the world's clocks clamp a long one.
  void frame(double real_dt);

  // A paused game keeps drawing and playing its sounds out but runs no game frames (a window
  // in the background, as a phone app pauses).
  void set_paused(bool paused) { paused_ = paused; }

 private:
  Runtime& runtime_;
  Screen& screen_;
  AudioDevice& audio_;
  bool host_view_;
  bool paused_ = false;
  Ambience ambience_;
  QualityChoice quality_;
};

}  // namespace veldt
