#pragma once
// Turns its object about its own z axis by the phone's sideways tilt, every frame.

#include "engine/core/component.h"

namespace veldt::game {

class sensor : public Component {
  VELDT_COMPONENT(sensor)
 public:
  static void describe(Describe<sensor>&) {}
  void update() override;
};

}  // namespace veldt::game
