#pragma once
// "Watch replay": the attempt just finished, played again in a game of its own (against the
// recorded preference values, so the live store and progress stay as they are) at the
// player's pace: paused, slowed, sped up, or jumped to a shot.

#include <memory>
#include <vector>

#include "app/replay_play.h"
#include "app/watch_sound.h"

namespace veldt {

class ReplayWatch {
 public:
  static constexpr double kSpeeds[] = {0.25, 1, 4};
  // A jump lands this many frames before the shot, so the aim is seen.
  static constexpr int kLeadFrames = 45;

  // `audio`: the device the watched game sounds on (app/watch_sound.h), or null for silence.
  ReplayWatch(Replay replay, const RuntimeOptions& base, AudioDevice* audio = nullptr);
  ~ReplayWatch();

  // What the player can do while watching, by key or by the on-screen bar (app/watch_view.h).
  enum class Control { pause, slow, normal, fast, next_shot, back };
  void control(Control c);
  // The player asked to go back to the panel.
  bool leaving() const { return leaving_; }

  // `real_dt` seconds of watching: the recorded frames they cover at the speed chosen.
  void frame(double real_dt);
  void set_paused(bool paused) {
    paused_ = paused;
    hear();
  }
  bool paused() const { return paused_; }
  void set_speed(double speed) {
    speed_ = speed;
    hear();
  }
  double speed() const { return speed_; }
  // The frames at which the attempt's shots were fired, in order.
  const std::vector<int>& shots() const { return shots_; }
  // Plays on (or starts again) to just before shot `index`.
  void jump_to_shot(size_t index);
  // The next shot after the frame shown; the first again after the last.
  void jump_to_next_shot();
  int frame_shown() const { return player_->frames(); }
  int frames() const { return replay_.frames(); }
  const Replay& replay() const { return replay_; }
  bool done() const { return player_->done(); }
  // The game the replay plays in, to draw (its outcome at the end is the attempt's).
  Runtime& runtime() { return player_->runtime(); }

 private:
  void seek(int frame);
  void start_player();
  // The watch is heard at 1x while it plays (app/watch_sound.h).
  void hear();

  Replay replay_;
  RuntimeOptions base_;
  std::vector<int> shots_;  // found first, by a game of its own that is gone before player_'s
  std::unique_ptr<WatchSound> sound_;  // null: silent
  std::unique_ptr<ReplayPlayer> player_;
  double speed_ = 1;
  double owed_ = 0;  // watched time not yet played
  bool paused_ = false;
  bool leaving_ = false;
};

// The watch a panel's "Watch replay" asked for in `live` since the last call, of its attempt
// so far, sounding on `audio` (if any); null when none was asked for or nothing is recorded.
std::unique_ptr<ReplayWatch> requested_watch(Runtime& live, AudioDevice* audio = nullptr);

}  // namespace veldt
