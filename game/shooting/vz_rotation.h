#pragma once
// Turns its object by `Speed` Euler degrees every frame.

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"

namespace veldt::game {

class Vz_rotation : public Component {
  VELDT_COMPONENT(Vz_rotation)
 public:
  Vec3 Speed;

  static void describe(Describe<Vz_rotation>& d) { d.field("Speed", &Vz_rotation::Speed); }
  void update() override { object().rotate(Speed); }
};

}  // namespace veldt::game
