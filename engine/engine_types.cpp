#include "engine/engine_types.h"

#include "engine/core/reflect.h"

namespace veldt {

void register_engine_types(Registry& registry) { (void)registry; }

}  // namespace veldt
