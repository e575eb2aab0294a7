/*
 * Fills the base's cast with two lions, which both clear "roar" and set "run" while running.
 */
#include "game/missions/openings/cutscene1.h"

namespace veldt::game {

ChaseOpening::Cast cutscene1::cast() const {
  return {zebra,
          zebra2,
          zebrasound,
          target,
          {camera1, camera2, camera3},
          move,
          {{lion, lionmove, "roar", "run"}, {lion2, lionmove2, "roar", "run"}},
          speed};
}

}  // namespace veldt::game
