#pragma once
// The run's slot of the scene's environment, which bullets copy their wind from.

#include "engine/core/run_state.h"

namespace veldt::game {

class Vz_Environment;

struct Vz_SniperKit {
  inline static RunValue<Vz_Environment*> Environment{nullptr};
};

}  // namespace veldt::game
