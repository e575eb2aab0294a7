#pragma once
// Where the scope's figures stand: one small area of the lens, below and right of the aim
// point, in three lines (0 the rifle's aim offset, drawn by Gun; 1 the range and 2 the wind,
// drawn by ScopeReadout).

#include "engine/core/math.h"

namespace veldt::game {

// The area on a screen of `width` x `height` pixels, and its line `index`.
ScreenRect scope_figures_area(int width, int height);
ScreenRect scope_figures_line(int width, int height, int index);

}  // namespace veldt::game
