#pragma once

namespace veldt {

class Registry;
// Colliders, Rigidbody and CharacterMotor, for the scene loader.
void register_physics_types(Registry& registry);

}  // namespace veldt
