#pragma once
// Turns its object about its own vertical axis at 5 degrees per game second.

#include "engine/core/component.h"

namespace veldt::game {

class spheremove : public Component {
  VELDT_COMPONENT(spheremove)
 public:
  static void describe(Describe<spheremove>&) {}
  void update() override;
};

}  // namespace veldt::game
