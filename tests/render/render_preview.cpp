// Renders the showcase frames headless to PNG files, for looking at the models and the UI:
//   render_preview OUT_DIR [WIDTH HEIGHT]
// or each creature's gaits, hit and death as strips of moments (gaits-NAME.png) and each seen
// through the scope at 100 m at both zooms (scope100-NAME-FOV.png):
//   render_preview --gaits OUT_DIR
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "render/gl_context.h"
#include "render/image.h"
#include "render/renderer.h"
#include "render/showcase/showcase.h"

using namespace veldt::render;

namespace {

struct Shot {
  std::string name;
  Frame frame;
};

// Draws the shots one after another with a single context and renderer, so all must be meant for
// this size. Returns the process's exit code: 1 at the first failure, leaving files already
// written in place.
int render_all(const std::string& dir, int width, int height, const std::vector<Shot>& shots) {
  std::string error;
  auto context = HeadlessContext::create(width, height, GlApi::DesktopGl, &error);
  if (!context) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Made after the context it draws in and, being declared later, destroyed before it.
  auto renderer = Renderer::create(context->api(), {}, &error);
  if (!renderer) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  for (const Shot& shot : shots) {
    renderer->render(shot.frame, *context);
    // Read back before the next shot is rendered into the same context.
    Image image{width, height, context->read_rgba()};
    const std::string path = dir + "/" + shot.name;
    if (!write_png(path, image, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    std::printf("%s: %d draw calls, %d triangles\n", path.c_str(), renderer->stats().draw_calls,
                renderer->stats().triangles);
  }
  // Problems such as a missing image are printed but do not change the exit code, as the pictures
  // were still written.
  for (const std::string& problem : renderer->problems())
    std::fprintf(stderr, "%s\n", problem.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The count is tested first, so argv[1] is read only when it exists.
  if (argc < 2 || (std::string(argv[1]) == "--gaits" && argc < 3)) {
    std::fprintf(stderr, "usage: render_preview OUT_DIR [WIDTH HEIGHT] | --gaits OUT_DIR\n");
    return 2;
  }
  if (std::string(argv[1]) == "--gaits") {
    const int width = 1600, height = 900;
    std::vector<Shot> shots;
    for (const char* name : {"lion", "lioness", "zebra", "wolf", "crocodile", "pig", "man",
                             "sheep", "cow", "goat"}) {
      shots.push_back({std::string("gaits-") + name + ".png", gait_strip_frame(width, height, name)});
    }
    std::vector<Shot> scoped;
    for (const char* name : {"lion", "lioness", "zebra", "wolf", "crocodile", "pig", "man"}) {
      // Halving the angle from 20 to 10 degrees shows the animal about twice as large.
      for (int fov : {20, 10}) {
        scoped.push_back({std::string("scope100-") + name + "-" + std::to_string(fov) + ".png",
                          species_scope_frame(1280, 720, name, float(fov))});
      }
    }
    const int failed = render_all(argv[2], width, height, shots);
    // The scope pictures have another size and so need a second run with its own context; it is
    // skipped when the first fails.
    return failed ? failed : render_all(argv[2], 1280, 720, scoped);
  }
  const std::string dir = argv[1];
  // The size counts only when both numbers are given: "render_preview out 640" still draws 1280 by
  // 720.
  const int width = argc > 3 ? std::atoi(argv[2]) : 1280;
  const int height = argc > 3 ? std::atoi(argv[3]) : 720;
  // The frames are plain descriptions, all built before render_all creates its context.
  return render_all(dir, width, height,
                    {{"showcase.png", showcase_frame(width, height, ShowcaseView::Lineup)},
                     {"panel.png", showcase_frame(width, height, ShowcaseView::Panel)},
                     {"scope.png", showcase_frame(width, height, ShowcaseView::Scope)},
                     {"gallery.png", showcase_frame(width, height, ShowcaseView::Gallery)},
                     {"mission.png", mission_frame(width, height, 3.5f)},
                     {"test_frame.png", test_frame(width, height)}});
}
