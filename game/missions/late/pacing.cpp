#include "game/missions/late/pacing.h"

#include "game/missions/late/stride.h"

namespace veldt::game {

void pace(const Component& script, PacingState s) {
  if (!s.target1 || !s.target2) return;
  SceneObject& self = script.object();
  s.dis2 = distance(self.position(), s.target2->position());
  s.dis1 = distance(self.position(), s.target1->position());
  bool outward = !s.targ2;
  SceneObject& end = outward ? *s.target2 : *s.target1;
  float before = outward ? s.dis2 : s.dis1;
  stride(self, end.position(), end.position(), 2);
  // Kept: the animal turns only once a frame has begun with it standing exactly on the end.
  if (before != 0) return;
  s.targ2 = outward;
  s.targ1 = !outward;
}

}  // namespace veldt::game
