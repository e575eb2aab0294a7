#pragma once
// A blood effect that removes itself half a game second after it is shown.

#include "engine/core/component.h"

namespace veldt::game {

class falseblood : public Component {
  VELDT_COMPONENT(falseblood)
 public:
  static void describe(Describe<falseblood>& d);
  void on_enable() override;
  void off();
};

}  // namespace veldt::game
