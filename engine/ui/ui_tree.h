#pragma once
// The UI of the world in draw order, laid out for one screen size: what the renderer draws
// and what touches are tested against (last drawn is on top).

#include <vector>

#include "engine/core/math.h"

namespace veldt {

class Canvas;
class SceneObject;
class World;

struct UiNode {
  SceneObject* object;
  const Canvas* canvas;
  ScreenRect rect;
};

// Every active object under an enabled root canvas: canvases by sort order (ties in creation
// order), each tree depth first with parents before children and siblings in order.
std::vector<UiNode> ui_draw_order(const World& world, int width, int height);

}  // namespace veldt
