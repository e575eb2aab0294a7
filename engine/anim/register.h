#pragma once

namespace veldt {

class Registry;

// Adds AnimatorRig, ClipPlayer and PathMover (once: a type added twice
// throws).
void register_anim_types(Registry& registry);

}  // namespace veldt
