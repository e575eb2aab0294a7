#include "app/play_loop.h"

#include "engine/host/simulated_host.h"
#include "render/audio/audio_device.h"

namespace veldt {

void PlayLoop::frame(double real_dt) {
  World& world = runtime_.world();
  SimulatedHost* host = runtime_.simulated_host();
  world.input().set_screen(screen_.width(), screen_.height());
  if (!paused_) {
    runtime_.tick(real_dt);
    if (host) host->update();
  }
  audio_.update();
  screen_.draw(world, host_view_ ? host : nullptr);
}

}  // namespace veldt
