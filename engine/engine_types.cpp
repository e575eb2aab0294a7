/*
 * Fills the given registry by passing it to each subsystem's registration function in turn:
 * physics, animation, UI, then view.
 */
#include "engine/engine_types.h"

#include "engine/anim/register.h"
#include "engine/core/reflect.h"
#include "engine/physics/register.h"
#include "engine/ui/register.h"
#include "engine/view/register.h"

namespace veldt {

void register_engine_types(Registry& registry) {
  register_physics_types(registry);
  register_anim_types(registry);
  register_ui_types(registry);
  register_view_types(registry);
}

}  // namespace veldt
