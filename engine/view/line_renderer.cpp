/*
 * Exposes the line's points, width, colour and alpha to the engine's reflection under their field
 * names.
 */
#include "engine/view/line_renderer.h"

namespace veldt {

void LineRenderer::describe(Describe<LineRenderer>& d) {
  d.field("points", &LineRenderer::points)
      .field("width", &LineRenderer::width)
      .field("colour", &LineRenderer::colour)
      .field("alpha", &LineRenderer::alpha);
}

}  // namespace veldt
