#include "app/screen.h"

#include "app/host_view.h"
#include "engine/core/world.h"
#include "engine/host/simulated_host.h"
#include "engine/res/log.h"
#include "render/image.h"
#include "render/world_frame.h"

namespace veldt {

std::unique_ptr<Screen> Screen::create(render::GlContext& context, std::string* error) {
  context.make_current();
  auto renderer = render::Renderer::create(context.api(), {}, error);
  if (!renderer) return nullptr;
  return std::unique_ptr<Screen>(new Screen(context, std::move(renderer)));
}

void Screen::draw(World& world, const SimulatedHost* host) {
  int w = context_.width(), h = context_.height();
  render::Frame frame = render::frame_of(world, w, h);
  if (host) add_host_view(*host, w, h, frame);
  renderer_->render(frame, context_);
  // Missing images are named once each, in the platform log.
  static size_t reported = 0;
  const auto& problems = renderer_->problems();
  for (; reported < problems.size(); ++reported) log_line("render: " + problems[reported]);
}

bool Screen::write_png(const render::HeadlessContext& context, const std::string& path,
                       std::string* error) const {
  render::Image image{context.width(), context.height(), context.read_rgba()};
  return render::write_png(path, image, error);
}

}  // namespace veldt
