#pragma once
// Stores Chinese as the language once at scene start; the current language stays as it is
// until the next launch reads the key.

#include "engine/core/component.h"

namespace veldt::game {

class setlang : public Component {
  VELDT_COMPONENT(setlang)
 public:
  static void describe(Describe<setlang>&) {}
  void start() override;
};

}  // namespace veldt::game
