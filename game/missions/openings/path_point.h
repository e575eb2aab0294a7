#pragma once
// A marker for a point of a path in the scene; nothing happens to it during play.

#include "engine/core/component.h"

namespace veldt::game {

class PathPoint : public Component {
  VELDT_COMPONENT(PathPoint)
 public:
  static void describe(Describe<PathPoint>&) {}
};

}  // namespace veldt::game
