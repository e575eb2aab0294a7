/*
 * Registers the physics components by type, one add call apiece, in the caller's registry; nothing
 * is kept here, so that registry holds the result.
 */
#include "engine/physics/register.h"

#include "engine/core/reflect.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/rigidbody.h"

namespace veldt {

void register_physics_types(Registry& registry) {
  registry.add<BoxCollider>();
  registry.add<SphereCollider>();
  registry.add<CapsuleCollider>();
  registry.add<PlaneCollider>();
  registry.add<CharacterMotor>();
  registry.add<Rigidbody>();
}

}  // namespace veldt
