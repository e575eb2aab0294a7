#pragma once
// Draws what the player sees of a world (and of the simulated host) into a GL context, and
// writes it to PNG when the context is offscreen.

#include <memory>
#include <string>

#include "render/gl_context.h"
#include "render/renderer.h"

namespace veldt {

class SimulatedHost;
class World;

class Screen {
 public:
  // Null with `error` set when the renderer cannot start in `context`.
  static std::unique_ptr<Screen> create(render::GlContext& context, std::string* error);

  void draw(World& world, const SimulatedHost* host);
  const render::FrameStats& stats() const { return renderer_->stats(); }
  // The last drawn image of an offscreen context as a PNG file.
  bool write_png(const render::HeadlessContext& context, const std::string& path,
                 std::string* error) const;

 private:
  Screen(render::GlContext& context, std::unique_ptr<render::Renderer> renderer)
      : context_(context), renderer_(std::move(renderer)) {}
  render::GlContext& context_;
  std::unique_ptr<render::Renderer> renderer_;
};

}  // namespace veldt
