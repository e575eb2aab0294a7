/*
 * Draws a world through the GL renderer: a frame is built from the world's state, the simulated
 * host's parts and then a watched replay's bar are added over it, and the renderer puts it into
 * the context. Screen holds a reference to that context, so the context has to outlive it.
 */
#include "app/screen.h"

#include <filesystem>

#include "app/host_view.h"
#include "app/watch_view.h"
#include "engine/core/world.h"
#include "engine/host/simulated_host.h"
#include "engine/prefs/prefs_store.h"
#include "engine/res/log.h"
#include "game/state/keys.h"
#include "render/world_frame.h"

namespace veldt {

std::unique_ptr<Screen> Screen::create(render::GlContext& context, std::string* error,
                                       const render::RendererOptions& look) {
  // The renderer's GL calls act on the current context, so this comes before the renderer is made.
  context.make_current();
  auto renderer = render::Renderer::create(context.api(), look, error);
  if (!renderer) return nullptr;
  return std::unique_ptr<Screen>(new Screen(context, std::move(renderer)));
}

void Screen::draw(World& world, const SimulatedHost* host, const ReplayWatch* watch) {
  int w = context_.width(), h = context_.height();
  render::Frame frame = render::frame_of(world, w, h);
  // High until a first start or the player chose Low.
  if (world.has_prefs() && world.prefs().get_int(game::keys::kQuality, 1) == 0)
    frame.quality = render::Quality::Low;
  if (host) add_host_view(*host, w, h, frame);
  if (watch) add_watch_view(*watch, w, h, frame);
  renderer_->render(frame, context_);
  // Missing images are named once each, in the platform log.
  const auto& problems = renderer_->problems();
  // The index is kept between draws: with 2 of 3 problems already logged, this writes the third.
  for (; problems_reported_ < problems.size(); ++problems_reported_)
    log_line("render: " + problems[problems_reported_]);
}

ScreenshotScreen open_screenshot_screen(const std::string& folder, const char* who,
                                        std::ostream& err) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string error;
  ScreenshotScreen out;
  out.context = render::HeadlessContext::create(1280, 720, render::GlApi::DesktopGl, &error);
  if (out.context) out.screen = Screen::create(*out.context, &error);
  if (!out.screen) {
    err << who << ": no screenshots: " << error << "\n";
    // A context whose renderer failed is dropped too, so callers find both parts or neither.
    out.context.reset();
  }
  return out;
}

}  // namespace veldt
