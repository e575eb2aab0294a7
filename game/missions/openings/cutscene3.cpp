/*
 * Gives the chase three lions that clear different poses, "roar", "attck" and "bite", yet all set
 * "run".
 */
#include "game/missions/openings/cutscene3.h"

namespace veldt::game {

ChaseOpening::Cast cutscene3::cast() const {
  return {cow1,
          cow2,
          cowsound,
          target,
          {camera1, camera2, camera3},
          move,
          {{lion1, lionmove1, "roar", "run"},
           {lion2, lionmove2, "attck", "run"},
           {lion3, lionmove3, "bite", "run"}},
          speed};
}

}  // namespace veldt::game
