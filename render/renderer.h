#pragma once
// Draws a Frame into the current GL context: its cameras in order, then the canvas and the
// overlay. Create it once the context is current; it keeps meshes and textures between frames.

#include <memory>
#include <string>
#include <vector>

#include "render/frame.h"
#include "render/gl_context.h"

namespace veldt::render {

struct RendererOptions {
  std::string font_path = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  // High draws the sun's shadow map on GPUs; a software rasteriser cannot afford it at the
  // frame budget and flattens the casters onto the ground instead, unless this says always.
  bool shadow_map_in_software = false;
};

class Renderer {
 public:
  // Null with `error` set when the shaders or the font cannot be made.
  static std::unique_ptr<Renderer> create(GlApi api, const RendererOptions& options,
                                          std::string* error);
  ~Renderer();

  void render(const Frame& frame, GlContext& target);
  void render(const Frame& frame, std::uint32_t framebuffer, int width, int height);

  // What draws the pictures (in a page, the browser's unmasked name where it tells it), and
  // whether High casts through the sun's shadow map there: a software rasteriser flattens the
  // casters instead.
  const std::string& gpu() const;
  bool shadow_maps() const;

  // What the last render cost.
  const FrameStats& stats() const { return stats_; }
  // Images that could not be loaded (each named once), for the log.
  const std::vector<std::string>& problems() const;

 private:
  Renderer();
  struct Passes;
  std::unique_ptr<Passes> passes_;
  FrameStats stats_;
};

}  // namespace veldt::render
