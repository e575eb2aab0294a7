#include "game/missions/common/pacing.h"

#include "game/missions/common/mission_steps.h"

namespace veldt::game {

void pace(const Component& script, PacingState s) {
  if (!s.target1 || !s.target2) return;
  SceneObject& self = script.object();
  s.dis2 = distance(self.position(), s.target2->position());
  s.dis1 = distance(self.position(), s.target1->position());
  bool outward = !s.targ2;
  SceneObject& end = outward ? *s.target2 : *s.target1;
  float before = outward ? s.dis2 : s.dis1;
  step_towards(self, end.position(), 2, true);
  // Kept: the animal turns only once a frame has begun with it standing exactly on the end.
  if (before != 0) return;
  s.targ2 = outward;
  s.targ1 = !outward;
}

}  // namespace veldt::game
