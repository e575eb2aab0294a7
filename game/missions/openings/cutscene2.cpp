/*
 * Gives the chase three lions with separate run parameters: for lion2, run_lion clears "attck" and
 * sets "run2" each frame.
 */
#include "game/missions/openings/cutscene2.h"

namespace veldt::game {

ChaseOpening::Cast cutscene2::cast() const {
  return {sheep1,
          sheep2,
          sheepsound,
          target,
          {camera1, camera2, camera3},
          move,
          {{lion1, lionmove1, "roar", "run"},
           {lion2, lionmove2, "attck", "run2"},
           {lion3, lionmove3, "bite", "run3"}},
          speed};
}

}  // namespace veldt::game
