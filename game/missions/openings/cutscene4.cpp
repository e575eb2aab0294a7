/*
 * Gives the chase three lions that differ in the pose cleared; lion2's is spelled "attack" and
 * must match its rig.
 */
#include "game/missions/openings/cutscene4.h"

namespace veldt::game {

ChaseOpening::Cast cutscene4::cast() const {
  return {goat1,
          goat2,
          goatsound,
          target,
          {camera1, camera2, camera3},
          move,
          {{lion1, lionmove1, "roar", "run"},
           {lion2, lionmove2, "attack", "run"},
           {lion3, lionmove3, "bite", "run"}},
          speed};
}

}  // namespace veldt::game
