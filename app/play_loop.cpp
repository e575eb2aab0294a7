#include "app/play_loop.h"

#include "engine/host/simulated_host.h"
#include "render/audio/audio_device.h"

namespace veldt {

void PlayLoop::frame(double real_dt) {
  World& world = runtime_.world();
  world.input().set_screen(screen_.width(), screen_.height());
  if (!paused_) {
    runtime_.tick(real_dt);  // no game frame while the host plays a video
    if (world.has_prefs()) quality_.frame(world.prefs(), real_dt);
  }
  ambience_.update(world, audio_);
  audio_.update();
  screen_.draw(world, host_view_ ? runtime_.simulated_host() : nullptr);
}

}  // namespace veldt
