#include "app/play_loop.h"

#include "engine/host/simulated_host.h"
#include "game/shooting/fps_input_controller.h"
#include "render/audio/audio_device.h"

namespace veldt {

namespace {

// With a mouse and keys, the desktop controller (keys, mouse look, the wheel's zoom) works
// beside the touch one.
void enable_desktop_controls(World& world) {
  for (auto* c : world.find_components<game::FPSInputController>())
    if (!c->enabled()) c->set_enabled(true);
}

}  // namespace

void PlayLoop::frame(double real_dt) {
  World& world = runtime_.world();
  world.input().set_screen(screen_.width(), screen_.height());
  if (!paused_) {
    if (world.input().has_mouse()) enable_desktop_controls(world);
    runtime_.tick(real_dt);  // no game frame while the host plays a video
    if (world.has_prefs()) quality_.frame(world.prefs(), real_dt);
  }
  ambience_.update(world, audio_);
  audio_.update();
  screen_.draw(world, host_view_ ? runtime_.simulated_host() : nullptr);
}

}  // namespace veldt
