#pragma once
// The simulated host's visible parts, drawn over the game: the rewarded-video stand-in with its
// countdown and close button, toasts, and the notice pages. Taps on their buttons are the
// host's, not the game's.

#include "engine/core/math.h"
#include "render/frame.h"

namespace veldt {

class SimulatedHost;

void add_host_view(const SimulatedHost& host, int width, int height, render::Frame& frame);
// A tap at screen point `point`. True when the host's view took it (the game must not
// see it).
bool host_view_tap(SimulatedHost& host, Vec2 point, int width, int height);
// The host's view covers the screen (a video or a notice page is up).
bool host_view_covers(const SimulatedHost& host);

}  // namespace veldt
