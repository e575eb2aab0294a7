#pragma once
// One frame of the played game, the same in the window and the browser page: the world's
// tick, the host's update, the audio (with the ambience) and the drawing. Each platform keeps only
// its events and its presenting of the drawn frame.

#include <memory>

#include "app/ambience.h"
#include "app/quality_choice.h"
#include "app/replay_watch.h"
#include "app/runtime.h"
#include "app/screen.h"
#include "render/audio/sound_set.h"

namespace veldt {

class AudioDevice;

class PlayLoop {
 public:
  // `host_view`: the simulated host's parts are drawn over the game (the page shows its own).
  // Logs what draws and how High casts its shadows there ("render: ...").
  PlayLoop(Runtime& runtime, Screen& screen, AudioDevice& audio, bool host_view);

  // One frame of `real_dt` real seconds; the world's clocks clamp a long one.
  void frame(double real_dt);

  // A paused game keeps drawing and playing its sounds out but runs no game frames (a phone
  // held upright, waiting under the prompt to turn it).
  void set_paused(bool paused) { paused_ = paused; }

  // The app went to the background (a hidden page, a window without focus) or came back. On
  // hiding, the mission's own pause runs (its pause button is pressed, as Esc does) and sound
  // is suspended; while hidden no game frame runs; the first frame back counts as one short
  // frame, so the time away passes no game time even where nothing paused.
  void set_hidden(bool hidden);

  // The replay being watched ("Watch replay" on a panel), if any: it is drawn and played in
  // place of the game, which waits, unchanged, until the player goes back to the panel.
  ReplayWatch* watch() { return watch_.get(); }
  // The panels offer "Watch replay": the platform routes its keys and taps to watch().
  void offer_watching();
  // Watches `replay` (a file the player opened) in place of the game, which waits meanwhile.
  void watch(Replay replay);

  // The longest frame after coming back.
  static constexpr double kFirstFrameBack = 1.0 / 60;

 private:
  Runtime& runtime_;
  Screen& screen_;
  AudioDevice& audio_;
  bool host_view_;
  bool paused_ = false;
  bool hidden_ = false;
  bool back_ = false;  // the next frame is the first after the background
  std::unique_ptr<ReplayWatch> watch_;
  Ambience ambience_;
  LaterSounds later_sounds_;
  QualityChoice quality_;
};

}  // namespace veldt
