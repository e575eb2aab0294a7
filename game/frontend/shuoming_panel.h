#pragma once
// Marks the instructions panel; it has no behaviour of its own.

#include "engine/core/component.h"

namespace veldt::game {

class shuomingPanel : public Component {
  VELDT_COMPONENT(shuomingPanel)
 public:
  static void describe(Describe<shuomingPanel>&) {}
};

}  // namespace veldt::game
