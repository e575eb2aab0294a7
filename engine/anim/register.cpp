/*
 * Hands the animation component types to the registry the caller passes in, and keeps no state
 * itself.
 */
#include "engine/anim/register.h"

#include "engine/anim/animator_rig.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/path_mover.h"
#include "engine/core/reflect.h"

namespace veldt {

void register_anim_types(Registry& registry) {
  registry.add<AnimatorRig>();
  registry.add<ClipPlayer>();
  registry.add<PathMover>();
}

}  // namespace veldt
