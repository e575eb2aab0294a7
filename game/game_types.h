#pragma once

#include <string>
#include <vector>

namespace veldt {
class Registry;
}

namespace veldt::game {

// Registers every engine and game component type once per process (idempotent), then the
// game's declarations that name them (the bullet's hit reactions).
void register_all_types();
// What the registration found wrong, one line per declaration that names a missing type or
// method; the game does not start while there is any.
const std::vector<std::string>& registration_problems();

}  // namespace veldt::game
