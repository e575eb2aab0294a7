/*
 * Takes one picture of a scene without a window. The size and the GL side are checked before the
 * game starts; the scene then runs for the asked time, the view is turned if wanted, and the last
 * state is drawn and written as a PNG. The exit code is 2 for a bad request and 1 when GL, the
 * renderer or the writing fails.
 */
#include "app/shot.h"

#include <cmath>
#include <iostream>

#include "app/screen.h"
#include "engine/core/world.h"
#include "engine/scene/scene_library.h"
#include "engine/view/camera.h"
#include "game/shooting/fps_controller.h"

namespace veldt {

int run_shot(const ShotArgs& args, std::ostream& err) {
  if (args.width < 16 || args.height < 16 || args.width > 8192 || args.height > 8192) {
    err << "shot: --width and --height must be 16 to 8192 pixels\n";
    return 2;
  }
  std::string error;
  auto context =
      render::HeadlessContext::create(args.width, args.height, render::GlApi::desktop_gl, &error);
  if (!context) {
    err << "shot: no offscreen GL context: " << error << "\n";
    return 1;
  }
  render::RendererOptions look;
  look.shadow_map_in_software = args.shadow_map;
  auto screen = Screen::create(*context, &error, look);
  if (!screen) {
    err << "shot: " << error << "\n";
    return 1;
  }
  Runtime rt(args.options);
  if (!rt.scenes().has(args.scene)) {
    err << "shot: no scene named \"" << args.scene << "\"\n";
    return 2;
  }
  // Set before the start, so the first frame already has the picture's size.
  rt.world().input().set_screen(args.width, args.height);
  rt.start(args.scene);
  if (!rt.world().last_load_error().empty()) {
    err << "shot: " << rt.world().last_load_error() << "\n";
    return 2;
  }
  // Rounds up to whole frames, less 1e-9 against rounding noise: 1.01 s is 60.6, so 61 frames.
  rt.run_frames(int(std::ceil(args.seconds * 60 - 1e-9)));
  if (args.look) {
    auto* aim = rt.world().find_component<game::FPSController>();
    Camera* eye = Camera::main(rt.world());
    if (!aim || !eye) {
      err << "shot: --look needs a scene with the player's view in it\n";
      return 2;
    }
    const float b = args.bearing * kDeg2Rad, t = args.tilt * kDeg2Rad;
    // A point 10 units from the camera: bearing 90 with tilt 0 lies toward +X, tilt 90 straight
    // up.
    aim->aim_at(eye->object().position() +
                Vec3{std::sin(b) * std::cos(t), std::sin(t), std::cos(b) * std::cos(t)} * 10);
    rt.run_frames(1);
  }
  screen->draw(rt.world(), rt.simulated_host());
  if (!context->write_png(args.out, &error)) {
    err << "shot: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace veldt
