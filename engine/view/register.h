#pragma once

namespace veldt {

class Registry;

// Adds Camera, AudioListener, AudioSource, Visual, Effect and LineRenderer (once: a
// type added twice throws).
void register_view_types(Registry& registry);

}  // namespace veldt
