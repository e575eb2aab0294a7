#include "app/play_loop.h"

#include <algorithm>

#include "engine/host/simulated_host.h"
#include "engine/res/log.h"
#include "engine/ui/ui_input.h"
#include "game/panels/watch_replay_button.h"
#include "render/audio/audio_device.h"

namespace veldt {

PlayLoop::PlayLoop(Runtime& runtime, Screen& screen, AudioDevice& audio, bool host_view)
    : runtime_(runtime), screen_(screen), audio_(audio), host_view_(host_view) {
  runtime.set_desktop_controls(true);
  const render::Renderer& r = screen.renderer();
  log_line("render: \"" + r.gpu() + "\" " +
           (r.shadow_maps() ? "casts High's shadows through the sun's shadow map"
                            : "renders in software: High flattens the shadows"));
}

void PlayLoop::frame(double real_dt) {
  if (watch_ && watch_->leaving()) watch_.reset();
  if (watch_) {
    World& shown = watch_->runtime().world();
    shown.input().set_screen(screen_.width(), screen_.height());
    if (!paused_ && !hidden_) watch_->frame(real_dt);
    audio_.update();
    screen_.draw(shown, nullptr, watch_.get());
    return;
  }
  World& world = runtime_.world();
  world.input().set_screen(screen_.width(), screen_.height());
  if (!paused_ && !hidden_) {
    if (back_) real_dt = std::min(real_dt, kFirstFrameBack);
    back_ = false;
    runtime_.tick(real_dt);  // no game frame while the host plays a video
    if (world.has_prefs()) quality_.frame(world.prefs(), real_dt);
    watch_ = requested_watch(runtime_, &audio_);
  }
  // A watch just asked for has the device to itself; the live bed comes back with the live game.
  if (watch_)
    ambience_.stop(audio_);
  else
    ambience_.update(world, audio_, later_sounds_);
  audio_.update();
  screen_.draw(world, host_view_ ? runtime_.simulated_host() : nullptr);
  make_later_sounds();  // after the frame is drawn, so the first menu waits for none
}

void PlayLoop::make_later_sounds() {
  const auto until = std::chrono::steady_clock::now() + kSoundTimePerFrame;
  while (later_sounds_.make_some(audio_, kSoundSlice) && std::chrono::steady_clock::now() < until) {
  }
}

void PlayLoop::offer_watching() {
  runtime_.world().answer_app_request(game::WatchReplayButton::kRequest);
}

void PlayLoop::watch(Replay replay) {
  watch_.reset();  // first: the new watch's games then make their own run state
  watch_ = std::make_unique<ReplayWatch>(std::move(replay), runtime_.options(), &audio_);
  ambience_.stop(audio_);  // as for a watch a panel asks for
}

void PlayLoop::set_hidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  if (hidden) {
    UiInput::app_hidden(runtime_.world());
  } else {
    back_ = true;
  }
  audio_.set_suspended(hidden);
}

}  // namespace veldt
