/*
 * Gathers the scene's fields into the Cast that ChaseOpening asks for, pairing each lion with its
 * animator and its entry in poses_.
 */
#include "game/missions/openings/three_lion_chase.h"

namespace veldt::game {

ChaseOpening::Cast ThreeLionChase::cast() const {
  // Values are matched by position, so their order must follow Cast's.
  return {prey1,
          prey2,
          prey_sound,
          target,
          {camera1, camera2, camera3},
          move,
          {{lion1, lionmove1, poses_[0].pose, poses_[0].run},
           {lion2, lionmove2, poses_[1].pose, poses_[1].run},
           {lion3, lionmove3, poses_[2].pose, poses_[2].run}},
          speed};
}

}  // namespace veldt::game
