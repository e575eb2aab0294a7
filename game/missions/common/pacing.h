#pragma once
// The pacing walk of mission 1's lion, the pig and the crocodile: back and forth between two
// ends at 2 units a second, pausing one frame on each end before turning.

#include "engine/core/component.h"

namespace veldt::game {

struct PacingState {
  SceneObject* target1;
  SceneObject* target2;
  bool& targ2;
  bool& targ1;
  float& dis2;
  float& dis1;
};

void pace(const Component& script, PacingState s);

}  // namespace veldt::game
