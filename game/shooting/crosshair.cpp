/*
 * Centres a texture on the overlay at the size given in pixels; an empty texture name draws
 * nothing.
 */
#include "game/shooting/crosshair.h"

#include "engine/core/overlay.h"

namespace veldt::game {

void Crosshair::draw(Overlay& overlay, const std::string& texture, Vec2 size) {
  if (texture.empty()) return;
  float w = float(overlay.width), h = float(overlay.height);
  overlay.draw_texture({(w - size.x) / 2, (h - size.y) / 2, size.x, size.y}, texture,
                       Color{1, 1, 1, 0.8f});
}

}  // namespace veldt::game
