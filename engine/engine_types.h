#pragma once

namespace veldt {

class Registry;
// Registers every engine component type (colliders, animation, UI, view) once per process.
void register_engine_types(Registry& registry);

}  // namespace veldt
