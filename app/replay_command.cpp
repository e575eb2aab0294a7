/*
 * Plays a replay file back through verify_replay and, when a screenshot folder is given, hangs a
 * drawing step on its per-frame callback; a picture that cannot be written is reported and the
 * playback goes on.
 */
#include "app/replay_play.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/runtime.h"
#include "app/screen.h"

namespace veldt {

namespace fs = std::filesystem;

int run_replay(const CommandLine& command, std::ostream& out, std::ostream& err) {
  // With screenshots, the game is drawn every second of play and at the end.
  ScreenshotScreen shots;
  if (!command.screenshots.empty())
    shots = open_screenshot_screen(command.screenshots, "replay", err);
  std::unique_ptr<render::HeadlessContext>& context = shots.context;
  std::unique_ptr<Screen>& screen = shots.screen;
  return verify_replay(command, out, err, [&](Runtime& rt, int frame, int frames) {
    // An attempt of 150 frames is drawn at 60, 120 and 150.
    if (!screen || (frame % 60 != 0 && frame != frames)) return;
    char name[32];
    std::snprintf(name, sizeof name, "frame%06d.png", frame);
    screen->draw(rt.world(), rt.simulated_host());
    std::string error;
    if (!context->write_png((fs::path(command.screenshots) / name).string(), &error))
      err << "replay: " << error << "\n";
  });
}

}  // namespace veldt
