#pragma once
// The bar over a watched replay: pause, 0.25x / 1x / 4x, the next shot and back to the panel,
// big enough for a finger on a phone's screen, and where the replay stands.

#include <optional>

#include "app/replay_watch.h"
#include "engine/core/math.h"
#include "render/frame.h"

namespace veldt {

void add_watch_view(const ReplayWatch& watch, int width, int height, render::Frame& frame);
// The control under a tap at screen point `point`, if any.
std::optional<ReplayWatch::Control> watch_view_tap(Vec2 point, int width, int height);

}  // namespace veldt
