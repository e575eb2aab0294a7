/*
 * Works out how many pixels one canvas unit covers, from the reference resolution and the chosen
 * way of matching it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace veldt {

void Canvas::describe(Describe<Canvas>& d) {
  d.field("scale_with_screen_size", &Canvas::scale_with_screen_size)
      .field("reference_resolution", &Canvas::reference_resolution)
      .field("match_width_or_height", &Canvas::match_width_or_height)
      .field("expand", &Canvas::expand)
      .field("sort_order", &Canvas::sort_order);
}

float Canvas::scale_factor(int width, int height) const {
  // The fallback of 1 keeps zero and negative sizes out of the divisions and logarithms.
  if (!scale_with_screen_size || reference_resolution.x <= 0 || reference_resolution.y <= 0 ||
      width <= 0 || height <= 0)
    return 1;
  if (expand)
    return std::min(float(width) / reference_resolution.x, float(height) / reference_resolution.y);
  // Width ratio 2 and height ratio 1 with m = 0.5 give 2^0.5, about 1.41.
  float log_w = std::log2(float(width) / reference_resolution.x);
  float log_h = std::log2(float(height) / reference_resolution.y);
  float m = clamp(match_width_or_height, 0, 1);
  return std::exp2(log_w + (log_h - log_w) * m);
}

}  // namespace veldt
