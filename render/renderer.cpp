/*
 * Owns the world and interface passes and runs them in a fixed order for a frame. The whole target
 * is cleared first, then each camera clears its own rectangle as it asks and draws the world
 * there, and last come the three interface layers. The cost counters are reset at the start and
 * passed through every draw.
 */
#include "render/renderer.h"

#include <cmath>

#include "render/ui_pass.h"
#include "render/world_pass.h"

namespace veldt::render {

struct Renderer::Passes {
  WorldPass world;
  UiPass ui;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}
// Defined here, where Passes is complete, because unique_ptr needs the full type to delete it.
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create(GlApi api, const RendererOptions& options,
                                           std::string* error) {
  // The constructor is private, so make_unique could not call it. On a failure below, returning
  // null destroys the half-made renderer.
  std::unique_ptr<Renderer> r(new Renderer);
  if (!r->passes_->world.init(api, options.shadow_map_in_software, error)) return nullptr;
  if (!r->passes_->ui.init(api, options.font_path, error)) return nullptr;
  return r;
}

const std::string& Renderer::gpu() const {
  return passes_->world.gpu();
}

bool Renderer::shadow_maps() const {
  return passes_->world.shadow_maps();
}

const std::vector<std::string>& Renderer::problems() const {
  return passes_->ui.problems();
}

void Renderer::render(const Frame& frame, GlContext& target) {
  render(frame, target.framebuffer(), target.width(), target.height());
}

void Renderer::render(const Frame& frame, std::uint32_t framebuffer, int width, int height) {
  stats_ = {};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // glClear obeys the scissor and the write masks, so state left by earlier drawing would
  // otherwise limit the clear.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  glClearColor(0, 0, 0, 1);
  glClearStencil(0);
  // The stencil goes with the depth in one buffer: clearing both together is the cheap clear.
  constexpr GLbitfield kDepth = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  glClear(GL_COLOR_BUFFER_BIT | kDepth);

  for (const Camera& camera : frame.cameras) {
    const int x = static_cast<int>(std::lround(camera.viewport.x * width));
    const int y = static_cast<int>(std::lround(camera.viewport.y * height));
    const int w = static_cast<int>(std::lround(camera.viewport.w * width));
    const int h = static_cast<int>(std::lround(camera.viewport.h * height));
    // Skips viewports that round to nothing, which also keeps the aspect ratio below from dividing
    // by zero.
    if (w <= 0 || h <= 0) continue;
    glViewport(x, y, w, h);
    // Clears stay inside the camera's own rectangle.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
      case ClearFlags::sky:
        glClearColor(frame.environment.fog.r, frame.environment.fog.g, frame.environment.fog.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | kDepth);
        break;
      case ClearFlags::solid_colour:
        glClearColor(camera.background.r, camera.background.g, camera.background.b,
                     camera.background.a);
        glClear(GL_COLOR_BUFFER_BIT | kDepth);
        break;
      // Keeps the colours already drawn but drops their depth, so this camera's picture lies over
      // the earlier ones instead of being hidden by them.
      case ClearFlags::depth_only:
        glClear(kDepth);
        break;
      // Depth is kept as well, so this camera's drawing is tested against what earlier ones left.
      case ClearFlags::nothing:
        break;
    }
    glDisable(GL_SCISSOR_TEST);
    passes_->world.draw(frame, camera, static_cast<float>(w) / h, stats_);
  }

  passes_->ui.draw(frame.overlay, width, height, stats_);
  passes_->ui.draw(frame.canvas, width, height, stats_);
  passes_->ui.draw(frame.host, width, height, stats_);
  passes_->ui.font().trim();
}

}  // namespace veldt::render
