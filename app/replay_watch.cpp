/*
 * Replays an attempt at the viewer's pace by turning watched time into whole recorded frames. The
 * constructor plays the attempt through once to find its shots, then starts the player that is
 * shown. Jumps end in seek, which can only step forward and therefore starts a new player to go
 * back. Changes of pause, speed or leaving are followed by hear, which decides whether the sound
 * is on.
 */
#include "app/replay_watch.h"

#include <algorithm>

#include "app/runtime.h"
#include "game/panels/watch_replay_button.h"
#include "game/shooting/vz_bullet.h"

namespace veldt {

namespace {

// A shot is a frame with more bullets in flight than the one before.
std::vector<int> shot_frames(const Replay& replay, const RuntimeOptions& base) {
  std::vector<int> shots;
  size_t in_flight = 0;
  play_replay(replay, base, [&](Runtime& rt, int frame) {
    const size_t now = rt.world().find_components<game::Vz_Bullet>().size();
    // Counts of 0, 1, 1, 0, 1 give two shots, at the second and the fifth frame.
    if (now > in_flight) shots.push_back(frame);
    in_flight = now;
  });
  return shots;
}

}  // namespace

ReplayWatch::ReplayWatch(Replay replay, const RuntimeOptions& base, AudioDevice* audio)
    : replay_(std::move(replay)),
      base_(base),
      shots_(shot_frames(replay_, base)),
      sound_(audio ? std::make_unique<WatchSound>(*audio) : nullptr) {
  start_player();
  hear();
}

void ReplayWatch::start_player() {
  player_.reset();  // first: the new game's run state is then the one in use
  player_ = std::make_unique<ReplayPlayer>(replay_, base_);
  if (sound_) player_->runtime().world().set_audio(sound_.get());
}

void ReplayWatch::hear() {
  if (sound_) sound_->set_heard(!paused_ && speed_ == 1 && !leaving_);
}

ReplayWatch::~ReplayWatch() = default;

void ReplayWatch::control(Control c) {
  switch (c) {
    case Control::pause:
      paused_ = !paused_;
      break;
    case Control::slow:
    case Control::normal:
    case Control::fast:
      // Relies on slow, normal and fast standing together in the enum in the order of kSpeeds:
      // fast is two past slow and picks 4.
      speed_ = kSpeeds[int(c) - int(Control::slow)];
      break;
    case Control::next_shot:
      jump_to_next_shot();
      break;
    case Control::back:
      leaving_ = true;
      break;
  }
  hear();
}

void ReplayWatch::frame(double real_dt) {
  if (paused_) return;
  // The debt may go below zero, which is what slows the replay. At 0.25 with 16 ms frames, the
  // first call owes 4 ms and plays a frame, leaving -12; three calls bring that to 0, and the next
  // one plays again.
  owed_ += real_dt * speed_;
  while (owed_ > 0 && player_->step()) owed_ -= player_->last_dt();
  if (player_->done()) owed_ = 0;
  if (sound_) sound_->update(player_->runtime().world());
}

void ReplayWatch::seek(int frame) {
  // The frames a jump passes over are not heard, all at once.
  if (sound_) sound_->set_heard(false);
  if (frame < player_->frames()) start_player();
  while (player_->frames() < frame && player_->step()) {
  }
  // Time owed from before the jump must not push the replay past the frame it landed on.
  owed_ = 0;
  hear();
}

void ReplayWatch::jump_to_shot(size_t index) {
  // An index past the end does nothing, which also covers an attempt without shots. A shot in the
  // first 45 frames lands on frame 0.
  if (index < shots_.size()) seek(std::max(0, shots_[index] - kLeadFrames));
}

void ReplayWatch::jump_to_next_shot() {
  // Compares landing frames, not the shots themselves, so repeated calls move on. With shots at
  // 100 and 120 and frame 55 shown, the first would land on 55 again, so the second is taken, at
  // 75.
  for (size_t i = 0; i < shots_.size(); ++i)
    if (shots_[i] - kLeadFrames > player_->frames()) return jump_to_shot(i);
  jump_to_shot(0);
}

std::unique_ptr<ReplayWatch> requested_watch(Runtime& live, AudioDevice* audio) {
  // The request is taken before the attempt is looked up, so it is used up even when nothing is
  // recorded.
  if (live.world().take_app_request() != game::WatchReplayButton::kRequest) return nullptr;
  auto attempt = live.attempt_so_far();
  if (!attempt) return nullptr;
  return std::make_unique<ReplayWatch>(std::move(*attempt), live.options(), audio);
}

}  // namespace veldt
