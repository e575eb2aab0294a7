#include "game/shooting/scope_figures.h"

namespace veldt::game {

ScreenRect scope_figures_area(int width, int height) {
  // Between the reticle's vertical line and the lens edge.
  const float h = float(height);
  return {float(width) / 2 + h * 0.06f, h * 0.66f, h * 0.5f, h * 0.18f};
}

ScreenRect scope_figures_line(int width, int height, int index) {
  const ScreenRect r = scope_figures_area(width, height);
  return {r.x, r.y + r.h * float(index) / 3, r.w, r.h / 3};
}

}  // namespace veldt::game
