#pragma once
// Draws what the player sees of a world (and of the simulated host) into a GL context.

#include <memory>
#include <ostream>
#include <string>

#include "render/gl_context.h"
#include "render/renderer.h"

namespace veldt {

class ReplayWatch;

class SimulatedHost;
class World;

class Screen {
 public:
  // Null with `error` set when the renderer cannot start in `context`.
  static std::unique_ptr<Screen> create(render::GlContext& context, std::string* error,
                                        const render::RendererOptions& look = {});

  // `host`: the simulated host whose parts are drawn over the game; null for none. `watch`:
  // a watched replay, whose bar is drawn over it.
  void draw(World& world, const SimulatedHost* host, const ReplayWatch* watch = nullptr);
  int width() const { return context_.width(); }
  int height() const { return context_.height(); }
  const render::FrameStats& stats() const { return renderer_->stats(); }
  const render::Renderer& renderer() const { return *renderer_; }

 private:
  Screen(render::GlContext& context, std::unique_ptr<render::Renderer> renderer)
      : context_(context), renderer_(std::move(renderer)) {}
  render::GlContext& context_;
  std::unique_ptr<render::Renderer> renderer_;
  size_t problems_reported_ = 0;
};

// A 1280x720 offscreen screen for a command's screenshots into `folder` (made if missing). Both
// parts are null, and `who` says why on `err`, when no GL context or renderer can start.
struct ScreenshotScreen {
  std::unique_ptr<render::HeadlessContext> context;
  std::unique_ptr<Screen> screen;
};
ScreenshotScreen open_screenshot_screen(const std::string& folder, const char* who,
                                        std::ostream& err);

}  // namespace veldt
