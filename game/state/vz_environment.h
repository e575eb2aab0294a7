#pragma once
// The scene's wind: an acceleration that each bullet copies when it is created.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace veldt::game {

class Vz_Environment : public Component {
  VELDT_COMPONENT(Vz_Environment)
 public:
  Vec3 WindSpeed{};

  static void describe(Describe<Vz_Environment>& d) {
    d.field("WindSpeed", &Vz_Environment::WindSpeed);
  }
};

}  // namespace veldt::game
