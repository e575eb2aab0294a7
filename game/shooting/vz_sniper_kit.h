#pragma once
// The process-wide slot of the scene's environment, which bullets copy their wind from.

namespace veldt::game {

class Vz_Environment;

struct Vz_SniperKit {
  inline static Vz_Environment* Environment = nullptr;
};

}  // namespace veldt::game
