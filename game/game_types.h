#pragma once

namespace veldt {
class Registry;
}

namespace veldt::game {

// Registers every engine and game component type once per process (idempotent).
void register_all_types();

}  // namespace veldt::game
