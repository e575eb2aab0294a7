#pragma once
// What the player sees of a world, as a Frame for the renderer: the cameras in draw order, the
// objects' models with their poses, the terrain, effects and debug lines, the canvases' UI and
// the immediate-mode overlay.

#include "render/frame.h"

namespace veldt {
class World;
}

namespace veldt::render {

Frame frame_of(World& world, int width, int height);

}  // namespace veldt::render
